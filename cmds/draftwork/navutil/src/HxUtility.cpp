#include "HxUtility.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayout.h"
#include "DbViewTable.h"
#include "DbViewport.h"
#include "HxApDocManager.h"
#include "RxCommand.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "resbuf.h"

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// The view of one viewport copied into another: direction, target,
// centre, height and lens, and its coordinate system; the copy is not
// twisted.
int copyViewportViewFrom(const OdDbObjectId& sourceId, OdDbViewport* destination) {
  OdSmartPtr<OdDbViewport> source = oddbOpen<OdDbViewport>(sourceId, OdDb::kForRead);
  if (source.isNull() || !destination) return RTERROR;
  destination->setViewDirection(source->viewDirection());
  destination->setViewTarget(source->viewTarget());
  destination->setViewCenter(source->viewCenter());
  destination->setViewHeight(source->viewHeight());
  destination->setLensLength(source->lensLength());
  OdGePoint3d origin;
  OdGeVector3d x, y;
  source->getUcs(origin, x, y);
  // The system as what it is (orthographic, named), else its origin and axes.
  OdDb::OrthographicView ortho = OdDb::kNonOrthoView;
  destination->setBaseUcs(source->baseUcs());
  OdResult kept = eInvalidInput;
  if (source->isUcsOrthographic(ortho))
    kept = destination->setUcs(ortho);
  else if (!source->ucsName().isNull())
    kept = destination->setUcs(source->ucsName());
  if (kept != eOk) destination->setUcs(origin, x, y);
  destination->setElevation(source->elevation());
  destination->setUcsPerViewport(source->isUcsSavedWithViewport());
  destination->setTwistAngle(0.0);
  return RTNORM;
}

// A named view copied into a viewport: direction, target, twist, centre,
// height, lens, render mode, visual style and the view's coordinate system
// (origin and axes).
int copyViewRecordToViewport(OdDbViewport* viewport, const OdDbViewTableRecord* record) {
  if (!viewport || !record) return RTERROR;
  viewport->setViewDirection(record->viewDirection());
  viewport->setViewTarget(record->target());
  viewport->setTwistAngle(record->viewTwist());
  viewport->setViewCenter(record->centerPoint());
  viewport->setViewHeight(record->height());
  viewport->setLensLength(record->lensLength());
  viewport->setRenderMode(record->renderMode());
  if (!record->visualStyle().isNull()) viewport->setVisualStyle(record->visualStyle());
  OdGePoint3d origin;
  OdGeVector3d x, y;
  record->getUcs(origin, x, y);
  viewport->setUcs(origin, x, y);
  return RTNORM;
}

// Reads a variable into a zeroed value: RTERROR without a name, when not
// enabled, when the host fails or the type is none of the accepted ones.
int readVar(const wchar_t* name, bool enable, resbuf& value, std::initializer_list<int> types) {
  if (!name || !*name || !enable) return RTERROR;
  value = resbuf{};
  if (hxedGetVar(name, &value) != RTNORM) return RTERROR;
  for (int t : types)
    if (value.restype == t) return RTNORM;
  if (value.restype == RTSTR) std::free(value.resval.rstring);
  return RTERROR;
}

}  // namespace

int CHxUtility::collectClipBoundaryIds(OdDbObjectIdArray& ids) {
  OdDbDatabase* db = currentDatabase();
  if (!db || db->tilemode()) return RTERROR;
  OdSmartPtr<OdDbLayout> layout = oddbOpen<OdDbLayout>(db->currentLayoutId(), OdDb::kForRead);
  if (layout.isNull()) return RTERROR;
  OdDbObjectIdArray viewports = layout->getViewportArray();
  layout.release();
  ids.clear();
  for (const OdDbObjectId& id : viewports) {
    OdSmartPtr<OdDbViewport> vp = oddbOpen<OdDbViewport>(id, OdDb::kForRead);
    if (!vp.isNull() && vp->isNonRectClipOn()) ids.push_back(vp->nonRectClipEntityId());
  }
  return RTNORM;
}

