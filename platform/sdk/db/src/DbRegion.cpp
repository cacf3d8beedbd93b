#include "DbRegion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "DbArc.h"
#include "DbCircle.h"
#include "DbClassMacros.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbFiler.h"
#include "DbModelerData.h"
#include "DbPoint.h"
#include "DbSolid.h"
#include "GeCircArc3d.h"
#include "GeCurve3d.h"
#include "GeEllipArc3d.h"
#include "GeInterval.h"
#include "GeExtents3d.h"
#include "GeLineSeg3d.h"
#include "GePlane.h"

ODDB_NO_CONS_DEFINE(OdDbModelerGeometryEntity, OdDbEntity)
ODDB_CONS_DEFINE(OdDbRegion, OdDbModelerGeometryEntity, L"REGION")
ODDB_CONS_DEFINE(OdDb3dSolid, OdDbModelerGeometryEntity, L"3DSOLID")
ODDB_CONS_DEFINE(OdDbBody, OdDbModelerGeometryEntity, L"BODY")

namespace {

OdMdBody::Kind kindOfClass(const OdDbModelerGeometryEntity* e) {
  if (e->isKindOf(OdDbRegion::desc())) return OdMdBody::kRegion;
  if (e->isKindOf(OdDb3dSolid::desc())) return OdMdBody::kSolid;
  return OdMdBody::kEmpty;
}

// Graphics markers of the parts of a body (see DbSubentId.h).
OdGsMarker markerOf(OdMdBody::SubentKind kind, int index) { return OdGsMarker(index) * 4 + int(kind); }
bool partOf(OdGsMarker marker, OdMdBody::SubentKind& kind, int& index) {
  if (marker <= 0) return false;
  int k = int(marker % 4);
  if (k < 1 || k > 3) return false;
  kind = OdMdBody::SubentKind(k);
  index = int(marker / 4);
  return index >= 1;
}

int countOf(const OdMdBody& b, OdMdBody::SubentKind kind) {
  return kind == OdMdBody::kFace ? b.numFaces() : kind == OdMdBody::kEdge ? b.numEdges() : b.numVertices();
}

OdMdBody::SubentKind kindOfType(OdDb::SubentType t) {
  return t == OdDb::kFaceSubentType ? OdMdBody::kFace : t == OdDb::kEdgeSubentType ? OdMdBody::kEdge : OdMdBody::kVertex;
}

// Distance on the screen: both points through the view's matrix, then in
// the view plane.
double screenDistance(const OdGeMatrix3d& view, const OdGePoint3d& a, const OdGePoint3d& b) {
  OdGePoint3d p = view * a, q = view * b;
  return std::hypot(p.x - q.x, p.y - q.y);
}

// Of the parts, the one nearest the pick on the screen; of parts equally
// near there (one behind the other), the one nearest in space.
int nearestPart(const OdMdBody& b, OdMdBody::SubentKind kind, const std::vector<int>& candidates,
                const OdGePoint3d& pick, const OdGeMatrix3d& view) {
  int best = 0;
  double bestD = HUGE_VAL, bestSpace = HUGE_VAL;
  OdGeExtents3d ext;
  double tol = b.extents(ext) == eOk ? 1e-9 * (1.0 + (ext.maxPoint() - ext.minPoint()).length()) : 1e-9;
  for (int c : candidates) {
    double d = HUGE_VAL;
    if (kind == OdMdBody::kVertex) {
      d = screenDistance(view, b.vertexPoint(c), pick);
    } else if (kind == OdMdBody::kEdge) {
      std::vector<OdGePoint3d> pts;
      if (b.edgePoints(c, 0.0, pts) == eOk) {
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
          // Distance to the segment on the screen.
          OdGePoint3d p = view * pts[i], q = view * pts[i + 1], s = view * pick;
          OdGeVector3d pq(q.x - p.x, q.y - p.y, 0), ps(s.x - p.x, s.y - p.y, 0);
          double len2 = pq.lengthSqrd();
          double t = len2 > 0 ? std::max(0.0, std::min(1.0, pq.dotProduct(ps) / len2)) : 0.0;
          d = std::min(d, (ps - pq * t).length());
        }
      }
    } else {
      d = b.distanceTo(kind, c, pick);
    }
    double space = b.distanceTo(kind, c, pick);
    if (d < bestD - tol || (d <= bestD + tol && space < bestSpace)) {
      bestD = std::min(d, bestD);
      bestSpace = space;
      best = c;
    }
  }
  return best;
}

std::vector<int> allParts(const OdMdBody& b, OdMdBody::SubentKind kind) {
  std::vector<int> v;
  for (int i = 1; i <= countOf(b, kind); ++i) v.push_back(i);
  return v;
}

OdDbEntityPtr faceEntity(const OdMdBody& face) {
  if (face.kind() == OdMdBody::kRegion) {
    OdDbRegionPtr r = OdDbRegion::createObject();
    r->setBody(face);
    return OdDbEntityPtr(r.get());
  }
  OdDbBodyPtr b = OdDbBody::createObject();
  b->setBody(face);
  return OdDbEntityPtr(b.get());
}

