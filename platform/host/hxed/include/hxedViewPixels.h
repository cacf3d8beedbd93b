// How many screen pixels a drawing unit covers in a view of the drawing
// window: the chord tolerance of curves sampled for the screen.
#pragma once

class OdGsView;
class OdGePoint2d;
class OdGePoint3d;

// Pixels per drawing unit in x and y of the view at a world point (the
// views are parallel projections: the same everywhere). 5100, or -5001
// without a view or for a view of no size.
int lmGetNumPixelsInUnitSquare(const OdGsView* view, const OdGePoint3d& point, OdGePoint2d& pixels);