bool CHxUtility::isModelSpaceCurrent() {
  OdDbDatabase* db = currentDatabase();
  return db && db->currentSpaceId() == db->getModelSpaceId();
}

OdDbObjectId CHxUtility::appendEntity(OdSmartPtr<OdDbEntity>& entity, const wchar_t* blockName, OdDbDatabase* database,
                                      bool closeAfter) {
  if (!blockName || !*blockName) return appendToCurrentSpace(entity, database, closeAfter);
  if (entity.isNull()) return OdDbObjectId();
  if (!entity->objectId().isNull()) {
    OdDbObjectId id = entity->objectId();
    if (closeAfter) entity.release();
    return id;
  }
  OdDbDatabase* db = database ? database : currentDatabase();
  OdDbObjectId target;
  if (db) {
    OdDbBlockTablePtr table = db->getBlockTableId().safeOpenObject(OdDb::kForRead);
    if (!table.isNull()) table->getAt(blockName, target);
  }
  if (target.isNull()) {
    // No such block: nothing owns the entity, so it is freed.
    if (closeAfter) entity.release();
    return OdDbObjectId();
  }
  OdDbBlockTableRecordPtr record = oddbOpen<OdDbBlockTableRecord>(target, OdDb::kForWrite);
  if (record.isNull()) return OdDbObjectId();
  OdDbObjectId id = record->appendOdDbEntity(entity.get());
  record.release();
  if (closeAfter) entity.release();
  return id;
}

void CHxUtility::rectangleOfTwoPoints(const OdGePoint3d& p1, const OdGePoint3d& p2, double& width, double& height,
                                      OdGePoint3d& centre) {
  width = std::fabs(p2.x - p1.x);
  height = std::fabs(p2.y - p1.y);
  centre = p1 + (p2 - p1) * 0.5;
}

OdDbObjectId CHxUtility::createViewport(const OdGePoint3d& centre, const OdGeVector2d& size,
                                        const OdDbViewTableRecord* record, bool useRecord) {
  OdSmartPtr<OdDbEntity> entity = OdDbViewport::createObject();
  OdDbObjectId id = appendEntity(entity, nullptr, nullptr, true);
  if (id.isNull()) return id;
  {
    OdSmartPtr<OdDbViewport> vp = oddbOpen<OdDbViewport>(id, OdDb::kForWrite);
    if (vp.isNull()) return id;
    vp->setWidth(size.x);
    vp->setHeight(size.y);
    vp->setCenterPoint(centre);
    setViewportUcs(useRecord ? record : nullptr, vp.get());
    vp->setOn();
  }
  OdSmartPtr<OdDbViewport> vp = oddbOpen<OdDbViewport>(id, OdDb::kForWrite);
  if (!vp.isNull()) vp->setStandardScale(0);
  return id;
}

int CHxUtility::setViewportUcs(const OdDbViewTableRecord* record, OdDbViewport* viewport) {
  if (!viewport) return RTERROR;
  if (!record) {
    // The source viewport's view; a missing source leaves the view as it
    // was created.
    copyViewportViewFrom(m_sourceViewport, viewport);
    return RTNORM;
  }
  // An orthographic or named coordinate system of the view: the view goes
  // to the viewport first (the copy brings the record's origin and axes),
  // then the system itself, which the viewport keeps as what it is.
  OdDb::OrthographicView ortho = OdDb::kNonOrthoView;
  if (record->isUcsOrthographic(ortho, record->database())) {
    copyViewRecordToViewport(viewport, record);
    return viewport->setUcs(ortho) == eOk ? RTNORM : RTERROR;
  }
  if (record->ucsName().isValid()) {
    copyViewRecordToViewport(viewport, record);
    return viewport->setUcs(record->ucsName()) == eOk ? RTNORM : RTERROR;
  }
  // Origin and axes: a view without a coordinate system of its own, or
  // one the viewport takes, brings its whole view; axes the viewport
  // refuses leave the viewport as it was.
  OdGePoint3d origin;
  OdGeVector3d x, y;
  record->getUcs(origin, x, y);
  if (!record->isUcsAssociatedToView() || viewport->setUcs(origin, x, y) == eOk) {
    copyViewRecordToViewport(viewport, record);
    return RTNORM;
  }
  return RTERROR;
}