OdDbEntityPtr curveEntity(OdGeCurve3d* raw) {
  std::unique_ptr<OdGeCurve3d> c(raw);
  if (!c) return OdDbEntityPtr();
  OdDbCurvePtr e;
  if (OdDbCurve::createFromOdGeCurve(*c, e) != eOk || e.isNull()) return OdDbEntityPtr();
  return OdDbEntityPtr(e.get());
}

}  // namespace

// ---- the common part ----------------------------------------------------------------------

OdDbModelerGeometryEntity::OdDbModelerGeometryEntity() : m_md(new OdDbModelerData) {}
OdDbModelerGeometryEntity::~OdDbModelerGeometryEntity() = default;

OdDbModelerData& OdDbModelerGeometryEntity::modelerData() const {
  if (m_md->kind == OdMdBody::kEmpty) m_md->kind = kindOfClass(this);
  return *m_md;
}

bool OdDbModelerGeometryEntity::isNull() const {
  assertReadEnabled();
  return modelerData().source == OdDbModelerData::kNone;
}

const OdMdBody& OdDbModelerGeometryEntity::body() const {
  assertReadEnabled();
  return modelerData().body();
}

bool OdDbModelerGeometryEntity::isFullyMapped() const {
  assertReadEnabled();
  return modelerData().source == OdDbModelerData::kNone || modelerData().complete();
}

void OdDbModelerGeometryEntity::setBody(const OdMdBody& b) {
  assertWriteEnabled();
  modelerData().setBody(b);
}

OdResult OdDbModelerGeometryEntity::getSatLines(OdArray<OdString>& lines) const {
  assertReadEnabled();
  lines.clear();
  std::vector<std::string> l;
  OdResult r = modelerData().satLines(l);
  for (const std::string& s : l) lines.append(OdString(s.c_str()));
  return r;
}

OdResult OdDbModelerGeometryEntity::getSab(OdBinaryData& data) const {
  assertReadEnabled();
  data.clear();
  std::vector<std::uint8_t> b;
  OdResult r = modelerData().sabBytes(b);
  for (std::uint8_t c : b) data.append(c);
  return r;
}

OdResult OdDbModelerGeometryEntity::setAcisData(const OdBinaryData& in) {
  OdMdAcisData d;
  const std::uint8_t* p = in.getPtr();
  size_t n = in.size();
  bool binary = n >= 15 && (std::memcmp(p, "ACIS BinaryFile", 15) == 0 || std::memcmp(p, "ASM BinaryFile4", 15) == 0);
  OdResult r = binary ? odmdReadSab(p, n, d) : odmdReadSat(std::string(reinterpret_cast<const char*>(p), n), d);
  if (r != eOk) return eInvalidInput;
  assertWriteEnabled();
  OdDbModelerData& md = modelerData();
  md.clear();
  if (binary) {
    md.source = OdDbModelerData::kSab;
    md.sab.assign(p, p + n);
  } else {
    md.source = OdDbModelerData::kSat;
    OdDbModelerData::encodeSatGroups(odmdWriteSat(d), md.satGroups);
  }
  md.remap();
  return eOk;
}

OdResult OdDbModelerGeometryEntity::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const {
  assertReadEnabled();
  planarity = OdDb::kNonPlanar;
  const OdMdBody& b = body();
  OdGePoint3d o;
  OdGeVector3d n;
  if (b.kind() == OdMdBody::kRegion && b.regionPlane(o, n) == eOk) {
    plane.set(o, n);
    planarity = OdDb::kPlanar;
  }
  return eOk;
}

bool OdDbModelerGeometryEntity::isPlanar() const {
  OdGePlane p;
  OdDb::Planarity k;
  getPlane(p, k);
  return k == OdDb::kPlanar;
}

OdResult OdDbModelerGeometryEntity::subTransformBy(const OdGeMatrix3d& xform) {
  assertReadEnabled();
  OdDbModelerData& md = modelerData();
  if (md.source == OdDbModelerData::kNone) return eOk;
  // Data the modeller cannot map whole is not rewritten from the part it
  // can.
  if (!md.complete()) return eNotImplementedYet;
  OdMdBody moved;
  OdResult r = md.body().transformed(xform, moved);
  if (r != eOk) return r;
  assertWriteEnabled();
  md.setBody(moved);
  return eOk;
}

OdResult OdDbModelerGeometryEntity::getGeomExtents(OdGeExtents3d& extents) const {
  assertReadEnabled();
  return body().extents(extents);
}

OdResult OdDbModelerGeometryEntity::explode(OdRxObjectPtrArray& entitySet) const {
  assertReadEnabled();
  const OdMdBody& b = body();
  if (b.isNull()) return eNotApplicable;
  if (!modelerData().complete()) return eNotImplementedYet;
  if (b.kind() == OdMdBody::kRegion && b.numFaces() == 1) {
    // One face: its boundary curves.
    for (int e = 1; e <= b.numEdges(); ++e) {
      OdDbEntityPtr c = curveEntity(b.edgeCurve(e));
      if (c.isNull()) continue;
      c->setPropertiesFrom(this);
      entitySet.append(OdRxObjectPtr(c.get()));
    }
    return eOk;
  }
  std::vector<OdMdBody> parts;
  if (b.kind() == OdMdBody::kRegion) b.separateLumps(parts);
  else b.separateFaces(parts);
  for (const OdMdBody& p : parts) {
    OdDbEntityPtr e = faceEntity(p);
    e->setPropertiesFrom(this);
    entitySet.append(OdRxObjectPtr(e.get()));
  }
  return eOk;
}

