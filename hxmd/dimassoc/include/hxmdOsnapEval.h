// Object-snap point references of associations turned back into points on
// the present geometry: the paths resolved to entities in the dimension's
// space (through blocks, external references and paper-space viewports),
// the snap candidates of the stored mode, and the candidate that matches
// the remembered one. Failures answer false (or a null entity): the
// caller disassociates the point; nothing is printed here.
#pragma once

#include "DbEntity.h"
#include "GeMatrix3d.h"
#include "GePoint3dArray.h"
#include "OdString.h"
#include "OdArray.h"

class OdDbCurve;
class OdDbDimAssoc;
class OdDbFullSubentPath;
class OdDbOsnapPointRef;
class OdDbViewport;

// Evaluation codes: the stored snap modes 1 to 10; 12 apparent
// intersection (both curves extended); 15 the curve's start point.
enum HxmdSnapCode { kSnapStart = 15, kSnapApparentInt = 12 };
int hxmdSnapCodeOfMode(int storedMode);

// point: the defining point before the change on entry, the new point on
// success; param: the near-point parameter to store.
bool evaluateOsnapPointRef(const OdDbDimAssoc* association, const OdDbOsnapPointRef* pointRef, OdGePoint3d& point,
                           double& param);
// The entity of a path (with the handles of its objects inside external
// references, when it has them), in the space of the path's first object.
OdDbEntityPtr resolveSubentPath(const OdDbFullSubentPath& path);
OdDbEntityPtr resolveSubentPath(const OdDbFullSubentPath& path, const OdStringArray& xrefHandles);
OdGeMatrix3d viewportTransform(const OdDbViewport* viewport);
int reverseForClockwiseSegment(const OdDbFullSubentPath& mainPath, int mode);
bool isSnapModeApplicable(const OdDbEntity* entity, int mode);
int pickSnapCandidate(const OdDbEntity* entity, int mode, const OdGePoint3dArray& candidates, double curveParam,
                      const OdGePoint3d& oldPoint);
double convertNearParam(const OdDbCurve* curve, double value, bool toStored);
OdDbEntityPtr polylineSegmentEntity(const OdDbObjectId& polylineId, const OdDbObjectId& vertexId);
OdDbEntityPtr polyline3dSegmentEntity(const OdDbObjectId& polylineId, const OdDbObjectId& vertexId);
// Radius (0 when nothing matches), centre, start and end angle.
double circularGeometryOf(const OdDbEntity* entity, int segmentIndex, OdGePoint3d& center, double& startAngle,
                          double& endAngle);

bool fuzzyEqual(double a, double b, double tol);
double angleBetweenOrNormalized(const OdGePoint3d& from, const OdGePoint3d& to, double angle);
OdGePoint3d pointAlongDirection(const OdGePoint3d& point, const OdGeVector3d& vector, double distance);
