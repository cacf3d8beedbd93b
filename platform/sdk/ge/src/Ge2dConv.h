// Conversions between plane and space coordinates (z = 0). Internal.
#pragma once

#include "GePoint2d.h"
#include "GePoint3d.h"

namespace ge2d {
inline OdGePoint3d P(const OdGePoint2d& p) { return OdGePoint3d(p.x, p.y, 0.0); }
inline OdGeVector3d V(const OdGeVector2d& v) { return OdGeVector3d(v.x, v.y, 0.0); }
inline OdGePoint2d P(const OdGePoint3d& p) { return OdGePoint2d(p.x, p.y); }
inline OdGeVector2d V(const OdGeVector3d& v) { return OdGeVector2d(v.x, v.y); }
}  // namespace ge2d
