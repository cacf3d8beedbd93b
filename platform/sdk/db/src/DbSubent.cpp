// The subentity protocol of entities other than the modeller's: curves
// are their own edge, polylines have an edge per segment, block
// references and dimensions a part per entity they draw, and paths run
// through nested block references. The graphics markers follow the rules
// of DbSubentId.h.
#include <algorithm>
#include <cmath>
#include <memory>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbCurve.h"
#include "DbDimension.h"
#include "DbEntity.h"
#include "DbLine.h"
#include "DbObjectIterator.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "DbRegion.h"
#include "GeCircArc3d.h"
#include "GeExtents3d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"

const OdDbSubentId OdDbSubentId::kNull;
const OdDbFullSubentPath OdDbFullSubentPath::kNull;

namespace {

double screenDistance(const OdGeMatrix3d& view, const OdGePoint3d& a, const OdGePoint3d& b) {
  OdGePoint3d p = view * a, q = view * b;
  return std::hypot(p.x - q.x, p.y - q.y);
}

// The pieces a polyline draws, one per segment: lines and arcs.
bool polylineSegments(const OdDbEntity* e, OdRxObjectPtrArray& segs) {
  segs.clear();
  if (const OdDbPolyline* pl = OdDbPolyline::cast(e).get()) {
    unsigned n = pl->numVerts();
    unsigned count = pl->isClosed() ? n : (n > 0 ? n - 1 : 0);
    for (unsigned i = 0; i < count; ++i) {
      if (pl->segType(i) == OdDbPolyline::kArc) {
        OdGeCircArc3d a;
        pl->getArcSegAt(i, a);
        OdDbCurvePtr c;
        OdDbCurve::createFromOdGeCurve(a, c);
        segs.append(OdRxObjectPtr(c.get()));
      } else {
        OdGeLineSeg3d s;
        OdDbLinePtr l = OdDbLine::createObject();
        if (pl->segType(i) == OdDbPolyline::kLine) {
          pl->getLineSegAt(i, s);
          l->setStartPoint(s.startPoint());
          l->setEndPoint(s.endPoint());
        } else {
          // A segment of no length keeps its place.
          OdGePoint3d p;
          pl->getPointAt(double(i), p);
          l->setStartPoint(p);
          l->setEndPoint(p);
        }
        segs.append(OdRxObjectPtr(l.get()));
      }
    }
    return true;
  }
  if (e->isKindOf(OdDb2dPolyline::desc()) || e->isKindOf(OdDb3dPolyline::desc())) {
    return e->explode(segs) == eOk;
  }
  return false;
}

bool isSimpleCurve(const OdDbEntity* e) {
  return e->isKindOf(OdDbCurve::desc()) && !e->isKindOf(OdDbPolyline::desc()) &&
         !e->isKindOf(OdDb2dPolyline::desc()) && !e->isKindOf(OdDb3dPolyline::desc());
}

// The entities of a block reference's block, in drawing order (the k-th
// draws with marker k).
void blockEntities(const OdDbBlockReference* ref, OdDbObjectIdArray& ids) {
  ids.clear();
  OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(ref->blockTableRecord().openObject(OdDb::kForRead));
  if (btr.isNull()) return;
  for (OdDbObjectIteratorPtr it = btr->newIterator(); !it->done(); it->step()) ids.append(it->objectId());
}

double distanceToEntity(const OdDbEntity* e, const OdGePoint3d& p, const OdGeMatrix3d& view) {
  if (const OdDbCurve* c = OdDbCurve::cast(e).get()) {
    OdGePoint3d q;
    if (c->getClosestPointTo(p, q) == eOk) return screenDistance(view, p, q);
  }
  OdGeExtents3d ext;
  if (e->getGeomExtents(ext) == eOk)
    return screenDistance(view, p, ext.minPoint() + (ext.maxPoint() - ext.minPoint()) / 2.0);
  return HUGE_VAL;
}

// The piece (from 1) nearest the pick.
int nearestPiece(const OdRxObjectPtrArray& pieces, const OdGePoint3d& pick, const OdGeMatrix3d& view) {
  int best = 0;
  double bestD = HUGE_VAL;
  for (unsigned i = 0; i < pieces.size(); ++i) {
    const OdDbEntity* e = OdDbEntity::cast(pieces[i]).get();
    if (!e) continue;
    double d = distanceToEntity(e, pick, view);
    if (d < bestD) {
      bestD = d;
      best = int(i) + 1;
    }
  }
  return best;
}

OdDbObjectIdArray pathIds(const OdDbEntity* e, const OdDbObjectIdArray* stack) {
  if (stack && !stack->isEmpty()) return *stack;
  OdDbObjectIdArray ids;
  ids.append(e->objectId());
  return ids;
}

}  // namespace

