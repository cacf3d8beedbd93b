#include "BoundLoop.h"

#include <cmath>

#include "BoundLoopBuilder.h"
#include "DbFcf.h"
#include "DbHatch.h"
#include "DbHatchUtils.h"
#include "DbMText.h"
#include "DbPolyline.h"
#include "DbSolid.h"
#include "DbText.h"
#include "GeCircArc2d.h"
#include "GeHatchBuilder.h"
#include "GeLineSeg2d.h"
#include "GePlane.h"
#include "HatchLoopBuilder.h"
#include "HatchLoopGeometry.h"
#include "ResText.h"
#include "hxed.h"
#include "hxut.h"

namespace {
const double kTwoPi = 6.283185307179586;
}

double normalizeLoopAngle(double angle) {
  if (angle < 0.0 || angle > kTwoPi) {
    angle -= std::floor(angle / kTwoPi) * kTwoPi;
    if (angle < 0.0) angle += kTwoPi;
  }
  return angle;
}

CHxBoundLoop::CHxBoundLoop(OdInt32 loopType, OdGeCurve2dPtrArray* edges, OdIntArray* edgeTypes)
    : m_loopType(loopType), m_edges(edges), m_edgeTypes(edgeTypes) {}

CHxBoundLoop::CHxBoundLoop(OdInt32 loopType, BLDeferredEntity* textSource)
    : m_loopType(loopType), m_textSource(textSource) {}

CHxBoundLoop::CHxBoundLoop(OdInt32 loopType, OdGePoint2dArray* vertices, OdGeDoubleArray* bulges)
    : m_loopType(loopType), m_vertices(vertices), m_bulges(bulges) {}

CHxBoundLoop::~CHxBoundLoop() {
  if (m_edges)
    for (OdGeCurve2d* c : *m_edges) delete c;
  delete m_edges;
  delete m_edgeTypes;
  delete m_vertices;
  delete m_bulges;
  delete m_textSource;
}

namespace {

bool sameCurve(const OdGeCurve2d* a, const OdGeCurve2d* b) {
  if (a == b) return true;
  if (!a || !b || a->type() != b->type()) return false;
  if (a->type() == OdGe::kCircArc2d) {
    const auto* p = static_cast<const OdGeCircArc2d*>(a);
    const auto* q = static_cast<const OdGeCircArc2d*>(b);
    if (!p->center().isEqualTo(q->center())) return false;
    if (std::fabs(p->radius() - q->radius()) > 1e-6) return false;
    if (std::fabs(normalizeLoopAngle(p->startAng()) - normalizeLoopAngle(q->startAng())) > 1e-6) {
      // A start at 0 and one at a whole turn are the same place.
      double d = std::fabs(normalizeLoopAngle(p->startAng()) - normalizeLoopAngle(q->startAng()));
      if (std::fabs(d - kTwoPi) > 1e-6) return false;
    }
    double sp = normalizeLoopAngle(p->endAng() - p->startAng());
    double sq = normalizeLoopAngle(q->endAng() - q->startAng());
    if (std::fabs(sp - sq) > 1e-6 && std::fabs(std::fabs(sp - sq) - kTwoPi) > 1e-6) return false;
    return p->isClockWise() == q->isClockWise() || p->isClosed();
  }
  return a->isEqualTo(*b);
}

}  // namespace

bool CHxBoundLoop::isSameAs(const CHxBoundLoop* other) const {
  if (!other) return false;
  if (m_edges != other->m_edges) {
    if (!m_edges || !other->m_edges || m_edges->size() != other->m_edges->size()) return false;
    for (unsigned i = 0; i < m_edges->size(); ++i) {
      const OdGeCurve2d* a = (*m_edges)[i];
      if (!a) return false;
      if (!sameCurve(a, (*other->m_edges)[i])) return false;
    }
  }
  if (m_vertices != other->m_vertices) {
    if (!m_vertices || !other->m_vertices || m_vertices->size() != other->m_vertices->size()) return false;
    for (unsigned i = 0; i < m_vertices->size(); ++i)
      if (!(*m_vertices)[i].isEqualTo((*other->m_vertices)[i])) return false;
  }
  if (m_bulges != other->m_bulges) {
    if (!m_bulges || !other->m_bulges || m_bulges->size() != other->m_bulges->size()) return false;
    for (unsigned i = 0; i < m_bulges->size(); ++i)
      if (std::fabs((*m_bulges)[i] - (*other->m_bulges)[i]) > 1e-6) return false;
  }
  if (m_textSource != other->m_textSource) {
    if (!m_textSource || !m_textSource->isSameAs(other->m_textSource)) return false;
  }
  return true;
}

