#include "JoinLine.h"

#include <map>

#include "DbLine.h"
#include "GeLine3d.h"
#include "GeLineSeg3d.h"
#include "ResText.h"
#include "hxed.h"
#include "hxut.h"

namespace {

const OdGeTol kTol6(1e-6, 1e-6);

}  // namespace

CJoinLine::CJoinLine(JoinKind kind) : CJoinFactory(kind) {}

CJoinLine::~CJoinLine() {
  if (!m_joinSourceId.isValid()) return;
  if (OdDbEntityPtr e = oddbOpen<OdDbEntity>(m_joinSourceId); !e.isNull()) e->unhighlight();
  for (const OdDbObjectId& id : m_joinIds) {
    if (!id.isValid() || id.isErased()) continue;
    if (OdDbEntityPtr e = oddbOpen<OdDbEntity>(id); !e.isNull()) e->unhighlight();
  }
}

int CJoinLine::selectObjects(const wchar_t* prompt) {
  short pickfirst = 0;
  getSysVarShort(L"PICKFIRST", pickfirst);
  if (pickfirst == 1) setSysVarShort(L"PICKFIRST", 0);
  if (hxedInitGet(0, nullptr) != RTNORM) {
    setSysVarShort(L"PICKFIRST", pickfirst);
    return RTERROR;
  }
  const wchar_t* prompts[2] = {prompt, L"NULL"};
  resbuf* filter = odutBuildList(RTDXF0, L"LINE", 0);
  ads_name set;
  int result = RTERROR;
  OdInt32 length = 0;
  if (hxedSSGet(L":L:R:$", prompts, nullptr, filter, set) == RTNORM) {
    if (hxedSSLength(set, &length) == RTNORM) {
      for (OdInt32 i = 0; i < length; ++i) {
        ads_name ent;
        OdDbObjectId id;
        if (hxedSSName(set, i, ent) == RTNORM && oddbGetObjectId(id, ent) == eOk) m_joinIds.push_back(id);
      }
      result = RTNORM;
    }
    hxedSSFree(set);
  }
  odutRelRb(filter);
  if (setSysVarShort(L"PICKFIRST", pickfirst) != RTNORM) result = RTERROR;
  return result;
}

int CJoinLine::joinLines(bool sourceMode) {
  const int n = int(m_joinIds.size());
  int joined = 0;
  for (const OdDbObjectId& id : m_joinIds) {
    if (id == m_joinSourceId || !id.isValid()) continue;
    {
      OdSmartPtr<OdDbLine> cand = oddbOpen<OdDbLine>(id);
      OdSmartPtr<OdDbLine> src = oddbOpen<OdDbLine>(m_joinSourceId);
      if (cand.isNull() || src.isNull()) continue;
      const OdGeVector3d ds = src->endPoint() - src->startPoint();
      const OdGeVector3d dc = cand->endPoint() - cand->startPoint();
      if (!ds.isParallelTo(dc, kTol6)) continue;
      OdGeLine3d lc(cand->startPoint(), cand->endPoint());
      OdGeLine3d ls(src->startPoint(), src->endPoint());
      if (!lc.isColinearTo(ls, OdGeContext::gTol)) continue;
    }
    if (mergeLine(id) == RTERROR) break;
    ++joined;
  }
  wchar_t text[256];
  if (joined == n) {
    if (sourceMode) hxutSPrintf(text, 256, ResText(24159, L"已将 %d 条直线合并到源").load(), joined);
    else hxutSPrintf(text, 256, ResText(48096, L"\n%d 条直线已合并为 1 条直线").load(), joined + 1);
  } else {
    if (sourceMode)
      hxutSPrintf(text, 256, ResText(24160, L"已将 %d 条直线合并到源，操作中放弃了 %d 个对象").load(), joined, n - joined);
    else hxutSPrintf(text, 256, ResText(48099, L"\n已合并 0 个对象，操作中放弃了 %d 个对象").load(), joined + 1);
  }
  hxutPrintf(L"%s", text);
  return RTNORM;
}

int CJoinLine::mergeLine(const OdDbObjectId& id) {
  OdSmartPtr<OdDbLine> src = oddbOpen<OdDbLine>(m_joinSourceId, OdDb::kForWrite);
  if (src.isNull()) return RTERROR;
  OdSmartPtr<OdDbLine> cand = oddbOpen<OdDbLine>(id, OdDb::kForWrite);
  if (cand.isNull()) return RTERROR;
  const OdGePoint3d s0 = src->startPoint(), s1 = src->endPoint();
  const OdGePoint3d c0 = cand->startPoint(), c1 = cand->endPoint();
  const OdGeLineSeg3d S(s0, s1), C(c0, c1);
  // Parallel lines may still run opposite ways; the source keeps its own
  // direction when it takes the candidate's ends.
  const bool sameWay =
      (s1 - s0).isParallelTo(c1 - c0, kTol6) && (s1 - s0).dotProduct(c1 - c0) > 0;
  if (C.isOn(s0, OdGeContext::gTol) && C.isOn(s1, OdGeContext::gTol)) {
    // The source lies within the candidate: it takes the candidate's ends.
    if (sameWay) {
      src->setStartPoint(c0);
      src->setEndPoint(c1);
    } else {
      src->setEndPoint(c0);
      src->setStartPoint(c1);
    }
  } else if (!(S.isOn(c0, OdGeContext::gTol) && S.isOn(c1, OdGeContext::gTol))) {
    // The pair of ends farthest apart; a later pair at exactly the same
    // distance takes the place of an earlier one.
    std::map<double, std::pair<OdGePoint3d, OdGePoint3d>> pairs;
    pairs[s0.distanceTo(c0)] = {s0, c0};
    pairs[s0.distanceTo(c1)] = {s0, c1};
    pairs[s1.distanceTo(c0)] = {s1, c0};
    pairs[s1.distanceTo(c1)] = {s1, c1};
    const auto& far = pairs.rbegin()->second;
    src->setStartPoint(far.first);
    src->setEndPoint(far.second);
  }
  src.release();
  cand->erase();
  return RTNORM;
}
