#include "GeCurveCurveInt2d.h"

#include "GePointOnCurve2d.h"

OdGeCurveCurveInt2d::OdGeCurveCurveInt2d(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, const OdGeTol& tol) {
  set(curve1, curve2, tol);
}

OdGeCurveCurveInt2d::OdGeCurveCurveInt2d(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2,
                                         const OdGeInterval& range1, const OdGeInterval& range2, const OdGeTol& tol) {
  set(curve1, curve2, range1, range2, tol);
}

OdGeCurveCurveInt2d& OdGeCurveCurveInt2d::set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2,
                                              const OdGeTol& tol) {
  m_curve1 = &curve1;
  m_curve2 = &curve2;
  m_int.set(curve1.asCurve3d(), curve2.asCurve3d(), OdGeVector3d::kZAxis, tol);
  return *this;
}

OdGeCurveCurveInt2d& OdGeCurveCurveInt2d::set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2,
                                              const OdGeInterval& range1, const OdGeInterval& range2,
                                              const OdGeTol& tol) {
  m_curve1 = &curve1;
  m_curve2 = &curve2;
  m_int.set(curve1.asCurve3d(), curve2.asCurve3d(), range1, range2, OdGeVector3d::kZAxis, tol);
  return *this;
}

OdGePoint2d OdGeCurveCurveInt2d::intPoint(int intNum) const { return m_int.intPoint(intNum).convert2d(); }

void OdGeCurveCurveInt2d::getPointOnCurve1(int intNum, OdGePointOnCurve2d& pntOnCrv) const {
  if (intNum < 0 || intNum >= numIntPoints() || !m_curve1) return;
  double a = 0, b = 0;
  getIntParams(intNum, a, b);
  pntOnCrv.setCurve(*m_curve1);
  pntOnCrv.setParameter(a);
}

void OdGeCurveCurveInt2d::getPointOnCurve2(int intNum, OdGePointOnCurve2d& pntOnCrv) const {
  if (intNum < 0 || intNum >= numIntPoints() || !m_curve2) return;
  double a = 0, b = 0;
  getIntParams(intNum, a, b);
  pntOnCrv.setCurve(*m_curve2);
  pntOnCrv.setParameter(b);
}

OdGeCurveCurveInt2d& OdGeCurveCurveInt2d::changeCurveOrder() {
  std::swap(m_curve1, m_curve2);
  m_int.changeCurveOrder();
  return *this;
}
