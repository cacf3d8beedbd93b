#include "xlinecmd.h"

#include <cmath>
#include <string>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbMline.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbVertex.h"
#include "GeLine3d.h"
#include "GeLineSeg3d.h"
#include "HxApDocManager.h"
#include "HxGlobalVarManager.h"
#include "ClmHxxEDSelSetOpt.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "hxedInputHelpers.h"
#include "hxut.h"
#include "lmutadsCurve.h"
#include "lmutadsFormat.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"
#include "lmutadsView.h"

DW_DEFINE_COMMAND_ENTRY(CHxXlineCmd, L"XLineCmd")

namespace {

const double kPi = 3.141592653589793;
const wchar_t* const kOffsetKey = L"GlbKey_XLine_Oft";

OdGePoint3d toWcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGeVector3d ucsNormal() {
  OdGeVector3d n;
  ucsNormalVector(n);
  return n;
}

bool isWord(const wchar_t* text, const wchar_t* word) { return OdString(text).iCompare(word) == 0; }

// A point prompt that refuses Enter with a message.
int askBisectPoint(const wchar_t* prompt, OdGePoint3d& ucs) {
  for (;;) {
    hxedInitGet(1, nullptr);
    ads_point p = {0, 0, 0};
    const int status = hxedGetPoint(nullptr, prompt, p);
    if (status == RTNONE) {
      hxutPrintf(L"%s", ResText(20786, L"\n点无效。").load());
      continue;
    }
    if (status != RTNORM) return RTERROR;
    ucs.set(p[0], p[1], p[2]);
    return RTNORM;
  }
}

}  // namespace

// ---------------------------------------------------------------------------

CHxXLineJig::CHxXLineJig() = default;

CHxXLineJig::~CHxXLineJig() { releaseEntities(); }

void CHxXLineJig::releaseEntities() {
  if (m_preview) m_preview->release();
  m_preview = nullptr;
  m_snapEntity.release();
}

OdDbEntity* CHxXLineJig::entity() const { return m_preview; }

int CHxXlineCmd::execute() {
  CHxXLineJig jig;
  return jig.run() == RTERROR ? RTERROR : RTNORM;
}

int CHxXLineJig::run() {
  m_preview = OdDbXline::createObject().detach();
  if (!m_preview) return RTERROR;
  HxGlobalVarManager* store = HxGlobalVarManager::instance();
  if (store) {
    if (store->reg(2, CString(kOffsetKey)) == 6) return RTERROR;
    double d = 0;
    m_offsetDistance = store->get(CString(kOffsetKey), d) == 0 ? d : 0;
  }
  if (hxedInitGet(512, ResKeyword(35106, L"Hor Ver Ang Bisect Offset _Hor Ver Ang Bisect Offset").load()) != RTNORM)
    return RTERROR;
  ads_point p = {0, 0, 0};
  int snapMode = 0;
  OdDbObjectId snappedId;
  OdSmartPtr<OdDbEntity> snapped;
  const int status = hxedGetPointEx(0, nullptr, ResText(20766, L"指定点或 [水平(H)/垂直(V)/角度(A)/二等分(B)/偏移(O)]: ").load(), p,
                                    &snapMode, &snappedId, &snapped);
  if (status == RTKWORD) {
    const int r = doOption();
    releaseEntities();
    return r == RTERROR ? RTERROR : RTNORM;
  }
  if (status != RTNORM) {
    releaseEntities();
    return status == RTNONE || status == RTCAN || status == RTERROR ? RTERROR : RTNORM;
  }
  m_basePoint = toWcs(OdGePoint3d(p[0], p[1], p[2]));
  setDeferredSnap(snapped.get(), snapMode);
  for (;;) {
    setDispPrompt(L"%s", ResText(20767, L"\n指定通过点: ").load());
    m_mode = kTwoPoints;
    const DragStatus drag = this->drag();
    if (drag == kNull || drag == kCancel) break;
    if (drag != kNormal) continue;
    if (m_direction.isZeroLength()) {
      hxutPrintf(L"%s", ResText(20781, L"*无效*").load());
      hxedTerminalLsp(0);
      continue;
    }
    if (appendXline() != RTNORM) break;
  }
  releaseEntities();
  return RTNORM;
}

