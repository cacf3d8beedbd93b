// A conveyor node that transforms every primitive by a matrix (affine or
// perspective). Circles and arcs stay circles under a uniform scale and
// rotation and become elliptical arcs under any other affine transform;
// under a perspective matrix curves must already be broken into points
// (the perspective preprocessor does that).
#pragma once

#include "GeMatrix3d.h"
#include "GiConveyorNode.h"

class OdGiXform : public OdGiConveyorNode {
 public:
  ODRX_DECLARE_MEMBERS(OdGiXform);
  virtual void setTransform(const OdGeMatrix3d& xfm) = 0;
  virtual const OdGeMatrix3d& transform() const = 0;
  // TrueType text keeps its rotation instead of being turned by the matrix
  // (device text that cannot rotate).
  virtual void setTtfIgnoreRotation(bool on) = 0;
};
typedef OdSmartPtr<OdGiXform> OdGiXformPtr;

void OdGiXformSetTtfIgnoreRotation(OdGiXform* pXform, bool on);
