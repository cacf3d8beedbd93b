#include "GePoint2d.h"

#include <cmath>

#include "GeMatrix2d.h"

const OdGePoint2d OdGePoint2d::kOrigin(0.0, 0.0);

OdGePoint2d& OdGePoint2d::setToProduct(const OdGeMatrix2d& m, const OdGePoint2d& p) {
  return set(m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2],
             m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2]);
}

OdGePoint2d& OdGePoint2d::transformBy(const OdGeMatrix2d& m) { return setToProduct(m, OdGePoint2d(*this)); }

OdGePoint2d& OdGePoint2d::rotateBy(double angle, const OdGePoint2d& wrtPoint) {
  OdGeVector2d v = *this - wrtPoint;
  v.rotateBy(angle);
  return *this = wrtPoint + v;
}

OdGePoint2d& OdGePoint2d::scaleBy(double factor, const OdGePoint2d& wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint) * factor;
}

double OdGePoint2d::distanceTo(const OdGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }

bool OdGePoint2d::isEqualTo(const OdGePoint2d& p, const OdGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}