int CHxXLineJig::appendXline() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  OdDbDatabase* db = doc ? doc->database() : nullptr;
  if (!db || m_direction.isZeroLength()) return RTERROR;
  OdDbXlinePtr xline = OdDbXline::createObject();
  xline->setBasePoint(m_basePoint);
  xline->setUnitDir(m_direction.normal());
  OdDbObjectPtr space;
  if (oddbOpenObject(space, db->currentSpaceId(), OdDb::kForWrite) != eOk) return RTERROR;
  OdDbBlockTableRecord* btr = OdDbBlockTableRecord::cast(space.get()).get();
  if (!btr) return RTERROR;
  btr->appendOdDbEntity(xline.get());
  return RTNORM;
}

int CHxXLineJig::unhighlightReference() {
  if (m_referenceId.isNull()) return RTNORM;
  OdDbObjectPtr object;
  if (oddbOpenObject(object, m_referenceId, OdDb::kForRead) != eOk) return RTERROR;
  if (const OdDbEntity* e = OdDbEntity::cast(object.get()).get()) e->unhighlight();
  m_referenceId = OdDbObjectId();
  return RTNORM;
}

// ---------------------------------------------------------------------------
// Options

int CHxXLineJig::doOption() {
  wchar_t keyword[132] = {0};
  hxedGetInput(keyword, 132);
  if (isWord(keyword, L"Hor") || isWord(keyword, L"Ver")) {
    const bool horizontal = isWord(keyword, L"Hor");
    m_mode = horizontal ? kHorizontal : kVertical;
    m_direction = horizontal ? ucsXDir() : ucsYDir();
    for (;;) {
      setDispPrompt(L"%s", ResText(20767, L"\n指定通过点: ").load());
      const DragStatus drag = this->drag();
      if (drag == kNull || drag == kCancel) return RTNORM;
      if (drag == kNormal && appendXline() != RTNORM) return RTERROR;
    }
  }
  if (isWord(keyword, L"Ang") || isWord(keyword, L"Offset")) {
    const int r = isWord(keyword, L"Ang") ? doAngle() : doOffset();
    if (r == RTERROR) {
      unhighlightReference();
      return RTERROR;
    }
    return RTNORM;
  }
  if (isWord(keyword, L"Bisect")) return doBisect();
  return RTNORM;
}

int CHxXLineJig::doAngle() {
  resbuf rb{};
  if (hxedGetVar(L"ANGBASE", &rb) != RTNORM) return RTERROR;
  const double angbase = rb.restype == RTREAL || rb.restype == RTANG ? rb.resval.rreal : 0.0;
  wchar_t zero[256] = {0};
  hxdbAngToS(0.0, -1, -1, zero, 256);
  const OdGeVector3d normal = ucsXDir().crossProduct(ucsYDir());
  hxedInitGet(0, ResKeyword(35007, L"Reference _Reference").load());
  double angle = 0;
  const std::wstring prompt = odFormatWide(ResText(20768, L"\n输入构造线的角度 (%s) 或 [参照(R)]: ").load(), zero);
  const int status = hxedGetAngle(nullptr, prompt.c_str(), &angle);
  if (status == RTNORM || status == RTNONE) {
    // Enter takes the angle the prompt shows: the UCS X axis.
    m_direction = ucsXDir();
    if (status == RTNORM) m_direction.rotateBy(angbase + angle, normal);
    m_mode = kFixedDirection;
  } else if (status == RTKWORD) {
    OdGeVector3d direction, inPlane;
    OdGePoint3d point;
    if (selectLinearObject(direction, point, inPlane, true) != RTNORM) return RTERROR;
    hxedInitGet(0, nullptr);
    double relative = 0;
    const std::wstring refPrompt = odFormatWide(ResText(20771, L"\n输入构造线的角度 <%s>: ").load(), zero);
    const int r = hxedGetAngle(nullptr, refPrompt.c_str(), &relative);
    if (r != RTNORM && r != RTNONE) return RTERROR;
    if (r == RTNONE) relative = 0;
    m_direction = direction;
    m_direction.rotateBy(relative, normal);
    m_mode = kFixedDirection;
  } else {
    return RTERROR;
  }
  for (;;) {
    setDispPrompt(L"%s", ResText(20767, L"\n指定通过点: ").load());
    const DragStatus drag = this->drag();
    if (drag == kNull || drag == kCancel) break;
    if (drag != kNormal) continue;
    if (unhighlightReference() != RTNORM || appendXline() != RTNORM) break;
  }
  return RTERROR;
}

