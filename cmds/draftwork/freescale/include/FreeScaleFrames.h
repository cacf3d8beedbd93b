// FREESCALE's free mode: the projective map of the plane that carries one
// quadrilateral reference frame (a closed four-vertex polyline of straight
// sides) onto another. Points and lines are mapped exactly; arcs, circles,
// ellipses and lightweight polylines are sampled and replaced by
// polylines through the mapped samples.
#pragma once

#include "DbObjectId.h"
#include "GeMatrix2d.h"
#include "GePoint2d.h"
#include "GePoint2dArray.h"
#include "GePoint3dArray.h"
#include "GeVector3d.h"

class OdDbCurve;
class RxSelectSet;

// -5002 when no source frame was picked, otherwise -1.
int freeScaleByFrames(RxSelectSet& selection);
bool isValidReferenceFrame(const OdDbObjectId& id, double tolerance);
// Counter-clockwise from the lower-left corner; false for an empty list.
bool orderFrameCorners(OdGePoint2dArray& points);
// H with H·src[i] ~ dst[i]; false (H the identity) when either list is not
// four corners or its corner matrix is singular.
bool projectiveMatrixFromCorners(const OdGePoint2dArray& src, const OdGePoint2dArray& dst, OdGeMatrix2d& H);
// False when the point maps to infinity (|w| < 1e-8); result (0, 0) then.
bool mapPointProjective(const OdGePoint2d& p, const OdGeMatrix2d& H, OdGePoint2d& result);
// Maps the entities in one transaction; false, and nothing changed, when a
// point of them maps to infinity.
bool mapEntitiesByFrames(OdDbObjectIdArray& ids, const OdGeMatrix2d& H);
// WCS points along the curve and its unit normal.
void sampleCurve(const OdDbCurve* curve, OdGePoint3dArray& points, OdGeVector3d& normal);
