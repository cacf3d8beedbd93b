#include "breakcmd.h"

#include <algorithm>
#include <cmath>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbDimAssoc.h"
#include "DbDimension.h"
#include "DbEllipse.h"
#include "DbHatch.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSolid.h"
#include "DimAssocPoint.h"
#include "GePlane.h"
#include "HxApDocManager.h"
#include "HxEdSelection.h"
#include "ResText.h"
#include "RxClass.h"
#include "RxSelectSet.h"
#include "WinUser.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxedEdit.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"
#include "lmutadsView.h"

DW_DEFINE_COMMAND_ENTRY(CHxBreakCmd, L"BREAKCMD")

namespace {

const double kTol = 1e-7;

OdGePoint3d ucsToWcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d wcsToUcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

void print(const wchar_t* text) { hxedPromptF(L"%s", text); }

OdDbObjectId currentSpaceId() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  OdDbDatabase* db = doc ? doc->database() : nullptr;
  return db ? db->currentSpaceId() : OdDbObjectId();
}

bool isPolyline2dOr3d(const OdDbCurve* c) {
  return c->isKindOf(OdDb2dPolyline::desc()) || c->isKindOf(OdDb3dPolyline::desc());
}

// The kind codes of breakParameters.
int curveKind(const OdDbCurve* c) {
  if (c->isKindOf(OdDbCircle::desc())) return 1;
  if (c->isKindOf(OdDbEllipse::desc())) return 2;
  if (c->isKindOf(OdDbPolyline::desc())) return 3;
  if (isPolyline2dOr3d(c)) return 4;
  return 0;
}

bool className(const OdDbObject* o, const wchar_t* name) {
  for (OdRxClass* c = o->isA(); c; c = c->myParent())
    if (c->name() == name) return true;
  return false;
}

// The polyline parameter of a snap reference on a light-weight polyline.
double referenceParam(const OdDbOsnapPointRef* ref) {
  OdDbFullSubentPath path;
  ref->getIdPath(path);
  return double(path.subentId().index() - 1) + ref->nearPointParam();
}

}  // namespace

bool isBreakable(const OdDbEntity* entity) {
  if (!entity) return false;
  if (entity->isKindOf(OdDbCurve::desc()) && !entity->isKindOf(OdDbLeader::desc())) return true;
  if (entity->isKindOf(OdDbTrace::desc())) return true;
  if (entity->isKindOf(OdDbBlockReference::desc()) && !entity->isKindOf(OdDbMInsertBlock::desc()) &&
      !className(entity, L"AcDbTable") && !className(entity, L"OdDbTable")) {
    print(ResText(25838, L"无法打断一个块").load());
    return false;
  }
  print(ResText(25839, L"对象无法被打断").load());
  return false;
}

int CHxBreakCmd::execute() {
  beginUndoBlock(nullptr);
  const int status = run();
  endUndoBlock();
  return status;
}

