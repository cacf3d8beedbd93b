#include "ConvertCmds.h"

#include <cwchar>

#include "CommandTable.h"
#include "RxClass.h"
#include "Db2dPolyline.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbHatch.h"
#include "DbLayerTable.h"
#include "DbPolyline.h"
#include "HxMessageDlg.h"
#include "ResText.h"
#include "RxCmdManager.h"
#include "hxed.h"
#include "hxui.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(CHxConvertCmd, L"CONVERTCMD")
DW_DEFINE_COMMAND_ENTRY(CHxConvertPolyCmd, L"CONVERTPOLYCMD")

namespace {

// The ids of a host selection (freed at once); false when it failed.
bool selectIds(const wchar_t* mode, const void* prompts, OdDbObjectIdArray& ids) {
  ads_name set;
  if (hxedSSGet(mode, prompts, nullptr, nullptr, set) != RTNORM) return false;
  OdInt32 count = 0;
  hxedSSLength(set, &count);
  for (OdInt32 i = 0; i < count; ++i) {
    ads_name ent;
    OdDbObjectId id;
    if (hxedSSName(set, i, ent) == RTNORM && oddbGetObjectId(id, ent) == eOk) ids.push_back(id);
  }
  hxedSSFree(set);
  return true;
}

bool isOf(const OdDbObjectId& id, OdRxClass* cls) {
  OdRxClass* c = id.objectClass();
  return c && cls && c->isDerivedFrom(cls);
}

// Interactive selection with the command's own prompts.
bool selectObjects(OdDbObjectIdArray& ids) {
  ResText select(20010, L"选择要转换的对象: ");
  const wchar_t* prompts[2] = {select.load(), L"NULL"};
  return selectIds(L":$:L:R", prompts, ids);
}

void reportHatches() { hxutPrintf(ResText(20013, L"\n已转换 %d 个填充对象。").load(), 0); }

int convertSelectedPolylines(const OdDbObjectIdArray& ids) {
  int count = 0;
  for (const OdDbObjectId& id : ids)
    if (isOf(id, OdDb2dPolyline::desc()) && convertSimple2dPolyline(id) == RTNORM) ++count;
  return count;
}

void reportPolylines(int count) { hxedPromptF(ResText(20012, L"\n已转换 %d 个二维多段线对象。").load(), count); }

bool setLayerLocked(const OdDbObjectId& layerId, bool locked) {
  OdSmartPtr<OdDbLayerTableRecord> layer = oddbOpen<OdDbLayerTableRecord>(layerId, OdDb::kForWrite);
  if (layer.isNull()) return false;
  layer->setIsLocked(locked);
  return true;
}

}  // namespace

int convertSimple2dPolyline(const OdDbObjectId& id) {
  OdDbObjectId layerId;
  bool unlocked = false;
  if (lmutads::isObjLocked(id, 1)) {
    OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id, OdDb::kForRead);
    if (ent.isNull()) return RTERROR;
    layerId = ent->layerId();
    ent.release();
    if (!setLayerLocked(layerId, false)) return RTERROR;
    unlocked = true;
  }
  int result = RTERROR;
  {
    OdSmartPtr<OdDb2dPolyline> old = oddbOpen<OdDb2dPolyline>(id, OdDb::kForWrite);
    if (!old.isNull() && old->polyType() == OdDb::k2dSimplePoly) {
      OdDbPolylinePtr light = OdDbPolyline::createObject();
      OdDbEntity* source = old.get();
      // The new polyline takes over the old one's id, handle and place.
      if (light->convertFrom(source, true) == eOk && light->objectId() == id) result = RTNORM;
    }
  }
  if (unlocked && !setLayerLocked(layerId, true)) result = RTERROR;
  return result;
}

// ---------------------------------------------------------------------------
// CONVERT

int CHxConvertCmd::execute() {
  for (;;) {
    hxedInitGet(0, ResKeyword(20400, L"Hatch Polyline All _Hatch Polyline All").load());
    wchar_t word[256] = {0};
    int r = hxedGetKword(ResText(20008, L"\n输入要转换的对象类型 [图案填充(H)/多段线(P)/全部(A)] <全部>:").load(), word, 256);
    if (r == RTCAN) return r;
    if (r == RTNONE) {
      allBranch();
      return r;
    }
    if (r != RTNORM) continue;
    if (wcscmp(word, L"Hatch") == 0) hatchBranch();
    else if (wcscmp(word, L"Polyline") == 0) polylineBranch();
    else if (wcscmp(word, L"All") == 0) allBranch();
    else continue;
    return r;
  }
}

int CHxConvertCmd::askSelection() {
  for (;;) {
    hxedInitGet(0, ResKeyword(20401, L"Select All _Select All").load());
    wchar_t word[256] = {0};
    int r = hxedGetKword(ResText(20009, L"\n输入对象选择选项 [选择(S)/全部(A)] <全部>:").load(), word, 256);
    if (r == RTCAN) return 0;
    if (r == RTNONE) return 2;
    if (r != RTNORM) continue;
    if (wcscmp(word, L"Select") == 0) return 1;
    if (wcscmp(word, L"All") == 0) return 2;
  }
}

bool CHxConvertCmd::confirmHatches() {
  CHxMessageDlg dlg;
  dlg.setTitle(ResText(20014, L"转换 - 图案填充对象警告").load());
  dlg.addMessage(ResText(20011, L"转换后，图案填充对象的外观可能会发生更改。希望执行什么操作？").load(), true);
  dlg.setShowIcon(false);
  dlg.setShowOk(true);
  dlg.setOkText(ResText(20016, L"转换").load());
  dlg.setCancelText(ResText(20017, L"取消").load());
  dlg.setClosable(true);
  dlg.setTextIndent(HyUiGetCtrlDPISize(10));
  dlg.setSize(499, 159);
  return dlg.DoModal() == IDOK;
}

