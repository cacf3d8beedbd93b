// Geometry between the loop builders, boundary loops and hatch entities:
// edge codes, the edge and polyline forms of a loop, distances and bounds
// of curve lists, the outline test of text-like objects, the conversions
// of loop curves into boundary entities, and appending loops to hatches.
#pragma once

#include <vector>

#include "DbObjectId.h"
#include "GeCurve2dPtrArray.h"
#include "GeDoubleArray.h"
#include "GeExtents2d.h"
#include "GePoint2dArray.h"
#include "GeVector3d.h"
#include "OdArray.h"

class OdDbEntity;
class OdDbHatch;
class OdDbPolyline;
class OdGeCurve2d;
class OdGeTol;
struct BLDeferredEntity;

// The hatch edge code of each curve (1 line, 2 circular arc, 3 elliptical
// arc, 4 spline); false at the first curve of another kind.
bool curveTypeCodes(const OdGeCurve2dPtrArray& curves, OdIntArray& codes);
// The hatch loop flags of a geometric loop type: 0 external (1), 1
// outermost (16), others 0.
OdInt32 loopTypeFlags(int geometricType);
// Lines and circular arcs to vertices and bulges (an empty bulge array
// when all are straight); one closed circle to three vertices.
bool curvesToVertices(const OdGeCurve2dPtrArray& curves, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges);
// Vertices and bulges to curves, without a closing segment.
bool verticesToCurves(const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges, OdGeCurve2dPtrArray& curves);
// The smallest distance from the point to the curves; -1 for none.
double distanceToCurves(const OdGePoint2d& point, const OdGeCurve2dPtrArray& curves);
// The union of the curves' boxes; false for an empty list.
bool curvesBounds(const OdGeCurve2dPtrArray& curves, OdGeExtents2d& bounds);
// Whether the outline of a text-like object meets the loop (a corner
// inside, or an outline edge crossing the loop).
bool outlineMeetsLoop(const BLDeferredEntity* source, const OdGeVector3d& normal, const OdGeExtents2d& loopBox,
                      const OdGeCurve2dPtrArray& loopCurves, bool textOutline);
// The non-null tags, each once, as object ids in order of first appearance.
void distinctIds(const OdArray<void*, OdMemoryAllocator<void*>>& tags, OdDbObjectIdArray& ids);
void deleteCurves(OdGeCurve2dPtrArray& curves);
bool appendPolylineLoop(const OdGePoint2dArray& vertices, OdInt32 loopType, const OdGeDoubleArray& bulges,
                        const OdDbObjectIdArray& ids, OdDbHatch* hatch);
bool appendEdgeLoop(const OdGeCurve2dPtrArray& curves, OdInt32 loopType, const OdDbObjectIdArray& ids,
                    OdDbHatch* hatch);
bool appendOutlineLoop(const BLDeferredEntity* source, OdDbHatch* hatch);

// ---- loop curves to boundary entities (in the plane of the normal at the
// elevation; the entities belong to no database)
OdDbPolyline* curvesToPolyline(const OdGeCurve2dPtrArray& curves, const OdGeVector3d& normal, const OdGeTol& tolerance,
                               double elevation);
bool curvesToEntities(const OdGeCurve2dPtrArray& curves, OdArray<OdDbEntity*>& out, double elevation,
                      const OdGeVector3d& normal, bool asPolyline, bool lightweight, const OdGeTol& tolerance);
OdDbEntity* curveToEntity(const OdGeCurve2d* curve, const OdGeVector3d& normal, double elevation);
OdDbEntity* curvesToBoundaryEntity(const OdGeCurve2dPtrArray& curves, bool asPolyline, double elevation,
                                   const OdGeVector3d& normal);
bool isTwoArcCircle(const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges);

// The outer boundaries around a set of objects as new entities belonging to
// no database (the function published under "CreateBoundaryFun").
bool createBoundaryService(const OdDbObjectIdArray& sources, bool asPolyline, bool allLoops, OdArray<void*>& entities,
                           OdArray<OdInt32>& loopTypes, OdArray<OdDbObjectIdArray>& ids);
