#include "DimAssocPoint.h"

#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbObjectId.h"
#include "OdError.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "resbuf.h"

OdResult openDimAssoc(OdSmartPtr<OdDbDimAssoc>& dimAssoc, const OdDbObjectId& id, OdDb::OpenMode mode) {
  dimAssoc.release();
  if (id.isNull()) return eNullObjectId;
  try {
    OdDbObjectPtr obj;
    OdResult r = id.openObject(obj, mode);
    if (r != eOk) return r;
    if (obj.isNull()) return eNullObjectPointer;
    if (!obj->isKindOf(OdDbDimAssoc::desc())) return eNotThatKindOfClass;
    dimAssoc = OdDbDimAssoc::cast(obj.get());
    return eOk;
  } catch (const OdError& e) {
    return e.code();
  }
}

namespace {

// Where on the curve a nearest snap lies: 0..1 along a line, the curve
// parameter otherwise (what the association keeps to find the point again).
double nearParameter(const OdDbObjectId& id, const OdGePoint3d& point) {
  OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
  OdDbCurve* curve = obj.isNull() ? nullptr : OdDbCurve::cast(obj.get()).get();
  if (!curve) return 0.0;
  double param = 0.0;
  OdGePoint3d onCurve;
  if (curve->getClosestPointTo(point, onCurve) != eOk || curve->getParamAtPoint(onCurve, param) != eOk) return 0.0;
  if (curve->isKindOf(OdDbLine::desc())) {
    double end = 0.0;
    if (curve->getEndParam(end) == eOk && end > 0.0) return param / end;
  }
  return param;
}

}  // namespace

int getDimPointOsnapRef(DimAssocPointInfoArray* points, int pointIndex, int pointFlag, int kind) {
  if (!points || pointIndex < 0 || pointIndex > 3) return RTERROR;
  DimAssocPointInfo info;
  info.pointIndex = pointIndex;
  int mode = 0;
  OdDbObjectId id;
  ads_point snapped = {0, 0, 0};
  int r = hxedGetOsnapEx(&mode, &id, nullptr, snapped);
  if (r == RTNORM && mode > 0 && !id.isNull()) {
    double wcs[3] = {snapped[0], snapped[1], snapped[2]};
    hxdbUcs2Wcs(snapped, wcs, false);
    info.osnapType = mode;
    info.path = OdDbFullSubentPath(id, OdDb::kNullSubentType, 0);
    info.point = OdGePoint3d(wcs[0], wcs[1], wcs[2]);
    info.associated = pointFlag != 0;
    if (mode == OdDb::kOsModeNear) info.nearParam = nearParameter(id, info.point);
  }
  (void)kind;
  // One record per point: a later input of the same point replaces it.
  for (unsigned i = 0; i < points->size(); ++i)
    if ((*points)[i].pointIndex == pointIndex) {
      (*points)[i] = info;
      return info.associated ? RTNORM : RTNONE;
    }
  points->append(info);
  return info.associated ? RTNORM : RTNONE;
}

int createDimAssociation(int mask, const DimAssocPointInfoArray* points, const OdDbObjectId& entityId,
                         const OdDbObjectId& /*other*/) {
  if (!points || entityId.isNull()) return RTERROR;
  resbuf rb;
  if (hxedGetVar(L"DIMASSOC", &rb) != RTNORM || rb.restype != RTSHORT || rb.resval.rint != 2) return RTNONE;
  OdDbDimAssocPtr assoc = OdDbDimAssoc::createObject();
  int flags = 0;
  for (const DimAssocPointInfo& info : *points) {
    if (!info.associated || info.osnapType <= 0 || info.path.objectIds().isEmpty()) continue;
    if (info.pointIndex < 0 || info.pointIndex > 3 || !(mask & (1 << info.pointIndex))) continue;
    OdDbOsnapPointRefPtr ref = OdDbOsnapPointRef::createObject();
    ref->setOsnapType(OdDb::OsnapMode(info.osnapType));
    ref->setIdPath(info.path);
    if (!info.intPath.objectIds().isEmpty()) ref->setIntIdPath(info.intPath);
    ref->setNearPointParam(info.nearParam);
    ref->setPoint(info.point);
    assoc->setPointRef(info.pointIndex, ref.get());
    flags |= 1 << info.pointIndex;
  }
  if (!flags) return RTNONE;
  OdDbObjectId assocId;
  return assoc->post(entityId, assocId) == eOk ? RTNORM : RTERROR;
}