int CHxXLineJig::doBisect() {
  while (hxedInitGet(1, nullptr) == RTNORM) {
    OdGePoint3d vertexUcs, startUcs;
    if (askBisectPoint(ResText(20772, L"\n指定角的顶点: ").load(), vertexUcs) != RTNORM) return RTERROR;
    m_vertex = toWcs(vertexUcs);
    for (;;) {
      if (askBisectPoint(ResText(20773, L"\n指定角的起点: ").load(), startUcs) != RTNORM) return RTERROR;
      const ads_point a = {vertexUcs.x, vertexUcs.y, vertexUcs.z}, b = {startUcs.x, startUcs.y, startUcs.z};
      if (hxutDistance(a, b) >= 1e-11) break;
      hxutPrintf(L"%s", ResText(20784, L"\n起点必须不同于顶点").load());
    }
    m_startPoint = toWcs(startUcs);
    if (m_vertex.distanceTo(m_startPoint) < 1e-11) {
      hxutPrintf(L"%s", ResText(20784, L"\n起点必须不同于顶点").load());
      continue;
    }
    m_basePoint = m_vertex;
    m_endPoint = m_vertex;
    m_mode = kBisect;
    for (;;) {
      setDispPrompt(L"%s", ResText(20774, L"\n指定角的端点: ").load());
      const DragStatus drag = this->drag();
      if (drag == kNull || drag == kCancel) return RTNORM;
      if (drag != kNormal) continue;
      if (m_direction.isZeroLength()) {
        hxutPrintf(L"%s", ResText(20781, L"*无效*").load());
        hxedTerminalLsp(0);
        continue;
      }
      if (appendXline() != RTNORM) return RTERROR;
    }
  }
  return RTNORM;
}

int CHxXLineJig::doOffset() {
  const bool haveDefault = m_offsetDistance != 0;
  std::wstring prompt;
  if (!haveDefault) {
    prompt = ResText(20776, L"\n指定偏移距离或 [通过(T)] <通过>: ").load();
  } else {
    wchar_t text[256] = {0};
    lmutads::FormatReal(m_offsetDistance, text, 256);
    prompt = odFormatWide(ResText(20775, L"\n指定偏移距离或 [通过(T)] <%s>: ").load(), text);
  }
  if (hxedInitGet(6, ResKeyword(35107, L"Through Thru _Through Thru").load()) != RTNORM) return RTERROR;
  double distance = 0;
  const int status = hxedGetDist(nullptr, prompt.c_str(), &distance);
  HxGlobalVarManager* store = HxGlobalVarManager::instance();
  bool through = false;
  if (status == RTNORM) {
    m_offsetDistance = distance;
    if (store) store->set(CString(kOffsetKey), m_offsetDistance);
  } else if (status == RTNONE && haveDefault) {
    // The remembered distance, not stored again.
  } else if (status == RTNONE || status == RTKWORD) {
    through = true;
  } else if (status == RTCAN || status == RTERROR) {
    return RTERROR;
  } else {
    return status;
  }
  OdGeVector3d direction, inPlane;
  OdGePoint3d point;
  if (!through) {
    for (;;) {
      if (selectLinearObject(direction, point, inPlane, false) != RTNORM) return RTERROR;
      m_direction = direction;
      OdGePoint3d base;
      if (getOffsetSide(point, inPlane, base) != RTNORM) return RTERROR;
      // A line along the UCS Z axis has no side in the UCS plane.
      if (direction.isParallelTo(ucsNormal())) return RTNORM;
      m_basePoint = base;
      if (appendXline() != RTNORM) return RTERROR;
    }
  }
  m_offsetDistance = 0;
  if (store) store->set(CString(kOffsetKey), 0.0);
  for (;;) {
    if (selectLinearObject(direction, point, inPlane, false) != RTNORM) return RTERROR;
    m_direction = direction;
    m_basePoint = point;
    m_mode = kThrough;
    for (;;) {
      setDispPrompt(L"%s", ResText(20767, L"\n指定通过点: ").load());
      const DragStatus drag = this->drag();
      if (drag == kNormal) {
        unhighlightReference();
        if (appendXline() != RTNORM) return RTERROR;
        break;
      }
      if (drag == kNull || drag == kCancel) {
        unhighlightReference();
        return RTERROR;
      }
      break;
    }
  }
}

