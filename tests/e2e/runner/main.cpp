// hxe2e CASE_FOLDER OUT_FOLDER: runs one golden case through hxad and
// checks what it printed and the drawing it saved (tests/e2e/README.md).
// The saved drawing and the transcript are kept in OUT_FOLDER/<case>/ for
// the batched reading by ezdxf and for a person looking at a failure.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "E2eCase.h"
#include "HxShell.h"

namespace fs = std::filesystem;
using namespace hxe2e;

namespace {

std::string readFile(const fs::path& p, bool& ok) {
  std::ifstream in(p, std::ios::binary);
  ok = bool(in);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Run {
  int status = -1;
  std::string transcript;
};

// One hxad run in the work folder, with its own configuration folder.
Run runHxad(const fs::path& work, const CaseExpect& expect, bool withDrawing, const std::string& script,
            const std::string& output, bool withDialogs) {
  std::string cmd = "cd " + shellQuoted(work.string()) + " && HXAD_CONFIG_DIR=" +
                    shellQuoted((work / "config").string()) + " " + shellQuoted(hxadPath());
  if (withDrawing) cmd += " drawing.dxf";
  cmd += " -s " + shellQuoted(script);
  if (!output.empty()) cmd += " -o " + shellQuoted(output);
  cmd += " --module draftwork.hxm";
  for (const std::string& m : expect.modules) cmd += " --module " + shellQuoted(m);
  if (withDialogs) cmd += " --dialogs dialogs.txt";
  cmd += " < /dev/null 2>&1";
  Run r;
  r.transcript = runShell(cmd, &r.status);
  return r;
}

// Copies a file so that readers of the destination never see half of it.
bool publish(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::path tmp = to;
  tmp += ".tmp" + std::to_string(::getpid());
  fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
  if (ec) return false;
  fs::rename(tmp, to, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: hxe2e CASE_FOLDER OUT_FOLDER\n";
    return 2;
  }
  const fs::path caseDir = fs::absolute(argv[1]);
  const std::string name = caseDir.filename().string();
  const fs::path outDir = fs::absolute(argv[2]) / name;
  std::vector<std::string> failures;

  bool ok = false;
  std::string expectText = readFile(caseDir / "expect.txt", ok);
  if (!ok) failures.push_back("the case has no expect.txt");
  if (!fs::exists(caseDir / "script.scr")) failures.push_back("the case has no script.scr");
  CaseExpect expect;
  std::vector<std::string> errors;
  if (ok && !parseExpect(expectText, expect, errors))
    for (const std::string& e : errors) failures.push_back("expect.txt " + e);
  if (!failures.empty()) {
    for (const std::string& f : failures) std::cout << name << ": " << f << "\n";
    return 1;
  }

  // The work folder holds a copy of the case: scripts name its files
  // without a path, and what a run writes stays out of the sources.
  const char* tmpBase = std::getenv("TMPDIR");
  std::string tmpl = std::string(tmpBase && *tmpBase ? tmpBase : "/tmp") + "/hxe2e-" + name + "-XXXXXX";
  if (!mkdtemp(tmpl.data())) {
    std::cout << name << ": cannot make a work folder\n";
    return 1;
  }
  const fs::path work = tmpl;
  std::error_code ec;
  fs::copy(caseDir, work, fs::copy_options::recursive, ec);
  fs::create_directories(work / "config", ec);
  fs::create_directories(outDir, ec);
  const bool withDrawing = fs::exists(work / "drawing.dxf");
  const bool withDialogs = fs::exists(work / "dialogs.txt");

  Run run = runHxad(work, expect, withDrawing, "script.scr", expect.save ? "saved.dxf" : "", withDialogs);
  std::ofstream(outDir / "transcript.txt", std::ios::binary) << run.transcript;
  if (run.status != expect.exitStatus)
    failures.push_back("hxad ended with status " + std::to_string(run.status) + ", expected " +
                       std::to_string(expect.exitStatus));
  for (const std::string& f : checkTranscript(expect, run.transcript)) failures.push_back(f);

  fs::remove(outDir / "drawing.dxf", ec);
  if (expect.save) {
    DxfDrawing saved;
    std::string error;
    if (!readDxf((work / "saved.dxf").string(), saved, error)) {
      failures.push_back("the saved drawing: " + error);
    } else {
      for (const std::string& f : checkDrawing(expect, saved)) failures.push_back(f);
      if (!publish(work / "saved.dxf", outDir / "drawing.dxf")) failures.push_back("cannot keep the saved drawing");
    }
  }

  if (expect.undoSteps >= 0) {
    // The start drawing as saved untouched, against the drawing after the
    // script and as many U as the case says.
    bool read = false;
    std::string script = readFile(work / "script.scr", read);
    if (!script.empty() && script.back() != '\n') script += '\n';
    for (int i = 0; i < expect.undoSteps; ++i) script += "U\n";
    std::ofstream(work / "undo.scr", std::ios::binary) << script;
    std::ofstream(work / "nothing.scr", std::ios::binary) << "";
    Run base = runHxad(work, expect, withDrawing, "nothing.scr", "base.dxf", false);
    Run undone = runHxad(work, expect, withDrawing, "undo.scr", "undone.dxf", withDialogs);
    std::ofstream(outDir / "undo-transcript.txt", std::ios::binary) << undone.transcript;
    DxfDrawing a, b;
    std::string error;
    if (base.status != 0 || !readDxf((work / "base.dxf").string(), a, error)) {
      failures.push_back("undo: the start drawing could not be saved as it is: " + error);
    } else if (!readDxf((work / "undone.dxf").string(), b, error)) {
      failures.push_back("undo: the drawing after U: " + error);
    } else if (auto diff = compareContent(a, b)) {
      failures.push_back("undo: after " + std::to_string(expect.undoSteps) + " U the drawing differs from the start: " +
                         *diff);
    }
  }

  fs::remove_all(work, ec);
  if (failures.empty()) {
    std::cout << name << ": ok\n";
    return 0;
  }
  for (const std::string& f : failures) std::cout << name << ": " << f << "\n";
  std::cout << "---- transcript (" << (outDir / "transcript.txt").string() << ") ----\n" << run.transcript;
  return 1;
}
