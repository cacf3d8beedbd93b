// Intersections of two curves in space: points (with their parameters,
// tangency and configuration) and overlaps (with the parameter ranges on
// both curves). Computed when the curves are set; the curves must outlive
// the object.
#pragma once

#include <vector>

#include "GeCurve3d.h"
#include "GeInterval.h"

class OdGePointOnCurve3d;

class OdGeCurveCurveInt3d {
 public:
  OdGeCurveCurveInt3d();
  // planeNormal is the normal of the plane the curves lie in, or the zero
  // vector to let it be found; it orients the configurations.
  OdGeCurveCurveInt3d(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                      const OdGeVector3d& planeNormal = OdGeVector3d::kIdentity,
                      const OdGeTol& tol = OdGeContext::gTol);
  // Restricted to parameter ranges of each curve.
  OdGeCurveCurveInt3d(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2, const OdGeInterval& range1,
                      const OdGeInterval& range2, const OdGeVector3d& planeNormal = OdGeVector3d::kIdentity,
                      const OdGeTol& tol = OdGeContext::gTol);

  OdGeCurveCurveInt3d& set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                           const OdGeVector3d& planeNormal = OdGeVector3d::kIdentity,
                           const OdGeTol& tol = OdGeContext::gTol);
  OdGeCurveCurveInt3d& set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2, const OdGeInterval& range1,
                           const OdGeInterval& range2, const OdGeVector3d& planeNormal = OdGeVector3d::kIdentity,
                           const OdGeTol& tol = OdGeContext::gTol);

  const OdGeCurve3d* curve1() const { return m_curve1; }
  const OdGeCurve3d* curve2() const { return m_curve2; }
  void getIntRanges(OdGeInterval& range1, OdGeInterval& range2) const;
  OdGeVector3d planeNormal() const { return m_planeNormal; }
  OdGeTol tolerance() const { return m_tol; }

  // Points, in increasing parameter of the first curve.
  int numIntPoints() const { return int(m_points.size()); }
  OdGePoint3d intPoint(int intNum) const;
  void getIntParams(int intNum, double& param1, double& param2) const;
  void getPointOnCurve1(int intNum, OdGePointOnCurve3d& pntOnCrv) const;
  void getPointOnCurve2(int intNum, OdGePointOnCurve3d& pntOnCrv) const;
  // How each curve passes the other at the point (left and right seen
  // along the other curve, about the plane normal).
  void getIntConfigs(int intNum, OdGe::OdGeXConfig& config1wrt2, OdGe::OdGeXConfig& config2wrt1) const;
  // The curves touch there with a common tangent.
  bool isTangential(int intNum) const;
  bool isTransversal(int intNum) const;
  // Distance between the two curves at the point.
  double intPointTol(int intNum) const;

  // Pieces the curves share.
  int overlapCount() const { return int(m_overlaps.size()); }
  // True when the overlaps run the same way on both curves.
  bool overlapDirection() const;
  void getOverlapRanges(int overlapNum, OdGeInterval& range1, OdGeInterval& range2) const;

  OdGeCurveCurveInt3d& changeCurveOrder();
  OdGeCurveCurveInt3d& orderWrt1();
  OdGeCurveCurveInt3d& orderWrt2();

  struct Point {
    OdGePoint3d point;
    double param1;
    double param2;
    bool tangential;
    double tol;
    OdGe::OdGeXConfig config1wrt2;
    OdGe::OdGeXConfig config2wrt1;
  };
  struct Overlap {
    OdGeInterval range1;
    OdGeInterval range2;
    bool sameDirection;
  };

 private:
  void compute(const OdGeInterval* range1, const OdGeInterval* range2);

  const OdGeCurve3d* m_curve1;
  const OdGeCurve3d* m_curve2;
  OdGeInterval m_range1;
  OdGeInterval m_range2;
  OdGeVector3d m_planeNormal;
  OdGeTol m_tol;
  std::vector<Point> m_points;
  std::vector<Overlap> m_overlaps;
};
