#include "measurecmd.h"

#include <cmath>
#include <cwchar>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbAnnotationScale.h"
#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "DbHostAppServices.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSpline.h"
#include "DbSymbolTable.h"
#include "DbVertex.h"
#include "DbXline.h"
#include "EntityHelpers.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsDb.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"
#include "lmutadsView.h"

DW_DEFINE_COMMAND_ENTRY(CHxMeasureCmdImpl, L"MeasureCmd")

namespace {

const double kPi = 3.141592653589793;

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

OdGePoint3d ucsToWcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGeVector3d wcsToUcsVector(const OdGeVector3d& v) {
  double in[3] = {v.x, v.y, v.z}, out[3] = {v.x, v.y, v.z};
  hxdbWcs2Ucs(in, out, true);
  return OdGeVector3d(out[0], out[1], out[2]);
}

void printText(const wchar_t* text) { hxutPrintf(L"%s", text); }

// The curve of a pick: a curve other than an infinite line, or the owner
// of an old-style polyline's vertex (the name is then replaced).
bool measurable(ads_name& name) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, name) != eOk) return false;
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  if (o.isNull()) return false;
  if (o->isKindOf(OdDbCurve::desc())) return !o->isKindOf(OdDbXline::desc()) && !o->isKindOf(OdDbRay::desc());
  if (o->isKindOf(OdDb2dVertex::desc()) || o->isKindOf(OdDb3dPolylineVertex::desc())) {
    OdDbObjectPtr owner = o->ownerId().openObject(OdDb::kForRead);
    if (owner.isNull() || !owner->isKindOf(OdDbCurve::desc())) return false;
    return oddbGetAdsName(name, owner->objectId()) == eOk;
  }
  return false;
}

// Appends a mark to the current space of the working drawing and records
// it in the made set.
void appendMark(OdDbEntity* mark, ads_name madeSet) {
  OdDbDatabase* db = oddbHostApplicationServices() ? oddbHostApplicationServices()->workingDatabase() : nullptr;
  if (!db) return;
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForWrite).get());
  if (space.isNull()) return;
  OdDbObjectId id;
  try {
    id = space->appendOdDbEntity(mark);
  } catch (const OdError&) {
    return;
  }
  if (id.isNull()) return;
  ads_name name = {0, 0};
  if (oddbGetAdsName(name, id) == eOk) hxedSSAdd(name, madeSet, madeSet);
}

}  // namespace

double measureQuadrantAngle(double x, double y) {
  if (std::fabs(x) < 1e-8) {
    if (std::fabs(y) < 1e-8) return -kPi / 2;
    return y > 0 ? kPi / 2 : 3 * kPi / 2;
  }
  double a = std::atan(y / x);
  return x < 0 ? a + kPi : a;
}

bool measureBlockNameValid(const OdString& name) {
  return !name.isEmpty() && std::wcspbrk(name.c_str(), L",/`<>?;'\":\\|=*") == nullptr;
}

int measureYesNo(const OdArray<OdString>& keywords, const OdString& answer) {
  if (answer == L"_") return -1;
  for (const OdString& k : keywords) {
    if (answer.getLength() > k.getLength()) continue;
    if (k.left(answer.getLength()).iCompare(answer.c_str()) != 0) continue;
    return k.iCompare(L"Yes") == 0 || k.iCompare(L"_Yes") == 0 ? 1 : 0;
  }
  return -1;
}

CHxMeasureCmdImpl::CHxMeasureCmdImpl() {
  ucsNormalVector(normal);
  if (normal.isZeroLength()) normal = OdGeVector3d::kZAxis;
  yesNoKeywords.append(OdString(L"Yes"));
  yesNoKeywords.append(OdString(L"NO"));
  yesNoKeywords.append(OdString(L"_Yes"));
  yesNoKeywords.append(OdString(L"_NO"));
  ucsRotation = normal.perpVector().angleTo(ucsXDir(), normal);
}

CHxMeasureCmdImpl::~CHxMeasureCmdImpl() = default;

