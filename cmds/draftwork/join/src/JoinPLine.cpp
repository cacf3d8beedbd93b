#include "JoinPLine.h"

#include <cmath>

#include "Db2dPolyline.h"
#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbVertex.h"
#include "EntityHelpers.h"
#include "GeCircArc3d.h"
#include "GePlane.h"
#include "JoinUtil.h"
#include "RxClass.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

using namespace joinutil;

namespace {

const double kTwoPi = 6.283185307179586476925286766559;

bool eq(const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b, OdGeContext::gTol); }

bool isNormalParallelToUcsZ(const OdGeVector3d& normal) {
  return normal.isParallelTo(ucsXDir().crossProduct(ucsYDir()), OdGeContext::gTol);
}

// A world point in the coordinate system of the polyline's normal.
OdGePoint2d toEcs(const OdDbPolyline* pl, const OdGePoint3d& world) {
  const OdGeVector3d n = pl->normal();
  double in[3] = {world.x, world.y, world.z}, out[3];
  hxdbWcs2Ecs(in, out, &n.x, false);
  return OdGePoint2d(out[0], out[1]);
}

OdGePoint3d startOf(const OdDbCurve* c) {
  OdGePoint3d p;
  c->getStartPoint(p);
  return p;
}

OdGePoint3d endOf(const OdDbCurve* c) {
  OdGePoint3d p;
  c->getEndPoint(p);
  return p;
}

OdGeVector3d normalOf(const OdDbEntity* e) {
  if (const OdDbLine* l = OdDbLine::cast(e).get()) return l->normal();
  if (const OdDbArc* a = OdDbArc::cast(e).get()) return a->normal();
  if (const OdDbPolyline* p = OdDbPolyline::cast(e).get()) return p->normal();
  if (const OdDb2dPolyline* p = OdDb2dPolyline::cast(e).get()) return p->normal();
  return OdGeVector3d();
}

double arcBulge(const OdDbArc* arc) {
  double s = arc->endAngle() - arc->startAngle();
  if (s < 0) s += kTwoPi;
  return std::tan(s / 4);
}

struct Widths {
  double start = 0, end = 0;
};

Widths widthsAt(const OdDbPolyline* pl, unsigned i) {
  Widths w;
  pl->getWidthsAt(i, w.start, w.end);
  return w;
}

}  // namespace

bool isCoplanarWithSource(const OdDbEntity* source, const OdDbEntity* candidate) {
  if (!source || !candidate) return false;
  const OdDbCurve* src = OdDbCurve::cast(source).get();
  const bool sourceOk = source->isKindOf(OdDb2dPolyline::desc()) || source->isKindOf(OdDbPolyline::desc());
  const bool candOk = candidate->isKindOf(OdDbLine::desc()) || candidate->isKindOf(OdDbPolyline::desc()) ||
                      candidate->isKindOf(OdDbArc::desc()) || candidate->isKindOf(OdDb2dPolyline::desc());
  if (!sourceOk || !candOk || !src) return false;
  const OdDbCurve* cand = OdDbCurve::cast(candidate).get();
  const OdGeVector3d ns = normalOf(source), nc = normalOf(candidate);
  if (!isNormalParallelToUcsZ(ns) || !isNormalParallelToUcsZ(nc)) return false;
  const OdGePoint3d sourceStart = startOf(src);
  OdGePoint3d through = startOf(cand);
  if (candidate->isKindOf(OdDbLine::desc()) && eq(through, sourceStart)) through = endOf(cand);
  OdGePlane ps(sourceStart, ns), pc(through, nc);
  if (!ps.isCoplanarTo(pc, OdGeContext::gTol)) return false;
  if (candidate->isKindOf(OdDbPolyline::desc()) || candidate->isKindOf(OdDb2dPolyline::desc()))
    return !cand->isClosed();
  return true;
}

