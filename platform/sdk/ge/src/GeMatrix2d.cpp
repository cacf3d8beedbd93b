#include "GeMatrix2d.h"

#include <cmath>

#include "GeLine2d.h"
#include "GeMatrixUtil.h"

const OdGeMatrix2d OdGeMatrix2d::kIdentity;

OdGeMatrix2d::OdGeMatrix2d() { setToIdentity(); }

OdGeMatrix2d OdGeMatrix2d::translation(const OdGeVector2d& v) { return OdGeMatrix2d().setToTranslation(v); }
OdGeMatrix2d OdGeMatrix2d::rotation(double angle, const OdGePoint2d& center) {
  return OdGeMatrix2d().setToRotation(angle, center);
}
OdGeMatrix2d OdGeMatrix2d::scaling(double scale, const OdGePoint2d& center) {
  return OdGeMatrix2d().setToScaling(scale, center);
}
OdGeMatrix2d OdGeMatrix2d::mirroring(const OdGePoint2d& point) { return OdGeMatrix2d().setToMirroring(point); }
OdGeMatrix2d OdGeMatrix2d::mirroring(const OdGeLine2d& line) { return OdGeMatrix2d().setToMirroring(line); }
OdGeMatrix2d OdGeMatrix2d::alignCoordSys(const OdGePoint2d& fromOrigin, const OdGeVector2d& fromE0,
                                         const OdGeVector2d& fromE1, const OdGePoint2d& toOrigin,
                                         const OdGeVector2d& toE0, const OdGeVector2d& toE1) {
  return OdGeMatrix2d().setToAlignCoordSys(fromOrigin, fromE0, fromE1, toOrigin, toE0, toE1);
}

OdGeMatrix2d& OdGeMatrix2d::setToIdentity() {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) entry[r][c] = (r == c) ? 1.0 : 0.0;
  return *this;
}

OdGeMatrix2d& OdGeMatrix2d::setToTranslation(const OdGeVector2d& v) {
  setToIdentity();
  entry[0][2] = v.x;
  entry[1][2] = v.y;
  return *this;
}

OdGeMatrix2d& OdGeMatrix2d::setToRotation(double angle, const OdGePoint2d& center) {
  const double c = std::cos(angle), s = std::sin(angle);
  setToIdentity();
  entry[0][0] = c;
  entry[0][1] = -s;
  entry[1][0] = s;
  entry[1][1] = c;
  entry[0][2] = center.x - (c * center.x - s * center.y);
  entry[1][2] = center.y - (s * center.x + c * center.y);
  return *this;
}

OdGeMatrix2d& OdGeMatrix2d::setToScaling(double scale, const OdGePoint2d& center) {
  setToIdentity();
  entry[0][0] = entry[1][1] = scale;
  entry[0][2] = center.x * (1.0 - scale);
  entry[1][2] = center.y * (1.0 - scale);
  return *this;
}

OdGeMatrix2d& OdGeMatrix2d::setToMirroring(const OdGePoint2d& point) { return setToScaling(-1.0, point); }

OdGeMatrix2d& OdGeMatrix2d::setToMirroring(const OdGeLine2d& line) {
  const OdGeVector2d d = line.direction().normal();
  const OdGePoint2d p = line.pointOnLine();
  setToIdentity();
  // Reflection across the line through p along d: R = 2 d d^T - I.
  entry[0][0] = 2 * d.x * d.x - 1;
  entry[0][1] = 2 * d.x * d.y;
  entry[1][0] = 2 * d.x * d.y;
  entry[1][1] = 2 * d.y * d.y - 1;
  entry[0][2] = p.x - (entry[0][0] * p.x + entry[0][1] * p.y);
  entry[1][2] = p.y - (entry[1][0] * p.x + entry[1][1] * p.y);
  return *this;
}

OdGeMatrix2d& OdGeMatrix2d::setToAlignCoordSys(const OdGePoint2d& fromOrigin, const OdGeVector2d& fromE0,
                                               const OdGeVector2d& fromE1, const OdGePoint2d& toOrigin,
                                               const OdGeVector2d& toE0, const OdGeVector2d& toE1) {
  OdGeMatrix2d from, to;
  from.setCoordSystem(fromOrigin, fromE0, fromE1);
  to.setCoordSystem(toOrigin, toE0, toE1);
  return setToProduct(to, from.inverse());
}

OdGeMatrix2d& OdGeMatrix2d::setCoordSystem(const OdGePoint2d& origin, const OdGeVector2d& xAxis,
                                           const OdGeVector2d& yAxis) {
  setToIdentity();
  entry[0][0] = xAxis.x;
  entry[1][0] = xAxis.y;
  entry[0][1] = yAxis.x;
  entry[1][1] = yAxis.y;
  entry[0][2] = origin.x;
  entry[1][2] = origin.y;
  return *this;
}

