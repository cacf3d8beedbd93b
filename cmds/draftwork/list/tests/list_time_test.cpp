// LIST and TIME: the key filter of the paged listing, the calendar and
// duration parts TIME prints, its options, and LIST leaving page mode and
// the filter behind it in every case.
#include <gtest/gtest.h>

#include <string>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "HxEdHostWindows.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "WinUser.h"
#include "hxed.h"
#include "listcmd.h"

namespace {

std::string narrow(const std::wstring& w) { return OdString(w.c_str()).utf8(); }

TEST(ListKeyFilter, KeysSwallowedPassedOrTurnedIntoEnter) {
  struct Case {
    unsigned key;
    int result;
    unsigned after;
  } cases[] = {{0x10, 1, 0x10}, {0x25, 1, 0x25}, {0x2E, 1, 0x2E}, {0xF6, 1, 0xF6}, {0x1B, 0, 0x1B},
               {0x22, 0, 0x22}, {0x70, 0, 0x70}, {0x91, 0, 0x91}, {'A', 0, 0x0D},   {' ', 0, 0x0D}};
  for (const Case& c : cases) {
    MSG m{};
    m.message = 0x100;
    m.wParam = c.key;
    EXPECT_EQ(listKeyFilter(&m), c.result) << c.key;
    EXPECT_EQ(m.wParam, c.after) << c.key;
  }
  MSG up{};
  up.message = 0x101;  // key up: untouched
  up.wParam = 'A';
  EXPECT_EQ(listKeyFilter(&up), 0);
  EXPECT_EQ(up.wParam, WPARAM('A'));
}

TEST(TimeParts, JulianDatesAndDurations) {
  struct Case {
    double julian;
    int year, month, day, weekday, hour, minute, second, ms;
  } cases[] = {
      {2451544.5, 2000, 1, 1, 6, 0, 0, 0, 0},            // a Saturday
      {2460000.5, 2023, 2, 25, 6, 0, 0, 0, 0},
      {2460000.75, 2023, 2, 25, 6, 6, 0, 0, 0},
      {2460001.5 - 0.5 / 86400000.0, 2023, 2, 26, 0, 0, 0, 0, 0},  // rounds up to midnight, a Sunday
      {2459999.5 + (13 * 3600 + 14 * 60 + 15.25) / 86400.0, 2023, 2, 24, 5, 13, 14, 15, 250},
  };
  for (const Case& c : cases) {
    ListTimeParts p = julianToParts(c.julian);
    EXPECT_EQ(p.year, c.year) << c.julian;
    EXPECT_EQ(p.month, c.month) << c.julian;
    EXPECT_EQ(p.day, c.day) << c.julian;
    EXPECT_EQ(p.weekday, c.weekday) << c.julian;
    EXPECT_EQ(p.hour, c.hour) << c.julian;
    EXPECT_EQ(p.minute, c.minute) << c.julian;
    EXPECT_EQ(p.second, c.second) << c.julian;
    EXPECT_EQ(p.millisecond, c.ms) << c.julian;
  }
  // 2 + 1/2 + 1/1024 days, exact in binary: 2 days 12:01:24.375.
  ListDuration d = daysToDuration(2.5009765625);
  EXPECT_EQ(d.days, 2);
  EXPECT_EQ(d.hours, 12);
  EXPECT_EQ(d.minutes, 1);
  EXPECT_EQ(d.seconds, 24);
  EXPECT_EQ(d.milliseconds, 375);
  HxEdTestHost host;
  host.call([] {
    EXPECT_EQ(weekdayName(0), OdString(L"星期日"));
    EXPECT_EQ(weekdayName(6), OdString(L"星期六"));
    EXPECT_TRUE(weekdayName(7).isEmpty());
    EXPECT_TRUE(weekdayName(-1).isEmpty());
  });
}

class ListTimeCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

TEST_F(ListTimeCommandTest, TimeOptions) {
  host.database()->setTDUSRTIMER(1.25);
  hxedSetVarI(L"SAVETIME", 0);
  HxEdRunResult r = host.run(L"TIME", {L"OFF", L"D", L"R", L"ON", L"D", L""});
  const std::wstring& t = r.transcript;
  EXPECT_NE(t.find(L"消耗时间计时器 (开)：        1 days 06:00:00:000"), std::wstring::npos) << narrow(t);
  EXPECT_NE(t.find(L"下次自动保存时间：        <禁用>"), std::wstring::npos) << narrow(t);
  size_t off = t.find(L"关闭计时器。");
  ASSERT_NE(off, std::wstring::npos);
  size_t shownOff = t.find(L"消耗时间计时器 (关)：        1 days 06:00:00:000", off);
  ASSERT_NE(shownOff, std::wstring::npos) << narrow(t);
  size_t reset = t.find(L"将计时器重置为零。", shownOff);
  ASSERT_NE(reset, std::wstring::npos);
  EXPECT_NE(t.find(L"消耗时间计时器 (开)：        0 days 00:00:00:000", reset), std::wstring::npos) << narrow(t);
  EXPECT_EQ(host.database()->getTDUSRTIMER(), 0.0);
  EXPECT_EQ(host.database()->getUSRTIMER(), 1);
}

TEST_F(ListTimeCommandTest, UnchangedDrawingHasNoAutosaveTime) {
  hxedSetVarI(L"SAVETIME", 10);
  HxEdRunResult r = host.run(L"TIME", {L""});
  EXPECT_NE(r.transcript.find(L"下次自动保存时间：        <尚未更改>"), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(ListTimeCommandTest, ListLeavesPageModeAndTheFilterBehind) {
  OdDbLinePtr l = OdDbLine::createObject();
  OdDbBlockTableRecordPtr ms =
      OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  ms->appendOdDbEntity(l);
  for (const std::vector<std::wstring>& answers : {std::vector<std::wstring>{L"ALL", L""},
                                                   std::vector<std::wstring>{L"^C"},
                                                   std::vector<std::wstring>{L""}}) {
    host.run(L"LIST", answers);
    EXPECT_FALSE(hxedPrintfPageMode());
    // The filter is gone: registering it anew by the same function is not
    // possible from here, but no filter consumes a key any more.
    MSG m{};
    m.message = 0x100;
    m.wParam = 0x25;
    EXPECT_FALSE(hxedFilterWinMsg(&m));
  }
}

}  // namespace
