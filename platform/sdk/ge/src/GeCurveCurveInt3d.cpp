#include "GeCurveCurveInt3d.h"

#include <algorithm>
#include <utility>

#include "GeCircArc3d.h"
#include "GeEllipArc3d.h"
#include "GeIntersect.h"
#include "GeLinearEnt3d.h"
#include "GePointOnCurve3d.h"

OdGeCurveCurveInt3d::OdGeCurveCurveInt3d() : m_curve1(nullptr), m_curve2(nullptr) {}

OdGeCurveCurveInt3d::OdGeCurveCurveInt3d(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                                         const OdGeVector3d& planeNormal, const OdGeTol& tol)
    : OdGeCurveCurveInt3d() {
  set(curve1, curve2, planeNormal, tol);
}

OdGeCurveCurveInt3d::OdGeCurveCurveInt3d(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                                         const OdGeInterval& range1, const OdGeInterval& range2,
                                         const OdGeVector3d& planeNormal, const OdGeTol& tol)
    : OdGeCurveCurveInt3d() {
  set(curve1, curve2, range1, range2, planeNormal, tol);
}

OdGeCurveCurveInt3d& OdGeCurveCurveInt3d::set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                                              const OdGeVector3d& planeNormal, const OdGeTol& tol) {
  m_curve1 = &curve1;
  m_curve2 = &curve2;
  curve1.getInterval(m_range1);
  curve2.getInterval(m_range2);
  m_planeNormal = planeNormal;
  m_tol = tol;
  compute(nullptr, nullptr);
  return *this;
}

OdGeCurveCurveInt3d& OdGeCurveCurveInt3d::set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                                              const OdGeInterval& range1, const OdGeInterval& range2,
                                              const OdGeVector3d& planeNormal, const OdGeTol& tol) {
  m_curve1 = &curve1;
  m_curve2 = &curve2;
  m_range1 = range1;
  m_range2 = range2;
  m_planeNormal = planeNormal;
  m_tol = tol;
  compute(&m_range1, &m_range2);
  return *this;
}

void OdGeCurveCurveInt3d::compute(const OdGeInterval* range1, const OdGeInterval* range2) {
  gei::intersect(*m_curve1, *m_curve2, range1, range2, m_planeNormal, m_tol, m_points, m_overlaps);
}

void OdGeCurveCurveInt3d::getIntRanges(OdGeInterval& range1, OdGeInterval& range2) const {
  range1 = m_range1;
  range2 = m_range2;
}

OdGePoint3d OdGeCurveCurveInt3d::intPoint(int intNum) const {
  if (intNum < 0 || intNum >= numIntPoints()) return OdGePoint3d();
  return m_points[size_t(intNum)].point;
}

void OdGeCurveCurveInt3d::getIntParams(int intNum, double& param1, double& param2) const {
  if (intNum < 0 || intNum >= numIntPoints()) return;
  param1 = m_points[size_t(intNum)].param1;
  param2 = m_points[size_t(intNum)].param2;
}

void OdGeCurveCurveInt3d::getPointOnCurve1(int intNum, OdGePointOnCurve3d& pntOnCrv) const {
  if (intNum < 0 || intNum >= numIntPoints() || !m_curve1) return;
  pntOnCrv.setCurve(*m_curve1);
  pntOnCrv.setParameter(m_points[size_t(intNum)].param1);
}

void OdGeCurveCurveInt3d::getPointOnCurve2(int intNum, OdGePointOnCurve3d& pntOnCrv) const {
  if (intNum < 0 || intNum >= numIntPoints() || !m_curve2) return;
  pntOnCrv.setCurve(*m_curve2);
  pntOnCrv.setParameter(m_points[size_t(intNum)].param2);
}

void OdGeCurveCurveInt3d::getIntConfigs(int intNum, OdGe::OdGeXConfig& config1wrt2,
                                        OdGe::OdGeXConfig& config2wrt1) const {
  if (intNum < 0 || intNum >= numIntPoints()) return;
  config1wrt2 = m_points[size_t(intNum)].config1wrt2;
  config2wrt1 = m_points[size_t(intNum)].config2wrt1;
}

bool OdGeCurveCurveInt3d::isTangential(int intNum) const {
  return intNum >= 0 && intNum < numIntPoints() && m_points[size_t(intNum)].tangential;
}

bool OdGeCurveCurveInt3d::isTransversal(int intNum) const {
  return intNum >= 0 && intNum < numIntPoints() && !m_points[size_t(intNum)].tangential;
}

double OdGeCurveCurveInt3d::intPointTol(int intNum) const {
  if (intNum < 0 || intNum >= numIntPoints()) return 0.0;
  return m_points[size_t(intNum)].tol;
}

bool OdGeCurveCurveInt3d::overlapDirection() const {
  return m_overlaps.empty() ? true : m_overlaps.front().sameDirection;
}

void OdGeCurveCurveInt3d::getOverlapRanges(int overlapNum, OdGeInterval& range1, OdGeInterval& range2) const {
  if (overlapNum < 0 || overlapNum >= overlapCount()) return;
  range1 = m_overlaps[size_t(overlapNum)].range1;
  range2 = m_overlaps[size_t(overlapNum)].range2;
}

OdGeCurveCurveInt3d& OdGeCurveCurveInt3d::changeCurveOrder() {
  std::swap(m_curve1, m_curve2);
  std::swap(m_range1, m_range2);
  for (Point& p : m_points) {
    std::swap(p.param1, p.param2);
    std::swap(p.config1wrt2, p.config2wrt1);
  }
  for (Overlap& o : m_overlaps) std::swap(o.range1, o.range2);
  return orderWrt1();
}

OdGeCurveCurveInt3d& OdGeCurveCurveInt3d::orderWrt1() {
  std::sort(m_points.begin(), m_points.end(), [](const Point& a, const Point& b) { return a.param1 < b.param1; });
  return *this;
}

OdGeCurveCurveInt3d& OdGeCurveCurveInt3d::orderWrt2() {
  std::sort(m_points.begin(), m_points.end(), [](const Point& a, const Point& b) { return a.param2 < b.param2; });
  return *this;
}

// ---------------------------------------------------------------- conic helpers

namespace {

bool twoPoints(const OdGeCurve3d& a, const OdGeCurve3d& b, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
               const OdGeTol& tol) {
  const OdGeCurveCurveInt3d x(a, b, OdGeVector3d::kIdentity, tol);
  numInt = std::min(2, x.numIntPoints());
  if (numInt > 0) p1 = x.intPoint(0);
  if (numInt > 1) p2 = x.intPoint(1);
  return numInt > 0;
}

}  // namespace

bool OdGeCircArc3d::intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                                  const OdGeTol& tol) const {
  return twoPoints(*this, line, numInt, p1, p2, tol);
}

bool OdGeCircArc3d::intersectWith(const OdGeCircArc3d& arc, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                                  const OdGeTol& tol) const {
  return twoPoints(*this, arc, numInt, p1, p2, tol);
}

bool OdGeEllipArc3d::intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                                   const OdGeTol& tol) const {
  return twoPoints(*this, line, numInt, p1, p2, tol);
}