int CHxXLineJig::getOffsetSide(const OdGePoint3d& point, const OdGeVector3d& inPlaneNormal, OdGePoint3d& result) {
  hxedInitGet(0, nullptr);
  ads_point p = {0, 0, 0};
  const int status = hxedGetPoint(nullptr, ResText(20779, L"\n指定向哪侧偏移: ").load(), p);
  if (unhighlightReference() != RTNORM || status != RTNORM) return RTERROR;
  const OdGePoint3d side = toWcs(OdGePoint3d(p[0], p[1], p[2]));
  OdGeVector3d view;
  if (lmutads::getCurViewDirection(view) != RTNORM) return RTERROR;
  const OdGeVector3d normal = ucsNormal();
  // The side point seen along the view, on the plane of the line.
  OdGePoint3d projected = side;
  const double vn = view.dotProduct(normal);
  if (std::fabs(vn) > 1e-12)
    projected = side + view * ((point - side).dotProduct(normal) / vn);
  else
    projected = side - normal * (side - point).dotProduct(normal);
  OdDbXlinePtr line = OdDbXline::createObject();
  line->setBasePoint(point);
  line->setUnitDir(m_direction.normal());
  OdGePoint3d closest;
  if (line->getClosestPointTo(projected, closest, true) != eOk) return RTERROR;
  OdGeVector3d tangent;
  if (lmutads::HxEdGetFirstDeriv(line.get(), closest, tangent) != eOk) return RTERROR;
  tangent.normalize();
  const double sign = (projected - closest).crossProduct(tangent).dotProduct(normal);
  result = sign < 0 ? point + inPlaneNormal * m_offsetDistance : point - inPlaneNormal * m_offsetDistance;
  return RTNORM;
}

