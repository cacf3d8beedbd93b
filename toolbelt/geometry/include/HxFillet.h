// Fillet and tangency geometry: the circle of radius R touching two curves
// near two picked points, with its centre, the two tangency points and the
// circle's tangent direction at each. Results: 5100 found, -5001 error (a
// null curve, a failed conversion or query), -5003 rejected (wrong kind of
// curve, no such circle).
//
// Common parameter list of the fillet functions: first curve, first pick,
// second curve, second pick, radius, then centre, first tangency point and
// direction, second tangency point and direction.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "GeTol.h"
#include "GeVector3d.h"
#include "OdArray.h"
#include "OdResult.h"

class OdGeCurve3d;
class OdGeCircArc3d;
class OdGeLineSeg3d;
class OdGeEllipArc3d;
class OdGeNurbCurve3d;
class OdDbCurve;
class OdDbEllipse;
class OdDbSpline;

#define HX_FILLET_OUT \
  OdGePoint3d &centre, OdGePoint3d &tangent1, OdGeVector3d &direction1, OdGePoint3d &tangent2, OdGeVector3d &direction2

// ---- building blocks -------------------------------------------------------
int getTangencyPoint(const OdGeCurve3d* curve, const OdGePoint3d& centre, double radius, OdGePoint3d& point);
int getTangencyPoint(const OdDbCurve* curve, const OdGePoint3d& centre, double radius, OdGePoint3d& point);
int getTangencyPointForEllipse(const OdGeEllipArc3d* ellipse, const OdGePoint3d& reference, const OdGePoint3d& centre,
                               double radius, OdGePoint3d& point);
int getTangencyPoint(const OdGeCurve3d* c1, const OdGeCurve3d* c2, const OdGePoint3d& centre, double radius,
                     OdGePoint3d& tangent1, OdGeVector3d& direction1, OdGePoint3d& tangent2, OdGeVector3d& direction2);
int getTangencyPoint(const OdGeCurve3d* c1, const OdGeCurve3d* c2, const OdGePoint3dArray& references,
                     const OdGePoint3d& centre, double radius, OdGePoint3d& tangent1, OdGeVector3d& direction1,
                     OdGePoint3d& tangent2, OdGeVector3d& direction2);
int getTangencyPoint(const OdDbCurve* c1, const OdDbCurve* c2, const OdGePoint3d& centre, double radius,
                     OdGePoint3d& tangent1, OdGeVector3d& direction1, OdGePoint3d& tangent2, OdGeVector3d& direction2);
int getCurveOffsetInfor(const OdGeCurve3d* curve, const OdGePoint3d& onCurve, const OdGePoint3d& other,
                        OdGeVector3d& normal, double& side);
int getCurveOffsetInfor(const OdDbCurve* curve, const OdGePoint3d& onCurve, const OdGePoint3d& other,
                        OdGeVector3d& normal, double& side);

// ---- circles and lines -----------------------------------------------------
int circle_circle_fillet(const OdGeCircArc3d* c1, const OdGePoint3d& p1, const OdGeCircArc3d* c2,
                         const OdGePoint3d& p2, const double& radius, HX_FILLET_OUT);
int circle_circle_fillet(const OdDbCurve* c1, const OdGePoint3d& p1, const OdDbCurve* c2, const OdGePoint3d& p2,
                         const double& radius, HX_FILLET_OUT);
int circle_line_fillet(const OdGeCircArc3d* c, const OdGePoint3d& p1, const OdGeLineSeg3d* l, const OdGePoint3d& p2,
                       const double& radius, HX_FILLET_OUT);
int circle_line_fillet(const OdDbCurve* c, const OdGePoint3d& p1, const OdDbCurve* l, const OdGePoint3d& p2,
                       const double& radius, HX_FILLET_OUT);
int find_circle_circle_IntPnt(const OdGeCircArc3d* c1, const OdGePoint3d& p1, const OdGeCircArc3d* c2,
                              const OdGePoint3d& p2, const OdGePoint3dArray& points, OdGePoint3d& result);
int find_circle_circle_IntPnt(const OdDbCurve* c1, const OdGePoint3d& p1, const OdDbCurve* c2, const OdGePoint3d& p2,
                              const OdGePoint3dArray& points, OdGePoint3d& result);
int find_ellipse_circle_IntPnt(const OdGeEllipArc3d* e, const OdGePoint3d& p1, const OdGeCircArc3d* c,
                               const OdGePoint3d& p2, const OdGePoint3dArray& points, OdGePoint3d& result);
int find_ellipse_circle_IntPnt(const OdDbEllipse* e, const OdGePoint3d& p1, const OdDbCurve* c, const OdGePoint3d& p2,
                               const OdGePoint3dArray& points, OdGePoint3d& result);
int find_ellipse_ellipse_IntPnt(const OdGeEllipArc3d* e1, const OdGePoint3d& p1, const OdGeEllipArc3d* e2,
                                const OdGePoint3d& p2, const OdGePoint3dArray& points, OdGePoint3d& result);