int CHxBreakCmd::selectObjectToBreak(OdDbObjectId& id, OdGePoint3d& first, bool& picked, ads_name selection) {
  picked = false;
  for (;;) {
    short pickadd = 0, pickstyle = 0;
    const bool havePickadd = getSysVarShort(L"PICKADD", pickadd) == RTNORM;
    const bool havePickstyle = getSysVarShort(L"PICKSTYLE", pickstyle) == RTNORM;
    setSysVarShort(L"PICKADD", 0);
    setSysVarShort(L"PICKSTYLE", 0);
    CLmSSGet* service = gSSGet();
    int r = RTERROR;
    if (service) r = service->ssget(L":N:S:E-G-P", nullptr, nullptr, nullptr, selection, 0x1000000);
    const bool shift = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    if (havePickadd) setSysVarShort(L"PICKADD", pickadd);
    if (havePickstyle) setSysVarShort(L"PICKSTYLE", pickstyle);
    if (!service) return RTERROR;
    if (r == RTCAN) return RTCAN;
    if (r == RTERROR) {
      resbuf rb;
      rb.rbnext = nullptr;
      if (hxedGetVar(L"ERRNO", &rb) == RTNORM && rb.restype == RTSHORT && rb.resval.rint != 0) return RTNONE;
      hxedPromptF(L"%s", ResText(25830, L"未找到对象\n").load());
      continue;
    }
    if (r != RTNORM) return r;

    RxSelectSet set;
    set.attach(selection);
    OdDbObjectIdArray ids;
    set.asIdArray(ids);
    OdDbObjectIdArray unique;
    for (const OdDbObjectId& i : ids)
      if (!unique.contains(i)) unique.append(i);
    const OdDbObjectId space = currentSpaceId();
    OdDbObjectId accepted;
    for (const OdDbObjectId& candidate : unique) {
      if (lmutads::isObjLocked(candidate, true)) {
        print(ResText(25831, L"\n该对象在锁定的图层上。\n").load());
        continue;
      }
      if (lmutads::isRefEditting() && !lmutads::isObjInWorkset(candidate, true)) {
        print(ResText(254661, L"\n此对象不在工作集中。").load());
        continue;
      }
      OdDbEntityPtr entity = OdDbEntity::cast(candidate.openObject(OdDb::kForRead).get());
      if (entity.isNull()) {
        print(ResText(25832, L"\n无法打开对象.").load());
        continue;
      }
      if (entity->ownerId() != space) {
        print(ResText(25833, L"\n该对象不在当前空间中。\n").load());
        continue;
      }
      // A refused object starts a new selection; later ones are not examined.
      if (isBreakable(entity.get())) accepted = candidate;
      break;
    }
    if (accepted.isNull()) {
      // The set goes with the refused selection (clear frees it).
      set.clear();
      continue;
    }
    id = accepted;
    ads_name name = {0, 0};
    if (oddbGetAdsName(name, id) == eOk) hxedRedraw(name, 3);

    if (lmutads::isCalledLispOrArx() || !shift) {
      resbuf* details = nullptr;
      int method = -1;
      if (hxedSSNameX(&details, selection, 0) == RTNORM && details) {
        for (resbuf* rb = details; rb; rb = rb->rbnext) {
          if (rb->restype == RTLB && rb->rbnext) continue;
          if (rb->restype == RTSHORT) {
            method = rb->resval.rint;
            break;
          }
        }
      }
      if (details) odutRelRb(details);
      OdGePoint3d pick;
      long index = 0;
      for (long i = 0; i < set.length(); ++i) {
        OdDbObjectId at;
        if (set.objectIdAt(i, at) && at == id) {
          index = i;
          break;
        }
      }
      if (method == 1 && set.pickPointAt(index, pick)) {
        picked = true;
        first = pick;
        OdDbCurvePtr curve = OdDbCurve::cast(id.openObject(OdDb::kForRead).get());
        OdGeVector3d dir;
        if (!curve.isNull() && set.pickDirAt(int(index), dir) == RTNORM && !dir.isZeroLength()) {
          OdGePoint3d on;
          if (curve->getClosestPointTo(pick, dir, on, false) == eOk) first = on;
        }
      }
    }
    set.detach(selection);
    return RTNORM;
  }
}

int CHxBreakCmd::promptBreakPoints(OdGePoint3d& first, OdGePoint3d& second) {
  ads_point p = {0, 0, 0};
  int r;
  for (;;) {
    hxedInitGet(1, nullptr);
    r = hxedGetPoint(nullptr, ResText(25836, L"\n指定第一个打断点: ").load(), p);
    if (r == RTNORM) break;
    if (r == RTCAN) return RTCAN;
  }
  setSysVarPoint3d(L"LASTPOINT", OdGePoint3d(p[0], p[1], p[2]));
  first = ucsToWcs(OdGePoint3d(p[0], p[1], p[2]));
  for (;;) {
    hxedInitGet(1, ResKeyword(20300, L"First _First").load());
    r = hxedGetPoint(nullptr, ResText(25837, L"\n指定第二个打断点: ").load(), p);
    if (r == RTNORM) break;
    if (r == RTCAN) return RTCAN;
    if (r == RTKWORD) return RTKWORD;
  }
  setSysVarPoint3d(L"LASTPOINT", OdGePoint3d(p[0], p[1], p[2]));
  second = ucsToWcs(OdGePoint3d(p[0], p[1], p[2]));
  return RTNORM;
}

