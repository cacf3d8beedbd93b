#include "mirrorcmd.h"

#include <cmath>
#include <set>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "DbArc.h"
#include "DbDatabase.h"
#include "DbDimAssoc.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbVertex.h"
#include "GeExtents3d.h"
#include "GeLine3d.h"
#include "GePlane.h"
#include "ModuleRegistry.h"
#include "PakEntity.h"
#include "ResText.h"
#include "RxClass.h"
#include "RxSelectSet.h"
#include "hxed.h"
#include "hxut.h"
#include "lmutadsPick.h"
#include "lmutadsView.h"
#include "transformpattern.h"

DW_DEFINE_COMMAND_ENTRY(CHxMirrorCmd, L"MIRRORCMD")

namespace {

const double kAngleStep = 1e-5;

OdGeVector3d ucsAxis(const OdGeVector3d& v) { return ucsToWcsVector(v).normal(); }

double elevation() {
  double e = 0.0;
  getSysVarReal(L"ELEVATION", e);
  return e;
}

// The point with its UCS z set to ELEVATION.
OdGePoint3d atElevation(const OdGePoint3d& wcs) {
  OdGePoint3d u = wcsToUcsPoint(wcs);
  u.z = elevation();
  return ucsToWcsPoint(u);
}

bool isIdentity(const ads_matrix m) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (m[i][j] != (i == j ? 1.0 : 0.0)) return false;
  return true;
}

// The two ends of the straight segment of a light-weight polyline at the
// pick (WCS), false when the pick is on an arc segment.
bool straightSegmentAt(const OdDbPolyline* pl, const OdGePoint3d& pick, OdGePoint3d& a, OdGePoint3d& b) {
  OdGeVector3d view;
  if (lmutads::getCurViewDirection(view) != RTNORM || view.isZeroLength()) view = OdGeVector3d::kZAxis;
  OdGePoint3d on;
  if (pl->getClosestPointTo(pick, view, on, false) != eOk && pl->getClosestPointTo(pick, on, false) != eOk)
    return false;
  double t = 0.0;
  if (pl->getParamAtPoint(on, t) != eOk) return false;
  if (t < 0.0) return false;
  unsigned k = unsigned(t);
  unsigned from = k, to = k + 1;
  OdDbPolyline::SegType type = pl->segType(k);
  if (type == OdDbPolyline::kPoint) {
    if (t < 0.5) return false;
    const unsigned before = unsigned(t - 0.5);
    if (pl->segType(before) != OdDbPolyline::kLine) return false;
    from = before;
    to = k;
  } else if (type != OdDbPolyline::kLine) {
    return false;
  }
  if (to >= pl->numVerts()) to = pl->isClosed() ? 0 : pl->numVerts() - 1;
  pl->getPointAt(from, a);
  pl->getPointAt(to, b);
  return !a.isEqualTo(b);
}

// The mirror line from a picked line or straight polyline segment.
int pickMirrorLine(OdGePoint3d& first, OdGePoint3d& second) {
  for (;;) {
    hxedInitGet(1, nullptr);
    ads_name name = {0, 0};
    ads_point pt = {0.0, 0.0, 0.0};
    ads_matrix xform;
    resbuf* containers = nullptr;
    int r = hxedNEntSelP(L"\n请选择镜像线:", name, pt, 0, xform, &containers);
    if (containers) odutRelRb(containers);
    if (r == RTCAN) return RTCAN;
    if (r != RTNORM) continue;  // a missed pick asks again
    OdDbObjectId id;
    OdDbObjectPtr obj;
    if (oddbGetObjectId(id, name) != eOk || id.openObject(obj, OdDb::kForRead) != eOk) continue;
    // A vertex stands for its polyline.
    if (obj->isKindOf(OdDbVertex::desc())) {
      OdDbObjectId owner = obj->ownerId();
      obj.release();
      if (owner.openObject(obj, OdDb::kForRead) != eOk) continue;
    }
    const bool nested = !isIdentity(xform);
    OdGeMatrix3d nesting;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) nesting[i][j] = xform[i][j];
    OdGePoint3d pick = ucsToWcsPoint(OdGePoint3d(pt[0], pt[1], pt[2]));
    if (nested) pick.transformBy(nesting.inverse());
    OdGePoint3d a, b;
    bool found = false;
    if (const OdDbLine* line = OdDbLine::cast(obj.get()).get()) {
      a = line->startPoint();
      b = line->endPoint();
      found = !a.isEqualTo(b);
    } else if (const OdDbPolyline* pl = OdDbPolyline::cast(obj.get()).get()) {
      found = straightSegmentAt(pl, pick, a, b);
    } else if (OdDb2dPolyline* pl2 = OdDb2dPolyline::cast(obj.get()).get()) {
      OdDbPolylinePtr light = OdDbPolyline::createObject();
      OdDbEntity* source = pl2;
      found = light->convertFrom(source, false) == eOk && straightSegmentAt(light.get(), pick, a, b);
    }
    if (!found) {
      hxutPrintf(L"%s", L"\n请选择直线段!");
      continue;
    }
    if (nested) {
      a.transformBy(nesting);
      b.transformBy(nesting);
    }
    first = a;
    second = b;
    return RTNORM;
  }
}

}  // namespace