OdResult OdDbModelerGeometryEntity::getOsnapPoints(OdDb::OsnapMode mode, OdInt32 gsSelectionMark,
                                                   const OdGePoint3d& pick, const OdGePoint3d& last,
                                                   const OdGeMatrix3d& view, OdGePoint3dArray& snaps) const {
  assertReadEnabled();
  const OdMdBody& b = body();
  if (b.isNull()) return eOk;
  // A marker of an edge limits the snaps to that edge.
  std::vector<int> edges = allParts(b, OdMdBody::kEdge);
  OdMdBody::SubentKind k;
  int idx;
  if (partOf(gsSelectionMark, k, idx) && k == OdMdBody::kEdge && idx <= b.numEdges()) edges = {idx};
  switch (mode) {
    case OdDb::kOsModeEnd: {
      std::vector<int> verts;
      for (int e : edges)
        for (int v : b.edgeVertices(e))
          if (std::find(verts.begin(), verts.end(), v) == verts.end()) verts.push_back(v);
      for (int v : verts) snaps.append(b.vertexPoint(v));
      break;
    }
    case OdDb::kOsModeMid:
    case OdDb::kOsModeCen:
    case OdDb::kOsModeNear: {
      for (int e : edges) {
        std::unique_ptr<OdGeCurve3d> c(b.edgeCurve(e));
        if (!c) continue;
        if (mode == OdDb::kOsModeNear) {
          snaps.append(c->closestPointTo(pick));
          continue;
        }
        OdGeInterval iv;
        c->getInterval(iv);
        if (mode == OdDb::kOsModeMid) {
          double len = c->length(iv.lowerBound(), iv.upperBound());
          snaps.append(c->evalPoint(c->paramAtLength(iv.lowerBound(), len / 2)));
        } else if (c->type() == OdGe::kCircArc3d) {
          snaps.append(static_cast<const OdGeCircArc3d*>(c.get())->center());
        } else if (c->type() == OdGe::kEllipArc3d) {
          snaps.append(static_cast<const OdGeEllipArc3d*>(c.get())->center());
        }
      }
      break;
    }
    default: break;
  }
  (void)last;
  (void)view;
  return eOk;
}

OdResult OdDbModelerGeometryEntity::getGripPoints(OdGePoint3dArray& grips) const {
  assertReadEnabled();
  OdGeExtents3d ext;
  if (body().extents(ext) != eOk) return eOk;
  // One grip in the middle moves the whole body.
  grips.append(ext.minPoint() + (ext.maxPoint() - ext.minPoint()) / 2.0);
  return eOk;
}

OdResult OdDbModelerGeometryEntity::moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) {
  if (indices.isEmpty()) return eOk;
  return transformBy(OdGeMatrix3d::translation(offset));
}

// ---- subentities ----------------------------------------------------------------------------

OdResult OdDbModelerGeometryEntity::getSubentPathsAtGsMarker(OdDb::SubentType type, OdGsMarker gsMark,
                                                             const OdGePoint3d& pick, const OdGeMatrix3d& view,
                                                             OdDbFullSubentPathArray& paths,
                                                             const OdDbObjectIdArray* stack) const {
  assertReadEnabled();
  if (type != OdDb::kFaceSubentType && type != OdDb::kEdgeSubentType && type != OdDb::kVertexSubentType)
    return eInvalidInput;
  const OdMdBody& b = body();
  if (b.isNull()) return eInvalidInput;
  OdMdBody::SubentKind want = kindOfType(type);
  OdMdBody::SubentKind at;
  int idx = 0;
  std::vector<int> found;
  if (partOf(gsMark, at, idx) && idx <= countOf(b, at)) {
    if (at == want) found = {idx};
    else if (want == OdMdBody::kFace) found = at == OdMdBody::kEdge ? b.edgeFaces(idx) : b.vertexFaces(idx);
    else if (want == OdMdBody::kEdge && at == OdMdBody::kVertex) found = b.vertexEdges(idx);
    else if (want == OdMdBody::kEdge) found = {nearestPart(b, want, b.faceEdges(idx), pick, view)};
    else {
      // A vertex of an edge or face: the one nearest the pick.
      std::vector<int> cands;
      std::vector<int> edges = at == OdMdBody::kEdge ? std::vector<int>{idx} : b.faceEdges(idx);
      for (int e : edges)
        for (int v : b.edgeVertices(e))
          if (std::find(cands.begin(), cands.end(), v) == cands.end()) cands.push_back(v);
      found = {nearestPart(b, want, cands, pick, view)};
    }
  } else {
    // No marker the body knows: the part nearest the pick.
    found = {nearestPart(b, want, allParts(b, want), pick, view)};
  }
  OdDbObjectIdArray ids;
  if (stack && !stack->isEmpty()) ids = *stack;
  else ids.append(objectId());
  for (int f : found)
    if (f > 0) paths.append(OdDbFullSubentPath(ids, OdDbSubentId(type, f)));
  return found.empty() || found[0] <= 0 ? eInvalidInput : eOk;
}

