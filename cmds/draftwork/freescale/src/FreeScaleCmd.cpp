#include "FreeScaleCmd.h"

#include <cmath>
#include <cwctype>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbPolyline.h"
#include "FreeScaleFrames.h"
#include "FreeScaleJigs.h"
#include "GeExtents3d.h"
#include "HxApDocManager.h"
#include "NonUniformScale.h"
#include "ResText.h"
#include "RxSelectSet.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsFormat.h"

DW_DEFINE_COMMAND_ENTRY(CHxFreeScaleCmd, L"FREESCALECMD")

namespace {

const double kPi = 3.14159265358979323846;

OdGePoint3d wcsToUcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3];
  hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

// The objects the transformation is applied to: copies in the current
// space when the jig asked for copies, else the selected objects.
OdDbObjectIdArray targetsOf(RxSelectSet& selection, bool copy) {
  OdDbObjectIdArray ids;
  if (!copy) {
    selection.asIdArray(ids);
    return ids;
  }
  OdDbHostAppServices* services = oddbHostApplicationServices();
  OdDbDatabase* db = services ? services->workingDatabase() : nullptr;
  if (!db) return ids;
  OdDbObjectId space = db->currentSpaceId();
  selection.deepClone(space, ids, OdGeMatrix3d::kIdentity);
  return ids;
}

// Paper-space viewports with a clip boundary of their own are neither
// scaled nor copied; this drawing model has no viewport entities, so every
// target stays.
void filterClippedViewports(OdDbObjectIdArray&, bool) {}

// The scaled objects replace the targets; a transformation that cannot be
// applied (an object that cannot be scaled unevenly) leaves the drawing as
// it was and says so.
void applyToTargets(RxSelectSet& selection, const OdGeMatrix3d& matrix, bool copy, const OdGePoint3d& baseUcs) {
  OdDbObjectIdArray targets = targetsOf(selection, copy);
  filterClippedViewports(targets, copy);
  if (!applyNonUniformTransform(targets, matrix, baseUcs))
    hxutPrintf(L"%s", ResText(55036, L"\nThe objects cannot be scaled this way; nothing was changed. ").load());
}

HxApDataManager<sFreeScaleData>& freeScaleDataManager() {
  // Lives until the module unloads, when it leaves the document manager;
  // documents that go drop their records.
  static HxApDataManager<sFreeScaleData> manager;
  return manager;
}

}  // namespace

RxCommand* createFreeScaleCmd() { return new CHxFreeScaleCmd(); }

sFreeScaleData& currentFreeScaleData() { return freeScaleDataManager().docData(); }

int CHxFreeScaleCmd::execute() {
  RxSelectSet selection;
  selection.setRecordLastpoint(true);
  selection.setFilterLockedLayer(true, true);
  if (selection.impliedSelect() == RxSelectSet::kSelSetNormal) {
    hxedSSSetFirst(nullptr, nullptr);
  } else {
    selection.setSubentity(true);
    if (selection.userSelect() != RxSelectSet::kSelSetNormal) return RTCAN;
  }
  selection.addAssocViewportToSSget();
  selection.hilight(true, -1);
  int result = RTNORM;
  for (;;) {
    hxedInitGet(1, L"Rect Free");
    ads_point picked;
    const int status =
        hxedGetPoint(nullptr, ResText(55017, L"\nSelect base point or [RectScale(R)/FreeScale(F)]: ").load(), picked);
    if (status == RTNORM) {
      result = scaleAboutBasePoint(selection, OdGePoint3d(picked[0], picked[1], picked[2]));
      break;
    }
    if (status != RTKWORD) break;
    // The host writes the keyword into a buffer of the size it is told.
    wchar_t text[128] = {0};
    const int read = hxedGetInput(text, sizeof(text) / sizeof(text[0]));
    if ((read != RTNORM && read != RTNONE) || !text[0]) break;
    const wchar_t first = wchar_t(std::towupper(text[0]));
    if (first == L'R') {
      result = scaleByRectangle(selection);
      break;
    }
    if (first == L'F') {
      result = freeScaleByFrames(selection);
      break;
    }
    hxutPrintf(L"%s", ResText(55018, L"InValid KeyWord, Please Input again!\n").load());
  }
  selection.hilight(false, -1);
  return result;
}

int CHxFreeScaleCmd::scaleAboutBasePoint(RxSelectSet& selection, const OdGePoint3d& basePoint) {
  ads_name set;
  selection.asAdsName(set);
  PakEntity* preview = new PakEntity(set, 0);
  if (preview->numPreviews() == 0) {
    delete preview;
    return RTCAN;
  }
  int status;
  OdGeMatrix3d matrix;
  bool copy;
  {
    CHxNonUniformScaleJig jig;
    jig.setSpecialCursor();
    status = jig.run(preview, basePoint);
    matrix = jig.m_matrix;
    copy = jig.m_copy;
  }
  delete preview;
  if (status != 0) return RTCAN;
  OdGePoint3d base = wcsToUcs(basePoint);
  base.z = 0;
  applyToTargets(selection, matrix, copy, base);
  return RTNORM;
}

