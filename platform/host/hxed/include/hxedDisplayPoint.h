// Points on the screen: where a world point shows in the current viewport,
// and whether two shown points are closer than a number of pixels (a drag
// skips rebuilding its preview for a cursor that has not really moved).
#pragma once

class OdGePoint2d;
class OdGePoint3d;

// The display coordinates (the view's plane, drawing units) of a world
// point in the current viewport. RTNORM.
int hxedWcs2Dcs(const OdGePoint3d& wcs, OdGePoint2d& dcs);
// True when two display points lie within the given number of pixels of
// each other in x and in y (the pixel size from VIEWSIZE and SCREENSIZE).
bool hxedPixelIsClosed(const OdGePoint2d& a, const OdGePoint2d& b, int pixels);
