// ACIS records to kernel shapes and back.
//
// Mapped: bodies, lumps, shells, faces, loops, coedges, edges, vertices,
// points, the body transform; planes, cones and cylinders (circular and
// elliptic cylinders), spheres, tori and B-spline surfaces; lines,
// circles, ellipses and B-spline curves. Anything else (procedural
// surfaces and curves without a spline form, attributes) leaves the body
// incomplete: the entity then keeps its data as read.
#include "MdAcis.h"

#include <cmath>
#include <ctime>
#include <map>
#include <sstream>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <ElCLib.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Shape.hxx>
#include <ShapeFix_Shell.hxx>
#include <ShapeFix_Solid.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include "MdImpl.h"

using namespace odmd;

namespace {

typedef OdMdAcisToken Tok;

// The largest coordinate the modeller takes from ACIS data, and the
// smallest radius.
const double kLimit = 1e10;
const double kTiny = 1e-9;

// ---- reading values of a record in either form ------------------------------------

class Cursor {
 public:
  Cursor(const OdMdAcisRecord& r, int version) : m_t(r.tokens) {
    // The common part: attribute pointer, id, pattern pointer.
    pointer();
    if (version >= 700) {
      if (more() && m_t[m_p].isNumeric()) ++m_p;
      bool attrib = r.type.size() >= 6 && r.type.compare(r.type.size() - 6, 6, "attrib") == 0;
      if (!attrib && r.type != "transform" && r.type != "asmheader" && more() && m_t[m_p].kind == Tok::kPointer) ++m_p;
    }
  }
  bool ok() const { return m_ok; }
  bool more() const { return m_p < m_t.size(); }
  const Tok* peek() const { return more() ? &m_t[m_p] : nullptr; }

  std::int64_t pointer() {
    if (!more() || m_t[m_p].kind != Tok::kPointer) return fail(), -1;
    return m_t[m_p++].i;
  }
  // Values beyond any drawing (and not numbers at all) stop the mapping:
  // the kernel is not made for them.
  static bool sane(double v) { return v == v && std::fabs(v) <= kLimit; }
  double real() {
    if (!more() || !m_t[m_p].isNumeric()) return fail(), 0.0;
    double v = m_t[m_p++].real();
    if (!sane(v)) return fail(), 0.0;
    return v;
  }
  // Counts and degrees: anything out of the 32-bit range reads as -1.
  std::int64_t integer() {
    double v = real();
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return -1;
    return std::int64_t(std::llround(v));
  }
  // An integer the binary form has before a pointer.
  void skipSabInt() {
    if (more() && m_t[m_p].isNumeric()) ++m_p;
  }
  gp_XYZ vec() {
    if (more() && (m_t[m_p].kind == Tok::kPosition || m_t[m_p].kind == Tok::kVector)) {
      const Tok& t = m_t[m_p++];
      if (!sane(t.v[0]) || !sane(t.v[1]) || !sane(t.v[2])) return fail(), gp_XYZ();
      return gp_XYZ(t.v[0], t.v[1], t.v[2]);
    }
    double x = real(), y = real(), z = real();
    return gp_XYZ(x, y, z);
  }
  bool logical(const char* trueWord, const char* falseWord) {
    if (!more()) return fail(), false;
    const Tok& t = m_t[m_p];
    if (t.kind == Tok::kTrue || t.kind == Tok::kFalse) {
      ++m_p;
      return t.kind == Tok::kTrue;
    }
    if (t.kind == Tok::kWord && (t.s == trueWord || t.s == falseWord)) {
      ++m_p;
      return t.s == trueWord;
    }
    if (t.kind == Tok::kEnum || t.kind == Tok::kInt) {
      ++m_p;
      return t.i != 0;
    }
    return fail(), false;
  }
  // An interval bound: infinite or a value.
  void interval() {
    if (logical("F", "I")) real();
  }
  std::string word() {
    if (!more()) return fail(), std::string();
    const Tok& t = m_t[m_p];
    if (t.kind == Tok::kWord || t.kind == Tok::kIdent || t.kind == Tok::kString) {
      ++m_p;
      return t.s;
    }
    return fail(), std::string();
  }
  bool open() {
    if (more() && m_t[m_p].kind == Tok::kOpen) {
      ++m_p;
      return true;
    }
    return fail(), false;
  }
  void fail() { m_ok = false; }
  size_t pos() const { return m_p; }
  void setPos(size_t p) { m_p = p; }
  const std::vector<Tok>& tokens() const { return m_t; }

