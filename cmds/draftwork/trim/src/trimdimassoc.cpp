#include "trimdimassoc.h"

#include <algorithm>
#include <cmath>

#include "Db2dPolyline.h"
#include "DbArcDimension.h"
#include "DbCurve.h"
#include "DbDimAssoc.h"
#include "DbDimension.h"
#include "DbPersistentReactors.h"
#include "DbPolyline.h"
#include "DbRadialDimensionLarge.h"
#include "DimSelectionHelpers.h"
#include "GeMatrix3d.h"
#include "lmutadsView.h"

namespace {

OdDbObjectIdArray dimAssocReactors(const OdDbObject* obj) {
  OdDbObjectIdArray out;
  for (const OdDbObjectId& entry : obj->getPersistentReactors()) {
    OdDbObjectId id = hxdbPersistentReactorObjectId(entry);
    if (id.isNull()) continue;
    OdDbObjectPtr r = id.openObject();
    if (!r.isNull() && r->isKindOf(OdDbDimAssoc::desc())) out.push_back(id);
  }
  return out;
}

bool pathHas(const OdDbFullSubentPath& path, const OdDbObjectId& id) {
  const OdDbObjectIdArray& ids = path.objectIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool isLightOr2dPolyline(const OdDbEntity* e) {
  return e->isKindOf(OdDbPolyline::desc()) || e->isKindOf(OdDb2dPolyline::desc());
}

// Ties one captured point to the candidate entity.
void reattach(OdDbDimAssoc* assoc, const DimAssocCapture& capture, const OdDbObjectId& trimmedId,
              OdDbEntity* candidate) {
  OdDbOsnapPointRefPtr ref = assoc->pointRef(capture.pointIndex);
  if (ref.isNull()) return;
  int snap = int(ref->osnapType());
  const OdDbCurve* curve = OdDbCurve::cast(candidate).get();
  OdGsMarker marker = 0;
  if (curve && isLightOr2dPolyline(candidate)) {
    double t = 0;
    if (curve->getParamAtPoint(capture.point, t) == eOk) marker = OdGsMarker(std::floor(t)) + 1;
  }
  OdGeMatrix3d view;
  lmutads::getCurViewWcs2DcsMatrix(view);
  OdDbFullSubentPathArray paths;
  candidate->getSubentPathsAtGsMarker(capture.path.subentId().type(), marker, capture.point, view, paths);
  OdDbFullSubentPath path = capture.path;
  double nearParam;
  if (paths.isEmpty()) {
    nearParam = nearParameterOnEntity(capture.point, candidate);
  } else {
    OdDbEntityPtr sub = candidate->subentPtr(paths[0]);
    nearParam = nearParameterOnEntity(capture.point, sub.isNull() ? candidate : sub.get());
    path.subentId().setIndex(paths[0].subentId().index());
    if (candidate->isKindOf(OdDbPolyline::desc())) {
      if (nearParam == 0.0 && snap == OdDb::kOsModeEnd) snap = OdDb::kOsModeStart;
      else if (nearParam == 1.0 && snap == OdDb::kOsModeStart) snap = OdDb::kOsModeEnd;
    }
  }
  for (OdDbObjectId& id : path.objectIds())
    if (id == trimmedId) id = candidate->objectId();
  OdDbOsnapPointRefPtr updated = OdDbOsnapPointRef::createObject();
  updated->copyFrom(ref.get());
  updated->setIdPath(path);
  updated->setOsnapType(OdDb::OsnapMode(snap));
  // Handles of external-reference containers: none for geometry of the
  // drawing itself.
  updated->setXrefHandles(OdStringArray());
  updated->setNearPointParam(nearParam);
  assoc->setPointRef(capture.pointIndex, updated.get());
}

}  // namespace

void dimensionDefinitionPoints(const OdDbObjectId& dimensionId, OdGePoint3d points[4]) {
  for (int i = 0; i < 4; ++i) points[i] = OdGePoint3d::kOrigin;
  OdDbObjectPtr obj = dimensionId.openObject();
  if (obj.isNull()) return;
  if (const OdDbAlignedDimension* d = OdDbAlignedDimension::cast(obj.get()).get()) {
    points[0] = d->xLine1Point(), points[1] = d->xLine2Point();
  } else if (const OdDbRotatedDimension* d = OdDbRotatedDimension::cast(obj.get()).get()) {
    points[0] = d->xLine1Point(), points[1] = d->xLine2Point();
  } else if (const OdDbOrdinateDimension* d = OdDbOrdinateDimension::cast(obj.get()).get()) {
    points[0] = d->origin(), points[1] = d->definingPoint();
  } else if (const OdDbRadialDimension* d = OdDbRadialDimension::cast(obj.get()).get()) {
    points[0] = d->chordPoint(), points[1] = d->center();
  } else if (const OdDbRadialDimensionLarge* d = OdDbRadialDimensionLarge::cast(obj.get()).get()) {
    points[0] = d->chordPoint(), points[1] = d->center();
  } else if (const OdDbDiametricDimension* d = OdDbDiametricDimension::cast(obj.get()).get()) {
    points[0] = d->chordPoint(), points[1] = d->farChordPoint();
    points[2] = points[0] + (points[1] - points[0]) / 2.0;
  } else if (const OdDb3PointAngularDimension* d = OdDb3PointAngularDimension::cast(obj.get()).get()) {
    points[0] = d->xLine1Point(), points[1] = d->xLine2Point(), points[2] = d->centerPoint();
  } else if (const OdDbArcDimension* d = OdDbArcDimension::cast(obj.get()).get()) {
    points[0] = d->xLine1Point(), points[1] = d->xLine2Point(), points[2] = d->centerPoint();
  } else if (const OdDb2LineAngularDimension* d = OdDb2LineAngularDimension::cast(obj.get()).get()) {
    points[0] = d->xLine1Start(), points[1] = d->xLine1End(), points[2] = d->xLine2Start(), points[3] = d->xLine2End();
  }
}

OdResult captureDimAssocPoints(const OdDbObjectId& objectId, DimAssocCaptureMap& captures) {
  OdDbObjectPtr obj;
  OdResult status = objectId.openObject(obj, OdDb::kForRead);
  if (status != eOk || obj.isNull()) return status == eOk ? eNullObjectPointer : status;
  for (const OdDbObjectId& assocId : dimAssocReactors(obj.get())) {
    OdSmartPtr<OdDbDimAssoc> assoc = OdDbDimAssoc::cast(assocId.openObject().get());
    if (assoc.isNull()) continue;
    OdDbObjectPtr dim = assoc->dimObjId().openObject();
    if (dim.isNull() || !dim->isKindOf(OdDbDimension::desc())) continue;
    dim.release();
    OdGePoint3d points[4];
    dimensionDefinitionPoints(assoc->dimObjId(), points);
    std::vector<DimAssocCapture> list;
    for (int i = 0; i < 4; ++i) {
      OdDbOsnapPointRefPtr ref = assoc->pointRef(i);
      if (ref.isNull()) continue;
      DimAssocCapture c;
      ref->getIdPath(c.path);
      if (!pathHas(c.path, objectId)) continue;
      c.pointIndex = i;
      c.point = points[i];
      list.push_back(c);
    }
    if (!list.empty()) captures[assocId] = list;
  }
  return eOk;
}

void reattachDimAssocPoints(const OdDbObjectIdArray& pieceIds, const OdDbObjectId& trimmedId,
                            const DimAssocCaptureMap& captures) {
  OdDbEntityPtr trimmed = OdDbEntity::cast(trimmedId.openObject(OdDb::kForWrite).get());
  if (trimmed.isNull()) return;
  std::vector<OdDbEntityPtr> candidates{trimmed};
  for (const OdDbObjectId& id : pieceIds) {
    if (id == trimmedId) continue;
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
    if (!e.isNull()) candidates.push_back(e);
  }
  for (const auto& [assocId, list] : captures) {
    OdSmartPtr<OdDbDimAssoc> assoc = OdDbDimAssoc::cast(assocId.openObject(OdDb::kForWrite).get());
    if (assoc.isNull()) continue;
    for (const DimAssocCapture& capture : list) {
      for (size_t k = 0; k < candidates.size(); ++k) {
        const OdDbCurve* curve = OdDbCurve::cast(candidates[k].get()).get();
        OdGePoint3d on;
        if (!curve || curve->getClosestPointTo(capture.point, on, false) != eOk) continue;
        if (!on.isEqualTo(capture.point, OdGeContext::gTol)) continue;
        reattach(assoc.get(), capture, trimmedId, candidates[k].get());
        if (k != 0 && !candidates[k]->hasPersistentReactor(assocId)) candidates[k]->addPersistentReactor(assocId);
        break;
      }
    }
  }
  dropStaleDimAssocReactors(trimmed.get());
}

void dropStaleDimAssocReactors(OdDbObject* object) {
  if (!object) return;
  const OdDbObjectId self = object->objectId();
  for (const OdDbObjectId& assocId : dimAssocReactors(object)) {
    OdSmartPtr<OdDbDimAssoc> assoc = OdDbDimAssoc::cast(assocId.openObject().get());
    if (assoc.isNull()) continue;
    bool refers = false;
    for (int i = 0; i < 4 && !refers; ++i) {
      OdDbOsnapPointRefPtr ref = assoc->pointRef(i);
      if (ref.isNull()) continue;
      OdDbFullSubentPath path;
      ref->getIdPath(path);
      refers = pathHas(path, self);
    }
    if (!refers) object->removePersistentReactor(assocId);
  }
}