int CHxBreakCmd::computeBreakParams(OdDbCurve* curve, OdGePoint3d& first, OdGePoint3d& second,
                                    OdGeDoubleArray& params, int& pieceIndex) {
  params.clear();
  pieceIndex = -1;
  if (OdDbArc* arc = OdDbArc::cast(curve).get()) {
    const OdGePoint3d c = arc->center();
    bool firstAtCentre = false, secondAtCentre = false, replaced = false;
    for (OdGePoint3d* p : {&first, &second}) {
      if (p->distanceTo(c) >= kTol) continue;
      (p == &first ? firstAtCentre : secondAtCentre) = true;
      OdGePoint3d at;
      if (arc->getPointAtParam(0.0, at) == eOk) {
        *p = at;
        replaced = true;
      } else {
        *p = c + OdGeVector3d(0.001, 0, 0);
      }
    }
    if (firstAtCentre && secondAtCentre && !replaced) return RTFAIL;
  } else if (OdDbCircle* circle = OdDbCircle::cast(curve).get()) {
    const OdGePoint3d c = circle->center();
    int atCentre = 0;
    for (OdGePoint3d* p : {&first, &second}) {
      if (p->distanceTo(c) >= kTol) continue;
      ++atCentre;
      OdGePoint3d at;
      if (circle->getPointAtParam(0.0, at) == eOk) *p = at;
    }
    if (atCentre == 2) {
      print(ResText(25828, L"\n圆弧不能是 360 度").load());
      return RTFAIL;
    }
  }
  OdGeVector3d view;
  int r = lmutads::getCurViewDirection(view);
  if (r != RTNORM) return r;
  if (view.isZeroLength()) view = OdGeVector3d::kZAxis;

  const int kind = curveKind(curve);
  const bool polyline = kind == 3 || kind == 4;
  double start = 0.0, end = 0.0;
  curve->getStartParam(start);
  curve->getEndParam(end);
  auto reject = [&]() {
    if (kind == 4) print(ResText(25829, L"\n至少必须有一个打断点在多段线上。*无效*").load());
    return RTFAIL;
  };
  if (!polyline) {
    OdGePoint3d on;
    if (curve->getClosestPointTo(first, view, on, false) == eOk) first = on;
    if (curve->getClosestPointTo(second, view, on, false) == eOk) second = on;
  } else if (first.distanceTo(second) < kTol) {
    OdGePoint3d on;
    if (curve->getClosestPointTo(first, view, on, false) != eOk) return reject();
    first = second = on;
    double t = 0.0;
    if (curve->getParamAtPoint(first, t) != eOk) return reject();
    if (std::fabs(t - start) < kTol || std::fabs(t - end) < kTol) return reject();
  } else {
    OdGePoint3d a, b;
    if (curve->getClosestPointTo(first, view, a, false) != eOk) return RTFAIL;
    if (curve->getClosestPointTo(second, view, b, false) != eOk) return RTFAIL;
    first = a;
    second = b;
    double t1 = 0.0, t2 = 0.0;
    curve->getParamAtPoint(first, t1);
    curve->getParamAtPoint(second, t2);
    auto near = [](double x, double y) { return std::fabs(x - y) < kTol; };
    if (kind == 3) {
      if (near(t1, t2) && (near(t1, start) || near(t1, end))) return reject();
    } else {
      if ((near(t1, start) && near(t2, end)) || (near(t2, start) && near(t1, end)) ||
          (near(t1, t2) && (near(t1, start) || near(t1, end))))
        return reject();
    }
  }
  double t1 = 0.0, t2 = 0.0;
  if (curve->getParamAtPoint(first, t1) != eOk || curve->getParamAtPoint(second, t2) != eOk) return RTFAIL;
  int message = 0;
  r = breakParameters(kind, curve->isClosed(), curve->isPeriodic(), start, end, t1, t2, params, pieceIndex, message);
  if (message == 25828) print(ResText(25828, L"\n圆弧不能是 360 度").load());
  else if (message == 25842) print(ResText(25842, L"\n无法仅在一点打断闭合的周期性曲线.").load());
  return r;
}