bool CHxMeasureCmdImpl::startFromFarEnd(double totalLength, const OdDbCurve* curve) const {
  OdGeVector3d view;
  if (!curve || lmutads::getCurViewDirection(view) != RTNORM) return false;
  OdGePoint3d onCurve;
  if (curve->getClosestPointTo(ucsToWcs(pickPoint), view, onCurve, false) != eOk) return false;
  double l = 0.0;
  if (curve->getDistAtPoint(onCurve, l) != eOk) return false;
  return l >= 0.5 * totalLength;
}

template <class Make>
int CHxMeasureCmdImpl::placeMarks(double d, const ads_name curveName, bool pointsForm, Make make) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, curveName) != eOk) return RTERROR;
  OdDbCurvePtr curve = OdDbCurve::cast(id.openObject(OdDb::kForRead).get());
  if (curve.isNull()) return RTERROR;
  double endParam = 0.0, total = 0.0;
  curve->getEndParam(endParam);
  curve->getDistAtParam(endParam, total);
  if (d <= 1e-6) {
    printText(ResText(20799, L"\n对象太长。").load());
    return RTNORM;
  }
  if (pointsForm && std::fabs(total - d) < 1e-10) total = d;
  if (d > total) {
    printText(ResText(20794, L"\n对象不是该长度。").load());
    return RTNORM;
  }
  const double count = std::trunc(total / d);
  if (count > 32767) {
    printText(ResText(20799, L"\n对象太长。").load());
    return RTNORM;
  }
  const int n = int(count);
  const bool circle = curve->isKindOf(OdDbCircle::desc());
  for (int i = 1; i <= n; ++i) {
    const double dist = !circle && startFromFarEnd(total, curve.get()) ? total - i * d : i * d;
    OdGePoint3d at;
    if (curve->getPointAtDist(dist, at) != eOk) continue;
    OdDbEntityPtr mark = make(curve.get(), i, n, at);
    if (!mark.isNull()) appendMark(mark.get(), madeSet);
  }
  return RTNORM;
}

int CHxMeasureCmdImpl::measureWithPoints(double length, const ads_name curve) {
  return placeMarks(length, curve, true, [&](const OdDbCurve* c, int, int, const OdGePoint3d& at) {
    OdDbPointPtr point = OdDbPoint::createObject();
    point->setPosition(at);
    if (c->isKindOf(OdDbEllipse::desc()) || c->isKindOf(OdDbPolyline::desc()) || c->isKindOf(OdDbLeader::desc()) ||
        c->isKindOf(OdDbSpline::desc())) {
      point->setNormal(OdGeVector3d::kZAxis);
    } else if (const OdDbArc* arc = OdDbArc::cast(c).get()) {
      point->setNormal(arc->normal());
    } else {
      point->setNormal(normal);
      point->setEcsRotation(2 * kPi - ucsRotation);
    }
    return OdDbEntityPtr(point);
  });
}

