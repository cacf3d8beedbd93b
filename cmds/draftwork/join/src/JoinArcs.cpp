#include "JoinArcs.h"

#include <cmath>
#include <cwchar>

#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "EntityHelpers.h"
#include "JoinUtil.h"
#include "ResText.h"
#include "hxed.h"
#include "hxedLisp.h"
#include "hxut.h"
#include "lmutadsSysVar.h"

using namespace joinutil;

namespace {

const double kTwoPi = 6.283185307179586476925286766559;

short errnoValue() {
  short e = 0;
  getSysVarShort(L"ERRNO", e);
  return e;
}

OdInt32 setLength(const ads_name set) {
  OdInt32 n = 0;
  hxedSSLength(set, &n);
  return n;
}

// Whether the two angles meet, also across the zero direction.
bool anglesMeet(double a, double b, double tol) {
  double d = std::fabs(std::fmod(b - a, kTwoPi));
  return d <= tol || kTwoPi - d <= tol;
}

// The selection keyword and other-input callbacks, saved for the span of a
// selection loop and put back on every way out.
class CallbackScope {
 public:
  CallbackScope() {
    hxedSSGetKwordCallbackPtr(&m_kword);
    hxedSSGetOtherCallbackPtr(&m_other);
    hxedSSSetKwordCallbackPtr(&joinKeywordCallback);
    hxedSSSetOtherCallbackPtr(&joinKeywordCallback);
  }
  ~CallbackScope() {
    hxedSSSetKwordCallbackPtr(m_kword);
    hxedSSSetOtherCallbackPtr(m_other);
  }

 private:
  HxSSCallback m_kword = nullptr;
  HxSSCallback m_other = nullptr;
};

// PICKFIRST off for a selection, put back as it was read.
class PickfirstScope {
 public:
  bool begin() {
    if (getSysVarShort(L"PICKFIRST", m_value) != RTNORM) return false;
    m_read = true;
    if (m_value == 1 && setSysVarShort(L"PICKFIRST", 0) != RTNORM) return false;
    return true;
  }
  ~PickfirstScope() {
    if (m_read) setSysVarShort(L"PICKFIRST", m_value);
  }

 private:
  short m_value = 0;
  bool m_read = false;
};

void addSet(const ads_name fresh, ads_name accumulated) {
  OdInt32 n = setLength(fresh);
  for (OdInt32 i = 0; i < n; ++i) {
    ads_name ent;
    if (hxedSSName(fresh, i, ent) == RTNORM) hxedSSAdd(ent, accumulated, accumulated);
  }
}

// The elliptical arcs of a new set (closed ellipses left out) go to the
// accumulated set; answers how many were added.
int addOpenEllipses(const ads_name fresh, ads_name accumulated) {
  int added = 0;
  OdInt32 n = setLength(fresh);
  for (OdInt32 i = 0; i < n; ++i) {
    ads_name ent;
    if (hxedSSName(fresh, i, ent) != RTNORM) continue;
    OdSmartPtr<OdDbEllipse> e = oddbOpen<OdDbEllipse>(idOf(ent));
    if (e.isNull() || e->isClosed()) continue;
    e.release();
    hxedSSAdd(ent, accumulated, accumulated);
    ++added;
  }
  return added;
}

void printFound(OdInt32 count) { hxedPromptF(ResText(24158, L"找到 %d 个").load(), count); }

void printFoundTotal(OdInt32 count, OdInt32 total) {
  hxedPromptF(ResText(24157, L"找到 %d 个，总计 %d 个").load(), count, total);
}

// A circle in place of an arc, with the arc's properties; the null id when
// it could not be added.
OdDbObjectId circleFor(const OdDbArc* arc) {
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setCenter(arc->center());
  c->setNormal(arc->normal());
  c->setRadius(arc->radius());
  c->setPropertiesFrom(arc);
  return post(c);
}

}  // namespace

void arcEndsAboutSource(const OdDbArc* source, const OdDbArc* candidate, OdGePoint3d& start, OdGePoint3d& end) {
  candidate->getStartPoint(start);
  candidate->getEndPoint(end);
  if (!candidate->normal().isCodirectionalTo(source->normal(), OdGeContext::gTol)) std::swap(start, end);
}

