// Heavy polylines, meshes and their vertices.
#include <cmath>
#include <memory>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbClassMacros.h"
#include "DbImpl.h"
#include "DbLine.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbSolid.h"
#include "DbVertex.h"
#include "GeCircArc3d.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "GePolyline3d.h"

ODDB_NO_CONS_DEFINE(OdDbVertex, OdDbEntity)
ODDB_CONS_DEFINE(OdDb2dVertex, OdDbVertex, L"VERTEX")
ODDB_CONS_DEFINE(OdDb3dPolylineVertex, OdDbVertex, L"")
ODDB_CONS_DEFINE(OdDbPolygonMeshVertex, OdDbVertex, L"")
ODDB_CONS_DEFINE(OdDbPolyFaceMeshVertex, OdDbVertex, L"")
ODDB_CONS_DEFINE(OdDbFaceRecord, OdDbVertex, L"")
ODDB_CONS_DEFINE(OdDb2dPolyline, OdDbCurve, L"POLYLINE")
ODDB_CONS_DEFINE(OdDb3dPolyline, OdDbCurve, L"")
ODDB_CONS_DEFINE(OdDbPolyFaceMesh, OdDbEntity, L"")
ODDB_CONS_DEFINE(OdDbPolygonMesh, OdDbEntity, L"")


// ---- vertices --------------------------------------------------------------------

OdDbVertex::OdDbVertex() = default;
void OdDbVertex::setPosition(const OdGePoint3d& p) { assertWriteEnabled(); m_position = p; }

OdGeVector3d OdDbVertex::ownerNormal() const {
  OdDbObject* o = oddbRawObject(ownerId());
  if (o && o->isKindOf(OdDb2dPolyline::desc())) return static_cast<OdDb2dPolyline*>(o)->normal();
  return OdGeVector3d::kZAxis;
}

OdResult OdDbVertex::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  m_position.transformBy(x);
  return eOk;
}

void OdDbVertex::writeVertex(OdDbDxfFiler* f, const wchar_t* marker, bool r12) const {
  if (!r12) {
    f->wrSubclassMarker(OdString(L"AcDbVertex"));
    f->wrSubclassMarker(OdString(marker));
  }
  f->wrPoint3d(10, m_position);
  bool is2d = positionInOcs();
  if (is2d) {
    f->wrDoubleOpt(40, m_startWidth, 0.0);
    f->wrDoubleOpt(41, m_endWidth, 0.0);
    f->wrDoubleOpt(42, m_bulge, 0.0);
  }
  f->wrInt16(70, m_flags);
  if (is2d && (m_flags & 2)) f->wrAngle(50, m_tangent);
  if (m_flags & 128 && !(m_flags & 64)) {
    for (int i = 0; i < 4; ++i)
      if (m_face[i] != 0 || i < 3 || !oddbIsFileFiler(f)) f->wrInt16(71 + i, m_face[i]);
  }
  if (is2d && m_id != 0 && (!oddbIsFileFiler(f) || f->dwgVersion() >= OdDb::vAC24)) f->wrInt32(91, m_id);
}

OdResult OdDbVertex::readVertex(OdDbDxfFiler* f, const wchar_t* marker) {
  if (!f->atSubclassData(OdString(L"AcDbVertex")) && f->dwgVersion() > OdDb::vAC12) {
  }
  // The groups of one level, up to the next subclass marker (or the end).
  auto readGroups = [this, f] {
    while (!f->atEOF()) {
      int code = f->nextItem();
      if (code == -9999) break;
      switch (code) {
        case 10: f->rdPoint3d(m_position); break;
        case 40: m_startWidth = f->rdDouble(); break;
        case 41: m_endWidth = f->rdDouble(); break;
        case 42: m_bulge = f->rdDouble(); break;
        case 70: m_flags = f->rdInt16(); break;
        case 50: m_tangent = f->rdAngle(); break;
        case 71: case 72: case 73: case 74: m_face[code - 71] = f->rdInt16(); break;
        case 91: m_id = f->rdInt32(); break;
        default: break;
      }
    }
  };
  readGroups();
  if (f->dwgVersion() > OdDb::vAC12 && f->atSubclassData(OdString(marker))) readGroups();
  return eOk;
}