int CHxXLineJig::selectLinearObject(OdGeVector3d& direction, OdGePoint3d& point, OdGeVector3d& inPlaneNormal,
                                    bool checkZ) {
  ResText selectPrompt = ResText(20770, L"\n选择直线对象: ");
  ResText noObject = ResText(20783, L"未选择可用对象");
  const wchar_t* prompts[2] = {selectPrompt.load(), L""};
  noObject.load();
  while (hxedInitGet(0, nullptr) == RTNORM) {
    ads_name set = {0, 0};
    const int status = hxxedSSGet(L"_:$:N:S-B-C-W-WP-CP-L-F-A", prompts, nullptr, nullptr, set);
    if (status == 2 || status == 7) {
      hxutPrintf(L"%s\n", noObject.text());
      continue;
    }
    if (status == 52 || status == RTCAN) return RTERROR;
    if (status != RTNORM) return status;
    double pick[3] = {0, 0, 0}, ray[3] = {0, 0, 1};
    const bool picked = hxedGetSelectPoint(set, 0, pick, ray, nullptr) == RTNORM;
    ads_name name = {0, 0};
    OdDbObjectId id;
    const bool first = hxedSSName(set, 0, name) == RTNORM && oddbGetObjectId(id, name) == eOk;
    hxedSSFree(set);
    if (!first) {
      hxutPrintf(L"%s", noObject.text());
      continue;
    }
    if (lmutads::isObjLocked(id, 1)) {
      hxutPrintf(L"%s", ResText(207861, L"\n该对象在锁定的图层上。").load());
      hxutPrintf(L"\n%s\n", noObject.text());
      continue;
    }
    if (lmutads::isRefEditting() && !lmutads::isObjInWorkset(id, 1)) {
      hxutPrintf(L"%s", ResText(254661, L"\n此对象不在工作集中。").load());
      continue;
    }
    OdDbObjectPtr object;
    if (oddbOpenObject(object, id, OdDb::kForRead) != eOk) {
      hxutPrintf(L"%s", noObject.text());
      continue;
    }
    OdGePoint3d pickPoint(pick[0], pick[1], pick[2]);
    if (const OdDbCurve* curve = OdDbCurve::cast(object.get()).get(); curve && picked) {
      OdGePoint3d on;
      OdGeVector3d along(ray[0], ray[1], ray[2]);
      if (!along.isZeroLength() && curve->getClosestPointTo(pickPoint, along, on, false) == eOk) pickPoint = on;
      else if (curve->getClosestPointTo(pickPoint, on, false) == eOk) pickPoint = on;
    }
    bool ok = false;
    bool zChecked = false;
    if (const OdDbLine* line = OdDbLine::cast(object.get()).get()) {
      direction = line->endPoint() - line->startPoint();
      point = line->startPoint();
      ok = !direction.isZeroLength();
      zChecked = true;
    } else if (const OdDbRay* ray = OdDbRay::cast(object.get()).get()) {
      direction = ray->unitDir();
      point = ray->basePoint();
      ok = !direction.isZeroLength();
    } else if (const OdDbPolyline* pl = OdDbPolyline::cast(object.get()).get()) {
      // The segment the pick lies on.
      double param = 0;
      if (pl->getParamAtPoint(pickPoint, param) == eOk) {
        unsigned index = unsigned(std::floor(param));
        if (index >= pl->numVerts()) index = pl->numVerts() ? pl->numVerts() - 1 : 0;
        if (pl->segType(index) == OdDbPolyline::kLine) {
          OdGeLineSeg3d seg;
          if (pl->getLineSegAt(index, seg) == eOk) {
            direction = seg.endPoint() - seg.startPoint();
            point = seg.startPoint();
            ok = !direction.isZeroLength();
          }
        }
      }
    } else if (object->isA() == OdDb2dPolyline::desc()) {
      const OdDb2dPolyline* pl = static_cast<const OdDb2dPolyline*>(object.get());
      double param = 0;
      if (pl->polyType() == OdDb::k2dSimplePoly && pl->getParamAtPoint(pickPoint, param) == eOk) {
        std::vector<OdGePoint3d> points;
        std::vector<double> bulges;
        for (OdDbObjectIteratorPtr it = pl->vertexIterator(); !it->done(); it->step()) {
          OdDbObjectPtr vo;
          if (oddbOpenObject(vo, it->objectId(), OdDb::kForRead) != eOk) continue;
          if (const OdDb2dVertex* v = OdDb2dVertex::cast(vo.get()).get()) {
            points.push_back(pl->vertexPosition(*v));
            bulges.push_back(v->bulge());
          }
        }
        size_t index = size_t(std::floor(param));
        const size_t n = points.size();
        if (n >= 2) {
          if (index >= n) index = n - 1;
          const size_t next = (index + 1) % n;
          if (bulges[index] == 0 && (next != 0 || pl->isClosed())) {
            direction = points[next] - points[index];
            point = points[index];
            ok = !direction.isZeroLength();
          }
        }
      }
    } else if (const OdDb3dPolyline* pl = OdDb3dPolyline::cast(object.get()).get()) {
      if (pl->getFirstDeriv(pickPoint, direction) == eOk && !direction.isZeroLength()) {
        pl->getStartPoint(point);
        ok = true;
        zChecked = true;
      }
    } else if (object->isA() == OdDbMline::desc()) {
      OdRxObjectPtrArray pieces;
      if (static_cast<const OdDbMline*>(object.get())->explode(pieces) == eOk) {
        double best = 1e300;
        for (const OdRxObjectPtr& piece : pieces) {
          const OdDbLine* l = OdDbLine::cast(piece.get()).get();
          if (!l) continue;
          OdGePoint3d on;
          if (l->getClosestPointTo(pickPoint, on, true) != eOk) continue;
          const double d = on.distanceTo(pickPoint);
          if (d < best) {
            best = d;
            direction = l->endPoint() - l->startPoint();
            point = l->startPoint();
            ok = !direction.isZeroLength();
          }
        }
      }
    }
    if (!ok) {
      hxutPrintf(L"%s", noObject.text());
      continue;
    }
    direction.normalize();
    if (const OdDbEntity* e = OdDbEntity::cast(object.get()).get()) e->highlight();
    m_referenceId = id;
    inPlaneNormal = ucsNormal().crossProduct(direction).normal();
    if (checkZ && zChecked && direction.isParallelTo(ucsNormal())) {
      hxutPrintf(L"%s", ResText(20785, L"\n构造线不能平行于 UCS 的 Z 轴。").load());
      return RTERROR;
    }
    return RTNORM;
  }
  return RTERROR;
}

