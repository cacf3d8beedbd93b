// Undo and redo end to end: hxad runs a case's changes on a start drawing,
// then the case's way back (U, UNDO ...) and forth (REDO, MREDO); the
// drawings it saves must equal the start drawing and the changed drawing.
//
// A case is a folder under e2e/: do.scr (the changes), back.scr (back to
// the start, or to the state at.scr makes when the folder has one) and
// forth.scr (optional: forward again to the changed drawing). The start
// drawing is what e2e/base.scr makes of a new drawing. A generated case
// runs a random sequence of changes, one undo step each.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kHxad = std::string(HX_BIN_DIR) + "/hxad";
const fs::path kCases = fs::path(HX_TEST_SOURCE_DIR) / "undo" / "tests" / "e2e";

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// A folder of its own for one test program run.
fs::path scratch() {
  static fs::path dir = [] {
    std::string tmpl = (fs::temp_directory_path() / "hxmd-undo-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    return fs::path(made ? made : tmpl);
  }();
  return dir;
}

struct Run {
  int status = -1;
  std::string transcript;
};

// hxad with the library, on drawing (or a new one), running script, saving
// to out.
Run hxad(const fs::path& drawing, const std::string& script, const fs::path& out, const std::string& name) {
  fs::path scr = scratch() / (name + ".scr");
  writeFile(scr, script);
  fs::path log = scratch() / (name + ".log");
  std::string cmd = kHxad + (drawing.empty() ? "" : " '" + drawing.string() + "'") +
                    " --module libhxmd.so -s '" + scr.string() + "' -o '" + out.string() + "' > '" + log.string() +
                    "' 2>&1";
  Run r;
  int st = std::system(cmd.c_str());
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.transcript = readFile(log);
  return r;
}

// The drawing file's lines, without the value of $HANDSEED: handles given
// out stay given out when their objects are undone.
std::vector<std::string> comparable(const fs::path& dxf) {
  std::vector<std::string> lines;
  std::istringstream in(readFile(dxf));
  std::string line;
  bool seed = false;
  int skip = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (skip > 0) {
      --skip;
      continue;
    }
    if (line == "$HANDSEED") seed = true, skip = 2;
    lines.push_back(line);
  }
  (void)seed;
  return lines;
}

// The first difference, for the failure message.
std::string difference(const fs::path& a, const fs::path& b) {
  std::vector<std::string> x = comparable(a), y = comparable(b);
  size_t n = std::min(x.size(), y.size());
  for (size_t i = 0; i < n; ++i)
    if (x[i] != y[i]) {
      std::ostringstream s;
      s << "line " << i + 1 << ": \"" << x[i] << "\" against \"" << y[i] << "\"";
      s << " (" << a.filename() << " / " << b.filename() << ")";
      return s.str();
    }
  if (x.size() != y.size()) return "lengths " + std::to_string(x.size()) + " and " + std::to_string(y.size());
  return "";
}

const fs::path& startDrawing() {
  static fs::path start = [] {
    fs::path p = scratch() / "start.dxf";
    Run r = hxad({}, readFile(kCases / "base.scr"), p, "base");
    EXPECT_EQ(r.status, 0) << r.transcript;
    return p;
  }();
  return start;
}

struct Case {
  std::string name;
  std::string doScript, backScript, forthScript, atScript;
};

std::vector<Case> folderCases() {
  std::vector<Case> cases;
  for (const auto& entry : fs::directory_iterator(kCases)) {
    if (!entry.is_directory()) continue;
    Case c;
    c.name = entry.path().filename().string();
    c.doScript = readFile(entry.path() / "do.scr");
    c.backScript = readFile(entry.path() / "back.scr");
    if (fs::exists(entry.path() / "forth.scr")) c.forthScript = readFile(entry.path() / "forth.scr");
    if (fs::exists(entry.path() / "at.scr")) c.atScript = readFile(entry.path() / "at.scr");
    cases.push_back(c);
  }
  std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.name < b.name; });
  return cases;
}