#define ODDB_VERTEX_FILING(Cls, MARKER)                                                   \
  void Cls::dxfOutFields(OdDbDxfFiler* f) const {                                         \
    OdDbEntity::dxfOutFields(f);                                                          \
    writeVertex(f, MARKER, false);                                                        \
  }                                                                                       \
  OdResult Cls::dxfInFields(OdDbDxfFiler* f) {                                            \
    OdResult res = OdDbEntity::dxfInFields(f);                                            \
    if (res != eOk) return res;                                                           \
    return readVertex(f, MARKER);                                                         \
  }                                                                                       \
  void Cls::dxfOutFields_R12(OdDbDxfFiler* f) const {                                     \
    OdDbEntity::dxfOutFields_R12(f);                                                      \
    writeVertex(f, MARKER, true);                                                         \
  }                                                                                       \
  OdResult Cls::dxfInFields_R12(OdDbDxfFiler* f) {                                        \
    OdResult res = OdDbEntity::dxfInFields_R12(f);                                        \
    if (res != eOk) return res;                                                           \
    f->atSubclassData(OdString(MARKER));                                                  \
    return readVertex(f, MARKER);                                                         \
  }

OdDb2dVertex::OdDb2dVertex() = default;
ODDB_VERTEX_FILING(OdDb2dVertex, L"AcDb2dVertex")
OdDb::Vertex2dType OdDb2dVertex::vertexType() const {
  if (m_flags & 16) return OdDb::k2dSplineCtlVertex;
  if (m_flags & 8) return OdDb::k2dSplineFitVertex;
  if (m_flags & 1) return OdDb::k2dCurveFitVertex;
  return OdDb::k2dVertex;
}
void OdDb2dVertex::setStartWidth(double w) { assertWriteEnabled(); m_startWidth = w; }
void OdDb2dVertex::setEndWidth(double w) { assertWriteEnabled(); m_endWidth = w; }
void OdDb2dVertex::setBulge(double b) { assertWriteEnabled(); m_bulge = b; }
void OdDb2dVertex::useTangent() { assertWriteEnabled(); m_flags |= 2; }
void OdDb2dVertex::ignoreTangent() { assertWriteEnabled(); m_flags = OdInt16(m_flags & ~2); }
void OdDb2dVertex::setTangent(double a) { assertWriteEnabled(); m_tangent = a; m_flags |= 2; }
void OdDb2dVertex::setVertexIdentifier(OdInt32 id) { assertWriteEnabled(); m_id = id; }

OdDb3dPolylineVertex::OdDb3dPolylineVertex() { m_flags = 32; }
ODDB_VERTEX_FILING(OdDb3dPolylineVertex, L"AcDb3dPolylineVertex")
OdDb::Vertex3dType OdDb3dPolylineVertex::vertexType() const {
  if (m_flags & 16) return OdDb::k3dControlVertex;
  if (m_flags & 8) return OdDb::k3dFitVertex;
  return OdDb::k3dSimpleVertex;
}

OdDbPolygonMeshVertex::OdDbPolygonMeshVertex() { m_flags = 64; }
ODDB_VERTEX_FILING(OdDbPolygonMeshVertex, L"AcDbPolygonMeshVertex")
OdDb::Vertex3dType OdDbPolygonMeshVertex::vertexType() const {
  if (m_flags & 16) return OdDb::k3dControlVertex;
  if (m_flags & 8) return OdDb::k3dFitVertex;
  return OdDb::k3dSimpleVertex;
}

OdDbPolyFaceMeshVertex::OdDbPolyFaceMeshVertex() { m_flags = 192; }
ODDB_VERTEX_FILING(OdDbPolyFaceMeshVertex, L"AcDbPolyFaceMeshVertex")

