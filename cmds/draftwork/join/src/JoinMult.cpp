#include "JoinMult.h"

#include <cmath>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSpline.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"

namespace {

// The global tolerance set for the span of a join and put back on every
// way out.
class ToleranceScope {
 public:
  explicit ToleranceScope(double t) : m_saved(OdGeContext::gTol) {
    OdGeContext::gTol.setEqualPoint(t);
    OdGeContext::gTol.setEqualVector(t);
  }
  ~ToleranceScope() { OdGeContext::gTol = m_saved; }

 private:
  OdGeTol m_saved;
};

double ucsZ(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbWcs2Ucs(in, out, false);
  return out[2];
}

// Differences rounded to single precision, as the kinds are decided.
bool within(double a, double b, double tol) { return std::fabs(float(a - b)) <= tol; }

bool eq(const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b, OdGeContext::gTol); }

}  // namespace

int joinResultKind(OdUInt16 mask) {
  if (mask < 4) return 0;
  if (mask < 6) return 1;
  return 2;
}

OdGePoint3dArray joinFreeEnds(const OdGePoint3dArray& pointsIn) {
  OdGePoint3dArray points = pointsIn, joints, free;
  while (!points.isEmpty()) {
    const OdGePoint3d p = points.first();
    points.removeAt(0);
    bool copy = false;
    for (const OdGePoint3d& q : points)
      if (eq(p, q)) {
        copy = true;
        break;
      }
    bool known = false;
    for (const OdGePoint3d& q : joints)
      if (eq(p, q)) {
        known = true;
        break;
      }
    if (copy) {
      if (!known) joints.append(p);
    } else if (!known) {
      free.append(p);
    }
  }
  return free;
}

CJoinMult::CJoinMult(JoinKind kind) : CJoinFactory(kind) {}

CJoinMult::~CJoinMult() = default;

int CJoinMult::joinObjects(const OdDbObjectIdArray& ids) {
  if (ids.size() < 2) return RTNONE;
  m_firstId = ids[0];
  bool havePlane = false;
  OdGeVector3d planeNormal;
  double planeElevation = 0;
  // Whether a lightweight or 2D polyline lies in the plane of the first
  // one met (which counts as in it).
  auto coplanar = [&](const OdGeVector3d& n, double elevation) {
    if (!havePlane) {
      havePlane = true;
      planeNormal = n;
      planeElevation = elevation;
      return true;
    }
    return n.isParallelTo(planeNormal, OdGeContext::gTol) && within(elevation, planeElevation, 1e-6);
  };
  OdUInt16 mask = 0;
  for (const OdDbObjectId& id : ids) {
    OdSmartPtr<OdDbCurve> c = oddbOpen<OdDbCurve>(id);
    if (c.isNull()) continue;
    OdGePoint3d s, e;
    c->getStartPoint(s);
    c->getEndPoint(e);
    OdUInt16 bit = 0;
    if (c->isKindOf(OdDbLine::desc())) {
      bit = within(ucsZ(s), ucsZ(e), 1e-6) ? 1 : 4;
    } else if (const OdDbPolyline* pl = OdDbPolyline::cast(c.get()).get()) {
      if (!coplanar(pl->normal(), pl->elevation())) bit = 4;
      else bit = pl->isOnlyLines() ? 1 : 2;
    } else if (const OdDb2dPolyline* p2 = OdDb2dPolyline::cast(c.get()).get()) {
      bit = coplanar(p2->normal(), p2->elevation()) ? 1 : 4;
    } else if (c->isKindOf(OdDb3dPolyline::desc())) {
      bit = 4;
    } else if (c->isKindOf(OdDbArc::desc())) {
      bit = 2;
    } else if (c->isKindOf(OdDbEllipse::desc())) {
      bit = 8;
    } else if (c->isKindOf(OdDbSpline::desc())) {
      bit = 16;
    } else {
      continue;
    }
    m_points.append(s);
    m_points.append(e);
    m_ends[id] = JoinEnds{s, e};
    mask |= bit;
  }
  m_kindMask = mask;
  const int resultKind = joinResultKind(mask);

  ToleranceScope tolerance(1e-8);
  const OdGePoint3dArray free = joinFreeEnds(m_points);
  m_points.clear();
  m_chainIds.clear();
  OdDbObjectId result;
  if (free.size() == 2) {
    int bits = 0;
    OdDbObjectId owner[2];
    for (const auto& entry : m_ends) {
      for (int i = 0; i < 2; ++i) {
        if (eq(free[unsigned(i)], entry.second.start)) bits |= 1 << i;
        if (eq(free[unsigned(i)], entry.second.start) || eq(free[unsigned(i)], entry.second.end)) owner[i] = entry.first;
      }
    }
    int first = 0;
    if (bits == 1) first = 0;
    else if (bits == 2) first = 1;
    else if (bits == 0) first = owner[0].getHandle() < owner[1].getHandle() ? 0 : 1;
    else first = owner[1].getHandle() < owner[0].getHandle() ? 0 : 1;
    walkChain(free[unsigned(first)], free[unsigned(1 - first)]);
    if (resultKind == 0) buildPolyline(result, 2, OdDbObjectId());
    else if (resultKind == 1) build3dPolyline(result, 2, OdDbObjectId());
    else buildSpline(result, 2, OdDbObjectId());
  } else if (free.isEmpty()) {
    const OdDbObjectId closing = ids.last();
    OdSmartPtr<OdDbCurve> c = oddbOpen<OdDbCurve>(closing);
    if (c.isNull()) return RTNORM;
    OdGePoint3d S, E;
    c->getStartPoint(S);
    c->getEndPoint(E);
    c.release();
    m_ends.erase(closing);
    walkChain(E, S);
    if (resultKind == 0) buildPolyline(result, 0, closing);
    else if (resultKind == 1) build3dPolyline(result, 0, closing);
    else buildSpline(result, 0, closing);
    if (result.isValid()) {
      OdDbEntityPtr e = oddbOpen<OdDbEntity>(closing, OdDb::kForWrite);
      if (!e.isNull()) e->erase();
    }
  } else {
    hxutPrintf(ResText(48099, L"\n已合并 0 个对象，操作中放弃了 %d 个对象").load(), int(ids.size()));
    return RTNONE;
  }
  if (result.isValid()) {
    for (const OdDbObjectId& id : m_chainIds) {
      OdDbEntityPtr e = oddbOpen<OdDbEntity>(id, OdDb::kForWrite);
      if (!e.isNull()) e->erase();
    }
  }
  return RTNORM;
}

void CJoinMult::walkChain(const OdGePoint3d& A, const OdGePoint3d& B) {
  m_points.append(A);
  OdGePoint3d current = A;
  do {
    auto it = m_ends.begin();
    OdGePoint3d next;
    for (; it != m_ends.end(); ++it) {
      if (eq(it->second.start, current)) {
        next = it->second.end;
        break;
      }
      if (eq(it->second.end, current)) {
        next = it->second.start;
        break;
      }
    }
    // A chain that breaks off ends where it breaks.
    if (it == m_ends.end()) break;
    m_chainIds.append(it->first);
    m_ends.erase(it);
    current = next;
    m_points.append(current);
  } while (!eq(current, B));
}
