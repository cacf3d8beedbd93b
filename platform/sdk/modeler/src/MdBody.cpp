#include "MdBody.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <GProp_GProps.hxx>
#include <GProp_PrincipalProps.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <Poly_Triangulation.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Pln.hxx>

#include "GeCurve3d.h"
#include "MdConv.h"
#include "MdImpl.h"

using namespace odmd;

namespace {

std::atomic<unsigned long long> g_serial{0};

// Relative error of the adaptive integration of areas and volumes: the
// fixed rules miss rational splines by parts in ten thousand.
const double kPropEps = 1e-9;

// Planar faces of one plane give the plane, with the normal of the first
// face as it faces outwards.
bool commonPlane(const TopoDS_Shape& shape, gp_Pln& plane) {
  bool first = true;
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Face& f = TopoDS::Face(ex.Current());
    Handle(Geom_Surface) s = BRep_Tool::Surface(f);
    Handle(Geom_Plane) p = Handle(Geom_Plane)::DownCast(s);
    if (p.IsNull()) return false;
    gp_Pln pl = p->Pln();
    if (f.Orientation() == TopAbs_REVERSED) {
      gp_Ax3 ax = pl.Position();
      ax.ZReverse();
      pl.SetPosition(ax);
    }
    if (first) {
      plane = pl;
      first = false;
      continue;
    }
    double tol = 1e-7 * (1.0 + plane.Location().Distance(gp_Pnt(0, 0, 0)));
    if (!plane.Axis().Direction().IsParallel(pl.Axis().Direction(), 1e-9) || plane.Distance(pl.Location()) > tol)
      return false;
  }
  return !first;
}

double bodySize(const TopoDS_Shape& shape) {
  Bnd_Box box;
  BRepBndLib::Add(shape, box);
  if (box.IsVoid()) return 1.0;
  return std::max(1e-9, std::sqrt(box.SquareExtent()));
}

}  // namespace

// ---- impl -------------------------------------------------------------------

OdMdBody::Impl::Impl(const TopoDS_Shape& s, OdMdBody::Kind k) : shape(s), kind(k), serial(++g_serial) {
  if (shape.IsNull()) return;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  for (int i = 1; i <= faces.Extent(); ++i) {
    const TopoDS_Face& f = TopoDS::Face(faces(i));
    for (TopExp_Explorer ex(f, TopAbs_EDGE); ex.More(); ex.Next()) {
      const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
      if (BRep_Tool::Degenerated(e) || BRep_Tool::IsClosed(e, f)) continue;
      edges.Add(e);
    }
  }
  // Edges of no face (wire bodies).
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  for (int i = 1; i <= edgeFaces.Extent(); ++i) {
    if (!edgeFaces(i).IsEmpty()) continue;
    const TopoDS_Edge& e = TopoDS::Edge(edgeFaces.FindKey(i));
    if (!BRep_Tool::Degenerated(e)) edges.Add(e);
  }
  for (int i = 1; i <= edges.Extent(); ++i) {
    TopoDS_Vertex a, b;
    TopExp::Vertices(TopoDS::Edge(edges(i)), a, b);
    if (!a.IsNull()) vertices.Add(a);
    if (!b.IsNull()) vertices.Add(b);
  }
}

