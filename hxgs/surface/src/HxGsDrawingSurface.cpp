#include "HxGsDrawingSurface.h"

#include "RxClass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbLayoutManager.h"
#include "DbViewport.h"
#include "GeExtents3d.h"
#include "HxGiBaseGeometry.h"
#include "HxGiTransientDrawable.h"
#include "HxGsFunctions.h"
#include "HxGsLayoutReactors.h"
#include "HxGsModule.h"
#include "HxGsSurfaceSelect.h"
#include "HxGsVectorizeDevice.h"
#include "HxGsVectorizeView.h"
#include "HxadGsModel.h"
#include "OdError.h"
#include "WinGdi.h"

// ---- record pools ---------------------------------------------------------------------------------

const int HxGs2dRecordAllocator::kBlockSizes[kPools] = {0x6000, 0x4000, 8192, 8192, 8192, 1024, 1024, 1024};

HxGs2dRecordAllocator::HxGs2dRecordAllocator() {
  for (int i = 0; i < kPools; ++i) m_first[i] = std::malloc(size_t(kBlockSizes[i]));
}

HxGs2dRecordAllocator::~HxGs2dRecordAllocator() {
  for (void*& p : m_first) {
    std::free(p);
    p = nullptr;
  }
}

// ---- magnifier --------------------------------------------------------------------------------------

HxGsMagnifierLens::~HxGsMagnifierLens() {
  if (snapshot) DeleteObject(snapshot);
}

int hxgsMagnifierDimAlpha(int dimming) {
  int d = std::max(0, std::min(90, dimming));
  return (25500 - 255 * d) / 100;
}

OdUInt64 hxgsMagnifierRimPixels(int radius) {
  if (radius < 1) return 0;
  OdUInt64 side = OdUInt64(2) * OdUInt64(radius) - 1;
  return side * side;
}

// ---- the surface ------------------------------------------------------------------------------------

int (*HxGsDrawingSurface::layoutCacheSetting)() = []() { return 1; };
bool (*HxGsDrawingSurface::cachingAvoided)() = []() { return false; };
long (*HxGsDrawingSurface::workingSetMb)() = &hxgsWorkingSetMb;

HxGsDrawingSurface::HxGsDrawingSurface(HxadGraphicsManager* owner)
    : m_owner(owner), m_magnifier(new HxGsMagnifierLens) {}

HxGsDrawingSurface::~HxGsDrawingSurface() {
  detach();
  m_cursorShape = nullptr;
}

template <class F>
bool HxGsDrawingSurface::forward(bool guarded, bool cacheBusy, F&& f) {
  if (!m_initialised || m_layouts.empty()) return false;
  if (guarded && !m_idle) return false;
  HxGsLayout* layout = m_layouts.front().get();
  if (cacheBusy)
    if (HxadGsModel* m = cacheOf(layout)) m->busy = true;
  if (!guarded) {
    f(layout);
    return true;
  }
  m_idle = false;
  try {
    f(layout);
  } catch (...) {
    m_idle = true;
    throw;
  }
  m_idle = true;
  return true;
}

HxadGsModel* HxGsDrawingSurface::cacheOf(const HxGsLayout* layout) const { return layout ? layout->model() : nullptr; }

HxGsVectorizeView* HxGsDrawingSurface::vectorizeViewOf(OdGsView* view) const {
  if (!view) view = activeView();
  return dynamic_cast<HxGsVectorizeView*>(view);
}

HxGsCursorShape* HxGsDrawingSurface::cursorShape() const { return dynamic_cast<HxGsCursorShape*>(m_cursorShape.get()); }

void HxGsDrawingSurface::initialise(HWND window, OdDbDatabase* database) {
  OdRxClassPtr cls = OdRxClass::cast(odrxClassDictionary()->getAt(L"HxGsCursorShape").get());
  if (cls.isNull()) throw OdError(eNotInitializedYet);
  m_cursorShape = cls->create();
  if (m_initialised || !window || !database) return;
  m_window = window;
  m_database = database;
  m_windowDC = GetDC(window);
  // The window's context keeps no record of the frames shown in it.
  if (m_windowDC) hxGdiSetRecording(m_windowDC, false);
  RECT rc{};
  GetClientRect(window, &rc);
  HxGsWindowRect r;
  r.left = rc.left, r.bottom = rc.bottom, r.right = rc.right, r.top = rc.top;
  m_windowRect = r;
  m_usable = std::abs(r.right - r.left) >= 2 && std::abs(r.top - r.bottom) >= 2;
  HxGsLayoutPtr layout = HxGsLayout::createForActiveLayout(this);
  if (!layout.isNull()) {
    OdRxClassPtr rc2 = OdRxClass::cast(odrxClassDictionary()->getAt(L"HxGsLayoutManagerReactor").get());
    if (rc2.isNull()) throw OdError(eNotInitializedYet);
    OdSmartPtr<HxGsLayoutManagerReactor> reactor = HxGsLayoutManagerReactor::cast(rc2->create().get());
    if (reactor.isNull()) throw OdError_NotThatKindOfClass();
    reactor->surface = this;
    m_layoutManagerReactor = reactor.get();
    if (OdDbHostAppServices* services = database->appServices())
      services->layoutManager()->addReactor(reactor.get());
  }
  m_initialised = !m_layouts.empty();
}

