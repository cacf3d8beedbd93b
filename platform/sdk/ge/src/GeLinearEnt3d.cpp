#include "GeLinearEnt3d.h"

#include <algorithm>
#include <cmath>

#include "GeKernel.h"
#include "GeLine3d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "GeRay3d.h"

bool OdGeLinearEnt3d::isKindOf(OdGe::EntityId entType) const {
  return entType == OdGe::kLinearEnt3d || OdGeCurve3d::isKindOf(entType);
}

OdGeEntity3d& OdGeLinearEnt3d::transformBy(const OdGeMatrix3d& xfm) {
  const OdGePoint3d end = m_point + m_vec;
  m_point.transformBy(xfm);
  m_vec = OdGePoint3d(end).transformBy(xfm) - m_point;
  return *this;
}

OdGeCurve3d& OdGeLinearEnt3d::reverseParam() {
  m_vec = -m_vec;
  return *this;
}

OdGePoint3d OdGeLinearEnt3d::evaluate(double param, int numDeriv, OdGeVector3d* derivatives) const {
  if (numDeriv >= 1) derivatives[0] = m_vec;
  if (numDeriv >= 2) derivatives[1] = OdGeVector3d();
  return m_point + m_vec * param;
}

bool OdGeLinearEnt3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const {
  if (other.type() != type()) return false;
  const OdGeLinearEnt3d& l = static_cast<const OdGeLinearEnt3d&>(other);
  return m_point.isEqualTo(l.m_point, tol) && (m_point + m_vec).isEqualTo(l.m_point + l.m_vec, tol);
}

OdGeVector3d OdGeLinearEnt3d::direction() const { return m_vec.normal(OdGeTol(0.0)); }

void OdGeLinearEnt3d::getLine(OdGeLine3d& line) const { line.set(m_point, m_vec); }

void OdGeLinearEnt3d::getPerpPlane(const OdGePoint3d& point, OdGePlane& plane) const { plane.set(point, direction()); }

bool OdGeLinearEnt3d::isOn(const OdGePlanarEnt& plane, const OdGeTol& tol) const {
  return plane.isOn(m_point, tol) && plane.isOn(m_point + direction(), tol);
}

bool OdGeLinearEnt3d::isParallelTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const {
  return m_vec.isParallelTo(line.m_vec, tol);
}

bool OdGeLinearEnt3d::isParallelTo(const OdGePlanarEnt& plane, const OdGeTol& tol) const {
  return m_vec.isPerpendicularTo(plane.normal(), tol);
}

bool OdGeLinearEnt3d::isPerpendicularTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const {
  return m_vec.isPerpendicularTo(line.m_vec, tol);
}

bool OdGeLinearEnt3d::isPerpendicularTo(const OdGePlanarEnt& plane, const OdGeTol& tol) const {
  return m_vec.isParallelTo(plane.normal(), tol);
}

bool OdGeLinearEnt3d::isColinearTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const {
  if (!isParallelTo(line, tol)) return false;
  // The other line's base point must lie on this infinite line.
  const OdGeVector3d d = direction();
  OdGeVector3d w = line.m_point - m_point;
  w -= d * w.dotProduct(d);
  return w.length() <= gek::effTol(tol.equalPoint(), gek::magnitudeOf(m_point));
}

namespace {

// Whether the parameter lies within the interval of the line, with a
// slack measured as a distance.
bool withinRange(const OdGeLinearEnt3d& l, double t, double slack) {
  OdGeInterval iv;
  l.getInterval(iv);
  const double len = l.paramVector().length();
  const double s = len > 0.0 ? slack / len : 0.0;
  if (iv.isBoundedBelow() && t < iv.lowerBound() - s) return false;
  if (iv.isBoundedAbove() && t > iv.upperBound() + s) return false;
  return true;
}

}  // namespace

bool OdGeLinearEnt3d::intersectWith(const OdGeLinearEnt3d& line, OdGePoint3d& intPt, const OdGeTol& tol) const {
  const OdGeVector3d u = m_vec, v = line.m_vec;
  const OdGeVector3d w0 = m_point - line.m_point;
  const double a = u.dotProduct(u), b = u.dotProduct(v), c = v.dotProduct(v);
  const double d = u.dotProduct(w0), e = v.dotProduct(w0);
  const double den = a * c - b * b;
  if (a <= 0.0 || c <= 0.0) return false;
  // Parallel (sine of the angle below the vector tolerance): no single point.
  if (den <= tol.equalVector() * tol.equalVector() * a * c) return false;
  const double s = (b * e - c * d) / den;
  const double t = (a * e - b * d) / den;
  const OdGePoint3d p1 = m_point + u * s, p2 = line.m_point + v * t;
  const double et = gek::effTol(tol.equalPoint(), std::fmax(gek::magnitudeOf(p1), gek::magnitudeOf(p2)));
  if (p1.distanceTo(p2) > et) return false;
  if (!withinRange(*this, s, et) || !withinRange(line, t, et)) return false;
  intPt = p1 + (p2 - p1) * 0.5;
  return true;
}