void makeLightweightCopy(OdDb2dPolyline* polyline, OdDbObjectId& copyId) {
  copyId = OdDbObjectId();
  OdDbPolylinePtr lw = OdDbPolyline::createObject();
  unsigned index = 0;
  for (OdDbObjectIteratorPtr it = polyline->vertexIterator(); !it->done(); it->step()) {
    OdSmartPtr<OdDb2dVertex> v = OdDb2dVertex::cast(it->entity().get());
    if (v.isNull() || v->vertexType() != OdDb::k2dVertex) continue;
    const OdGePoint3d p = v->position();
    if (lw->addVertexAt(index, OdGePoint2d(p.x, p.y), v->bulge(), v->startWidth(), v->endWidth(),
                        v->vertexIdentifier()) == eOk)
      ++index;
  }
  lw->setElevation(polyline->elevation());
  lw->setPropertiesFrom(polyline);
  lw->setNormal(polyline->normal());
  OdDbDatabase* db = oddbHostApplicationServices() ? oddbHostApplicationServices()->workingDatabase() : nullptr;
  if (!db) return;
  OdDbBlockTableRecordPtr space = oddbOpen<OdDbBlockTableRecord>(db->currentSpaceId(), OdDb::kForWrite);
  if (space.isNull()) return;
  copyId = space->appendOdDbEntity(lw);
}

CJoinPLine::CJoinPLine(JoinKind kind, CJoinFactory* command, const OdDbObjectId& source)
    : CJoinFactory(kind), m_command(command), m_joinSourceId(source) {}

CJoinPLine::~CJoinPLine() {
  unhighlight(m_joinSourceId);
  for (const OdDbObjectId& id : m_joinIds) unhighlight(id);
}

int CJoinPLine::selectObjects(const wchar_t* prompt) {
  ads_name accumulated;
  if (hxedSSAdd(nullptr, nullptr, accumulated) != RTNORM) return RTERROR;
  const wchar_t* prompts[2] = {prompt, L"NULL"};
  short pickfirst = 0;
  const bool pickfirstRead = getSysVarShort(L"PICKFIRST", pickfirst) == RTNORM;
  if (pickfirstRead && pickfirst == 1) setSysVarShort(L"PICKFIRST", 0);
  resbuf* filter = odutBuildList(-4, L"<OR", RTDXF0, L"POLYLINE", RTDXF0, L"LWPOLYLINE", RTDXF0, L"LINE", RTDXF0,
                                 L"ARC", -4, L"OR>", 0);
  auto finish = [&](int result) {
    if (pickfirstRead) setSysVarShort(L"PICKFIRST", pickfirst);
    odutRelRb(filter);
    hxedSSFree(accumulated);
    return result;
  };
  if (hxedInitGet(0, nullptr) != RTNORM) return finish(RTERROR);
  bool allRefused = false;
  int result = RTERROR;
  for (;;) {
    ads_name pick;
    int r = hxedSSGet(L":S:L:R:$", prompts, nullptr, filter, pick);
    if (r == RTNORM) {
      OdInt32 picked = 0, refused = 0;
      hxedSSLength(pick, &picked);
      for (OdInt32 i = 0; i < picked; ++i) {
        ads_name ent;
        if (hxedSSName(pick, i, ent) != RTNORM) continue;
        OdDbObjectId id = idOf(ent);
        if (id.isNull() || !id.isValid()) continue;
        OdDbEntityPtr e = oddbOpen<OdDbEntity>(id);
        if (e.isNull()) continue;
        OdGePlane plane;
        OdDb::Planarity planarity = OdDb::kNonPlanar;
        e->getPlane(plane, planarity);
        e.release();
        if (planarity == OdDb::kPlanar && !isNormalParallelToUcsZ(plane.normal())) {
          ++refused;
          continue;
        }
        hxedSSAdd(ent, accumulated, accumulated);
      }
      if (picked == 1) hxedPromptF(ResText(24158, L"找到 %d 个").load(), picked);
      else if (picked >= 2) hxedPromptF(ResText(24157, L"找到 %d 个，总计 %d 个").load(), picked, picked - refused);
      if (refused > 0) hxedPromptF(ResText(24164, L"\n%d 个与 UCS 不平行。").load(), refused);
      if (picked > 0 && refused == picked) allRefused = true;
      hxedSSFree(pick);
      edHighlightSelection(accumulated, true);
      continue;
    }
    if (r == RTERROR) {
      short e = 0;
      getSysVarShort(L"ERRNO", e);
      if (e == 52) {
        edHighlightSelection(accumulated, false);
        result = allRefused ? RTERROR : RTNORM;
        break;
      }
      continue;
    }
    edHighlightSelection(accumulated, false);
    result = r;
    break;
  }
  if (result == RTNORM) appendSetIds(accumulated, m_joinIds);
  return finish(result);
}