void CHxConvertCmd::hatchBranch() {
  int how = askSelection();
  if (how == 1) {
    OdDbObjectIdArray ids;
    if (!selectObjects(ids)) return;
    // Hatches are never changed; the user is only warned, at the first one.
    for (const OdDbObjectId& id : ids) {
      if (!isOf(id, OdDbHatch::desc())) continue;
      if (!confirmHatches()) return;
      break;
    }
    reportHatches();
  } else if (how == 2) {
    OdDbObjectIdArray ids;
    selectIds(L"A", nullptr, ids);
    if (confirmHatches()) reportHatches();
  }
}

void CHxConvertCmd::polylineBranch() {
  int how = askSelection();
  if (how == 1) {
    OdDbObjectIdArray ids;
    if (selectObjects(ids)) reportPolylines(convertSelectedPolylines(ids));
  } else if (how == 2) {
    reportPolylines(convertAllPolylines());
  }
}

void CHxConvertCmd::allBranch() {
  int how = askSelection();
  if (how == 1) {
    OdDbObjectIdArray ids;
    if (!selectObjects(ids)) return;
    for (const OdDbObjectId& id : ids) {
      if (!isOf(id, OdDbHatch::desc())) continue;
      confirmHatches();  // declining only ends the hatch walk
      break;
    }
    reportHatches();
    reportPolylines(convertSelectedPolylines(ids));
  } else if (how == 2) {
    OdDbObjectIdArray ids;
    selectIds(L"A", nullptr, ids);
    if (confirmHatches()) reportHatches();
    reportPolylines(convertAllPolylines());
  }
}

int CHxConvertCmd::convertAllPolylines() {
  OdDbObjectIdArray ids;
  selectIds(L"A", nullptr, ids);
  return convertPolylinesAmong(ids);
}

// Converts the simple polylines among ids, and those inside the blocks the
// references among them show; answers how many changed.
int CHxConvertCmd::convertPolylinesAmong(const OdDbObjectIdArray& ids) {
  int count = 0;
  for (const OdDbObjectId& id : ids) {
    if (isOf(id, OdDb2dPolyline::desc())) {
      if (convertSimple2dPolyline(id) == RTNORM) ++count;
    } else if (isOf(id, OdDbBlockReference::desc())) {
      OdSmartPtr<OdDbBlockReference> ref = oddbOpen<OdDbBlockReference>(id, OdDb::kForRead);
      if (ref.isNull()) continue;
      OdDbObjectId record = ref->blockTableRecord();
      ref.release();
      count += convertPolylinesIn(record);
    }
  }
  return count;
}

int CHxConvertCmd::convertPolylinesIn(const OdDbObjectId& blockRecordId) {
  OdDbObjectIdArray ids;
  {
    OdDbBlockTableRecordPtr record = oddbOpen<OdDbBlockTableRecord>(blockRecordId, OdDb::kForRead);
    if (record.isNull()) return 0;
    for (OdDbObjectIteratorPtr it = record->newIterator(); !it->done(); it->step()) ids.push_back(it->objectId());
  }
  return convertPolylinesAmong(ids);
}

// ---------------------------------------------------------------------------
// CONVERTPOLY

int CHxConvertPolyCmd::execute() {
  short plineType = 1;
  lmutads::getVar(L"PLINETYPE", plineType);
  ResText heavyText(56733, L"Heavy");
  ResText lightText(56734, L"Light");
  const wchar_t* fallback = plineType != 0 ? lightText.load() : heavyText.load();
  CString prompt;
  prompt.Format(ResText(56731, L"\nEnter polyline conversion option [Heavy/Light] <%s>: ").load(), fallback);
  hxedInitGet(0, ResKeyword(35127, L"Heavy Light _Heavy Light").load());
  wchar_t word[256] = {0};
  int r = hxedGetKword(prompt, word, 256);
  if (r == RTNONE) {
    wcsncpy(word, fallback, 255);
    r = RTNORM;
  }
  if (r != RTNORM) return r;
  const bool heavy = CString(word).CompareNoCase(L"Heavy") == 0;

  OdDbObjectIdArray ids;
  ads_name set;
  if (hxedSSGet(L":L", nullptr, nullptr, nullptr, set) == RTNORM) {
    hxedGetCurrentSelectionSet(ids);
    hxedSSFree(set);
  }
  int count = 0;
  for (const OdDbObjectId& id : ids) {
    if (heavy && isOf(id, OdDbPolyline::desc())) {
      OdDbPolylinePtr light = oddbOpen<OdDbPolyline>(id, OdDb::kForWrite);
      if (light.isNull()) continue;
      OdDb2dPolylinePtr heavyLine;
      // Success is the new 2D polyline holding the old one's identity.
      if (light->convertTo(heavyLine, true) == eOk && !heavyLine.isNull() && heavyLine->objectId() == id) ++count;
    } else if (!heavy && isOf(id, OdDb2dPolyline::desc())) {
      // The one conversion of simple 2D polylines, with its handling of
      // locked layers (a preselected polyline may lie on one).
      if (convertSimple2dPolyline(id) == RTNORM) ++count;
    }
  }
  hxutPrintf(ResText(56732, L"\n%d polyline objects converted.").load(), count);
  return RTNORM;
}