OdResult OdDbModelerGeometryEntity::getGsMarkersAtSubentPath(const OdDbFullSubentPath& path,
                                                             OdGsMarkerArray& markers) const {
  assertReadEnabled();
  const OdMdBody& b = body();
  OdDb::SubentType t = path.subentId().type();
  int idx = int(path.subentId().index());
  if (t != OdDb::kFaceSubentType && t != OdDb::kEdgeSubentType && t != OdDb::kVertexSubentType) return eInvalidInput;
  OdMdBody::SubentKind k = kindOfType(t);
  if (idx < 1 || idx > countOf(b, k)) return eInvalidInput;
  markers.append(markerOf(k, idx));
  // A face also answers with the markers of its edges, so that an edge
  // picked on it is known as one of its own.
  if (k == OdMdBody::kFace)
    for (int e : b.faceEdges(idx)) markers.append(markerOf(OdMdBody::kEdge, e));
  return eOk;
}

OdDbEntityPtr OdDbModelerGeometryEntity::subentPtr(const OdDbFullSubentPath& path) const {
  assertReadEnabled();
  const OdMdBody& b = body();
  int idx = int(path.subentId().index());
  OdDbEntityPtr out;
  switch (path.subentId().type()) {
    case OdDb::kFaceSubentType: {
      OdMdBody f;
      if (b.faceBody(idx, f) == eOk) out = faceEntity(f);
      break;
    }
    case OdDb::kEdgeSubentType:
      if (idx >= 1 && idx <= b.numEdges()) out = curveEntity(b.edgeCurve(idx));
      break;
    case OdDb::kVertexSubentType:
      if (idx >= 1 && idx <= b.numVertices()) {
        OdDbPointPtr p = OdDbPoint::createObject();
        p->setPosition(b.vertexPoint(idx));
        out = p.get();
      }
      break;
    default: break;
  }
  if (!out.isNull()) out->setPropertiesFrom(this);
  return out;
}

// ---- filing -------------------------------------------------------------------------------

namespace {

bool fileLike(OdDbDxfFiler* f) {
  return f->filerType() == OdDb::kFileFiler || f->filerType() == OdDb::kBagFiler;
}

}  // namespace

OdResult OdDbModelerGeometryEntity::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbModelerGeometry"));
  OdDbModelerData& md = modelerData();
  md.clear();
  md.guid.clear();
  md.dsFlag = -1;
  md.formatVersion = 1;
  bool file = fileLike(f);
  int source = OdDbModelerData::kNone;
  std::vector<std::uint8_t> native;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 70: md.formatVersion = f->rdInt16(); break;
      case 1:
      case 3: md.satGroups.emplace_back(code, f->rdString().utf8()); break;
      case 2: md.guid = f->rdString().utf8(); break;
      case 290: md.dsFlag = f->rdBool() ? 1 : 0; break;
      case 90: source = f->rdInt32(); break;
      case 92: md.dsOrder = f->rdInt32(); break;
      case 301: md.dsHandle = f->rdString().utf8(); break;
      case 302: {
        // A record group of the ACDSDATA section: "code value".
        std::string s = f->rdString().utf8();
        size_t sp = s.find(' ');
        if (sp != std::string::npos) md.dsRecord.emplace_back(std::atoi(s.substr(0, sp).c_str()), s.substr(sp + 1));
        break;
      }
      case 310: {
        OdBinaryData d;
        f->rdBinaryChunk(d);
        md.sab.insert(md.sab.end(), d.begin(), d.end());
        break;
      }
      case 311: {
        OdBinaryData d;
        f->rdBinaryChunk(d);
        native.insert(native.end(), d.begin(), d.end());
        break;
      }
      default: break;
    }
  }
  if (file) {
    md.source = md.satGroups.empty() ? OdDbModelerData::kNone : OdDbModelerData::kSat;
    md.sab.clear();
    md.dsRecord.clear();
    md.dsOrder = -1;
    md.dsHandle.clear();
    md.remap();
    return eOk;
  }
  // A copy or undo image holds the data in the form it had.
  if (source == OdDbModelerData::kBody) {
    OdMdBody b;
    odmdBodyFromNative(native.data(), native.size(), md.kind, b);
    md.setBody(b);
  } else {
    md.source = OdDbModelerData::Source(source);
    md.remap();
  }
  return eOk;
}

