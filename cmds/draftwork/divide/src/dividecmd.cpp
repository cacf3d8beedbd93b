#include "dividecmd.h"

#include <cmath>
#include <string>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSpline.h"
#include "DbXline.h"
#include "ModuleRegistry.h"
#include "PromptHelpers.h"
#include "ResText.h"
#include "RxClass.h"
#include "hxdbStatus.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsDb.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(CHxDivideCmd, L"DivideCmd")

namespace {

const int kMinCount = 2;
const int kMaxCount = 32767;

bool divisible(const OdDbObject* o) {
  return o && o->isKindOf(OdDbCurve::desc()) && !o->isKindOf(OdDbXline::desc()) && !o->isKindOf(OdDbRay::desc());
}

OdGeVector3d toUcsVector(const OdGeVector3d& v) {
  double in[3] = {v.x, v.y, v.z}, out[3] = {v.x, v.y, v.z};
  hxdbWcs2Ucs(in, out, true);
  return OdGeVector3d(out[0], out[1], out[2]);
}

OdDbObjectId appendToWorkingSpace(OdDbEntity* e) {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return OdDbObjectId();
  OdSmartPtr<OdDbEntity> p(e);
  return appendToCurrentSpace(p, db, true);
}

}  // namespace

std::vector<double> divideDistances(double length, int count, bool closed) {
  std::vector<double> out;
  if (count < 1) return out;
  for (int i = closed ? 0 : 1; i < count; ++i) out.push_back(double(i) * length / double(count));
  return out;
}

double directionAngle2d(const OdGeVector3d& v) {
  if (std::fabs(v.x) < 1e-8) {
    if (std::fabs(v.y) < 1e-8) return -M_PI / 2.0;
    return v.y < 0 ? 3.0 * M_PI / 2.0 : M_PI / 2.0;
  }
  double a = std::atan(v.y / v.x);
  return v.x < 0 ? a + M_PI : a;
}

bool isValidDivideBlockName(const OdString& name) {
  if (name.isEmpty()) return false;
  static const wchar_t kReserved[] = L"`*<>,;:\"\\|/=?";
  for (const wchar_t* c = name.c_str(); *c; ++c)
    if (std::wcschr(kReserved, *c)) return false;
  return true;
}

CHxDivideCmd::CHxDivideCmd() {
  const OdGeVector3d x = ucsXDir(), y = ucsYDir();
  m_ucsNormal = x.crossProduct(y);
  if (!m_ucsNormal.isZeroLength()) {
    m_ucsAngle = m_ucsNormal.perpVector().angleTo(x, m_ucsNormal);
  }
}

int CHxDivideCmd::execute() {
  ads_name name = {0, 0};
  ads_point pick = {0.0, 0.0, 0.0};
  int r = hxedEntSel(ResText(24277, L"\n选择要定数等分的对象: ").load(), name, pick);
  if (r == RTERROR) hxutPrintf(L"%s", ResText(24283, L"*无效*").load());
  if (r != RTNORM) return r;
  if (lmutads::isObjLocked(name, 1)) {
    hxutPrintf(L"%s", ResText(24288, L"\n该对象在锁定的图层上。\n*无效*\n").load());
    hxedTerminalLsp(0);
    return RTERROR;
  }
  if (lmutads::isRefEditting() && !lmutads::isObjInWorkset(name, 0)) {
    hxutPrintf(L"%s", ResText(254661, L"\n此对象不在工作集中。").load());
    hxutPrintf(L"\n%s\n", ResText(24283, L"*无效*").load());
    return RTERROR;
  }
  OdDbObjectId id;
  bool refused = oddbGetObjectId(id, name) != eOk;
  if (!refused) {
    OdDbObjectPtr o;
    if (id.openObject(o, OdDb::kForRead) == eOk) refused = !divisible(o.get());
  }
  if (refused) {
    hxutPrintf(L"%s", ResText(24278, L"\n无法定数等分该对象。*无效*").load());
    hxedTerminalLsp(0);
    return RTNORM;
  }
  hxedRedraw(name, 3);
  for (;;) {
    hxedInitGet(128, ResKeyword(20860, L"Block _Block").load());
    int count = 0;
    r = hxedGetInt(ResText(24279, L"\n输入线段数目或 [块(B)]: ").load(), &count);
    if (r == RTNORM && count >= kMinCount && count <= kMaxCount) {
      r = divideWithPoints(name, count);
      break;
    }
    if (r == RTKWORD) {
      wchar_t word[128] = {0};
      hxedGetInput(word, 128);
      if (std::wcscmp(word, L"Block") == 0) {
        r = divideWithBlocks(name);
        break;
      }
    }
    if (r == RTCAN || r == RTERROR) break;
    hxutPrintf(L"%s", ResText(24281, L"\n需要 2 和 32767 之间的整数, 或选项关键字。").load());
    hxedTerminalLsp(0);
  }
  hxedRedraw(name, 4);
  return r;
}

