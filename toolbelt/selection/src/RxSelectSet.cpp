#include "RxSelectSet.h"

#include "DbDatabase.h"
#include "DbEntity.h"
#include "HxApDocManager.h"
#include "HxEdInputPoint.h"
#include "HxEdSelection.h"
#include "ToolbeltTexts.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxgs.h"
#include "lmutadsSysVar.h"
#include "lmutadsView.h"

#include "SelectionSetHeld.h"

class CSSGetPointReactor : public HxEdInputContextReactor {
 public:
  explicit CSSGetPointReactor(RxSelectSet* owner) : m_owner(owner) {}
  void endGetPoint(int status, const OdGePoint3d& point, const OdString&) override {
    if (m_owner && status == RTNORM) m_owner->pushSSgetPoint(point);
  }
  void endGetCorner(int status, const OdGePoint3d&, const OdGePoint3d&, const OdString&) override {
    if (m_owner && status == RTNORM && !m_owner->m_pickPoints.isEmpty()) m_owner->popSSgetPoint();
  }

 private:
  RxSelectSet* m_owner;
};

namespace {

HxApDocument* curDoc() {
  HxApDocManager* dm = hxDocManagerPtr();
  return dm ? dm->curDocument() : nullptr;
}

short readErrno() {
  short e = 0;
  lmutads::getVar(L"ERRNO", e);
  return e;
}

}  // namespace

RxSelectSet::RxSelectSet() = default;

RxSelectSet::~RxSelectSet() {
  endLastpointPointReactor();
  delete m_pointReactor;
  m_pointReactor = nullptr;
  freeHeld();
}

bool RxSelectSet::isInited() const { return ssName[0] != 0 || ssName[1] != 0; }

void RxSelectSet::freeHeld() {
  if (isInited()) hxedSSFree(ssName);
  ssName[0] = ssName[1] = 0;
}

RxSelectSet::SelSetStatus RxSelectSet::handleResult(int hostResult) {
  switch (hostResult) {
    case RTNORM: m_status = kSelSetNormal; break;
    case RTCAN: m_status = kSelSetCancel; break;
    case RTREJ: m_status = kSelSetRejected; break;
    case RTERROR: {
      short e = readErrno();
      m_status = e == 52 ? kSelSetNullResponse : e == 0 ? kSelSetEmpty : kSelSetError;
      break;
    }
    default:
      createEmptySet();
      m_status = kSelSetEmpty;
      break;
  }
  return m_status;
}

RxSelectSet::SelSetStatus RxSelectSet::createEmptySet() {
  freeHeld();
  int r = hxedSSAdd(nullptr, nullptr, ssName);
  if (r != RTNORM) ssName[0] = ssName[1] = 0;
  updateObjIds();
  m_status = r == RTNORM ? kSelSetNormal : kSelSetCancel;
  return m_status;
}

void RxSelectSet::updateObjIds() { selection_set::readIds(ssName, m_ids); }

RxSelectSet::SelSetStatus RxSelectSet::runFixed(const wchar_t* mode, const void* p1, const void* p2,
                                                const resbuf* filter) {
  freeHeld();
  int r = selection_set::selectInto(ssName, mode, p1, p2, filter);
  updateObjIds();
  return handleResult(r);
}

resbuf* RxSelectSet::pointsToResBuf(const OdGePoint3dArray& points) { return selection_set::pointChain(points); }

RxSelectSet::SelSetStatus RxSelectSet::runPolygon(const wchar_t* mode, const OdGePoint3dArray& points,
                                                  const resbuf* filter) {
  freeHeld();
  resbuf* chain = pointsToResBuf(points);
  if (!chain) {
    m_ids.clear();
    m_status = kSelSetCancel;
    return m_status;
  }
  int r = selection_set::selectInto(ssName, mode, chain, nullptr, filter);
  odutRelRb(chain);
  updateObjIds();
  return handleResult(r);
}

RxSelectSet::SelSetStatus RxSelectSet::allSelect(const resbuf* f) { return runFixed(L"_A", nullptr, nullptr, f); }

RxSelectSet::SelSetStatus RxSelectSet::boxSelect(const OdGePoint3d& a, const OdGePoint3d& b, const resbuf* f) {
  double p1[3] = {a.x, a.y, a.z}, p2[3] = {b.x, b.y, b.z};
  return runFixed(L"_B", p1, p2, f);
}