OdDbFaceRecord::OdDbFaceRecord() { m_flags = 128; }
void OdDbFaceRecord::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbFaceRecord"));
  f->wrPoint3d(10, OdGePoint3d());
  f->wrInt16(70, m_flags);
  for (int i = 0; i < 4; ++i)
    if (m_face[i] != 0 || i < 3 || !oddbIsFileFiler(f)) f->wrInt16(71 + i, m_face[i]);
}
OdResult OdDbFaceRecord::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbVertex"));
  return readVertex(f, L"AcDbFaceRecord");
}
void OdDbFaceRecord::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  f->wrPoint3d(10, OdGePoint3d());
  f->wrInt16(70, m_flags);
  for (int i = 0; i < 4; ++i)
    if (m_face[i] != 0 || i < 3) f->wrInt16(71 + i, m_face[i]);
}
OdResult OdDbFaceRecord::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbFaceRecord"));
  return readVertex(f, L"AcDbFaceRecord");
}
OdResult OdDbFaceRecord::getVertexAt(OdUInt16 i, OdInt16& v) const {
  if (i > 3) return eInvalidIndex;
  v = OdInt16(std::abs(m_face[i]));
  return eOk;
}
OdResult OdDbFaceRecord::setVertexAt(OdUInt16 i, OdInt16 v) {
  if (i > 3) return eInvalidIndex;
  assertWriteEnabled();
  m_face[i] = OdInt16(m_face[i] < 0 ? -std::abs(v) : std::abs(v));
  return eOk;
}
OdResult OdDbFaceRecord::isEdgeVisibleAt(OdUInt16 i, bool& visible) const {
  if (i > 3) return eInvalidIndex;
  visible = m_face[i] >= 0;
  return eOk;
}
OdResult OdDbFaceRecord::makeEdgeVisibleAt(OdUInt16 i) {
  if (i > 3) return eInvalidIndex;
  assertWriteEnabled();
  m_face[i] = OdInt16(std::abs(m_face[i]));
  return eOk;
}
OdResult OdDbFaceRecord::makeEdgeInvisibleAt(OdUInt16 i) {
  if (i > 3) return eInvalidIndex;
  assertWriteEnabled();
  m_face[i] = OdInt16(-std::abs(m_face[i]));
  return eOk;
}

// ---- shared owner helpers ------------------------------------------------------

namespace {
// Where a vertex inserted after `before` goes: at the start for a null id,
// at the end for one not in the sequence.
unsigned indexAfter(const OdDbObjectIdArray& ids, const OdDbObjectId& before) {
  if (before.isNull()) return 0;
  unsigned idx = ids.size();
  ids.find(before, idx);
  if (idx < ids.size()) ++idx;
  return idx;
}

// Transforms the sub-entities (only those of class `only`, when given),
// opening database ones for write.
void transformSubs(const std::vector<OdDbEntity*>& subs, const OdGeMatrix3d& x, OdRxClass* only) {
  for (OdDbEntity* e : subs) {
    if (only && !e->isKindOf(only)) continue;
    OdDbEntityPtr v = e->isDBRO() ? OdDbEntity::cast(e->objectId().openObject(OdDb::kForWrite).get()) : OdDbEntityPtr(e);
    if (!v.isNull()) v->transformBy(x);
  }
}
}  // namespace

// The filing of a vertex sequence's owner: its own groups after the entity's,
// under its subclass marker (none in release-12 data).
#define ODDB_SEQUENCE_FILING(Cls, MARKER)                                                 \
  void Cls::dxfOutFields(OdDbDxfFiler* f) const {                                         \
    OdDbEntity::dxfOutFields(f);                                                          \
    f->wrSubclassMarker(OdString(MARKER));                                                \
    writeFields(f);                                                                       \
  }                                                                                       \
  OdResult Cls::dxfInFields(OdDbDxfFiler* f) {                                            \
    OdResult res = OdDbEntity::dxfInFields(f);                                            \
    if (res != eOk) return res;                                                           \
    f->atSubclassData(OdString(MARKER));                                                  \
    return readFields(f);                                                                 \
  }                                                                                       \
  void Cls::dxfOutFields_R12(OdDbDxfFiler* f) const {                                     \
    OdDbEntity::dxfOutFields_R12(f);                                                      \
    writeFields(f);                                                                       \
  }                                                                                       \
  OdResult Cls::dxfInFields_R12(OdDbDxfFiler* f) {                                        \
    OdResult res = OdDbEntity::dxfInFields_R12(f);                                        \
    if (res != eOk) return res;                                                           \
    f->atSubclassData(OdString(MARKER));                                                  \
    return readFields(f);                                                                 \
  }

// ---- 2D polylines --------------------------------------------------------------

OdDb2dPolyline::OdDb2dPolyline() = default;

OdDb::Poly2dType OdDb2dPolyline::polyType() const {
  if (m_flags & 4) {
    if (m_curveType == 5) return OdDb::k2dQuadSplinePoly;
    return OdDb::k2dCubicSplinePoly;
  }
  if (m_flags & 2) return OdDb::k2dFitCurvePoly;
  return OdDb::k2dSimplePoly;
}

void OdDb2dPolyline::setPolyType(OdDb::Poly2dType t) {
  assertWriteEnabled();
  m_flags = OdInt16(m_flags & ~6);
  m_curveType = 0;
  if (t == OdDb::k2dFitCurvePoly) m_flags |= 2;
  if (t == OdDb::k2dQuadSplinePoly) { m_flags |= 4; m_curveType = 5; }
  if (t == OdDb::k2dCubicSplinePoly) { m_flags |= 4; m_curveType = 6; }
}

