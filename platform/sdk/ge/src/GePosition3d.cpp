#include "GePosition3d.h"

#include "GeMatrix3d.h"

bool OdGePosition3d::isKindOf(OdGe::EntityId entType) const {
  return entType == OdGe::kPointEnt3d || OdGeEntity3d::isKindOf(entType);
}

OdGeEntity3d& OdGePosition3d::transformBy(const OdGeMatrix3d& xfm) {
  m_point.transformBy(xfm);
  return *this;
}

bool OdGePosition3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const {
  return other.type() == type() && static_cast<const OdGePosition3d&>(other).m_point.isEqualTo(m_point, tol);
}
