#include "GeMatrix3d.h"

#include <cmath>

#include "GeLine3d.h"
#include "GeMatrixUtil.h"
#include "GePlane.h"
#include "GeScale3d.h"

const OdGeMatrix3d OdGeMatrix3d::kIdentity;

OdGeMatrix3d::OdGeMatrix3d() { setToIdentity(); }

OdGeMatrix3d OdGeMatrix3d::translation(const OdGeVector3d& v) { return OdGeMatrix3d().setToTranslation(v); }
OdGeMatrix3d OdGeMatrix3d::rotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& center) {
  return OdGeMatrix3d().setToRotation(angle, axis, center);
}
OdGeMatrix3d OdGeMatrix3d::scaling(double scale, const OdGePoint3d& center) {
  return OdGeMatrix3d().setToScaling(scale, center);
}
OdGeMatrix3d OdGeMatrix3d::scaling(const OdGeScale3d& scale, const OdGePoint3d& center) {
  return OdGeMatrix3d().setToScaling(scale, center);
}
OdGeMatrix3d OdGeMatrix3d::mirroring(const OdGePlanarEnt& plane) { return OdGeMatrix3d().setToMirroring(plane); }
OdGeMatrix3d OdGeMatrix3d::mirroring(const OdGePoint3d& point) { return OdGeMatrix3d().setToMirroring(point); }
OdGeMatrix3d OdGeMatrix3d::mirroring(const OdGeLine3d& line) { return OdGeMatrix3d().setToMirroring(line); }
OdGeMatrix3d OdGeMatrix3d::projection(const OdGePlanarEnt& plane, const OdGeVector3d& projectDir) {
  return OdGeMatrix3d().setToProjection(plane, projectDir);
}
OdGeMatrix3d OdGeMatrix3d::alignCoordSys(const OdGePoint3d& fromOrigin, const OdGeVector3d& fromXAxis,
                                         const OdGeVector3d& fromYAxis, const OdGeVector3d& fromZAxis,
                                         const OdGePoint3d& toOrigin, const OdGeVector3d& toXAxis,
                                         const OdGeVector3d& toYAxis, const OdGeVector3d& toZAxis) {
  return OdGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin, toXAxis, toYAxis,
                                           toZAxis);
}
OdGeMatrix3d OdGeMatrix3d::planeToWorld(const OdGeVector3d& normal) { return OdGeMatrix3d().setToPlaneToWorld(normal); }
OdGeMatrix3d OdGeMatrix3d::planeToWorld(const OdGePlanarEnt& plane) { return OdGeMatrix3d().setToPlaneToWorld(plane); }
OdGeMatrix3d OdGeMatrix3d::worldToPlane(const OdGeVector3d& normal) { return OdGeMatrix3d().setToWorldToPlane(normal); }
OdGeMatrix3d OdGeMatrix3d::worldToPlane(const OdGePlanarEnt& plane) { return OdGeMatrix3d().setToWorldToPlane(plane); }

OdGeMatrix3d& OdGeMatrix3d::setToIdentity() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) entry[r][c] = (r == c) ? 1.0 : 0.0;
  return *this;
}

OdGeMatrix3d& OdGeMatrix3d::setToTranslation(const OdGeVector3d& v) {
  setToIdentity();
  return setTranslation(v);
}

OdGeMatrix3d& OdGeMatrix3d::setToRotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& center) {
  setToIdentity();
  const double len = axis.length();
  if (len <= 0.0) return *this;
  const OdGeVector3d k = axis / len;
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  entry[0][0] = t * k.x * k.x + c;
  entry[0][1] = t * k.x * k.y - s * k.z;
  entry[0][2] = t * k.x * k.z + s * k.y;
  entry[1][0] = t * k.x * k.y + s * k.z;
  entry[1][1] = t * k.y * k.y + c;
  entry[1][2] = t * k.y * k.z - s * k.x;
  entry[2][0] = t * k.x * k.z - s * k.y;
  entry[2][1] = t * k.y * k.z + s * k.x;
  entry[2][2] = t * k.z * k.z + c;
  for (int r = 0; r < 3; ++r)
    entry[r][3] = center[r] - (entry[r][0] * center.x + entry[r][1] * center.y + entry[r][2] * center.z);
  return *this;
}

OdGeMatrix3d& OdGeMatrix3d::setToScaling(double scale, const OdGePoint3d& center) {
  return setToScaling(OdGeScale3d(scale), center);
}

OdGeMatrix3d& OdGeMatrix3d::setToScaling(const OdGeScale3d& scale, const OdGePoint3d& center) {
  setToIdentity();
  for (int r = 0; r < 3; ++r) {
    entry[r][r] = scale[r];
    entry[r][3] = center[r] * (1.0 - scale[r]);
  }
  return *this;
}