void CHxBreakCmd::classifyDimensionSides(const OdDbObjectIdArray& reactors) {
  sideCodes.assign(reactors.size(), 2);
  for (unsigned k = 0; k < reactors.size(); ++k) {
    OdDbDimAssocPtr assoc;
    if (openDimAssoc(assoc, reactors[k], OdDb::kForRead) != eOk || assoc.isNull()) continue;
    OdDbObjectPtr dim = assoc->dimObjId().openObject(OdDb::kForRead);
    if (!dim.isNull() && dim->isKindOf(OdDb2LineAngularDimension::desc())) continue;
    std::vector<double> values;
    for (int i = 0; i < 4; ++i) {
      OdDbOsnapPointRefPtr ref = assoc->pointRef(i);
      if (!ref.isNull()) values.push_back(referenceParam(ref.get()));
    }
    // Without snap references the dimension counts as lying before the
    // removed part: nothing of it moves.
    if (values.empty()) continue;
    std::sort(values.begin(), values.end());
    if (values.front() > secondBreakParam) sideCodes[k] = 1;
    else if (values.back() > secondBreakParam) sideCodes[k] = 0;
    else sideCodes[k] = 2;
  }
}

void CHxBreakCmd::reassociateDimensions(const OdDbObjectIdArray& reactors, const OdDbObjectId& firstPieceId,
                                        const OdDbObjectId& newCurveId, const OdDbObjectId& curveId, bool lightweight,
                                        bool polyline2dOr3d) {
  (void)firstPieceId;
  if (newCurveId.isNull()) return;
  for (unsigned k = 0; k < reactors.size(); ++k) {
    OdDbDimAssocPtr assoc;
    if (openDimAssoc(assoc, reactors[k], OdDb::kForWrite) != eOk || assoc.isNull()) continue;
    OdDbObjectPtr dim = assoc->dimObjId().openObject(OdDb::kForRead);
    const bool twoLine = !dim.isNull() && dim->isKindOf(OdDb2LineAngularDimension::desc());
    const bool threePoint = !dim.isNull() && dim->isKindOf(OdDb3PointAngularDimension::desc());
    dim = nullptr;
    if ((twoLine || threePoint) && polyline2dOr3d) {
      assoc->removeAssociativity(true);
      print(ResText(20662, L"\n标注已解除关联。").load());
      continue;
    }
    if (twoLine) continue;
    // Only light-weight polylines have side codes; other curves keep their
    // dimensions on the first piece.
    const OdInt32 side = k < sideCodes.size() ? sideCodes[k] : 2;
    for (int i = 0; i < 4; ++i) {
      OdDbOsnapPointRefPtr ref = assoc->pointRef(i);
      if (ref.isNull()) continue;
      OdDbFullSubentPath path;
      ref->getIdPath(path);
      const double w = double(path.subentId().index());
      bool move = false, stop = false;
      switch (ref->osnapType()) {
        case OdDb::kOsModeEnd:
          if (lightweight && path.objectIds().contains(curveId) &&
              (side != 2 || (threePoint && (w - 1) + ref->nearPointParam() > secondBreakParam))) {
            move = true;
            stop = true;
          }
          break;
        case OdDb::kOsModeNear:
        case OdDb::kOsModeStart:
          if (lightweight && (side == 1 || (side == 0 && w - 1 > secondBreakParam))) move = true;
          break;
        default:
          break;
      }
      if (move) {
        OdDbObjectIdArray ids;
        ids.append(newCurveId);
        OdDbFullSubentPath moved(ids, OdDbSubentId(path.subentId().type(),
                                                   OdGsMarker(w - std::trunc(secondBreakParam))));
        ref->setIdPath(moved);
        assoc->setPointRef(i, ref.get());
      }
      if (stop) break;
    }
  }
}