namespace odmd {

OdMdBody::Kind kindOf(const TopoDS_Shape& shape) {
  if (shape.IsNull()) return OdMdBody::kEmpty;
  TopExp_Explorer so(shape, TopAbs_SOLID);
  if (so.More()) return OdMdBody::kSolid;
  TopExp_Explorer fa(shape, TopAbs_FACE);
  if (fa.More()) {
    gp_Pln pl;
    return commonPlane(shape, pl) ? OdMdBody::kRegion : OdMdBody::kSheet;
  }
  TopExp_Explorer ed(shape, TopAbs_EDGE);
  if (ed.More()) return OdMdBody::kWire;
  return OdMdBody::kEmpty;
}

OdMdBody makeBody(const TopoDS_Shape& shape, OdMdBody::Kind kind) {
  if (shape.IsNull()) return OdMdBody();
  if (kind == OdMdBody::kEmpty) kind = kindOf(shape);
  if (kind == OdMdBody::kEmpty) return OdMdBody();
  return OdMdBody(std::make_shared<const OdMdBody::Impl>(shape, kind));
}

bool transformShape(const TopoDS_Shape& in, const OdGeMatrix3d& m, TopoDS_Shape& out) {
  try {
    // The linear part: a similarity when its columns are orthogonal and of
    // one length.
    OdGeVector3d c0(m(0, 0), m(1, 0), m(2, 0)), c1(m(0, 1), m(1, 1), m(2, 1)), c2(m(0, 2), m(1, 2), m(2, 2));
    double l0 = c0.length(), l1 = c1.length(), l2 = c2.length();
    if (!(l0 > 1e-12) || !(l1 > 1e-12) || !(l2 > 1e-12)) return false;
    if (std::fabs(m(3, 0)) > 1e-12 || std::fabs(m(3, 1)) > 1e-12 || std::fabs(m(3, 2)) > 1e-12) return false;
    double tol = 1e-9 * std::max(l0, std::max(l1, l2));
    bool similar = std::fabs(l0 - l1) <= tol && std::fabs(l1 - l2) <= tol && std::fabs(c0.dotProduct(c1)) <= tol * l0 &&
                   std::fabs(c1.dotProduct(c2)) <= tol * l1 && std::fabs(c0.dotProduct(c2)) <= tol * l0;
    if (similar) {
      gp_Trsf t;
      t.SetValues(m(0, 0), m(0, 1), m(0, 2), m(0, 3), m(1, 0), m(1, 1), m(1, 2), m(1, 3), m(2, 0), m(2, 1), m(2, 2),
                  m(2, 3));
      BRepBuilderAPI_Transform tr(in, t, true);
      if (!tr.IsDone()) return false;
      out = tr.Shape();
      return true;
    }
    gp_GTrsf g;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) g.SetValue(r + 1, c + 1, m(unsigned(r), unsigned(c)));
      g.SetValue(r + 1, 4, m(unsigned(r), 3));
    }
    BRepBuilderAPI_GTransform gt(in, g, true);
    if (!gt.IsDone()) return false;
    out = gt.Shape();
    return true;
  } catch (const Standard_Failure&) {
    return false;
  }
}

TopoDS_Shape unifyShape(const TopoDS_Shape& shape) {
  try {
    ShapeUpgrade_UnifySameDomain u(shape, true, true, true);
    u.Build();
    return u.Shape();
  } catch (const Standard_Failure&) {
    return shape;
  }
}

}  // namespace odmd

// ---- value ------------------------------------------------------------------

OdMdBody::OdMdBody() = default;
OdMdBody::~OdMdBody() = default;
OdMdBody::OdMdBody(const OdMdBody&) = default;
OdMdBody& OdMdBody::operator=(const OdMdBody&) = default;
OdMdBody::OdMdBody(std::shared_ptr<const Impl> impl) : m_impl(std::move(impl)) {}

bool OdMdBody::isNull() const { return !m_impl || m_impl->shape.IsNull(); }
OdMdBody::Kind OdMdBody::kind() const { return m_impl ? m_impl->kind : kEmpty; }
unsigned long long OdMdBody::serial() const { return m_impl ? m_impl->serial : 0; }

OdResult OdMdBody::transformed(const OdGeMatrix3d& xform, OdMdBody& result) const {
  if (isNull()) {
    result = OdMdBody();
    return eOk;
  }
  TopoDS_Shape out;
  if (!transformShape(m_impl->shape, xform, out)) return eCannotScaleNonUniformly;
  Kind k = m_impl->kind;
  // A projection flattens: the kind follows the shape.
  result = makeBody(out, k == kRegion ? kEmpty : k);
  if (result.isNull()) return eGeneralModelingFailure;
  return eOk;
}

// ---- topology ---------------------------------------------------------------

