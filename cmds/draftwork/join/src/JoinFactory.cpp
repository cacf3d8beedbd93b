#include "JoinFactory.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbEllipse.h"
#include "DbHelix.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSpline.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"
#include "JoinArcs.h"
#include "Join3dPline.h"
#include "JoinLine.h"
#include "JoinMult.h"
#include "JoinPLine.h"
#include "JoinSpline.h"
#include "ResText.h"
#include "RxClass.h"
#include "RxCmdManager.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsCurve.h"

DW_DEFINE_COMMAND_ENTRY(CJoinFactory, L"JoinCmd")

namespace {

const OdGeTol kTol6(1e-6, 1e-6);

bool kindOf(const OdDbObject* o, OdRxClass* cls) { return o && o->isKindOf(cls); }

// Parallel to the current UCS Z axis, in either sense.
bool isNormalParallelToUcsZ(const OdGeVector3d& normal) {
  OdGeVector3d z = ucsXDir().crossProduct(ucsYDir());
  return normal.isParallelTo(z, OdGeContext::gTol);
}

bool isSameCircle(const OdDbArc* a, const OdDbArc* b) {
  return a->normal().isParallelTo(b->normal(), OdGeContext::gTol) &&
         a->center().isEqualTo(b->center(), OdGeContext::gTol) && std::fabs(a->radius() - b->radius()) < 1e-6;
}

bool isSameEllipse(const OdDbEllipse* a, const OdDbEllipse* b) {
  return a->normal().isParallelTo(b->normal(), OdGeContext::gTol) && a->center().isEqualTo(b->center(), kTol6) &&
         std::fabs(a->radiusRatio() - b->radiusRatio()) <= 1e-6 && a->minorAxis().isEqualTo(b->minorAxis(), kTol6) &&
         a->majorAxis().isEqualTo(b->majorAxis(), kTol6);
}

OdDbObjectId idOf(const ads_name name) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, name) != eOk) return OdDbObjectId();
  return id;
}

void redraw(const OdDbObjectId& id, int mode) {
  ads_name name;
  if (oddbGetAdsName(name, id) == eOk) hxedRedraw(name, mode);
}

}  // namespace

RxCommand* createJoinCommand() { return new CJoinFactory(); }

CJoinFactory::CJoinFactory() = default;
CJoinFactory::CJoinFactory(JoinKind kind) : m_kind(kind) {}
CJoinFactory::~CJoinFactory() = default;

void CJoinFactory::setKeyword(const wchar_t* text) {
  if (!text) {
    m_keyword.reset();
    return;
  }
  size_t n = std::wcslen(text);
  std::unique_ptr<wchar_t[]> copy(new wchar_t[n + 1]);
  std::wmemcpy(copy.get(), text, n + 1);
  m_keyword = std::move(copy);
}

bool allLinesParallel(const OdDbObjectIdArray& ids) {
  if (ids.isEmpty()) return true;
  OdSmartPtr<OdDbLine> first = oddbOpen<OdDbLine>(ids[0]);
  if (first.isNull()) return true;
  const OdGeVector3d d0 = first->endPoint() - first->startPoint();
  first.release();
  for (const OdDbObjectId& id : ids) {
    OdSmartPtr<OdDbLine> l = oddbOpen<OdDbLine>(id);
    if (l.isNull()) continue;
    if (!(l->endPoint() - l->startPoint()).isParallelTo(d0, kTol6)) return false;
  }
  return true;
}