HxEdJig::DragStatus mirrorJig::start(PakEntity* preview, const OdGePoint3d& first) {
  m_preview = preview;
  m_first = first;
  m_firstUcs = wcsToUcsPoint(first);
  m_last = first;
  m_axis = ucsAxis(OdGeVector3d::kZAxis);
  m_firstSample = true;
  m_changed = false;
  // Shown before the cursor moves: mirrored about the horizontal line
  // through the first point.
  if (m_preview) m_preview->transformBy(OdGeMatrix3d::mirroring(OdGePlane(first, ucsAxis(OdGeVector3d::kYAxis))));
  return drag();
}

HxEdJig::DragStatus mirrorJig::sampler() {
  applyOptions();
  OdGePoint3d p;
  DragStatus s = acquirePoint(p, m_first);
  if (s != kNormal) return s;
  m_last = p;
  const OdGePoint3d pu = wcsToUcsPoint(p);
  ads_point a = {m_firstUcs.x, m_firstUcs.y, m_firstUcs.z}, b = {pu.x, pu.y, pu.z};
  const double angle = hxutAngle(a, b);
  if (m_firstSample) {
    m_firstSample = false;
    m_matrix = OdGeMatrix3d::rotation(2.0 * angle, m_axis, m_first);
  } else {
    if (std::fabs(angle - m_lastAngle) < kAngleStep) return kNoChange;
    m_matrix = OdGeMatrix3d::rotation(2.0 * (angle - m_lastAngle), m_axis, m_first);
  }
  m_lastAngle = angle;
  m_changed = true;
  return kNormal;
}

bool mirrorJig::update() {
  if (!m_changed || !m_preview) return false;
  m_preview->transformBy(m_matrix);
  m_matrix = OdGeMatrix3d::kIdentity;
  m_changed = false;
  return true;
}

OdDbEntity* mirrorJig::entity() const { return m_preview; }

int getMirrorLine(RxSelectSet& selection, OdGePoint3d& first, OdGePoint3d& second) {
  HxEdJig pointJig;
  pointJig.setKeywordList(L"Select _Select");
  pointJig.setDispPrompt(L"%s", ResText(25847, L"指定镜像线的第一点[选择镜像线(S)] <选择镜像线>: ").load());
  pointJig.setUserInputControls(4098);
  OdGePoint3d p;
  HxEdJig::DragStatus s = pointJig.acquirePoint(p);
  if (s == HxEdJig::kCancel) {
    selection.hilight(false);
    return RTCAN;
  }
  if (s == HxEdJig::kKW1 || s == HxEdJig::kNull) return pickMirrorLine(first, second);
  if (s != HxEdJig::kNormal) return RTCAN;

  ads_name name = {0, 0};
  selection.asAdsName(name);
  PakEntityPtr preview = PakEntityPtr(new PakEntity(name, 1));
  if (preview->numPreviews() == 0) {
    selection.hilight(false);
    return -5004;
  }
  first = atElevation(p);
  mirrorJig jig;
  jig.setDispPrompt(L"%s", ResText(25848, L"指定镜像线的第二点: ").load());
  jig.setSpecialCursor(2);
  jig.setUserInputControls(40960);
  if (jig.start(preview.get(), first) != HxEdJig::kNormal) return RTCAN;
  second = atElevation(jig.lastPoint());
  if (second.x == first.x && second.y == first.y && second.z == first.z) {
    hxedPrompt(ResText(25846, L"\n点必须互不相同。").load());
    hxedTerminalLsp(0);
    return RTERROR;
  }
  return RTNORM;
}

