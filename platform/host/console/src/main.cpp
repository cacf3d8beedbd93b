// hxad: the console host. It loads the modules of the profile's module list
// and those named with --module, runs the commands typed on standard input
// or read from a script, and unloads everything at exit.
#include <cstdio>
#include <string>

#include "ConsoleHost.h"

int main(int argc, char** argv) {
  HxConsoleOptions options;
  std::string message;
  if (!hxParseConsoleArgs(argc, argv, options, message)) {
    std::fprintf(stderr, "hxad: %s\n%s", message.c_str(), kHxConsoleUsage);
    return kHxExitBadOptions;
  }
  if (options.help) {
    std::fputs(kHxConsoleUsage, stdout);
    return kHxExitOk;
  }
  return hxRunConsole(options);
}
