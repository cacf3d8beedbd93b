#include "NonUniformScale.h"

#include <cmath>

#include "BlockFromEntities.h"
#include "DbAttribute.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "hxdbDrawingState.h"
#include "hxdbUcs.h"

namespace {

OdDbDatabase* workingDatabase() {
  OdDbHostAppServices* services = oddbHostApplicationServices();
  return services ? services->workingDatabase() : nullptr;
}

OdGePoint3d ucsToWcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3];
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

// Replaces the reference by the pieces it explodes into, in the current
// space, and erases it; false (nothing changed) when it does not explode.
bool explodeIntoCurrentSpace(const OdDbObjectId& referenceId) {
  OdDbBlockReferencePtr reference = OdDbBlockReference::cast(referenceId.openObject(OdDb::kForWrite));
  OdDbDatabase* db = workingDatabase();
  if (reference.isNull() || !db) return false;
  OdRxObjectPtrArray pieces;
  if (reference->explode(pieces) != eOk) return false;
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForWrite));
  if (space.isNull()) return false;
  for (OdRxObjectPtr& piece : pieces) {
    OdDbEntityPtr e = OdDbEntity::cast(piece.get());
    if (!e.isNull()) space->appendOdDbEntity(e.get());
  }
  reference->erase(true);
  return true;
}

}  // namespace

int entitiesExtents(const OdDbObjectIdArray& ids, OdGeExtents3d& extents) {
  for (const OdDbObjectId& id : ids) {
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForRead));
    if (e.isNull()) return 30;
    OdGeExtents3d one;
    if (e->getGeomExtents(one) != eOk) return 30;
    extents.addExt(one);
  }
  return 0;
}

OdDbObjectId makeAnonymousBlockFromEntities(const OdDbObjectIdArray& ids, const OdGePoint3d& basePointUcs) {
  if (!workingDatabase()) return OdDbObjectId();
  const OdDbObjectId blockId = createBlockFromEntities(L"*U", ids, basePointUcs, OdString());
  if (blockId.isNull()) return OdDbObjectId();
  setBlockInsertUnits(blockId, OdDb::kUnitsUndefined);
  OdDbObjectIdArray erased;
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    if (o.isNull()) continue;
    o->erase(true);
    erased.append(id);
  }
  lmdbSetCommandEraseEntity(erased);
  return blockId;
}

OdDbObjectId insertAnonymousBlockReference(const OdDbObjectId& blockId, const OdGePoint3d& basePointUcs) {
  OdDbDatabase* db = workingDatabase();
  if (blockId.isNull() || !db) return OdDbObjectId();
  OdDbBlockReferencePtr reference = OdDbBlockReference::createObject();
  const OdGeVector3d normal = ucsXDir().crossProduct(ucsYDir()).normal();
  reference->setNormal(normal);
  reference->setBlockTableRecord(blockId);
  reference->setDatabaseDefaults(db);
  reference->setScaleFactors(OdGeScale3d(1, 1, 1));
  reference->setPosition(ucsToWcs(basePointUcs));
  reference->setRotation(normal.perpVector().angleTo(ucsXDir(), normal));
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForWrite));
  if (space.isNull()) return OdDbObjectId();
  return space->appendOdDbEntity(reference.get());
}

void scaleBlockReferenceFactors(OdDbBlockReference* reference, const OdGeMatrix3d& m) {
  const double sx = m(0, 0), sy = m(1, 1), sz = m(2, 2);
  if (sx == 0 || sy == 0 || sz == 0) return;
  const OdGeMatrix3d oldInverse = reference->blockTransform().inverse();
  const OdGeScale3d old = reference->scaleFactors();
  reference->setScaleFactors(OdGeScale3d(sx * old.sx, sy * old.sy, sz * old.sz));
  reference->setPosition(m * reference->position());
  const OdGeMatrix3d change = reference->blockTransform() * oldInverse;
  for (OdDbObjectIteratorPtr it = reference->attributeIterator(); !it.isNull() && !it->done(); it->step()) {
    OdDbAttributePtr a = OdDbAttribute::cast(it->objectId().openObject(OdDb::kForWrite));
    if (a.isNull()) continue;
    // Attributes follow the reference from its old to its new transform; a
    // text scales evenly, so it takes the change of its height direction.
    a->setPosition(change * a->position());
    a->setAlignmentPoint(change * a->alignmentPoint());
    a->setHeight(a->height() * std::fabs(sy));
    if (std::fabs(sy) >= 1e-8) a->setWidthFactor(a->widthFactor() * std::fabs(sx) / std::fabs(sy));
  }
}

void scaleBlockReferenceNonUniform(OdDbBlockReference* reference, const OdGeMatrix3d& m) {
  if (!reference) return;
  // The anonymous blocks made here carry no scaling restriction; a
  // reference of a block that allows only uniform scaling is scaled all the
  // same (its copies are what stays).
  scaleBlockReferenceFactors(reference, m);
}

bool applyNonUniformTransform(OdDbObjectIdArray& ids, const OdGeMatrix3d& m, const OdGePoint3d& basePointUcs) {
  OdDbDatabase* db = workingDatabase();
  if (ids.isEmpty() || !db) return false;
  // One transaction: the sources go into the block only together with the
  // reference that gives them back, and an explode that fails (an object
  // that cannot be scaled unevenly) takes everything back.
  db->startTransaction();
  const OdDbObjectId blockId = makeAnonymousBlockFromEntities(ids, basePointUcs);
  const OdDbObjectId referenceId = insertAnonymousBlockReference(blockId, basePointUcs);
  bool done = !referenceId.isNull();
  if (done) {
    OdDbBlockReferencePtr reference = OdDbBlockReference::cast(referenceId.openObject(OdDb::kForWrite));
    done = !reference.isNull();
    if (done) scaleBlockReferenceNonUniform(reference.get(), m);
  }
  done = done && explodeIntoCurrentSpace(referenceId);
  if (done) db->endTransaction();
  else db->abortTransaction();
  return done;
}
