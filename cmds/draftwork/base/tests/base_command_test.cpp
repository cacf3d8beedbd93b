// BASE: the current base point as the default, the note about a Z off
// zero, Enter and cancel keeping the point, DIMZIN given back.
#include <gtest/gtest.h>

#include <string>

#include "CommandTable.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "basecmd.h"
#include "hxed.h"

namespace {

std::string narrow(const std::wstring& w) { return OdString(w.c_str()).utf8(); }

class BaseCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    hxedSetVarI(L"OSMODE", 0);
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  OdGePoint3d insbase() {
    resbuf rb{};
    hxedGetVar(L"INSBASE", &rb);
    return OdGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

TEST_F(BaseCommandTest, AnswersAndTheirEffect) {
  struct Case {
    const wchar_t* answer;
    OdGePoint3d after;
    bool note;
  } cases[] = {
      {L"1,2", OdGePoint3d(1, 2, 0), false},
      {L"", OdGePoint3d(1, 2, 0), false},                   // Enter keeps it
      {L"^C", OdGePoint3d(1, 2, 0), false},                 // so does a cancel
      {L"3,4,0.0000005", OdGePoint3d(3, 4, 0.0000005), false},
      {L"3,4,0.000001", OdGePoint3d(3, 4, 0.000001), true},
  };
  hxedSetVarI(L"DIMZIN", 8);
  for (const Case& c : cases) {
    HxEdRunResult r = host.run(L"BASE", {c.answer});
    EXPECT_TRUE(insbase().isEqualTo(c.after, OdGeTol(1e-12))) << narrow(c.answer);
    EXPECT_EQ(r.transcript.find(L"注意: 插入基点的 Z 坐标不为零。") != std::wstring::npos, c.note) << narrow(c.answer);
    EXPECT_EQ(hxedGetVarI(L"DIMZIN"), 8);
  }
}

TEST_F(BaseCommandTest, TheDefaultIsTheCurrentPoint) {
  hxedSetVarI(L"DIMZIN", 8);
  HxEdRunResult r = host.run(L"BASE", {L"5,6,0"});
  EXPECT_NE(r.transcript.find(L"输入基点 <0.0000,0.0000,0.0000>: "), std::wstring::npos) << narrow(r.transcript);
  r = host.run(L"BASE", {L""});
  EXPECT_NE(r.transcript.find(L"输入基点 <5.0000,6.0000,0.0000>: "), std::wstring::npos) << narrow(r.transcript);
  host.call([] { EXPECT_NE(std::wstring(formatBaseCoordinate(2e11).c_str()).find(L'E'), std::wstring::npos); });
  host.call([] { EXPECT_EQ(std::wstring(formatBaseCoordinate(-2e11).c_str()).find(L'E'), std::wstring::npos); });
}

}  // namespace
