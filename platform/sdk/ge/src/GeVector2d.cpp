#include "GeVector2d.h"

#include <cmath>

#include "Ge.h"
#include "GeMatrix2d.h"

const OdGeVector2d OdGeVector2d::kIdentity(0.0, 0.0);
const OdGeVector2d OdGeVector2d::kXAxis(1.0, 0.0);
const OdGeVector2d OdGeVector2d::kYAxis(0.0, 1.0);

OdGeVector2d& OdGeVector2d::setToProduct(const OdGeMatrix2d& m, const OdGeVector2d& v) {
  return set(m.entry[0][0] * v.x + m.entry[0][1] * v.y, m.entry[1][0] * v.x + m.entry[1][1] * v.y);
}

OdGeVector2d& OdGeVector2d::transformBy(const OdGeMatrix2d& m) { return setToProduct(m, OdGeVector2d(*this)); }

OdGeVector2d& OdGeVector2d::rotateBy(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return set(x * c - y * s, x * s + y * c);
}

OdGeVector2d& OdGeVector2d::mirror(const OdGeVector2d& line) {
  const double l2 = line.lengthSqrd();
  if (l2 <= 0.0) return *this;
  const double k = 2.0 * dotProduct(line) / l2;
  return set(line.x * k - x, line.y * k - y);
}

double OdGeVector2d::length() const { return std::hypot(x, y); }

double OdGeVector2d::angle() const {
  double a = std::atan2(y, x);
  if (a < 0.0) a += Oda2PI;
  return a;
}

double OdGeVector2d::angleTo(const OdGeVector2d& v) const {
  return std::fabs(std::atan2(crossProduct(v), dotProduct(v)));
}

OdGeVector2d OdGeVector2d::normal(const OdGeTol& tol) const {
  OdGeVector2d v(*this);
  return v.normalize(tol);
}

OdGeVector2d& OdGeVector2d::normalize(const OdGeTol& tol) {
  const double len = length();
  if (len > tol.equalVector() || (len > 0.0 && tol.equalVector() <= 0.0)) {
    x /= len;
    y /= len;
  }
  return *this;
}

bool OdGeVector2d::isUnitLength(const OdGeTol& tol) const { return std::fabs(length() - 1.0) <= tol.equalVector(); }

bool OdGeVector2d::isZeroLength(const OdGeTol& tol) const { return length() <= tol.equalVector(); }

bool OdGeVector2d::isParallelTo(const OdGeVector2d& v, const OdGeTol& tol) const {
  const double l1 = length(), l2 = v.length();
  if (l1 <= tol.equalVector() || l2 <= tol.equalVector()) return false;
  return std::fabs(crossProduct(v)) / (l1 * l2) <= tol.equalVector();
}

bool OdGeVector2d::isCodirectionalTo(const OdGeVector2d& v, const OdGeTol& tol) const {
  return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool OdGeVector2d::isPerpendicularTo(const OdGeVector2d& v, const OdGeTol& tol) const {
  const double l1 = length(), l2 = v.length();
  if (l1 <= tol.equalVector() || l2 <= tol.equalVector()) return false;
  return std::fabs(dotProduct(v)) / (l1 * l2) <= tol.equalVector();
}

bool OdGeVector2d::isEqualTo(const OdGeVector2d& v, const OdGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}