bool CHxBoundLoop::getCurves(const OdGeVector3d& normal, OdGeCurve2dPtrArray& out) const {
  unsigned before = out.size();
  if (hasEdges()) {
    for (const OdGeCurve2d* c : *m_edges)
      if (c) out.append(static_cast<OdGeCurve2d*>(c->copy()));
  } else if (m_vertices && m_bulges) {
    const OdGePoint2dArray& v = *m_vertices;
    const OdGeDoubleArray& b = *m_bulges;
    auto segment = [&](unsigned i, unsigned j) {
      double bulge = i < b.size() ? b[i] : 0.0;
      if (std::fabs(bulge) < 1e-9)
        out.append(new OdGeLineSeg2d(v[i], v[j]));
      else
        out.append(new OdGeCircArc2d(v[i], v[j], bulge, false));
    };
    for (unsigned i = 0; i + 1 < v.size(); ++i) segment(i, i + 1);
    if (v.size() > 2 && m_closed && !v[v.size() - 1].isEqualTo(v[0])) segment(v.size() - 1, 0);
  } else if (m_textSource && !m_textSource->sourceId().isNull()) {
    m_textSource->outlineCurves(normal, false, out);
  }
  return out.size() > before;
}

OdGeHatchLoop* CHxBoundLoop::toHatchLoop(const OdGeVector3d& normal) const {
  if (hasEdges()) return OdGeHatchBuilder::createLoopFromCurve2ds(*m_edges);
  OdGeCurve2dPtrArray curves;
  getCurves(normal, curves);
  OdGeHatchLoop* loop = OdGeHatchBuilder::createLoopFromCurve2ds(curves);
  deleteCurves(curves);
  return loop;
}

bool CHxBoundLoop::makeBoundaryEntities(const OdGeVector3d& normal, bool asPolyline, OdArray<OdDbEntity*>& out,
                                        double elevation) const {
  if (hasEdges())
    return curvesToEntities(*m_edges, out, elevation, normal, asPolyline, true, OdGeContext::gTol);
  if (!m_vertices || !m_bulges) return false;
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  pl->setElevation(elevation);
  pl->setNormal(normal);
  for (unsigned i = 0; i < m_vertices->size(); ++i)
    pl->addVertexAt(i, (*m_vertices)[i], i < m_bulges->size() ? (*m_bulges)[i] : 0.0);
  pl->setClosed(true);
  if (asPolyline) {
    out.append(pl.detach());
    return true;
  }
  OdRxObjectPtrArray pieces;
  pl->explode(pieces);
  bool any = false;
  for (const OdRxObjectPtr& o : pieces) {
    OdDbEntityPtr e = OdDbEntity::cast(o);
    if (e.isNull()) continue;
    out.append(e.detach());
    any = true;
  }
  if (!any) out.append(pl.detach());
  return true;
}