OdSmartPtr<OdGsDevice> HxGsDrawingSurface::createDevice() {
  OdGsDevicePtr device = HxGsModule::instance()->createDevice();
  if (device.isNull()) return device;
  OdRxDictionaryPtr props = device->properties();
  if (!props.isNull()) {
    if (props->has(L"WindowHWND"))
      props->putAt(L"WindowHWND", OdRxVariantValue::make(OdVariant(OdInt64(OdIntPtr(m_window)))).get());
    if (props->has(L"WindowHDC"))
      props->putAt(L"WindowHDC", OdRxVariantValue::make(OdVariant(OdInt64(OdIntPtr(m_windowDC)))).get());
  }
  return device;
}

void HxGsDrawingSurface::detach() {
  if (m_windowDC && m_window) ReleaseDC(m_window, m_windowDC);
  m_windowDC = nullptr;
  if (!m_layoutManagerReactor.isNull()) {
    if (m_database && m_database->appServices())
      m_database->appServices()->layoutManager()->removeReactor(m_layoutManagerReactor.get());
    m_layoutManagerReactor = nullptr;
  }
  m_layouts.clear();
  m_initialised = false;
  m_database = nullptr;
}

void HxGsDrawingSurface::addLayout(HxGsLayout* layout, bool atFront) {
  if (!layout || !m_database) return;
  layout->setActiveBorderStyle(m_layoutParams[0], m_layoutParams[1], m_layoutParams[2]);
  if (atFront) m_layouts.insert(m_layouts.begin(), HxGsLayoutPtr(layout));
  else m_layouts.emplace_back(layout);
}

HxGsLayout* HxGsDrawingSurface::findLayout(const OdString& name, const OdDbObjectId& id) const {
  for (const auto& l : m_layouts) {
    if (!id.isNull() ? l->layoutId() == id : l->layoutName().iCompare(name) == 0) return l.get();
  }
  return nullptr;
}

bool HxGsDrawingSurface::removeLayout(const OdString& name, const OdDbObjectId& id) {
  if (name.iCompare(L"Model") == 0) return false;
  HxGsLayout* l = findLayout(name, id);
  if (!l || l->layoutName().iCompare(L"Model") == 0) return false;
  for (auto it = m_layouts.begin(); it != m_layouts.end(); ++it)
    if (it->get() == l) {
      m_layouts.erase(it);
      return true;
    }
  return false;
}

void HxGsDrawingSurface::activateLayout(const OdString& name, const OdDbObjectId& id) {
  if (m_holdCount.load() > 0) releaseOutput();
  HxGsLayout* found = findLayout(name, id);
  if (!found || (!m_layouts.empty() && m_layouts.front().get() == found)) return;
  HxGsLayoutPtr keep(found);
  m_layouts.erase(std::remove_if(m_layouts.begin(), m_layouts.end(),
                                 [found](const HxGsLayoutPtr& l) { return l.get() == found; }),
                  m_layouts.end());
  HxGsLayout* previous = m_layouts.empty() ? nullptr : m_layouts.front().get();
  if (previous && shouldKeepCache(previous, found)) {
    std::vector<HxGsLayoutPtr> kept;
    for (auto& l : m_layouts) {
      OdDbObjectPtr lo = l->layoutId().openObject();
      HxadGsModel* m = cacheOf(l.get());
      if (l.get() == previous || (!lo.isNull() && !lo->isErased() && (!m || m->keepCached))) {
        if (m && l.get() != previous) m->pendingSwitch = true;
        kept.push_back(l);
      }
    }
    m_layouts.swap(kept);
    if (HxadGsModel* m = cacheOf(previous)) m->suspend();
  } else {
    m_layouts.clear();
  }
  m_layouts.insert(m_layouts.begin(), keep);
  m_initialised = true;
  HxadGsModel* m = cacheOf(found);
  if (m) {
    m->resume();
    m->applyDeferredChanges();
  }
  if (!m || !(m->regenRequestWord & 3)) redrawAll();
  if (m) {
    m->pendingSwitch = false;
    m->changed = false;
  }
}