void OdDb2dPolyline::setClosed(bool c) { assertWriteEnabled(); m_flags = OdInt16(c ? (m_flags | 1) : (m_flags & ~1)); }
void OdDb2dPolyline::setLinetypeGenerationOn(bool on) {
  assertWriteEnabled();
  m_flags = OdInt16(on ? (m_flags | 128) : (m_flags & ~128));
}
void OdDb2dPolyline::setDefaultStartWidth(double w) { assertWriteEnabled(); m_startWidth = w; }
void OdDb2dPolyline::setDefaultEndWidth(double w) { assertWriteEnabled(); m_endWidth = w; }
void OdDb2dPolyline::setThickness(double t) { assertWriteEnabled(); m_thickness = t; }
void OdDb2dPolyline::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
}
void OdDb2dPolyline::setElevation(double e) { assertWriteEnabled(); m_elevation = e; }

OdDbObjectId OdDb2dPolyline::appendVertex(OdDb2dVertex* v) { return appendSub(this, v); }
OdDbObjectId OdDb2dPolyline::insertVertexAt(const OdDbObjectId& before, OdDb2dVertex* v) {
  return insertSub(this, indexAfter(m_subIds, before), v);
}
OdDbObjectId OdDb2dPolyline::insertVertexAt(const OdDb2dVertex* before, OdDb2dVertex* v) {
  return insertSub(this, indexAfterSub(before), v);
}
OdDbObjectIteratorPtr OdDb2dPolyline::vertexIterator() const {
  OdDbObjectIteratorPtr it(new OdDbObjectIterator(m_subIds));
  appendPendingTo(it.get());
  return it;
}
OdGePoint3d OdDb2dPolyline::vertexPosition(const OdDb2dVertex& v) const {
  OdGePoint3d p = v.position();
  return OdGeMatrix3d::planeToWorld(m_normal) * OdGePoint3d(p.x, p.y, m_elevation);
}

void OdDb2dPolyline::copyFrom(const OdRxObject* src) {
  const OdDbObjectIdArray keptIds = m_subIds;
  const OdDbObjectId keptSeqEnd = m_seqEnd;
  OdDbCurve::copyFrom(src);
  if (const OdDb2dPolyline* p = OdDb2dPolyline::cast(src).get()) replaceSubsFrom(this, *p, keptIds, keptSeqEnd);
}
OdResult OdDb2dPolyline::subErase(bool erasing) { eraseSubs(erasing); return eOk; }
void OdDb2dPolyline::getOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbCurve::getOwnedIds(ids);
  appendSequenceIds(ids);
}

OdResult OdDb2dPolyline::getOdGeCurve(OdGeCurve3d*& c, const OdGeTol&) const {
  c = nullptr;
  OdGePoint3dArray pts;
  OdGeDoubleArray bulges;
  bool spline = (m_flags & 4) != 0;
  for (OdDbEntity* e : subEntities()) {
    OdDb2dVertex* v = static_cast<OdDb2dVertex*>(e);
    // A spline-fit polyline is drawn through its fit vertices.
    if (spline && v->vertexType() == OdDb::k2dSplineCtlVertex) continue;
    pts.append(vertexPosition(*v));
    bulges.append(v->bulge());
  }
  if (pts.isEmpty()) return eDegenerateGeometry;
  auto* pl = new OdGePolyline3d();
  pl->setFitData(pts, bulges, m_normal, isClosed());
  c = pl;
  return eOk;
}

OdResult OdDb2dPolyline::transformBy(const OdGeMatrix3d& x) {
  std::vector<OdDbEntity*> subs = subEntities();
  std::vector<OdGePoint3d> world;
  for (OdDbEntity* e : subs) world.push_back(x * vertexPosition(*static_cast<OdDb2dVertex*>(e)));
  OdGeVector3d n = m_normal;
  n.transformBy(x);
  if (n.isZeroLength()) return eInvalidInput;
  assertWriteEnabled();
  bool flip = x.det() < 0;
  m_normal = n.normal();
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(m_normal);
  for (size_t i = 0; i < subs.size(); ++i) {
    OdGePoint3d o = toOcs * world[i];
    if (i == 0) m_elevation = o.z;
    OdDb2dVertexPtr v = OdDb2dVertex::cast(subs[i]->isDBRO() ? subs[i]->objectId().openObject(OdDb::kForWrite).get()
                                                             : static_cast<OdDbObject*>(subs[i]));
    if (v.isNull()) continue;
    v->setPosition(OdGePoint3d(o.x, o.y, m_elevation));
    if (flip) v->setBulge(-v->bulge());
  }
  return eOk;
}