 private:
  const std::vector<Tok>& m_t;
  size_t m_p = 0;
  bool m_ok = true;
};

// ---- B-splines of the ACIS form ----------------------------------------------------
// nubs|nurbs degree open|closed|periodic count (knot multiplicity)... points
// The end knots carry the degree as multiplicity (one less than the
// kernel's clamped form).

struct KnotRun {
  std::vector<double> knots;
  std::vector<int> mults;
};

bool readKnots(Cursor& c, int count, int degree, KnotRun& kr, int& poles) {
  if (count < 2 || count > 100000) return false;
  int sum = 0;
  for (int i = 0; i < count && c.ok(); ++i) {
    kr.knots.push_back(c.real());
    int m = int(c.integer());
    if (m < 1 || m > degree + 1) return false;
    kr.mults.push_back(m);
    sum += m;
  }
  if (!c.ok()) return false;
  for (size_t i = 1; i < kr.knots.size(); ++i)
    if (!(kr.knots[i] > kr.knots[i - 1])) return false;
  // Clamp the ends as the kernel wants them.
  if (kr.mults.front() == degree + 1 && kr.mults.back() == degree + 1) {
    poles = sum - degree - 1;
  } else {
    poles = sum - degree + 1;
    kr.mults.front() = degree + 1;
    kr.mults.back() = degree + 1;
  }
  return poles >= degree + 1;
}

Handle(Geom_BSplineCurve) readBs3Curve(Cursor& c) {
  std::string kind = c.word();
  if (kind != "nubs" && kind != "nurbs") return nullptr;
  bool rational = kind == "nurbs";
  int degree = int(c.integer());
  std::string closure = c.word();
  if (!c.ok() || degree < 1 || degree > 25 || closure == "periodic") return nullptr;
  int count = int(c.integer());
  KnotRun kr;
  int n = 0;
  if (!c.ok() || !readKnots(c, count, degree, kr, n) || n > 1000000) return nullptr;
  TColgp_Array1OfPnt poles(1, n);
  TColStd_Array1OfReal weights(1, n);
  for (int i = 1; i <= n && c.ok(); ++i) {
    gp_XYZ p = c.vec();
    poles.SetValue(i, gp_Pnt(p));
    weights.SetValue(i, rational ? c.real() : 1.0);
    if (!(weights.Value(i) > 0.0)) return nullptr;
  }
  if (!c.ok()) return nullptr;
  TColStd_Array1OfReal kv(1, int(kr.knots.size()));
  TColStd_Array1OfInteger km(1, int(kr.knots.size()));
  for (size_t i = 0; i < kr.knots.size(); ++i) {
    kv.SetValue(int(i) + 1, kr.knots[i]);
    km.SetValue(int(i) + 1, kr.mults[i]);
  }
  try {
    if (rational) return new Geom_BSplineCurve(poles, weights, kv, km, degree);
    return new Geom_BSplineCurve(poles, kv, km, degree);
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

Handle(Geom_BSplineSurface) readBs3Surface(Cursor& c) {
  std::string kind = c.word();
  if (kind != "nubs" && kind != "nurbs") return nullptr;
  bool rational = kind == "nurbs";
  int ud = int(c.integer()), vd = int(c.integer());
  std::string uc = c.word(), vc = c.word();
  c.word();  // singularity in u
  c.word();  // and in v
  if (!c.ok() || ud < 1 || vd < 1 || ud > 25 || vd > 25 || uc == "periodic" || vc == "periodic") return nullptr;
  int nuk = int(c.integer()), nvk = int(c.integer());
  KnotRun ku, kv;
  int nu = 0, nv = 0;
  if (!c.ok() || !readKnots(c, nuk, ud, ku, nu) || !readKnots(c, nvk, vd, kv, nv)) return nullptr;
  if (double(nu) * double(nv) > 4e6) return nullptr;
  TColgp_Array2OfPnt poles(1, nu, 1, nv);
  TColStd_Array2OfReal weights(1, nu, 1, nv);
  for (int i = 1; i <= nu && c.ok(); ++i) {
    for (int j = 1; j <= nv && c.ok(); ++j) {
      gp_XYZ p = c.vec();
      poles.SetValue(i, j, gp_Pnt(p));
      weights.SetValue(i, j, rational ? c.real() : 1.0);
      if (!(weights.Value(i, j) > 0.0)) return nullptr;
    }
  }
  if (!c.ok()) return nullptr;
  auto arrays = [](const KnotRun& k, TColStd_Array1OfReal& a, TColStd_Array1OfInteger& m) {
    for (size_t i = 0; i < k.knots.size(); ++i) {
      a.SetValue(int(i) + 1, k.knots[i]);
      m.SetValue(int(i) + 1, k.mults[i]);
    }
  };
  TColStd_Array1OfReal uk(1, int(ku.knots.size())), vk(1, int(kv.knots.size()));
  TColStd_Array1OfInteger um(1, int(ku.knots.size())), vm(1, int(kv.knots.size()));
  arrays(ku, uk, um);
  arrays(kv, vk, vm);
  try {
    if (rational) return new Geom_BSplineSurface(poles, weights, uk, vk, um, vm, ud, vd);
    return new Geom_BSplineSurface(poles, uk, vk, um, vm, ud, vd);
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

// The first spline form inside the braces of a procedural record: an
// exact spline ("exactcur", "exactsur") is complete, others are the
// approximations their records carry.
template <typename T, typename F>
T findSpline(Cursor& c, const char* exactName, bool& exact, F read) {
  exact = false;
  if (!c.open()) return nullptr;
  size_t start = c.pos();
  const auto& toks = c.tokens();
  std::string sub = c.word();
  exact = sub == exactName;
  for (size_t k = start; k < toks.size(); ++k) {
    const Tok& t = toks[k];
    if ((t.kind == Tok::kWord || t.kind == Tok::kIdent) && (t.s == "nubs" || t.s == "nurbs")) {
      Cursor probe = c;
      probe.setPos(k);
      T r = read(probe);
      if (!r.IsNull()) return r;
      if (exact) return nullptr;
    }
  }
  return nullptr;
}

// ---- reader -----------------------------------------------------------------------------

class Reader {
 public:
  Reader(const OdMdAcisData& d) : m_d(d), m_tol(std::max(Precision::Confusion(), d.resabs * std::fabs(d.unitsScale))) {}

  bool complete() const { return m_complete; }

  OdMdBody body(int rec, OdMdBody::Kind kind) {
    Cursor c = cursor(rec);
    std::int64_t lump = c.pointer();
    std::int64_t wire = c.pointer();
    std::int64_t xf = c.pointer();
    if (!c.ok()) return incomplete();
    if (wire >= 0) m_complete = false;  // wire bodies are not mapped
    std::vector<TopoDS_Shape> lumps;
    std::vector<TopoDS_Face> allFaces;
    for (int guard = 0; lump >= 0 && guard < int(m_d.records.size()); ++guard) {
      if (!isType(lump, "lump")) return incomplete();
      Cursor lc = cursor(int(lump));
      std::int64_t next = lc.pointer();
      std::int64_t shell = lc.pointer();
      std::vector<TopoDS_Shell> shells;
      for (int g2 = 0; shell >= 0 && g2 < int(m_d.records.size()); ++g2) {
        if (!isType(shell, "shell")) return incomplete();
        Cursor sc = cursor(int(shell));
        std::int64_t nextShell = sc.pointer();
        sc.pointer();  // subshell
        std::int64_t face = sc.pointer();
        TopoDS_Shell sh;
        BRep_Builder b;
        b.MakeShell(sh);
        int faces = 0;
        for (int g3 = 0; face >= 0 && g3 < int(m_d.records.size()); ++g3) {
          std::int64_t nextFace = -1;
          TopoDS_Face f = makeFace(face, nextFace);
          if (!f.IsNull()) {
            b.Add(sh, f);
            allFaces.push_back(f);
            ++faces;
          }
          face = nextFace;
        }
        if (faces > 0) shells.push_back(sh);
        shell = nextShell;
      }
      if (!shells.empty()) lumps.push_back(makeLump(shells, kind));
      lump = next;
    }
    if (lumps.empty()) return incomplete();
    TopoDS_Shape shape;
    if (kind == OdMdBody::kRegion) {
      // A region is its faces.
      TopoDS_Compound cmp;
      BRep_Builder b;
      b.MakeCompound(cmp);
      int n = 0;
      TopoDS_Shape one;
      for (const TopoDS_Shape& l : lumps)
        for (TopExp_Explorer ex(l, TopAbs_FACE); ex.More(); ex.Next(), ++n) {
          b.Add(cmp, ex.Current());
          one = ex.Current();
        }
      shape = n == 1 ? one : TopoDS_Shape(cmp);
    } else if (lumps.size() == 1) {
      shape = lumps[0];
    } else {
      TopoDS_Compound cmp;
      BRep_Builder b;
      b.MakeCompound(cmp);
      for (const TopoDS_Shape& l : lumps) b.Add(cmp, l);
      shape = cmp;
    }
    if (xf >= 0) {
      gp_Trsf t;
      if (transform(int(xf), t)) shape = shape.Moved(TopLoc_Location(t));
      else m_complete = false;
    }
    if (std::fabs(m_d.unitsScale - 1.0) > 1e-12 && m_d.unitsScale > 0.0) {
      // Data in other units than the drawing's: taken as the numbers say.
    }
    OdMdBody out = makeBody(shape, kind);
    if (out.isNull()) m_complete = false;
    return out;
  }

 private:
  OdMdBody incomplete() {
    m_complete = false;
    return OdMdBody();
  }
  bool isType(std::int64_t rec, const char* type) const {
    return rec >= 0 && rec < std::int64_t(m_d.records.size()) && m_d.records[size_t(rec)].type == type;
  }
  Cursor cursor(int rec) const { return Cursor(m_d.records[size_t(rec)], m_d.version); }

  // Repairs what the file leaves to the reader: parameter curves, the
  // seams of closed surfaces, tolerances, orientations. The whole shape is
  // fixed at once so that faces keep sharing their edges.
  static TopoDS_Shape fixed(const TopoDS_Shape& s) {
    ShapeFix_Shape fix(s);
    fix.Perform();
    return fix.Shape();
  }

  TopoDS_Shape makeLump(const std::vector<TopoDS_Shell>& shells, OdMdBody::Kind kind) {
    BRep_Builder b;
    TopoDS_Compound all;
    b.MakeCompound(all);
    for (const TopoDS_Shell& s : shells) b.Add(all, s);
    TopoDS_Shape shape = fixed(all);
    if (kind == OdMdBody::kRegion) return shape;
    std::vector<TopoDS_Shell> fixedShells;
    bool closed = true;
    for (TopExp_Explorer ex(shape, TopAbs_SHELL); ex.More(); ex.Next()) {
      fixedShells.push_back(TopoDS::Shell(ex.Current()));
      closed = closed && BRep_Tool::IsClosed(ex.Current());
    }
    if (closed && !fixedShells.empty() && (kind == OdMdBody::kSolid || kind == OdMdBody::kEmpty)) {
      TopoDS_Solid so;
      b.MakeSolid(so);
      for (const TopoDS_Shell& s : fixedShells) b.Add(so, s);
      ShapeFix_Solid fs(so);
      fs.Perform();
      TopoDS_Shape r = fs.Shape();
      // Inside-out solids are turned.
      GProp_GProps g;
      BRepGProp::VolumeProperties(r, g);
      if (g.Mass() < 0) r.Reverse();
      return r;
    }
    if (kind == OdMdBody::kSolid) m_complete = false;
    return shape;
  }

  TopoDS_Face makeFace(std::int64_t rec, std::int64_t& next) {
    next = -1;
    if (!isType(rec, "face")) {
      m_complete = false;
      return TopoDS_Face();
    }
    Cursor c = cursor(int(rec));
    next = c.pointer();
    std::int64_t loop = c.pointer();
    c.pointer();  // shell
    c.pointer();  // subshell
    std::int64_t surfRec = c.pointer();
    bool reversed = c.logical("reversed", "forward");
    if (!c.ok()) {
      m_complete = false;
      return TopoDS_Face();
    }
    Handle(Geom_Surface) surf = surface(surfRec);
    if (surf.IsNull()) {
      m_complete = false;
      return TopoDS_Face();
    }
    try {
      TopoDS_Face face;
      if (loop < 0) {
        // A face without loops covers its whole surface (spheres, tori).
        BRepBuilderAPI_MakeFace mf(surf, Precision::Confusion());
        if (!mf.IsDone()) {
          m_complete = false;
          return TopoDS_Face();
        }
        face = mf.Face();
      } else {
        BRep_Builder b;
        b.MakeFace(face, surf, m_tol);
        for (int guard = 0; loop >= 0 && guard < int(m_d.records.size()); ++guard) {
          if (!isType(loop, "loop")) {
            m_complete = false;
            return TopoDS_Face();
          }
          Cursor lc = cursor(int(loop));
          std::int64_t nextLoop = lc.pointer();
          std::int64_t first = lc.pointer();
          TopoDS_Wire w;
          b.MakeWire(w);
          std::int64_t co = first;
          int count = 0;
          for (int g2 = 0; co >= 0 && g2 < int(m_d.records.size()); ++g2) {
            if (!isType(co, "coedge")) {
              m_complete = false;
              return TopoDS_Face();
            }
            Cursor cc = cursor(int(co));
            std::int64_t nextCo = cc.pointer();
            cc.pointer();  // previous
            cc.pointer();  // partner
            std::int64_t edgeRec = cc.pointer();
            bool coRev = cc.logical("reversed", "forward");
            if (!cc.ok()) {
              m_complete = false;
              return TopoDS_Face();
            }
            TopoDS_Edge e = edge(edgeRec);
            if (e.IsNull()) {
              m_complete = false;
              return TopoDS_Face();
            }
            if (coRev) e.Reverse();
            // The loops run about the face's own normal; the kernel's run
            // about the surface's, and the face is turned after.
            if (reversed) e.Reverse();
            b.Add(w, e);
            ++count;
            co = nextCo;
            if (co == first) break;
          }
          if (count > 0) b.Add(face, w);
          loop = nextLoop;
        }
      }
      if (reversed) face.Reverse();
      return face;
    } catch (const Standard_Failure&) {
      m_complete = false;
      return TopoDS_Face();
    }
  }

  TopoDS_Vertex vertex(std::int64_t rec) {
    auto it = m_vertices.find(rec);
    if (it != m_vertices.end()) return it->second;
    TopoDS_Vertex v;
    if (!isType(rec, "vertex")) return v;
    Cursor c = cursor(int(rec));
    c.pointer();  // edge
    c.skipSabInt();
    std::int64_t pt = c.pointer();
    if (!c.ok() || !isType(pt, "point")) return v;
    Cursor pc = cursor(int(pt));
    gp_XYZ p = pc.vec();
    if (!pc.ok()) return v;
    BRep_Builder b;
    b.MakeVertex(v, gp_Pnt(p), m_tol);
    m_vertices[rec] = v;
    return v;
  }

  static double paramOf(const Handle(Geom_Curve)& c, const gp_Pnt& p) {
    GeomAdaptor_Curve ad(c);
    switch (ad.GetType()) {
      case GeomAbs_Line: return ElCLib::Parameter(ad.Line(), p);
      case GeomAbs_Circle: return ElCLib::Parameter(ad.Circle(), p);
      case GeomAbs_Ellipse: return ElCLib::Parameter(ad.Ellipse(), p);
      default: {
        GeomAPI_ProjectPointOnCurve pr(p, c);
        if (pr.NbPoints() == 0) return c->FirstParameter();
        return pr.LowerDistanceParameter();
      }
    }
  }

  // The edge as the file means it: running from its start vertex to its
  // end vertex.
  TopoDS_Edge edge(std::int64_t rec) {
    auto it = m_edges.find(rec);
    if (it != m_edges.end()) return it->second;
    TopoDS_Edge e;
    if (!isType(rec, "edge")) return e;
    Cursor c = cursor(int(rec));
    std::int64_t sv = c.pointer();
    double sp = 0.0, ep = 0.0;
    bool params = m_d.version >= 500;
    if (params) sp = c.real();
    std::int64_t ev = c.pointer();
    if (params) ep = c.real();
    c.pointer();  // coedge
    std::int64_t cur = c.pointer();
    bool rev = c.logical("reversed", "forward");
    if (!c.ok()) return e;
    Handle(Geom_Curve) crv = curve(cur);
    if (crv.IsNull()) return e;
    TopoDS_Vertex v1 = vertex(sv), v2 = vertex(ev);
    try {
      double a, b;
      TopoDS_Vertex va, vb;
      if (!v1.IsNull() && !v2.IsNull()) {
        gp_Pnt p1 = BRep_Tool::Pnt(v1), p2 = BRep_Tool::Pnt(v2);
        // In the curve's direction: from a to b.
        va = rev ? v2 : v1;
        vb = rev ? v1 : v2;
        a = paramOf(crv, BRep_Tool::Pnt(va));
        b = paramOf(crv, BRep_Tool::Pnt(vb));
        if (crv->IsPeriodic()) {
          double per = crv->Period();
          while (b <= a + 1e-12) b += per;
          if (p1.Distance(p2) <= m_tol && b - a < per * 0.5) b = a + per;
          if (v1.IsSame(v2)) b = a + per;
        }
      } else {
        if (!crv->IsPeriodic()) return e;
        a = rev ? -ep : sp;
        b = a + crv->Period();
      }
      BRepBuilderAPI_MakeEdge mk = (!va.IsNull() && !vb.IsNull()) ? BRepBuilderAPI_MakeEdge(crv, va, vb, a, b)
                                                                  : BRepBuilderAPI_MakeEdge(crv, a, b);
      if (!mk.IsDone()) return e;
      e = mk.Edge();
      if (rev) e.Reverse();
      m_edges[rec] = e;
      return e;
    } catch (const Standard_Failure&) {
      return TopoDS_Edge();
    }
  }

  Handle(Geom_Curve) curve(std::int64_t rec) {
    if (rec < 0 || rec >= std::int64_t(m_d.records.size())) return nullptr;
    const OdMdAcisRecord& r = m_d.records[size_t(rec)];
    Cursor c = cursor(int(rec));
    try {
      if (r.type == "straight-curve") {
        gp_XYZ root = c.vec(), dir = c.vec();
        if (!c.ok() || dir.Modulus() < 1e-300) return nullptr;
        return new Geom_Line(gp_Pnt(root), gp_Dir(dir));
      }
      if (r.type == "ellipse-curve") {
        gp_XYZ ctr = c.vec(), n = c.vec(), maj = c.vec();
        double ratio = c.real();
        if (!c.ok() || n.Modulus() < 1e-300 || maj.Modulus() < kTiny || !(ratio > 1e-9) || ratio > 1e9) return nullptr;
        double R = maj.Modulus();
        gp_Ax2 ax{gp_Pnt(ctr), gp_Dir(n), gp_Dir(maj)};
        if (std::fabs(ratio - 1.0) < 1e-12) return new Geom_Circle(ax, R);
        if (ratio > 1.0) {
          // The longer axis first; the parameter turns a quarter.
          gp_Ax2 ax2(gp_Pnt(ctr), gp_Dir(n), ax.YDirection());
          m_complete = false;
          return new Geom_Ellipse(ax2, R * ratio, R);
        }
        return new Geom_Ellipse(ax, R, R * ratio);
      }
      if (r.type == "intcurve-curve") {
        bool rev = c.logical("reversed", "forward");
        bool exact = false;
        Handle(Geom_BSplineCurve) bs =
            findSpline<Handle(Geom_BSplineCurve)>(c, "exactcur", exact, [](Cursor& k) { return readBs3Curve(k); });
        if (bs.IsNull()) return nullptr;
        if (!exact) m_complete = false;
        if (rev) bs->Reverse();
        return bs;
      }
    } catch (const Standard_Failure&) {
    }
    return nullptr;
  }

  Handle(Geom_Surface) surface(std::int64_t rec) {
    if (rec < 0 || rec >= std::int64_t(m_d.records.size())) return nullptr;
    const OdMdAcisRecord& r = m_d.records[size_t(rec)];
    Cursor c = cursor(int(rec));
    try {
      if (r.type == "plane-surface") {
        gp_XYZ root = c.vec(), n = c.vec(), u = c.vec();
        if (!c.ok() || n.Modulus() < 1e-300) return nullptr;
        gp_Dir dn(n);
        gp_Ax3 ax = (u.Modulus() > 1e-300 && !gp_Dir(u).IsParallel(dn, 1e-9)) ? gp_Ax3(gp_Pnt(root), dn, gp_Dir(u))
                                                                          : gp_Ax3(gp_Pnt(root), dn);
        return new Geom_Plane(ax);
      }
      if (r.type == "cone-surface") {
        gp_XYZ ctr = c.vec(), n = c.vec(), maj = c.vec();
        double ratio = c.real();
        c.interval();
        c.interval();
        double sn = c.real(), cs = c.real();
        if (!c.ok() || n.Modulus() < 1e-300 || maj.Modulus() < kTiny || !(ratio > 1e-9) || ratio > 1e9) return nullptr;
        double R = maj.Modulus();
        gp_Ax3 ax{gp_Pnt(ctr), gp_Dir(n), gp_Dir(maj)};
        if (std::fabs(sn) < 1e-12) {
          if (std::fabs(ratio - 1.0) < 1e-12) return new Geom_CylindricalSurface(ax, R);
          // An elliptic cylinder: the ellipse swept along the axis.
          Handle(Geom_Ellipse) el = ratio < 1.0 ? new Geom_Ellipse(ax.Ax2(), R, R * ratio)
                                                 : new Geom_Ellipse(gp_Ax2(gp_Pnt(ctr), gp_Dir(n), ax.YDirection()),
                                                                    R * ratio, R);
          return new Geom_SurfaceOfLinearExtrusion(el, gp_Dir(n));
        }
        if (std::fabs(ratio - 1.0) > 1e-12) return nullptr;  // elliptic cones are not mapped
        if (cs < 0) {
          sn = -sn;
          cs = -cs;
        }
        double ang = std::atan2(sn, cs);
        if (!(std::fabs(ang) < M_PI / 2 - 1e-9)) return nullptr;
        return new Geom_ConicalSurface(ax, ang, R);
      }
      if (r.type == "sphere-surface") {
        gp_XYZ ctr = c.vec();
        double R = c.real();
        gp_XYZ u = c.vec(), pole = c.vec();
        if (!c.ok() || !(std::fabs(R) > kTiny) || pole.Modulus() < 1e-300) return nullptr;
        gp_Dir dp(pole);
        gp_Ax3 ax = (u.Modulus() > 1e-300 && !gp_Dir(u).IsParallel(dp, 1e-9)) ? gp_Ax3(gp_Pnt(ctr), dp, gp_Dir(u))
                                                                           : gp_Ax3(gp_Pnt(ctr), dp);
        return new Geom_SphericalSurface(ax, std::fabs(R));
      }
      if (r.type == "torus-surface") {
        gp_XYZ ctr = c.vec(), n = c.vec();
        double maj = c.real(), mn = c.real();
        gp_XYZ u = c.vec();
        if (!c.ok() || n.Modulus() < 1e-300 || !(std::fabs(mn) > kTiny)) return nullptr;
        gp_Dir dn(n);
        gp_Ax3 ax = (u.Modulus() > 1e-300 && !gp_Dir(u).IsParallel(dn, 1e-9)) ? gp_Ax3(gp_Pnt(ctr), dn, gp_Dir(u))
                                                                           : gp_Ax3(gp_Pnt(ctr), dn);
        return new Geom_ToroidalSurface(ax, std::fabs(maj), std::fabs(mn));
      }
      if (r.type == "spline-surface") {
        bool rev = c.logical("reversed", "forward");
        bool exact = false;
        Handle(Geom_BSplineSurface) bs =
            findSpline<Handle(Geom_BSplineSurface)>(c, "exactsur", exact, [](Cursor& k) { return readBs3Surface(k); });
        if (bs.IsNull()) return nullptr;
        if (!exact) m_complete = false;
        if (rev) bs->UReverse();
        return bs;
      }
    } catch (const Standard_Failure&) {
    }
    return nullptr;
  }

  bool transform(int rec, gp_Trsf& t) {
    if (m_d.records[size_t(rec)].type != "transform") return false;
    Cursor c = cursor(rec);
    // Either twelve numbers and the scale, or one string holding them.
    std::vector<double> v;
    const Tok* p = c.peek();
    if (p && (p->kind == Tok::kLiteral || p->kind == Tok::kString)) {
      std::istringstream in(p->s);
      double x;
      while (v.size() < 13 && in >> x) {
        if (!Cursor::sane(x)) return false;
        v.push_back(x);
      }
    } else {
      while (v.size() < 13 && c.more() && c.peek()->isNumeric()) v.push_back(c.real());
    }
    if (v.size() < 12) return false;
    double scale = v.size() >= 13 && v[12] > 0.0 ? v[12] : 1.0;
    // Points are rows: p' = p A + t.
    double a[3][3] = {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}};
    double rowLen = std::sqrt(a[0][0] * a[0][0] + a[0][1] * a[0][1] + a[0][2] * a[0][2]);
    if (std::fabs(rowLen - 1.0) > 1e-9) scale = 1.0;  // the rows carry the scale already
    try {
      t.SetValues(a[0][0] * scale, a[1][0] * scale, a[2][0] * scale, v[9], a[0][1] * scale, a[1][1] * scale,
                  a[2][1] * scale, v[10], a[0][2] * scale, a[1][2] * scale, a[2][2] * scale, v[11]);
      return true;
    } catch (const Standard_Failure&) {
      return false;
    }
  }

  const OdMdAcisData& m_d;
  double m_tol;
  bool m_complete = true;
  std::map<std::int64_t, TopoDS_Vertex> m_vertices;
  std::map<std::int64_t, TopoDS_Edge> m_edges;
};

// ---- writer -------------------------------------------------------------------------------

class Writer {
 public:
  explicit Writer(OdMdAcisData& d) : m_d(d) {}

  void body(const OdMdBody& b) {
    int bodyRec = add("body");
    const TopoDS_Shape& s = b.impl()->shape;
    std::vector<std::vector<TopoDS_Shape>> lumps;  // shells per lump
    if (b.kind() == OdMdBody::kSolid) {
      for (TopExp_Explorer so(s, TopAbs_SOLID); so.More(); so.Next()) {
        std::vector<TopoDS_Shape> shells;
        for (TopExp_Explorer sh(so.Current(), TopAbs_SHELL); sh.More(); sh.Next()) shells.push_back(sh.Current());
        lumps.push_back(shells);
      }
    } else {
      // Regions and sheets: one shell of every face.
      TopoDS_Compound c;
      BRep_Builder bb;
      bb.MakeCompound(c);
      for (TopExp_Explorer fa(s, TopAbs_FACE); fa.More(); fa.Next()) bb.Add(c, fa.Current());
      lumps.push_back({c});
    }
    bool doubleSided = b.kind() != OdMdBody::kSolid;
    int prevLump = -1, firstLump = -1;
    for (const auto& shells : lumps) {
      int lump = add("lump");
      if (prevLump >= 0) setPtr(prevLump, kNext, lump);
      else firstLump = lump;
      prevLump = lump;
      int prevShell = -1;
      for (const TopoDS_Shape& sh : shells) {
        int shell = add("shell");
        if (prevShell >= 0) setPtr(prevShell, kNext, shell);
        else setPtr(lump, 1, shell);
        prevShell = shell;
        int prevFace = -1;
        for (TopExp_Explorer fa(sh, TopAbs_FACE); fa.More(); fa.Next()) {
          int face = this->face(TopoDS::Face(fa.Current()), shell, doubleSided);
          if (face < 0) continue;
          if (prevFace >= 0) setPtr(prevFace, kNext, face);
          else setPtr(shell, 2, face);
          prevFace = face;
        }
        setPtr(shell, 4, lump);
      }
      setPtr(lump, 2, bodyRec);
    }
    setPtr(bodyRec, 0, firstLump);
  }

  // Turns the slots into tokens.
  void finish() {
    for (size_t i = 0; i < m_recs.size(); ++i) {
      Rec& r = m_recs[i];
      OdMdAcisRecord out;
      out.type = r.type;
      out.tokens.push_back(Tok::pointer(-1));  // attributes
      out.tokens.push_back(Tok::number(-1));   // id
      out.tokens.back().s = "-1";
      out.tokens.push_back(Tok::pointer(-1));  // pattern
      for (const Tok& t : r.tail) out.tokens.push_back(t);
      m_d.records.push_back(std::move(out));
    }
  }

 private:
  enum { kNext = 0 };
  struct Rec {
    std::string type;
    std::vector<Tok> tail;
  };

  int add(const std::string& type) {
    Rec r;
    r.type = type;
    // The pointers every kind starts with.
    int ptrs = type == "body" ? 3 : type == "lump" ? 3 : type == "shell" ? 5 : 0;
    for (int i = 0; i < ptrs; ++i) r.tail.push_back(Tok::pointer(-1));
    m_recs.push_back(r);
    return int(m_recs.size()) - 1;
  }
  void setPtr(int rec, int slot, int target) { m_recs[size_t(rec)].tail[size_t(slot)].i = target; }
  static Tok num(double v) { return Tok::number(v); }
  static void vec(std::vector<Tok>& t, const gp_XYZ& v) {
    t.push_back(num(v.X()));
    t.push_back(num(v.Y()));
    t.push_back(num(v.Z()));
  }

  int point(const gp_Pnt& p) {
    int r = add("point");
    vec(m_recs[size_t(r)].tail, p.XYZ());
    return r;
  }

  int vertex(const TopoDS_Vertex& v, int edgeRec) {
    if (m_vertexRecs.IsBound(v)) return m_vertexRecs.Find(v);
    int r = add("vertex");
    m_vertexRecs.Bind(v, r);
    int p = point(BRep_Tool::Pnt(v));
    auto& t = m_recs[size_t(r)].tail;
    t.push_back(Tok::pointer(edgeRec));
    t.push_back(Tok::pointer(p));
    return r;
  }

  int curve(const TopoDS_Edge& fwd, double& f, double& l) {
    // The curve comes placed by the edge's location.
    Handle(Geom_Curve) c = BRep_Tool::Curve(fwd, f, l);
    if (c.IsNull()) return -1;
    GeomAdaptor_Curve ad(c);
    int r;
    switch (ad.GetType()) {
      case GeomAbs_Line: {
        gp_Lin ln = ad.Line();
        r = add("straight-curve");
        auto& t = m_recs[size_t(r)].tail;
        vec(t, ln.Location().XYZ());
        vec(t, ln.Direction().XYZ());
        t.push_back(Tok::word("I"));
        t.push_back(Tok::word("I"));
        return r;
      }
      case GeomAbs_Circle:
      case GeomAbs_Ellipse: {
        gp_Ax2 ax;
        double major, ratio;
        if (ad.GetType() == GeomAbs_Circle) {
          ax = ad.Circle().Position();
          major = ad.Circle().Radius();
          ratio = 1.0;
        } else {
          ax = ad.Ellipse().Position();
          major = ad.Ellipse().MajorRadius();
          ratio = ad.Ellipse().MinorRadius() / major;
        }
        r = add("ellipse-curve");
        auto& t = m_recs[size_t(r)].tail;
        vec(t, ax.Location().XYZ());
        vec(t, ax.Direction().XYZ());
        vec(t, ax.XDirection().XYZ() * major);
        t.push_back(num(ratio));
        t.push_back(Tok::word("I"));
        t.push_back(Tok::word("I"));
        return r;
      }
      default: {
        Handle(Geom_BSplineCurve) bs = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(c, f, l));
        if (bs.IsNull()) return -1;
        f = bs->FirstParameter();
        l = bs->LastParameter();
        r = add("intcurve-curve");
        auto& t = m_recs[size_t(r)].tail;
        t.push_back(Tok::word("forward"));
        Tok open;
        open.kind = Tok::kOpen;
        t.push_back(open);
        t.push_back(Tok::word("exactcur"));
        t.push_back(Tok::word("full"));
        bs3curve(t, bs);
        t.push_back(num(0));
        Tok close;
        close.kind = Tok::kClose;
        t.push_back(close);
        t.push_back(Tok::word("I"));
        t.push_back(Tok::word("I"));
        return r;
      }
    }
  }

  static void knots(std::vector<Tok>& t, const TColStd_Array1OfReal& k, const TColStd_Array1OfInteger& m, int degree) {
    t.push_back(Tok::number(k.Length()));
    t.back().s = std::to_string(k.Length());
    for (int i = k.Lower(); i <= k.Upper(); ++i) {
      t.push_back(num(k.Value(i)));
      // The ends carry the degree, one less than the kernel's clamp.
      int mult = m.Value(i);
      if ((i == k.Lower() || i == k.Upper()) && mult == degree + 1) mult = degree;
      t.push_back(Tok::number(mult));
      t.back().s = std::to_string(mult);
    }
  }

  static Tok intTok(int v) {
    Tok t = Tok::number(v);
    t.s = std::to_string(v);
    return t;
  }

  void bs3curve(std::vector<Tok>& t, Handle(Geom_BSplineCurve) bs) {
    if (bs->IsPeriodic()) {
      bs = Handle(Geom_BSplineCurve)::DownCast(bs->Copy());
      bs->SetNotPeriodic();
    }
    bool rational = bs->IsRational();
    t.push_back(Tok::word(rational ? "nurbs" : "nubs"));
    t.push_back(intTok(bs->Degree()));
    t.push_back(Tok::word(bs->IsClosed() ? "closed" : "open"));
    knots(t, bs->Knots(), bs->Multiplicities(), bs->Degree());
    for (int i = 1; i <= bs->NbPoles(); ++i) {
      vec(t, bs->Pole(i).XYZ());
      if (rational) t.push_back(num(bs->Weight(i)));
    }
  }

  void bs3surface(std::vector<Tok>& t, Handle(Geom_BSplineSurface) bs) {
    if (bs->IsUPeriodic() || bs->IsVPeriodic()) {
      bs = Handle(Geom_BSplineSurface)::DownCast(bs->Copy());
      if (bs->IsUPeriodic()) bs->SetUNotPeriodic();
      if (bs->IsVPeriodic()) bs->SetVNotPeriodic();
    }
    bool rational = bs->IsURational() || bs->IsVRational();
    t.push_back(Tok::word(rational ? "nurbs" : "nubs"));
    t.push_back(intTok(bs->UDegree()));
    t.push_back(intTok(bs->VDegree()));
    t.push_back(Tok::word(bs->IsUClosed() ? "closed" : "open"));
    t.push_back(Tok::word(bs->IsVClosed() ? "closed" : "open"));
    t.push_back(Tok::word("none"));
    t.push_back(Tok::word("none"));
    t.push_back(intTok(bs->NbUKnots()));
    t.push_back(intTok(bs->NbVKnots()));
    auto knotList = [&](const TColStd_Array1OfReal& k, const TColStd_Array1OfInteger& m, int degree) {
      for (int i = k.Lower(); i <= k.Upper(); ++i) {
        t.push_back(num(k.Value(i)));
        int mult = m.Value(i);
        if ((i == k.Lower() || i == k.Upper()) && mult == degree + 1) mult = degree;
        t.push_back(intTok(mult));
      }
    };
    knotList(bs->UKnots(), bs->UMultiplicities(), bs->UDegree());
    knotList(bs->VKnots(), bs->VMultiplicities(), bs->VDegree());
    for (int i = 1; i <= bs->NbUPoles(); ++i) {
      for (int j = 1; j <= bs->NbVPoles(); ++j) {
        vec(t, bs->Pole(i, j).XYZ());
        if (rational) t.push_back(num(bs->Weight(i, j)));
      }
    }
  }

  int edge(const TopoDS_Edge& e, int coedgeRec) {
    if (m_edgeRecs.IsBound(e)) return m_edgeRecs.Find(e);
    int r = add("edge");
    m_edgeRecs.Bind(e, r);
    TopoDS_Edge fwd = TopoDS::Edge(e.Oriented(TopAbs_FORWARD));
    double f = 0, l = 0;
    int crv = curve(fwd, f, l);
    TopoDS_Vertex v1, v2;
    TopExp::Vertices(fwd, v1, v2);
    int sv = v1.IsNull() ? -1 : vertex(v1, r);
    int ev = v2.IsNull() ? -1 : vertex(v2, r);
    auto& t = m_recs[size_t(r)].tail;
    t.push_back(Tok::pointer(sv));
    t.push_back(num(f));
    t.push_back(Tok::pointer(ev));
    t.push_back(num(l));
    t.push_back(Tok::pointer(coedgeRec));
    t.push_back(Tok::pointer(crv));
    t.push_back(Tok::word("forward"));
    t.push_back(Tok::string("unknown"));
    if (crv < 0) m_ok = false;
    return r;
  }

  // The outward normal of the written surface at a point, to compare with
  // the kernel's surface normal there.
  int surface(const TopoDS_Face& face, bool& flip) {
    flip = false;
    TopLoc_Location loc;
    Handle(Geom_Surface) s = BRep_Tool::Surface(face, loc);
    if (s.IsNull()) return -1;
    if (!loc.IsIdentity()) s = Handle(Geom_Surface)::DownCast(s->Transformed(loc.Transformation()));
    GeomAdaptor_Surface ad(s);
    // A point of the face and the kernel's normal there.
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    double um = (u0 + u1) / 2, vm = (v0 + v1) / 2;
    gp_Pnt p;
    gp_Vec du, dv;
    s->D1(um, vm, p, du, dv);
    gp_Vec kn = du.Crossed(dv);
    gp_Vec an;  // the normal the record will have there
    int r;
    switch (ad.GetType()) {
      case GeomAbs_Plane: {
        gp_Pln pl = ad.Plane();
        gp_Ax3 ax = pl.Position();
        gp_Dir n = ax.XDirection().Crossed(ax.YDirection());
        r = add("plane-surface");
        auto& t = m_recs[size_t(r)].tail;
        vec(t, ax.Location().XYZ());
        vec(t, n.XYZ());
        vec(t, ax.XDirection().XYZ());
        t.push_back(Tok::word("forward_v"));
        for (int i = 0; i < 4; ++i) t.push_back(Tok::word("I"));
        an = gp_Vec(n);
        break;
      }
      case GeomAbs_Cylinder:
      case GeomAbs_Cone: {
        gp_Ax3 ax;
        double R, sn = 0.0, cs = 1.0;
        if (ad.GetType() == GeomAbs_Cylinder) {
          ax = ad.Cylinder().Position();
          R = ad.Cylinder().Radius();
        } else {
          gp_Cone cone = ad.Cone();
          ax = cone.Position();
          R = cone.RefRadius();
          sn = std::sin(cone.SemiAngle());
          cs = std::cos(cone.SemiAngle());
          if (R < 1e-12) {
            // The base moves one unit up the axis off the apex.
            ax.SetLocation(ax.Location().Translated(gp_Vec(ax.Direction()) * cs));
            R = std::fabs(sn);
          }
        }
        r = add("cone-surface");
        auto& t = m_recs[size_t(r)].tail;
        vec(t, ax.Location().XYZ());
        vec(t, ax.Direction().XYZ());
        vec(t, ax.XDirection().XYZ() * R);
        t.push_back(num(1.0));
        t.push_back(Tok::word("I"));
        t.push_back(Tok::word("I"));
        t.push_back(num(sn));
        t.push_back(num(cs));
        t.push_back(num(R));
        t.push_back(Tok::word("forward"));
        for (int i = 0; i < 4; ++i) t.push_back(Tok::word("I"));
        // Outwards: away from the axis, tilted against it by the angle.
        gp_Vec axis(ax.Direction());
        gp_Vec d(ax.Location(), p);
        gp_Vec radial = d - axis * d.Dot(axis);
        if (radial.Magnitude() > 1e-14) radial.Normalize();
        an = radial * cs - axis * sn;
        break;
      }
      case GeomAbs_Sphere: {
        gp_Sphere sp = ad.Sphere();
        gp_Ax3 ax = sp.Position();
        r = add("sphere-surface");
        auto& t = m_recs[size_t(r)].tail;
        vec(t, ax.Location().XYZ());
        t.push_back(num(sp.Radius()));
        vec(t, ax.XDirection().XYZ());
        vec(t, ax.Direction().XYZ());
        t.push_back(Tok::word("forward_v"));
        for (int i = 0; i < 4; ++i) t.push_back(Tok::word("I"));
        an = gp_Vec(ax.Location(), p);
        break;
      }
      case GeomAbs_Torus: {
        gp_Torus to = ad.Torus();
        gp_Ax3 ax = to.Position();
        r = add("torus-surface");
        auto& t = m_recs[size_t(r)].tail;
        vec(t, ax.Location().XYZ());
        vec(t, ax.Direction().XYZ());
        t.push_back(num(to.MajorRadius()));
        t.push_back(num(to.MinorRadius()));
        vec(t, ax.XDirection().XYZ());
        t.push_back(Tok::word("forward_v"));
        for (int i = 0; i < 4; ++i) t.push_back(Tok::word("I"));
        gp_Vec axis(ax.Direction());
        gp_Vec d(ax.Location(), p);
        gp_Vec radial = d - axis * d.Dot(axis);
        if (radial.Magnitude() > 1e-14) radial.Normalize();
        gp_Pnt tubeCentre = ax.Location().Translated(radial * to.MajorRadius());
        an = gp_Vec(tubeCentre, p);
        break;
      }
      default: {
        Handle(Geom_Surface) base = s;
        if (Precision::IsInfinite(u0) || Precision::IsInfinite(u1) || Precision::IsInfinite(v0) ||
            Precision::IsInfinite(v1))
          return -1;
        if (!s->IsKind(STANDARD_TYPE(Geom_BSplineSurface))) base = new Geom_RectangularTrimmedSurface(s, u0, u1, v0, v1);
        Handle(Geom_BSplineSurface) bs = GeomConvert::SurfaceToBSplineSurface(base);
        if (bs.IsNull()) return -1;
        r = add("spline-surface");
        auto& t = m_recs[size_t(r)].tail;
        t.push_back(Tok::word("forward"));
        Tok open;
        open.kind = Tok::kOpen;
        t.push_back(open);
        t.push_back(Tok::word("exactsur"));
        t.push_back(Tok::word("full"));
        bs3surface(t, bs);
        t.push_back(num(0));
        Tok close;
        close.kind = Tok::kClose;
        t.push_back(close);
        for (int i = 0; i < 4; ++i) t.push_back(Tok::word("I"));
        // The spline's own normal at the point.
        double bu = um, bv = vm;
        GeomAPI_ProjectPointOnSurf proj(p, bs);
        if (proj.NbPoints() > 0) proj.LowerDistanceParameters(bu, bv);
        gp_Pnt q;
        gp_Vec a, b;
        bs->D1(bu, bv, q, a, b);
        an = a.Crossed(b);
        break;
      }
    }
    flip = kn.Dot(an) < 0.0;
    return r;
  }

  int face(const TopoDS_Face& f, int shellRec, bool doubleSided) {
    bool flip = false;
    int surf = surface(f, flip);
    if (surf < 0) {
      m_ok = false;
      return -1;
    }
    int r = add("face");
    // next, loop, shell, subshell, surface
    auto& t0 = m_recs[size_t(r)].tail;
    for (int i = 0; i < 5; ++i) t0.push_back(Tok::pointer(-1));
    t0[2].i = shellRec;
    t0[4].i = surf;
    bool reversed = (f.Orientation() == TopAbs_REVERSED) != flip;
    t0.push_back(Tok::word(reversed ? "reversed" : "forward"));
    t0.push_back(Tok::word(doubleSided ? "double" : "single"));
    if (doubleSided) t0.push_back(Tok::word("out"));

    // Loops: the outer one first. Degenerate edges are no part of an ACIS
    // loop, nor are the seams of the closed analytic surfaces (their
    // records close on themselves); what a seam joined falls into loops of
    // its own. Spline surfaces keep their seams.
    GeomAbs_SurfaceType st = BRepAdaptor_Surface(f, false).GetType();
    bool dropSeams = st == GeomAbs_Cylinder || st == GeomAbs_Cone || st == GeomAbs_Sphere || st == GeomAbs_Torus;
    TopoDS_Wire outer = BRepTools::OuterWire(f);
    std::vector<TopoDS_Wire> wires;
    if (!outer.IsNull()) wires.push_back(outer);
    for (TopExp_Explorer ex(f, TopAbs_WIRE); ex.More(); ex.Next())
      if (outer.IsNull() || !ex.Current().IsSame(outer)) wires.push_back(TopoDS::Wire(ex.Current()));
    int prevLoop = -1;
    for (const TopoDS_Wire& w : wires) {
      std::vector<TopoDS_Edge> edges;
      for (BRepTools_WireExplorer we(w, f); we.More(); we.Next()) {
        const TopoDS_Edge& e = we.Current();
        if (BRep_Tool::Degenerated(e) || (dropSeams && BRep_Tool::IsClosed(e, f))) continue;
        edges.push_back(e);
      }
      // Chains that close.
      std::vector<std::vector<TopoDS_Edge>> chains;
      std::vector<TopoDS_Edge> cur;
      TopoDS_Vertex chainStart;
      for (const TopoDS_Edge& e : edges) {
        TopoDS_Vertex a = TopExp::FirstVertex(e, true), b = TopExp::LastVertex(e, true);
        if (cur.empty()) chainStart = a;
        cur.push_back(e);
        if (!b.IsNull() && b.IsSame(chainStart)) {
          chains.push_back(cur);
          cur.clear();
        }
      }
      if (!cur.empty()) chains.push_back(cur);
      for (const auto& chain : chains) {
        int loop = add("loop");
        m_recs[size_t(loop)].tail = {Tok::pointer(-1), Tok::pointer(-1), Tok::pointer(r)};
        if (prevLoop >= 0) m_recs[size_t(prevLoop)].tail[0].i = loop;
        else m_recs[size_t(r)].tail[1].i = loop;
        prevLoop = loop;
        std::vector<int> coedges;
        for (const TopoDS_Edge& e : chain) {
          int co = add("coedge");
          coedges.push_back(co);
          int er = edge(e, co);
          auto& ct = m_recs[size_t(co)].tail;
          ct.push_back(Tok::pointer(-1));  // next
          ct.push_back(Tok::pointer(-1));  // previous
          ct.push_back(Tok::pointer(-1));  // partner
          ct.push_back(Tok::pointer(er));
          ct.push_back(Tok::word(e.Orientation() == TopAbs_REVERSED ? "reversed" : "forward"));
          ct.push_back(Tok::pointer(loop));
          ct.push_back(Tok::pointer(-1));  // parameter curve
          m_edgeCoedges[er].push_back(co);
        }
        size_t n = coedges.size();
        for (size_t i = 0; i < n; ++i) {
          m_recs[size_t(coedges[i])].tail[0].i = coedges[(i + 1) % n];
          m_recs[size_t(coedges[i])].tail[1].i = coedges[(i + n - 1) % n];
        }
        m_recs[size_t(loop)].tail[1].i = coedges.empty() ? -1 : coedges[0];
      }
    }
    return r;
  }

 public:
  // Partners: the coedges of an edge point at each other in a ring.
  void linkPartners() {
    for (auto& p : m_edgeCoedges) {
      const std::vector<int>& cs = p.second;
      if (cs.size() < 2) continue;
      for (size_t i = 0; i < cs.size(); ++i) m_recs[size_t(cs[i])].tail[2].i = cs[(i + 1) % cs.size()];
    }
  }
  bool ok() const { return m_ok; }

 private:
  OdMdAcisData& m_d;
  std::vector<Rec> m_recs;
  // Parts are the same when their shapes and locations are.
  TopTools_DataMapOfShapeInteger m_vertexRecs, m_edgeRecs;
  std::map<int, std::vector<int>> m_edgeCoedges;
  bool m_ok = true;
};

std::string nowText() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof(buf), "%a %b %d %H:%M:%S %Y", &tm);
  return buf;
}

}  // namespace

