// The hxad console running CONVERT on a new drawing: the hatch warning is
// the module's message dialog, answered by its default button (convert)
// or by the answer that follows the command.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string runHxad(const std::string& script) {
  std::string path = testing::TempDir() + "/convert_e2e.scr";
  std::ofstream(path) << script;
  std::string cmd = std::string(HX_BIN_DIR) + "/hxad --module draftwork.hxm -s " + path + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  int status = pclose(p);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  return out;
}

struct AnswerCase {
  const char* name;
  const char* script;
  bool converted;  // the warning was answered with its convert button
};

const AnswerCase kCases[] = {
    {"DefaultButton", "CONVERT\nH\nA\n", true},
    {"ScriptedCancel", "CONVERT\nH\nA\n#CANCEL\n", false},
    {"ScriptedCancelById", "CONVERT H A #2\n", false},
    {"ScriptedConvert", "CONVERT H A #OK\n", true},
};

class ConvertConsole : public testing::TestWithParam<AnswerCase> {};

TEST_P(ConvertConsole, HatchWarningIsAnsweredAsScripted) {
  std::string out = runHxad(GetParam().script);
  EXPECT_NE(out.find("输入对象选择选项"), std::string::npos) << out;
  EXPECT_EQ(out.find("已转换 0 个填充对象。") != std::string::npos, GetParam().converted) << out;
  // The console goes on with the next command.
  EXPECT_EQ(out.find("Unknown command"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Hxad, ConvertConsole, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AnswerCase>& i) { return std::string(i.param.name); });

}  // namespace