OdResult OdDb2dPolyline::explode(OdRxObjectPtrArray& set) const {
  OdGeCurve3d* c = nullptr;
  if (getOdGeCurve(c) != eOk) return eInvalidInput;
  std::unique_ptr<OdGeCurve3d> g(c);
  const OdGePolyline3d* pl = static_cast<const OdGePolyline3d*>(g.get());
  for (int i = 0; i < pl->numSegments(); ++i) {
    std::unique_ptr<OdGeCurve3d> s(pl->segmentAt(i));
    OdDbCurvePtr piece;
    OdGeVector3d n = m_normal;
    if (OdDbCurve::createFromOdGeCurve(*s, piece, &n) != eOk) continue;
    piece->setPropertiesFrom(this);
    set.append(OdRxObjectPtr(piece.get()));
  }
  return eOk;
}

OdResult OdDb2dPolyline::getGripPoints(OdGePoint3dArray& pts) const {
  for (OdDbEntity* e : subEntities()) pts.append(vertexPosition(*static_cast<OdDb2dVertex*>(e)));
  return eOk;
}

OdResult OdDb2dPolyline::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const {
  plane = OdGePlane(OdGeMatrix3d::planeToWorld(m_normal) * OdGePoint3d(0, 0, m_elevation), m_normal);
  planarity = OdDb::kPlanar;
  return eOk;
}

void OdDb2dPolyline::writeFields(OdDbDxfFiler* f) const {
  if (oddbIsFileFiler(f)) f->wrInt16(66, 1);
  f->wrPoint3d(10, OdGePoint3d(0, 0, m_elevation));
  f->wrDoubleOpt(39, m_thickness, 0.0);
  f->wrInt16(70, m_flags);
  f->wrDoubleOpt(40, m_startWidth, 0.0);
  f->wrDoubleOpt(41, m_endWidth, 0.0);
  f->wrInt16Opt(75, m_curveType, 0);
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
  if (f->filerType() == OdDb::kUndoFiler) writeSubIds(f);
}

OdResult OdDb2dPolyline::readFields(OdDbDxfFiler* f) {
  if (f->filerType() == OdDb::kUndoFiler) clearSequenceIds();
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 10: { OdGePoint3d p; f->rdPoint3d(p); m_elevation = p.z; break; }
      case 39: m_thickness = f->rdDouble(); break;
      case 70: m_flags = f->rdInt16(); break;
      case 40: m_startWidth = f->rdDouble(); break;
      case 41: m_endWidth = f->rdDouble(); break;
      case 75: m_curveType = f->rdInt16(); break;
      case 210: { OdGeVector3d n; f->rdVector3d(n); if (!n.isZeroLength()) m_normal = n.normal(); break; }
      default:
        if (f->filerType() == OdDb::kUndoFiler) readSubId(f, code);
        break;
    }
  }
  return eOk;
}

ODDB_SEQUENCE_FILING(OdDb2dPolyline, L"AcDb2dPolyline")

// ---- 3D polylines ----------------------------------------------------------------

OdDb3dPolyline::OdDb3dPolyline() = default;
OdDb3dPolyline::OdDb3dPolyline(OdDb::Poly3dType type, const OdGePoint3dArray& vertices, bool closed) {
  setPolyType(type);
  setClosed(closed);
  for (const auto& p : vertices) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setPosition(p);
    appendSub(this, v);
  }
}