bool HxGsDrawingSurface::shouldKeepCache(HxGsLayout* previous, HxGsLayout* newLayout) {
  if (cachingAvoided && cachingAvoided()) return false;
  int setting = layoutCacheSetting ? layoutCacheSetting() : 1;
  if (setting == 0) return false;
  auto dropPaperOthers = [&]() {
    for (size_t i = m_layouts.size(); i-- > 0;) {
      HxGsLayout* l = m_layouts[i].get();
      if (l != previous && l->isPaperSpace()) {
        m_layouts.erase(m_layouts.begin() + long(i));
        return true;
      }
    }
    return false;
  };
  if (setting == 1 && previous && previous->isPaperSpace())
    while (dropPaperOthers()) {
    }
  HxadGsModel* newCache = cacheOf(newLayout);
  if (newCache && newCache->kept) return true;
  long budget = 1400 - workingSetMb();
  if (budget < 0) return false;
  long needed = 0;
  for (const auto& l : m_layouts)
    if (HxadGsModel* m = cacheOf(l.get())) needed = std::max(needed, long(m->peakGrowth));
  if (budget >= needed) return true;
  if (setting == 2) {
    while (dropPaperOthers()) {
      budget = 1400 - workingSetMb();
      if (budget >= needed) return true;
    }
  }
  HxadGsModel* prev = cacheOf(previous);
  if (prev && prev->peakGrowth + budget > needed) {
    prev->keepCached = false;
    return true;
  }
  return false;
}

void HxGsDrawingSurface::prepareLayoutChange() {
  if (m_layouts.size() < 2) return;
  HxadGsModel* m = cacheOf(m_layouts.front().get());
  if (!m) return;
  if (m->nodeCount == 0) m->countNodes();
  if (m->regenRequested || (m->markedCount > 1000 && m->markedCount > 0.7 * m->nodeCount)) dropInactiveLayouts();
}

void HxGsDrawingSurface::trimCaches() {
  if (m_layouts.size() < 2) return;
  HxadGsModel* m = cacheOf(m_layouts.front().get());
  if (!m) return;
  if (m->trimRequested) {
    dropInactiveLayouts();
    return;
  }
  if (m->nodeCount == 0) m->countNodes();
  if (m->markedCount > 1000 && m->markedCount > 0.7 * m->nodeCount) dropInactiveLayouts();
}

int HxGsDrawingSurface::dropInactiveLayouts() {
  if (m_layouts.size() < 2) return 0;
  int dropped = int(m_layouts.size()) - 1;
  m_layouts.resize(1);
  return dropped;
}

// ---- forwarded drawing -----------------------------------------------------------------------------

bool HxGsDrawingSurface::drawNode(OdGiDrawable* node, int mode, bool immediate) {
  return forward(true, false, [&](HxGsLayout* l) {
    HxGsFlagGuard drag(l->device->drawDragging, m_dragging);
    if (immediate) l->drawTransient(node, mode, false, false, 0);
    else l->updateDrawable(node, false, false);
  });
}

bool HxGsDrawingSurface::drawNodeInActiveView(OdGiDrawable* node, int mode) {
  return forward(true, false, [&](HxGsLayout* l) {
    HxGsFlagGuard drag(l->device->drawDragging, m_dragging);
    l->drawTransientInActiveView(node, mode);
  });
}

void HxGsDrawingSurface::layoutNoOp(void* a, int b, int c) {
  forward(true, false, [&](HxGsLayout* l) { l->emptyOperation(a, b, c); });
}

void HxGsDrawingSurface::setWindowRect(const HxGsWindowRect& r) {
  m_windowRect = r;
  m_usable = std::abs(r.right - r.left) >= 2 && std::abs(r.top - r.bottom) >= 2;
  if (!m_idle || !m_initialised || !m_usable) return;
  m_idle = false;
  try {
    for (auto& l : m_layouts) l->onSize(OdGsDCRect(r.left, r.right, r.bottom, r.top));
  } catch (...) {
    m_idle = true;
    throw;
  }
  m_idle = true;
}

bool HxGsDrawingSurface::regenView(OdGsView* view) {
  bool r = false;
  forward(true, true, [&](HxGsLayout* l) { r = l->regenView(view); });
  return r;
}

bool HxGsDrawingSurface::regenAll() {
  bool r = false;
  forward(true, true, [&](HxGsLayout* l) { r = l->regen(true); });
  return r;
}

bool HxGsDrawingSurface::redrawView(OdGsView* view) {
  bool r = false;
  forward(true, true, [&](HxGsLayout* l) { r = l->redrawView(view); });
  return r;
}

bool HxGsDrawingSurface::redrawAll() {
  bool r = false;
  forward(true, true, [&](HxGsLayout* l) {
    l->invalidate(nullptr);
    r = l->redraw();
  });
  return r;
}

void HxGsDrawingSurface::updateObject(OdGiDrawable* object, bool activeViewOnly, bool geometryOnly) {
  forward(true, false, [&](HxGsLayout* l) { l->updateDrawable(object, activeViewOnly, geometryOnly); });
}