OdGeVector3d CHxDivideCmd::pointNormalFor(const OdDbCurve* curve) const {
  if (const OdDbCircle* c = OdDbCircle::cast(curve).get()) return c->normal();
  if (const OdDbArc* a = OdDbArc::cast(curve).get()) return a->normal();
  if (const OdDbLine* l = OdDbLine::cast(curve).get()) return l->normal();
  if (const OdDb2dPolyline* p = OdDb2dPolyline::cast(curve).get()) return p->normal();
  if (curve->isKindOf(OdDb3dPolyline::desc())) return m_ucsNormal;
  if (curve->isKindOf(OdDbEllipse::desc()) || curve->isKindOf(OdDbPolyline::desc()) ||
      curve->isKindOf(OdDbLeader::desc()) || curve->isKindOf(OdDbSpline::desc()))
    return OdGeVector3d::kZAxis;
  return OdGeVector3d();
}

int CHxDivideCmd::divideWithPoints(const ads_name name, int count) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, name) != eOk) return RTERROR;
  OdDbObjectPtr o;
  if (id.openObject(o, OdDb::kForRead) != eOk) return RTNORM;
  const OdDbCurve* curve = OdDbCurve::cast(o.get()).get();
  if (!curve) return RTNORM;
  double endParam = 0.0, length = 0.0;
  curve->getEndParam(endParam);
  OdGePoint3d start, end;
  const bool ring = curve->isClosed() || (curve->getStartPoint(start) == eOk && curve->getEndPoint(end) == eOk &&
                                          start.isEqualTo(end));
  if (ring)
    curve->getDistAtParam(endParam, length);
  else
    curve->getDistAtPoint(end, length);
  const OdGeVector3d normal = pointNormalFor(curve);
  OdDbObjectIdArray made;
  for (double d : divideDistances(length, count, curve->isClosed())) {
    OdGePoint3d at;
    if (curve->getPointAtDist(d, at) != eOk) continue;
    OdSmartPtr<OdDbPoint> point = OdDbPoint::createObject();
    point->setPosition(at);
    if (!normal.isZeroLength()) point->setNormal(normal);
    if (!normal.isZeroLength() && normal.isEqualTo(m_ucsNormal)) {
      const OdGeVector3d axis = normal.perpVector();
      const double a1 = axis.angleTo(ucsXDir());
      const double a2 = axis.angleTo(ucsYDir());
      point->setEcsRotation(a2 < M_PI / 2.0 ? a1 - 2.0 * M_PI : -a1);
    }
    OdDbObjectId pid = appendToWorkingSpace(point.get());
    if (!pid.isNull()) made.append(pid);
  }
  o->close();
  lmutads::hxedSSSetPrevious(made);
  return RTNORM;
}

int CHxDivideCmd::divideWithBlocks(const ads_name name) {
  OdDbObjectId block;
  int r = RTNORM;
  for (;;) {
    hxedInitGet(1, nullptr);
    wchar_t buffer[261] = {0};
    r = hxedGetString(1, ResText(24284, L"\n输入要插入的块名: ").load(), buffer, 261);
    if (r != RTNORM) return r;
    OdString blockName(buffer);
    blockName.trimLeft();
    blockName.trimRight();
    if (!isValidDivideBlockName(blockName)) {
      hxutPrintf(L"%s", ResText(24285, L"\n块名无效。").load());
      hxedTerminalLsp(0);
      continue;
    }
    OdDbDatabase* db = hxdbWorkingDatabase();
    OdDbBlockTablePtr table = db ? db->getBlockTable(OdDb::kForRead) : OdDbBlockTablePtr();
    if (table.isNull() || table->getAt(blockName, block, false) != eOk || block.isNull()) {
      ResText format(24286, L"\n找不到块“%s”。");
      format.load();
      hxutPrintf(format.text(), blockName.c_str());
      hxedTerminalLsp(0);
      continue;
    }
    break;
  }
  const int yes = getYesNoString(CString(ResText(24287, L"\n是否对齐块和对象？[是(Y)/否(N)] <Y>: ").load()), true);
  if (yes < 0) return r;
  for (;;) {
    hxedInitGet(128, nullptr);
    int count = 0;
    int c = hxedGetInt(ResText(24280, L"\n输入线段数目: ").load(), &count);
    if (c == RTNORM && count >= kMinCount && count <= kMaxCount) {
      insertBlocks(name, block, count, yes == 0);
      return RTNORM;
    }
    if (c == RTCAN || c == RTERROR) return c;
    hxutPrintf(L"%s", ResText(24282, L"\n需要 2 和 32767 之间的整数.").load());
    hxedTerminalLsp(0);
  }
}