OdDb::Poly3dType OdDb3dPolyline::polyType() const {
  if (m_flags & 4) return m_curveType == 5 ? OdDb::k3dQuadSplinePoly : OdDb::k3dCubicSplinePoly;
  return OdDb::k3dSimplePoly;
}
void OdDb3dPolyline::setPolyType(OdDb::Poly3dType t) {
  assertWriteEnabled();
  m_flags = OdInt16(m_flags & ~4);
  m_curveType = 0;
  if (t == OdDb::k3dQuadSplinePoly) { m_flags |= 4; m_curveType = 5; }
  if (t == OdDb::k3dCubicSplinePoly) { m_flags |= 4; m_curveType = 6; }
}
void OdDb3dPolyline::setClosed(bool c) { assertWriteEnabled(); m_flags = OdInt16(c ? (m_flags | 1) : (m_flags & ~1)); }
OdDbObjectId OdDb3dPolyline::appendVertex(OdDb3dPolylineVertex* v) { return appendSub(this, v); }
OdDbObjectId OdDb3dPolyline::insertVertexAt(const OdDbObjectId& before, OdDb3dPolylineVertex* v) {
  return insertSub(this, indexAfter(m_subIds, before), v);
}
OdDbObjectId OdDb3dPolyline::insertVertexAt(const OdDb3dPolylineVertex* before, OdDb3dPolylineVertex* v) {
  return insertSub(this, indexAfterSub(before), v);
}
OdDbObjectIteratorPtr OdDb3dPolyline::vertexIterator() const {
  OdDbObjectIteratorPtr it(new OdDbObjectIterator(m_subIds));
  appendPendingTo(it.get());
  return it;
}
void OdDb3dPolyline::copyFrom(const OdRxObject* src) {
  const OdDbObjectIdArray keptIds = m_subIds;
  const OdDbObjectId keptSeqEnd = m_seqEnd;
  OdDbCurve::copyFrom(src);
  if (const OdDb3dPolyline* p = OdDb3dPolyline::cast(src).get()) replaceSubsFrom(this, *p, keptIds, keptSeqEnd);
}
OdResult OdDb3dPolyline::subErase(bool erasing) { eraseSubs(erasing); return eOk; }
void OdDb3dPolyline::getOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbCurve::getOwnedIds(ids);
  appendSequenceIds(ids);
}

OdResult OdDb3dPolyline::getOdGeCurve(OdGeCurve3d*& c, const OdGeTol&) const {
  c = nullptr;
  OdGePoint3dArray pts;
  bool spline = (m_flags & 4) != 0;
  for (OdDbEntity* e : subEntities()) {
    OdDb3dPolylineVertex* v = static_cast<OdDb3dPolylineVertex*>(e);
    if (spline && v->vertexType() == OdDb::k3dControlVertex) continue;
    pts.append(v->position());
  }
  if (pts.isEmpty()) return eDegenerateGeometry;
  c = new OdGePolyline3d(pts, isClosed());
  return eOk;
}

OdResult OdDb3dPolyline::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  transformSubs(subEntities(), x, nullptr);
  return eOk;
}

OdResult OdDb3dPolyline::explode(OdRxObjectPtrArray& set) const {
  std::vector<OdDbEntity*> subs = subEntities();
  std::vector<OdGePoint3d> pts;
  for (OdDbEntity* e : subs) pts.push_back(static_cast<OdDbVertex*>(e)->position());
  size_t n = pts.size();
  size_t segs = isClosed() ? n : (n ? n - 1 : 0);
  for (size_t i = 0; i < segs; ++i) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setPropertiesFrom(this);
    l->setStartPoint(pts[i]);
    l->setEndPoint(pts[(i + 1) % n]);
    set.append(OdRxObjectPtr(l.get()));
  }
  return eOk;
}

OdResult OdDb3dPolyline::getGripPoints(OdGePoint3dArray& pts) const {
  for (OdDbEntity* e : subEntities()) pts.append(static_cast<OdDbVertex*>(e)->position());
  return eOk;
}

void OdDb3dPolyline::writeFields(OdDbDxfFiler* f) const {
  if (oddbIsFileFiler(f)) f->wrInt16(66, 1);
  f->wrPoint3d(10, OdGePoint3d());
  f->wrInt16(70, m_flags);
  f->wrInt16Opt(75, m_curveType, 0);
  if (f->filerType() == OdDb::kUndoFiler) writeSubIds(f);
}

OdResult OdDb3dPolyline::readFields(OdDbDxfFiler* f) {
  if (f->filerType() == OdDb::kUndoFiler) clearSequenceIds();
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    if (code == 70) m_flags = OdInt16(f->rdInt16() | 8);
    else if (code == 75) m_curveType = f->rdInt16();
    else if (f->filerType() == OdDb::kUndoFiler) readSubId(f, code);
  }
  return eOk;
}

ODDB_SEQUENCE_FILING(OdDb3dPolyline, L"AcDb3dPolyline")

// ---- polyface meshes --------------------------------------------------------------

OdDbPolyFaceMesh::OdDbPolyFaceMesh() = default;