int CJoinPLine::joinObjects() {
  if (m_joinIds.isEmpty()) return RTNORM;
  m_command->markUndoStep();
  m_candidates.clear();
  for (const OdDbObjectId& id : m_joinIds) {
    if (!id.isValid() || id == m_joinSourceId) continue;
    OdDbEntityPtr cand = oddbOpen<OdDbEntity>(id);
    OdDbEntityPtr src = oddbOpen<OdDbEntity>(m_joinSourceId);
    if (cand.isNull() || src.isNull()) continue;
    if (isCoplanarWithSource(src.get(), cand.get())) m_candidates.push_back(id);
  }
  // A 2D polyline source is worked on as a lightweight polyline with the
  // same id.
  bool was2d = false;
  if (OdRxClass* c = m_joinSourceId.objectClass(); c && c->isDerivedFrom(OdDb2dPolyline::desc())) {
    was2d = true;
    auto fail = [&]() {
      hxedPromptF(ResText(24163, L"\n多段线已增加 %d 条线段").load(), 0);
      return RTERROR;
    };
    OdSmartPtr<OdDb2dPolyline> old = oddbOpen<OdDb2dPolyline>(m_joinSourceId, OdDb::kForWrite);
    if (old.isNull()) return fail();
    if (old->polyType() != OdDb::k2dSimplePoly) old->convertToPolyType(OdDb::k2dSimplePoly);
    if (old->polyType() != OdDb::k2dSimplePoly) return fail();
    OdDbPolylinePtr lw = OdDbPolyline::createObject();
    OdDbEntity* entity = old.get();
    if (lw->convertFrom(entity, true) != eOk || lw->objectId() != m_joinSourceId) return fail();
  }
  const size_t limit = m_candidates.size();
  int total = 0, result = RTNORM;
  for (size_t pass = 0; pass < limit && !m_candidates.isEmpty(); ++pass) {
    bool joinedSomething = false;
    for (m_current = 0; m_current < m_candidates.size();) {
      int counter = 0;
      const OdDbObjectId id = m_candidates[m_current];
      result = joinObject(id, counter);
      if (result == RTNORM) {
        total += counter;
        if (m_candidates[m_current].isErased()) {
          m_candidates.removeAt(m_current);
          joinedSomething = true;
        } else {
          ++m_current;
        }
        if (m_closed) break;
      } else if (result == RTERROR) {
        break;
      } else {
        ++m_current;
      }
    }
    if (m_closed || !joinedSomething) break;
  }
  hxedPromptF(ResText(24163, L"\n多段线已增加 %d 条线段").load(), total);
  if (total == 0 && was2d) {
    m_command->undoStep();
  } else if (total > 0 && was2d) {
    short plinetype = 2;
    if (lmutads::getVar(L"PLINETYPE", plinetype) == RTNORM && plinetype == 0) {
      OdDbPolylinePtr lw = oddbOpen<OdDbPolyline>(m_joinSourceId, OdDb::kForWrite);
      if (!lw.isNull()) {
        OdDb2dPolylinePtr back;
        lw->convertTo(back, true);
      }
    }
  }
  return result;
}

