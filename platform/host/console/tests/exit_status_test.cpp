// The exit statuses of hxad, case by case: 0 done, 1 a file or module that
// cannot be used (with its message, before any input runs), 2 bad options,
// 3 a command still asking when the input ended.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "ConsoleRun.h"

namespace {

using hxconsoletest::RunOptions;
using hxconsoletest::runHxad;
using hxconsoletest::TempFolder;

// "{T}" in arguments and texts stands for the test's temporary folder.
std::string expand(std::string s, const TempFolder& t) {
  for (size_t at; (at = s.find("{T}")) != std::string::npos;) s.replace(at, 3, t.path());
  return s;
}

void makeFifo(const TempFolder& t) { ASSERT_EQ(mkfifo((t / "fifo").c_str(), 0600), 0); }
void makeFolder(const TempFolder& t) { ASSERT_EQ(mkdir((t / "folder").c_str(), 0700), 0); }
void notDxf(const TempFolder& t) { t.write("notes.dxf", "hello\nworld\n"); }
void damagedDxf(const TempFolder& t) { t.write("damaged.dxf", "  0\nSECTION\n  2\nHEADER\nbad\nvalue\n"); }
void binaryDxf(const TempFolder& t) {
  t.write("binary.dxf", std::string("01234567Binary DXF\r\n\x1a\0  \0\0\0\0", 28));
}
void dwg(const TempFolder& t) { t.write("plan.dwg", std::string("AC1032\0\0\0\0\0\0\x1f\x01", 14)); }
void script(const TempFolder& t) { t.write("s.scr", "OSMODE\n"); }

struct ExitCase {
  const char* name;
  std::vector<std::string> args;
  const char* input;
  int status;
  std::vector<std::string> expected;    // printed
  std::vector<std::string> unexpected;  // never printed
  void (*setup)(const TempFolder&);
};

const ExitCase kExitCases[] = {
    // Bad options: the usage, nothing else.
    {"UnknownOption", {"--bogus"}, "OSMODE\n", 2, {"hxad: unknown option --bogus", "usage: hxad"}, {"Command:"}, nullptr},
    {"MissingValue", {"-o"}, "", 2, {"hxad: -o needs a value"}, {"Command:"}, nullptr},
    {"UnknownDxfVersion", {"--dxf-version", "R14"}, "", 2, {"unknown DXF version R14"}, {"Command:"}, nullptr},
    {"TwoDrawings", {"{T}/a.dxf", "{T}/b.dxf"}, "", 2, {"more than one drawing"}, {"Command:"}, nullptr},
    // Drawings that cannot be used.
    {"DrawingMissing", {"{T}/none.dxf"}, "OSMODE\n", 1, {"Cannot open drawing {T}/none.dxf: no such file\n"},
     {"Command:"}, nullptr},
    {"DrawingIsFolder", {"{T}/folder"}, "OSMODE\n", 1, {"Cannot open drawing {T}/folder: is a directory\n"},
     {"Command:"}, &makeFolder},
    {"DrawingIsDevice", {"/dev/zero"}, "OSMODE\n", 1, {"Cannot open drawing /dev/zero: not a regular file\n"},
     {"Command:"}, nullptr},
    {"DrawingIsFifo", {"{T}/fifo"}, "OSMODE\n", 1, {"Cannot open drawing {T}/fifo: not a regular file\n"},
     {"Command:"}, &makeFifo},
    {"DrawingIsText", {"{T}/notes.dxf"}, "OSMODE\n", 1, {"Cannot open drawing {T}/notes.dxf: not a DXF file (line 1)\n"},
     {"Command:", "eUnknownError"}, &notDxf},
    {"DrawingIsDamaged", {"{T}/damaged.dxf"}, "", 1,
     {"Cannot open drawing {T}/damaged.dxf: not a DXF file (line 5)\n"}, {"Command:"}, &damagedDxf},
    {"DrawingIsBinaryDxf", {"{T}/binary.dxf"}, "", 1,
     {"Cannot open drawing {T}/binary.dxf: binary DXF and DWG files are not supported\n"}, {"Command:"}, &binaryDxf},
    {"DrawingIsDwg", {"{T}/plan.dwg"}, "", 1,
     {"Cannot open drawing {T}/plan.dwg: binary DXF and DWG files are not supported\n"}, {"Command:"}, &dwg},
    // Scripts and dialog answers that cannot be used: nothing runs.
    {"ScriptMissing", {"-s", "{T}/none.scr"}, "", 1, {"Cannot read script {T}/none.scr: no such file\n"}, {"Command:"},
     nullptr},
    {"ScriptIsFolder", {"-s", "{T}/folder"}, "", 1, {"Cannot read script {T}/folder: is a directory\n"}, {"Command:"},
     &makeFolder},
    {"ScriptIsDevice", {"-s", "/dev/zero"}, "", 1, {"Cannot read script /dev/zero: not a regular file\n"},
     {"Command:"}, nullptr},
    {"ScriptIsFifo", {"-s", "{T}/fifo"}, "", 1, {"Cannot read script {T}/fifo: not a regular file\n"}, {"Command:"},
     &makeFifo},
    {"DialogsIsFolder", {"--dialogs", "{T}/folder"}, "OSMODE\n", 1,
     {"Cannot read dialog answers {T}/folder: is a directory\n"}, {"Command:"}, &makeFolder},
    {"DialogsIsFifo", {"--dialogs", "{T}/fifo"}, "OSMODE\n", 1,
     {"Cannot read dialog answers {T}/fifo: not a regular file\n"}, {"Command:"}, &makeFifo},
    {"DialogsMissing", {"--dialogs", "{T}/none.txt"}, "OSMODE\n", 1,
     {"Cannot read dialog answers {T}/none.txt: no such file\n"}, {"Command:"}, nullptr},
    // A module asked for by name that does not load: before any input.
    {"ModuleMissing", {"--module", "nosuch.hxm"}, "OSMODE\n", 1, {"Cannot load module nosuch.hxm"},
     {"Command: OSMODE"}, nullptr},
    // The input ends while something still asks.
    {"VariableStillAsks", {}, "OSMODE\n", 3, {"Enter new value for OSMODE <4133>: *Cancel*\n"}, {}, nullptr},
    {"LispStillAsks", {}, "(getint \"Number: \")\n", 3, {"Number: *Cancel*\n"}, {}, nullptr},
    {"ScriptStillAsks", {"-s", "{T}/s.scr"}, "", 3, {"Enter new value for OSMODE <4133>: *Cancel*\n"}, {}, &script},
    // Answered to the end, with or without a last line end.
    {"AllAnswered", {}, "OSMODE\n3\nOSMODE\n\n", 0, {"Enter new value for OSMODE <3>: \nCommand: \n"}, {"*Cancel*"},
     nullptr},
    {"LastLineWithoutEnd", {}, "OSMODE\n3", 0, {"Enter new value for OSMODE <4133>: 3\nCommand: \n"}, {"*Cancel*"},
     nullptr},
    {"CancelledByTheInput", {}, "OSMODE\n^C\n", 0, {"*Cancel*"}, {}, nullptr},
    // Saving: only to a new or regular file in a folder that exists.
    {"SaveToFolder", {"-o", "{T}/folder"}, "", 1, {"Cannot save drawing {T}/folder: is a directory\n"}, {},
     &makeFolder},
    {"SaveToFifo", {"-o", "{T}/fifo"}, "", 1, {"Cannot save drawing {T}/fifo: not a regular file\n"}, {}, &makeFifo},
    {"SaveToMissingFolder", {"-o", "{T}/none/out.dxf"}, "", 1, {"Cannot save drawing {T}/none/out.dxf: no such folder\n"},
     {}, nullptr},
    // A failed save outweighs a command left asking.
    {"SaveFailsAfterStillAsking", {"-o", "{T}/folder"}, "OSMODE\n", 1, {"Cannot save drawing"}, {}, &makeFolder},
};

class ExitStatus : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitStatus, AsTheReadmeSays) {
  const ExitCase& c = GetParam();
  TempFolder t;
  ASSERT_FALSE(t.path().empty());
  if (c.setup) c.setup(t);
  RunOptions o;
  for (const auto& a : c.args) o.args.push_back(expand(a, t));
  o.input = c.input;
  o.env["HXAD_CONFIG_DIR"] = t / "config";
  auto r = runHxad(o);
  EXPECT_EQ(r.status, c.status) << r.out;
  for (const auto& e : c.expected) EXPECT_NE(r.out.find(expand(e, t)), std::string::npos) << e << "\n" << r.out;
  for (const auto& u : c.unexpected) EXPECT_EQ(r.out.find(expand(u, t)), std::string::npos) << u << "\n" << r.out;
  // No internal codes and no crash, whatever went wrong.
  EXPECT_EQ(r.out.find("eUnknownError"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("AddressSanitizer"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Console, ExitStatus, testing::ValuesIn(kExitCases),
                         [](const testing::TestParamInfo<ExitCase>& i) { return std::string(i.param.name); });

TEST(ExitStatusSave, AFifoGivenAsOutputIsLeftAsItWas) {
  TempFolder t;
  makeFifo(t);
  RunOptions o;
  o.args = {"-o", t / "fifo"};
  o.env["HXAD_CONFIG_DIR"] = t / "config";
  auto r = runHxad(o);
  EXPECT_EQ(r.status, 1) << r.out;
  struct stat st;
  ASSERT_EQ(lstat((t / "fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(ExitStatusSave, ADrawingIsStillSavedWhenACommandWasLeftAsking) {
  TempFolder t;
  RunOptions o;
  o.args = {"-o", t / "out.dxf"};
  o.input = "ORTHOMODE\n1\nOSMODE\n";
  o.env["HXAD_CONFIG_DIR"] = t / "config";
  auto r = runHxad(o);
  EXPECT_EQ(r.status, 3) << r.out;
  // What ran before is in the saved drawing.
  o.args = {t / "out.dxf"};
  o.input = "ORTHOMODE\n\n";
  r = runHxad(o);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("Enter new value for ORTHOMODE <1>:"), std::string::npos) << r.out;
}

// Run as another user, a drawing it may not read and a folder it may not
// write are refused in plain words.
TEST(ExitStatusSave, WithoutPermission) {
  if (geteuid() != 0) GTEST_SKIP() << "needs to run a program as another user";
  TempFolder t;
  ASSERT_EQ(chmod(t.path().c_str(), 0755), 0);
  std::string drawing = t.write("private.dxf", "  0\nEOF\n");
  ASSERT_EQ(chmod(drawing.c_str(), 0600), 0);
  RunOptions o;
  o.args = {drawing};
  o.env["HXAD_CONFIG_DIR"] = std::nullopt;
  o.env["HOME"] = std::nullopt;
  o.env["XDG_CONFIG_HOME"] = std::nullopt;
  o.env["TMPDIR"] = t.path();
  o.uid = 65534;
  o.gid = 65534;
  auto r = runHxad(o);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("Cannot open drawing " + drawing + ": permission denied\n"), std::string::npos) << r.out;
  // Nor may it save into a folder it cannot write.
  o.args = {"-o", t / "out.dxf"};
  r = runHxad(o);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("Cannot save drawing " + t / "out.dxf" + ": permission denied\n"), std::string::npos) << r.out;
}

}  // namespace
