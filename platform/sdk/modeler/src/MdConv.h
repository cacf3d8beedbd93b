// Curves between the geometry library and the kernel.
#pragma once

#include <vector>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TopoDS_Edge.hxx>

class OdGeCurve3d;
class OdGeNurbCurve3d;

namespace odmd {

// The curve as kernel edges (a composite or polyline gives one edge per
// piece). False for an unbounded or unknown curve.
bool toEdges(const OdGeCurve3d& curve, std::vector<TopoDS_Edge>& edges);
// The edge as a bounded curve the caller deletes; null for a degenerate
// edge.
OdGeCurve3d* toGeCurve(const TopoDS_Edge& edge);
// NURBS both ways.
Handle(Geom_BSplineCurve) toBSpline(const OdGeNurbCurve3d& nurb);
OdGeNurbCurve3d* toGeNurb(const Handle(Geom_BSplineCurve)& bs);

}  // namespace odmd
