// OOPS and UNDELETE, ai_selall, COMMANDLINE, COMMANDLINEHIDE, LOGFILEON and
// LOGFILEOFF.
#include "CLmSystem.h"
#include "DbDatabase.h"
#include "hxdbDrawingState.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdTexts.h"

namespace {

// The objects the last erasing command erased come back.
void unerase() {
  OdDbObjectIdArray ids;
  lmdbGetCommandEraseEntity(ids);
  for (const OdDbObjectId& id : ids) {
    if (id.isNull() || !id.isErased()) continue;
    OdDbObjectPtr object;
    if (id.openObject(object, OdDb::kForWrite, true) != eOk || object.isNull()) continue;
    object->erase(false);
  }
}

}  // namespace

void hxmdCmdOops() { unerase(); }
void hxmdCmdUndelete() { unerase(); }

void hxmdCmdAiSelall() {
  ResText selecting(32001, L"正在选择对象...");
  hxutPrintf(L"%s", selecting.load());
  ads_name set = {0, 0};
  if (hxedSSGet(L"ALL:C:P", nullptr, nullptr, nullptr, set) == RTNORM) {
    hxedSSSetFirst(set, set);
    hxedSSFree(set);
  }
  ResText done(32002, L"完成。\n");
  hxutPrintf(L"%s", done.load());
}

void hxmdCmdCommandline() {
  if (CLmSystem* sys = CLmSystem::instance()) sys->showCommandLine(true);
}

void hxmdCmdCommandlinehide() {
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return;
  resbuf active{};
  if (hxedGetVar(L"CMDACTIVE", &active) == RTNORM && active.restype == RTSHORT && (active.resval.rint & 0x64) == 0) {
    ResText title(32161, L"命令行-关闭窗口");
    ResText question(32162, L"是否关闭命令行窗口？\n要再次显示命令行窗口，请按CTRL+9组合键。");
    if (sys->messageBox(title.load(), question.load(), 4) != 6) return;
  }
  sys->showCommandLine(false);
}

namespace {

void setLogFileMode(short mode) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = mode;
  hxedSetVar(L"LOGFILEMODE", &rb);
}

}  // namespace

void hxmdCmdLogfileon() { setLogFileMode(1); }
void hxmdCmdLogfileoff() { setLogFileMode(0); }
