// The golden end-to-end cases of the general command library: every folder
// hxmd/<area>/tests/e2e/<case>/ that holds an expect.txt is one case
// (script.scr, expect.txt, an optional drawing.dxf and dialogs.txt; the
// format of the golden cases). hxad runs the script with a fresh profile,
// the transcript and the saved drawing are checked against expect.txt,
// and at the end ezdxf reads every saved drawing in one Python start and
// audits it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "E2eCase.h"

namespace fs = std::filesystem;
using namespace hxe2e;

namespace {

const fs::path kSources = fs::path(HX_TEST_SOURCE_DIR);
const std::string kHxad = std::string(HX_BIN_DIR) + "/hxad";

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The folder of this program run: work copies of the cases and their
// saved drawings.
const fs::path& scratch() {
  static fs::path dir = [] {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/hxmd-e2e-XXXXXX";
    char* made = mkdtemp(tmpl.data());
    return fs::path(made ? made : tmpl);
  }();
  return dir;
}

struct CaseFolder {
  std::string name;  // area/case
  fs::path dir;
};

std::vector<CaseFolder> caseFolders() {
  std::vector<CaseFolder> cases;
  for (const auto& area : fs::directory_iterator(kSources)) {
    fs::path e2e = area.path() / "tests" / "e2e";
    if (!fs::is_directory(e2e)) continue;
    for (const auto& c : fs::directory_iterator(e2e))
      if (fs::exists(c.path() / "expect.txt"))
        cases.push_back({area.path().filename().string() + "/" + c.path().filename().string(), c.path()});
  }
  std::sort(cases.begin(), cases.end(), [](const CaseFolder& a, const CaseFolder& b) { return a.name < b.name; });
  return cases;
}

int runShell(const std::string& cmd, std::string& output) {
  std::string full = cmd + " > run.out 2>&1";
  int st = std::system(full.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

class GoldenCase : public ::testing::TestWithParam<CaseFolder> {
 public:
  static void TearDownTestSuite() {
    // One Python start for every drawing: each must load and pass the
    // audit of an independent reader.
    fs::path script = scratch() / "read.py";
    std::ofstream(script) << "import sys, ezdxf\n"
                             "bad = 0\n"
                             "for f in sys.argv[1:]:\n"
                             "    try:\n"
                             "        d = ezdxf.readfile(f)\n"
                             "    except Exception as e:\n"
                             "        print('FAIL', f, e); bad += 1; continue\n"
                             "    a = d.audit()\n"
                             "    if a.has_errors:\n"
                             "        bad += 1\n"
                             "        print('FAIL', f, [str(e.message) for e in a.errors[:10]])\n"
                             "print('read', len(sys.argv) - 1, 'failed', bad)\n"
                             "sys.exit(1 if bad else 0)\n";
    std::string cmd = "cd " + quoted(scratch().string()) + " && /usr/bin/python3 read.py";
    if (saved().empty()) cmd = "true";
    for (const auto& f : saved()) cmd += " " + quoted(f.string());
    std::string out;
    int status = std::system((cmd + " > ezdxf.log 2>&1").c_str());
    out = readFile(scratch() / "ezdxf.log");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    // What failed stays for a look.
    const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
    if (suite && !suite->Failed()) {
      std::error_code ec;
      fs::remove_all(scratch(), ec);
    }
  }

 protected:
  static std::vector<fs::path>& saved() {
    static std::vector<fs::path> list;
    return list;
  }
};

TEST_P(GoldenCase, Holds) {
  const CaseFolder& c = GetParam();
  CaseExpect expect;
  std::vector<std::string> errors;
  ASSERT_TRUE(parseExpect(readFile(c.dir / "expect.txt"), expect, errors))
      << (errors.empty() ? std::string() : errors.front());
  std::string flat = c.name;
  std::replace(flat.begin(), flat.end(), '/', '-');
  fs::path work = scratch() / flat;
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::copy(c.dir, work, fs::copy_options::recursive, ec);
  ASSERT_FALSE(ec) << ec.message();
  fs::create_directories(work / "config", ec);

  auto hxad = [&](const std::string& script, const std::string& output, bool dialogs) {
    std::string cmd = "cd " + quoted(work.string()) + " && HXAD_CONFIG_DIR=" + quoted((work / "config").string()) +
                      " " + quoted(kHxad);
    if (fs::exists(work / "drawing.dxf")) cmd += " drawing.dxf";
    cmd += " -s " + script;
    if (!output.empty()) cmd += " -o " + output;
    cmd += " --module draftwork.hxm";
    for (const std::string& m : expect.modules) cmd += " --module " + quoted(m);
    if (dialogs && fs::exists(work / "dialogs.txt")) cmd += " --dialogs dialogs.txt";
    cmd += " < /dev/null";
    std::string ignored;
    return runShell(cmd, ignored);
  };
  int status = hxad("script.scr", expect.save ? "saved.dxf" : "", true);
  std::string transcript = readFile(work / "run.out");
  EXPECT_EQ(status, expect.exitStatus) << transcript;
  for (const std::string& f : checkTranscript(expect, transcript)) ADD_FAILURE() << f << "\n" << transcript;
  if (expect.save) {
    DxfDrawing drawing;
    std::string error;
    ASSERT_TRUE(readDxf((work / "saved.dxf").string(), drawing, error)) << error << "\n" << transcript;
    for (const std::string& f : checkDrawing(expect, drawing)) ADD_FAILURE() << f << "\n" << transcript;
    saved().push_back(work / "saved.dxf");
  }
  if (expect.undoSteps >= 0) {
    // The start drawing saved untouched against the drawing after the
    // script and as many U as the case says.
    std::string script = readFile(work / "script.scr");
    if (!script.empty() && script.back() != '\n') script += '\n';
    for (int i = 0; i < expect.undoSteps; ++i) script += "U\n";
    std::ofstream(work / "undo.scr", std::ios::binary) << script;
    std::ofstream(work / "nothing.scr", std::ios::binary) << "";
    ASSERT_EQ(hxad("nothing.scr", "base.dxf", false), 0) << readFile(work / "run.out");
    hxad("undo.scr", "undone.dxf", true);
    std::string undoTranscript = readFile(work / "run.out");
    DxfDrawing a, b;
    std::string error;
    ASSERT_TRUE(readDxf((work / "base.dxf").string(), a, error)) << error;
    ASSERT_TRUE(readDxf((work / "undone.dxf").string(), b, error)) << error << "\n" << undoTranscript;
    if (auto diff = compareContent(a, b)) ADD_FAILURE() << "after U: " << *diff << "\n" << undoTranscript;
  }
}

INSTANTIATE_TEST_SUITE_P(Hxmd, GoldenCase, ::testing::ValuesIn(caseFolders()),
                         [](const ::testing::TestParamInfo<CaseFolder>& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

}  // namespace