void OdDbModelerGeometryEntity::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbModelerGeometry"));
  const OdDbModelerData& md = modelerData();
  if (fileLike(f)) {
    if (f->filerType() == OdDb::kFileFiler && f->dwgVersion() >= OdDb::vAC27) {
      // The data goes into the ACDSDATA section.
      OdDbModelerData& w = const_cast<OdDbModelerData&>(md);
      if (w.guid.empty()) w.guid = oddbNewModelerGuid();
      f->wrBool(290, md.dsFlag >= 0 ? md.dsFlag != 0 : md.source != OdDbModelerData::kNone);
      f->wrString(2, OdString(md.guid.c_str()));
      // Text that does not read as ACIS data has no binary form; it stays
      // with the entity so that it is not lost.
      if (md.source == OdDbModelerData::kSat) {
        OdMdAcisData d;
        if (md.acisData(d, true) != eOk) {
          f->wrInt16(70, OdInt16(md.formatVersion));
          for (const auto& g : md.satGroups) f->wrString(g.first, OdString(g.second.c_str()));
        }
      }
      return;
    }
    f->wrInt16(70, OdInt16(md.formatVersion));
    if (md.source == OdDbModelerData::kSat) {
      for (const auto& g : md.satGroups) f->wrString(g.first, OdString(g.second.c_str()));
      return;
    }
    std::vector<std::string> lines;
    if (md.source != OdDbModelerData::kNone && md.satLines(lines) == eOk) {
      std::vector<std::pair<int, std::string>> groups;
      OdDbModelerData::encodeSatGroups(lines, groups);
      for (const auto& g : groups) f->wrString(g.first, OdString(g.second.c_str()));
    }
    return;
  }
  // Copies and undo keep the data exactly in the form it has.
  f->wrInt16(70, OdInt16(md.formatVersion));
  f->wrInt32(90, OdInt32(md.source));
  f->wrString(2, OdString(md.guid.c_str()));
  if (md.dsFlag >= 0) f->wrBool(290, md.dsFlag != 0);
  for (const auto& g : md.satGroups) f->wrString(g.first, OdString(g.second.c_str()));
  if (md.source == OdDbModelerData::kSab) f->wrBinaryChunk(310, md.sab.data(), OdUInt32(md.sab.size()));
  if (md.source == OdDbModelerData::kBody) {
    std::vector<std::uint8_t> native = odmdBodyToNative(md.body());
    f->wrBinaryChunk(311, native.data(), OdUInt32(native.size()));
  }
  f->wrInt32(92, md.dsOrder);
  f->wrString(301, OdString(md.dsHandle.c_str()));
  for (const auto& g : md.dsRecord) f->wrString(302, OdString((std::to_string(g.first) + " " + g.second).c_str()));
}

// ---- regions --------------------------------------------------------------------------------

OdDbRegion::OdDbRegion() = default;

namespace {

// The curve geometry of an entity a region may come from.
bool curvesOf(const OdRxObject* o, std::vector<std::unique_ptr<OdGeCurve3d>>& out, OdGeVector3d& normal,
              bool& hasNormal) {
  hasNormal = false;
  if (const OdDbCurve* c = OdDbCurve::cast(o).get()) {
    OdGeCurve3d* g = nullptr;
    if (c->getOdGeCurve(g) != eOk || !g) return false;
    out.emplace_back(g);
    OdGePlane pl;
    OdDb::Planarity k;
    if (c->getPlane(pl, k) == eOk && k == OdDb::kPlanar) {
      normal = pl.normal();
      hasNormal = true;
    }
    return true;
  }
  // 2D solids, traces and 3D faces are closed outlines.
  OdGePoint3dArray pts;
  if (const OdDbSolid* s = OdDbSolid::cast(o).get()) {
    OdGePoint3d p[4];
    for (OdUInt16 i = 0; i < 4; ++i) s->getPointAt(i, p[i]);
    // The corners run 1, 2, 4, 3.
    for (int i : {0, 1, 3, 2}) pts.append(p[i]);
  } else if (const OdDbFace* f = OdDbFace::cast(o).get()) {
    for (OdUInt16 i = 0; i < 4; ++i) {
      OdGePoint3d p;
      f->getVertexAt(i, p);
      pts.append(p);
    }
  } else {
    return false;
  }
  for (unsigned i = 0; i < pts.size(); ++i) {
    const OdGePoint3d& a = pts[i];
    const OdGePoint3d& b = pts[(i + 1) % pts.size()];
    if (!a.isEqualTo(b)) out.emplace_back(new OdGeLineSeg3d(a, b));
  }
  return true;
}

bool isClosedCurve(const OdRxObject* o) {
  if (const OdDbCurve* c = OdDbCurve::cast(o).get()) {
    if (c->isClosed()) return true;
    OdGePoint3d s, e;
    return c->getStartPoint(s) == eOk && c->getEndPoint(e) == eOk && s.isEqualTo(e);
  }
  return true;
}

}  // namespace

