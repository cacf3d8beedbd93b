// How ROTATE turns paper-space viewports: a rectangular viewport gets a
// temporary closed 2D polyline as its clip boundary (turned with it); the
// boundary goes again when the rotation is cancelled or the viewport ends
// axis-parallel. Only boundaries this run made (and their copies) are ever
// released: a boundary the user drew stays.
#pragma once

#include <map>
#include <set>

#include "DbObjectId.h"

class RxSelectSet;

// Viewport id to the id of the boundary made for it.
typedef std::map<OdDbObjectId, OdDbObjectId> ViewportClipMap;

// Gives every selected viewport without a clip boundary a temporary one,
// adds it to the selection and records it.
void clipRectViewports(RxSelectSet& selection, ViewportClipMap& clips);
// Turns the clipping of each viewport off and erases its boundary.
void removeViewportClips(const ViewportClipMap& clips);
// With VPROTATEASSOC on, the views of the rotated viewports turn along.
void twistRotatedViewports(double angle, const OdDbObjectIdArray& ids);
// Viewports among the ids whose outline ends axis-parallel lose their
// boundary, when it is one of the temporary ones.
void releaseSquaredViewportClips(double angle, const OdDbObjectIdArray& ids,
                                 const std::set<OdDbObjectId>& temporaryBoundaries);

// Whether the angle lies within 1e-11 of 0, 90, 180 or 270 degrees (any
// turn).
bool isRightAngle(double angle);
