#include "xformjig.h"

#include "DbEntity.h"
#include "hxdbUcs.h"

namespace {

// A smaller movement of the move jig is no change of position.
const double kMoveJigMinStep = 1e-4;

OdGeVector3d ucsZAxis() {
  double z[3] = {0.0, 0.0, 1.0}, w[3] = {0.0, 0.0, 1.0};
  if (!hxdbUcs2Wcs(z, w, true)) return OdGeVector3d::kZAxis;
  OdGeVector3d v(w[0], w[1], w[2]);
  return v.isZeroLength() ? OdGeVector3d::kZAxis : v.normal();
}

}  // namespace

xformJig::xformJig() = default;
xformJig::~xformJig() = default;

HxEdJig::DragStatus xformJig::dragEntity(OdDbEntity* entity, const OdGePoint3d& basePoint) {
  m_entity = entity;
  m_firstSample = true;
  m_lastPoint = basePoint;
  m_basePoint = basePoint;
  m_tol = OdGeTol(1e-6, 1e-6);
  m_rotationAxis = ucsZAxis();
  return drag();
}

void xformJig::buildStep(const OdGePoint3d& point) {
  m_step = m_compensation * OdGeMatrix3d::translation(point - m_basePoint);
}

HxEdJig::DragStatus xformJig::sampler() {
  applyOptions();
  OdGePoint3d point;
  DragStatus status = acquirePoint(point, m_basePoint);
  if (status != kNormal) return status;
  if (m_firstSample) {
    m_firstSample = false;
  } else if (point.isEqualTo(m_lastPoint, m_tol)) {
    if (!m_forceUpdate) return kNoChange;
    m_forceUpdate = false;
    buildStep(point);
  } else {
    buildStep(point);
  }
  m_lastPoint = point;
  return kNormal;
}

void xformJig::applyStep() {
  if (m_entity) m_entity->transformBy(m_step);
  m_compensation = OdGeMatrix3d::kIdentity;
  if (m_firstUpdateDone)
    m_compensation = OdGeMatrix3d::translation(m_basePoint - m_lastPoint);
  else
    m_firstUpdateDone = true;
  m_step = OdGeMatrix3d::kIdentity;
}

bool xformJig::update() {
  applyStep();
  return true;
}

HxEdJig::DragStatus CHxMoveJig::sampler() {
  applyOptions();
  OdGePoint3d point;
  DragStatus status = acquirePoint(point, m_basePoint);
  if (status != kNormal) {
    m_updatePending = false;
    return status;
  }
  if (m_firstSample) {
    m_firstSample = false;
  } else if (point.distanceTo(m_lastPoint) < kMoveJigMinStep) {
    // The point is still taken: the next real movement starts from the
    // last applied position through the compensation.
    m_lastPoint = point;
    m_updatePending = false;
    return kNoChange;
  } else {
    buildStep(point);
  }
  m_lastPoint = point;
  m_updatePending = true;
  return kNormal;
}

bool CHxMoveJig::update() {
  if (!m_updatePending) return false;
  applyStep();
  return true;
}
