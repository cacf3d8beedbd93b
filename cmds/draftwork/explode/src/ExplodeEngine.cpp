// The explode engine: one entity at a time.
#include <memory>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbPolyline.h"
#include "ExplodeCmd.h"
#include "hxedEdit.h"
#include "ResText.h"
#include "RxClass.h"
#include "hxed.h"
#include "lmutadsObject.h"

int CHxExplodeCmd::execute() {
  printCommandNotBuilt(L"EXPLODE");
  return RTNORM;
}

int CHxExplodeCmd::afterExplode(OdDbEntity*, OdRxObjectPtrArray&) { return RTNORM; }

int CHxExplodeCmd::afterBlockExplode(OdDbBlockReference*, const OdDbObjectIdArray&) { return RTNORM; }

int CHxExplodeCmd::explodeEntity(OdDbEntity* entity, bool& explodable) {
  explodable = true;
  if (!entity) return RTERROR;
  if (OdDbBlockReference* ref = OdDbBlockReference::cast(entity).get()) {
    OdDbObjectPtr def = ref->blockTableRecord().openObject();
    if (def.isNull()) return 0;
    OdDbBlockTableRecord* record = OdDbBlockTableRecord::cast(def.get()).get();
    if (!record) return RTERROR;
    explodable = record->explodable();
    def.release();
    if (!explodable) return RTNORM;
    return explodeBlockReference(ref);
  }
  OdDbBlockTableRecordPtr owner = OdDbBlockTableRecord::cast(entity->ownerId().openObject(OdDb::kForWrite).get());
  if (owner.isNull()) return RTERROR;
  OdRxObjectPtrArray pieces;
  if (entity->explode(pieces) != eOk) {
    hxutPrintf(ResText(26174, L"\n无法分解 %s").load(), entity->isA()->name().c_str());
    return RTERROR;
  }
  int r = afterExplode(entity, pieces);
  if (r != RTNORM) return r;
  OdDbObjectIdArray newIds;
  for (OdRxObjectPtr& piece : pieces) {
    OdDbEntityPtr e = OdDbEntity::cast(piece.get());
    if (e.isNull()) continue;
    // The pieces carry the source's extended data.
    if (resbuf* xdata = entity->xData()) {
      e->setXData(xdata);
      odutRelRb(xdata);
    }
    OdDbObjectId id = owner->appendOdDbEntity(e);
    if (!id.isNull()) newIds.push_back(id);
  }
  owner.release();
  hxedDrawOrderInherit(entity->objectId(), newIds, 4);
  for (const OdDbObjectId& id : newIds) createdIds.push_back(id);
  if (const OdDbPolyline* pl = OdDbPolyline::cast(entity).get()) {
    const wchar_t* lost = ResText(26175, L"\n分解此多段线时丢失宽度信息。\n可用 UNDO 命令恢复。").load();
    double width = 0;
    if (pl->getConstantWidth(width) == eOk && (width > 1e-10 || width < -1e-10)) hxutPrintf(L"%s", lost);
    if (pl->hasWidth()) hxutPrintf(L"%s", ResText(26175, L"\n分解此多段线时丢失宽度信息。\n可用 UNDO 命令恢复。").load());
  } else if (const OdDb2dPolyline* pl2 = OdDb2dPolyline::cast(entity).get()) {
    if (reportWidthLoss && lmutads::isPolylineHasWidth(pl2))
      hxutPrintf(L"%s", ResText(26176, L"\n分解此多段线时损失了 宽度 信息。\nUNDO 命令可将其恢复。").load());
  }
  return RTNORM;
}

int CHxExplodeCmd::explodeBlockReference(OdDbBlockReference* ref) {
  OdDbBlockTableRecordPtr owner = OdDbBlockTableRecord::cast(ref->ownerId().openObject(OdDb::kForWrite).get());
  if (owner.isNull()) return RTERROR;
  OdDbObjectIdArray newIds;
  OdResult r = ref->explodeToBlock(owner.get(), &newIds);
  if (r != eOk || newIds.isEmpty()) {
    hxutPrintf(L"%s", ResText(25673, L"\n无法分解该块。").load());
    return RTERROR;
  }
  afterBlockExplode(ref, newIds);
  owner.release();
  hxedDrawOrderInherit(ref->objectId(), newIds, 4);
  for (const OdDbObjectId& id : newIds) createdIds.push_back(id);
  return RTNORM;
}