OdResult OdDbRegion::createFromCurves(const OdRxObjectPtrArray& curveSegments, OdRxObjectPtrArray& regions) {
  regions.clear();
  std::vector<std::unique_ptr<OdGeCurve3d>> openCurves;
  std::vector<const OdDbEntity*> openSources;
  std::vector<std::pair<OdMdBody, const OdDbEntity*>> made;
  for (const OdRxObjectPtr& o : curveSegments) {
    if (o.isNull()) return eInvalidInput;
    std::vector<std::unique_ptr<OdGeCurve3d>> pieces;
    OdGeVector3d n;
    bool hasNormal = false;
    if (!curvesOf(o.get(), pieces, n, hasNormal)) return eInvalidInput;
    const OdDbEntity* src = OdDbEntity::cast(o).get();
    if (isClosedCurve(o.get())) {
      // A closed object is a loop of its own.
      std::vector<const OdGeCurve3d*> raw;
      for (auto& p : pieces) raw.push_back(p.get());
      std::vector<OdMdBody> rs;
      OdResult r = OdMdBody::regionsFromCurves(raw, hasNormal ? &n : nullptr, rs);
      if (r == eNotPlanar && hasNormal) r = OdMdBody::regionsFromCurves(raw, nullptr, rs);
      if (r != eOk) return r;
      for (const OdMdBody& b : rs) made.emplace_back(b, src);
    } else {
      for (auto& p : pieces) {
        openCurves.push_back(std::move(p));
        openSources.push_back(src);
      }
    }
  }
  if (!openCurves.empty()) {
    std::vector<const OdGeCurve3d*> raw;
    for (auto& p : openCurves) raw.push_back(p.get());
    std::vector<OdMdBody> rs;
    OdResult r = OdMdBody::regionsFromCurves(raw, nullptr, rs);
    if (r != eOk) return r;
    for (const OdMdBody& b : rs) made.emplace_back(b, openSources.front());
  }
  for (const auto& m : made) {
    OdDbRegionPtr reg = OdDbRegion::createObject();
    reg->modelerData().setBody(m.first);
    if (m.second && m.second->database()) reg->setPropertiesFrom(m.second);
    regions.append(OdRxObjectPtr(reg.get()));
  }
  return eOk;
}

OdResult OdDbRegion::getArea(double& area) const {
  assertReadEnabled();
  area = 0.0;
  const OdMdBody& b = body();
  if (b.isNull()) return eOk;
  area = b.area();
  return eOk;
}

OdResult OdDbRegion::getPerimeter(double& perimeter) const {
  assertReadEnabled();
  perimeter = 0.0;
  const OdMdBody& b = body();
  if (b.isNull()) return eOk;
  perimeter = b.perimeter();
  return eOk;
}

OdResult OdDbRegion::getAreaProp(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                                 double& perimeter, double& area, OdGePoint2d& centroid, double momInertia[2],
                                 double& prodInertia, double prinMoments[2], OdGeVector2d prinAxes[2],
                                 double radiiGyration[2], OdGePoint2d& extentsLow, OdGePoint2d& extentsHigh) const {
  assertReadEnabled();
  const OdMdBody& b = body();
  if (b.isNull()) return eNullObjectPointer;
  OdMdAreaProps p;
  OdResult r = b.areaProps(origin, xAxis, yAxis, p);
  if (r != eOk) return r;
  perimeter = p.perimeter;
  area = p.area;
  centroid = p.centroid;
  for (int i = 0; i < 2; ++i) {
    momInertia[i] = p.momInertia[i];
    prinMoments[i] = p.prinMoments[i];
    prinAxes[i] = p.prinAxes[i];
    radiiGyration[i] = p.radiiGyration[i];
  }
  prodInertia = p.prodInertia;
  extentsLow = p.extentsLow;
  extentsHigh = p.extentsHigh;
  return eOk;
}

OdResult OdDbRegion::getNormal(OdGeVector3d& normal) const {
  assertReadEnabled();
  OdGePoint3d o;
  return body().regionPlane(o, normal) == eOk ? eOk : eNotApplicable;
}

OdResult OdDbRegion::getPlane(OdGePlane& plane) const {
  OdDb::Planarity k;
  getPlane(plane, k);
  return k == OdDb::kPlanar ? eOk : eNotApplicable;
}

int OdDbRegion::numFaces() const { return body().numFaces(); }

OdResult OdDbRegion::booleanOper(OdDb::BoolOperType operation, OdDbRegion* other) {
  if (!other) return eNullObjectPointer;
  if (other == this) return eInvalidInput;
  assertReadEnabled();
  if (!isFullyMapped() || !other->isFullyMapped()) return eNotImplementedYet;
  OdMdBody r;
  OdResult res = body().booleanOper(OdMdBody::BoolOp(operation), other->body(), r);
  if (res != eOk) return res;
  assertWriteEnabled();
  other->assertWriteEnabled();
  modelerData().setBody(r);
  // The other region is used up.
  other->modelerData().setBody(OdMdBody());
  return eOk;
}

// ---- 3D solids ------------------------------------------------------------------------------

OdDb3dSolid::OdDb3dSolid() = default;

namespace {

OdResult setMade(OdDb3dSolid* s, OdResult r, const OdMdBody& b) {
  if (r != eOk) return r;
  s->assertWriteEnabled();
  s->modelerData().setBody(b);
  return eOk;
}

}  // namespace