int CHxMeasureCmdImpl::measureWithBlocks(double length, const ads_name curveName, const OdDbObjectId& blockId,
                                         bool aligned) {
  int vertexCount = 0;
  {
    OdDbObjectId id;
    if (oddbGetObjectId(id, curveName) == eOk) {
      OdDb3dPolylinePtr poly = OdDb3dPolyline::cast(id.openObject(OdDb::kForRead).get());
      if (!poly.isNull())
        for (OdDbObjectIteratorPtr it = poly->vertexIterator(); !it->done(); it->step()) ++vertexCount;
    }
  }
  OdDbDatabase* db = currentDatabase();
  return placeMarks(length, curveName, false, [&](const OdDbCurve* c, int i, int, const OdGePoint3d& at) {
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(blockId);
    OdDbObjectContextInterfacePtr contexts =
        OdDbObjectContextInterface::cast(ref->queryX(OdDbObjectContextInterface::desc()));
    if (!contexts.isNull() && db) {
      OdDbObjectContextManagerPtr manager = db->objectContextManager();
      OdDbObjectContextCollectionPtr scales =
          manager.isNull() ? OdDbObjectContextCollectionPtr() : manager->contextCollection(ODDB_ANNOTATIONSCALES_COLLECTION);
      OdDbObjectContextPtr current = scales.isNull() ? OdDbObjectContextPtr() : scales->currentContext();
      if (!current.isNull()) contexts->addContext(ref.get(), *current);
    }
    OdGeVector3d tangent;
    double param = 0.0;
    if (c->getParamAtPoint(at, param) != eOk || c->getFirstDeriv(param, tangent) != eOk) tangent = OdGeVector3d::kXAxis;
    const double quadrant = measureQuadrantAngle(tangent.x, tangent.y);
    const OdGeVector3d ucsTangent = wcsToUcsVector(tangent);
    const double ucsAngle = measureQuadrantAngle(ucsTangent.x, ucsTangent.y);
    const double r = ucsRotation;
    auto parallelToZ = [&]() { return ref->normal().isParallelTo(OdGeVector3d::kZAxis, OdGeContext::gTol); };
    if (c->isKindOf(OdDbPolyline::desc())) {
      ref->setNormal(OdGeVector3d::kZAxis);
      if (aligned) ref->setRotation(r + ucsAngle);
    } else if (const OdDb2dPolyline* p2 = OdDb2dPolyline::cast(c).get()) {
      ref->setNormal(p2->normal());
      if (aligned) ref->setRotation(parallelToZ() ? quadrant : r + ucsAngle);
      else if (!parallelToZ()) ref->setRotation(r);
    } else if (const OdDb3dPolyline* p3 = OdDb3dPolyline::cast(c).get()) {
      ref->setNormal(normal);
      double a = ucsAngle;
      if (p3->isClosed() && vertexCount == 2 && i > vertexCount / 2) a = std::fabs(kPi - a);
      ref->setRotation(aligned ? r + a : r);
    } else if (const OdDbArc* arc = OdDbArc::cast(c).get()) {
      ref->setNormal(arc->normal());
      if (aligned) ref->setRotation(r + ucsAngle);
      else if (!parallelToZ()) ref->setRotation(r);
    } else if (const OdDbCircle* circle = OdDbCircle::cast(c).get()) {
      ref->setNormal(circle->normal());
      if (aligned) ref->setRotation(r + ucsAngle);
      else if (!parallelToZ()) ref->setRotation(r);
    } else if (c->isKindOf(OdDbEllipse::desc()) || c->isKindOf(OdDbLeader::desc()) || c->isKindOf(OdDbSpline::desc())) {
      ref->setNormal(OdGeVector3d::kZAxis);
      if (aligned) ref->setRotation(r + ucsAngle);
    } else if (const OdDbLine* line = OdDbLine::cast(c).get()) {
      ref->setNormal(line->normal());
      if (aligned) ref->setRotation(quadrant);
      else if (!parallelToZ()) ref->setRotation(r);
    }
    ref->setPosition(at);
    return OdDbEntityPtr(ref);
  });
}

int CHxMeasureCmdImpl::askBlockOptions(const ads_name curve) {
  OdDbDatabase* db = currentDatabase();
  short textEval = 0;
  getSysVarShort(L"TEXTEVAL", textEval);
  const bool fromProgram = lmutads::isCalledLispOrArx();
  // TEXTEVAL is set for the first asking only and given back when the
  // command ends, whatever way it ends.
  if (textEval == 0 && fromProgram) saveSysVar(L"TEXTEVAL");
  OdDbObjectId blockId;
  for (bool first = true;; first = false) {
    if (textEval == 0 && fromProgram) setSysVarShort(L"TEXTEVAL", first ? 1 : 0);
    hxedInitGet(1, nullptr);
    wchar_t answer[261] = {0};
    int r = hxedGetString(1, ResText(20790, L"\n输入要插入的块名: ").load(), answer, 260);
    if (r == RTCAN) return RTCAN;
    if (r != RTNORM) continue;
    OdString name = answer;
    name.trimLeft();
    name.trimRight();
    if (!measureBlockNameValid(name)) {
      printText(ResText(20796, L"\n块名无效。").load());
      hxedTerminalLsp(0);
      continue;
    }
    OdDbSymbolTablePtr blocks =
        db ? OdDbSymbolTable::cast(db->getBlockTableId().openObject(OdDb::kForRead).get()) : OdDbSymbolTablePtr();
    blockId = blocks.isNull() ? OdDbObjectId() : blocks->getAt(name, false);
    if (blockId.isNull()) {
      hxutPrintf(ResText(20797, L"\n找不到块“%s”。").load(), name.c_str());
      hxedTerminalLsp(0);
      continue;
    }
    break;
  }
  bool aligned = true;
  for (;;) {
    hxedInitGet(1, nullptr);
    wchar_t answer[261] = {0};
    int r = hxedGetString(0, ResText(20791, L"\n是否对齐块和对象？[是(Y)/否(N)] <Y>: ").load(), answer, 260);
    if (r == RTCAN) return RTCAN;
    if (r != RTNORM) continue;
    if (!answer[0]) break;
    int yes = measureYesNo(yesNoKeywords, OdString(answer));
    if (yes >= 0) {
      aligned = yes == 1;
      break;
    }
    printText(ResText(20800, L"\n请回答“是”或“否”。").load());
    hxedTerminalLsp(0);
  }
  for (;;) {
    hxedInitGet(6, nullptr);
    double length = 0.0;
    int r = hxedGetDist(nullptr, ResText(20792, L"\n指定线段长度: ").load(), &length);
    if (r == RTNORM) {
      if (length <= 0) {
        printText(ResText(20795, L"值必须为 正且非零。").load());
        continue;
      }
      measureWithBlocks(length, curve, blockId, aligned);
      return RTNORM;
    }
    if (r == RTNONE || r == RTKWORD) {
      printText(ResText(20801, L"\n需要数值距离或两点。").load());
      continue;
    }
    return r;
  }
}