void HxGsDrawingSurface::invalidateExtents(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint) {
  if (!m_initialised || m_layouts.empty()) return;
  HxGsVectorizeView* v = vectorizeViewOf(nullptr);
  HxGsLayout* l = m_layouts.front().get();
  if (!v) {
    l->invalidate(nullptr);
    return;
  }
  OdGeMatrix3d m = v->worldToDeviceMatrix();
  OdGePoint3d a = minPoint, b = maxPoint;
  a.transformBy(m);
  b.transformBy(m);
  OdGsDCRect r(hxgsRoundToDevice(a.x), hxgsRoundToDevice(b.x), hxgsRoundToDevice(a.y), hxgsRoundToDevice(b.y));
  r.normalize();
  if (r.width() <= 0 || r.height() <= 0) l->invalidate(nullptr);
  else l->invalidate(&r);
}

void HxGsDrawingSurface::invalidate(const OdGsDCRect* rect) {
  forward(false, false, [&](HxGsLayout* l) { l->invalidate(rect); });
}

void HxGsDrawingSurface::update(const OdGsDCRect* rect, bool flag) {
  forward(true, false, [&](HxGsLayout* l) {
    if (m_usable) l->update(rect, flag);
    if (HxadGsModel* m = cacheOf(l)) m->busy = false;
  });
}

void HxGsDrawingSurface::recordSlide(CSlidePlayer* recorder, const OdGsDCRect* rect) {
  if (!recorder) return;
  forward(true, false, [&](HxGsLayout* l) {
    l->invalidate(rect);
    HxGiBaseGeometry* g = l->device->outputGeometry();
    if (g) g->setSlideRecorder(recorder);
    try {
      if (m_usable) l->update(rect, false);
    } catch (...) {
      if (g) g->setSlideRecorder(nullptr);
      throw;
    }
    if (g) g->setSlideRecorder(nullptr);
  });
}

void HxGsDrawingSurface::updateScreen() {
  forward(true, false, [&](HxGsLayout* l) {
    if (m_usable) l->updateScreen(0);
  });
}

void HxGsDrawingSurface::completeRedraw() {
  forward(true, false, [&](HxGsLayout* l) {
    if (!m_usable) return;
    l->invalidate(nullptr);
    l->redraw();
    if (HxadGsModel* m = cacheOf(l)) m->busy = false;
  });
}

void HxGsDrawingSurface::updateArea(const OdGsDCRect& rect) {
  if (!m_usable || !m_initialised || m_layouts.empty()) return;
  m_layouts.front()->device->updateArea(rect);
}

void HxGsDrawingSurface::beginBusy() {
  if (HxadGsModel* m = m_layouts.empty() ? nullptr : cacheOf(m_layouts.front().get())) m->busy = true;
}

bool HxGsDrawingSurface::endBusy() {
  HxadGsModel* m = m_layouts.empty() ? nullptr : cacheOf(m_layouts.front().get());
  if (!m || !m->busy) return false;
  if (m_holdCount.load() > 0) releaseOutput();
  completeRedraw();
  return true;
}

void HxGsDrawingSurface::holdOutput() {
  if (m_holdCount.fetch_add(1) + 1 == 1 && m_initialised && !m_layouts.empty())
    m_layouts.front()->device->holdOutput();
}

void HxGsDrawingSurface::releaseOutput() {
  int cur = m_holdCount.load();
  while (cur > 0 && !m_holdCount.compare_exchange_weak(cur, cur - 1)) {
  }
  if (cur == 1 && m_initialised && !m_layouts.empty()) m_layouts.front()->device->releaseOutput();
}

// ---- viewports and views ---------------------------------------------------------------------------

bool HxGsDrawingSurface::activateViewport(const OdDbObjectId& id) {
  bool r = false;
  forward(false, false, [&](HxGsLayout* l) { r = l->setActiveViewportId(id); });
  return r;
}

bool HxGsDrawingSurface::activateViewportOf(const OdDbObjectId& id) {
  bool r = false;
  forward(false, false, [&](HxGsLayout* l) {
    OdGsView* v = l->viewForViewportId(id);
    r = v && l->setActiveViewByPointer(v);
  });
  return r;
}

OdDbObjectId HxGsDrawingSurface::activeViewportId() const {
  return m_layouts.empty() ? OdDbObjectId() : m_layouts.front()->activeViewportId();
}

void HxGsDrawingSurface::setActiveView(OdGsView* view) {
  if (view && !m_layouts.empty()) m_layouts.front()->setActiveViewByPointer(view);
}

OdGsView* HxGsDrawingSurface::activeView() const {
  return m_layouts.empty() ? nullptr : m_layouts.front()->activeView();
}

int HxGsDrawingSurface::activeViewportNumber() const {
  if (!m_initialised) return 0;
  OdDbViewportPtr vp = OdDbViewport::cast(activeViewportId().openObject().get());
  if (vp.isNull()) {
    // Model space: the viewport table record's number (2 for the first).
    if (HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(activeView())) return int(v->clientViewInfo().viewportId);
    return -1;
  }
  return vp->number();
}

OdGsView* HxGsDrawingSurface::viewOfViewportNumber(int number) const {
  if (!m_initialised || m_layouts.empty()) return nullptr;
  return m_layouts.front()->viewByNumber(number);
}