int CJoinFactory::classifyObject(const OdDbObjectId& id, bool highlight) {
  if (id.isNull()) return RTERROR;
  OdDbObjectPtr obj;
  OdResult res = oddbOpenObject(obj, id, OdDb::kForWrite);
  if (res != eOk) {
    if (res == eOnLockedLayer) hxedPrompt(ResText(24171, L"\n该对象在锁定的图层上。").load());
    return RTERROR;
  }
  JoinKind kind = kJoinNone;
  if (OdDbLine* l = OdDbLine::cast(obj.get()).get()) {
    if (l->startPoint().isEqualTo(l->endPoint(), OdGeContext::gTol)) {
      m_kind = kJoinZeroLine;
      return RTERROR;
    }
    kind = kJoinLine;
  } else if (OdDbPolyline* pl = OdDbPolyline::cast(obj.get()).get()) {
    OdGePoint3d s, e;
    pl->getStartPoint(s);
    pl->getEndPoint(e);
    if (pl->isClosed() || s.isEqualTo(e, OdGeContext::gTol)) return RTERROR;
    kind = kJoinLwPolyline;
  } else if (kindOf(obj.get(), OdDbArc::desc())) {
    kind = kJoinArc;
  } else if (OdDbSpline* sp = OdDbSpline::cast(obj.get()).get()) {
    OdGePoint3d s, e;
    sp->getStartPoint(s);
    sp->getEndPoint(e);
    if (sp->isClosed() || s.isEqualTo(e, OdGeContext::gTol)) return RTERROR;
    kind = kJoinSpline;
  } else if (OdDbEllipse* el = OdDbEllipse::cast(obj.get()).get()) {
    if (el->isClosed()) return RTERROR;
    kind = kJoinEllipse;
  } else if (OdDb2dPolyline* p2 = OdDb2dPolyline::cast(obj.get()).get()) {
    if (p2->isClosed()) return RTERROR;
    kind = kJoin2dPolyline;
  } else if (OdDb3dPolyline* p3 = OdDb3dPolyline::cast(obj.get()).get()) {
    if (p3->isClosed()) return RTERROR;
    kind = kJoin3dPolyline;
  } else {
    return RTERROR;
  }
  m_kind = kind;
  if (highlight) OdDbEntity::cast(obj.get())->highlight();
  return RTNORM;
}

int CJoinFactory::selectSource() {
  ResText prompt(48100, L"选择源对象或要一次合并的多个对象:");
  const wchar_t* prompts[2] = {prompt.load(), prompt.text()};
  ads_name set;
  int r = hxedSSGet(L":$:R:L", prompts, nullptr, nullptr, set);
  if (r != RTNORM) return r;
  OdInt32 length = 0;
  hxedSSLength(set, &length);
  if (length == 1) {
    ads_name ent;
    hxedSSName(set, 0, ent);
    m_sourceId = idOf(ent);
    hxedSSFree(set);
    if (classifyObject(m_sourceId, true) == RTNORM) {
      redraw(m_sourceId, 3);
      return RTNORM;
    }
    for (;;) {
      ads_point pt;
      r = hxedEntSel(ResText(24154, L"\n期望直线、开放的多段线、圆弧、椭圆弧或开放的样条曲线。选择受支持的对象:  ").load(),
                     ent, pt);
      if (r == RTNORM) {
        m_sourceId = idOf(ent);
        if (!m_sourceId.isNull() && classifyObject(m_sourceId, true) == RTNORM) {
          redraw(m_sourceId, 3);
          return RTNORM;
        }
        continue;
      }
      if (r == RTERROR) {
        short err = 0;
        getSysVarShort(L"ERRNO", err);
        if (err == 52) return RTNONE;
        continue;
      }
      return r;
    }
  }
  // Several objects at once: the supported ones, in selection order.
  for (OdInt32 i = 0; i < length; ++i) {
    ads_name ent;
    if (hxedSSName(set, i, ent) != RTNORM) continue;
    OdDbObjectId id = idOf(ent);
    if (classifyObject(id, false) == RTNORM) m_ids.push_back(id);
  }
  if (m_ids.isEmpty()) {
    hxedSSFree(set);
    return RTERROR;
  }
  OdRxClass* firstClass = m_ids[0].objectClass();
  bool oneClass = true;
  for (const OdDbObjectId& id : m_ids) {
    OdRxClass* c = id.objectClass();
    if (!c || !firstClass || c->name().iCompare(firstClass->name()) != 0) oneClass = false;
  }
  if (!oneClass) {
    m_kind = kJoinMixed;
  } else if (firstClass == OdDbLine::desc()) {
    m_kind = allLinesParallel(m_ids) ? kJoinLine : kJoinMixed;
  } else if (firstClass == OdDbArc::desc()) {
    m_kind = kJoinMixed;
    OdSmartPtr<OdDbArc> first = oddbOpen<OdDbArc>(m_ids[0]);
    for (unsigned i = 1; !first.isNull() && i < m_ids.size(); ++i) {
      OdSmartPtr<OdDbArc> other = oddbOpen<OdDbArc>(m_ids[i]);
      if (!other.isNull() && isSameCircle(first.get(), other.get())) {
        m_kind = kJoinArc;
        break;
      }
    }
  } else if (firstClass == OdDbEllipse::desc()) {
    m_kind = kJoinMixed;
    OdSmartPtr<OdDbEllipse> first = oddbOpen<OdDbEllipse>(m_ids[0]);
    for (unsigned i = 1; !first.isNull() && i < m_ids.size(); ++i) {
      OdSmartPtr<OdDbEllipse> other = oddbOpen<OdDbEllipse>(m_ids[i]);
      if (!other.isNull() && isSameEllipse(first.get(), other.get())) {
        m_kind = kJoinEllipse;
        break;
      }
    }
  } else {
    m_kind = kJoinMixed;
  }
  hxedSSFree(set);
  return RTNORM;
}