bool OdGeLinearEnt3d::intersectWith(const OdGePlanarEnt& plane, OdGePoint3d& intPt, const OdGeTol& tol) const {
  return plane.intersectWith(*this, intPt, tol);
}

bool OdGeLinearEnt3d::overlap(const OdGeLinearEnt3d& line, OdGeLinearEnt3d*& overlap, const OdGeTol& tol) const {
  overlap = nullptr;
  if (!isColinearTo(line, tol)) return false;
  // Work in this line's parameters.
  const double a2 = m_vec.lengthSqrd();
  OdGeInterval i1, i2;
  getInterval(i1);
  line.getInterval(i2);
  const double t0 = (line.m_point - m_point).dotProduct(m_vec) / a2;
  const double k = line.m_vec.dotProduct(m_vec) / a2;  // d(this param) / d(other param)
  bool lb = i2.isBoundedBelow(), ub = i2.isBoundedAbove();
  double lo = lb ? t0 + k * i2.lowerBound() : 0.0, hi = ub ? t0 + k * i2.upperBound() : 0.0;
  if (k < 0) {
    std::swap(lo, hi);
    std::swap(lb, ub);
  }
  OdGeInterval other;
  if (lb && ub) other.set(lo, hi);
  else if (lb) other.set(true, lo);
  else if (ub) other.set(false, hi);
  else other.set();
  OdGeInterval common(1e-12);
  if (!i1.intersectWith(other, common)) return false;
  const double len = std::sqrt(a2);
  if (common.isBounded()) {
    if ((common.upperBound() - common.lowerBound()) * len <= tol.equalPoint()) return false;
    overlap = new OdGeLineSeg3d(m_point + m_vec * common.lowerBound(), m_point + m_vec * common.upperBound());
  } else if (common.isBoundedBelow()) {
    overlap = new OdGeRay3d(m_point + m_vec * common.lowerBound(), m_vec);
  } else if (common.isBoundedAbove()) {
    overlap = new OdGeRay3d(m_point + m_vec * common.upperBound(), -m_vec);
  } else {
    overlap = new OdGeLine3d(m_point, m_vec);
  }
  return true;
}

// ---------------------------------------------------------------- line

const OdGeLine3d OdGeLine3d::kXAxis(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0));
const OdGeLine3d OdGeLine3d::kYAxis(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 1, 0));
const OdGeLine3d OdGeLine3d::kZAxis(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 1));

void OdGeLine3d::getInterval(OdGeInterval& interval) const { interval.set(); }

OdGeLine3d& OdGeLine3d::set(const OdGePoint3d& point, const OdGeVector3d& vect) {
  m_point = point;
  m_vec = vect;
  return *this;
}

OdGeLine3d& OdGeLine3d::set(const OdGePoint3d& point1, const OdGePoint3d& point2) {
  return set(point1, point2 - point1);
}

// ---------------------------------------------------------------- ray

void OdGeRay3d::getInterval(OdGeInterval& interval) const { interval.set(true, 0.0); }

OdGeCurve3d& OdGeRay3d::reverseParam() { return *this; }

OdGeRay3d& OdGeRay3d::set(const OdGePoint3d& point, const OdGeVector3d& vect) {
  m_point = point;
  m_vec = vect;
  return *this;
}

OdGeRay3d& OdGeRay3d::set(const OdGePoint3d& point1, const OdGePoint3d& point2) { return set(point1, point2 - point1); }

// ---------------------------------------------------------------- segment

void OdGeLineSeg3d::getInterval(OdGeInterval& interval) const { interval.set(0.0, 1.0); }

bool OdGeLineSeg3d::setInterval(const OdGeInterval& interval) {
  if (!interval.isBounded()) return false;
  const OdGePoint3d a = m_point + m_vec * interval.lowerBound();
  const OdGePoint3d b = m_point + m_vec * interval.upperBound();
  set(a, b);
  return true;
}

OdGeCurve3d& OdGeLineSeg3d::reverseParam() {
  m_point += m_vec;
  m_vec = -m_vec;
  return *this;
}

OdGeLineSeg3d& OdGeLineSeg3d::set(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint) {
  m_point = startPoint;
  m_vec = endPoint - startPoint;
  return *this;
}

OdGeLineSeg3d& OdGeLineSeg3d::set(const OdGePoint3d& point, const OdGeVector3d& vect) {
  m_point = point;
  m_vec = vect;
  return *this;
}

void OdGeLineSeg3d::getBisector(OdGePlane& plane) const { plane.set(midPoint(), direction()); }