OdGsView* HxGsDrawingSurface::viewOfViewport(const OdDbObjectId& id) const {
  return m_layouts.empty() ? nullptr : m_layouts.front()->viewForViewportId(id);
}

OdGsView* HxGsDrawingSurface::overallView() const {
  return m_layouts.empty() ? nullptr : m_layouts.front()->overallView();
}

OdGsView* HxGsDrawingSurface::auxiliaryView() const {
  return m_layouts.empty() ? nullptr : m_layouts.front()->secondaryOverallView();
}

OdDbObjectId HxGsDrawingSurface::viewportIdAtPoint(double x, double y) const {
  if (!m_initialised || m_layouts.empty()) return OdDbObjectId();
  return m_layouts.front()->viewportIdAt(OdGePoint2d(x, y));
}

bool HxGsDrawingSurface::blockExtents(OdGeExtents3d& extents) const {
  if (m_layouts.empty() || !m_database) return false;
  HxGsLayout* l = m_layouts.front().get();
  OdDbObjectId block = l->isPaperSpace() ? m_database->getPaperSpaceId() : m_database->getModelSpaceId();
  return l->blockExtents(block, extents, false);
}

bool HxGsDrawingSurface::pointInViewport(int x, int y, OdGsView* view) const {
  OdGsViewImpl* v = dynamic_cast<OdGsViewImpl*>(view ? view : activeView());
  if (!v) return false;
  OdGsDCRect r = v->screenRectNorm();
  return x >= r.m_min.x && x <= r.m_max.x && y >= r.m_min.y && y <= r.m_max.y;
}

OdDbObjectId HxGsDrawingSurface::activeLayoutId() const {
  return m_layouts.empty() ? OdDbObjectId() : m_layouts.front()->layoutId();
}

bool HxGsDrawingSurface::isActiveLayoutNamed(const OdString& name) const {
  return m_initialised && activeLayoutNameEquals(name);
}

bool HxGsDrawingSurface::activeLayoutNameEquals(const OdString& name) const {
  return activeLayoutName().iCompare(name) == 0;
}

OdString HxGsDrawingSurface::activeLayoutName() const {
  return m_layouts.empty() ? OdString() : m_layouts.front()->layoutName();
}

HxGsLayout* HxGsDrawingSurface::activeLayout() const { return m_layouts.empty() ? nullptr : m_layouts.front().get(); }

OdGsModel* HxGsDrawingSurface::activeLayoutCache() const {
  return m_layouts.empty() ? nullptr : cacheOf(m_layouts.front().get());
}

// ---- cursor and device drawables ---------------------------------------------------------------------

bool HxGsDrawingSurface::setCursor(int type, const OdGePoint3d* points3, int value) {
  HxGsCursorShape* c = cursorShape();
  OdGsView* v = activeView();
  if (!c || !v) return false;
  OdGePoint3d pts[3];
  OdGeMatrix3d m = v->viewingMatrix();
  for (int i = 0; i < 3 && points3; ++i) pts[i] = OdGePoint3d(points3[i]).transformBy(m);
  c->setCursor(type, pts, value);
  attachCursor();
  showCursor();
  return true;
}

// The cursor drawable itself comes with the screen drawables.
void HxGsDrawingSurface::attachCursor() {}
void HxGsDrawingSurface::showCursor() {}

bool HxGsDrawingSurface::deviceQueryA() const {
  return !m_layouts.empty() && m_layouts.front()->device->deviceQueryA();
}
bool HxGsDrawingSurface::deviceQueryB() const {
  return !m_layouts.empty() && m_layouts.front()->device->deviceQueryB();
}

bool HxGsDrawingSurface::addDrawableOnTop(OdGiDrawable* d, int drawType, int flags, bool underlay) {
  if (m_layouts.empty()) return false;
  HxGsLayout* l = m_layouts.front().get();
  return l->device->addDeviceDrawable(d, drawType, nullptr, l, nullptr, underlay, OdUInt32(flags), nullptr, true);
}

bool HxGsDrawingSurface::addDrawableEx(OdGiDrawable* d, int drawType, OdGsView* viewFilter, bool underlay, int flags,
                                       void*, const OdGeMatrix3d* transform) {
  if (m_layouts.empty()) return false;
  HxGsLayout* l = m_layouts.front().get();
  return l->device->addDeviceDrawable(d, drawType, nullptr, l, viewFilter, underlay, OdUInt32(flags), transform,
                                      false);
}

bool HxGsDrawingSurface::addDrawable(OdGiDrawable* d, int drawType, bool underlay, int flags) {
  if (m_layouts.empty()) return false;
  HxGsLayout* l = m_layouts.front().get();
  return l->device->addDeviceDrawable(d, drawType, nullptr, l, nullptr, underlay, OdUInt32(flags), nullptr, false);
}

void HxGsDrawingSurface::removeDrawable(OdGiDrawable* d, OdGsView* viewFilter) {
  if (m_layouts.empty()) return;
  HxGsLayout* l = m_layouts.front().get();
  l->device->removeDeviceDrawable(d, viewFilter, l->helper.isNull() ? nullptr : l->helper->gsModel());
}