RxSelectSet::SelSetStatus RxSelectSet::windowSelect(const OdGePoint3d& a, const OdGePoint3d& b, const resbuf* f) {
  double p1[3] = {a.x, a.y, a.z}, p2[3] = {b.x, b.y, b.z};
  return runFixed(L"_W", p1, p2, f);
}

RxSelectSet::SelSetStatus RxSelectSet::crossSelect(const OdGePoint3d& a, const OdGePoint3d& b, const resbuf* f) {
  double p1[3] = {a.x, a.y, a.z}, p2[3] = {b.x, b.y, b.z};
  return runFixed(L"_C", p1, p2, f);
}

RxSelectSet::SelSetStatus RxSelectSet::polygonSelect(const OdGePoint3dArray& pts, const resbuf* f) {
  return runPolygon(L"_WP", pts, f);
}
RxSelectSet::SelSetStatus RxSelectSet::crossPolygonSelect(const OdGePoint3dArray& pts, const resbuf* f) {
  return runPolygon(L"_CP", pts, f);
}
RxSelectSet::SelSetStatus RxSelectSet::fenceSelect(const OdGePoint3dArray& pts, const resbuf* f) {
  return runPolygon(L"_F", pts, f);
}
RxSelectSet::SelSetStatus RxSelectSet::lastSelect(const resbuf* f) { return runFixed(L"_L", nullptr, nullptr, f); }
RxSelectSet::SelSetStatus RxSelectSet::previousSelect(const resbuf* f) { return runFixed(L"_P", nullptr, nullptr, f); }
RxSelectSet::SelSetStatus RxSelectSet::filterOnlySelect(const resbuf* f) {
  return runFixed(L"_X", nullptr, nullptr, f);
}

RxSelectSet::SelSetStatus RxSelectSet::impliedSelect(const resbuf* f) {
  setFlags(false, false);
  OdString mode = OdString(L"I") + m_modeString;
  return runFixed(mode.c_str(), nullptr, nullptr, f);
}

RxSelectSet::SelSetStatus RxSelectSet::pointSelect(const OdGePoint3d& point, const resbuf* f) {
  setFlags(false, true);
  double p[3] = {point.x, point.y, point.z};
  OdString mode = m_modeString;
  return runFixed(mode.c_str(), p, nullptr, f);
}

void RxSelectSet::setFlags(bool promptsSupplied, bool underscore) {
  OdString m = underscore ? L"_" : L"";
  if (m_singleOnly && m_singleWithL) m += L"+L";
  if (m_singleOnly) m += L"+.:S";
  if (m_onceOnly) m += L":S";
  if (promptsSupplied) m += L":$";
  if (m_allowDuplicate) m += L":D";
  if (m_allAtPickBox) m += L":E";
  if (m_filterLockedLayer) m += L":L";
  if (m_filterWorkSet) m += L":R";
  if (m_rejectNonCurrentSpace) m += L":C";
  if (m_rejectPaperSpaceViewport) m += L":P";
  if (m_viewportEntity) m += L":T:N";
  if (m_subentity) m += L":U";
  if (m_area) m += L":A";
  if (m_keywordCallback) m += L":K";
  if (m_otherCallback) m += L":?";
  m_modeString = m;
}

using selection_set::CallbackScope;

RxSelectSet::SelSetStatus RxSelectSet::userSelect(const resbuf* filter) {
  freeHeld();
  setFlags(false, true);
  int r = RTERROR;
  {
    CallbackScope scope(m_keywordCallback, m_otherCallback);
    beginLastpointPointReactor();
    OdUInt32 flags = 0;
    if (m_simple) flags |= 0x10000000;
    if (m_noPromptInReactor) flags |= 0x8000000;
    if (m_palse) flags |= 0x2000000;
    if (CLmSSGet* service = gSSGet(nullptr))
      r = service->ssget(m_modeString.c_str(), nullptr, m_keywordCallback ? m_keywords.c_str() : nullptr, filter,
                         ssName, flags, 0, 0);
    if (r != RTNORM) ssName[0] = ssName[1] = 0;
    endLastpointPointReactor();
  }
  updateObjIds();
  return handleResult(r);
}