int OdMdBody::numFaces() const { return m_impl ? m_impl->faces.Extent() : 0; }
int OdMdBody::numEdges() const { return m_impl ? m_impl->edges.Extent() : 0; }
int OdMdBody::numVertices() const { return m_impl ? m_impl->vertices.Extent() : 0; }

std::vector<int> OdMdBody::faceEdges(int face) const {
  std::vector<int> out;
  if (face < 1 || face > numFaces()) return out;
  const TopoDS_Face& f = TopoDS::Face(m_impl->faces(face));
  // The outer wire first.
  TopoDS_Wire outer = BRepTools::OuterWire(f);
  auto addWire = [&](const TopoDS_Shape& w) {
    for (TopExp_Explorer ex(w, TopAbs_EDGE); ex.More(); ex.Next()) {
      int i = m_impl->edges.FindIndex(ex.Current());
      if (i > 0 && std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
    }
  };
  if (!outer.IsNull()) addWire(outer);
  for (TopExp_Explorer ex(f, TopAbs_WIRE); ex.More(); ex.Next())
    if (outer.IsNull() || !ex.Current().IsSame(outer)) addWire(ex.Current());
  return out;
}

std::vector<int> OdMdBody::edgeFaces(int edge) const {
  std::vector<int> out;
  if (edge < 1 || edge > numEdges()) return out;
  const TopoDS_Shape& e = m_impl->edges(edge);
  for (int i = 1; i <= numFaces(); ++i) {
    for (TopExp_Explorer ex(m_impl->faces(i), TopAbs_EDGE); ex.More(); ex.Next()) {
      if (ex.Current().IsSame(e)) {
        out.push_back(i);
        break;
      }
    }
  }
  return out;
}

std::vector<int> OdMdBody::edgeVertices(int edge) const {
  std::vector<int> out;
  if (edge < 1 || edge > numEdges()) return out;
  TopoDS_Vertex a, b;
  TopExp::Vertices(TopoDS::Edge(m_impl->edges(edge)), a, b, true);
  int ia = a.IsNull() ? 0 : m_impl->vertices.FindIndex(a);
  int ib = b.IsNull() ? 0 : m_impl->vertices.FindIndex(b);
  if (ia > 0) out.push_back(ia);
  if (ib > 0 && ib != ia) out.push_back(ib);
  return out;
}

std::vector<int> OdMdBody::vertexEdges(int vertex) const {
  std::vector<int> out;
  if (vertex < 1 || vertex > numVertices()) return out;
  const TopoDS_Shape& v = m_impl->vertices(vertex);
  for (int i = 1; i <= numEdges(); ++i) {
    TopoDS_Vertex a, b;
    TopExp::Vertices(TopoDS::Edge(m_impl->edges(i)), a, b);
    if ((!a.IsNull() && a.IsSame(v)) || (!b.IsNull() && b.IsSame(v))) out.push_back(i);
  }
  return out;
}

std::vector<int> OdMdBody::vertexFaces(int vertex) const {
  std::vector<int> out;
  for (int e : vertexEdges(vertex))
    for (int f : edgeFaces(e))
      if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  std::sort(out.begin(), out.end());
  return out;
}

OdGeCurve3d* OdMdBody::edgeCurve(int edge) const {
  if (edge < 1 || edge > numEdges()) return nullptr;
  return toGeCurve(TopoDS::Edge(m_impl->edges(edge)));
}

OdGePoint3d OdMdBody::vertexPoint(int vertex) const {
  if (vertex < 1 || vertex > numVertices()) return OdGePoint3d();
  return toGe(BRep_Tool::Pnt(TopoDS::Vertex(m_impl->vertices(vertex))));
}

OdResult OdMdBody::faceBody(int face, OdMdBody& body) const {
  if (face < 1 || face > numFaces()) return eInvalidIndex;
  TopoDS_Face f = TopoDS::Face(m_impl->faces(face));
  // The face as seen from outside the body.
  body = makeBody(f, kEmpty);
  return body.isNull() ? eGeneralModelingFailure : eOk;
}

OdResult OdMdBody::separateFaces(std::vector<OdMdBody>& out) const {
  out.clear();
  for (int i = 1; i <= numFaces(); ++i) {
    OdMdBody b;
    if (faceBody(i, b) == eOk) out.push_back(b);
  }
  return eOk;
}

OdResult OdMdBody::separateLumps(std::vector<OdMdBody>& out) const {
  out.clear();
  if (isNull()) return eOk;
  if (m_impl->kind == kSolid) {
    for (TopExp_Explorer ex(m_impl->shape, TopAbs_SOLID); ex.More(); ex.Next()) out.push_back(makeBody(ex.Current(), kSolid));
    return eOk;
  }
  if (m_impl->kind == kRegion || m_impl->kind == kSheet) {
    for (int i = 1; i <= numFaces(); ++i) out.push_back(makeBody(m_impl->faces(i), m_impl->kind));
    return eOk;
  }
  out.push_back(*this);
  return eOk;
}

bool OdMdBody::facePlane(int face, OdGePoint3d& origin, OdGeVector3d& normal) const {
  if (face < 1 || face > numFaces()) return false;
  const TopoDS_Face& f = TopoDS::Face(m_impl->faces(face));
  Handle(Geom_Plane) p = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(f));
  if (p.IsNull()) return false;
  gp_Pln pl = p->Pln();
  gp_Dir n = pl.Axis().Direction();
  if (f.Orientation() == TopAbs_REVERSED) n.Reverse();
  origin = toGe(pl.Location());
  normal = toGe(gp_Vec(n));
  return true;
}