int CJoinFactory::execute() {
  int r = selectSource();
  if (r != RTNORM) return r;
  if (m_kind < kJoinLine || m_kind > kJoinMixed) return RTNORM;
  const bool sourceMode = m_ids.size() < 2;
  OdDbObjectIdArray rest;
  for (unsigned i = 1; i < m_ids.size(); ++i) rest.push_back(m_ids[i]);
  switch (m_kind) {
    case kJoinLine: {
      CJoinLine joiner(m_kind);
      if (sourceMode) {
        if (!m_sourceId.isValid()) return RTERROR;
        joiner.m_joinSourceId = m_sourceId;
        if (joiner.selectObjects(ResText(24155, L"\n选择要合并到源的直线：").load()) == RTERROR) {
          redraw(m_sourceId, 4);
          return RTERROR;
        }
        joiner.joinLines(true);
        redraw(m_sourceId, 4);
        return RTNORM;
      }
      joiner.m_joinSourceId = m_ids[0];
      joiner.m_joinIds = rest;
      return joiner.joinLines(false);
    }
    case kJoinLwPolyline:
    case kJoin2dPolyline: {
      CJoinPLine joiner(m_kind, this, m_sourceId);
      r = joiner.selectObjects(ResText(24161, L"\n选择要合并到源的对象:  ").load());
      if (r != RTNORM) return r;
      r = joiner.joinObjects();
      redraw(m_sourceId, 4);
      return r;
    }
    case kJoin3dPolyline: {
      CJoin3dPline joiner(m_kind);
      return joiner.selectAndJoin(m_sourceId);
    }
    case kJoinArc: {
      CJoinCircle joiner(m_kind);
      joiner.m_command = this;
      if (sourceMode) {
        joiner.m_joinSourceId = m_sourceId;
        r = joiner.selectArcs(ResText(24167, L"\n选择圆弧，以合并到源或进行 [闭合(L)]: ").load());
        if (r == RTNORM) {
          r = joiner.joinArcs(true);
          redraw(m_sourceId, 4);
        }
        return r;
      }
      joiner.m_joinSourceId = m_ids[0];
      joiner.m_joinIds = rest;
      return joiner.joinArcs(false);
    }
    case kJoinEllipse: {
      CJoinEllipse joiner(m_kind);
      joiner.m_command = this;
      if (sourceMode) {
        joiner.m_joinSourceId = m_sourceId;
        r = joiner.selectEllipticalArcs(ResText(24169, L"\n选择椭圆弧，以合并到源或进行 [闭合(L)]: ").load());
        if (r == RTNORM) {
          r = joiner.joinEllipticalArcs(true);
          redraw(m_sourceId, 4);
        }
        return r;
      }
      joiner.m_joinSourceId = m_ids[0];
      joiner.m_joinIds = rest;
      return joiner.joinEllipticalArcs(false);
    }
    case kJoinSpline: {
      CJoinSpline joiner(m_kind);
      joiner.m_joinSourceId = m_sourceId;
      r = joiner.selectObjects(ResText(24151, L"\n选择要合并到源的样条曲线或螺旋: ").load());
      if (r == RTNORM) {
        r = joiner.joinObjects();
        redraw(joiner.m_joinSourceId, 4);
      }
      return r;
    }
    case kJoinMixed: {
      if (m_ids.size() < 2) return RTNONE;
      CJoinMult joiner(m_kind);
      return joiner.joinObjects(m_ids);
    }
    default:
      return RTNORM;
  }
}

