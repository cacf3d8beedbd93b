#include "Join3dPline.h"

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSpline.h"
#include "DbVertex.h"
#include "JoinUtil.h"
#include "ResText.h"
#include "hxed.h"

using namespace joinutil;

namespace {

bool eq(const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b, OdGeContext::gTol); }

enum Match { kNoMatch, kStartAtStart, kStartAtEnd, kEndAtStart, kEndAtEnd };

// Which end of the target meets which end of the other object, in the
// order the appenders test them.
Match matchEnds(const OdDb3dPolyline* target, const OdGePoint3d& cs, const OdGePoint3d& ce) {
  OdGePoint3d ps, pe;
  target->getStartPoint(ps);
  target->getEndPoint(pe);
  if (eq(ps, cs)) return kStartAtStart;
  if (eq(ps, ce)) return kStartAtEnd;
  if (eq(pe, cs)) return kEndAtStart;
  if (eq(pe, ce)) return kEndAtEnd;
  return kNoMatch;
}

bool atObjectStart(Match m) { return m == kStartAtStart || m == kEndAtStart; }

// Adds the points in list order: each inserted before the first vertex
// (at the target's start) or appended (at its end).
void addPoints(OdDb3dPolyline* target, const OdGePoint3dArray& points, Match m) {
  const bool front = m == kStartAtStart || m == kStartAtEnd;
  for (const OdGePoint3d& p : points) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setPosition(p);
    if (front) target->insertVertexAt(static_cast<const OdDb3dPolylineVertex*>(nullptr), v.get());
    else target->appendVertex(v.get());
  }
}

// Every vertex position, walked from the end that meets the target.
OdGePoint3dArray walk(const OdGePoint3dArray& all, bool fromStart) {
  OdGePoint3dArray out;
  if (fromStart) out = all;
  else
    for (unsigned i = all.size(); i-- > 0;) out.append(all[i]);
  return out;
}

bool appendLw(OdDb3dPolyline* target, const OdDbPolyline* pl) {
  const unsigned n = pl->numVerts();
  if (n < 2) return false;
  OdGePoint3d cs, ce;
  pl->getStartPoint(cs);
  pl->getEndPoint(ce);
  const Match m = matchEnds(target, cs, ce);
  if (m == kNoMatch) return false;
  // The shared vertex is left out; bulges are not used.
  OdGePoint3dArray pts;
  if (atObjectStart(m)) {
    for (unsigned i = 1; i < n; ++i) {
      OdGePoint3d p;
      pl->getPointAt(i, p);
      pts.append(p);
    }
  } else {
    for (unsigned i = n - 1; i-- > 0;) {
      OdGePoint3d p;
      pl->getPointAt(i, p);
      pts.append(p);
    }
  }
  addPoints(target, pts, m);
  return true;
}

// The positions of the vertices of a 2D or 3D polyline, erased ones
// skipped.
OdGePoint3dArray vertexPositions(const OdDbCurve* pl) {
  OdGePoint3dArray pts;
  if (const OdDb2dPolyline* p2 = OdDb2dPolyline::cast(pl).get()) {
    for (OdDbObjectIteratorPtr it = p2->vertexIterator(); !it->done(); it->step()) {
      OdSmartPtr<OdDb2dVertex> v = OdDb2dVertex::cast(it->entity().get());
      if (!v.isNull()) pts.append(p2->vertexPosition(*v));
    }
  } else if (const OdDb3dPolyline* p3 = OdDb3dPolyline::cast(pl).get()) {
    for (OdDbObjectIteratorPtr it = p3->vertexIterator(); !it->done(); it->step()) {
      OdDbEntityPtr e = it->entity();
      if (OdDbVertex* v = OdDbVertex::cast(e.get()).get()) pts.append(v->position());
    }
  }
  return pts;
}

bool appendVertices(OdDb3dPolyline* target, const OdDbCurve* pl) {
  OdGePoint3dArray all = vertexPositions(pl);
  if (all.size() < 2) return false;
  const Match m = matchEnds(target, all.first(), all.last());
  if (m == kNoMatch) return false;
  addPoints(target, walk(all, atObjectStart(m)), m);
  return true;
}

// A spline's polyline of straight segments by the rule of its kind.
bool appendSplinePolyline(OdDb3dPolyline* target, const OdDbSpline* spline) {
  OdDbCurvePtr polyline;
  if (spline->toPolyline(polyline, 10, nullptr, 10000) != eOk || polyline.isNull()) return false;
  if (const OdDbPolyline* lw = OdDbPolyline::cast(polyline.get()).get()) return appendLw(target, lw);
  if (polyline->isKindOf(OdDb2dPolyline::desc()) || polyline->isKindOf(OdDb3dPolyline::desc()))
    return appendVertices(target, polyline.get());
  return false;
}

bool appendCurveBySpline(OdDb3dPolyline* target, const OdDbCurve* curve) {
  OdDbSplinePtr spline;
  if (curve->getSpline(spline) != eOk || spline.isNull()) return false;
  return appendSplinePolyline(target, spline.get());
}

}  // namespace

bool appendLightweightTo3d(OdDb3dPolyline* target, OdDbEntity* other) {
  const OdDbPolyline* pl = OdDbPolyline::cast(other).get();
  return pl && appendLw(target, pl);
}

bool append2dPolylineTo3d(OdDb3dPolyline* target, OdDbEntity* other) {
  const OdDb2dPolyline* pl = OdDb2dPolyline::cast(other).get();
  return pl && appendVertices(target, pl);
}

bool append3dPolylineTo3d(OdDb3dPolyline* target, OdDbEntity* other) {
  const OdDb3dPolyline* pl = OdDb3dPolyline::cast(other).get();
  return pl && appendVertices(target, pl);
}