OdInt16 OdDbPolyFaceMesh::numVertices() const {
  OdInt16 n = 0;
  for (OdDbEntity* e : subEntities())
    if (e->isKindOf(OdDbPolyFaceMeshVertex::desc())) ++n;
  return n;
}
OdInt16 OdDbPolyFaceMesh::numFaces() const {
  OdInt16 n = 0;
  for (OdDbEntity* e : subEntities())
    if (e->isKindOf(OdDbFaceRecord::desc())) ++n;
  return n;
}
OdDbObjectId OdDbPolyFaceMesh::appendVertex(OdDbPolyFaceMeshVertex* v) {
  // Vertices come before the face records.
  std::vector<OdDbEntity*> subs = subEntities();
  unsigned idx = 0;
  for (OdDbEntity* e : subs)
    if (e->isKindOf(OdDbPolyFaceMeshVertex::desc())) ++idx;
  return insertSub(this, idx, v);
}
OdDbObjectId OdDbPolyFaceMesh::appendFaceRecord(OdDbFaceRecord* f) { return appendSub(this, f); }
OdDbObjectIteratorPtr OdDbPolyFaceMesh::vertexIterator() const {
  return OdDbObjectIteratorPtr(new OdDbObjectIterator(m_subIds));
}
void OdDbPolyFaceMesh::copyFrom(const OdRxObject* src) {
  OdDbEntity::copyFrom(src);
  if (const OdDbPolyFaceMesh* p = OdDbPolyFaceMesh::cast(src).get()) copySubsFrom(*p);
}
OdResult OdDbPolyFaceMesh::subErase(bool erasing) { eraseSubs(erasing); return eOk; }
void OdDbPolyFaceMesh::getOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbEntity::getOwnedIds(ids);
  appendSequenceIds(ids);
}
OdResult OdDbPolyFaceMesh::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  transformSubs(subEntities(), x, OdDbPolyFaceMeshVertex::desc());
  return eOk;
}
OdResult OdDbPolyFaceMesh::getGeomExtents(OdGeExtents3d& ext) const {
  ext = OdGeExtents3d();
  for (OdDbEntity* e : subEntities())
    if (e->isKindOf(OdDbPolyFaceMeshVertex::desc())) ext.addPoint(static_cast<OdDbVertex*>(e)->position());
  return ext.isValidExtents() ? eOk : eInvalidExtents;
}
OdResult OdDbPolyFaceMesh::explode(OdRxObjectPtrArray& set) const {
  std::vector<OdGePoint3d> verts;
  for (OdDbEntity* e : subEntities())
    if (e->isKindOf(OdDbPolyFaceMeshVertex::desc())) verts.push_back(static_cast<OdDbVertex*>(e)->position());
  for (OdDbEntity* e : subEntities()) {
    OdDbFaceRecord* fr = OdDbFaceRecord::cast(e).get();
    if (!fr) continue;
    OdDbFacePtr face = OdDbFace::createObject();
    face->setPropertiesFrom(this);
    int last = 0;
    for (OdUInt16 k = 0; k < 4; ++k) {
      OdInt16 idx;
      fr->getVertexAt(k, idx);
      if (idx == 0) idx = OdInt16(last);
      last = idx;
      if (idx >= 1 && size_t(idx) <= verts.size()) face->setVertexAt(k, verts[size_t(idx - 1)]);
      bool vis;
      fr->isEdgeVisibleAt(k, vis);
      if (!vis) face->makeEdgeInvisibleAt(k);
    }
    set.append(OdRxObjectPtr(face.get()));
  }
  return eOk;
}
void OdDbPolyFaceMesh::writeFields(OdDbDxfFiler* f) const {
  if (oddbIsFileFiler(f)) f->wrInt16(66, 1);
  f->wrPoint3d(10, OdGePoint3d());
  f->wrInt16(70, m_flags);
  f->wrInt16(71, numVertices());
  f->wrInt16(72, numFaces());
  if (f->filerType() == OdDb::kUndoFiler) writeSubIds(f);
}
OdResult OdDbPolyFaceMesh::readFields(OdDbDxfFiler* f) {
  if (f->filerType() == OdDb::kUndoFiler) clearSequenceIds();
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    if (code == 70) m_flags = OdInt16(f->rdInt16() | 64);
    else if (f->filerType() == OdDb::kUndoFiler) readSubId(f, code);
  }
  return eOk;
}
ODDB_SEQUENCE_FILING(OdDbPolyFaceMesh, L"AcDbPolyFaceMesh")

// ---- polygon meshes ---------------------------------------------------------------