OdGeMatrix3d& OdGeMatrix3d::setToMirroring(const OdGePlanarEnt& plane) {
  const OdGeVector3d n = plane.normal();
  const OdGePoint3d p = plane.pointOnPlane();
  setToIdentity();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) entry[r][c] -= 2.0 * n[r] * n[c];
  const double d = 2.0 * n.dotProduct(p.asVector());
  for (int r = 0; r < 3; ++r) entry[r][3] = d * n[r];
  return *this;
}

OdGeMatrix3d& OdGeMatrix3d::setToMirroring(const OdGePoint3d& point) { return setToScaling(-1.0, point); }

OdGeMatrix3d& OdGeMatrix3d::setToMirroring(const OdGeLine3d& line) {
  return setToRotation(OdaPI, line.direction(), line.pointOnLine());
}

OdGeMatrix3d& OdGeMatrix3d::setToProjection(const OdGePlanarEnt& plane, const OdGeVector3d& projectDir) {
  const OdGeVector3d n = plane.normal();
  const OdGeVector3d d = projectDir.isZeroLength() ? n : projectDir.normal();
  const double dn = d.dotProduct(n);
  setToIdentity();
  if (std::fabs(dn) <= OdGeContext::gTol.equalVector()) return *this;
  // p' = p - d (n.(p - o)) / (d.n)
  const double off = n.dotProduct(plane.pointOnPlane().asVector());
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) entry[r][c] -= d[r] * n[c] / dn;
    entry[r][3] = d[r] * off / dn;
  }
  return *this;
}

OdGeMatrix3d& OdGeMatrix3d::setToAlignCoordSys(const OdGePoint3d& fromOrigin, const OdGeVector3d& fromXAxis,
                                               const OdGeVector3d& fromYAxis, const OdGeVector3d& fromZAxis,
                                               const OdGePoint3d& toOrigin, const OdGeVector3d& toXAxis,
                                               const OdGeVector3d& toYAxis, const OdGeVector3d& toZAxis) {
  OdGeMatrix3d from, to;
  from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
  to.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
  return setToProduct(to, from.inverse());
}

OdGeMatrix3d& OdGeMatrix3d::setToPlaneToWorld(const OdGeVector3d& normal) {
  const OdGeVector3d n = normal.normal();
  const OdGeVector3d x = n.perpVector();
  const OdGeVector3d y = n.crossProduct(x);
  return setCoordSystem(OdGePoint3d::kOrigin, x, y, n);
}

OdGeMatrix3d& OdGeMatrix3d::setToPlaneToWorld(const OdGePlanarEnt& plane) {
  OdGePoint3d o;
  OdGeVector3d u, v;
  plane.getCoordSystem(o, u, v);
  const OdGeVector3d n = plane.normal();
  u.normalize();
  v = n.crossProduct(u);
  return setCoordSystem(o, u, v, n);
}

OdGeMatrix3d& OdGeMatrix3d::setToWorldToPlane(const OdGeVector3d& normal) {
  setToPlaneToWorld(normal);
  return invert();
}

OdGeMatrix3d& OdGeMatrix3d::setToWorldToPlane(const OdGePlanarEnt& plane) {
  setToPlaneToWorld(plane);
  return invert();
}

OdGeMatrix3d& OdGeMatrix3d::setCoordSystem(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                           const OdGeVector3d& yAxis, const OdGeVector3d& zAxis) {
  setToIdentity();
  for (int r = 0; r < 3; ++r) {
    entry[r][0] = xAxis[r];
    entry[r][1] = yAxis[r];
    entry[r][2] = zAxis[r];
    entry[r][3] = origin[r];
  }
  return *this;
}

void OdGeMatrix3d::getCoordSystem(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis,
                                  OdGeVector3d& zAxis) const {
  origin = getCsOrigin();
  xAxis = getCsXAxis();
  yAxis = getCsYAxis();
  zAxis = getCsZAxis();
}

OdGePoint3d OdGeMatrix3d::getCsOrigin() const { return OdGePoint3d(entry[0][3], entry[1][3], entry[2][3]); }
OdGeVector3d OdGeMatrix3d::getCsXAxis() const { return OdGeVector3d(entry[0][0], entry[1][0], entry[2][0]); }
OdGeVector3d OdGeMatrix3d::getCsYAxis() const { return OdGeVector3d(entry[0][1], entry[1][1], entry[2][1]); }
OdGeVector3d OdGeMatrix3d::getCsZAxis() const { return OdGeVector3d(entry[0][2], entry[1][2], entry[2][2]); }

OdGeMatrix3d& OdGeMatrix3d::setTranslation(const OdGeVector3d& v) {
  entry[0][3] = v.x;
  entry[1][3] = v.y;
  entry[2][3] = v.z;
  return *this;
}

OdGeVector3d OdGeMatrix3d::translation() const { return OdGeVector3d(entry[0][3], entry[1][3], entry[2][3]); }

OdGeMatrix3d& OdGeMatrix3d::preMultBy(const OdGeMatrix3d& left) { return setToProduct(left, *this); }
OdGeMatrix3d& OdGeMatrix3d::postMultBy(const OdGeMatrix3d& right) { return setToProduct(*this, right); }