int CHxUtility::viewPlaneMatrix(OdGeMatrix3d& matrix, double angle) {
  if (!isModelSpaceCurrent()) return RTNORM;
  OdGePoint3d dir;
  if (getVarPoint3d(L"VIEWDIR", dir, true) != RTNORM) return RTERROR;
  double in[3] = {dir.x, dir.y, dir.z};
  double out[3] = {dir.x, dir.y, dir.z};
  hxdbUcs2Wcs(in, out, true);
  OdGeVector3d direction(out[0], out[1], out[2]);
  if (direction.isZeroLength()) return RTERROR;
  matrix = OdGeMatrix3d::worldToPlane(direction) * OdGeMatrix3d::rotation(angle, direction, OdGePoint3d::kOrigin);
  return RTNORM;
}

int CHxUtility::projectToViewPlane(const OdGePoint3d& point, OdGePoint3d& projected) {
  OdGeMatrix3d m;
  if (viewPlaneMatrix(m, 0.0) != RTNORM) return RTERROR;
  projected = point;
  projected.transformBy(m);
  projected.z = 0.0;
  return RTNORM;
}

int CHxUtility::getVarName(const wchar_t* name, OdInt32& first, OdInt32& second, bool enable) {
  resbuf v;
  if (readVar(name, enable, v, {RTENAME, RTPICKS}) != RTNORM) return RTERROR;
  first = v.resval.rlname[0];
  second = v.resval.rlname[1];
  return RTNORM;
}

int CHxUtility::getVarPoint3d(const wchar_t* name, OdGePoint3d& value, bool enable) {
  resbuf v;
  if (readVar(name, enable, v, {RT3DPOINT}) != RTNORM) return RTERROR;
  value.set(v.resval.rpoint[0], v.resval.rpoint[1], v.resval.rpoint[2]);
  return RTNORM;
}

int CHxUtility::getVarPoint2d(const wchar_t* name, double& x, double& y, bool enable) {
  resbuf v;
  if (readVar(name, enable, v, {RTPOINT}) != RTNORM) return RTERROR;
  x = v.resval.rpoint[0];
  y = v.resval.rpoint[1];
  return RTNORM;
}

int CHxUtility::getVarPoint2dAgain(const wchar_t* name, double& x, double& y, bool enable) {
  return getVarPoint2d(name, x, y, enable);
}

int CHxUtility::getVarVector(const wchar_t* name, OdGeVector3d& value, bool enable) {
  resbuf v;
  if (readVar(name, enable, v, {RT3DPOINT}) != RTNORM) return RTERROR;
  value.set(v.resval.rpoint[0], v.resval.rpoint[1], v.resval.rpoint[2]);
  return RTNORM;
}

int CHxUtility::getVarReal(const wchar_t* name, double& value, bool enable) {
  resbuf v;
  if (readVar(name, enable, v, {RTREAL, RTANG, RTORINT}) != RTNORM) return RTERROR;
  value = v.resval.rreal;
  return RTNORM;
}

int CHxUtility::getVarLong(const wchar_t* name, OdInt32& value, bool enable) {
  resbuf v;
  if (readVar(name, enable, v, {RTLONG}) != RTNORM) return RTERROR;
  value = v.resval.rlong;
  return RTNORM;
}

int CHxUtility::getVarShort(const wchar_t* name, short& value, bool enable) {
  resbuf v;
  if (readVar(name, enable, v, {RTSHORT}) != RTNORM) return RTERROR;
  value = v.resval.rint;
  return RTNORM;
}

int CHxUtility::setVarShort(const wchar_t* name, short value, bool enable) {
  if (!name || !*name || !enable) return RTERROR;
  resbuf v{};
  v.restype = RTSHORT;
  v.resval.rint = value;
  return hxedSetVar(name, &v);
}
