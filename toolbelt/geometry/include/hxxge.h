// Small geometry functions: the bulge of an arc, the line-in-plane test,
// the start tangent of a closed interpolating curve, and curve parameters
// of points and intersections (polyline parameters count segments).
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "DbEnums.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "GeVector3d.h"
#include "OdArray.h"
#include "OdResult.h"

class OdDbArc;
class OdDbEntity;
class OdGePlane;

int hxxgeBulge(double& bulge, OdDbArc*& arc);
bool hxxgeIsOnSamePlane(const OdGePoint3d& planePoint, const OdGeVector3d& normal, const OdGePoint3d& p1,
                        const OdGePoint3d& p2);
int hxxgeGetCloseSplineFirstDer(const OdGePoint3dArray& points, OdGeVector3d& derivative);

OdResult getParamsAtPoints(const OdDbEntity* entity, const OdGePoint3dArray& points, OdArray<double>& params);
OdResult hxIntersectWith(const OdDbEntity* entity, const OdDbEntity* other, OdDb::Intersect type,
                         OdArray<double>& params, int thisGsMarker = 0, int otherGsMarker = 0);
OdResult hxIntersectWith(const OdDbEntity* entity, const OdDbEntity* other, OdDb::Intersect type,
                         const OdGePlane& plane, OdArray<double>& params, int thisGsMarker = 0,
                         int otherGsMarker = 0);

#pragma GCC visibility pop
