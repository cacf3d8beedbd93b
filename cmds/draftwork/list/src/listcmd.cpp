#include "listcmd.h"

#include <sys/time.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <cwchar>

#include "CommandTable.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "EdVarHelpers.h"
#include "HxApDocManager.h"
#include "HxEdHostWindows.h"
#include "ResText.h"
#include "WinUser.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(ListCmd, L"LISTCMD")
DW_DEFINE_COMMAND_ENTRY(TimeCmd, L"TIMECMD")

namespace {

bool listFilterTrampoline(MSG* message) { return listKeyFilter(message) != 0; }

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// Now as a local Julian date.
double localJulianNow(int& millisecond) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  millisecond = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  const double seconds = double(t) + local.tm_gmtoff;
  return 2440587.5 + seconds / 86400.0 + millisecond / 86400000.0;
}

OdString formatParts(int id, const wchar_t* text, const ListTimeParts& p) {
  return odFormatWide(ResText(id, text).load(), p.year, p.month, p.day, weekdayName(p.weekday).c_str(), p.hour,
                      p.minute, p.second, p.millisecond);
}

}  // namespace

ListTimeParts julianToParts(double julian) {
  ListTimeParts p{};
  // Whole milliseconds, so that 23:59:59.9996 does not show as 60 seconds.
  const double shifted = julian + 0.5;
  long long totalMs = (long long)std::llround(shifted * 86400000.0);
  long long z = totalMs / 86400000LL;
  long long msOfDay = totalMs % 86400000LL;
  long long a = z;
  if (z >= 2299161) {
    const long long alpha = (long long)std::floor((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - alpha / 4;
  }
  const long long b = a + 1524;
  const long long c = (long long)std::floor((b - 122.1) / 365.25);
  const long long d = (long long)std::floor(365.25 * c);
  const long long e = (long long)std::floor((b - d) / 30.6001);
  p.day = int(b - d - (long long)std::floor(30.6001 * e));
  p.month = int(e < 14 ? e - 1 : e - 13);
  p.year = int(p.month > 2 ? c - 4716 : c - 4715);
  p.weekday = int((z + 1) % 7);
  p.hour = int(msOfDay / 3600000);
  p.minute = int(msOfDay / 60000 % 60);
  p.second = int(msOfDay / 1000 % 60);
  p.millisecond = int(msOfDay % 1000);
  return p;
}

ListDuration daysToDuration(double v) {
  ListDuration d{};
  d.days = int(std::floor(v));
  const double s = (v - d.days) * 86400.0;
  const int whole = int(std::floor(s));
  d.hours = whole / 3600;
  d.minutes = whole % 3600 / 60;
  d.seconds = whole % 60;
  d.milliseconds = int((s - whole) * 1000);
  return d;
}

OdString weekdayName(int day) {
  switch (day) {
    case 0: return ResText(25473, L"星期日").load();
    case 1: return ResText(25467, L"星期一").load();
    case 2: return ResText(25468, L"星期二").load();
    case 3: return ResText(25469, L"星期三").load();
    case 4: return ResText(25470, L"星期四").load();
    case 5: return ResText(25471, L"星期五").load();
    case 6: return ResText(25472, L"星期六").load();
    default: return OdString();
  }
}

int listKeyFilter(MSG* m) {
  if (!m || m->message != 0x100) return 0;
  switch (m->wParam) {
    case 0x10: case 0x11: case 0x23: case 0x24: case 0x25: case 0x26: case 0x27: case 0x28: case 0x2D: case 0x2E:
    case 0xF6:
      return 1;
    case 0x13: case 0x1B: case 0x21: case 0x22: case 0x2A: case 0x5B: case 0x5C: case 0x5D: case 0x70: case 0x71:
    case 0x72: case 0x90: case 0x91:
      return 0;
    default:
      m->wParam = 0x0D;
      return 0;
  }
}

int ListCmd::execute() {
  hxedGraphScr();
  ads_name ss = {0, 0};
  const int r = hxedSSGet(L":C:P", nullptr, nullptr, nullptr, ss);
  if (r == RTCAN) return r;
  OdInt32 length = 0;
  if (r != RTNORM || hxedSSLength(ss, &length) != RTNORM || length <= 0) {
    if (r == RTNORM) hxedSSFree(ss);
    return r;
  }
  hxedRegisterFilterWinMsg(&listFilterTrampoline);
  hxedSetPrintfPageMode(true);
  hxedTextScr();
  auto finish = [&] {
    hxedSSFree(ss);
    hxedSetPrintfPageMode(false);
    // The host may answer false while the filter is still in use.
    for (int tries = 0; tries < 100 && !hxedRemoveFilterWinMsg(&listFilterTrampoline); ++tries) {
    }
  };
  try {
    for (OdInt32 i = 0; i < length && !hxedListCancelled(); ++i) {
      ads_name name = {0, 0};
      OdDbObjectId id;
      if (hxedSSName(ss, i, name) != RTNORM || oddbGetObjectId(id, name) != eOk) continue;
      OdDbEntityPtr e = OdDbEntity::cast(id.openObject().get());
      if (e.isNull()) continue;
      e->list();
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  return 0;
}

void showDrawingTimes(OdDbDatabase* db) {
  if (!db) return;
  const OdString timerLabel = db->getUSRTIMER() ? ResText(25480, L"开").load() : ResText(25481, L"关").load();
  short cmdecho = 1;
  if (edGetVarShort(L"CMDECHO", cmdecho) != RTNORM) cmdecho = 1;
  if (!(lmutads::isCalledLispOrArx() && cmdecho == 0)) hxedTextScr();

  int nowMs = 0;
  const double now = localJulianNow(nowMs);
  hxutPrintf(L"%s", formatParts(25482, L"\n           当前时间:     %04d年%d月%d日星期%s  %02d:%02d:%02d:%03d",
                                julianToParts(now)).c_str());
  hxutPrintf(L"%s", ResText(25483, L"\n此图形的各项时间统计:").load());
  hxutPrintf(L"%s", formatParts(25484, L"\n           创建时间：    %04d年%d月%d日星期%s  %02d:%02d:%02d:%03d",
                                julianToParts(db->getTDCREATE())).c_str());
  const ListTimeParts updated = julianToParts(db->getTDUPDATE());
  hxutPrintf(L"%s", formatParts(25485, L"\n       上次更新时间：      %04d年%d月%d日星期%s  %02d:%02d:%02d:%03d",
                                updated).c_str());
  const ListDuration inDrawing = daysToDuration(db->getTDINDWG());
  hxutPrintf(L"%s", odFormatWide(ResText(25486, L"\n       累计编辑时间：      %d days %02d:%02d:%02d:%03d").load(),
                                 inDrawing.days, inDrawing.hours, inDrawing.minutes, inDrawing.seconds,
                                 inDrawing.milliseconds).c_str());
  const ListDuration timer = daysToDuration(db->getTDUSRTIMER());
  hxutPrintf(L"%s", odFormatWide(ResText(25487, L"\n消耗时间计时器 (%s)：        %d days %02d:%02d:%02d:%03d").load(),
                                 timerLabel.c_str(), timer.days, timer.hours, timer.minutes, timer.seconds,
                                 timer.milliseconds).c_str());
  short savetime = 0, dbmod = 0;
  if (getSysVarShort(L"SAVETIME", savetime) != RTNORM) savetime = 0;
  if (getSysVarShort(L"DBMOD", dbmod) != RTNORM) dbmod = 0;
  OdString next;
  if (savetime <= 0) {
    next = ResText(25488, L"<禁用>").load();
  } else if (dbmod == 0) {
    next = ResText(25489, L"<尚未更改>").load();
  } else {
    const long long elapsed = (long long)std::floor((now - db->getTDUPDATE()) * 86400.0);
    const long long r = 60LL * savetime - elapsed;
    if (r < 0) {
      next = ResText(25489, L"<尚未更改>").load();
    } else {
      const long long days = r / 86400, hours = r / 3600 - 24 * days, minutes = r / 60 - 60 * hours,
                      seconds = r - 60 * (r / 60);
      const int diff = nowMs - updated.millisecond;
      const int ms = diff > 0 ? 1000 - diff : updated.millisecond - nowMs;
      next = odFormatWide(ResText(254910, L"%d days %02d:%02d:%02d:%03d").load(), int(days), int(hours), int(minutes),
                          int(seconds), ms);
    }
  }
  hxutPrintf(L"%s", odFormatWide(ResText(25490, L"\n   下次自动保存时间：        %s \n").load(), next.c_str()).c_str());
}

int TimeCmd::execute() {
  OdDbDatabase* db = currentDatabase();
  if (!db) return RTERROR;
  showDrawingTimes(db);
  for (;;) {
    hxedInitGet(0, ResKeyword(35049, L"Display ON OFf Reset _Display ON OFf Reset").load());
    wchar_t word[132] = {0};
    const int r = hxedGetKword(ResText(25491, L"\n输入选项 [显示(D)/开(ON)/关(OFF)/重置(R)]: ").load(), word, 132);
    if (r != RTNORM) return r;
    db = currentDatabase();
    if (wcscasecmp(word, L"Display") == 0) {
      showDrawingTimes(db);
    } else if (wcscasecmp(word, L"On") == 0) {
      if (db) {
        db->setUSRTIMER(1);
        hxutPrintf(L"%s", ResText(25477, L"打开计时器。\n ").load());
      } else {
        hxutPrintf(L"%s", ResText(25476, L"打开计时器失败! \n ").load());
      }
    } else if (wcscasecmp(word, L"Off") == 0) {
      if (db) {
        db->setUSRTIMER(0);
        hxutPrintf(L"%s", ResText(25479, L"关闭计时器。\n ").load());
      } else {
        hxutPrintf(L"%s", ResText(25478, L"关闭计时器失败! \n ").load());
      }
    } else if (wcscasecmp(word, L"Reset") == 0) {
      if (db) odDbSetTDUSRTIMER(db, 0.0);
      hxutPrintf(L"%s", ResText(25474, L"将计时器重置为零。\n ").load());
    }
  }
}