double OdMdBody::distanceTo(SubentKind kind, int index, const OdGePoint3d& point) const {
  if (isNull()) return HUGE_VAL;
  const TopTools_IndexedMapOfShape& map =
      kind == kFace ? m_impl->faces : kind == kEdge ? m_impl->edges : m_impl->vertices;
  if (index < 1 || index > map.Extent()) return HUGE_VAL;
  try {
    TopoDS_Vertex v = BRepBuilderAPI_MakeVertex(toPnt(point));
    BRepExtrema_DistShapeShape d(v, map(index));
    if (!d.IsDone()) return HUGE_VAL;
    return d.Value();
  } catch (const Standard_Failure&) {
    return HUGE_VAL;
  }
}

// ---- measuring --------------------------------------------------------------

OdResult OdMdBody::regionPlane(OdGePoint3d& origin, OdGeVector3d& normal) const {
  if (isNull() || m_impl->kind != kRegion) return eNotApplicable;
  gp_Pln pl;
  if (!commonPlane(m_impl->shape, pl)) return eNotPlanar;
  // The point of the plane nearest the first vertex keeps the origin on
  // the region.
  gp_Pnt o = pl.Location();
  if (numVertices() > 0) {
    gp_Pnt v = BRep_Tool::Pnt(TopoDS::Vertex(m_impl->vertices(1)));
    gp_Vec d(o, v);
    gp_Vec n(pl.Axis().Direction());
    o = v.Translated(-n * d.Dot(n));
  }
  origin = toGe(o);
  normal = toGe(gp_Vec(pl.Axis().Direction()));
  return eOk;
}

double OdMdBody::area() const {
  if (isNull()) return 0.0;
  try {
    GProp_GProps g;
    BRepGProp::SurfaceProperties(m_impl->shape, g, kPropEps);
    return std::fabs(g.Mass());
  } catch (const Standard_Failure&) {
    return 0.0;
  }
}

double OdMdBody::perimeter() const {
  if (isNull()) return 0.0;
  double len = 0.0;
  try {
    // The adaptive integration holds for ellipses and splines too.
    for (int i = 1; i <= numEdges(); ++i) {
      BRepAdaptor_Curve ad(TopoDS::Edge(m_impl->edges(i)));
      len += GCPnts_AbscissaPoint::Length(ad, 1e-10);
    }
  } catch (const Standard_Failure&) {
  }
  return len;
}

