// Making bodies: regions from loops of curves, the primitive solids and
// the profile sweeps.
#include <cmath>
#include <memory>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Plane.hxx>
#include <LocOpe_DPrism.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pln.hxx>

#include "GeCurve3d.h"
#include "MdConv.h"
#include "MdImpl.h"

using namespace odmd;

namespace {

// The loop's plane normal turned towards positive z, then x, then y, so
// that a loop gives the same region whichever way it runs.
gp_Dir canonical(gp_Dir n) {
  const double eps = 1e-12;
  if (n.Z() < -eps || (std::fabs(n.Z()) <= eps && (n.X() < -eps || (std::fabs(n.X()) <= eps && n.Y() < 0.0))))
    n.Reverse();
  return n;
}

double signedArea(const TopoDS_Face& f) {
  GProp_GProps g;
  BRepGProp::SurfaceProperties(f, g);
  return g.Mass();
}

OdResult solidResult(const TopoDS_Shape& s, OdMdBody& body) {
  body = makeBody(s, OdMdBody::kSolid);
  return body.isNull() ? eGeneralModelingFailure : eOk;
}

}  // namespace

namespace {

// The loop's curves as edges; false when there is none.
bool edgesOf(const std::vector<const OdGeCurve3d*>& curves, std::vector<TopoDS_Edge>& edges, double& size) {
  for (const OdGeCurve3d* c : curves) {
    // A degenerate piece (a zero-length segment) is no part of a loop.
    if (c) toEdges(*c, edges);
  }
  if (edges.empty()) return false;
  // The size of the curves sets the tolerance of their joints.
  double x0 = HUGE_VAL, x1 = -HUGE_VAL;
  for (const TopoDS_Edge& e : edges) {
    TopoDS_Vertex a, b;
    TopExp::Vertices(e, a, b);
    for (const TopoDS_Vertex& v : {a, b}) {
      if (v.IsNull()) continue;
      gp_Pnt p = BRep_Tool::Pnt(v);
      x0 = std::min(x0, std::min(p.X(), std::min(p.Y(), p.Z())));
      x1 = std::max(x1, std::max(p.X(), std::max(p.Y(), p.Z())));
    }
  }
  size = x1 > x0 ? x1 - x0 : 1.0;
  return true;
}

OdResult regionOfWire(TopoDS_Wire wire, const OdGeVector3d* normal, double size, OdMdBody& region) {
  double tol = std::max(1e-7, 1e-6 * size);
  {
    ShapeFix_Wire fix;
    fix.Load(wire);
    fix.SetPrecision(tol);
    fix.FixConnected();
    fix.FixClosed();
    wire = fix.Wire();
  }
  TopoDS_Vertex v0, v1;
  TopExp::Vertices(wire, v0, v1);
  if ((v0.IsNull() || v1.IsNull() || !v0.IsSame(v1)) && !BRep_Tool::IsClosed(wire)) return eCurveEndsMustBeAttached;
  BRepLib_FindSurface fs(wire, tol, true);
  if (!fs.Found()) return eNotPlanar;
  Handle(Geom_Plane) gpl = Handle(Geom_Plane)::DownCast(fs.Surface());
  if (gpl.IsNull()) return eNotPlanar;
  gp_Pln pl = gpl->Pln();
  gp_Dir n = pl.Axis().Direction();
  if (normal && !normal->isZeroLength()) {
    gp_Dir want(normal->x, normal->y, normal->z);
    if (!want.IsParallel(n, 1e-6)) return eNotPlanar;
    n = want;
  } else {
    n = canonical(n);
  }
  gp_Pln oriented(pl.Location(), n);
  BRepBuilderAPI_MakeFace mf(oriented, wire, true);
  if (!mf.IsDone()) return eGeneralModelingFailure;
  TopoDS_Face face = mf.Face();
  double a = signedArea(face);
  if (a < 0.0) {
    BRepBuilderAPI_MakeFace mr(oriented, TopoDS::Wire(wire.Reversed()), true);
    if (!mr.IsDone()) return eGeneralModelingFailure;
    face = mr.Face();
    a = signedArea(face);
  }
  if (!(std::fabs(a) > 1e-12 * size * size)) return eDegenerateGeometry;
  BRepCheck_Analyzer check(face);
  if (!check.IsValid()) return eGeneralModelingFailure;
  region = makeBody(face, OdMdBody::kRegion);
  return region.isNull() ? eGeneralModelingFailure : eOk;
}

}  // namespace

