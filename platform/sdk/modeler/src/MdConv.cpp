#include "MdConv.h"

#include <cmath>
#include <memory>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeEllipArc3d.h"
#include "GeInterval.h"
#include "GeLineSeg3d.h"
#include "GeNurbCurve3d.h"
#include "GePolyline3d.h"
#include "MdImpl.h"

namespace odmd {

namespace {

const double kTwoPi = 2.0 * M_PI;

bool addEdge(BRepBuilderAPI_MakeEdge& mk, std::vector<TopoDS_Edge>& edges) {
  if (!mk.IsDone()) return false;
  edges.push_back(mk.Edge());
  return true;
}

gp_Dir dirOf(const OdGeVector3d& v) { return gp_Dir(v.x, v.y, v.z); }

}  // namespace

Handle(Geom_BSplineCurve) toBSpline(const OdGeNurbCurve3d& in) {
  OdGeNurbCurve3d nurb(in);
  if (nurb.isPeriodicDefinition()) nurb.makeNonPeriodic();
  int degree = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knots;
  OdGePoint3dArray cps;
  OdGeDoubleArray weights;
  nurb.getDefinitionData(degree, rational, periodic, knots, cps, weights);
  int n = int(cps.size());
  if (degree < 1 || n < degree + 1 || knots.length() != n + degree + 1) return nullptr;
  // Distinct knots with their multiplicities.
  std::vector<double> values;
  std::vector<int> mults;
  for (int i = 0; i < knots.length(); ++i) {
    double k = knots[i];
    if (!values.empty() && std::fabs(k - values.back()) <= 1e-12 * (1.0 + std::fabs(k))) {
      ++mults.back();
    } else {
      values.push_back(k);
      mults.push_back(1);
    }
  }
  for (int& m : mults)
    if (m > degree + 1) return nullptr;
  TColgp_Array1OfPnt poles(1, n);
  for (int i = 0; i < n; ++i) poles.SetValue(i + 1, toPnt(cps[unsigned(i)]));
  TColStd_Array1OfReal kv(1, int(values.size()));
  TColStd_Array1OfInteger km(1, int(values.size()));
  for (size_t i = 0; i < values.size(); ++i) {
    kv.SetValue(int(i) + 1, values[i]);
    km.SetValue(int(i) + 1, mults[i]);
  }
  try {
    if (rational && int(weights.size()) == n) {
      TColStd_Array1OfReal w(1, n);
      for (int i = 0; i < n; ++i) {
        if (!(weights[unsigned(i)] > 0.0)) return nullptr;
        w.SetValue(i + 1, weights[unsigned(i)]);
      }
      return new Geom_BSplineCurve(poles, w, kv, km, degree);
    }
    return new Geom_BSplineCurve(poles, kv, km, degree);
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

OdGeNurbCurve3d* toGeNurb(const Handle(Geom_BSplineCurve)& bs) {
  if (bs.IsNull()) return nullptr;
  Handle(Geom_BSplineCurve) c = bs;
  if (c->IsPeriodic()) {
    c = Handle(Geom_BSplineCurve)::DownCast(c->Copy());
    c->SetNotPeriodic();
  }
  int n = c->NbPoles();
  OdGePoint3dArray cps;
  OdGeDoubleArray weights;
  for (int i = 1; i <= n; ++i) cps.append(toGe(c->Pole(i)));
  bool rational = c->IsRational();
  if (rational)
    for (int i = 1; i <= n; ++i) weights.append(c->Weight(i));
  OdGeDoubleArray flat;
  for (int i = 1; i <= c->NbKnots(); ++i)
    for (int m = 0; m < c->Multiplicity(i); ++m) flat.append(c->Knot(i));
  OdGeKnotVector knots(flat);
  auto* out = new OdGeNurbCurve3d();
  out->set(c->Degree(), knots, cps, weights, false);
  return out;
}

bool toEdges(const OdGeCurve3d& curve, std::vector<TopoDS_Edge>& edges) {
  try {
    switch (curve.type()) {
      case OdGe::kLineSeg3d: {
        const auto& s = static_cast<const OdGeLineSeg3d&>(curve);
        if (s.startPoint().isEqualTo(s.endPoint())) return false;
        BRepBuilderAPI_MakeEdge mk(toPnt(s.startPoint()), toPnt(s.endPoint()));
        return addEdge(mk, edges);
      }
      case OdGe::kCircArc3d: {
        const auto& a = static_cast<const OdGeCircArc3d&>(curve);
        if (!(a.radius() > 0.0) || a.normal().isZeroLength()) return false;
        gp_Ax2 ax(toPnt(a.center()), dirOf(a.normal()), dirOf(a.refVec()));
        Handle(Geom_Circle) c = new Geom_Circle(ax, a.radius());
        double s = a.startAng(), e = a.endAng();
        if (e - s >= kTwoPi - 1e-12) {
          BRepBuilderAPI_MakeEdge mk(c);
          return addEdge(mk, edges);
        }
        BRepBuilderAPI_MakeEdge mk(c, s, e);
        return addEdge(mk, edges);
      }
      case OdGe::kEllipArc3d: {
        const auto& el = static_cast<const OdGeEllipArc3d&>(curve);
        OdGeVector3d major = el.majorAxis().normal(), minor = el.minorAxis().normal();
        double a = el.majorRadius(), b = el.minorRadius();
        double s = el.startAng(), e = el.endAng();
        if (!(a > 0.0) || !(b > 0.0)) return false;
        bool full = e - s >= kTwoPi - 1e-12;
        OdGeVector3d x = major, y = minor;
        if (b > a) {
          // The kernel wants the longer axis first: turn the parameter a
          // quarter on.
          std::swap(a, b);
          x = minor;
          y = -major;
          s -= M_PI / 2.0;
          e -= M_PI / 2.0;
        }
        OdGeVector3d n = x.crossProduct(y);
        if (n.isZeroLength()) return false;
        gp_Ax2 ax(toPnt(el.center()), dirOf(n), dirOf(x));
        Handle(Geom_Ellipse) c = new Geom_Ellipse(ax, a, b);
        if (full) {
          BRepBuilderAPI_MakeEdge mk(c);
          return addEdge(mk, edges);
        }
        BRepBuilderAPI_MakeEdge mk(c, s, e);
        return addEdge(mk, edges);
      }
      case OdGe::kNurbCurve3d: {
        Handle(Geom_BSplineCurve) bs = toBSpline(static_cast<const OdGeNurbCurve3d&>(curve));
        if (bs.IsNull()) return false;
        BRepBuilderAPI_MakeEdge mk(bs);
        return addEdge(mk, edges);
      }
      case OdGe::kCompositeCrv3d: {
        const auto& cc = static_cast<const OdGeCompositeCurve3d&>(curve);
        bool any = false;
        for (int i = 0; i < cc.numCurves(); ++i) {
          const OdGeCurve3d* piece = cc.curveAt(i);
          if (piece && toEdges(*piece, edges)) any = true;
        }
        return any;
      }
      case OdGe::kPolyline3d: {
        const auto& pl = static_cast<const OdGePolyline3d&>(curve);
        bool any = false;
        for (int i = 0; i < pl.numSegments(); ++i) {
          std::unique_ptr<OdGeCurve3d> seg(pl.segmentAt(i));
          if (seg && toEdges(*seg, edges)) any = true;
        }
        return any;
      }
      default: {
        OdGeInterval iv;
        curve.getInterval(iv);
        if (!iv.isBounded()) return false;
        std::unique_ptr<OdGeNurbCurve3d> nurb(curve.toNurbs());
        if (!nurb) return false;
        return toEdges(*nurb, edges);
      }
    }
  } catch (const Standard_Failure&) {
    return false;
  }
}

OdGeCurve3d* toGeCurve(const TopoDS_Edge& edge) {
  if (edge.IsNull() || BRep_Tool::Degenerated(edge)) return nullptr;
  try {
    BRepAdaptor_Curve ad(edge);
    double f = ad.FirstParameter(), l = ad.LastParameter();
    switch (ad.GetType()) {
      case GeomAbs_Line:
        return new OdGeLineSeg3d(toGe(ad.Value(f)), toGe(ad.Value(l)));
      case GeomAbs_Circle: {
        gp_Circ c = ad.Circle();
        const gp_Ax2& ax = c.Position();
        return new OdGeCircArc3d(toGe(gp_Pnt(ax.Location())), toGe(gp_Vec(ax.Direction())),
                                 toGe(gp_Vec(ax.XDirection())), c.Radius(), f, l);
      }
      case GeomAbs_Ellipse: {
        gp_Elips e = ad.Ellipse();
        const gp_Ax2& ax = e.Position();
        return new OdGeEllipArc3d(toGe(gp_Pnt(ax.Location())), toGe(gp_Vec(ax.XDirection())),
                                  toGe(gp_Vec(ax.YDirection())), e.MajorRadius(), e.MinorRadius(), f, l);
      }
      default: {
        Handle(Geom_Curve) c = BRep_Tool::Curve(edge, f, l);
        if (c.IsNull()) return nullptr;
        Handle(Geom_TrimmedCurve) tc = new Geom_TrimmedCurve(c, f, l);
        Handle(Geom_BSplineCurve) bs = GeomConvert::CurveToBSplineCurve(tc);
        return toGeNurb(bs);
      }
    }
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

}  // namespace odmd
