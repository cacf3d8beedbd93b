// Database curves as geometry curves and back, curve queries, tangent
// circles of a given radius and small geometric tests.
//
// Geometry curves made here are new objects the caller deletes.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AtlStr.h"
#include "DbObjectId.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "GeVector3d.h"
#include "OdResult.h"

class OdDbCurve;
class OdDbEntity;
class OdDbLine;
class OdDbArc;
class OdDbCircle;
class OdDbEllipse;
class OdDbSpline;
class OdDbPolyline;
class OdDb2dPolyline;
class OdDb3dPolyline;
class OdGeCurve3d;
class OdGeNurbCurve3d;
class OdGeRay3d;

namespace lmutads {

bool AcDbCurve2AcGeCurve(const OdDbCurve* curve, OdGeCurve3d*& out);
bool AcDbCurve2AcGeCurve(const OdDbObjectId& id, OdGeCurve3d*& out);
bool AcDb3dPolyline2AcGeCurve(OdDb3dPolyline* polyline, OdGeCurve3d*& out);
bool AcDbSplineCtlPnt2AcGeSpline(const OdDbSpline* spline, OdGeNurbCurve3d*& out);
bool AcDbSplineFitPnt2AcGeSpline(const OdDbSpline* spline, OdGeNurbCurve3d*& out);
// For tangent constructions: straight curves become segments reaching
// 5 × VIEWSIZE beyond their ends, arcs and elliptical arcs full circles and
// ellipses.
bool hxDbCurve2hxGeCurveForTTR(const OdDbCurve* curve, OdGeCurve3d*& out);
int SetGeSplineCtlPnt2DbSpline(const OdGeNurbCurve3d* curve, OdDbSpline* spline);
int SetGeSplineFitPnt2DbSpline(const OdGeNurbCurve3d* curve, OdDbSpline* spline);
// A new 3D polyline (one reference) with a vertex at each vertex point.
bool AcDbPolyline2AcDb3dPolyline(const OdDbPolyline* polyline, OdDb3dPolyline*& out);
OdResult makePolyLineOpen(OdDb2dPolyline* polyline);
OdResult makePolyLineOpen(OdDb3dPolyline* polyline);
OdResult makePolyLineOpen(OdDbPolyline* polyline);
OdResult getCurveLength(const OdDbCurve* curve, double& length);
bool getCurvePoints(const OdDbCurve* curve, OdGePoint3d& first, OdGePoint3d& second);
OdResult HxEdGetFirstDeriv(const OdDbCurve* curve, const OdGePoint3d& point, OdGeVector3d& derivative);
CString getAcdbCurveName(const OdDbCurve* curve);

int hxDbCurveTTR(const OdDbCurve* c1, const OdGePoint3d& pick1, const OdDbCurve* c2, const OdGePoint3d& pick2,
                 const double& radius, OdGePoint3d& centre, OdGePoint3d& tangent1, OdGeVector3d& direction1,
                 OdGePoint3d& tangent2, OdGeVector3d& direction2);
int ray2RayTTR(const OdGeRay3d& r1, const OdGeRay3d& r2, const double& radius, OdGePoint3d& centre,
               OdGePoint3d& tangent1, OdGePoint3d& tangent2);
int findColsestPnt(const OdGeCurve3d* curve, const OdGePoint3dArray& points, const OdGePoint3d& reference,
                   OdGePoint3d& closest);
bool isColinearTo(const OdDbLine* a, const OdDbLine* b);
bool isCurveOnSamePanle(const OdDbCurve* a, const OdDbCurve* b, bool sameSide);
bool isOnSamePlane(const OdDbEntity* a, const OdDbEntity* b);
bool isObjParallelXOY(const OdDbEntity* entity);
int isPntInsideArc(const OdDbArc* arc, const OdGePoint3d& point);
int isPntInsideCircle(const OdDbCircle* circle, const OdGePoint3d& point);
int isPntInsideEllipse(const OdDbEllipse* ellipse, const OdGePoint3d& point);
OdResult hxGetLastPointFromLastDBCurve(OdGePoint3d& point, OdGeVector3d& direction, OdDbObjectId space);
int hxedDist2Point(double distance, const double base[3], const double toward[3], double result[3]);
int hxedDist2Point(const wchar_t* distance, const double base[3], const double toward[3], double result[3]);

}  // namespace lmutads

#pragma GCC visibility pop