namespace {

// The copies handed to the hatch (which keeps copies of its own) are
// deleted as the plane curves they are.
void releaseCurves(OdGeCurve2dPtrArray& curves) {
  for (OdGeCurve2d* c : curves) delete c;
  curves.clear();
}

OdGeCurve2dPtrArray copies(const OdGeCurve2dPtrArray& curves) {
  OdGeCurve2dPtrArray out;
  for (const OdGeCurve2d* c : curves) out.append(c ? static_cast<OdGeCurve2d*>(c->copy()) : nullptr);
  return out;
}

// Writes a loop at index (or appended); true when the hatch took it.
bool writeEdges(OdDbHatch* h, int index, OdInt32 type, const OdGeCurve2dPtrArray& curves, const OdIntArray& codes) {
  OdGeCurve2dPtrArray c = copies(curves);
  try {
    if (index < 0 || index >= h->numLoops())
      h->appendLoop(type, c, codes);
    else
      h->insertLoopAt(index, type, c, codes);
  } catch (const OdError&) {
    releaseCurves(c);
    return false;
  }
  releaseCurves(c);
  return true;
}

bool writeVertices(OdDbHatch* h, int index, OdInt32 type, const OdGePoint2dArray& v, const OdGeDoubleArray& b) {
  try {
    if (index < 0 || index >= h->numLoops())
      h->appendLoop(type, v, b);
    else
      h->insertLoopAt(index, type, v, b);
  } catch (const OdError&) {
    return false;
  }
  return true;
}

void addMissing(OdDbObjectIdArray& ids, const OdDbObjectIdArray& more) {
  for (const OdDbObjectId& id : more)
    if (!ids.contains(id)) ids.append(id);
}

}  // namespace

bool CHxBoundLoop::writeToHatch(OdDbHatch* hatch, CHxHatchLoopBuilder* builder, int index, int* mode,
                                OdDbObjectIdArray& ids) {
  if (!hatch) return false;
  int written = index;
  auto lastIndex = [&]() { return index < 0 || index >= hatch->numLoops() - 1 ? hatch->numLoops() - 1 : index; };
  if (m_loopType & 8) {
    OdGeCurve2dPtrArray curves;
    if (!getCurves(hatch->normal(), curves)) return false;
    OdInt32 type = (m_loopType & 1) ? 1 : (m_loopType & 16) ? 16 : 0;
    type |= 8;
    OdIntArray codes;
    curveTypeCodes(curves, codes);
    bool ok = writeEdges(hatch, index, type, curves, codes);
    deleteCurves(curves);
    if (!ok) return false;
    written = lastIndex();
    if (m_textSource && !m_textSource->sourceId().isNull() && !ids.contains(m_textSource->sourceId()))
      ids.append(m_textSource->sourceId());
    addMissing(ids, m_assocIds);
    if (hatch->associative() && !ids.isEmpty()) hatch->setAssocObjIdsAt(written, ids);
    return true;
  }
  if (m_loopType & 4) {
    bool ok = false;
    if (hasEdges()) {
      OdGePoint2dArray v;
      OdGeDoubleArray b;
      if (curvesToVertices(*m_edges, v, b)) {
        ok = writeVertices(hatch, index, m_loopType | 2, v, b);
      } else {
        OdIntArray codes;
        if (m_edgeTypes && m_edgeTypes->size() == m_edges->size())
          codes = *m_edgeTypes;
        else
          curveTypeCodes(*m_edges, codes);
        ok = writeEdges(hatch, index, m_loopType & ~2, *m_edges, codes);
      }
    } else if (m_vertices && !m_vertices->isEmpty()) {
      ok = writeVertices(hatch, index, m_loopType | 2, *m_vertices, m_bulges ? *m_bulges : OdGeDoubleArray());
    } else {
      return false;
    }
    if (!ok) return false;
    written = lastIndex();
    int m = mode ? *mode : 0;
    if ((m == 1 || m == 2) && !builder) m = 0;
    if (m == 0) {
      addMissing(ids, m_assocIds);
    } else if (m == 1) {
      OdDbObjectIdArray made = builder->loopBoundaryEntities(this, hatch->normal(), true, getCurrentUcsWithElevation());
      for (const OdDbObjectId& id : made)
        if (!id.isNull()) ids.append(id);
      if (ids.isEmpty()) {
        hxedPrompt(ResText(20904, L"\n无法导出多段线边界。已创建面域。").load());
        m = 2;
      }
    }
    if (m == 2) {
      OdDbObjectId region = builder->createRegionFromCurveIds(m_boundaryEntityIds);
      if (!region.isNull()) {
        ids.append(region);
        hxutPrintf(ResText(43120, L"\n已提取 %d 个环。\n已创建 %d 个面域。").load(), 1, 1);
      } else {
        hxedPrompt(ResText(20905, L"\n无法创建面域。").load());
        m = 0;
      }
    }
    if (mode) *mode = m;
    if (hatch->associative() && !ids.isEmpty()) hatch->setAssocObjIdsAt(written, ids);
    int seedIndex = -1;
    if (hatch->getSeepPointIndex(written, seedIndex) == eOk) hatch->insertSeedPointAt(seedIndex, m_seedPoint);
    return true;
  }
  bool ok = false;
  if (!hasEdges()) {
    if (!m_vertices || m_vertices->isEmpty()) return false;
    ok = writeVertices(hatch, index, m_loopType | 2, *m_vertices, m_bulges ? *m_bulges : OdGeDoubleArray());
  } else {
    OdIntArray codes;
    if (m_edgeTypes && m_edgeTypes->size() == m_edges->size())
      codes = *m_edgeTypes;
    else
      curveTypeCodes(*m_edges, codes);
    ok = writeEdges(hatch, index, (m_loopType & ~2) | (m_closed ? 0 : 32), *m_edges, codes);
  }
  if (!ok) return false;
  written = lastIndex();
  addMissing(ids, m_assocIds);
  if (hatch->associative() && !ids.isEmpty()) hatch->setAssocObjIdsAt(written, ids);
  return true;
}