bool askConvertToCircle(double startAngle, OdDbArc* source) {
  hxedInitGet(0, ResKeyword(10001, L"Yes No _Yes No").load());
  wchar_t answer[132] = {0};
  int r = hxedGetKword(ResText(24162, L"\n合并的圆弧段组成了一个圆。要转换为圆吗？[是(Y)/否(N)] <是>: ").load(), answer, 132);
  if (r == RTNONE || (r == RTNORM && wcscasecmp(answer, L"Yes") == 0)) {
    source->setEndAngle(startAngle + kTwoPi - 1e-10);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Arcs

CJoinCircle::CJoinCircle(JoinKind kind) : CJoinFactory(kind) {}

CJoinCircle::~CJoinCircle() {
  if (m_joinSourceId.isValid() && !m_joinSourceId.isErased()) {
    if (OdDbEntityPtr e = oddbOpen<OdDbEntity>(m_joinSourceId); !e.isNull()) e->unhighlight();
  }
  for (const OdDbObjectId& id : m_joinIds) {
    if (!id.isValid() || id.isErased()) continue;
    if (OdDbEntityPtr e = oddbOpen<OdDbEntity>(id, OdDb::kForWrite); !e.isNull()) e->unhighlight();
  }
}

int CJoinCircle::selectArcs(const wchar_t* prompt) {
  ads_name accumulated;
  if (hxedSSAdd(nullptr, nullptr, accumulated) != RTNORM) return RTERROR;
  const wchar_t* prompts[2] = {prompt, L"NULL"};
  resbuf* filter = odutBuildList(RTDXF0, L"ARC", 0);
  int result = RTERROR;
  {
    PickfirstScope pickfirst;
    if (!pickfirst.begin()) {
      odutRelRb(filter);
      hxedSSFree(accumulated);
      return RTERROR;
    }
    CallbackScope callbacks;
    ResKeyword keywords(25050, L"Fence Crossing cLose _Fence Crossing cLose");
    keywords.load();
    hxedInitGet(8, keywords.text());
    installSSGetFilter();
    ResText later(24168, L"\n选择要合并到源的圆弧: ");
    later.load();
    const wchar_t* laterPrompts[2] = {later.text(), L"NULL"};
    bool first = true;
    for (;;) {
      ads_name fresh;
      if (first) {
        int r = hxedSSGet(L"_:S:C:L:R:$:K:?-I-L-P", prompts, keywords.text(), filter, fresh);
        if (r == RTNORM) {
          addSet(fresh, accumulated);
          edHighlightSelection(accumulated, true);
          OdInt32 n = setLength(fresh);
          printFound(n);
          if (n >= 1) first = false;
          hxedSSFree(fresh);
          continue;
        }
        if (r == RTERROR) {
          short e = errnoValue();
          if (e == 2) {
            const wchar_t* word = m_command ? m_command->keyword() : nullptr;
            if (!word || !*word) continue;
            if (applyKeyword(word)) break;
            first = true;
            hxedTerminalLsp(0);
            continue;
          }
          if (e == 52) break;
          continue;
        }
        if (setLength(accumulated) > 0) edHighlightSelection(accumulated, false);
        break;
      }
      int r = hxedSSGet(L"_:S:C:L:R:$-I-L-P", laterPrompts, nullptr, filter, fresh);
      if (r == RTNORM) {
        addSet(fresh, accumulated);
        edHighlightSelection(accumulated, true);
        printFoundTotal(setLength(fresh), setLength(accumulated));
        hxedSSFree(fresh);
        continue;
      }
      if (r == RTERROR) {
        if (errnoValue() == 52) {
          result = RTNORM;
          break;
        }
        continue;
      }
      if (setLength(accumulated) > 0) edHighlightSelection(accumulated, false);
      break;
    }
    removeSSGetFilter();
  }
  if (result == RTNORM) result = collectSelection(accumulated);
  odutRelRb(filter);
  hxedSSFree(accumulated);
  return result;
}

bool CJoinCircle::applyKeyword(const wchar_t* keyword) {
  if (!keyword || wcscasecmp(keyword, L"cLose") != 0) {
    hxedPrompt(ResText(24144, L"\n*无效选择*\n需要点或栏选(F)/闭合(L)]:").load());
    return false;
  }
  OdDbObjectId circleId;
  {
    OdSmartPtr<OdDbArc> arc = oddbOpen<OdDbArc>(m_joinSourceId, OdDb::kForWrite);
    if (arc.isNull()) return false;
    circleId = circleFor(arc.get());
    // The circle takes the arc's place in the draw order.
    hxutPrintf(L"%s", ResText(24143, L"\n已将圆弧转换为圆。").load());
  }
  OdSmartPtr<OdDbArc> arc = oddbOpen<OdDbArc>(m_joinSourceId, OdDb::kForWrite);
  if (arc.isNull()) return false;
  arc->erase();
  return true;
}

int CJoinCircle::collectSelection(const ads_name accumulated) {
  short pickadd = 1;
  getSysVarShort(L"PICKADD", pickadd);
  if (pickadd == 0) {
    for (const OdDbObjectId& id : m_joinIds)
      if (id != m_joinSourceId) unhighlight(id);
    m_joinIds.clear();
    m_reportedCount = 0;
  }
  OdInt32 n = setLength(accumulated);
  for (OdInt32 i = 0; i < n; ++i) {
    ads_name ent;
    if (hxedSSName(accumulated, i, ent) != RTNORM) return RTERROR;
    OdDbObjectId id = idOf(ent);
    if (id.isNull()) return RTERROR;
    OdDbEntityPtr e = oddbOpen<OdDbEntity>(id);
    if (e.isNull()) return RTERROR;
    e->highlight();
    e.release();
    if (!m_joinIds.contains(id)) m_joinIds.push_back(id);
  }
  return RTNORM;
}

bool CJoinCircle::mergeArc(OdDbArc* S, OdDbArc* C) {
  if (C->isClosed()) return false;
  if (S->isClosed()) {
    C->erase();
    return true;
  }
  const OdGePoint3d c = S->center();
  const OdGeVector3d n = S->normal();
  OdGePoint3d s0, s1, c0, c1;
  S->getStartPoint(s0);
  S->getEndPoint(s1);
  // The candidate's ends as seen counter-clockwise about the source's
  // normal, so that a candidate drawn about the opposite normal is joined
  // where it really lies.
  arcEndsAboutSource(S, C, c0, c1);
  const OdGeVector3d vS0 = s0 - c, vS1 = s1 - c, vC0 = c0 - c, vC1 = c1 - c;
  const double a1 = vS0.angleTo(vS1, n);
  const double a2 = vS0.angleTo(vC0, n);
  // The new end angle comes from the candidate's end point.
  const double newEnd = S->startAngle() + vS0.angleTo(vC1, n);
  bool closes = false;
  if (a2 > a1) {
    if (a2 + vC0.angleTo(vC1, n) < kTwoPi) {
      S->setEndAngle(newEnd);
      C->erase();
      return true;
    }
    closes = true;
  } else {
    const double a3 = vS0.angleTo(vC1, n);
    if (a3 > a1) {
      if (a1 + vS1.angleTo(vC1, n) < kTwoPi) {
        S->setEndAngle(newEnd);
        C->erase();
        return true;
      }
      closes = true;
    } else if (a2 <= a3) {
      C->erase();
      return true;
    } else {
      closes = true;
    }
  }
  if (closes && askConvertToCircle(S->startAngle(), S)) {
    C->erase();
    return true;
  }
  return false;
}

int CJoinCircle::joinArcs(bool sourceMode) {
  int joined = 0, discarded = 0;
  OdDbObjectIdArray onCircle;
  for (const OdDbObjectId& id : m_joinIds) {
    if (!id.isValid() || id == m_joinSourceId) {
      ++discarded;
      continue;
    }
    OdSmartPtr<OdDbArc> src = oddbOpen<OdDbArc>(m_joinSourceId);
    OdDbObjectPtr obj;
    if (src.isNull() || oddbOpenObject(obj, id) != eOk) {
      ++discarded;
      continue;
    }
    OdDbArc* cand = OdDbArc::cast(obj.get()).get();
    const bool same = cand &&
                      (cand->normal().isCodirectionalTo(src->normal(), OdGeContext::gTol) ||
                       (-cand->normal()).isCodirectionalTo(src->normal(), OdGeContext::gTol)) &&
                      cand->center().isEqualTo(src->center(), OdGeContext::gTol) &&
                      std::fabs(cand->radius() - src->radius()) < 1e-6;
    if (same) onCircle.push_back(id);
    else ++discarded;
  }
  for (const OdDbObjectId& id : onCircle) {
    if (!id.isValid()) break;
    OdSmartPtr<OdDbArc> src = oddbOpen<OdDbArc>(m_joinSourceId, OdDb::kForWrite);
    if (src.isNull()) break;
    OdSmartPtr<OdDbArc> cand = oddbOpen<OdDbArc>(id, OdDb::kForWrite);
    if (!cand.isNull() && !mergeArc(src.get(), cand.get())) break;
    src.release();
    cand.release();
    if (id.isErased()) ++joined;
    else ++discarded;
  }
  {
    OdSmartPtr<OdDbArc> arc = oddbOpen<OdDbArc>(m_joinSourceId, OdDb::kForWrite);
    if (!arc.isNull() && anglesMeet(arc->startAngle(), arc->endAngle(), 1e-6)) {
      if (circleFor(arc.get()).isValid()) {
        hxutPrintf(L"%s", ResText(24143, L"\n已将圆弧转换为圆。").load());
        arc->erase();
      }
    }
  }
  if (discarded == 0) {
    if (sourceMode) hxedPromptF(ResText(24145, L"已将 %d 条圆弧合并到源").load(), joined);
  } else if (sourceMode) {
    hxedPromptF(ResText(24146, L"已将 %d 条圆弧合并到源，操作中放弃了 %d 个对象").load(), joined, discarded);
  } else {
    hxedPromptF(ResText(48099, L"\n已合并 0 个对象，操作中放弃了 %d 个对象").load(), discarded + joined);
  }
  return RTNORM;
}

// ---------------------------------------------------------------------------
// Elliptical arcs

CJoinEllipse::CJoinEllipse(JoinKind kind) : CJoinFactory(kind) {}

CJoinEllipse::~CJoinEllipse() {
  unhighlight(m_joinSourceId);
  for (const OdDbObjectId& id : m_joinIds) unhighlight(id);
}

int CJoinEllipse::selectEllipticalArcs(const wchar_t* prompt) {
  ads_name accumulated;
  if (hxedSSAdd(nullptr, nullptr, accumulated) != RTNORM) return RTERROR;
  const wchar_t* prompts[2] = {prompt, L"NULL"};
  resbuf* filter = odutBuildList(-4, L"<AND", RTDXF0, L"ELLIPSE", -4, L"<NOT", 8, L"*ADSK_CONSTRAINTS", -4, L"NOT>",
                                 -4, L"AND>", 0);
  int result = RTERROR;
  {
    PickfirstScope pickfirst;
    if (!pickfirst.begin()) {
      odutRelRb(filter);
      hxedSSFree(accumulated);
      return RTERROR;
    }
    CallbackScope callbacks;
    ResKeyword keywords(25050, L"Fence Crossing cLose _Fence Crossing cLose");
    keywords.load();
    hxedInitGet(8, nullptr);
    installSSGetFilter();
    ResText later(48074, L"\n选择要合并到源的椭圆弧: ");
    later.load();
    const wchar_t* laterPrompts[2] = {later.text(), L"NULL"};
    bool first = true;
    int running = 0;
    for (;;) {
      ads_name fresh;
      if (first) {
        int r = hxedSSGet(L"_:S:C:L:R:$:K:?-I-L-P", prompts, keywords.text(), filter, fresh);
        if (r == RTNORM) {
          running += addOpenEllipses(fresh, accumulated);
          printFound(running);
          if (running >= 1) {
            first = false;
            edHighlightSelection(accumulated, true);
          }
          hxedSSFree(fresh);
          continue;
        }
        if (r == RTERROR) {
          short e = errnoValue();
          if (e == 2) {
            const wchar_t* word = m_command ? m_command->keyword() : nullptr;
            if (!word || !*word) continue;
            if (applyKeyword(word)) break;
            first = true;
            hxedTerminalLsp(0);
            continue;
          }
          if (lmutads::isCalledLispOrArx()) continue;
          if (e == 52) break;
          first = false;
          continue;
        }
        if (setLength(accumulated) > 0) edHighlightSelection(accumulated, false);
        break;
      }
      int r = hxedSSGet(L"_:S:C:L:R:$-I-L-P", laterPrompts, nullptr, filter, fresh);
      if (r == RTNORM) {
        running += addOpenEllipses(fresh, accumulated);
        edHighlightSelection(accumulated, true);
        printFoundTotal(running, setLength(accumulated));
        hxedSSFree(fresh);
        continue;
      }
      if (r == RTERROR) {
        if (errnoValue() == 52) {
          result = RTNORM;
          break;
        }
        printFoundTotal(0, setLength(accumulated));
        continue;
      }
      if (setLength(accumulated) > 0) edHighlightSelection(accumulated, false);
      break;
    }
    removeSSGetFilter();
  }
  if (result == RTNORM) result = collectSelection(accumulated);
  odutRelRb(filter);
  hxedSSFree(accumulated);
  return result;
}

bool CJoinEllipse::applyKeyword(const wchar_t* keyword) {
  if (keyword && wcscasecmp(keyword, L"cLose") == 0) {
    OdSmartPtr<OdDbEllipse> e = oddbOpen<OdDbEllipse>(m_joinSourceId, OdDb::kForWrite);
    if (!e.isNull() && e->setEndAngle(e->startAngle() - 1e-10 + kTwoPi) == eOk && e->isClosed()) {
      hxutPrintf(L"%s", ResText(24170, L"\n已成功地闭合椭圆。").load());
      return true;
    }
  }
  hxedPrompt(ResText(24144, L"\n*无效选择*\n需要点或栏选(F)/闭合(L)]:").load());
  return false;
}

int CJoinEllipse::collectSelection(const ads_name accumulated) {
  short pickadd = 1;
  getSysVarShort(L"PICKADD", pickadd);
  const OdInt32 before = OdInt32(m_joinIds.size());
  bool emptied = false;
  if (pickadd == 0) {
    for (const OdDbObjectId& id : m_joinIds)
      if (id != m_joinSourceId) unhighlight(id);
    emptied = !m_joinIds.isEmpty();
    m_joinIds.clear();
    m_reportedCount = 0;
  }
  const OdInt32 reported = m_reportedCount;
  OdInt32 n = setLength(accumulated), duplicates = 0;
  for (OdInt32 i = 0; i < n; ++i) {
    ads_name ent;
    if (hxedSSName(accumulated, i, ent) != RTNORM) return RTERROR;
    OdDbObjectId id = idOf(ent);
    if (id.isNull()) return RTERROR;
    OdDbEntityPtr e = oddbOpen<OdDbEntity>(id);
    if (e.isNull()) return RTERROR;
    e->highlight();
    e.release();
    if (m_joinIds.contains(id)) ++duplicates;
    else m_joinIds.push_back(id);
  }
  const OdInt32 total = OdInt32(m_joinIds.size());
  wchar_t text[256];
  if (reported != 0) {
    if (duplicates > 0)
      hxutSPrintf(text, 256, ResText(24156, L"找到 %d 个 (%d 个重复)，总计 %d 个").load(), n, duplicates, total);
    else hxutSPrintf(text, 256, ResText(24157, L"找到 %d 个，总计 %d 个").load(), n, total);
  } else if (emptied) {
    hxutSPrintf(text, 256, ResText(24157, L"找到 %d 个，总计 %d 个").load(), total, total);
  } else {
    hxutSPrintf(text, 256, ResText(24158, L"找到 %d 个").load(), n);
  }
  (void)before;
  hxedPrompt(text);
  m_reportedCount = total;
  return RTNORM;
}

bool CJoinEllipse::isOnSourceEllipse(const OdDbObjectId& id) {
  if (id == m_joinSourceId) return false;
  OdSmartPtr<OdDbEllipse> s = oddbOpen<OdDbEllipse>(m_joinSourceId);
  OdSmartPtr<OdDbEllipse> c = oddbOpen<OdDbEllipse>(id);
  if (s.isNull() || c.isNull()) return false;
  return c->normal().isParallelTo(s->normal(), OdGeContext::gTol) && c->minorAxis().isEqualTo(s->minorAxis(), kTol6) &&
         c->majorAxis().isEqualTo(s->majorAxis(), kTol6) && c->center().isEqualTo(s->center(), kTol6) &&
         std::fabs(c->radiusRatio() - s->radiusRatio()) <= 1e-6;
}

bool CJoinEllipse::mergeEllipticalArc(OdDbEllipse* S, OdDbEllipse* C) {
  if (C->isClosed()) return false;
  if (S->isClosed()) {
    C->erase();
    return true;
  }
  const OdGePoint3d c = S->center();
  const OdGeVector3d n = S->normal();
  OdGePoint3d s0, s1, c0, c1;
  S->getStartPoint(s0);
  S->getEndPoint(s1);
  C->getStartPoint(c0);
  C->getEndPoint(c1);
  if (!C->normal().isCodirectionalTo(n, OdGeContext::gTol)) std::swap(c0, c1);
  const OdGeVector3d vS0 = s0 - c, vS1 = s1 - c, vC0 = c0 - c, vC1 = c1 - c;
  const double a1 = vS0.angleTo(vS1, n);
  const double a2 = vS0.angleTo(vC0, n);
  // The end comes from the candidate's end point, as an angle of the source.
  OdGeVector3d u = S->majorAxis().normal(), v = n.crossProduct(u);
  const double endAngle = std::atan2(vC1.dotProduct(v), vC1.dotProduct(u));
  auto extendTo = [&]() {
    double e = endAngle;
    while (e <= S->startAngle()) e += kTwoPi;
    S->setEndAngle(e);
    C->erase();
    return true;
  };
  auto closeUp = [&]() {
    S->setEndAngle(S->startAngle() + kTwoPi - 1e-10);
    C->erase();
    return true;
  };
  if (a2 > a1) return a2 + vC0.angleTo(vC1, n) < kTwoPi ? extendTo() : closeUp();
  const double a3 = vS0.angleTo(vC1, n);
  if (a3 > a1) return a1 + vS1.angleTo(vC1, n) < kTwoPi ? extendTo() : closeUp();
  if (a2 <= a3) {
    C->erase();
    return true;
  }
  return closeUp();
}

int CJoinEllipse::joinEllipticalArcs(bool sourceMode) {
  int joined = 0, discarded = 0;
  OdDbObjectIdArray onEllipse;
  for (const OdDbObjectId& id : m_joinIds) {
    if (!id.isValid() || id == m_joinSourceId) {
      ++discarded;
      continue;
    }
    if (isOnSourceEllipse(id)) onEllipse.push_back(id);
    else ++discarded;
  }
  for (const OdDbObjectId& id : onEllipse) {
    if (!id.isValid()) break;
    OdSmartPtr<OdDbEllipse> src = oddbOpen<OdDbEllipse>(m_joinSourceId, OdDb::kForWrite);
    if (src.isNull()) break;
    OdSmartPtr<OdDbEllipse> cand = oddbOpen<OdDbEllipse>(id, OdDb::kForWrite);
    if (!cand.isNull() && !mergeEllipticalArc(src.get(), cand.get())) break;
    src.release();
    cand.release();
    if (id.isErased()) ++joined;
    else ++discarded;
  }
  if (discarded == 0) {
    if (sourceMode) hxedPromptF(ResText(24147, L"\n已将 %d 个椭圆弧合并到源").load(), joined);
    else hxedPromptF(ResText(48103, L"\n%d 条椭圆弧已合并为 1 条椭圆弧").load(), joined + 1);
  } else if (sourceMode) {
    hxedPromptF(ResText(24148, L"\n已将 %d 个椭圆弧合并到源，操作中放弃了 %d 个对象").load(), joined, discarded);
  } else {
    hxedPromptF(ResText(48099, L"\n已合并 0 个对象，操作中放弃了 %d 个对象").load(), discarded + joined);
  }
  return RTNORM;
}