OdResult OdDb3dSolid::createBox(double x, double y, double z) {
  OdMdBody b;
  return setMade(this, OdMdBody::box(x, y, z, b), b);
}
OdResult OdDb3dSolid::createFrustum(double h, double xr, double yr, double txr) {
  OdMdBody b;
  return setMade(this, OdMdBody::frustum(h, xr, yr, txr, b), b);
}
OdResult OdDb3dSolid::createSphere(double r) {
  OdMdBody b;
  return setMade(this, OdMdBody::sphere(r, b), b);
}
OdResult OdDb3dSolid::createTorus(double major, double minor) {
  OdMdBody b;
  return setMade(this, OdMdBody::torus(major, minor, b), b);
}
OdResult OdDb3dSolid::createWedge(double x, double y, double z) {
  OdMdBody b;
  return setMade(this, OdMdBody::wedge(x, y, z, b), b);
}
OdResult OdDb3dSolid::createPyramid(double h, int sides, double r, double topR) {
  OdMdBody b;
  return setMade(this, OdMdBody::pyramid(h, sides, r, topR, b), b);
}
OdResult OdDb3dSolid::extrude(const OdDbRegion* region, double height, double taper) {
  if (!region) return eNullObjectPointer;
  OdMdBody b;
  return setMade(this, OdMdBody::extrude(region->body(), height, taper, b), b);
}
OdResult OdDb3dSolid::revolve(const OdDbRegion* region, const OdGePoint3d& p, const OdGeVector3d& d, double angle) {
  if (!region) return eNullObjectPointer;
  OdMdBody b;
  return setMade(this, OdMdBody::revolve(region->body(), p, d, angle, b), b);
}

OdResult OdDb3dSolid::booleanOper(OdDb::BoolOperType operation, OdDb3dSolid* other) {
  if (!other) return eNullObjectPointer;
  if (other == this) return eInvalidInput;
  assertReadEnabled();
  if (!isFullyMapped() || !other->isFullyMapped()) return eNotImplementedYet;
  OdMdBody r;
  OdResult res = body().booleanOper(OdMdBody::BoolOp(operation), other->body(), r);
  if (res != eOk) return res;
  assertWriteEnabled();
  other->assertWriteEnabled();
  modelerData().setBody(r);
  other->modelerData().setBody(OdMdBody());
  return eOk;
}

OdResult OdDb3dSolid::checkInterference(const OdDb3dSolid* other, bool createNewSolid, bool& interfere,
                                        OdDb3dSolidPtr& common) const {
  interfere = false;
  common = nullptr;
  if (!other) return eNullObjectPointer;
  assertReadEnabled();
  OdMdBody c;
  OdResult r = body().interferes(other->body(), interfere, createNewSolid ? &c : nullptr);
  if (r != eOk) return r;
  if (interfere && createNewSolid) {
    common = OdDb3dSolid::createObject();
    common->modelerData().setBody(c);
    common->setPropertiesFrom(this);
  }
  return eOk;
}

OdResult OdDb3dSolid::filletEdges(const OdArray<OdDbSubentId*>& edgeSubentIds, const OdGeDoubleArray& radius,
                                  const OdGeDoubleArray& startSetback, const OdGeDoubleArray& endSetback) {
  assertReadEnabled();
  if (edgeSubentIds.isEmpty() || radius.size() != edgeSubentIds.size()) return eInvalidInput;
  if (!isFullyMapped()) return eNotImplementedYet;
  std::vector<int> edges;
  std::vector<double> radii;
  for (unsigned i = 0; i < edgeSubentIds.size(); ++i) {
    const OdDbSubentId* id = edgeSubentIds[i];
    if (!id || id->type() != OdDb::kEdgeSubentType) return eInvalidInput;
    edges.push_back(int(id->index()));
    radii.push_back(radius[i]);
  }
  (void)startSetback;
  (void)endSetback;
  OdMdBody r;
  OdResult res = body().filletEdges(edges, radii, r);
  if (res != eOk) return res;
  assertWriteEnabled();
  modelerData().setBody(r);
  return eOk;
}

OdResult OdDb3dSolid::chamferEdges(const OdArray<OdDbSubentId*>& edgeSubentIds, const OdDbSubentId& baseFace,
                                   double baseDist, double otherDist) {
  assertReadEnabled();
  if (edgeSubentIds.isEmpty() || baseFace.type() != OdDb::kFaceSubentType) return eInvalidInput;
  if (!isFullyMapped()) return eNotImplementedYet;
  std::vector<int> edges;
  for (const OdDbSubentId* id : edgeSubentIds) {
    if (!id || id->type() != OdDb::kEdgeSubentType) return eInvalidInput;
    edges.push_back(int(id->index()));
  }
  OdMdBody r;
  OdResult res = body().chamferEdges(edges, int(baseFace.index()), baseDist, otherDist, r);
  if (res != eOk) return res;
  assertWriteEnabled();
  modelerData().setBody(r);
  return eOk;
}