// ---------------------------------------------------------------------------
// The deferred first point

void CHxXLineJig::setDeferredSnap(const OdDbEntity* snapped, int snapMode) {
  m_firstPointFixed = true;
  if (!snapped || (snapMode != 8 && snapMode != 9)) return;
  const bool perpendicular = snapMode == 8;
  int kind = kNoKind;
  if (snapped->isKindOf(OdDbArc::desc()))
    kind = kArc;
  else if (snapped->isKindOf(OdDbCircle::desc()))
    kind = kCircle;
  else if (perpendicular && snapped->isKindOf(OdDbLine::desc()))
    kind = kLine;
  else if (perpendicular && snapped->isKindOf(OdDbXline::desc()))
    kind = kXline;
  else if (perpendicular && snapped->isKindOf(OdDbRay::desc()))
    kind = kRay;
  else if (perpendicular && snapped->isKindOf(OdDbEllipse::desc()))
    kind = kEllipse;
  if (kind == kNoKind) return;
  m_firstPointFixed = false;
  m_snapPoint = m_basePoint;
  m_snapEntity = const_cast<OdDbEntity*>(snapped);
  m_snapKind = kind;
  m_perpendicular = perpendicular ? 1 : 0;
  if (const OdDbArc* arc = OdDbArc::cast(snapped).get()) {
    m_centre = arc->center();
    m_radius = arc->radius();
  } else if (const OdDbCircle* circle = OdDbCircle::cast(snapped).get()) {
    m_centre = circle->center();
    m_radius = circle->radius();
  }
}