int CHxMeasureCmdImpl::execute() {
  if (hxedSSAdd(nullptr, nullptr, madeSet) != RTNORM) return RTERROR;
  auto endWithPrevious = [&]() {
    lmutads::hxedSSSetPrevious(madeSet);
    hxedSSFree(madeSet);
  };
  hxedInitGet(0, nullptr);
  ads_name picked = {0, 0};
  ads_point at = {0, 0, 0};
  ads_matrix xform;
  resbuf* nesting = nullptr;
  int r = hxedNEntSelP(ResText(20788, L"\n选择要定距等分的对象: ").load(), picked, at, 0, xform, &nesting);
  if (r != RTNORM) {
    if (r == RTERROR) printText(ResText(20803, L"*无效*").load());
    endWithPrevious();
    return r;
  }
  pickPoint = OdGePoint3d(at[0], at[1], at[2]);
  if (lmutads::isObjLocked(picked, 1)) {
    printText(ResText(20802, L"\n该对象在锁定的图层上。\n*无效*\n").load());
    hxedSSFree(madeSet);
    odutRelRb(nesting);
    hxedTerminalLsp(0);
    return RTNORM;
  }
  if (lmutads::isRefEditting() && lmutads::isObjInWorkset(picked, 0) != 1) {
    printText(ResText(254661, L"\n此对象不在工作集中。").load());
    hxedSSFree(madeSet);
    odutRelRb(nesting);
    return RTNORM;
  }
  if (nesting) {
    odutRelRb(nesting);
    printText(ResText(20793, L"\n无法定距等分该对象。*无效*").load());
    hxedSSFree(madeSet);
    return RTNORM;
  }
  if (!measurable(picked)) {
    printText(ResText(20793, L"\n无法定距等分该对象。*无效*").load());
    hxedSSFree(madeSet);
    hxedTerminalLsp(0);
    return RTNORM;
  }
  edHighlightSelection(picked, true);
  int status = RTNORM;
  for (;;) {
    hxedInitGet(7, ResKeyword(30000, L"Block _Block").load());
    double length = 0.0;
    r = hxedGetDist(nullptr, ResText(20789, L"\n指定线段长度或 [块(B)]: ").load(), &length);
    if (r == RTNORM) {
      if (length > 0) {
        measureWithPoints(length, picked);
        status = RTNORM;
        break;
      }
      printText(ResText(20795, L"值必须为 正且非零。").load());
      continue;
    }
    if (r == RTKWORD) {
      status = askBlockOptions(picked);
      break;
    }
    if (r == RTCAN) {
      edHighlightSelection(picked, false);
      hxedSSFree(madeSet);
      return RTCAN;
    }
    printText(ResText(20798, L"\n需要数值距离、两点或选项关键字。").load());
    hxedTerminalLsp(0);
  }
  edHighlightSelection(picked, false);
  endWithPrevious();
  return status;
}