int CHxBreakCmd::breakTrace(OdDbTrace* trace, const OdGePoint3d& first, const OdGePoint3d& second,
                            OdDbObjectIdArray& newIds) {
  OdGePoint3d p[4];
  for (int i = 0; i < 4; ++i)
    if (trace->getPointAt(OdUInt16(i), p[i]) != eOk) return RTERROR;
  OdGeVector3d view;
  if (lmutads::getCurViewDirection(view) != RTNORM) return RTERROR;
  if (view.isZeroLength()) view = OdGeVector3d::kZAxis;
  const OdGeVector3d normal = trace->normal().isZeroLength() ? OdGeVector3d::kZAxis : trace->normal();
  const OdGePlane plane(p[0], normal);
  auto onPlane = [&](const OdGePoint3d& q) {
    OdGePoint3d r;
    return plane.project(q, view, r) ? r : q;
  };
  // The point of line a->b nearest to q seen along dir, and its parameter.
  auto closest = [&](const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& q, const OdGeVector3d& dir,
                     OdGePoint3d& out, double& t) {
    const OdGeVector3d d = b - a;
    const OdGeVector3d dd = d - dir * (d.dotProduct(dir) / std::max(dir.lengthSqrd(), 1e-300));
    const OdGeVector3d qq = (q - a) - dir * ((q - a).dotProduct(dir) / std::max(dir.lengthSqrd(), 1e-300));
    const double l = dd.lengthSqrd();
    if (l < 1e-20) return false;
    t = qq.dotProduct(dd) / l;
    out = a + d * t;
    return true;
  };
  const OdGePoint3d q1 = onPlane(first), q2 = onPlane(second);
  OdGePoint3d f, g, o, t;
  double tf, tg, to, tt;
  if (!closest(p[0], p[2], first, view, f, tf) || !closest(p[0], p[2], second, view, g, tg)) return RTERROR;
  if (!closest(p[1], p[3], first, view, o, to) || !closest(p[1], p[3], second, view, t, tt)) return RTERROR;
  OdGePoint3d qf = q1, qg = q2, qo = q1, qt = q2;
  if (tf > tg) {
    std::swap(f, g);
    std::swap(tf, tg);
    std::swap(qf, qg);
  }
  if (to > tt) {
    std::swap(o, t);
    std::swap(to, tt);
    std::swap(qo, qt);
  }
  // The shorter way across the trace wins at each break.
  double dummy;
  if (qf.distanceTo(f) > qo.distanceTo(o)) {
    if (!closest(p[0], p[2], o, normal, f, dummy)) return RTERROR;
  } else {
    if (!closest(p[1], p[3], f, normal, o, dummy)) return RTERROR;
  }
  if (qg.distanceTo(g) > qt.distanceTo(t)) {
    if (!closest(p[0], p[2], t, normal, g, dummy)) return RTERROR;
  } else {
    if (!closest(p[1], p[3], g, normal, t, dummy)) return RTERROR;
  }
  if (!g.isEqualTo(p[2]) || !t.isEqualTo(p[3])) {
    OdDbTracePtr piece = OdDbTrace::createObject();
    piece->setPropertiesFrom(trace);
    piece->setPointAt(0, g);
    piece->setPointAt(1, t);
    piece->setPointAt(2, p[2]);
    piece->setPointAt(3, p[3]);
    piece->setNormal(trace->normal());
    piece->setThickness(trace->thickness());
    OdDbEntityPtr entity = piece;
    OdDbObjectId id = appendToCurrentSpace(entity, trace->database(), true);
    if (id.isNull()) return RTERROR;
    newIds.append(id);
  }
  if (f.isEqualTo(p[0]) && o.isEqualTo(p[1])) {
    trace->erase();
  } else {
    if (trace->setPointAt(2, f) != eOk || trace->setPointAt(3, o) != eOk) return RTERROR;
  }
  return RTNORM;
}