OdResult OdDb3dSolid::getMassProp(double& volume, OdGePoint3d& centroid, double momInertia[3], double prodInertia[3],
                                  double prinMoments[3], OdGeVector3d prinAxes[3], double radiiGyration[3],
                                  OdGeExtents3d& extents) const {
  assertReadEnabled();
  OdMdMassProps m;
  const OdMdBody& b = body();
  if (b.isNull()) return eNullObjectPointer;
  OdResult r = b.massProps(m);
  if (r != eOk) return r;
  volume = m.volume;
  centroid = m.centroid;
  for (int i = 0; i < 3; ++i) {
    momInertia[i] = m.momInertia[i];
    prodInertia[i] = m.prodInertia[i];
    prinMoments[i] = m.prinMoments[i];
    prinAxes[i] = m.prinAxes[i];
    radiiGyration[i] = m.radiiGyration[i];
  }
  extents = m.extents;
  return eOk;
}

OdResult OdDb3dSolid::getArea(double& area) const {
  assertReadEnabled();
  area = body().area();
  return eOk;
}

OdResult OdDb3dSolid::setRecordHistory(bool record) {
  assertWriteEnabled();
  m_recordHistory = record;
  return eOk;
}

OdResult OdDb3dSolid::setShowHistory(bool show) {
  assertWriteEnabled();
  m_showHistory = show;
  return eOk;
}

void OdDb3dSolid::setHistoryId(const OdDbObjectId& id) {
  assertWriteEnabled();
  m_historyId = id;
}

OdResult OdDb3dSolid::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbModelerGeometryEntity::dxfInFields(f);
  if (res != eOk) return res;
  if (!f->atSubclassData(OdString(L"AcDb3dSolid"))) return eOk;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 350: m_historyId = f->rdObjectId(); break;
      case 280: m_recordHistory = f->rdInt16() != 0; break;
      case 281: m_showHistory = f->rdInt16() != 0; break;
      default: break;
    }
  }
  return eOk;
}

void OdDb3dSolid::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbModelerGeometryEntity::dxfOutFields(f);
  bool file = f->filerType() == OdDb::kFileFiler;
  if (file && f->dwgVersion() < OdDb::vAC18) return;
  f->wrSubclassMarker(OdString(L"AcDb3dSolid"));
  f->wrObjectId(350, m_historyId);
  if (!file) {
    f->wrInt16(280, m_recordHistory ? 1 : 0);
    f->wrInt16(281, m_showHistory ? 1 : 0);
  }
}

OdResult oddbClearHistory(OdDbEntity* pEntity) {
  OdDb3dSolid* s = OdDb3dSolid::cast(pEntity).get();
  if (!s) return eNotApplicable;
  OdDbObjectId history = s->historyId();
  if (!history.isNull()) {
    OdDbObjectPtr h = history.openObject(OdDb::kForWrite);
    if (!h.isNull()) h->erase();
  }
  s->setHistoryId(OdDbObjectId());
  return s->setRecordHistory(false);
}

// ---- bodies -------------------------------------------------------------------------------------

OdDbBody::OdDbBody() = default;

OdResult OdDbBody::acisIn(const OdString& fileName, OdDbEntityPtrArray& entities) {
  entities.clear();
  std::ifstream in(fileName.utf8(), std::ios::binary);
  if (!in) return eCantOpenFile;
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  OdMdAcisData d;
  bool binary = text.size() >= 15 && (text.compare(0, 15, "ACIS BinaryFile") == 0 || text.compare(0, 15, "ASM BinaryFile4") == 0);
  OdResult r = binary ? odmdReadSab(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), d)
                      : odmdReadSat(text, d);
  if (r != eOk) return eInvalidInput;
  std::vector<OdMdBody> bodies;
  bool complete = false;
  r = odmdBodiesFromAcis(d, OdMdBody::kEmpty, bodies, complete);
  if (r != eOk) return r;
  for (const OdMdBody& b : bodies) {
    OdDbEntityPtr e;
    if (b.kind() == OdMdBody::kSolid) {
      OdDb3dSolidPtr s = OdDb3dSolid::createObject();
      s->modelerData().setBody(b);
      e = s.get();
    } else if (b.kind() == OdMdBody::kRegion) {
      OdDbRegionPtr s = OdDbRegion::createObject();
      s->modelerData().setBody(b);
      e = s.get();
    } else {
      OdDbBodyPtr s = OdDbBody::createObject();
      s->modelerData().setBody(b);
      e = s.get();
    }
    entities.append(e);
  }
  return eOk;
}

OdResult OdDbBody::acisOut(const OdString& fileName, const OdDbEntityPtrArray& entities, OdUInt32) {
  std::vector<OdMdBody> bodies;
  for (const OdDbEntityPtr& e : entities) {
    const OdDbModelerGeometryEntity* m = OdDbModelerGeometryEntity::cast(e).get();
    if (m && !m->isNull() && !m->body().isNull()) bodies.push_back(m->body());
  }
  OdMdAcisData d;
  OdResult r = odmdAcisFromBodies(bodies, d);
  if (r != eOk) return r;
  // A new file replaces the old one only when it is complete.
  std::string path = fileName.utf8(), tmp = path + ".tmp~";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return eFileAccessErr;
    for (const std::string& l : odmdWriteSat(d)) out << l << "\n";
    if (!out.good()) return eFileWriteError;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return eFileWriteError;
  }
  return eOk;
}
