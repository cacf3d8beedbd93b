#include "JoinSpline.h"

#include <algorithm>

#include "DbHelix.h"
#include "DbSpline.h"
#include "JoinUtil.h"
#include "ResText.h"
#include "hxed.h"

using namespace joinutil;

namespace {

struct NurbsData {
  int degree = 3;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  double pointTol = 1e-10, knotTol = 1e-10;

  bool read(const OdDbSpline* s) {
    return s->getNurbsData(degree, rational, closed, periodic, points, knots, weights, pointTol, knotTol) == eOk;
  }
};

bool eq(const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b, OdGeContext::gTol); }

}  // namespace

bool removeSplineControlPoint(OdDbSpline* spline, int j) {
  NurbsData d;
  if (!spline || !d.read(spline)) return false;
  if (j < 0 || j >= int(d.points.size())) return false;
  d.points.removeAt(unsigned(j));
  if (int(d.weights.size()) > j) d.weights.removeAt(unsigned(j));
  int deg = d.degree;
  if (d.points.size() == 3 && deg > 2) deg = 2;
  if (d.points.size() == 2) deg = std::min(deg, 1);
  const int nk = int(d.knots.size());
  int k = j + deg + 1;
  if (k < deg + 3) k = deg + 1;
  else k = std::min(k, nk - deg - 2);
  if (k >= 0 && k < nk) d.knots.removeAt(unsigned(k));
  // A lowered degree needs fewer knots again: the surplus goes from the end,
  // which keeps a clamped end clamped for the new degree. Without it the
  // spline would refuse the data and keep the point that was to go.
  while (d.knots.size() > d.points.size() + unsigned(deg) + 1) d.knots.removeLast();
  return spline->setNurbsData(deg, d.rational, d.closed, d.periodic, d.points, d.knots, d.weights, d.pointTol,
                              d.knotTol) == eOk;
}

CJoinSpline::CJoinSpline(JoinKind kind) : CJoinFactory(kind) {}

CJoinSpline::~CJoinSpline() {
  unhighlight(m_joinSourceId);
  for (const OdDbObjectId& id : m_joinIds) unhighlight(id);
}

int CJoinSpline::selectObjects(const wchar_t* prompt) {
  const wchar_t* prompts[2] = {prompt, L"NULL"};
  resbuf* filter = odutBuildList(-4, L"<OR", RTDXF0, L"SPLINE", RTDXF0, L"HELIX", -4, L"OR>", 0);
  short pickfirst = 0;
  const bool read = getSysVarShort(L"PICKFIRST", pickfirst) == RTNORM;
  if (read && pickfirst == 1) setSysVarShort(L"PICKFIRST", 0);
  int result = RTERROR;
  if (hxedInitGet(0, nullptr) == RTNORM) {
    ads_name set;
    result = hxedSSGet(L":L:R:$", prompts, nullptr, filter, set);
    if (result == RTNORM) {
      appendSetIds(set, m_joinIds);
      hxedSSFree(set);
    }
  }
  if (read) setSysVarShort(L"PICKFIRST", pickfirst);
  odutRelRb(filter);
  return result;
}

int CJoinSpline::joinObjects() {
  if (m_joinIds.isEmpty()) return RTNORM;
  OdDbObjectIdArray candidates;
  for (const OdDbObjectId& id : m_joinIds) {
    if (id == m_joinSourceId) continue;
    OdSmartPtr<OdDbCurve> c = oddbOpen<OdDbCurve>(id);
    if (c.isNull()) return RTERROR;
    if (c->isClosed()) continue;
    candidates.push_back(id);
  }
  const size_t limit = candidates.size();
  int total = 0, result = RTNORM;
  for (size_t pass = 0; pass < limit && !candidates.isEmpty(); ++pass) {
    bool merged = false;
    for (unsigned i = 0; i < candidates.size();) {
      const OdDbObjectId id = candidates[i];
      OdSmartPtr<OdDbSpline> piece = id.isValid() ? oddbOpen<OdDbSpline>(id, OdDb::kForWrite) : nullptr;
      OdSmartPtr<OdDbSpline> source = piece.isNull() ? nullptr : oddbOpen<OdDbSpline>(m_joinSourceId, OdDb::kForWrite);
      if (piece.isNull() || source.isNull()) {
        result = RTERROR;
        break;
      }
      if (mergeSpline(source.get(), piece.get())) {
        piece->erase();
        ++total;
      }
      piece.release();
      source.release();
      result = RTNORM;
      if (id.isErased()) {
        candidates.removeAt(i);
        merged = true;
      } else {
        ++i;
      }
    }
    if (!merged) break;
  }
  const int n = int(m_joinIds.size());
  if (total == n) hxedPromptF(ResText(24149, L"\n已将 %d 个对象合并到源").load(), total);
  else hxedPromptF(ResText(24150, L"\n已将 %d 个对象合并到源，操作中放弃了 %d 个对象").load(), total, n - total);
  return result;
}

bool CJoinSpline::mergeSpline(OdDbSpline* S, OdDbSpline* P) {
  if (!S || !P) return false;
  OdGePoint3d Ss, Se, Ps, Pe;
  if (S->getStartPoint(Ss) != eOk || S->getEndPoint(Se) != eOk || P->getStartPoint(Ps) != eOk ||
      P->getEndPoint(Pe) != eOk)
    return false;
  bool startJoint = false;
  if (eq(Se, Ps)) {
  } else if (eq(Se, Pe)) {
    if (P->reverseCurve() != eOk) return false;
  } else if (eq(Ss, Ps) || eq(Ss, Pe)) {
    if (S->reverseCurve() != eOk) return false;
    if (!eq(Ss, Ps) && P->reverseCurve() != eOk) return false;
    startJoint = true;
  } else {
    return false;
  }
  NurbsData s, p;
  if (!s.read(S) || !p.read(P)) return false;
  const int sCount = int(s.points.size()), pCount = int(p.points.size());
  NurbsData m = s;
  m.points.append(p.points);
  // A rational piece on a plain source (or the other way round) keeps its
  // shape: the plain one's weights are all 1.
  m.rational = s.rational || p.rational;
  m.weights.clear();
  if (m.rational) {
    for (int i = 0; i < sCount; ++i) m.weights.append(s.weights.size() == unsigned(sCount) ? s.weights[unsigned(i)] : 1.0);
    for (int i = 0; i < pCount; ++i) m.weights.append(p.weights.size() == unsigned(pCount) ? p.weights[unsigned(i)] : 1.0);
  }
  for (unsigned i = 4; i < p.knots.size(); ++i) m.knots.append(m.knots.last() + (p.knots[i] - p.knots[i - 1]));
  const bool helix = S->isKindOf(OdDbHelix::desc());
  const int j = (!startJoint || helix) ? sCount - 1 : pCount - 1;
  if (helix) {
    OdDbSplinePtr spline = OdDbSpline::createObject();
    if (spline->setNurbsData(s.degree, m.rational, s.closed, s.periodic, m.points, m.knots, m.weights, s.pointTol,
                             s.knotTol) != eOk)
      return false;
    removeSplineControlPoint(spline.get(), j);
    spline->setPropertiesFrom(S);
    OdDbObjectId id = post(spline);
    if (!id.isValid()) return false;
    S->erase();
    m_joinSourceId = id;
    return true;
  }
  if (S->setNurbsData(s.degree, m.rational, s.closed, s.periodic, m.points, m.knots, m.weights, s.pointTol,
                      s.knotTol) != eOk)
    return false;
  if (startJoint) S->reverseCurve();
  removeSplineControlPoint(S, j);
  return true;
}