int CHxBreakCmd::run() {
  OdDbObjectId id;
  OdGePoint3d first, second;
  bool picked = false;
  ads_name selection = {0, 0};
  int r = selectObjectToBreak(id, first, picked, selection);
  if (r != RTNORM) return r;
  ads_name name = {0, 0};
  oddbGetAdsName(name, id);
  auto finish = [&](int status, bool unhighlight) {
    if (unhighlight) hxedRedraw(name, 4);
    hxedSSFree(selection);
    return status;
  };
  if (picked) {
    setSysVarPoint3d(L"LASTPOINT", wcsToUcs(first));
    for (;;) {
      hxedInitGet(1, ResKeyword(20300, L"First _First").load());
      ads_point p = {0, 0, 0};
      r = hxedGetPoint(nullptr, ResText(25835, L"\n指定第二个打断点 或 [第一点(F)]: ").load(), p);
      if (r == RTCAN) return finish(RTCAN, true);
      if (r == RTKWORD) {
        picked = false;
        break;
      }
      if (r == RTNORM) {
        second = ucsToWcs(OdGePoint3d(p[0], p[1], p[2]));
        break;
      }
    }
  }
  if (!picked) {
    r = promptBreakPoints(first, second);
    if (r != RTNORM) return finish(r, true);
  }

  OdDbEntityPtr entity = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
  if (entity.isNull()) {
    print(ResText(25840, L"\n无法打开对象.").load());
    return finish(RTFAIL, true);
  }
  OdDbObjectIdArray newIds;
  if (OdDbTrace* trace = OdDbTrace::cast(entity).get()) {
    r = breakTrace(trace, first, second, newIds);
    entity = nullptr;
    if (r == RTNORM && !newIds.isEmpty()) hxedDrawOrderInherit(id, newIds, 4);
    return finish(r, r != RTNORM);
  }
  OdDbCurvePtr curve = OdDbCurve::cast(entity);
  if (curve.isNull()) return finish(RTERROR, true);

  OdGeDoubleArray params;
  int pieceIndex = -1;
  r = computeBreakParams(curve.get(), first, second, params, pieceIndex);
  if (r != RTNORM) {
    curve->unhighlight();
    return finish(r, true);
  }
  if (pieceIndex == 2) {
    curve->erase();
    return finish(RTNORM, false);
  }
  OdDbObjectIdArray reactors = curve->getPersistentReactors();
  const bool lightweight = curve->isKindOf(OdDbPolyline::desc());
  const bool poly2d3d = isPolyline2dOr3d(curve.get());
  if (lightweight) {
    double a = 0.0, b = 0.0;
    curve->getParamAtPoint(first, a);
    curve->getParamAtPoint(second, b);
    firstBreakParam = std::min(a, b);
    secondBreakParam = std::max(a, b);
    classifyDimensionSides(reactors);
  }
  OdRxObjectPtrArray pieces;
  if (curve->getSplitCurves(params, pieces) != eOk) {
    print(ResText(25841, L"对象无法被打断").load());
    return finish(RTFAIL, true);
  }
  if (pieceIndex >= 0 && pieceIndex < int(pieces.size())) pieces.removeAt(unsigned(pieceIndex));

  OdDbBlockTableRecordPtr owner = OdDbBlockTableRecord::cast(curve->ownerId().openObject(OdDb::kForWrite).get());
  if (owner.isNull()) {
    print(ResText(25841, L"对象无法被打断").load());
    return finish(RTFAIL, true);
  }
  OdDbObjectId firstPieceId = id;
  OdDbObjectId newCurveId;
  for (unsigned i = 0; i < pieces.size(); ++i) {
    OdDbCurvePtr piece = OdDbCurve::cast(pieces[i].get());
    if (piece.isNull()) continue;
    piece->setPropertiesFrom(curve.get(), true);
    if (i == 0) {
      if (piece->isA() == curve->isA()) {
        // The curve takes the piece's shape and keeps its id.
        curve->copyFrom(piece.get());
      } else {
        curve->handOverTo(piece.get(), true, true);
        if (piece->objectId() == id) {
          newIds.append(id);
          curve = piece;
        }
      }
      continue;
    }
    OdDbObjectId pieceId;
    try {
      pieceId = owner->appendOdDbEntity(piece.get());
    } catch (const OdError&) {
      continue;
    }
    if (pieceId.isNull()) continue;
    newIds.append(pieceId);
    if (piece->isKindOf(OdDbLine::desc()) || piece->isKindOf(OdDbArc::desc()) ||
        piece->isKindOf(OdDbPolyline::desc()))
      newCurveId = pieceId;
    if (!reactors.isEmpty())
      reassociateDimensions(reactors, firstPieceId, newCurveId, id, lightweight, poly2d3d);
  }
  // Associative hatches stop following the broken curve.
  for (const OdDbObjectId& reactor : reactors) {
    OdDbObjectPtr o = reactor.openObject(OdDb::kForRead);
    if (!o.isNull() && o->isKindOf(OdDbHatch::desc())) curve->removePersistentReactor(reactor);
  }
  curve = nullptr;
  owner = nullptr;
  if (!newIds.isEmpty()) hxedDrawOrderInherit(id, newIds, 4);
  return finish(RTNORM, false);
}