namespace {

// Second moments (integral of r r^T) about the centroid from the inertia
// matrix about it: I = tr(S) E - S, so S = tr(I)/2 E - I.
void secondMoments(const gp_Mat& inertia, double s[3][3]) {
  double tr = inertia.Value(1, 1) + inertia.Value(2, 2) + inertia.Value(3, 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) s[r][c] = (r == c ? tr / 2.0 : 0.0) - inertia.Value(r + 1, c + 1);
}

double quad(const double s[3][3], const gp_Vec& a, const gp_Vec& b) {
  double va[3] = {a.X(), a.Y(), a.Z()}, vb[3] = {b.X(), b.Y(), b.Z()};
  double sum = 0.0;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) sum += va[r] * s[r][c] * vb[c];
  return sum;
}

}  // namespace

OdResult OdMdBody::areaProps(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                             OdMdAreaProps& props) const {
  props = OdMdAreaProps();
  if (isNull() || m_impl->kind != kRegion) return eNotApplicable;
  gp_Pln pl;
  if (!commonPlane(m_impl->shape, pl)) return eNotPlanar;
  if (xAxis.isZeroLength() || yAxis.isZeroLength()) return eInvalidInput;
  gp_Vec ux = toVec(xAxis).Normalized(), uy = toVec(yAxis).Normalized();
  gp_Vec n(pl.Axis().Direction());
  if (std::fabs(ux.Dot(n)) > 1e-6 || std::fabs(uy.Dot(n)) > 1e-6 || std::fabs(ux.Dot(uy)) > 1e-6) return eInvalidInput;
  try {
    GProp_GProps g;
    BRepGProp::SurfaceProperties(m_impl->shape, g, kPropEps);
    double a = std::fabs(g.Mass());
    gp_Pnt c = g.CentreOfMass();
    double s[3][3];
    secondMoments(g.MatrixOfInertia(), s);
    double sign = g.Mass() < 0 ? -1.0 : 1.0;
    for (auto& row : s)
      for (double& v : row) v *= sign;
    gp_Vec d(toPnt(origin), c);
    double cu = d.Dot(ux), cv = d.Dot(uy);
    double suu = quad(s, ux, ux), svv = quad(s, uy, uy), suv = quad(s, ux, uy);
    props.area = a;
    props.perimeter = perimeter();
    props.centroid = OdGePoint2d(cu, cv);
    // About the system's axes: parallel axes.
    props.momInertia[0] = svv + a * cv * cv;
    props.momInertia[1] = suu + a * cu * cu;
    props.prodInertia = suv + a * cu * cv;
    // Principal moments about the centroid: eigenvalues of the inertia
    // tensor [[Ixx, -Pxy], [-Pxy, Iyy]].
    double ixx = svv, iyy = suu, pxy = suv;
    double mean = (ixx + iyy) / 2.0, rad = std::sqrt((ixx - iyy) * (ixx - iyy) / 4.0 + pxy * pxy);
    double l1 = mean - rad, l2 = mean + rad;
    props.prinMoments[0] = l1;
    props.prinMoments[1] = l2;
    // Eigenvector of l1: (Ixx - l1) x - Pxy y = 0.
    OdGeVector2d e1;
    if (rad <= 1e-14 * (1.0 + std::fabs(mean))) {
      e1 = OdGeVector2d(1.0, 0.0);
    } else if (std::fabs(pxy) > std::fabs(ixx - l1)) {
      e1 = OdGeVector2d(1.0, (ixx - l1) / pxy);
    } else {
      e1 = OdGeVector2d(pxy / (ixx - l1), 1.0);
    }
    e1.normalize();
    props.prinAxes[0] = e1;
    props.prinAxes[1] = OdGeVector2d(-e1.y, e1.x);
    if (a > 0.0) {
      props.radiiGyration[0] = std::sqrt(std::max(0.0, props.momInertia[0]) / a);
      props.radiiGyration[1] = std::sqrt(std::max(0.0, props.momInertia[1]) / a);
    }
    // Extents in the system: the region carried into it and boxed.
    gp_Ax3 sys(toPnt(origin), gp_Dir(ux.Crossed(uy)), gp_Dir(ux));
    gp_Trsf toLocal;
    toLocal.SetTransformation(sys);
    TopoDS_Shape local = m_impl->shape.Moved(TopLoc_Location(toLocal));
    Bnd_Box box;
    BRepBndLib::AddOptimal(local, box, false, false);
    if (!box.IsVoid()) {
      double x0, y0, z0, x1, y1, z1;
      box.Get(x0, y0, z0, x1, y1, z1);
      props.extentsLow = OdGePoint2d(x0, y0);
      props.extentsHigh = OdGePoint2d(x1, y1);
    }
    return eOk;
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::massProps(OdMdMassProps& props) const {
  props = OdMdMassProps();
  if (isNull() || m_impl->kind != kSolid) return eNotApplicable;
  try {
    GProp_GProps g;
    BRepGProp::VolumeProperties(m_impl->shape, g, kPropEps);
    double v = g.Mass();
    gp_Pnt c = g.CentreOfMass();
    double s[3][3];
    secondMoments(g.MatrixOfInertia(), s);
    double cc[3] = {c.X(), c.Y(), c.Z()};
    // About the origin: S0 = S + V c c^T.
    double s0[3][3];
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 3; ++k) s0[r][k] = s[r][k] + v * cc[r] * cc[k];
    props.volume = v;
    props.centroid = toGe(c);
    props.momInertia[0] = s0[1][1] + s0[2][2];
    props.momInertia[1] = s0[0][0] + s0[2][2];
    props.momInertia[2] = s0[0][0] + s0[1][1];
    props.prodInertia[0] = s0[0][1];
    props.prodInertia[1] = s0[1][2];
    props.prodInertia[2] = s0[2][0];
    GProp_PrincipalProps pp = g.PrincipalProperties();
    double i1, i2, i3;
    pp.Moments(i1, i2, i3);
    props.prinMoments[0] = i1;
    props.prinMoments[1] = i2;
    props.prinMoments[2] = i3;
    props.prinAxes[0] = toGe(pp.FirstAxisOfInertia());
    props.prinAxes[1] = toGe(pp.SecondAxisOfInertia());
    props.prinAxes[2] = toGe(pp.ThirdAxisOfInertia());
    for (int i = 0; i < 3; ++i)
      props.radiiGyration[i] = v > 0.0 ? std::sqrt(std::max(0.0, props.momInertia[i]) / v) : 0.0;
    extents(props.extents);
    return eOk;
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::extents(OdGeExtents3d& ext) const {
  ext = OdGeExtents3d();
  if (isNull()) return eInvalidExtents;
  try {
    Bnd_Box box;
    BRepBndLib::AddOptimal(m_impl->shape, box, false, false);
    if (box.IsVoid()) return eInvalidExtents;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    ext = OdGeExtents3d(OdGePoint3d(x0, y0, z0), OdGePoint3d(x1, y1, z1));
    return eOk;
  } catch (const Standard_Failure&) {
    return eInvalidExtents;
  }
}

// ---- display ----------------------------------------------------------------

OdResult OdMdBody::edgePoints(int edge, double deviation, std::vector<OdGePoint3d>& points) const {
  points.clear();
  if (edge < 1 || edge > numEdges()) return eInvalidIndex;
  try {
    const TopoDS_Edge& e = TopoDS::Edge(m_impl->edges(edge));
    BRepAdaptor_Curve ad(e);
    if (ad.GetType() == GeomAbs_Line) {
      points.push_back(toGe(ad.Value(ad.FirstParameter())));
      points.push_back(toGe(ad.Value(ad.LastParameter())));
      return eOk;
    }
    if (!(deviation > 0.0)) deviation = 1e-3 * bodySize(m_impl->shape);
    GCPnts_TangentialDeflection td(ad, 0.2, deviation, 2);
    for (int i = 1; i <= td.NbPoints(); ++i) points.push_back(toGe(td.Value(i)));
    return points.size() >= 2 ? eOk : eDegenerateGeometry;
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::faceIsolines(int face, int count, std::vector<std::vector<OdGePoint3d>>& lines) const {
  lines.clear();
  if (face < 1 || face > numFaces()) return eInvalidIndex;
  if (count <= 0) return eOk;
  try {
    const TopoDS_Face& f = TopoDS::Face(m_impl->faces(face));
    BRepAdaptor_Surface s(f);
    if (s.GetType() == GeomAbs_Plane) return eOk;
    double u0, u1, v0, v1;
    BRepTools::UVBounds(f, u0, u1, v0, v1);
    BRepTopAdaptor_FClass2d cls(f, 1e-7);
    const int samples = 48;
    auto run = [&](bool alongV, double fixed, double a, double b) {
      std::vector<OdGePoint3d> cur;
      for (int k = 0; k <= samples; ++k) {
        double t = a + (b - a) * k / samples;
        gp_Pnt2d uv = alongV ? gp_Pnt2d(fixed, t) : gp_Pnt2d(t, fixed);
        TopAbs_State st = cls.Perform(uv);
        if (st == TopAbs_IN || st == TopAbs_ON) {
          cur.push_back(toGe(s.Value(uv.X(), uv.Y())));
        } else if (!cur.empty()) {
          if (cur.size() >= 2) lines.push_back(cur);
          cur.clear();
        }
      }
      if (cur.size() >= 2) lines.push_back(cur);
    };
    bool uPer = s.IsUPeriodic() && (u1 - u0) >= s.UPeriod() - 1e-9;
    bool vPer = s.IsVPeriodic() && (v1 - v0) >= s.VPeriod() - 1e-9;
    for (int i = 0; i < count; ++i) {
      double u = uPer ? u0 + (u1 - u0) * i / count : u0 + (u1 - u0) * (i + 1) / (count + 1);
      run(true, u, v0, v1);
    }
    // Surfaces of revolution show their generating direction only, the
    // way wire views of cylinders and cones read best.
    if (s.GetType() != GeomAbs_Cylinder && s.GetType() != GeomAbs_Cone) {
      for (int i = 0; i < count; ++i) {
        double v = vPer ? v0 + (v1 - v0) * i / count : v0 + (v1 - v0) * (i + 1) / (count + 1);
        run(false, v, u0, u1);
      }
    }
    return eOk;
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::faceMesh(int face, double deviation, OdMdMesh& mesh) const {
  mesh = OdMdMesh();
  if (face < 1 || face > numFaces()) return eInvalidIndex;
  try {
    const TopoDS_Face& f = TopoDS::Face(m_impl->faces(face));
    if (!(deviation > 0.0)) deviation = 1e-3 * bodySize(m_impl->shape);
    BRepMesh_IncrementalMesh(f, deviation, false, 0.3, false);
    TopLoc_Location loc;
    Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(f, loc);
    if (tri.IsNull()) return eGeneralModelingFailure;
    gp_Trsf t = loc.Transformation();
    BRepAdaptor_Surface s(f);
    bool rev = f.Orientation() == TopAbs_REVERSED;
    for (int i = 1; i <= tri->NbNodes(); ++i) {
      mesh.points.push_back(toGe(tri->Node(i).Transformed(t)));
      gp_Vec n(0, 0, 1);
      if (tri->HasUVNodes()) {
        gp_Pnt2d uv = tri->UVNode(i);
        gp_Pnt p;
        gp_Vec du, dv;
        s.D1(uv.X(), uv.Y(), p, du, dv);
        n = du.Crossed(dv);
        if (n.Magnitude() > 1e-14) n.Normalize();
        if (rev) n.Reverse();
      }
      mesh.normals.push_back(toGe(n));
    }
    for (int i = 1; i <= tri->NbTriangles(); ++i) {
      int a, b, c;
      tri->Triangle(i).Get(a, b, c);
      if (rev) std::swap(b, c);
      mesh.triangles.push_back(a - 1);
      mesh.triangles.push_back(b - 1);
      mesh.triangles.push_back(c - 1);
    }
    return eOk;
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}