OdResult OdDbEntity::getSubentPathsAtGsMarker(OdDb::SubentType type, OdGsMarker gsMark, const OdGePoint3d& pick,
                                              const OdGeMatrix3d& view, OdDbFullSubentPathArray& paths,
                                              const OdDbObjectIdArray* stack) const {
  assertReadEnabled();
  // A block reference: the entity the stack names inside it, or the entity
  // at the marker.
  if (const OdDbBlockReference* ref = OdDbBlockReference::cast(this).get()) {
    OdGeMatrix3d toBlock = ref->blockTransform().inverse();
    OdGePoint3d local = toBlock * pick;
    OdGeMatrix3d localView = view * ref->blockTransform();
    OdDbObjectId nestedId;
    OdDbObjectIdArray rest;
    if (stack && !stack->isEmpty()) {
      int at = -1;
      for (unsigned i = 0; i < stack->size(); ++i)
        if ((*stack)[i] == objectId()) at = int(i);
      if (at < 0 || unsigned(at) + 1 >= stack->size()) return eInvalidInput;
      nestedId = (*stack)[unsigned(at) + 1];
      for (unsigned i = unsigned(at) + 1; i < stack->size(); ++i) rest.append((*stack)[i]);
    } else {
      OdDbObjectIdArray ids;
      blockEntities(ref, ids);
      int k = int(gsMark);
      if (k < 1 || k > int(ids.size())) {
        // No usable marker: the entity nearest the pick.
        double best = HUGE_VAL;
        for (unsigned i = 0; i < ids.size(); ++i) {
          OdDbEntityPtr e = OdDbEntity::cast(ids[i].openObject(OdDb::kForRead));
          if (e.isNull()) continue;
          double d = distanceToEntity(e.get(), local, localView);
          if (d < best) {
            best = d;
            k = int(i) + 1;
          }
        }
        if (k < 1 || k > int(ids.size())) return eInvalidInput;
      }
      nestedId = ids[unsigned(k) - 1];
      rest.append(nestedId);
    }
    OdDbEntityPtr nested = OdDbEntity::cast(nestedId.openObject(OdDb::kForRead));
    if (nested.isNull()) return eInvalidInput;
    OdDbFullSubentPathArray inner;
    OdResult r = nested->getSubentPathsAtGsMarker(type, stack ? gsMark : 0, local, localView, inner, &rest);
    if (r != eOk || inner.isEmpty()) return r == eOk ? eInvalidInput : r;
    for (const OdDbFullSubentPath& p : inner) {
      OdDbObjectIdArray ids;
      if (stack && !stack->isEmpty()) {
        for (unsigned i = 0; i < stack->size() && (*stack)[i] != nestedId; ++i) ids.append((*stack)[i]);
      } else {
        ids.append(objectId());
      }
      for (const OdDbObjectId& id : p.objectIds()) ids.append(id);
      paths.append(OdDbFullSubentPath(ids, p.subentId()));
    }
    return eOk;
  }
  if (type == OdDb::kEdgeSubentType || type == OdDb::kVertexSubentType) {
    OdRxObjectPtrArray pieces;
    if (polylineSegments(this, pieces) || (isKindOf(OdDbDimension::desc()) && explode(pieces) == eOk)) {
      int k = int(gsMark);
      if (k < 1 || k > int(pieces.size())) k = nearestPiece(pieces, pick, view);
      if (k < 1) return eInvalidInput;
      const OdDbEntity* piece = OdDbEntity::cast(pieces[unsigned(k) - 1]).get();
      if (type == OdDb::kEdgeSubentType) {
        if (!piece || !piece->isKindOf(OdDbCurve::desc())) return eInvalidInput;
      } else if (!polylineSegments(this, pieces)) {
        return eInvalidInput;
      }
      paths.append(OdDbFullSubentPath(pathIds(this, stack), OdDbSubentId(type, k)));
      return eOk;
    }
    if (type == OdDb::kEdgeSubentType && isSimpleCurve(this)) {
      paths.append(OdDbFullSubentPath(pathIds(this, stack), OdDbSubentId(type, 1)));
      return eOk;
    }
  }
  return eInvalidInput;
}