void HxGsDrawingSurface::removeDrawableEverywhere(OdGiDrawable* d, bool activeOnly) {
  for (auto& l : m_layouts) {
    l->device->removeDeviceDrawable(d, nullptr, l->helper.isNull() ? nullptr : l->helper->gsModel());
    if (activeOnly) break;
  }
}

void HxGsDrawingSurface::setDrawableTransform(OdGiDrawable* d, OdGsView* viewFilter, const OdGeMatrix3d* m) {
  forward(false, false, [&](HxGsLayout* l) { l->device->setDeviceDrawableTransform(d, nullptr, viewFilter, m); });
}

// ---- selection -----------------------------------------------------------------------------------------

int HxGsDrawingSurface::selectInGraphics(const OdDbObjectId* viewportId, int mode, const HxGsSelectPoints& points,
                                         OdUInt32 flags, HxGsSelectionSetAppender* appender,
                                         OdGsSelectionReactor* reactor, OdRxObject* filter) {
  if (!m_initialised || !m_idle || !m_enabled || m_layouts.empty()) return 3;
  return hxgsSurfaceSelect(viewportId, mode, points, flags, appender, reactor, filter, this);
}

int HxGsDrawingSurface::selectInGraphics(OdArray<OdDbObjectId>& ids, const OdDbObjectId* viewportId, int mode,
                                         const HxGsSelectPoints& points, OdUInt32 flags) {
  if (!m_initialised || !m_idle || !m_enabled || m_layouts.empty()) return 3;
  return hxgsSurfaceSelectIds(ids, viewportId, mode, points, flags);
}

// Faces of solids are picked through the modeller's face selection, which
// comes with it; the pick box of the view gives the tolerance.
int HxGsDrawingSurface::selectSolidSubentities(const OdDbObjectId&, int type, const OdGePoint3d*, int,
                                               const OdGePoint3d*, OdRxObject*, double tolerance) {
  if (type == 2 || type == 5) return 3;
  if (type == 0 && m_database) {
    resbuf* rb = m_database->getSysVar(L"PICKBOX");
    int pickbox = rb && rb->restype == RTSHORT ? rb->resval.rint : 0;
    if (rb) odutRelRb(rb);
    HxGsVectorizeView* v = vectorizeViewOf(nullptr);
    if (pickbox > 0 && v) {
      OdGeVector3d d(pickbox, pickbox, 0);
      d.transformBy(v->worldToDeviceMatrix().inverse());
      tolerance = std::fabs(d.x);
    }
  }
  (void)tolerance;
  return 3;
}

// ---- device settings ------------------------------------------------------------------------------------

OdGsDevice* HxGsDrawingSurface::activeDevice() const {
  return m_layouts.empty() ? nullptr : m_layouts.front()->device.get();
}

OdIntPtr HxGsDrawingSurface::offscreenDC() const {
  if (!m_initialised || m_layouts.empty()) return 0;
  return m_layouts.front()->offscreenDc();
}

void HxGsDrawingSurface::setRealtimeDisplay(bool on) {
  if (m_layouts.empty()) return;
  m_layouts.front()->device->rtDisplaying = on;
}

void HxGsDrawingSurface::setFastPan(bool on) {
  if (m_layouts.empty()) return;
  HxGsLayout* l = m_layouts.front().get();
  HxGsVectorizeDevice* d = l->device.get();
  d->fastPanEnabled = on;
  if (on && d->paperSpace()) {
    d->panView = l->overallView();
  } else if (!on && d->paperSpace()) {
    for (int i = 0; i < d->numViews(); ++i)
      if (HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(d->viewAt(i)))
        if (v->isVisible() && v->offscreenBuffer()) v->offscreenBuffer()->attach(nullptr);
    HxGsBaseView* a = dynamic_cast<HxGsBaseView*>(l->activeView());
    if (!(a && a->paperOverall)) d->panBufferValid = false;
    d->panView = nullptr;
  } else {
    d->panView = nullptr;
  }
}

bool HxGsDrawingSurface::fastPan() const { return !m_layouts.empty() && m_layouts.front()->device->fastPanEnabled; }

void HxGsDrawingSurface::setSurfaceFlag(bool on) {
  if (!m_layouts.empty()) m_layouts.front()->device->surfaceFlag = on;
}
bool HxGsDrawingSurface::surfaceFlag() const {
  return !m_layouts.empty() && m_layouts.front()->device->surfaceFlag;
}

void HxGsDrawingSurface::setCacheFlag(bool on) {
  for (auto& l : m_layouts)
    if (HxadGsModel* m = cacheOf(l.get())) m->cacheFlag = on;
}

bool HxGsDrawingSurface::cacheFlag() const {
  if (!m_initialised) return true;
  HxadGsModel* m = m_layouts.empty() ? nullptr : cacheOf(m_layouts.front().get());
  return m && m->cacheFlag;
}

