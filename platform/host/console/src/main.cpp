// hxad: the console host. It loads the modules of the profile's module list
// and those named with --module, runs the commands typed on standard input
// or read from a script, and unloads everything at exit.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "ConsoleHost.h"

namespace {

const char kUsage[] =
    "usage: hxad [DRAWING] [-s SCRIPT] [-o OUT] [--module FILE]...\n"
    "\n"
    "  DRAWING        drawing to open (a new drawing when omitted)\n"
    "  -s SCRIPT      run the commands of a script file (.scr rules: a space\n"
    "                 or a line end is Enter) instead of standard input\n"
    "  -o OUT         save the current drawing to OUT when input ends\n"
    "  --module FILE  load a module (repeatable), after the profile's modules\n"
    "  --dialogs FILE answers for the dialogs commands open\n"
    "  --sample       run the built-in sample script\n"
    "  -h, --help     show this text\n";

}  // namespace

int main(int argc, char** argv) {
  HxConsoleOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto needValue = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "hxad: %s needs a value\n%s", what, kUsage);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "-s") {
      options.script = needValue("-s");
    } else if (a == "-o") {
      options.output = needValue("-o");
    } else if (a == "--module") {
      options.modules.push_back(needValue("--module"));
    } else if (a == "--dialogs") {
      options.dialogAnswers = needValue("--dialogs");
    } else if (a == "--sample") {
      options.sample = true;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "hxad: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    } else if (options.drawing.empty()) {
      options.drawing = a;
    } else {
      std::fprintf(stderr, "hxad: more than one drawing given\n%s", kUsage);
      return 2;
    }
  }
  return hxRunConsole(options);
}