OdResult OdDbEntity::getGsMarkersAtSubentPath(const OdDbFullSubentPath& path, OdGsMarkerArray& markers) const {
  assertReadEnabled();
  const OdDbObjectIdArray& ids = path.objectIds();
  if (const OdDbBlockReference* ref = OdDbBlockReference::cast(this).get()) {
    // The marker of the entity of the block the path goes through.
    int at = -1;
    for (unsigned i = 0; i < ids.size(); ++i)
      if (ids[i] == objectId()) at = int(i);
    if (at < 0 || unsigned(at) + 1 >= ids.size()) return eInvalidInput;
    OdDbObjectIdArray block;
    blockEntities(ref, block);
    for (unsigned i = 0; i < block.size(); ++i) {
      if (block[i] == ids[unsigned(at) + 1]) {
        markers.append(OdGsMarker(i) + 1);
        return eOk;
      }
    }
    return eInvalidInput;
  }
  OdGsMarker k = path.subentId().index();
  OdDb::SubentType t = path.subentId().type();
  if (t != OdDb::kEdgeSubentType && t != OdDb::kVertexSubentType) return eInvalidInput;
  OdRxObjectPtrArray pieces;
  if (polylineSegments(this, pieces) || (isKindOf(OdDbDimension::desc()) && explode(pieces) == eOk)) {
    if (k < 1 || k > OdGsMarker(pieces.size())) return eInvalidInput;
    markers.append(k);
    return eOk;
  }
  if (t == OdDb::kEdgeSubentType && isSimpleCurve(this) && k == 1) {
    markers.append(1);
    return eOk;
  }
  return eInvalidInput;
}

OdDbEntityPtr OdDbEntity::subentPtr(const OdDbFullSubentPath& path) const {
  assertReadEnabled();
  const OdDbObjectIdArray& ids = path.objectIds();
  if (const OdDbBlockReference* ref = OdDbBlockReference::cast(this).get()) {
    int at = -1;
    for (unsigned i = 0; i < ids.size(); ++i)
      if (ids[i] == objectId()) at = int(i);
    if (at < 0 || unsigned(at) + 1 >= ids.size()) return OdDbEntityPtr();
    OdDbEntityPtr nested = OdDbEntity::cast(ids[unsigned(at) + 1].openObject(OdDb::kForRead));
    if (nested.isNull()) return OdDbEntityPtr();
    OdDbObjectIdArray rest;
    for (unsigned i = unsigned(at) + 1; i < ids.size(); ++i) rest.append(ids[i]);
    OdDbEntityPtr part = nested->subentPtr(OdDbFullSubentPath(rest, path.subentId()));
    if (part.isNull() && rest.size() == 1 && path.subentId().type() == OdDb::kNullSubentType)
      part = OdDbEntity::cast(nested->clone());
    if (!part.isNull() && part->transformBy(ref->blockTransform()) != eOk) return OdDbEntityPtr();
    return part;
  }
  OdGsMarker k = path.subentId().index();
  OdDb::SubentType t = path.subentId().type();
  OdRxObjectPtrArray pieces;
  if (polylineSegments(this, pieces) || (isKindOf(OdDbDimension::desc()) && explode(pieces) == eOk)) {
    if (k < 1 || k > OdGsMarker(pieces.size())) return OdDbEntityPtr();
    OdDbEntityPtr piece = OdDbEntity::cast(pieces[unsigned(k) - 1]);
    if (piece.isNull()) return piece;
    if (t == OdDb::kVertexSubentType) {
      // The vertex at the start of the segment.
      const OdDbCurve* c = OdDbCurve::cast(piece).get();
      OdGePoint3d p;
      if (!c || c->getStartPoint(p) != eOk) return OdDbEntityPtr();
      OdDbPointPtr pt = OdDbPoint::createObject();
      pt->setPosition(p);
      piece = pt.get();
    } else if (t != OdDb::kEdgeSubentType) {
      return OdDbEntityPtr();
    }
    piece->setPropertiesFrom(this);
    return piece;
  }
  if (t == OdDb::kEdgeSubentType && k == 1 && isSimpleCurve(this)) return OdDbEntity::cast(clone());
  return OdDbEntityPtr();
}

void OdDbEntity::highlight(const OdDbFullSubentPath& subId, bool highlightAll) const {
  if (subId.subentId().type() == OdDb::kNullSubentType) {
    m_highlighted = true;
    return;
  }
  if (!m_subentHighlight) m_subentHighlight = std::make_shared<OdDbFullSubentPathArray>();
  for (const OdDbFullSubentPath& p : *m_subentHighlight)
    if (p == subId) return;
  m_subentHighlight->append(subId);
  (void)highlightAll;
}

void OdDbEntity::unhighlight(const OdDbFullSubentPath& subId, bool highlightAll) const {
  if (subId.subentId().type() == OdDb::kNullSubentType) {
    // The whole entity, its highlighted subentities with it.
    m_highlighted = false;
    m_subentHighlight.reset();
    return;
  }
  if (!m_subentHighlight) return;
  OdDbFullSubentPathArray keep;
  for (const OdDbFullSubentPath& p : *m_subentHighlight)
    if (p != subId) keep.append(p);
  *m_subentHighlight = keep;
  (void)highlightAll;
}

OdDbFullSubentPathArray OdDbEntity::highlightedSubentPaths() const {
  return m_subentHighlight ? *m_subentHighlight : OdDbFullSubentPathArray();
}
