// Trim records and cutting-edge intersections: where an object meets its
// edges (texts by their frame, block references by their contents), the
// trim records of a selection, performing a trim record and applying an
// extension record, and the current-settings line.
#include <algorithm>
#include <cmath>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbEllipse.h"
#include "DbHatch.h"
#include "DbLeader.h"
#include "DbMText.h"
#include "DbMline.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbRegion.h"
#include "DbSpline.h"
#include "DbText.h"
#include "DbTransactionManager.h"
#include "DbXline.h"
#include "DimSelectionHelpers.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxxge.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"
#include "trimcmd.h"
#include "trimhatch.h"

namespace {

OdDbObjectId idOfName(const ads_name name) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, name) != eOk) return OdDbObjectId();
  return id;
}

OdGeVector3d toEcs(const OdGeVector3d& v, const OdGeVector3d& n) {
  double in[3] = {v.x, v.y, v.z}, nn[3] = {n.x, n.y, n.z}, out[3] = {v.x, v.y, v.z};
  hxdbWcs2Ecs(in, out, nn, true);
  return OdGeVector3d(out[0], out[1], out[2]);
}

OdGePoint3d toEcs(const OdGePoint3d& p, const OdGeVector3d& n) {
  double in[3] = {p.x, p.y, p.z}, nn[3] = {n.x, n.y, n.z}, out[3] = {p.x, p.y, p.z};
  hxdbWcs2Ecs(in, out, nn, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

// The four corners of a text's box (top left, top right, bottom left,
// bottom right) in world coordinates: its extents taken upright in its own
// plane and turned back.
bool textBoundingPoints(const OdDbText* text, OdGePoint3d pts[4]) {
  OdGeMatrix3d upright = OdGeMatrix3d::worldToPlane(text->normal()) *
                         OdGeMatrix3d::rotation(-text->rotation(), text->normal(), text->position());
  OdSmartPtr<OdDbText> copy = OdDbText::cast(text->clone().get());
  if (copy.isNull() || copy->transformBy(upright) != eOk) return false;
  OdGeExtents3d ext;
  if (copy->getGeomExtents(ext) != eOk) return false;
  const OdGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
  OdGeMatrix3d back = upright.inverse();
  pts[0] = back * OdGePoint3d(lo.x, hi.y, lo.z);
  pts[1] = back * OdGePoint3d(hi.x, hi.y, lo.z);
  pts[2] = back * OdGePoint3d(lo.x, lo.y, lo.z);
  pts[3] = back * OdGePoint3d(hi.x, lo.y, lo.z);
  return true;
}

// Splines are joined end to end by the spline joiner of JOIN; until the
// family of JOIN provides it, this join stands in: the second spline
// continues the first where an end of one meets an end of the other (the
// drawing library's point tolerance), the first changed in place into one
// curve of the higher degree. False, with nothing changed, when no ends
// meet.
bool joinSplineEnds(OdDbSpline* first, const OdDbSpline* second) {
  OdGePoint3d a0, a1, b0, b1;
  if (first->getStartPoint(a0) != eOk || first->getEndPoint(a1) != eOk || second->getStartPoint(b0) != eOk ||
      second->getEndPoint(b1) != eOk)
    return false;
  OdDbSplinePtr lead = OdDbSpline::cast(first->clone().get());
  OdDbSplinePtr tail = OdDbSpline::cast(second->clone().get());
  if (lead.isNull() || tail.isNull()) return false;
  if (a1.isEqualTo(b0)) {
  } else if (a1.isEqualTo(b1)) {
    tail->reverseCurve();
  } else if (a0.isEqualTo(b1)) {
    std::swap(lead, tail);
  } else if (a0.isEqualTo(b0)) {
    tail->reverseCurve();
    std::swap(lead, tail);
  } else {
    return false;
  }
  int degree = std::max(lead->degree(), tail->degree());
  if (lead->degree() < degree) lead->setDegree(degree);
  if (tail->degree() < degree) tail->setDegree(degree);
  int d1, d2;
  bool r1, r2, c1, c2, p1, p2;
  OdGePoint3dArray cp1, cp2;
  OdGeDoubleArray k1, k2, w1, w2;
  double ct, kt;
  lead->getNurbsData(d1, r1, c1, p1, cp1, k1, w1, ct, kt);
  tail->getNurbsData(d2, r2, c2, p2, cp2, k2, w2, ct, kt);
  if (d1 != d2 || cp1.isEmpty() || cp2.isEmpty() || k1.isEmpty() || k2.size() < unsigned(d2 + 1)) return false;
  // Knots: the first's without its last, then the second's after its first
  // d + 1, moved on to continue where the first ends.
  OdGeDoubleArray knots;
  for (unsigned i = 0; i + 1 < k1.size(); ++i) knots.append(k1[i]);
  const double shift = k1.last() - k2[0];
  for (unsigned i = unsigned(d2) + 1; i < k2.size(); ++i) knots.append(k2[i] + shift);
  OdGePoint3dArray ctrl = cp1;
  for (unsigned i = 1; i < cp2.size(); ++i) ctrl.append(cp2[i]);
  OdGeDoubleArray weights;
  const bool rational = r1 || r2;
  if (rational) {
    for (unsigned i = 0; i < cp1.size(); ++i) weights.append(r1 && i < w1.size() ? w1[i] : 1.0);
    double scale = r2 && !w2.isEmpty() ? weights.last() / w2[0] : 1.0;
    for (unsigned i = 1; i < cp2.size(); ++i) weights.append((r2 && i < w2.size() ? w2[i] : 1.0) * scale);
  }
  return first->setNurbsData(degree, rational, false, false, ctrl, knots, weights) == eOk;
}

}  // namespace

TrimCurveKind trimCurveKind(const OdDbCurve* curve) {
  if (curve->isKindOf(OdDbXline::desc())) return kTrimXline;
  if (curve->isKindOf(OdDbRay::desc())) return kTrimRay;
  if (!curve->isClosed()) return kTrimOpenCurve;
  if (curve->isKindOf(OdDbCircle::desc()) || curve->isKindOf(OdDbEllipse::desc()) ||
      curve->isKindOf(OdDbPolyline::desc()))
    return kTrimClosedSimple;
  if (curve->isKindOf(OdDb2dPolyline::desc()) || curve->isKindOf(OdDb3dPolyline::desc()) ||
      curve->isKindOf(OdDbSpline::desc()))
    return kTrimClosedPolyline;
  return kTrimClosedOther;
}

int CHxTrimCmd::buildTrimRecord(const OdDbCurve* curve, const OdGePoint3dArray& picks, OdArray<double>& crossings,
                                TrimRecord& record) {
  if (!curve || crossings.isEmpty()) return 0;
  OdArray<double> pickParams;
  pickParameters(curve, picks, pickParams);
  if (pickParams.isEmpty()) return 0;
  TrimCurveKind kind = trimCurveKind(curve);
  double start = 0, end = 0;
  if ((kind == kTrimRay || kind == kTrimOpenCurve) &&
      (curve->getStartParam(start) != eOk || curve->getEndParam(end) != eOk))
    return 0;
  return buildTrimRecordFromParams(kind, start, end, pickParams, crossings, record);
}

OdDbPolyline* makeTextFrame(const OdDbEntity* entity) {
  OdGeVector3d N, D, P;
  OdGePoint3d B;
  double W = 0, H = 0, M = 0;
  bool mirrorX = false, mirrorY = false;
  if (const OdDbMText* mt = OdDbMText::cast(entity).get()) {
    N = mt->normal();
    D = toEcs(mt->direction(), N);
    OdGePoint3d L = toEcs(mt->location(), N);
    W = std::max(mt->actualWidth(), mt->width());
    H = std::max(mt->actualHeight(), mt->height());
    if (H == 0) {
      OdGeExtents3d ext;
      if (mt->getGeomExtents(ext) == eOk) H = ext.maxPoint().y - ext.minPoint().y;
    }
    M = mt->textHeight() * 2.0 / 3.0;
    if (!D.isZeroLength()) D.normalize();
    P = OdGeVector3d(-D.y, D.x, 0);
    switch (int(mt->attachment())) {
      case 1: B = L - P * H; break;
      case 2: B = L - D * (W / 2) - P * H; break;
      case 3: B = L - D * W - P * H; break;
      case 4: B = L - P * (H / 2); break;
      case 5: B = L - D * (W / 2) - P * (H / 2); break;
      case 6: B = L - D * W - P * (H / 2); break;
      case 8: B = L - D * (W / 2); break;
      case 9: B = L - D * W; break;
      default: B = L; break;
    }
  } else if (const OdDbText* t = OdDbText::cast(entity).get()) {
    N = t->normal();
    OdGeVector3d x = ucsXDir();
    double toUcsX = N.perpVector().angleTo(x, N);
    D = x.rotateBy(t->rotation() - toUcsX, N);
    D = toEcs(D, N);
    if (!D.isZeroLength()) D.normalize();
    P = OdGeVector3d(-D.y, D.x, 0);
    OdGePoint3d pts[4];
    if (!textBoundingPoints(t, pts)) return nullptr;
    W = pts[0].distanceTo(pts[1]);
    H = pts[0].distanceTo(pts[2]);
    B = toEcs(pts[2], N);
    M = H / 2;
    // The box is taken as it lies: a mirrored text's box needs no turning.
    (void)mirrorX;
    (void)mirrorY;
  } else {
    return nullptr;
  }
  OdGePoint3d Q0 = B + P * ((2 * H + M) / 2) - D * (M / 2);
  OdGePoint3d Q1 = Q0 - P * (M + H);
  OdGePoint3d Q2 = Q1 + D * (M + W);
  OdGePoint3d Q3 = Q0 + D * (M + W);
  OdDbPolylinePtr frame = OdDbPolyline::createObject();
  frame->setNormal(N);
  frame->setElevation(Q0.z);
  const OdGePoint3d q[4] = {Q0, Q1, Q2, Q3};
  for (unsigned i = 0; i < 4; ++i) frame->addVertexAt(i, OdGePoint2d(q[i].x, q[i].y));
  frame->setClosed(true);
  frame->addRef();
  return frame.get();
}

void CHxTrimCmd::intersectWithEdge(const OdDbCurve* object, const OdDbEntity* edge, OdArray<double>& params) {
  if (!object || !edge) return;
  OdDbEntityPtr frame;
  if (edge->isKindOf(OdDbMText::desc()) || edge->isKindOf(OdDbText::desc())) {
    OdDbPolyline* f = makeTextFrame(edge);
    if (!f) return;
    frame = OdDbEntityPtr(f, kOdRxObjAttach);
    edge = frame.get();
  }
  if (projMode != 0) {
    OdGePlane plane;
    projectionPlane(plane);
    hxIntersectWith(object, edge, intersectMode(), plane, params, 0, 0);
  } else {
    hxIntersectWith(object, edge, intersectMode(), params, 0, 0);
  }
}

void dropFarBlockEntities(const OdDbEntity* object, OdRxObjectPtrArray& entities) {
  OdGeExtents3d objExt;
  if (!object || object->getGeomExtents(objExt) != eOk) return;
  const OdGeTol& tol = OdGeContext::gTol;
  const double gap = tol.equalVector();
  for (unsigned i = entities.size(); i-- > 0;) {
    const OdDbEntity* ent = OdDbEntity::cast(entities[i].get()).get();
    OdGeExtents3d ext;
    if (!ent || ent->getGeomExtents(ext) != eOk) continue;
    const OdGePoint3d a0 = objExt.minPoint(), a1 = objExt.maxPoint(), b0 = ext.minPoint(), b1 = ext.maxPoint();
    bool apart = b0.x > a1.x + gap || a0.x > b1.x + gap || b0.y > a1.y + gap || a0.y > b1.y + gap ||
                 b0.z > a1.z + gap || a0.z > b1.z + gap;
    if (apart) entities.removeAt(i);
  }
}

void CHxTrimCmd::intersectWithBlockEdge(const OdDbCurve* object, const OdDbBlockReference* edge,
                                        OdArray<double>& params) {
  if (!object || !edge) return;
  OdRxObjectPtrArray parts;
  if (edge->explode(parts) != eOk) return;
  if (intersectMode() == OdDb::kOnBothOperands && !parts.isEmpty()) dropFarBlockEntities(object, parts);
  for (const OdRxObjectPtr& part : parts) {
    if (const OdDbBlockReference* inner = OdDbBlockReference::cast(part.get()).get())
      intersectWithBlockEdge(object, inner, params);
    else if (const OdDbEntity* ent = OdDbEntity::cast(part.get()).get())
      intersectWithEdge(object, ent, params);
  }
}

void CHxTrimCmd::collectTrimRecords(const OdDbObjectIdArray& edges, const ads_name set, OdArray<TrimRecord*>& out,
                                    bool quiet, OdRxObjectPtrArray* pieces) {
  OdGePlane plane;
  projectionPlane(plane);
  long n = 0;
  if (hxedSSLength(set, &n) != RTNORM) return;
  const wchar_t* cannotTrim = L"";
  ResText cannotTrimText(25060, L"\n无法修剪此对象。\n");
  cannotTrim = cannotTrimText.load();
  for (long i = 0; i < n; ++i) {
    ads_name e;
    if (hxedSSName(set, OdInt32(i), e) != RTNORM) continue;
    OdDbObjectId id = idOfName(e);
    if (id.isNull()) continue;
    if (lmutads::isRefEditting() && !lmutads::isObjInWorkset(id, 0)) continue;
    OdDbEntityPtr probe = OdDbEntity::cast(id.openObject().get());
    if (probe.isNull()) continue;
    auto is = [&](OdRxClass* c) { return c && probe->isKindOf(c); };
    bool accepted = (is(OdDbCurve::desc()) || is(OdDbMline::desc()) || is(OdDbHatch::desc()) ||
                     is(OdDbRotatedDimension::desc()) || is(OdDbAlignedDimension::desc()) ||
                     is(OdDbOrdinateDimension::desc()) || is(OdDb3dSolid::desc())) &&
                    !is(OdDbLeader::desc());
    probe.release();
    if (!accepted) {
      if (!quiet) hxutPrintf(L"%s", cannotTrim);
      continue;
    }
    OdGePoint3dArray picks;
    int method = 0;
    getSelectionPickPoints(set, i, picks, method);
    pickMethod = method;
    if (picks.isEmpty()) continue;
    OdDbEntityPtr ent = OdDbEntity::cast(id.openObject().get());
    if (ent.isNull()) continue;
    if (const OdDbCurve* curve = OdDbCurve::cast(ent.get()).get()) {
      OdArray<double> params;
      for (const OdDbObjectId& edgeId : edges) {
        // An object meets itself everywhere; it is no edge of its own.
        if (edgeId == id) continue;
        OdDbEntityPtr edge = OdDbEntity::cast(edgeId.openObject().get());
        if (edge.isNull()) continue;
        if (const OdDbBlockReference* ref = OdDbBlockReference::cast(edge.get()).get())
          intersectWithBlockEdge(curve, ref, params);
        else
          intersectWithEdge(curve, edge.get(), params);
      }
      if (params.isEmpty()) {
        if (!quiet) hxutPrintf(L"%s", ResText(25058, L"\n对象未与边相交。\n").load());
      } else if (params.size() == 1 && curve->isKindOf(OdDbCircle::desc())) {
        if (!quiet) hxutPrintf(L"%s", ResText(27577, L"\n圆必须相交两次。\n").load());
      } else if (params.size() == 1 && curve->isClosed()) {
        if (!quiet) hxutPrintf(L"%s", ResText(27578, L"\n曲线必须至少与剪切边相交两次。\n").load());
      } else {
        TrimRecord* record = new TrimRecord(id, tolerance);
        if (buildTrimRecord(curve, picks, params, *record)) out.append(record);
        else delete record;
      }
    } else if (OdDbDimension* dim = OdDbDimension::cast(ent.get()).get()) {
      if (dim->isKindOf(OdDbRotatedDimension::desc()) || dim->isKindOf(OdDbAlignedDimension::desc()) ||
          dim->isKindOf(OdDbOrdinateDimension::desc()))
        trimDimension(dim, edges, intersectMode(), picks, quiet, pieces);
      else if (!quiet)
        hxutPrintf(L"%s", cannotTrim);
    } else if (const OdDbHatch* hatch = OdDbHatch::cast(ent.get()).get()) {
      if (TrimRecord* record = trimHatch(hatch, edges, picks, quiet)) out.append(record);
    }
  }
}

int performTrimRecord(TrimRecord& record, OdDbObjectIdArray& resultIds) {
  OdDbEntityPtr ent = OdDbEntity::cast(record.objectId.openObject(OdDb::kForWrite).get());
  if (ent.isNull()) return -5004;
  if (record.hatchTrim) {
    OdDbHatch* hatch = OdDbHatch::cast(ent.get()).get();
    if (!hatch || !applyHatchTrim(record.hatchTrim, hatch)) return -5004;
    return RTNORM;
  }
  OdDbCurve* curve = OdDbCurve::cast(ent.get()).get();
  if (!curve) return -5004;
  OdSmartPtr<OdDbBlockTableRecord> owner = OdDbBlockTableRecord::cast(curve->ownerId().openObject(OdDb::kForWrite).get());
  if (owner.isNull()) return -5004;
  OdRxObjectPtrArray pieces;
  OdGeDoubleArray params;
  for (double p : record.splitParams) params.append(p);
  if (curve->getSplitCurves(params, pieces) != eOk || pieces.size() == 1) return -5004;
  const unsigned count = pieces.size();
  OdRxObjectPtrArray kept;
  for (unsigned k = 0; k < count; ++k)
    if (std::find(record.removals.begin(), record.removals.end(), OdInt32(k)) == record.removals.end())
      kept.append(pieces[k]);
  pieces.clear();
  bool first = true;
  for (const OdRxObjectPtr& obj : kept) {
    OdDbEntity* piece = OdDbEntity::cast(obj.get()).get();
    if (!piece) continue;
    piece->setPropertiesFrom(curve, true);
    if (first) {
      curve->handOverTo(piece, true, true);
      first = false;
    } else {
      owner->appendOdDbEntity(piece);
    }
    resultIds.append(piece->objectId());
  }
  return RTNORM;
}

int applyExtendRecord(const ExtendRecord& record) {
  OdDbDatabase* db = record.objectId.database();
  OdDbTransactionManager* tm = db ? db->transactionManager() : nullptr;
  if (!tm) return -5004;
  tm->startTransaction();
  OdDbObjectPtr obj = tm->getObject(record.objectId, OdDb::kForWrite);
  OdDbCurve* curve = obj.isNull() ? nullptr : OdDbCurve::cast(obj.get()).get();
  OdDbObjectPtr owner = curve ? tm->getObject(curve->ownerId(), OdDb::kForWrite) : OdDbObjectPtr();
  if (!curve || owner.isNull()) {
    obj.release();
    owner.release();
    tm->abortTransaction();
    return -5004;
  }
  OdResult r = eOk;
  OdDbSpline* spline = OdDbSpline::cast(curve).get();
  if (record.extendStart)
    r = spline ? extendSplineEnd(spline, true, record.startTarget) : curve->extend(true, record.startTarget);
  if (r == eOk && record.extendEnd)
    r = spline ? extendSplineEnd(spline, false, record.endTarget) : curve->extend(false, record.endTarget);
  obj.release();
  owner.release();
  // An end that could not move leaves the whole object as it was.
  if (r != eOk) {
    tm->abortTransaction();
    return -5004;
  }
  tm->endTransaction();
  return RTNORM;
}

OdResult extendSplineEnd(OdDbSpline* spline, bool atStart, const OdGePoint3d& target) {
  if (!spline) return eNullEntityPointer;
  const bool wasFitType = spline->type() == OdDbSpline::kFitPoints;
  OdGePoint3d end;
  OdResult r = atStart ? spline->getStartPoint(end) : spline->getEndPoint(end);
  if (r != eOk) return r;
  OdDbSplinePtr piece = OdDbSpline::createObject();
  OdGePoint3dArray fit;
  fit.append(end);
  fit.append(target);
  r = piece->setFitData(fit, 3, 0.0, OdGeVector3d(), OdGeVector3d());
  if (r != eOk) return r;
  if (!joinSplineEnds(spline, piece.get())) return eInvalidInput;
  if (wasFitType) spline->setType(OdDbSpline::kFitPoints);
  return eOk;
}

OdString CHxTrimCmd::formatSettings() {
  OdString projection;
  if (projMode == 0) projection = ResText(25062, L"无").load();
  else if (projMode == 1) projection = L"UCS";
  else if (projMode == 2) projection = ResText(25063, L"视图").load();
  OdString edge = edgeMode == 1 ? OdString(ResText(25064, L"延伸").load()) : OdString(ResText(25062, L"无").load());
  OdGeVector3d dir = OdGeVector3d::kZAxis;
  getSysVarVector(L"VIEWDIR", dir);
  const bool plan = dir.isParallelTo(OdGeVector3d::kZAxis, OdGeContext::gTol);
  ResText format = plan ? ResText(25065, L"\n当前设置:投影=%s, 边=%s\n")
                        : ResText(25066, L"\n视图与 UCS 不平行。命令的结果可能不明显。\n当前设置:投影=%s, 边=%s\n");
  return odFormatWide(format.load(), projection.c_str(), edge.c_str()).c_str();
}