OdGeVector3d mirrorPlaneNormal(const OdGePoint3d& first, const OdGePoint3d& second, const OdGeVector3d& ucsX,
                               const OdGeVector3d& ucsZ) {
  const OdGeVector3d u = (second - first).normal();
  OdGeVector3d n = u.isParallelTo(ucsZ) ? u.crossProduct(ucsX) : u.crossProduct(ucsZ);
  return n.normal();
}

int CHxMirrorCmd::execute() {
  RxSelectSet selection;
  TransformSelectOptions options;
  applyTransformSelectOptions(selection, options);
  if (selection.impliedSelect(nullptr) == RxSelectSet::kSelSetNormal) {
    hxedSSSetFirst(nullptr, nullptr);
    hxedPromptF(ResText(25849, L"\n找到 %d 个").load(), int(selection.length()));
  } else if (selection.userSelect(nullptr) != RxSelectSet::kSelSetNormal) {
    return RTCAN;
  }
  selection.addAssocViewportToSSget();
  SelectionHighlight highlight(selection);

  OdGePoint3d first, second;
  if (getMirrorLine(selection, first, second) != RTNORM) return RTCAN;
  int erase = 0;
  if (lmutads::hxedGetYesOrNoString(ResText(25851, L"\n要删除源对象吗？ [是(Y)/否(N)] <N>: ").load(), erase, 1, 0) !=
      RTNORM)
    return RTCAN;

  const OdGeVector3d n = mirrorPlaneNormal(first, second, ucsAxis(OdGeVector3d::kXAxis), ucsAxis(OdGeVector3d::kZAxis));
  OdGePoint3d corner;
  {
    OdDbEntity* entity = nullptr;
    if (!selection.getEntityAt(0, entity, OdDb::kForRead) || !entity) return RTCAN;
    OdGeExtents3d ext;
    if (entity->getGeomExtents(ext) == eOk) corner = ext.minPoint();
    entity->close();
    entity->release();
  }
  const OdGePoint3d onLine = OdGeLine3d(first, second).closestPointTo(corner);
  const OdGeMatrix3d m = OdGeMatrix3d::mirroring(OdGePlane(onLine, n));
  OdDbObjectIdArray result;
  if (erase) {
    selection.transformBy(m, false);
    selection.asIdArray(result);
  } else {
    OdDbDatabase* db = lmutads::curDocDatabase();
    if (!db) return RTCAN;
    OdDbObjectId owner = db->currentSpaceId();
    selection.deepClone(owner, result, m);
  }
  swapArcDimensionSnaps(result);
  return 1;
}

void swapArcDimensionSnaps(const OdDbObjectIdArray& ids) {
  if (ids.isEmpty()) return;
  OdDbDatabase* db = lmutads::curDocDatabase();
  if (db) db->startTransaction();
  std::set<OdDbObjectId> arcs;
  OdDbObjectIdArray assocs;
  for (const OdDbObjectId& id : ids) {
    OdRxClass* cls = id.objectClass();
    if (!cls || !cls->isDerivedFrom(OdDbArc::desc())) continue;
    OdDbObjectPtr o;
    if (id.openObject(o, OdDb::kForRead) != eOk) continue;
    const OdDbObjectIdArray reactors = o->getPersistentReactors();
    o->close();
    arcs.insert(id);
    for (const OdDbObjectId& r : reactors)
      if (r.objectClass() == OdDbDimAssoc::desc() && !assocs.contains(r)) assocs.append(r);
  }
  for (const OdDbObjectId& a : assocs) {
    OdDbObjectPtr o;
    if (a.openObject(o, OdDb::kForRead) != eOk) continue;
    OdDbDimAssoc* assoc = OdDbDimAssoc::cast(o.get()).get();
    for (int i = 0; assoc && i < 4; ++i) {
      OdDbOsnapPointRefPtr ref = assoc->pointRef(i);
      if (ref.isNull()) continue;
      const OdDb::OsnapMode type = ref->osnapType();
      if (type != OdDb::kOsModeEnd && type != OdDb::kOsModeStart) continue;
      OdDbFullSubentPath path;
      ref->getIdPath(path);
      const OdDbObjectIdArray& objects = path.objectIds();
      if (objects.isEmpty() || !arcs.count(objects[0])) continue;
      o->upgradeOpen();
      ref->setOsnapType(type == OdDb::kOsModeEnd ? OdDb::kOsModeStart : OdDb::kOsModeEnd);
      assoc->setPointRef(i, ref.get());
    }
    o->close();
  }
  if (db) db->endTransaction();
}