bool appendLineTo3d(OdDb3dPolyline* target, OdDbEntity* other) {
  const OdDbLine* l = OdDbLine::cast(other).get();
  if (!l) return false;
  OdGePoint3dArray all;
  all.append(l->startPoint());
  all.append(l->endPoint());
  const Match m = matchEnds(target, all.first(), all.last());
  if (m == kNoMatch) return false;
  addPoints(target, walk(all, atObjectStart(m)), m);
  return true;
}

bool appendArcTo3d(OdDb3dPolyline* target, OdDbEntity* other) {
  const OdDbArc* a = OdDbArc::cast(other).get();
  return a && appendCurveBySpline(target, a);
}

bool appendEllipseTo3d(OdDb3dPolyline* target, OdDbEntity* other) {
  const OdDbEllipse* e = OdDbEllipse::cast(other).get();
  return e && appendCurveBySpline(target, e);
}

bool appendSplineTo3d(OdDb3dPolyline* target, OdDbEntity* other) {
  const OdDbSpline* s = OdDbSpline::cast(other).get();
  return s && appendSplinePolyline(target, s);
}

OdResult open3dPolylineForWrite(OdSmartPtr<OdDb3dPolyline>& polyline, const OdDbObjectId& id) {
  OdDbObjectPtr obj;
  OdResult res = oddbOpenObject(obj, id, OdDb::kForWrite);
  if (res != eOk) return res;
  polyline = OdDb3dPolyline::cast(obj.get());
  return polyline.isNull() ? eNotThatKindOfClass : eOk;
}

CJoin3dPline::CJoin3dPline(JoinKind kind) : CJoinFactory(kind) {}

CJoin3dPline::~CJoin3dPline() = default;

int CJoin3dPline::selectAndJoin(const OdDbObjectId& source) {
  m_sourceId = source;
  ResText prompt(24161, L"\n选择要合并到源的对象:  ");
  const wchar_t* prompts[2] = {prompt.load(), L""};
  ads_name set;
  int r = hxedSSGet(L":$:R:L", prompts, nullptr, nullptr, set);
  if (r == RTNORM) {
    OdInt32 n = 0;
    hxedSSLength(set, &n);
    for (OdInt32 i = 0; i < n; ++i) {
      ads_name ent;
      OdDbObjectId id;
      if (hxedSSName(set, i, ent) == RTNORM && oddbGetObjectId(id, ent) == eOk && !id.isNull()) m_joinIds.push_back(id);
    }
    hxedSSFree(set);
  }
  if (m_joinIds.isEmpty()) r = RTNONE;
  if (r != RTNORM) {
    redraw(source, 4);
    return r;
  }
  r = joinObjects();
  if (r == RTNORM) {
    OdSmartPtr<OdDb3dPolyline> pl;
    if (open3dPolylineForWrite(pl, source) == eOk) {
      OdGePoint3d s, e;
      if (pl->getStartPoint(s) == eOk && pl->getEndPoint(e) == eOk && s.isEqualTo(e, OdGeContext::gTol))
        pl->makeClosed();
    }
  }
  redraw(source, 4);
  return r;
}

int CJoin3dPline::joinObjects() {
  OdDbObjectIdArray list = m_joinIds;
  const size_t n = list.size();
  int total = 0, result = RTNORM;
  for (size_t pass = 0; pass < n && !list.isEmpty(); ++pass) {
    bool joined = false;
    for (unsigned i = 0; i < list.size();) {
      int counter = 0;
      result = joinObject(list[i], counter);
      if (result == RTNORM) {
        total += counter;
        if (list[i].isErased()) {
          list.removeAt(i);
          joined = true;
          continue;
        }
      } else if (result == RTERROR) {
        break;
      }
      ++i;
    }
    if (!joined) break;
  }
  if (size_t(total) == n)
    hxedPromptF(ResText(48104, L"\n已将 %d 条三维多段线合并到源").load(), total);
  else
    hxedPromptF(ResText(48105, L"\n已将 %d 条三维多段线合并到源，操作中放弃了 %d 个对象").load(), total, int(n) - total);
  return result;
}

int CJoin3dPline::joinObject(const OdDbObjectId& id, int& counter) {
  if (!id.isValid()) return RTERROR;
  // The source itself cannot be opened a second time to be joined.
  if (id == m_sourceId) return RTNORM;
  OdSmartPtr<OdDb3dPolyline> target;
  if (open3dPolylineForWrite(target, m_sourceId) != eOk) return RTNORM;
  OdDbEntityPtr obj = oddbOpen<OdDbEntity>(id, OdDb::kForWrite);
  if (obj.isNull()) return RTNORM;
  bool done = false;
  OdDbEntity* e = obj.get();
  if (e->isKindOf(OdDb2dPolyline::desc())) done = append2dPolylineTo3d(target.get(), e);
  else if (e->isKindOf(OdDbLine::desc())) done = appendLineTo3d(target.get(), e);
  else if (e->isKindOf(OdDbPolyline::desc())) done = appendLightweightTo3d(target.get(), e);
  else if (e->isKindOf(OdDbArc::desc())) done = appendArcTo3d(target.get(), e);
  else if (e->isKindOf(OdDbEllipse::desc())) done = appendEllipseTo3d(target.get(), e);
  else if (e->isKindOf(OdDbSpline::desc())) done = appendSplineTo3d(target.get(), e);
  else if (e->isKindOf(OdDb3dPolyline::desc())) done = append3dPolylineTo3d(target.get(), e);
  else return RTNORM;
  if (!done) return RTCAN;
  ++counter;
  obj->erase();
  return RTNORM;
}
