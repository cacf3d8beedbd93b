// A conveyor node that clips geometry in eye coordinates to a boundary in
// the XY plane (a rectangle given by two corners, or a polygon) and to
// front and back planes along Z. Curves that cross the boundary are broken
// into points first, to the deviation of the conveyor's context.
#pragma once

#include "GePoint2d.h"
#include "GiConveyorNode.h"

class OdGiOrthoClipper : public OdGiConveyorNode {
 public:
  ODRX_DECLARE_MEMBERS(OdGiOrthoClipper);
  // Two points: the rectangle of the two corners; more: a polygon; none: no
  // clipping in XY.
  virtual void set(OdUInt32 numPoints, const OdGePoint2d* points, bool clipLowerZ = false, double lowerZ = 0.0,
                   bool clipUpperZ = false, double upperZ = 0.0) = 0;
  virtual void get(OdGePoint2dArray& points, bool& clipLowerZ, double& lowerZ, bool& clipUpperZ,
                   double& upperZ) const = 0;
  virtual void enable() = 0;
  virtual void disable() = 0;
  virtual bool enabled() const = 0;
  virtual void setDrawContext(OdGiConveyorContext* pContext) = 0;
  virtual void setDeviation(const OdGiDeviation* pDeviation) = 0;
};
typedef OdSmartPtr<OdGiOrthoClipper> OdGiOrthoClipperPtr;