int findEqualLoops(const std::vector<CHxBoundLoop*>& loops, const CHxBoundLoop* loop,
                   std::vector<size_t>& positions) {
  for (size_t i = 0; i < loops.size(); ++i)
    if (loops[i] && loops[i]->m_active && loops[i]->isSameAs(loop)) positions.push_back(i);
  return int(positions.size());
}

// ---- text sources

namespace {

bool outlineKind(const OdDbEntity* e) {
  return e && (e->isKindOf(OdDbText::desc()) || e->isKindOf(OdDbMText::desc()) || e->isKindOf(OdDbFcf::desc()) ||
               e->isKindOf(OdDbSolid::desc()));
}

}  // namespace

bool BLDeferredEntity::outlineCurves(const OdGeVector3d& normal, bool textOutline, OdGeCurve2dPtrArray& out) const {
  if (!outlineKind(entity)) return false;
  unsigned before = out.size();
  oddbCreateEdgesFromEntity(entity, OdGePlane(OdGePoint3d::kOrigin, normal), true, textOutline, out);
  return out.size() > before;
}

bool BLDeferredEntity::outlinePoints(const OdGeVector3d& normal, bool textOutline, OdGePoint3dArray& out) const {
  if (!outlineKind(entity)) return false;
  OdGeCurve2dPtrArray edges;
  oddbCreateEdgesFromEntity(entity, OdGePlane(OdGePoint3d::kOrigin, normal), false, textOutline, edges);
  for (OdGeCurve2d* c : edges) {
    if (c && c->type() == OdGe::kLineSeg2d) {
      const auto* l = static_cast<const OdGeLineSeg2d*>(c);
      OdGePoint2d s = l->startPoint(), e = l->endPoint();
      if (!s.isEqualTo(e)) {
        if (out.isEmpty()) out.append(OdGePoint3d(s.x, s.y, 0.0));
        out.append(OdGePoint3d(e.x, e.y, 0.0));
      }
    }
    delete c;
  }
  return !out.isEmpty();
}

bool BLDeferredEntity::isSameAs(const BLDeferredEntity* other) const {
  if (this == other) return true;
  if (!other || sourceId() != other->sourceId()) return false;
  OdGeVector3d normal;
  if (const OdDbText* t = OdDbText::cast(entity).get())
    normal = t->normal();
  else if (const OdDbMText* m = OdDbMText::cast(entity).get())
    normal = m->normal();
  else if (const OdDbFcf* f = OdDbFcf::cast(entity).get())
    normal = f->normal();
  else
    return false;
  if (normal.isZeroLength()) normal = OdGeVector3d::kZAxis;
  auto* a = new OdGeCurve2dPtrArray;
  auto* b = new OdGeCurve2dPtrArray;
  outlineCurves(normal, false, *a);
  other->outlineCurves(normal, false, *b);
  CHxBoundLoop la(0, a, new OdIntArray), lb(0, b, new OdIntArray);
  return la.isSameAs(&lb);
}