// A random sequence of changes, each one LISP expression (one undo step):
// new lines, circles and texts, changed layers, colours and points, erased
// objects and new layers.
Case randomCase(unsigned seed, int steps) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  std::ostringstream s;
  int layers = 0;
  for (int i = 0; i < steps; ++i) {
    double x = pick(200) - 100, y = pick(200) - 100;
    switch (pick(7)) {
      case 0:
        s << "(entmake (list (cons 0 \"LINE\") (list 10 " << x << ".0 " << y << ".0 0.0) (list 11 " << y << ".0 " << x
          << ".0 0.0)))\n";
        break;
      case 1:
        s << "(entmake (list (cons 0 \"CIRCLE\") (list 10 " << x << ".0 " << y << ".0 0.0) (cons 40 " << 1 + pick(9)
          << ".0)))\n";
        break;
      case 2:
        s << "(entmake (list (cons 0 \"TEXT\") (list 10 " << x << ".0 " << y << ".0 0.0) (cons 40 2.0) (cons 1 \"t"
          << i << "\")))\n";
        break;
      case 3:  // another colour for some object
        s << "(setq e (ssname (ssget \"X\") (rem " << pick(1000) << " (sslength (ssget \"X\")))))\n"
          << "(entmod (append (entget e) (list (cons 62 " << 1 + pick(7) << "))))\n";
        break;
      case 4:  // another layer
        s << "(setq e (ssname (ssget \"X\") (rem " << pick(1000) << " (sslength (ssget \"X\")))))\n"
          << "(entmod (subst (cons 8 \"WALLS\") (assoc 8 (entget e)) (entget e)))\n";
        break;
      case 5:
        s << "(entdel (ssname (ssget \"X\") (rem " << pick(1000) << " (sslength (ssget \"X\")))))\n";
        break;
      case 6:
        s << "(entmake (list (cons 0 \"LAYER\") (cons 100 \"AcDbSymbolTableRecord\") (cons 100 "
             "\"AcDbLayerTableRecord\") (cons 2 \"L"
          << seed << "_" << layers++ << "\") (cons 70 0) (cons 62 " << 1 + pick(7) << ") (cons 6 \"CONTINUOUS\")))\n";
        break;
    }
  }
  Case c;
  c.name = "random-" + std::to_string(seed);
  c.doScript = s.str();
  // More than there is: UNDO stops when everything is undone.
  c.backScript = "UNDO\n" + std::to_string(steps * 2) + "\n";
  c.forthScript = "MREDO\nAll\n";
  return c;
}

// Every drawing saved by the cases, for one check with an independent
// reader at the end.
std::vector<fs::path>& savedDrawings() {
  static std::vector<fs::path> all;
  return all;
}

void runCase(const Case& c) {
  SCOPED_TRACE(c.name);
  const fs::path& start = startDrawing();
  fs::path end = scratch() / (c.name + "-end.dxf");
  fs::path back = scratch() / (c.name + "-back.dxf");
  Run r = hxad(start, c.doScript, end, c.name + "-do");
  ASSERT_EQ(r.status, 0) << r.transcript;
  EXPECT_EQ(r.transcript.find("Unknown command"), std::string::npos) << r.transcript;
  // The changes changed something.
  ASSERT_FALSE(difference(start, end).empty());

  r = hxad(start, c.doScript + c.backScript, back, c.name + "-back");
  ASSERT_EQ(r.status, 0) << r.transcript;
  fs::path target = start;
  if (!c.atScript.empty()) {
    target = scratch() / (c.name + "-at.dxf");
    ASSERT_EQ(hxad(start, c.atScript, target, c.name + "-at").status, 0);
  }
  EXPECT_EQ(difference(back, target), "") << r.transcript;
  savedDrawings().push_back(end);
  savedDrawings().push_back(back);

  if (c.forthScript.empty()) return;
  fs::path forth = scratch() / (c.name + "-forth.dxf");
  r = hxad(start, c.doScript + c.backScript + c.forthScript, forth, c.name + "-forth");
  ASSERT_EQ(r.status, 0) << r.transcript;
  EXPECT_EQ(difference(forth, end), "") << r.transcript;
  savedDrawings().push_back(forth);
}

TEST(UndoEndToEnd, CaseFoldersGoBackAndForthExactly) {
  std::vector<Case> cases = folderCases();
  ASSERT_FALSE(cases.empty());
  for (const Case& c : cases) runCase(c);
}

TEST(UndoEndToEnd, RandomChangesAllUndoneGiveTheStartAndAllRedoneTheEnd) {
  for (unsigned seed : {7u, 21u, 1999u}) runCase(randomCase(seed, 24));
}

// Runs last in the program: every saved drawing opens cleanly in ezdxf.
TEST(UndoEndToEnd, ZzSavedDrawingsPassAnIndependentAudit) {
  std::vector<fs::path>& all = savedDrawings();
  if (all.empty()) GTEST_SKIP() << "no drawings saved";
  fs::path py = scratch() / "audit.py";
  writeFile(py,
            "import sys, ezdxf\n"
            "bad = 0\n"
            "for f in sys.argv[1:]:\n"
            "    doc = ezdxf.readfile(f)\n"
            "    a = doc.audit()\n"
            "    if a.has_errors:\n"
            "        bad += 1\n"
            "        print(f, [e.message for e in a.errors][:3])\n"
            "print('bad', bad)\n");
  std::string cmd = "/usr/bin/python3 '" + py.string() + "'";
  for (const auto& f : all) cmd += " '" + f.string() + "'";
  cmd += " > '" + (scratch() / "audit.log").string() + "' 2>&1";
  int st = std::system(cmd.c_str());
  std::string log = readFile(scratch() / "audit.log");
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << log;
  EXPECT_NE(log.find("bad 0"), std::string::npos) << log;
  std::error_code ec;
  fs::remove_all(scratch(), ec);
}

}  // namespace
