// Dialog answering end to end: hxad runs commands of a module that open a
// dialog and a message box, answered by their default buttons or by the
// answers that follow the command.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "HxShell.h"
#include "HxTestTemp.h"

namespace {

const std::string kHxad = std::string(HX_BIN_DIR) + "/hxad --module hxdlgmod.hxm";

std::string runScript(const std::string& script, const std::string& extra = "") {
  // The test's own folder: another run of these tests at the same time
  // writes its script elsewhere.
  std::string path = (hxTestTempDir() / "dialog_answers.scr").string();
  std::ofstream(path) << script;
  int status = -1;
  std::string out = runShell(kHxad + " -s " + path + extra + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  return out;
}

struct DialogCase {
  const char* name;
  const char* script;
  const char* expected;
};

const DialogCase kDialogCases[] = {
    // Nothing for the dialog: its default button (OK) closes it as it was.
    {"DefaultButton", "DLGTEST\n", "DLGTEST OK: name=first keep=0 kind=0"},
    // Answers on the command's line and the next line, with quotes.
    {"ScriptedAnswers", "DLGTEST\n#1001=\"new name\" #1002=on\n#1003=Circle #OK\n",
     "DLGTEST OK: name=new name keep=1 kind=2"},
    // Answers that leave the dialog open: its default button ends it.
    {"DefaultAfterAnswers", "DLGTEST #1003=@1\n", "DLGTEST OK: name=first keep=0 kind=1"},
    {"Cancel", "DLGTEST #1001=gone #CANCEL\n", "DLGTEST Cancel: name=first keep=0 kind=0"},
};

class DialogAnswers : public testing::TestWithParam<DialogCase> {};

TEST_P(DialogAnswers, CloseAsAnswered) {
  std::string out = runScript(GetParam().script);
  EXPECT_NE(out.find(GetParam().expected), std::string::npos) << out;
  EXPECT_EQ(out.find("Unknown command"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Console, DialogAnswers, testing::ValuesIn(kDialogCases),
                         [](const testing::TestParamInfo<DialogCase>& i) { return std::string(i.param.name); });

TEST(DialogAnswersConsole, BadAnswersAreReportedAndSkipped) {
  std::string out = runScript("DLGTEST #1009=x #1003=Ellipse #1001=kept\nDLGASK\n");
  EXPECT_NE(out.find("The dialog has no control 1009."), std::string::npos) << out;
  EXPECT_NE(out.find("Control 1003 has no entry Ellipse."), std::string::npos) << out;
  EXPECT_NE(out.find("DLGTEST OK: name=kept keep=0 kind=0"), std::string::npos) << out;
  // The next command still runs.
  EXPECT_NE(out.find("DLGASK answered Yes"), std::string::npos) << out;
}

TEST(DialogAnswersConsole, MessageBoxesTakeANamedButton) {
  std::string out = runScript("DLGASK\nDLGASK #NO\nDLGASK #OK\n");
  // Default button, then the named one; a name the box does not have is not
  // taken by the box (it is then an unknown command).
  size_t first = out.find("DLGASK answered Yes");
  ASSERT_NE(first, std::string::npos) << out;
  size_t second = out.find("DLGASK answered No", first);
  ASSERT_NE(second, std::string::npos) << out;
  EXPECT_NE(out.find("DLGASK answered Yes", second), std::string::npos) << out;
  EXPECT_NE(out.find("Replace the name?"), std::string::npos) << out;
}

TEST(DialogAnswersConsole, AnswersFileComesFirst) {
  std::string path = (hxTestTempDir() / "dialog_answers.txt").string();
  std::ofstream(path) << "#1001=fromfile #1002=1\n";
  std::string out = runScript("DLGTEST #1001=frominput\nDLGTEST\n", " --dialogs " + path);
  EXPECT_NE(out.find("DLGTEST OK: name=frominput keep=1 kind=0"), std::string::npos) << out;
  EXPECT_NE(out.find("DLGTEST OK: name=first keep=0 kind=0"), std::string::npos) << out;
}

}  // namespace