void HxGsDrawingSurface::setRedrawMarker() {
  if (HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(activeView())) v->setDrawingFlags(v->drawingFlags() | (1u << 20));
}
void HxGsDrawingSurface::clearRedrawMarker() {}
void HxGsDrawingSurface::setRedrawMarkerFrozen() {
  if (HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(activeView())) v->setDrawingFlags(v->drawingFlags() | (1u << 23));
}
void HxGsDrawingSurface::setRedrawMarkerValue(int value) { m_redrawMarkerValue = value; }

// ---- screen variables -------------------------------------------------------------------------------------

resbuf* HxGsDrawingSurface::graphicsSysVar(const wchar_t* name) const {
  if (!m_initialised || !name) return nullptr;
  OdString n(name);
  HxGsVectorizeView* v = vectorizeViewOf(nullptr);
  if (n.iCompare(L"SCREENSIZE") == 0) {
    resbuf* rb = odutNewRb(RTPOINT);
    rb->resval.rpoint[0] = rb->resval.rpoint[1] = rb->resval.rpoint[2] = 0;
    if (v) {
      OdGsDCRect r = v->screenRectNorm();
      OdGsDCRect out;
      if (v->device()) v->device()->getSize(out);
      out.normalize();
      r &= out;
      if (!r.is_null()) {
        rb->resval.rpoint[0] = double(r.width());
        rb->resval.rpoint[1] = double(r.height());
      }
    }
    return rb;
  }
  bool vsmax = n.iCompare(L"VSMAX") == 0, vsmin = n.iCompare(L"VSMIN") == 0;
  if (!vsmax && !vsmin) return nullptr;
  resbuf* rb = odutNewRb(RT3DPOINT);
  rb->resval.rpoint[0] = rb->resval.rpoint[1] = rb->resval.rpoint[2] = 0;
  if (v) {
    // The virtual screen: the view's two-dimensional limits when it has
    // them, else ten times the view's field around the target.
    OdGeMatrix3d toWorld = v->viewingMatrix().inverse();
    HxGsViewLimits& lim = v->viewLimits();
    OdGePoint3d corner;
    if (lim.active) {
      corner = vsmax ? OdGePoint3d(lim.regionMax[0], lim.regionMax[1], 0)
                     : OdGePoint3d(lim.regionMin[0], lim.regionMin[1], 0);
    } else {
      OdGePoint3d t = v->target();
      t.transformBy(v->viewingMatrix());
      double hw = v->actualFieldWidth() * 10 / 2, hh = v->actualFieldHeight() * 10 / 2;
      corner = vsmax ? OdGePoint3d(t.x + hw, t.y + hh, 0) : OdGePoint3d(t.x - hw, t.y - hh, 0);
    }
    corner.transformBy(toWorld);
    rb->resval.rpoint[0] = corner.x;
    rb->resval.rpoint[1] = corner.y;
    rb->resval.rpoint[2] = 0;
  }
  return rb;
}

// ---- pictures --------------------------------------------------------------------------------------------

HBITMAP HxGsDrawingSurface::snapshot(int x, int y, int width, int height) {
  if (!m_initialised || m_layouts.empty()) return nullptr;
  return m_layouts.front()->copyImage(x, y, width, height);
}

OdRxObject* HxGsDrawingSurface::renderImage(int width, int height) {
  if (!m_initialised || m_layouts.empty()) return nullptr;
  OdRxObjectPtr img = m_layouts.front()->renderToImage(width, height);
  return img.detach();
}

OdGeMatrix3d HxGsDrawingSurface::viewingMatrix(OdGsView* view) const {
  HxGsVectorizeView* v = vectorizeViewOf(view);
  return v ? v->viewingMatrix() : OdGeMatrix3d::kIdentity;
}

OdGeMatrix3d HxGsDrawingSurface::worldToWindowMatrix(OdGsView* view) const {
  HxGsVectorizeView* v = vectorizeViewOf(view);
  return v ? v->worldToDeviceMatrixWin() : OdGeMatrix3d::kIdentity;
}

bool HxGsDrawingSurface::zoomViewAt(double x, double y, double factor, OdGsView* view) {
  HxGsVectorizeView* v = vectorizeViewOf(view);
  return v && v->zoomAt(x, y, factor);
}

bool HxGsDrawingSurface::panViewBy(double dx, double dy, OdGsView* view) {
  HxGsVectorizeView* v = vectorizeViewOf(view);
  return v && v->panBy(dx, dy);
}

bool HxGsDrawingSurface::twoDimensionalLimits(OdGePoint3d& mn, OdGePoint3d& mx, OdGeMatrix3d& m) const {
  HxGsVectorizeView* v = vectorizeViewOf(nullptr);
  if (!v || v->mode() != OdGsView::k2DOptimized || !v->viewLimits().active) return false;
  mn.set(v->viewLimits().regionMin[0], v->viewLimits().regionMin[1], 0);
  mx.set(v->viewLimits().regionMax[0], v->viewLimits().regionMax[1], 0);
  m = v->viewLimits().captured.viewing;
  return true;
}

