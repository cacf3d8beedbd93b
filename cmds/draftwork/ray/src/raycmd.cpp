#include "raycmd.h"

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbRay.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"

DW_DEFINE_COMMAND_ENTRY(CHxRayCmd, L"RayCmd")

namespace {

// Through points nearer than this to the start give no direction.
const double kMinThroughDistance = 1e-11;

}  // namespace

int CHxRayCmd::execute() {
  CHxRayJig* jig = new CHxRayJig();
  if (!jig) return RTERROR;
  int result = jig->run();
  delete jig;
  return result == RTERROR ? RTERROR : RTNORM;
}

CHxRayJig::CHxRayJig() = default;

CHxRayJig::~CHxRayJig() = default;

int CHxRayJig::run() {
  m_previewRay = OdDbRay::createObject();
  ads_point picked = {0, 0, 0};
  for (;;) {
    if (hxedInitGet(512, nullptr) == RTERROR) return RTERROR;
    int r = hxedGetPoint(nullptr, ResText(20020, L"指定起点: ").load(), picked);
    if (r == RTKWORD) {
      // The jig's prompt until the through points replace it.
      setDispPrompt(L"%s", ResText(20021, L"\n点无效").load());
      continue;
    }
    if (r != RTNORM) {
      m_previewRay = nullptr;
      return RTERROR;
    }
    break;
  }
  double wcs[3] = {picked[0], picked[1], picked[2]};
  hxdbUcs2Wcs(wcs, wcs, false);
  m_startPoint.set(wcs[0], wcs[1], wcs[2]);
  if (m_previewRay.isNull()) return RTERROR;
  m_previewRay->setBasePoint(m_startPoint);

  bool invalidPoint = false;
  ResText throughPrompt(20018, L"\n指定通过点: ");
  throughPrompt.load();
  for (;;) {
    if (invalidPoint) {
      hxutPrintf(L"%s", ResText(20022, L"*无效*").load());
      hxedTerminalLsp(0);
      hxutPrintf(L"\n");
    }
    setDispPrompt(L"%s", throughPrompt.text());
    DragStatus s = drag();
    if (s == kNormal) {
      if (m_startPoint.distanceTo(m_throughPoint) < kMinThroughDistance) {
        invalidPoint = true;
        continue;
      }
      invalidPoint = false;
      if (appendRay() == RTERROR) break;
      continue;
    }
    if (s == kNull || s == kCancel) {
      m_previewRay = nullptr;
      return RTNORM;
    }
  }
  m_previewRay = nullptr;
  return RTERROR;
}

int CHxRayJig::appendRay() {
  OdDbRayPtr ray = OdDbRay::createObject();
  ray->setBasePoint(m_startPoint);
  ray->setUnitDir(m_unitDir);
  OdDbObjectId id;
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  OdDbDatabase* db = doc ? doc->database() : nullptr;
  if (db) {
    OdDbObjectId spaceId = db->currentSpaceId();
    if (spaceId.isValid()) {
      OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(spaceId.openObject(OdDb::kForWrite).get());
      if (!space.isNull()) id = space->appendOdDbEntity(ray);
    }
  }
  return id.isNull() ? RTERROR : RTNORM;
}

HxEdJig::DragStatus CHxRayJig::sampler() {
  setUserInputControls(0xE3);
  OdGePoint3d p;
  DragStatus s = acquirePoint(p, m_startPoint);
  if (s != kNormal) return s;
  m_throughPoint = p;
  if (p.isEqualTo(m_lastSample)) return kNoChange;
  m_lastSample = p;
  return kNormal;
}

bool CHxRayJig::update() {
  OdGeVector3d d = m_throughPoint - m_startPoint;
  if (!d.isZeroLength()) d.normalize();
  m_unitDir = d;
  if (!m_previewRay.isNull() && !d.isZeroLength()) m_previewRay->setUnitDir(d);
  return true;
}

OdDbEntity* CHxRayJig::entity() const { return m_previewRay.get(); }
