#include "GeScale3d.h"

#include <cmath>

#include "GeMatrix3d.h"

const OdGeScale3d OdGeScale3d::kIdentity;

void OdGeScale3d::getMatrix(OdGeMatrix3d& m) const { m.setToScaling(*this); }

OdGeScale3d& OdGeScale3d::extractScale(const OdGeMatrix3d& m) {
  return set(m.getCsXAxis().length(), m.getCsYAxis().length(), m.getCsZAxis().length());
}

bool OdGeScale3d::isEqualTo(const OdGeScale3d& s, const OdGeTol& tol) const {
  return std::fabs(sx - s.sx) <= tol.equalVector() && std::fabs(sy - s.sy) <= tol.equalVector() &&
         std::fabs(sz - s.sz) <= tol.equalVector();
}

bool OdGeScale3d::isProportional(const OdGeTol& tol) const {
  const double m = std::fmax(1.0, std::fmax(std::fabs(sx), std::fmax(std::fabs(sy), std::fabs(sz))));
  return std::fabs(sx - sy) <= tol.equalVector() * m && std::fabs(sx - sz) <= tol.equalVector() * m;
}
