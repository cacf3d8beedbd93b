// Plan views and extents fitting: the view that looks straight down the Z
// axis of a coordinate system, zoomed so that the drawing extents fit with
// a margin; and two temporary markers drawn on the screen.
#pragma once

#include "GeMatrix3d.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GeVector3d.h"

class OdDbViewTableRecord;
class OdDbUCSTableRecord;

// The angle about z from x to the SDK's perpendicular of z.
double twistAngleOf(const OdGeVector3d& z, const OdGeVector3d& x);
// World-to-plane of Z followed by the rotation through the twist.
OdGeMatrix3d viewTransformOf(const OdGeVector3d& x, const OdGeVector3d& z);
// Centre of the extents box, transformed; X and Y kept.
OdGePoint2d extentsCentreInView(const OdGeMatrix3d& view);
// The view height and width that show the extents in a view of viewHeight
// by viewWidth units with a margin of so many view units; 1 by 1 without
// extents, and for a view without area.
void fitExtentsToView(const OdGeMatrix3d& view, double& height, double& width, double viewHeight, double viewWidth,
                      double margin);
// The same arithmetic on a given box (for tests and callers with their
// own extents).
void fitBoxToView(const OdGePoint3d& extMin, const OdGePoint3d& extMax, const OdGeMatrix3d& view, double& height,
                  double& width, double viewHeight, double viewWidth, double margin);

void fitModelViewToExtents(const OdGeMatrix3d& coordSystem);
void fitViewportToExtents(const OdGeMatrix3d& coordSystem);
void planViewOfCoordSystem(const OdGeMatrix3d& coordSystem);
void viewCurrentUcsExtents();
void planViewOfWorld();
void planViewOfUcsRecord(const OdDbUCSTableRecord* record);
// The plan view of the world, and of a saved UCS (its origin, X and Y
// axes), fitted to the drawing extents.
void viewWorldExtents();
void viewUcsRecordExtents(const OdDbUCSTableRecord* record);

// Temporary markers at a point (UCS): a cross VIEWSIZE / 25 across, an
// arrow VIEWSIZE / 8 long along a direction (UCS).
int drawCrossMarker(const OdGePoint3d& point);
int drawArrowMarker(const OdGePoint3d& point, const OdGeVector3d& direction);
int redrawAll();
