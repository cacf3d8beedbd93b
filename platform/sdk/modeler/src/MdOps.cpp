// Changing bodies: booleans, interference, fillets and chamfers.
#include <cmath>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include "MdImpl.h"

using namespace odmd;

namespace {

// The parts of the kind wanted from a result, as one shape.
TopoDS_Shape collect(const TopoDS_Shape& s, TopAbs_ShapeEnum what) {
  TopoDS_Compound c;
  BRep_Builder b;
  b.MakeCompound(c);
  int n = 0;
  TopoDS_Shape one;
  for (TopExp_Explorer ex(s, what); ex.More(); ex.Next(), ++n) {
    b.Add(c, ex.Current());
    one = ex.Current();
  }
  if (n == 0) return TopoDS_Shape();
  if (n == 1) return one;
  return c;
}

bool samePlane(const OdMdBody& a, const OdMdBody& b) {
  OdGePoint3d oa, ob;
  OdGeVector3d na, nb;
  if (a.regionPlane(oa, na) != eOk || b.regionPlane(ob, nb) != eOk) return false;
  if (!na.isParallelTo(nb, OdGeTol(1e-9, 1e-9))) return false;
  double size = 1.0 + oa.asVector().length() + ob.asVector().length();
  return std::fabs((ob - oa).dotProduct(na)) <= 1e-7 * size;
}

}  // namespace

OdResult OdMdBody::booleanOper(BoolOp op, const OdMdBody& other, OdMdBody& result) const {
  result = OdMdBody();
  if (isNull() && other.isNull()) return eOk;
  Kind k = kind();
  if (isNull()) k = other.kind();
  if (k != kRegion && k != kSolid) return eNotApplicable;
  if (!isNull() && !other.isNull() && other.kind() != k) return eWrongObjectType;
  if (k == kRegion && !isNull() && !other.isNull() && !samePlane(*this, other)) return eNotPlanar;
  // With one side empty the answer needs no kernel.
  if (other.isNull()) {
    result = op == kIntersect ? OdMdBody() : *this;
    return eOk;
  }
  if (isNull()) {
    result = op == kUnion ? other : OdMdBody();
    return eOk;
  }
  try {
    const TopoDS_Shape& a = m_impl->shape;
    const TopoDS_Shape& b = other.m_impl->shape;
    TopoDS_Shape r;
    bool done = false;
    switch (op) {
      case kUnion: {
        BRepAlgoAPI_Fuse f(a, b);
        done = f.IsDone() && !f.HasErrors();
        if (done) r = f.Shape();
        break;
      }
      case kIntersect: {
        BRepAlgoAPI_Common f(a, b);
        done = f.IsDone() && !f.HasErrors();
        if (done) r = f.Shape();
        break;
      }
      case kSubtract: {
        BRepAlgoAPI_Cut f(a, b);
        done = f.IsDone() && !f.HasErrors();
        if (done) r = f.Shape();
        break;
      }
    }
    if (!done) return eGeneralModelingFailure;
    r = unifyShape(r);
    r = collect(r, k == kSolid ? TopAbs_SOLID : TopAbs_FACE);
    // Nothing left is a valid answer: the body becomes empty.
    result = r.IsNull() ? OdMdBody() : makeBody(r, k);
    return eOk;
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::interferes(const OdMdBody& other, bool& interfere, OdMdBody* common) const {
  interfere = false;
  if (common) *common = OdMdBody();
  if (isNull() || other.isNull()) return eOk;
  if (kind() != kSolid || other.kind() != kSolid) return eNotApplicable;
  OdMdBody c;
  OdResult r = booleanOper(kIntersect, other, c);
  if (r != eOk) return r;
  if (!c.isNull()) {
    GProp_GProps g;
    BRepGProp::VolumeProperties(c.m_impl->shape, g);
    interfere = std::fabs(g.Mass()) > 0.0;
  }
  if (interfere && common) *common = c;
  return eOk;
}

OdResult OdMdBody::filletEdges(const std::vector<int>& edges, const std::vector<double>& radii,
                               OdMdBody& result) const {
  result = OdMdBody();
  if (isNull() || kind() != kSolid) return eNotApplicable;
  if (edges.empty() || edges.size() != radii.size()) return eInvalidInput;
  try {
    BRepFilletAPI_MakeFillet mk(m_impl->shape);
    for (size_t i = 0; i < edges.size(); ++i) {
      if (edges[i] < 1 || edges[i] > numEdges() || !(radii[i] > 0.0)) return eInvalidInput;
      mk.Add(radii[i], TopoDS::Edge(m_impl->edges(edges[i])));
    }
    mk.Build();
    if (!mk.IsDone()) return eGeneralModelingFailure;
    TopoDS_Shape r = collect(mk.Shape(), TopAbs_SOLID);
    if (r.IsNull() || !BRepCheck_Analyzer(r).IsValid()) return eGeneralModelingFailure;
    result = makeBody(r, kSolid);
    return eOk;
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}

OdResult OdMdBody::chamferEdges(const std::vector<int>& edges, int baseFace, double baseDist, double otherDist,
                                OdMdBody& result) const {
  result = OdMdBody();
  if (isNull() || kind() != kSolid) return eNotApplicable;
  if (edges.empty() || baseFace < 1 || baseFace > numFaces() || !(baseDist > 0.0) || !(otherDist > 0.0))
    return eInvalidInput;
  try {
    BRepFilletAPI_MakeChamfer mk(m_impl->shape);
    const TopoDS_Face& face = TopoDS::Face(m_impl->faces(baseFace));
    for (int e : edges) {
      if (e < 1 || e > numEdges()) return eInvalidInput;
      // The edge must bound the base face.
      std::vector<int> fs = edgeFaces(e);
      bool onBase = false;
      for (int f : fs) onBase = onBase || f == baseFace;
      if (!onBase) return eInvalidInput;
      mk.Add(baseDist, otherDist, TopoDS::Edge(m_impl->edges(e)), face);
    }
    mk.Build();
    if (!mk.IsDone()) return eGeneralModelingFailure;
    TopoDS_Shape r = collect(mk.Shape(), TopAbs_SOLID);
    if (r.IsNull() || !BRepCheck_Analyzer(r).IsValid()) return eGeneralModelingFailure;
    result = makeBody(r, kSolid);
    return eOk;
  } catch (const Standard_Failure&) {
    return eGeneralModelingFailure;
  }
}