OdResult odmdBodiesFromAcis(const OdMdAcisData& data, OdMdBody::Kind kind, std::vector<OdMdBody>& bodies,
                            bool& complete) {
  bodies.clear();
  complete = true;
  try {
    Reader r(data);
    for (size_t i = 0; i < data.records.size(); ++i) {
      if (data.records[i].type != "body") continue;
      OdMdBody b = r.body(int(i), kind);
      if (!b.isNull()) bodies.push_back(b);
    }
    complete = r.complete();
  } catch (const Standard_Failure&) {
    complete = false;
    return eGeneralModelingFailure;
  }
  return eOk;
}

OdResult odmdAcisFromBodies(const std::vector<OdMdBody>& bodies, OdMdAcisData& data) {
  data = OdMdAcisData();
  data.version = 700;
  data.numRecords = 0;
  data.numBodies = int(bodies.size());
  data.flags = 0;
  data.product = "hxad modeller";
  data.acisVersion = "ACIS 7.00 NT";
  data.date = nowText();
  try {
    Writer w(data);
    for (const OdMdBody& b : bodies)
      if (!b.isNull()) w.body(b);
    w.linkPartners();
    w.finish();
    return w.ok() ? eOk : eGeneralModelingFailure;
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

std::vector<std::uint8_t> odmdBodyToNative(const OdMdBody& body) {
  std::vector<std::uint8_t> out;
  if (body.isNull()) return out;
  try {
    std::ostringstream os;
    BinTools::Write(body.impl()->shape, os, false, false, BinTools_FormatVersion_CURRENT);
    std::string s = os.str();
    out.assign(s.begin(), s.end());
  } catch (const Standard_Failure&) {
    out.clear();
  }
  return out;
}

OdResult odmdBodyFromNative(const std::uint8_t* bytes, std::size_t size, OdMdBody::Kind kind, OdMdBody& body) {
  body = OdMdBody();
  if (!bytes || size == 0) return eOk;
  try {
    std::istringstream is(std::string(reinterpret_cast<const char*>(bytes), size));
    TopoDS_Shape s;
    BinTools::Read(s, is);
    if (s.IsNull()) return eInvalidInput;
    body = makeBody(s, kind);
    return eOk;
  } catch (const Standard_Failure&) {
    return eInvalidInput;
  }
}
