// Intersections of two curves in the plane (the space intersector on the
// curves' XY forms).
#pragma once

#include "GeCurve2d.h"
#include "GeCurveCurveInt3d.h"

class OdGePointOnCurve2d;

class OdGeCurveCurveInt2d {
 public:
  OdGeCurveCurveInt2d() = default;
  OdGeCurveCurveInt2d(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, const OdGeTol& tol = OdGeContext::gTol);
  OdGeCurveCurveInt2d(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, const OdGeInterval& range1,
                      const OdGeInterval& range2, const OdGeTol& tol = OdGeContext::gTol);

  OdGeCurveCurveInt2d& set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2,
                           const OdGeTol& tol = OdGeContext::gTol);
  OdGeCurveCurveInt2d& set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, const OdGeInterval& range1,
                           const OdGeInterval& range2, const OdGeTol& tol = OdGeContext::gTol);

  const OdGeCurve2d* curve1() const { return m_curve1; }
  const OdGeCurve2d* curve2() const { return m_curve2; }
  void getIntRanges(OdGeInterval& range1, OdGeInterval& range2) const { m_int.getIntRanges(range1, range2); }
  OdGeTol tolerance() const { return m_int.tolerance(); }

  int numIntPoints() const { return m_int.numIntPoints(); }
  OdGePoint2d intPoint(int intNum) const;
  void getIntParams(int intNum, double& param1, double& param2) const { m_int.getIntParams(intNum, param1, param2); }
  void getPointOnCurve1(int intNum, OdGePointOnCurve2d& pntOnCrv) const;
  void getPointOnCurve2(int intNum, OdGePointOnCurve2d& pntOnCrv) const;
  // Left and right are seen counter-clockwise in the plane.
  void getIntConfigs(int intNum, OdGe::OdGeXConfig& config1wrt2, OdGe::OdGeXConfig& config2wrt1) const {
    m_int.getIntConfigs(intNum, config1wrt2, config2wrt1);
  }
  bool isTangential(int intNum) const { return m_int.isTangential(intNum); }
  bool isTransversal(int intNum) const { return m_int.isTransversal(intNum); }
  double intPointTol(int intNum) const { return m_int.intPointTol(intNum); }
  int overlapCount() const { return m_int.overlapCount(); }
  bool overlapDirection() const { return m_int.overlapDirection(); }
  void getOverlapRanges(int overlapNum, OdGeInterval& range1, OdGeInterval& range2) const {
    m_int.getOverlapRanges(overlapNum, range1, range2);
  }
  OdGeCurveCurveInt2d& changeCurveOrder();

 private:
  const OdGeCurve2d* m_curve1 = nullptr;
  const OdGeCurve2d* m_curve2 = nullptr;
  OdGeCurveCurveInt3d m_int;
};