bool CHxXLineJig::computeDeferredPoint(const OdGePoint3d& cursor) {
  m_cursorCopy = cursor;
  const OdDbCurve* curve = OdDbCurve::cast(m_snapEntity.get()).get();
  if (!curve) return false;
  const OdGeVector3d normal = ucsNormal();
  if (!m_perpendicular) {
    OdGeVector3d planeNormal = normal;
    if (const OdDbArc* arc = OdDbArc::cast(curve).get()) planeNormal = arc->normal();
    if (const OdDbCircle* circle = OdDbCircle::cast(curve).get()) planeNormal = circle->normal();
    const OdGePoint3d onPlane = cursor - planeNormal * (cursor - m_centre).dotProduct(planeNormal);
    const double d = onPlane.distanceTo(m_centre);
    if (d < m_radius - 1e-10) {
      m_deferredValid = false;
      m_deferredPoint = m_snapPoint;
      return false;
    }
    if (std::fabs(d - m_radius) <= 1e-10) {
      m_deferredPoint = onPlane;
      return m_deferredValid;
    }
    const OdGeVector3d u = (onPlane - m_centre) / d;
    const double a = std::acos(m_radius / d);
    OdGeVector3d plus = u, minus = u;
    plus.rotateBy(a, normal);
    minus.rotateBy(-a, normal);
    OdGePoint3d candidates[2] = {m_centre + plus * m_radius, m_centre + minus * m_radius};
    bool usable[2] = {true, true};
    if (m_snapKind == kArc) {
      for (int i = 0; i < 2; ++i) {
        OdGePoint3d on;
        usable[i] = curve->getClosestPointTo(candidates[i], on, false) == eOk && on.isEqualTo(candidates[i]);
      }
    }
    if (!usable[0] && !usable[1]) {
      m_deferredValid = false;
      m_deferredPoint = m_snapPoint;
      return false;
    }
    m_deferredValid = true;
    if (usable[0] && usable[1])
      m_deferredPoint = candidates[0].distanceTo(m_snapPoint) <= candidates[1].distanceTo(m_snapPoint) ? candidates[0]
                                                                                                          : candidates[1];
    else
      m_deferredPoint = usable[0] ? candidates[0] : candidates[1];
    return true;
  }
  switch (m_snapKind) {
    case kArc:
    case kCircle: {
      OdGePoint3d p;
      if (curve->getClosestPointTo(cursor, p, false) != eOk) return false;
      const OdGeVector3d toCursor = cursor - m_centre, toPoint = p - m_centre;
      if (toCursor.isZeroLength() || toCursor.normal().isEqualTo(toPoint.normal())) {
        m_deferredPoint = m_centre;
      } else {
        // The line through the cursor parallel to the radius at P.
        m_deferredPoint = cursor;
        m_lastPoint = cursor + toPoint;
      }
      return m_deferredValid;
    }
    case kEllipse: {
      OdGePoint3d p;
      if (curve->getClosestPointTo(cursor, p, false) != eOk) return false;
      m_deferredPoint = p;
      return m_deferredValid;
    }
    case kLine:
    case kXline:
    case kRay: {
      // The foot of the perpendicular on the infinite line (rays and
      // construction lines too).
      OdGePoint3d start, end;
      OdGeVector3d along;
      if (const OdDbLine* line = OdDbLine::cast(curve).get()) {
        start = line->startPoint();
        along = line->endPoint() - start;
      } else if (const OdDbRay* ray = OdDbRay::cast(curve).get()) {
        start = ray->basePoint();
        along = ray->unitDir();
      }
      if (along.isZeroLength()) return false;
      const OdGePoint3d p = OdGeLine3d(start, along).closestPointTo(cursor);
      m_deferredPoint = p;
      if (cursor.isEqualTo(p)) {
        OdGeVector3d across = along.normal();
        across.rotateBy(kPi / 2, normal);
        m_lastPoint = p + across;
      }
      return m_deferredValid;
    }
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// The drag

HxEdJig::DragStatus CHxXLineJig::sampler() {
  setUserInputControls(226);
  OdGePoint3d point;
  switch (m_mode) {
    case kTwoPoints: {
      setUserInputControls(138);
      const DragStatus status = m_firstPointFixed ? acquirePoint(point, m_basePoint) : acquirePoint(point);
      if (status != kNormal) return status;
      if (point.distanceTo(m_lastPoint) < 1e-11) return kNoChange;
      m_lastPoint = point;
      if (!m_firstPointFixed) {
        if (!computeDeferredPoint(point)) return kNoChange;
        m_basePoint = m_deferredPoint;
      }
      m_direction = m_lastPoint - m_basePoint;
      if (!m_direction.isZeroLength()) m_direction.normalize();
      return status;
    }
    case kFixedDirection:
    case kThrough: {
      const DragStatus status = acquirePoint(point);
      if (status != kNormal) return status;
      if (point.isEqualTo(m_basePoint)) return kNoChange;
      m_basePoint = point;
      return status;
    }
    case kBisect: {
      const DragStatus status = acquirePoint(point, m_vertex);
      if (status != kNormal) return status;
      if (point.distanceTo(m_endPoint) < 1e-11) return kNoChange;
      m_endPoint = point;
      OdGeVector3d a = m_startPoint - m_vertex, b = m_endPoint - m_vertex;
      if (!a.isZeroLength()) a.normalize();
      if (!b.isZeroLength()) b.normalize();
      if (b.isZeroLength())
        m_direction = b;
      else if (b.isEqualTo(-a))
        m_direction = ucsXDir().crossProduct(ucsYDir()).crossProduct(a);
      else
        m_direction = a + b;
      return status;
    }
    case kHorizontal:
    case kVertical: {
      setSpecialCursorType(10);
      const DragStatus status = acquirePoint(m_lastPoint);
      if (status != kNormal) return status;
      if (m_lastPoint.isEqualTo(m_basePoint)) return kNoChange;
      m_basePoint = m_lastPoint;
      return status;
    }
    default: return kCancel;
  }
}

bool CHxXLineJig::update() {
  if (!m_preview) return false;
  m_preview->setBasePoint(m_basePoint);
  if (!m_direction.isZeroLength()) m_preview->setUnitDir(m_direction.normal());
  return true;
}