OdDbPolygonMesh::OdDbPolygonMesh() = default;
void OdDbPolygonMesh::setPolyMeshType(OdDb::PolyMeshType t) {
  assertWriteEnabled();
  m_curveType = OdInt16(t);
  m_flags = OdInt16(t == OdDb::kSimpleMesh ? (m_flags & ~4) : (m_flags | 4));
}
OdResult OdDbPolygonMesh::setMSize(OdInt16 m) { if (m < 2 || m > 256) return eInvalidInput; assertWriteEnabled(); m_m = m; return eOk; }
OdResult OdDbPolygonMesh::setNSize(OdInt16 n) { if (n < 2 || n > 256) return eInvalidInput; assertWriteEnabled(); m_n = n; return eOk; }
void OdDbPolygonMesh::makeMClosed() { assertWriteEnabled(); m_flags |= 1; }
void OdDbPolygonMesh::makeMOpen() { assertWriteEnabled(); m_flags = OdInt16(m_flags & ~1); }
void OdDbPolygonMesh::makeNClosed() { assertWriteEnabled(); m_flags |= 32; }
void OdDbPolygonMesh::makeNOpen() { assertWriteEnabled(); m_flags = OdInt16(m_flags & ~32); }
OdResult OdDbPolygonMesh::setMSurfaceDensity(OdInt16 d) { assertWriteEnabled(); m_mDensity = d; return eOk; }
OdResult OdDbPolygonMesh::setNSurfaceDensity(OdInt16 d) { assertWriteEnabled(); m_nDensity = d; return eOk; }
OdDbObjectId OdDbPolygonMesh::appendVertex(OdDbPolygonMeshVertex* v) { return appendSub(this, v); }
OdDbObjectIteratorPtr OdDbPolygonMesh::vertexIterator() const {
  return OdDbObjectIteratorPtr(new OdDbObjectIterator(m_subIds));
}
void OdDbPolygonMesh::copyFrom(const OdRxObject* src) {
  OdDbEntity::copyFrom(src);
  if (const OdDbPolygonMesh* p = OdDbPolygonMesh::cast(src).get()) copySubsFrom(*p);
}
OdResult OdDbPolygonMesh::subErase(bool erasing) { eraseSubs(erasing); return eOk; }
void OdDbPolygonMesh::getOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbEntity::getOwnedIds(ids);
  appendSequenceIds(ids);
}
OdResult OdDbPolygonMesh::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  transformSubs(subEntities(), x, nullptr);
  return eOk;
}
OdResult OdDbPolygonMesh::getGeomExtents(OdGeExtents3d& ext) const {
  ext = OdGeExtents3d();
  for (OdDbEntity* e : subEntities()) ext.addPoint(static_cast<OdDbVertex*>(e)->position());
  return ext.isValidExtents() ? eOk : eInvalidExtents;
}
void OdDbPolygonMesh::writeFields(OdDbDxfFiler* f) const {
  if (oddbIsFileFiler(f)) f->wrInt16(66, 1);
  f->wrPoint3d(10, OdGePoint3d());
  f->wrInt16(70, m_flags);
  f->wrInt16(71, m_m);
  f->wrInt16(72, m_n);
  f->wrInt16Opt(73, m_mDensity, 0);
  f->wrInt16Opt(74, m_nDensity, 0);
  f->wrInt16Opt(75, m_curveType, 0);
  if (f->filerType() == OdDb::kUndoFiler) writeSubIds(f);
}
OdResult OdDbPolygonMesh::readFields(OdDbDxfFiler* f) {
  if (f->filerType() == OdDb::kUndoFiler) clearSequenceIds();
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 70: m_flags = OdInt16(f->rdInt16() | 16); break;
      case 71: m_m = f->rdInt16(); break;
      case 72: m_n = f->rdInt16(); break;
      case 73: m_mDensity = f->rdInt16(); break;
      case 74: m_nDensity = f->rdInt16(); break;
      case 75: m_curveType = oddbEnum(f->rdInt16(), 0, 8, OdInt16(0)); break;
      default:
        if (f->filerType() == OdDb::kUndoFiler) readSubId(f, code);
        break;
    }
  }
  return eOk;
}
ODDB_SEQUENCE_FILING(OdDbPolygonMesh, L"AcDbPolygonMesh")

OdRxClass* OdDb2dPolyline::subEntityClass() const { return OdDb2dVertex::desc(); }
OdRxClass* OdDb3dPolyline::subEntityClass() const { return OdDb3dPolylineVertex::desc(); }
OdRxClass* OdDbPolyFaceMesh::subEntityClass() const { return OdDbVertex::desc(); }
OdRxClass* OdDbPolygonMesh::subEntityClass() const { return OdDbPolygonMeshVertex::desc(); }