OdGeMatrix3d& OdGeMatrix3d::setToProduct(const OdGeMatrix3d& a, const OdGeMatrix3d& b) {
  gemat::multiply<4>(a.entry, b.entry, entry);
  return *this;
}

OdGeMatrix3d OdGeMatrix3d::operator*(const OdGeMatrix3d& m) const { return OdGeMatrix3d().setToProduct(*this, m); }
OdGePoint3d OdGeMatrix3d::operator*(const OdGePoint3d& p) const { return OdGePoint3d().setToProduct(*this, p); }
OdGeVector3d OdGeMatrix3d::operator*(const OdGeVector3d& v) const { return OdGeVector3d().setToProduct(*this, v); }

double OdGeMatrix3d::det() const {
  // Expansion along the last row, which is (0, 0, 0, 1) for affine maps.
  double m[3][3];
  double total = 0.0;
  for (int skip = 0; skip < 4; ++skip) {
    const double f = entry[3][skip];
    if (f == 0.0) continue;
    for (int r = 0; r < 3; ++r)
      for (int c = 0, cc = 0; c < 4; ++c)
        if (c != skip) m[r][cc++] = entry[r][c];
    const double d3 = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    total += ((3 + skip) % 2 == 0 ? 1.0 : -1.0) * f * d3;
  }
  return total;
}

bool OdGeMatrix3d::inverse(OdGeMatrix3d& inv, double tol) const { return gemat::invert<4>(entry, inv.entry, tol); }

OdGeMatrix3d OdGeMatrix3d::inverse() const {
  OdGeMatrix3d inv;
  if (!inverse(inv, 1e-300)) inv.setToIdentity();
  return inv;
}

OdGeMatrix3d OdGeMatrix3d::inverse(const OdGeTol& tol) const {
  OdGeMatrix3d inv;
  if (!inverse(inv, tol.equalVector())) inv.setToIdentity();
  return inv;
}

OdGeMatrix3d& OdGeMatrix3d::invert() { return *this = inverse(); }

OdGeMatrix3d& OdGeMatrix3d::transposeIt() {
  for (int r = 0; r < 4; ++r)
    for (int c = r + 1; c < 4; ++c) std::swap(entry[r][c], entry[c][r]);
  return *this;
}

OdGeMatrix3d OdGeMatrix3d::transpose() const { return OdGeMatrix3d(*this).transposeIt(); }

bool OdGeMatrix3d::isSingular(const OdGeTol& tol) const {
  const OdGeVector3d a = getCsXAxis(), b = getCsYAxis(), c = getCsZAxis();
  const double la = a.length(), lb = b.length(), lc = c.length();
  if (la == 0.0 || lb == 0.0 || lc == 0.0) return true;
  // Scale-free test: the volume of the unit-normalised axes.
  return std::fabs(a.crossProduct(b).dotProduct(c)) <= tol.equalVector() * la * lb * lc;
}

bool OdGeMatrix3d::isEqualTo(const OdGeMatrix3d& m, const OdGeTol& tol) const {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const double t = (c == 3 && r < 3) ? tol.equalPoint() : tol.equalVector();
      if (std::fabs(entry[r][c] - m.entry[r][c]) > t) return false;
    }
  return true;
}

bool OdGeMatrix3d::isScaledOrtho(const OdGeTol& tol) const {
  const OdGeVector3d a = getCsXAxis(), b = getCsYAxis(), c = getCsZAxis();
  if (a.isZeroLength(tol) || b.isZeroLength(tol) || c.isZeroLength(tol)) return false;
  return a.isPerpendicularTo(b, tol) && b.isPerpendicularTo(c, tol) && a.isPerpendicularTo(c, tol);
}

bool OdGeMatrix3d::isUniScaledOrtho(const OdGeTol& tol) const {
  if (!isScaledOrtho(tol)) return false;
  const double la = getCsXAxis().length(), lb = getCsYAxis().length(), lc = getCsZAxis().length();
  const double mx = std::fmax(la, std::fmax(lb, lc));
  return std::fabs(la - lb) <= tol.equalVector() * mx && std::fabs(la - lc) <= tol.equalVector() * mx;
}

bool OdGeMatrix3d::isPerspective(const OdGeTol& tol) const {
  return std::fabs(entry[3][0]) > tol.equalVector() || std::fabs(entry[3][1]) > tol.equalVector() ||
         std::fabs(entry[3][2]) > tol.equalVector() || std::fabs(entry[3][3] - 1.0) > tol.equalVector();
}

double OdGeMatrix3d::scale() const {
  return std::fmax(getCsXAxis().length(), std::fmax(getCsYAxis().length(), getCsZAxis().length()));
}

double OdGeMatrix3d::norm() const {
  double m = 0.0;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m = std::fmax(m, std::fabs(entry[r][c]));
  return m;
}