int CHxFreeScaleCmd::scaleByRectangle(RxSelectSet& selection) {
  OdDbObjectIdArray ids;
  selection.asIdArray(ids);
  OdGeExtents3d extents;
  if (entitiesExtents(ids, extents) != 0 || !extents.isValidExtents()) {
    hxutPrintf(L"%s", ResText(55034, L"\nError: Extents of entities is invalid ").load());
    return RTCAN;
  }
  const OdGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
  if (lo.distanceTo(hi) < 1e-8 || lo.x >= hi.x || lo.y >= hi.y) {
    hxutPrintf(L"%s", ResText(55032, L"\nError: divisor is zero. ").load());
    return RTCAN;
  }
  hxedInitGet(6, nullptr);
  ads_point first;
  if (hxedGetPoint(nullptr, ResText(55019, L"\nSpecify First Point: ").load(), first) != RTNORM) return RTCAN;
  ads_name set;
  selection.asAdsName(set);
  CPakEntityRect* preview = new CPakEntityRect(set, 0);
  OdGePoint3d base = wcsToUcs(lo);
  base.z = 0;
  int status;
  OdGeMatrix3d matrix;
  bool copy;
  {
    CHxRectScaleJig jig;
    status = jig.run(preview, OdGePoint3d(first[0], first[1], first[2]), lo, hi);
    matrix = jig.m_moveMatrix * jig.m_scaleMatrix;
    copy = jig.m_copy;
  }
  delete preview;
  if (status != 0) return RTCAN;
  applyToTargets(selection, matrix, copy, base);
  return RTNORM;
}

CPakEntityRect::CPakEntityRect(const ads_name selectionSet, int refresh)
    : PakEntity(selectionSet, refresh), m_outline(OdDbPolyline::createObject().detach()) {}

CPakEntityRect::~CPakEntityRect() {
  if (m_outline) m_outline->release();
}

bool CPakEntityRect::subWorldDraw(OdGiWorldDraw* pWd) const {
  PakEntity::subWorldDraw(pWd);
  if (m_outline && m_outline->numVerts() > 0) pWd->geometry().draw(m_outline);
  return true;
}

void CPakEntityRect::setCorners(const OdGePoint3d& first, const OdGePoint3d& second) {
  m_first = first;
  m_second = second;
  if (!m_outline) return;
  m_outline->reset(false, 0);
  m_outline->addVertexAt(0, OdGePoint2d(first.x, first.y), 0, -1, -1);
  m_outline->addVertexAt(1, OdGePoint2d(second.x, first.y), 0, -1, -1);
  m_outline->addVertexAt(2, OdGePoint2d(second.x, second.y), 0, -1, -1);
  m_outline->addVertexAt(3, OdGePoint2d(first.x, second.y), 0, -1, -1);
  m_outline->setClosed(true);
}

int freeScaleDragQuadrant(const OdGePoint3d& from, const OdGePoint3d& to) {
  if (from.distanceTo(to) < 1e-10) return -1;
  const OdGeVector3d d = (to - from).normal();
  const double a = OdGeVector3d::kXAxis.angleTo(d);
  const OdGeVector3d cross = OdGeVector3d::kXAxis.crossProduct(d);
  // A direction along the X axis has no side: it counts as the upper one.
  const double c = cross.isZeroLength() ? 0.0 : OdGeVector3d::kZAxis.angleTo(cross);
  const bool upperRight = a - kPi / 2 <= 1e-8;
  const bool left = a - kPi / 2 >= -1e-8 && a - kPi <= 1e-8;
  if (c - kPi / 2 <= 1e-8) return upperRight ? 1 : left ? 2 : -1;
  return upperRight ? 4 : left ? 3 : -1;
}

bool isWithinTolerance(double value, double tolerance) { return tolerance > std::fabs(value); }

void resetInvalidScale(double& value, double defaultValue) {
  wchar_t bad[64], good[64];
  swprintf(bad, 64, L"%.4f", value);
  swprintf(good, 64, L"%.4f", defaultValue);
  hxutPrintf(ResText(55035, L"\nScale value (%s) is invalid, set it to the default value (%s) ").load(), bad, good);
  value = defaultValue;
}

CString formatScaleValue(double value) {
  wchar_t buffer[1024] = {0};
  lmutads::FormatReal(value, buffer, 1024);
  return CString(buffer);
}
