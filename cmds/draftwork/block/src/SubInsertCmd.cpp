#include "SubInsertCmd.h"

#include <cwchar>

#include "AnnoScaleComn.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbSymbolTable.h"
#include "EdVarHelpers.h"
#include "GeScale3d.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// Characters a block name may not contain.
bool validBlockName(const OdString& name) {
  if (name.isEmpty()) return false;
  return wcspbrk(name.c_str(), L"\\<>/?\":;*|,=`") == nullptr;
}

}  // namespace

int CHxInsertCmd::execute() { return runCommandLine(); }

int CHxSubInsertCmd::runCommandLine() {
  OdDbDatabase* db = currentDatabase();
  if (!db) return RTERROR;
  CString insName;
  getSysVarCString(L"INSNAME", insName);
  wchar_t prompt[ResText::kCapacity + 260] = {0};
  if (insName.IsEmpty())
    std::swprintf(prompt, sizeof(prompt) / sizeof(prompt[0]), L"%ls", ResText(24799, L"输入块名或 [?]: ").load());
  else
    std::swprintf(prompt, sizeof(prompt) / sizeof(prompt[0]), ResText(24800, L"输入块名或 [?] <%s>: ").load(),
                  insName.GetString());
  hxedInitGet(0, nullptr);
  wchar_t answer[261] = {0};
  if (hxedGetString(1, prompt, answer, 260) != RTNORM) {
    hxutPrintf(L"%s", ResText(24827, L"\n无效的块名。\n").load());
    return RTCAN;
  }
  OdString name = answer;
  name.trimLeft();
  name.trimRight();
  if (name.isEmpty()) name = insName.GetString();
  if (!validBlockName(name)) {
    if (!embedded) hxutPrintf(L"%s", ResText(24827, L"\n无效的块名。\n").load());
    return RTERROR;
  }
  OdDbSymbolTablePtr blocks = OdDbSymbolTable::cast(db->getBlockTableId().openObject(OdDb::kForRead).get());
  OdDbObjectId blockId = blocks.isNull() ? OdDbObjectId() : blocks->getAt(name, false);
  if (blockId.isNull()) {
    hxutPrintf(L"%s", ResText(24827, L"\n无效的块名。\n").load());
    return RTERROR;
  }
  if (embedded && getObjectIdAnnotative(blockId) != annotativeRequired) return 1;
  ads_point at = {0, 0, 0};
  hxedInitGet(1, nullptr);
  if (hxedGetPoint(nullptr, ResText(24773, L"指定块的插入点: ").load(), at) != RTNORM) return RTCAN;
  double position[3] = {at[0], at[1], at[2]};
  hxdbUcs2Wcs(at, position, false);
  double factor = 1.0;
  hxedInitGet(6, nullptr);
  int r = hxedGetReal(ResText(24779, L"指定 XYZ 轴的比例因子: ").load(), &factor);
  if (r == RTCAN) return RTCAN;
  if (r != RTNORM) factor = 1.0;
  wchar_t angleText[64] = {0};
  hxdbAngToS(edGetAngBase(), -1, -1, angleText, 64);
  wchar_t rotationPrompt[ResText::kCapacity + 64] = {0};
  std::swprintf(rotationPrompt, sizeof(rotationPrompt) / sizeof(rotationPrompt[0]),
                ResText(24776, L"\n指定旋转角度 <%s>: ").load(), angleText);
  double rotation = 0.0;
  hxedInitGet(0, nullptr);
  r = hxedGetAngle(at, rotationPrompt, &rotation);
  if (r == RTCAN) return RTCAN;
  if (r != RTNORM) rotation = 0.0;
  OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
  ref->setDatabaseDefaults(db);
  ref->setBlockTableRecord(blockId);
  OdGeVector3d normal;
  ucsNormalVector(normal);
  ref->setNormal(normal);
  ref->setPosition(OdGePoint3d(position[0], position[1], position[2]));
  ref->setScaleFactors(OdGeScale3d(factor, factor, factor));
  ref->setRotation(rotation);
  OdDbEntityPtr entity = ref;
  ref.release();
  OdDbObjectId id = appendToCurrentSpace(entity, db, true);
  if (id.isNull()) return RTERROR;
  setSysVarCString(L"INSNAME", CString(name.c_str()));
  return RTNORM;
}