int CJoinPLine::joinObject(const OdDbObjectId& id, int& counter) {
  if (!id.isValid()) return RTERROR;
  OdDbPolylinePtr src = oddbOpen<OdDbPolyline>(m_joinSourceId, OdDb::kForWrite);
  if (src.isNull()) return RTERROR;
  OdDbEntityPtr obj = oddbOpen<OdDbEntity>(id, OdDb::kForWrite);
  if (obj.isNull()) return RTERROR;
  double width = 0;
  if (src->getConstantWidth(width) != eOk) width = 0;
  int result = RTERROR;
  if (OdDb2dPolyline* p2 = OdDb2dPolyline::cast(obj.get()).get()) {
    OdDbDatabase* db = src->database();
    db->startTransaction();
    if (p2->polyType() != OdDb::k2dSimplePoly) p2->convertToPolyType(OdDb::k2dSimplePoly);
    if (p2->polyType() != OdDb::k2dSimplePoly) {
      src.release();
      obj.release();
      db->endTransaction();
      return RTERROR;
    }
    OdDbObjectId copyId;
    makeLightweightCopy(p2, copyId);
    OdDbPolylinePtr copy = copyId.isValid() ? oddbOpen<OdDbPolyline>(copyId, OdDb::kForWrite) : OdDbPolylinePtr();
    if (copy.isNull()) {
      src.release();
      obj.release();
      db->endTransaction();
      return RTERROR;
    }
    m_candidates[m_current] = copyId;
    if (appendPolyline(src.get(), copy.get())) {
      ++counter;
      p2->erase();
      obj.release();
      copy->erase();
      copy.release();
      m_closed = src->isClosed();
      src.release();
      db->endTransaction();
      // The list entry stands for the 2D polyline, now erased.
      m_candidates[m_current] = id;
      return RTNORM;
    }
    copy.release();
    src.release();
    obj.release();
    db->abortTransaction();
    m_candidates[m_current] = id;
    return RTCAN;
  }
  if (obj->isKindOf(OdDbLine::desc())) {
    if (appendLine(src.get(), obj.get())) {
      ++counter;
      obj->erase();
      if (width != 0) src->setConstantWidth(width);
      result = RTNORM;
    } else {
      result = RTCAN;
    }
  } else if (OdDbPolyline* pl = OdDbPolyline::cast(obj.get()).get()) {
    if (appendPolyline(src.get(), pl)) {
      ++counter;
      obj->erase();
      result = RTNORM;
    } else {
      result = RTCAN;
    }
  } else if (obj->isKindOf(OdDbArc::desc())) {
    if (appendArc(src.get(), obj.get())) {
      ++counter;
      obj->erase();
      if (width != 0) src->setConstantWidth(width);
      result = RTNORM;
    } else {
      result = RTCAN;
    }
  }
  m_closed = src->isClosed();
  return result;
}

bool CJoinPLine::appendLine(OdDbPolyline* P, OdDbEntity* entity) {
  OdDbLine* L = OdDbLine::cast(entity).get();
  if (!L || P->numVerts() == 0) return false;
  const OdGePoint3d Ps = startOf(P), Pe = endOf(P), Ls = L->startPoint(), Le = L->endPoint();
  const unsigned Vn = P->numVerts();
  if ((eq(Ps, Ls) && eq(Pe, Le)) || (eq(Ps, Le) && eq(Pe, Ls))) {
    P->setClosed(true);
    return true;
  }
  if (eq(Ps, Ls) || eq(Ps, Le)) {
    const OdGePoint3d np = eq(Ps, Ls) ? Le : Ls;
    const Widths w = widthsAt(P, 0);
    P->addVertexAt(0, toEcs(P, np), 0, w.start, w.end);
    return true;
  }
  if (eq(Pe, Ls) || eq(Pe, Le)) {
    const OdGePoint3d np = eq(Pe, Ls) ? Le : Ls;
    const Widths w = widthsAt(P, Vn - 1);
    P->setBulgeAt(Vn - 1, 0);
    P->addVertexAt(Vn, toEcs(P, np), 0, w.start, w.end);
    return true;
  }
  return false;
}