RxSelectSet::SelSetStatus RxSelectSet::userSelect(const wchar_t* prompt, const wchar_t* removePrompt,
                                                  const resbuf* filter) {
  freeHeld();
  setFlags(true, true);
  OdString select = prompt && prompt[0] ? OdString(prompt) : tbLoadText(20047);
  OdString remove = removePrompt && removePrompt[0] ? OdString(removePrompt) : tbLoadText(20048);
  const wchar_t* prompts[2] = {select.c_str(), remove.c_str()};
  int r;
  {
    CallbackScope scope(m_keywordCallback, m_otherCallback);
    beginLastpointPointReactor();
    const wchar_t* keywords = m_keywordCallback ? m_keywords.c_str() : nullptr;
    r = selection_set::selectInto(ssName, m_modeString.c_str(), prompts, keywords, filter);
    endLastpointPointReactor();
  }
  updateObjIds();
  return handleResult(r);
}

RxSelectSet::SelSetStatus RxSelectSet::screenSelect(const resbuf* filter, bool nested, bool extra) {
  OdGePoint2d screen(0.0, 0.0);
  lmutads::getVar(L"SCREENSIZE", screen);
  short cvport = 2;
  lmutads::getVar(L"CVPORT", cvport);
  OdGePoint3d lo(0.0, 0.0, 0.0), hi(screen.x, screen.y, 0.0);
  // The graphics view of the viewport gives the device rectangle and matrix
  // when the document has active graphics; the console has none, so the
  // view variables describe the screen.
  (void)hxgsGetGsView(cvport, false);
  OdGeVector3d d = OdGeVector3d::kZAxis;
  lmutads::getCurViewDirection(d);
  OdGePoint3d ctr;
  lmutads::getVar(L"VIEWCTR", ctr);
  double uc[3] = {ctr.x, ctr.y, ctr.z}, wc[3] = {ctr.x, ctr.y, ctr.z};
  hxdbUcs2Wcs(uc, wc, false);
  double size = 1.0, twist = 0.0;
  lmutads::getVar(L"VIEWSIZE", size);
  lmutads::getVar(L"VIEWTWIST", twist);
  if (size <= 0.0) size = 1.0;
  OdGeMatrix3d m = OdGeMatrix3d::translation(OdGeVector3d(screen.x / 2.0, screen.y / 2.0, 0.0)) *
                   OdGeMatrix3d::scaling(screen.y / size) * OdGeMatrix3d::worldToPlane(d) *
                   OdGeMatrix3d::rotation(twist, d) * OdGeMatrix3d::translation(-OdGeVector3d(wc[0], wc[1], wc[2]));
  OdGeMatrix3d inv = m.inverse();
  OdGePoint3d c1 = inv * lo, c2 = inv * hi;
  double a[3] = {c1.x, c1.y, c1.z}, b[3] = {c2.x, c2.y, c2.z};
  hxdbWcs2Ucs(a, a, false);
  hxdbWcs2Ucs(b, b, false);
  freeHeld();
  m_ids.clear();
  int r = RTERROR;
  if (CLmSSGet* service = gSSGet(nullptr)) {
    if (nested) {
      unsigned char saved = service->state();
      service->setState(1);
      r = service->ssget(L"_C:N", a, b, filter, ssName, 0xC9008400u, 0, 0);
      service->setState(saved);
    } else {
      r = service->ssget(L"_C", a, b, filter, ssName, extra ? 0x49008400u : 0x9008400u, 0, 0);
    }
  }
  if (r != RTNORM) ssName[0] = ssName[1] = 0;
  if (!nested) updateObjIds();
  return handleResult(r);
}

void RxSelectSet::attach(const OdInt32* name) {
  freeHeld();
  if (name) {
    ssName[0] = name[0];
    ssName[1] = name[1];
  }
  updateObjIds();
}

void RxSelectSet::detach(OdInt32* name) {
  if (name) {
    name[0] = ssName[0];
    name[1] = ssName[1];
  }
  ssName[0] = ssName[1] = 0;
  updateObjIds();
}

void RxSelectSet::clear() {
  freeHeld();
  m_ids.clear();
}

void RxSelectSet::asAdsName(OdInt32* name) const {
  if (!name) return;
  name[0] = ssName[0];
  name[1] = ssName[1];
}

void RxSelectSet::asIdArray(OdDbObjectIdArray& out) const {
  out.clear();
  if (isInited()) out = m_ids;
}