void CHxDivideCmd::alignReference(const OdDbCurve* curve, const OdGePoint3d& at, int i, int n, bool align,
                                  OdDbBlockReference* ref) const {
  const bool notFlat = [&](const OdGeVector3d& normal) { return !normal.isParallelTo(OdGeVector3d::kZAxis); }(
      pointNormalFor(curve).isZeroLength() ? OdGeVector3d::kZAxis : pointNormalFor(curve));
  OdGeVector3d d;
  curve->getFirstDeriv(at, d);
  if (const OdDbCircle* c = OdDbCircle::cast(curve).get()) {
    ref->setNormal(c->normal());
    if (align)
      ref->setRotation(double(i) * 2.0 * M_PI / n + M_PI / 2.0);
    else if (notFlat)
      ref->setRotation(m_ucsAngle);
  } else if (const OdDbArc* a = OdDbArc::cast(curve).get()) {
    ref->setNormal(a->normal());
    double sweep = a->endAngle() - a->startAngle();
    if (sweep < 0) sweep += 2.0 * M_PI;
    if (align)
      ref->setRotation(a->startAngle() + M_PI / 2.0 + double(i) * sweep / n);
    else if (notFlat)
      ref->setRotation(m_ucsAngle);
  } else if (const OdDbLine* l = OdDbLine::cast(curve).get()) {
    ref->setNormal(l->normal());
    if (align)
      ref->setRotation(directionAngle2d(d));
    else if (notFlat)
      ref->setRotation(m_ucsAngle);
  } else if (const OdDb2dPolyline* p = OdDb2dPolyline::cast(curve).get()) {
    ref->setNormal(p->normal());
    if (align) {
      if (p->normal().isParallelTo(OdGeVector3d::kZAxis))
        ref->setRotation(directionAngle2d(d.isZeroLength() ? d : d.normal()));
      else
        ref->setRotation(m_ucsAngle + directionAngle2d(toUcsVector(d)));
    } else if (notFlat) {
      ref->setRotation(m_ucsAngle);
    }
  } else if (curve->isKindOf(OdDb3dPolyline::desc())) {
    ref->setNormal(m_ucsNormal);
    ref->setRotation(align ? m_ucsAngle + directionAngle2d(toUcsVector(d)) : m_ucsAngle);
  } else if (curve->isKindOf(OdDbEllipse::desc())) {
    ref->setNormal(OdGeVector3d::kZAxis);
    if (align) ref->setRotation(m_ucsAngle + directionAngle2d(toUcsVector(d.isZeroLength() ? d : d.normal())));
  } else if (curve->isKindOf(OdDbPolyline::desc()) || curve->isKindOf(OdDbLeader::desc()) ||
             curve->isKindOf(OdDbSpline::desc())) {
    ref->setNormal(OdGeVector3d::kZAxis);
    if (align) ref->setRotation(m_ucsAngle + directionAngle2d(toUcsVector(d)));
  }
}

void CHxDivideCmd::insertBlocks(const ads_name name, const OdDbObjectId& block, int count, bool align) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, name) != eOk) return;
  OdDbObjectPtr o;
  if (id.openObject(o, OdDb::kForRead) != eOk) return;
  const OdDbCurve* curve = OdDbCurve::cast(o.get()).get();
  if (!curve) return;
  double endParam = 0.0, length = 0.0;
  curve->getEndParam(endParam);
  curve->getDistAtParam(endParam, length);
  const std::vector<double> distances = divideDistances(length, count, curve->isClosed());
  const int first = curve->isClosed() ? 0 : 1;
  for (size_t k = 0; k < distances.size(); ++k) {
    OdGePoint3d at;
    if (curve->getPointAtDist(distances[k], at) != eOk) continue;
    OdSmartPtr<OdDbBlockReference> ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(block);
    alignReference(curve, at, int(k) + first, count, align, ref.get());
    ref->setPosition(at);
    appendToWorkingSpace(ref.get());
  }
  o->close();
}
