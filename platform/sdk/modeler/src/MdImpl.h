// The kernel side of a modeller body: the shape and its numbered faces,
// edges and vertices. Only the modeller's own sources include this header
// (it brings in the kernel's headers).
#pragma once

#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include "MdBody.h"

struct OdMdBody::Impl {
  TopoDS_Shape shape;
  OdMdBody::Kind kind = OdMdBody::kEmpty;
  unsigned long long serial = 0;
  // Numbered parts. Seam edges (where a closed face meets itself) and
  // degenerate edges (the poles of a sphere) are no edges of the body.
  TopTools_IndexedMapOfShape faces, edges, vertices;

  Impl(const TopoDS_Shape& s, OdMdBody::Kind k);
};

namespace odmd {

// A new body of the shape; the kind is found from the shape when kEmpty
// is passed.
OdMdBody makeBody(const TopoDS_Shape& shape, OdMdBody::Kind kind = OdMdBody::kEmpty);
OdMdBody::Kind kindOf(const TopoDS_Shape& shape);

inline gp_Pnt toPnt(const OdGePoint3d& p) { return gp_Pnt(p.x, p.y, p.z); }
inline gp_Vec toVec(const OdGeVector3d& v) { return gp_Vec(v.x, v.y, v.z); }
inline OdGePoint3d toGe(const gp_Pnt& p) { return OdGePoint3d(p.X(), p.Y(), p.Z()); }
inline OdGeVector3d toGe(const gp_Vec& v) { return OdGeVector3d(v.X(), v.Y(), v.Z()); }

// A shape transformed by a matrix: a similarity moves the shape, any other
// matrix reshapes its geometry (as NURBS where it must).
bool transformShape(const TopoDS_Shape& in, const OdGeMatrix3d& m, TopoDS_Shape& out);
// Drops redundant edges and merges faces of one surface after a boolean.
TopoDS_Shape unifyShape(const TopoDS_Shape& shape);

}  // namespace odmd