long RxSelectSet::length() const {
  if (!isInited()) return 0;
  OdInt32 n = 0;
  return hxedSSLength(ssName, &n) == RTNORM ? long(n) : 0;
}

bool RxSelectSet::objectIdAt(long index, OdDbObjectId& id) const {
  if (!isInited() || index < 0 || index >= long(m_ids.size())) return false;
  id = m_ids[unsigned(index)];
  return true;
}

bool RxSelectSet::getEntityAt(long index, OdDbEntity*& entity, OdDb::OpenMode mode) const {
  OdDbObjectId id;
  if (!objectIdAt(index, id)) return false;
  OdDbEntityPtr e = OdDbEntity::cast(id.openObject(mode, false));
  if (e.isNull()) return false;
  entity = e.detach();
  return true;
}

bool RxSelectSet::nameAt(long index, OdInt32* name) const {
  if (!isInited() || index < 0 || !name) return false;
  return hxedSSName(ssName, OdInt32(index), name) == RTNORM;
}

void RxSelectSet::add(OdDbObjectId& id) {
  ads_name n;
  if (isInited() && oddbGetAdsName(n, id) == eOk) hxedSSAdd(n, ssName, ssName);
}

void RxSelectSet::add(OdInt32* name) {
  if (isInited() && name) hxedSSAdd(name, ssName, ssName);
}

void RxSelectSet::remove(OdDbObjectId& id) {
  ads_name n;
  if (isInited() && oddbGetAdsName(n, id) == eOk) hxedSSDel(n, ssName);
}

void RxSelectSet::remove(OdInt32* name) {
  if (isInited() && name) hxedSSDel(name, ssName);
}

bool RxSelectSet::member(OdDbObjectId& id) const {
  ads_name n;
  if (!isInited() || oddbGetAdsName(n, id) != eOk) return false;
  return hxedSSMemb(n, ssName) == RTNORM;
}

bool RxSelectSet::member(OdInt32* name) const { return isInited() && name && hxedSSMemb(name, ssName) == RTNORM; }

void RxSelectSet::hilight(bool on, long index) {
  auto one = [on](const OdDbObjectId& id) {
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForRead));
    if (e.isNull()) return;
    if (on) e->highlight(true); else e->unhighlight();
    e->close();
  };
  if (index < 0) {
    for (const OdDbObjectId& id : m_ids) one(id);
  } else if (index < long(m_ids.size())) {
    one(m_ids[unsigned(index)]);
  }
}

void RxSelectSet::pushSSgetPoint(const OdGePoint3d& point) { m_pickPoints.append(point); }

void RxSelectSet::popSSgetPoint() {
  if (!m_pickPoints.isEmpty()) m_pickPoints.removeLast();
}

void RxSelectSet::beginLastpointPointReactor() {
  if (!trackLastPoint || m_pointReactor) return;
  m_pickPoints.clear();
  HxApDocument* doc = curDoc();
  if (!doc || !doc->inputPointManager()) return;
  m_pointReactor = new CSSGetPointReactor(this);
  doc->inputPointManager()->addInputContextReactor(m_pointReactor);
}

void RxSelectSet::endLastpointPointReactor() {
  if (!trackLastPoint || !m_pointReactor) return;
  if (!m_pickPoints.isEmpty()) {
    const OdGePoint3d& w = m_pickPoints.last();
    double p[3] = {w.x, w.y, w.z};
    hxdbWcs2Ucs(p, p, false);
    OdGePoint3d u(p[0], p[1], p[2]);
    lmutads::setVar(L"LASTPOINT", u);
  }
  HxApDocument* doc = curDoc();
  if (doc && doc->inputPointManager()) doc->inputPointManager()->removeInputContextReactor(m_pointReactor);
  delete m_pointReactor;
  m_pointReactor = nullptr;
}

void RxSelectSet::setKeywordCallback(const wchar_t* keywords, RxSelectCallback callback) {
  m_keywords = keywords ? keywords : L"";
  m_keywordCallback = callback;
}

void RxSelectSet::setOtherCallback(RxSelectCallback callback) { m_otherCallback = callback; }

void RxSelectSet::setFilterLockedLayer(bool filter, bool alsoWorkSet) {
  m_filterLockedLayer = filter;
  if (alsoWorkSet) m_filterWorkSet = filter;
}

void RxSelectSet::setSingleOnly(bool single, bool withL) {
  m_singleOnly = single;
  m_singleWithL = withL;
}