bool CJoinFactory::isObjectRejected(const OdDbObjectId& id) {
  if (id == m_sourceId) return true;
  OdDbObjectPtr obj;
  if (oddbOpenObject(obj, id, OdDb::kForRead) != eOk) return false;
  const int k = m_kind;
  const bool toPolyline = k == kJoinLwPolyline || k == kJoin2dPolyline;
  if (kindOf(obj.get(), OdDbLine::desc())) return !(k == kJoinLine || toPolyline);
  if (OdDbPolyline* pl = OdDbPolyline::cast(obj.get()).get()) return !isNormalParallelToUcsZ(pl->normal());
  if (OdDb2dPolyline* p2 = OdDb2dPolyline::cast(obj.get()).get()) return !isNormalParallelToUcsZ(p2->normal());
  if (kindOf(obj.get(), OdDbArc::desc())) return !(k == kJoinArc || toPolyline);
  if (kindOf(obj.get(), OdDbEllipse::desc())) return !(k == kJoinEllipse || toPolyline);
  if (kindOf(obj.get(), OdDbHelix::desc())) return !(k == kJoinSpline || toPolyline);
  if (OdDbSpline* sp = OdDbSpline::cast(obj.get()).get()) {
    OdGeNurbCurve3d* curve = nullptr;
    if (!lmutads::AcDbSplineFitPnt2AcGeSpline(sp, curve) || !curve) {
      curve = nullptr;
      lmutads::AcDbSplineCtlPnt2AcGeSpline(sp, curve);
    }
    std::unique_ptr<OdGeNurbCurve3d> hold(curve);
    OdGePlane plane;
    if (!curve || !curve->isPlanar(plane, OdGeContext::gTol)) return true;
    return !(k == kJoinSpline || toPolyline);
  }
  return false;
}

void CJoinFactory::onSelectionAdded(const OdDbObjectIdArray&, const OdDbObjectIdArray&, const OdDbObjectIdArray&) {
  // The arc and elliptical-arc joiners, which alone install the filter,
  // report nothing about the objects it removed.
}

void CJoinFactory::onSelectionAddFailed(int, void*, const OdDbObjectIdArray&, const OdDbObjectIdArray&, void*) {}

resbuf* joinKeywordCallback(const wchar_t* text) {
  RxCmdManager* manager = RxCmdManager::instance();
  RxCommand* command = manager ? manager->currentCommand() : nullptr;
  if (!command || !command->idString() || wcscasecmp(command->idString(), L"JoinCmd") != 0)
    return odutNewRb(RTERROR);
  if (!command->isKindOf(CJoinFactory::desc())) return odutNewRb(RTERROR);
  static_cast<CJoinFactory*>(command)->setKeyword(text);
  return odutNewRb(RTENAME);
}