OdResult OdMdBody::regionFromLoop(const std::vector<const OdGeCurve3d*>& loop, const OdGeVector3d* normal,
                                  OdMdBody& region) {
  region = OdMdBody();
  if (loop.empty()) return eInvalidInput;
  for (const OdGeCurve3d* c : loop)
    if (!c) return eInvalidInput;
  try {
    std::vector<TopoDS_Edge> edges;
    double size = 1.0;
    if (!edgesOf(loop, edges, size)) return eDegenerateGeometry;
    Handle(TopTools_HSequenceOfShape) in = new TopTools_HSequenceOfShape, wires;
    for (const TopoDS_Edge& e : edges) in->Append(e);
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(in, std::max(1e-7, 1e-6 * size), false, wires);
    if (wires.IsNull() || wires->Length() != 1) return eCurveEndsMustBeAttached;
    return regionOfWire(TopoDS::Wire(wires->Value(1)), normal, size, region);
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::regionsFromCurves(const std::vector<const OdGeCurve3d*>& curves, const OdGeVector3d* normal,
                                     std::vector<OdMdBody>& regions) {
  regions.clear();
  for (const OdGeCurve3d* c : curves)
    if (!c) return eInvalidInput;
  try {
    std::vector<TopoDS_Edge> edges;
    double size = 1.0;
    if (!edgesOf(curves, edges, size)) return eOk;
    Handle(TopTools_HSequenceOfShape) in = new TopTools_HSequenceOfShape, wires;
    for (const TopoDS_Edge& e : edges) in->Append(e);
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(in, std::max(1e-7, 1e-6 * size), false, wires);
    if (wires.IsNull()) return eOk;
    for (int i = 1; i <= wires->Length(); ++i) {
      TopoDS_Wire w = TopoDS::Wire(wires->Value(i));
      TopoDS_Vertex a, b;
      TopExp::Vertices(w, a, b);
      bool closed = BRep_Tool::IsClosed(w) || (!a.IsNull() && !b.IsNull() &&
                                               BRep_Tool::Pnt(a).Distance(BRep_Tool::Pnt(b)) <= 1e-6 * size);
      if (!closed) continue;
      OdMdBody r;
      OdResult res = regionOfWire(w, normal, size, r);
      if (res != eOk) {
        regions.clear();
        return res;
      }
      regions.push_back(r);
    }
    return eOk;
  } catch (const Standard_Failure&) {
    regions.clear();
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::box(double x, double y, double z, OdMdBody& body) {
  body = OdMdBody();
  if (!(x > 0.0) || !(y > 0.0) || !(z > 0.0)) return eInvalidInput;
  try {
    BRepPrimAPI_MakeBox mk(gp_Pnt(-x / 2, -y / 2, -z / 2), x, y, z);
    return solidResult(mk.Shape(), body);
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::frustum(double h, double xr, double yr, double txr, OdMdBody& body) {
  body = OdMdBody();
  if (!(h > 0.0) || !(xr > 0.0) || !(yr > 0.0) || !(txr >= 0.0)) return eInvalidInput;
  try {
    gp_Ax2 axis(gp_Pnt(0, 0, -h / 2), gp_Dir(0, 0, 1));
    if (std::fabs(xr - yr) <= 1e-12 * xr) {
      if (std::fabs(txr - xr) <= 1e-12 * xr) return solidResult(BRepPrimAPI_MakeCylinder(axis, xr, h).Shape(), body);
      return solidResult(BRepPrimAPI_MakeCone(axis, xr, txr, h).Shape(), body);
    }
    // An elliptical base: a prism of the ellipse, or the ruled solid
    // between the two sections.
    auto ellipseWire = [](double z, double a, double b) {
      gp_Ax2 ax(gp_Pnt(0, 0, z), gp_Dir(0, 0, 1), a >= b ? gp_Dir(1, 0, 0) : gp_Dir(0, 1, 0));
      Handle(Geom_Ellipse) e = new Geom_Ellipse(ax, std::max(a, b), std::min(a, b));
      return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(e).Edge()).Wire();
    };
    if (std::fabs(txr - xr) <= 1e-12 * xr) {
      TopoDS_Face base = BRepBuilderAPI_MakeFace(ellipseWire(-h / 2, xr, yr), true).Face();
      return solidResult(BRepPrimAPI_MakePrism(base, gp_Vec(0, 0, h)).Shape(), body);
    }
    BRepOffsetAPI_ThruSections ts(true, true);
    ts.AddWire(ellipseWire(-h / 2, xr, yr));
    if (txr > 0.0)
      ts.AddWire(ellipseWire(h / 2, txr, txr * yr / xr));
    else
      ts.AddVertex(BRepBuilderAPI_MakeVertex(gp_Pnt(0, 0, h / 2)).Vertex());
    ts.Build();
    if (!ts.IsDone()) return eGeneralModelingFailure;
    return solidResult(ts.Shape(), body);
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::sphere(double r, OdMdBody& body) {
  body = OdMdBody();
  if (!(r > 0.0)) return eInvalidInput;
  try {
    return solidResult(BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 0), r).Shape(), body);
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::torus(double major, double minor, OdMdBody& body) {
  body = OdMdBody();
  if (!(minor > 0.0) || !(major > 0.0) || minor >= major) return eInvalidInput;
  try {
    return solidResult(BRepPrimAPI_MakeTorus(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), major, minor).Shape(), body);
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::wedge(double x, double y, double z, OdMdBody& body) {
  body = OdMdBody();
  if (!(x > 0.0) || !(y > 0.0) || !(z > 0.0)) return eInvalidInput;
  try {
    BRepBuilderAPI_MakePolygon poly(gp_Pnt(-x / 2, -y / 2, -z / 2), gp_Pnt(x / 2, -y / 2, -z / 2),
                                    gp_Pnt(-x / 2, -y / 2, z / 2), true);
    TopoDS_Face f = BRepBuilderAPI_MakeFace(poly.Wire(), true).Face();
    return solidResult(BRepPrimAPI_MakePrism(f, gp_Vec(0, y, 0)).Shape(), body);
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::pyramid(double h, int sides, double r, double topR, OdMdBody& body) {
  body = OdMdBody();
  if (!(h > 0.0) || sides < 3 || sides > 32 || !(r > 0.0) || !(topR >= 0.0)) return eInvalidInput;
  try {
    // The radius reaches the middle of each side; the corners lie on the
    // circle through them.
    auto polygon = [&](double z, double rad) {
      BRepBuilderAPI_MakePolygon p;
      double R = rad / std::cos(M_PI / sides);
      for (int k = 0; k < sides; ++k) {
        double a = M_PI / sides + 2.0 * M_PI * k / sides;
        p.Add(gp_Pnt(R * std::cos(a), R * std::sin(a), z));
      }
      p.Close();
      return p.Wire();
    };
    BRepOffsetAPI_ThruSections ts(true, true);
    ts.AddWire(polygon(-h / 2, r));
    if (topR > 0.0)
      ts.AddWire(polygon(h / 2, topR));
    else
      ts.AddVertex(BRepBuilderAPI_MakeVertex(gp_Pnt(0, 0, h / 2)).Vertex());
    ts.Build();
    if (!ts.IsDone()) return eGeneralModelingFailure;
    return solidResult(ts.Shape(), body);
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::extrude(const OdMdBody& region, double height, double taper, OdMdBody& solid) {
  solid = OdMdBody();
  if (region.isNull() || region.kind() != kRegion) return eInvalidInput;
  if (!(std::fabs(height) > 0.0) || !(std::fabs(taper) < M_PI / 2)) return eInvalidInput;
  OdGePoint3d o;
  OdGeVector3d n;
  if (region.regionPlane(o, n) != eOk) return eNotPlanar;
  if (taper == 0.0) return extrudeAlong(region, n * height, solid);
  try {
    TopoDS_Compound all;
    BRep_Builder b;
    b.MakeCompound(all);
    int count = 0;
    for (TopExp_Explorer ex(region.impl()->shape, TopAbs_FACE); ex.More(); ex.Next()) {
      TopoDS_Face f = TopoDS::Face(ex.Current());
      // The draft narrows the solid when the angle is positive; the
      // kernel measures the height along the drafted sides.
      LocOpe_DPrism dp(f, std::fabs(height) / std::cos(taper), taper);
      if (!dp.IsDone()) return eGeneralModelingFailure;
      TopoDS_Shape s = dp.Shape();
      if (height < 0.0) {
        // The same solid mirrored through the region's plane.
        gp_Trsf m;
        m.SetMirror(gp_Ax2(toPnt(o), gp_Dir(n.x, n.y, n.z)));
        s = BRepBuilderAPI_Transform(s, m, true).Shape();
      }
      b.Add(all, s);
      ++count;
    }
    if (count == 0) return eInvalidInput;
    return solidResult(count == 1 ? TopoDS_Shape(TopExp_Explorer(all, TopAbs_SOLID).Current()) : TopoDS_Shape(all), solid);
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::extrudeAlong(const OdMdBody& region, const OdGeVector3d& dir, OdMdBody& solid) {
  solid = OdMdBody();
  if (region.isNull() || region.kind() != kRegion || dir.isZeroLength()) return eInvalidInput;
  OdGePoint3d o;
  OdGeVector3d n;
  if (region.regionPlane(o, n) != eOk) return eNotPlanar;
  if (std::fabs(dir.normal().dotProduct(n)) < 1e-9) return eInvalidInput;
  try {
    BRepPrimAPI_MakePrism mk(region.impl()->shape, toVec(dir), true);
    if (!mk.IsDone()) return eGeneralModelingFailure;
    return solidResult(mk.Shape(), solid);
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::revolve(const OdMdBody& region, const OdGePoint3d& axisPoint, const OdGeVector3d& axisDir,
                           double angle, OdMdBody& solid) {
  solid = OdMdBody();
  if (region.isNull() || region.kind() != kRegion || axisDir.isZeroLength() || !(std::fabs(angle) > 0.0))
    return eInvalidInput;
  try {
    gp_Ax1 ax(toPnt(axisPoint), gp_Dir(axisDir.x, axisDir.y, axisDir.z));
    double a = std::fabs(angle) >= 2.0 * M_PI ? 2.0 * M_PI : angle;
    BRepPrimAPI_MakeRevol mk(region.impl()->shape, ax, a, true);
    if (!mk.IsDone()) return eGeneralModelingFailure;
    return solidResult(mk.Shape(), solid);
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}
