// Curve-curve intersection engine. Internal.
#pragma once

#include <vector>

#include "GeCurveCurveInt3d.h"

namespace gei {

// Intersects the curves within the parameter ranges (null: the curves'
// own intervals). Points come sorted by the first curve's parameter, with
// points inside overlaps removed.
void intersect(const OdGeCurve3d& c1, const OdGeCurve3d& c2, const OdGeInterval* range1, const OdGeInterval* range2,
               const OdGeVector3d& planeNormal, const OdGeTol& tol, std::vector<OdGeCurveCurveInt3d::Point>& points,
               std::vector<OdGeCurveCurveInt3d::Overlap>& overlaps);

}  // namespace gei