// ---- saved views ------------------------------------------------------------------------------------------

bool HxGsDrawingSurface::pushSavedView(const HxGsSavedView& view) {
  if (m_savedViews.size() >= 10) m_savedViews.erase(m_savedViews.begin());
  m_savedViews.push_back(view);
  return true;
}

bool HxGsDrawingSurface::popSavedView(HxGsSavedView& view) {
  if (m_savedViews.empty()) return false;
  view = m_savedViews.back();
  m_savedViews.pop_back();
  return true;
}

// ---- the magnifier ------------------------------------------------------------------------------------------

void HxGsDrawingSurface::startMagnifier(int cx, int cy, int radius, bool round, bool live, int dimming) {
  HxGsMagnifierLens& lens = *m_magnifier;
  lens.centreX = cx;
  lens.centreY = cy;
  lens.round = round;
  lens.live = live;
  lens.dimAlpha = hxgsMagnifierDimAlpha(dimming);
  HxGsVectorizeView* v = vectorizeViewOf(nullptr);
  // The radius is settled first (the client area may make it smaller), and
  // only then is the rim sized: a radius below 1 has no rim.
  int width = std::abs(m_windowRect.right - m_windowRect.left), height = std::abs(m_windowRect.top - m_windowRect.bottom);
  if (v && v->mode() == OdGsView::k2DOptimized) {
    if (width < 2 * radius) {
      radius = width / 2;
      lens.centreX = radius;
    } else {
      lens.centreX = std::max(radius, std::min(width - radius, lens.centreX));
    }
    if (height < 2 * radius) {
      radius = height / 2;
      lens.centreY = radius;
    } else {
      lens.centreY = std::max(radius, std::min(height - radius, lens.centreY));
    }
  }
  if (radius != lens.radius) {
    lens.radius = radius;
    OdUInt64 pixels = hxgsMagnifierRimPixels(radius);
    lens.rim.assign(size_t(pixels), 0u);
  }
  if (!v || v->mode() != OdGsView::k2DOptimized || radius < 1) return;
  lens.hasCamera = true;
  lens.position = v->position();
  lens.target = v->target();
  lens.upVector = v->upVector();
  lens.fieldWidth = v->fieldWidth();
  lens.fieldHeight = v->fieldHeight();
  lens.startHeight = lens.currentHeight = v->fieldHeight();
  if (lens.snapshot) DeleteObject(lens.snapshot);
  lens.snapshot = snapshot(0, 0, width, height);
  lens.active = true;
  lens.deviceValues[0] = lens.deviceValues[1] = offscreenDC();
  if (!live) lens.clipped = true;
}

void HxGsDrawingSurface::stopMagnifier(int how) {
  HxGsMagnifierLens& lens = *m_magnifier;
  if (how == 1) {
    lens.clipped = false;
    return;
  }
  if (how == 2) {
    lens.clipped = true;
    return;
  }
  lens.clipped = true;
  lens.active = false;
  HxGsVectorizeView* v = vectorizeViewOf(nullptr);
  if (v && lens.hasCamera)
    v->setView(lens.position, lens.target, lens.upVector, lens.fieldWidth, lens.fieldHeight);
}

void HxGsDrawingSurface::constrainCursor(int& x, int& y) {
  HxGsMagnifierLens& lens = *m_magnifier;
  if (!lens.active || lens.live) return;
  int r = lens.radius;
  if (lens.round) {
    double dx = x - lens.centreX, dy = y - lens.centreY, d = std::sqrt(dx * dx + dy * dy);
    if (d > r && d > 0) {
      x = lens.centreX + int(std::lround(dx / d * r));
      y = lens.centreY + int(std::lround(dy / d * r));
    }
  } else {
    x = std::max(lens.centreX - r, std::min(lens.centreX + r, x));
    y = std::max(lens.centreY - r, std::min(lens.centreY + r, y));
  }
}

void HxGsDrawingSurface::moveMagnifier(int x, int y) {
  HxGsMagnifierLens& lens = *m_magnifier;
  HxGsVectorizeView* v = vectorizeViewOf(nullptr);
  if (!v) return;
  int dx = 0, dy = 0;
  lens.edgePush(x, y, dx, dy);
  if (dx || dy) {
    lens.centreX += dx;
    lens.centreY += dy;
  }
  if (lens.live) return;
  double present = v->fieldHeight();
  double factor = present > 0 ? lens.startHeight / present : 1.0;
  if (lens.hasCamera) {
    v->setView(lens.position, lens.target, lens.upVector, lens.fieldWidth, lens.fieldHeight);
    lens.position = v->position();
    lens.target = v->target();
  }
  zoomViewAt(lens.centreX, lens.centreY, factor, nullptr);
  beginBusy();
}
