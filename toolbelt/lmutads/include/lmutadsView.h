// The current view as the helpers see it: the view direction, the rotation
// from world coordinates onto the display plane, on-screen and limits tests,
// the current viewport and space, and the extents of a transformed box.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "DbEnums.h"
#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "GeVector3d.h"

class OdDbViewport;
class OdDbViewportTableRecord;
class OdDbViewTableRecord;
class OdDbDatabase;
class OdGeExtents3d;
typedef OdGeExtents3d OdDbExtents;

namespace lmutads {

// VIEWDIR converted as a direction from UCS to world, unit length.
int getCurViewDirection(OdGeVector3d& direction);
// worldToPlane(view direction) × rotation(twist about the direction).
int hxdbGetWcs2DcsMatrix(const OdDbViewport* viewport, OdGeMatrix3d& matrix);
int hxdbGetWcs2DcsMatrix(const OdDbViewportTableRecord* record, OdGeMatrix3d& matrix);
// The linear part of the matrix applied to the point (no translation).
int hxdbWcs2Dcs(const OdGeMatrix3d& matrix, const double world[3], double display[3]);
int hxdbWcs2Dcs(const OdDbViewport* viewport, const double world[3], double display[3]);
int hxdbWcs2Dcs(const OdDbViewportTableRecord* record, const double world[3], double display[3]);
int hxdbUcs2Dcs(const OdDbViewport* viewport, const double ucs[3], double display[3]);
int hxdbUcs2Dcs(const OdDbViewportTableRecord* record, const double ucs[3], double display[3]);
// The display matrix of the current viewport (record in tiled model space,
// viewport entity in a layout).
bool getCurViewWcs2DcsMatrix(OdGeMatrix3d& matrix);
// Whether a world point lies strictly inside the current screen rectangle;
// fallback when something cannot be read.
bool isWCSPntInScreen(const OdGePoint3d& point, bool fallback);
// Whether a UCS point lies outside the drawing limits while LIMCHECK is on.
bool IsPointExceedLimts(OdGePoint3d point);
void ViewPortRecord2viewRecord(const OdDbViewportTableRecord* source, OdDbViewTableRecord* view);
// The current viewport entity or record opened in the mode (one reference
// the caller releases), or null.
OdDbViewport* openCurViewPort(OdDb::OpenMode mode);
OdDbViewportTableRecord* openCurViewPortTableRecord(OdDb::OpenMode mode);
OdDbObjectId getCurrentSpaceId();
OdDbObjectId getCurrentPSpaceId(const OdDbDatabase* db);
void transformExtent(const OdGeMatrix3d& matrix, const OdDbExtents& box, OdDbExtents& result);

// The database of the host's current document, or null.
OdDbDatabase* curDocDatabase();

}  // namespace lmutads

#pragma GCC visibility pop