void OdGeMatrix2d::getCoordSystem(OdGePoint2d& origin, OdGeVector2d& xAxis, OdGeVector2d& yAxis) const {
  origin.set(entry[0][2], entry[1][2]);
  xAxis.set(entry[0][0], entry[1][0]);
  yAxis.set(entry[0][1], entry[1][1]);
}

OdGeMatrix2d& OdGeMatrix2d::setTranslation(const OdGeVector2d& v) {
  entry[0][2] = v.x;
  entry[1][2] = v.y;
  return *this;
}

OdGeVector2d OdGeMatrix2d::translation() const { return OdGeVector2d(entry[0][2], entry[1][2]); }

OdGeMatrix2d& OdGeMatrix2d::preMultBy(const OdGeMatrix2d& left) { return setToProduct(left, *this); }
OdGeMatrix2d& OdGeMatrix2d::postMultBy(const OdGeMatrix2d& right) { return setToProduct(*this, right); }

OdGeMatrix2d& OdGeMatrix2d::setToProduct(const OdGeMatrix2d& a, const OdGeMatrix2d& b) {
  gemat::multiply<3>(a.entry, b.entry, entry);
  return *this;
}

OdGeMatrix2d OdGeMatrix2d::operator*(const OdGeMatrix2d& m) const { return OdGeMatrix2d().setToProduct(*this, m); }
OdGePoint2d OdGeMatrix2d::operator*(const OdGePoint2d& p) const { return OdGePoint2d().setToProduct(*this, p); }
OdGeVector2d OdGeMatrix2d::operator*(const OdGeVector2d& v) const { return OdGeVector2d().setToProduct(*this, v); }

double OdGeMatrix2d::det() const {
  const double (*e)[3] = entry;
  return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) - e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
         e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

bool OdGeMatrix2d::inverse(OdGeMatrix2d& inv, double tol) const { return gemat::invert<3>(entry, inv.entry, tol); }

OdGeMatrix2d OdGeMatrix2d::inverse() const {
  OdGeMatrix2d inv;
  if (!inverse(inv, 1e-300)) inv.setToIdentity();
  return inv;
}

OdGeMatrix2d& OdGeMatrix2d::invert() { return *this = inverse(); }

OdGeMatrix2d& OdGeMatrix2d::transposeIt() {
  for (int r = 0; r < 3; ++r)
    for (int c = r + 1; c < 3; ++c) std::swap(entry[r][c], entry[c][r]);
  return *this;
}

OdGeMatrix2d OdGeMatrix2d::transpose() const { return OdGeMatrix2d(*this).transposeIt(); }

bool OdGeMatrix2d::isSingular(const OdGeTol& tol) const {
  const OdGeVector2d a(entry[0][0], entry[1][0]), b(entry[0][1], entry[1][1]);
  const double la = a.length(), lb = b.length();
  if (la == 0.0 || lb == 0.0) return true;
  return std::fabs(a.crossProduct(b)) <= tol.equalVector() * la * lb;
}

bool OdGeMatrix2d::isEqualTo(const OdGeMatrix2d& m, const OdGeTol& tol) const {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const double t = (c == 2 && r < 2) ? tol.equalPoint() : tol.equalVector();
      if (std::fabs(entry[r][c] - m.entry[r][c]) > t) return false;
    }
  return true;
}

bool OdGeMatrix2d::isScaledOrtho(const OdGeTol& tol) const {
  const OdGeVector2d a(entry[0][0], entry[1][0]), b(entry[0][1], entry[1][1]);
  return !a.isZeroLength(tol) && !b.isZeroLength(tol) && a.isPerpendicularTo(b, tol);
}

bool OdGeMatrix2d::isUniScaledOrtho(const OdGeTol& tol) const {
  if (!isScaledOrtho(tol)) return false;
  const double la = OdGeVector2d(entry[0][0], entry[1][0]).length();
  const double lb = OdGeVector2d(entry[0][1], entry[1][1]).length();
  return std::fabs(la - lb) <= tol.equalVector() * std::fmax(la, lb);
}

bool OdGeMatrix2d::isConformal(double& scale, double& angle, bool& isMirror, OdGeVector2d& reflex) const {
  if (!isUniScaledOrtho()) return false;
  const OdGeVector2d a(entry[0][0], entry[1][0]), b(entry[0][1], entry[1][1]);
  scale = a.length();
  isMirror = a.crossProduct(b) < 0.0;
  angle = a.angle();
  reflex = isMirror ? OdGeVector2d(std::cos(angle / 2), std::sin(angle / 2)) : OdGeVector2d();
  return true;
}

double OdGeMatrix2d::scale() const {
  const double la = OdGeVector2d(entry[0][0], entry[1][0]).length();
  const double lb = OdGeVector2d(entry[0][1], entry[1][1]).length();
  return std::fmax(la, lb);
}