int find_ellipse_ellipse_IntPnt(const OdDbEllipse* e1, const OdGePoint3d& p1, const OdDbEllipse* e2,
                                const OdGePoint3d& p2, const OdGePoint3dArray& points, OdGePoint3d& result);

// ---- ellipses ----------------------------------------------------------------
// The half ellipse [0, π] or [π, 2π] holding the point (a parameter above
// π selects the second): a database clone (one reference) or a geometry
// arc the caller deletes.
OdResult getSubEllipse(const OdDbEllipse* ellipse, const OdGePoint3d& point, OdDbEllipse*& half);
OdResult getSubEllipse(const OdDbEllipse* ellipse, const OdGePoint3d& point, OdGeEllipArc3d*& half);
// Appends one fitted NURBS curve offset from the arc (new, the caller
// deletes it); nothing for a normal not parallel to the arc's.
void getTrimmedOffset(const OdGeEllipArc3d* arc, double distance, const OdGeVector3d& normal, OdArray<void*>& list,
                      const OdGeTol& tol);
// Appends database splines offset from the ellipse (one reference each).
OdResult getOffsetCurvesGivenPlaneNormal(const OdDbEllipse* ellipse, const OdGeVector3d& normal, double distance,
                                         OdArray<void*>& list, const OdGeTol& tol);
int ellipse_circle_fillet(const OdGeEllipArc3d* e, const OdGePoint3d& p1, const OdGeCircArc3d* c,
                          const OdGePoint3d& p2, const double& radius, HX_FILLET_OUT);
int ellipse_circle_fillet(const OdDbEllipse* e, const OdGePoint3d& p1, const OdDbCurve* c, const OdGePoint3d& p2,
                          const double& radius, HX_FILLET_OUT);
int ellipse_ellipse_fillet(const OdGeEllipArc3d* e1, const OdGePoint3d& p1, const OdGeEllipArc3d* e2,
                           const OdGePoint3d& p2, const double& radius, HX_FILLET_OUT);
int ellipse_ellipse_fillet(const OdDbEllipse* e1, const OdGePoint3d& p1, const OdDbEllipse* e2,
                           const OdGePoint3d& p2, const double& radius, HX_FILLET_OUT);
int ellipse_line_fillet(const OdDbEllipse* e, const OdGePoint3d& p1, const OdDbCurve* l, const OdGePoint3d& p2,
                        const double& radius, HX_FILLET_OUT);
int ellipse_line_filletEx(const OdDbEllipse* e, const OdGePoint3d& p1, const OdDbCurve* l, const OdGePoint3d& p2,
                          const double& radius, HX_FILLET_OUT);

// ---- splines -------------------------------------------------------------------
// The piece of the spline between the distinct knots around the point
// (one reference); 24 when the point lies beyond the last distinct knot.
OdResult getSubSpline(const OdDbSpline* spline, const OdGePoint3d& point, OdDbSpline*& piece);
OdResult getOffsetCurvesGivenPlaneNormal(const OdDbSpline* spline, const OdGeVector3d& normal, double distance,
                                         OdArray<void*>& list, const OdGeTol& tol);
OdResult getTrimmedOffset(const OdGeNurbCurve3d* curve, const OdGeVector3d& normal, double distance,
                          OdArray<void*>& list, const OdGeTol& tol);
int spline_circle_fillet(const OdDbSpline* s, const OdGePoint3d& p1, const OdDbCurve* c, const OdGePoint3d& p2,
                         const double& radius, HX_FILLET_OUT);
int spline_circle_filletEx(const OdDbSpline* s, const OdGePoint3d& p1, const OdDbCurve* c, const OdGePoint3d& p2,
                           const double& radius, HX_FILLET_OUT);
int spline_ellipse_fillet(const OdDbSpline* s, const OdGePoint3d& p1, const OdDbEllipse* e, const OdGePoint3d& p2,
                          const double& radius, HX_FILLET_OUT);
int spline_ellipse_filletEx(const OdDbSpline* s, const OdGePoint3d& p1, const OdDbEllipse* e, const OdGePoint3d& p2,
                            const double& radius, HX_FILLET_OUT);
int spline_line_fillet(const OdDbSpline* s, const OdGePoint3d& p1, const OdDbCurve* l, const OdGePoint3d& p2,
                       const double& radius, HX_FILLET_OUT);
int spline_line_filletEx(const OdDbSpline* s, const OdGePoint3d& p1, const OdDbCurve* l, const OdGePoint3d& p2,
                         const double& radius, HX_FILLET_OUT);
int spline_spline_fillet(const OdDbSpline* s1, const OdGePoint3d& p1, const OdDbSpline* s2, const OdGePoint3d& p2,
                         const double& radius, HX_FILLET_OUT);
int spline_spline_filletEx(const OdDbSpline* s1, const OdGePoint3d& p1, const OdDbSpline* s2, const OdGePoint3d& p2,
                           const double& radius, HX_FILLET_OUT);

#pragma GCC visibility pop
