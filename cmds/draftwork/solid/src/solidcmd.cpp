#include "solidcmd.h"

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbSolid.h"
#include "GeMatrix3d.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(CHxSolidCmd, L"SOLIDCMD")

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

OdGeVector3d ucsNormal() {
  OdGeVector3d n;
  ucsNormalVector(n);
  return n.isZeroLength() ? OdGeVector3d::kZAxis : n;
}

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

OdGePoint3d ucsToEcs(const OdGePoint3d& p, const OdGeVector3d& n) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z}, nn[3] = {n.x, n.y, n.z};
  hxdbUcs2Ecs(in, out, nn, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d ecsToWcs(const OdGePoint3d& p, const OdGeVector3d& n) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z}, nn[3] = {n.x, n.y, n.z};
  hxdbEcs2Wcs(in, out, nn, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

}  // namespace

void appendSolid(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3, const OdGePoint3d& p4) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return;
  const double thickness = db->thickness();
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForWrite).get());
  if (space.isNull()) return;
  // The corners come in the ECS of the UCS normal; the entity keeps world
  // coordinates.
  const OdGeVector3d n = ucsNormal();
  OdDbSolidPtr solid = OdDbSolid::createObject();
  solid->setDatabaseDefaults(db);
  solid->setPointAt(0, ecsToWcs(p1, n));
  solid->setPointAt(1, ecsToWcs(p2, n));
  solid->setPointAt(2, ecsToWcs(p3, n));
  solid->setPointAt(3, ecsToWcs(p4, n));
  solid->setThickness(thickness);
  solid->setNormal(n);
  space->appendOdDbEntity(solid);
}

void CHxSolidCmd::addSolidIfComplete(const OdGePoint3dArray& points) {
  if (promptIndex <= 2) {
    ++promptIndex;
    return;
  }
  const OdGeVector3d n = ucsNormal();
  const unsigned count = points.size();
  if (count <= 4) {
    pairFirst = ucsToEcs(points[count - 4], n);
    pairSecond = ucsToEcs(points[count - 3], n);
  }
  OdGePoint3d p3 = ucsToEcs(points[count - 2], n);
  OdGePoint3d p4 = ucsToEcs(points[count - 1], n);
  appendSolid(pairFirst, pairSecond, p3, p4);
  pairFirst = p3;
  pairSecond = p4;
  promptIndex = 2;
}

int CHxSolidCmd::execute() {
  ResText prompts[4] = {
      ResText(22310, L"指定第一点："),
      ResText(22311, L"\n指定第二点："),
      ResText(22312, L"\n指定第三点："),
      ResText(22313, L"\n指定第四点或 <退出>："),
  };
  for (ResText& p : prompts) p.load();
  OdGePoint3dArray points;
  ads_point first = {0, 0, 0};
  hxedInitGet(512, nullptr);
  int r = hxedGetPoint(nullptr, prompts[promptIndex].text(), first);
  if (r != RTNORM) return r;
  const double elevation = first[2];
  points.append(OdGePoint3d(first[0], first[1], first[2]));
  promptIndex = 1;
  for (;;) {
    while (points.size() > 4) points.removeAt(0);
    const int known = promptIndex;
    OdGePoint3d corners[3];
    for (int i = 0; i < known; ++i) corners[i] = points[points.size() - unsigned(known) + unsigned(i)];
    CHxSolidCmdJigEx jig(known, corners, ucsToWcs(points.last()));
    jig.setDispPrompt(L"%s", prompts[promptIndex].text());
    const int status = jig.drag();
    if (status == HxEdJig::kNormal) {
      OdGePoint3d p = wcsToUcs(jig.lastPoint);
      p.z = elevation;
      points.append(p);
      addSolidIfComplete(points);
      continue;
    }
    if (status == HxEdJig::kNull) {
      if (promptIndex == 2) return RTNONE;
      points.append(points.last());
      addSolidIfComplete(points);
      continue;
    }
    return RTCAN;
  }
}

CHxSolidCmdJigEx::CHxSolidCmdJigEx(int known, const OdGePoint3d* knownCorners, const OdGePoint3d& baseWcs)
    : basePoint(baseWcs), knownCount(known) {
  preview = OdDbSolid::createObject();
  OdDbDatabase* db = currentDatabase();
  if (db) {
    preview->setDatabaseDefaults(db);
    preview->setThickness(db->thickness());
  }
  preview->setNormal(ucsNormal());
  for (int i = 0; i < known && i < 4; ++i) corners[i] = knownCorners[i];
  lastPoint = basePoint;
}

CHxSolidCmdJigEx::~CHxSolidCmdJigEx() = default;

OdDbEntity* CHxSolidCmdJigEx::entity() const { return preview.get(); }

HxEdJig::DragStatus CHxSolidCmdJigEx::sampler() {
  setUserInputControls(knownCount == 1 ? 32896 : 32898);
  OdGePoint3d p;
  DragStatus status = acquirePoint(p, basePoint);
  if (status != kNormal) return status;
  OdGeVector3d view;
  lmutads::getVar(L"VIEWDIR", view);
  double in[3] = {view.x, view.y, view.z}, out[3] = {view.x, view.y, view.z};
  hxdbUcs2Wcs(in, out, true);
  view = OdGeVector3d(out[0], out[1], out[2]);
  OdGeMatrix3d ucs;
  hxedGetCurrentUCS(ucs);
  OdGePoint3d origin;
  OdGeVector3d x, y, z;
  ucs.getCoordSystem(origin, x, y, z);
  if (!view.isZeroLength() && (view.isParallelTo(x) || view.isParallelTo(y))) {
    p.z = basePoint.z;
  } else if (!z.isZeroLength()) {
    // Along the UCS Z axis onto the plane through the base point.
    OdGeVector3d zn = z.normal();
    p -= zn * zn.dotProduct(p - basePoint);
  }
  if (p.isEqualTo(lastPoint)) return kNoChange;
  lastPoint = p;
  return status;
}

bool CHxSolidCmdJigEx::update() {
  if (knownCount < 1 || knownCount > 3) return false;
  const OdGePoint3d cursor = wcsToUcs(lastPoint);
  for (int i = knownCount; i < 4; ++i) corners[i] = cursor;
  for (OdUInt16 i = 0; i < 4; ++i) preview->setPointAt(i, ucsToWcs(corners[i]));
  return true;
}
