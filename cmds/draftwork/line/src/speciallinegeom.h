// Small geometry shared by the tangent construction of LINE: rotations in
// the plane of the current UCS and circles and arcs as geometry.
#pragma once

#include "GeVector3d.h"

class OdDbEntity;
class OdGeCircArc3d;

namespace speciallinegeom {

const double kHalfPi = 1.5707963267948966;

// The normal of the current UCS (its X axis across its Y axis).
OdGeVector3d ucsNormal();
// v turned by t about the normal of the current UCS.
OdGeVector3d rotated(const OdGeVector3d& v, double t);
// The geometric circle or arc of a circle or arc entity (a new object the
// caller deletes), or null for other entities or a failed conversion.
OdGeCircArc3d* circularGeometry(const OdDbEntity* entity);

}  // namespace speciallinegeom