bool CJoinPLine::appendArc(OdDbPolyline* P, OdDbEntity* entity) {
  OdDbArc* A = OdDbArc::cast(entity).get();
  if (!A || P->numVerts() == 0) return false;
  const OdGePoint3d Ps = startOf(P), Pe = endOf(P), As = startOf(A), Ae = endOf(A);
  const unsigned Vn = P->numVerts();
  const double b = arcBulge(A);
  unsigned seg = 0;
  if ((eq(As, Ps) && eq(Ae, Pe)) || (eq(As, Pe) && eq(Ae, Ps))) {
    OdGePoint2d last;
    P->getPointAt(Vn - 1, last);
    const Widths w = widthsAt(P, Vn - 1);
    P->removeVertexAt(Vn - 1);
    P->addVertexAt(Vn - 1, last, b, w.start, w.end);
    P->setClosed(true);
    seg = Vn - 1;
  } else if (eq(As, Ps) || eq(Ae, Ps)) {
    const Widths w = widthsAt(P, 0);
    P->addVertexAt(0, toEcs(P, eq(As, Ps) ? Ae : As), b, w.start, w.end);
    seg = 0;
  } else if (eq(As, Pe) || eq(Ae, Pe)) {
    const bool atStart = eq(As, Pe);
    const Widths w = widthsAt(P, Vn - 1);
    P->removeVertexAt(Vn - 1);
    P->addVertexAt(Vn - 1, toEcs(P, atStart ? As : Ae), b, w.start, w.end);
    P->addVertexAt(Vn, toEcs(P, atStart ? Ae : As), 0, w.start, w.end);
    seg = Vn - 1;
  } else {
    return false;
  }
  // The bulge's sign follows the side the arc really lies on.
  double s = 0, e = 0;
  A->getStartParam(s);
  A->getEndParam(e);
  if (e < s) e += kTwoPi;
  OdGePoint3d mid;
  A->getPointAtParam((s + e) / 2, mid);
  OdGeCircArc3d segArc;
  if (P->getArcSegAt(seg, segArc) == eOk && !segArc.isOn(mid, OdGeContext::gTol)) P->setBulgeAt(seg, -b);
  return true;
}

bool CJoinPLine::appendPolyline(OdDbPolyline* P, OdDbPolyline* C) {
  const unsigned Cn = C->numVerts();
  if (Cn < 2 || P->numVerts() == 0) return false;
  const OdGePoint3d Ps = startOf(P), Pe = endOf(P), Cs = startOf(C), Ce = endOf(C);
  const double m = P->normal().dotProduct(C->normal()) >= 0 ? 1.0 : -1.0;
  const bool bulges = C->hasBulges();
  auto bulgeOf = [&](unsigned i) { return bulges ? C->getBulgeAt(i) : 0.0; };
  // The candidate's vertices where they lie in the world, in the source's
  // own coordinate system.
  auto pointOf = [&](unsigned i) {
    OdGePoint3d w;
    C->getPointAt(i, w);
    return toEcs(P, w);
  };
  auto close = [&]() {
    P->removeVertexAt(P->numVerts() - 1);
    P->setClosed(true);
  };
  if (eq(Cs, Pe)) {
    P->removeVertexAt(P->numVerts() - 1);
    for (unsigned i = 0; i < Cn; ++i) {
      const Widths w = widthsAt(C, i);
      P->addVertexAt(P->numVerts(), pointOf(i), bulgeOf(i) * m, w.start, w.end);
    }
    if (eq(Ce, Ps)) close();
    return true;
  }
  if (eq(Ce, Pe)) {
    P->removeVertexAt(P->numVerts() - 1);
    for (unsigned k = Cn; k-- > 0;) {
      if (k == 0) {
        P->addVertexAt(P->numVerts(), pointOf(0), 0, 0, 0);
      } else {
        const Widths w = widthsAt(C, k - 1);
        P->addVertexAt(P->numVerts(), pointOf(k), -m * bulgeOf(k - 1), w.end, w.start);
      }
    }
    if (eq(Cs, Ps)) close();
    return true;
  }
  if (eq(Ce, Ps)) {
    for (unsigned i = Cn - 1; i-- > 0;) {
      const Widths w = widthsAt(C, i);
      P->addVertexAt(0, pointOf(i), bulgeOf(i) * m, w.start, w.end);
    }
    if (eq(Cs, Pe)) close();
    return true;
  }
  if (eq(Cs, Ps)) {
    for (unsigned i = 0; i + 1 < Cn; ++i) {
      const Widths w = widthsAt(C, i);
      P->addVertexAt(0, pointOf(i + 1), -m * bulgeOf(i), w.end, w.start);
    }
    if (eq(Ce, Pe)) close();
    return true;
  }
  return false;
}
