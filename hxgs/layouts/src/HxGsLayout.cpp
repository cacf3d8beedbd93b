#include "HxGsLayout.h"

#include "RxClass.h"

#include <cmath>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbLayerTableRecord.h"
#include "DbLayout.h"
#include "DbViewport.h"
#include "DbViewportTableRecord.h"
#include "GsBaseModel.h"
#include "HxGsBaseView.h"
#include "HxGsDrawingSurface.h"
#include "HxGsFunctions.h"
#include "HxGsLayoutReactors.h"
#include "HxGsModule.h"
#include "HxGsVectorizeDevice.h"
#include "HxadGsModel.h"
#include "OdError.h"
#include "RxObjectImpl.h"
#include "WinGdi.h"

ODRX_NO_CONS_DEFINE_MEMBERS(HxGsLayout, OdRxObject)
ODRX_CONS_DEFINE_MEMBERS(HxGsModelSpaceLayout, HxGsLayout, RXIMPL_CONSTR(HxGsModelSpaceLayout))
ODRX_CONS_DEFINE_MEMBERS(HxGsPaperSpaceLayout, HxGsLayout, RXIMPL_CONSTR(HxGsPaperSpaceLayout))
ODRX_NO_CONS_DEFINE_MEMBERS(HxGsViewportReactor, OdDbObjectReactor)
ODRX_NO_CONS_DEFINE_MEMBERS(HxGsMSViewportReactor, HxGsViewportReactor)
ODRX_NO_CONS_DEFINE_MEMBERS(HxGsPSViewportReactor, HxGsViewportReactor)

namespace {

template <class T>
OdSmartPtr<T> createByName(const wchar_t* name) {
  OdRxClassPtr cls = OdRxClass::cast(odrxClassDictionary()->getAt(name).get());
  if (cls.isNull()) throw OdError(eNotInitializedYet);
  OdRxObjectPtr obj = cls->create();
  T* t = dynamic_cast<T*>(obj.get());
  if (!t) throw OdError_NotThatKindOfClass();
  return OdSmartPtr<T>(t);
}

OdGsDCRect clientRectOf(HxGsDrawingSurface* s) {
  HxGsWindowRect r = s->windowRect();
  return OdGsDCRect(r.left, r.right, r.bottom, r.top);
}

// The host's colour scheme: entry 0 the model-space background, 1 the
// paper sheet, 4 the block editor's background.
ODCOLORREF schemeColor(int entry) {
  ODCOLORREF c = 0;
  int element = 0;
  int context = entry == 1 ? 1 : entry == 4 ? 4 : 0;
  if (hxgsDisplayColor(context, element, c)) return c;
  return entry == 1 ? ODRGB(255, 255, 255) : entry == 4 ? ODRGB(33, 40, 48) : ODRGB(0, 0, 0);
}

bool blockEditorOn(OdDbDatabase* db) {
  if (!db) return false;
  resbuf* rb = db->getSysVar(L"BLOCKEDITOR");
  bool on = rb && rb->restype == RTSHORT && rb->resval.rint;
  if (rb) odutRelRb(rb);
  return on;
}

// Writes a point variable when it differs, keeping the drawing's modified
// state (the extents follow the graphics, not the user).
void writeExtentsVar(OdDbDatabase* db, const wchar_t* name, const OdGePoint3d& p) {
  resbuf* cur = db->getSysVar(name);
  bool differs = true;
  if (cur && cur->restype == RT3DPOINT)
    differs = !OdGePoint3d(cur->resval.rpoint[0], cur->resval.rpoint[1], cur->resval.rpoint[2]).isEqualTo(p);
  if (cur) odutRelRb(cur);
  if (!differs) return;
  resbuf rb{};
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = p.x, rb.resval.rpoint[1] = p.y, rb.resval.rpoint[2] = p.z;
  OdInt16 mod = db->getDBMOD();
  db->setSysVar(name, &rb);
  db->setDBMOD(mod);
}

}  // namespace

void hxgsLineweightTable(double s, OdUInt8 table[24]) {
  static const int k[24] = {2, 2, 2, 2, 2, 2, 2, 2, 6, 6, 8, 10, 10, 12, 14, 16, 18, 20, 20, 24, 26, 28, 30, 30};
  for (int i = 0; i < 24; ++i) table[i] = OdUInt8(int(s * k[i] + 0.5));
}

// ---- busy guard --------------------------------------------------------------------------------

HxGsBusyGuard::HxGsBusyGuard(HxGsLayout& layout, OdUInt32 bit, bool measure)
    : m_layout(layout), m_bit(bit), m_measure(measure) {
  m_layout.busy |= bit;
  if (measure) m_start = HxGsDrawingSurface::workingSetMb();
}

HxGsBusyGuard::~HxGsBusyGuard() {
  m_layout.busy &= ~m_bit;
  if (m_measure)
    if (HxadGsModel* m = m_layout.model()) {
      long growth = HxGsDrawingSurface::workingSetMb() - m_start;
      if (growth > m->peakGrowth) m->peakGrowth = int(growth);
    }
}

// ---- layout base ----------------------------------------------------------------------------------

HxGsLayout::HxGsLayout() = default;

HxGsLayout::~HxGsLayout() {
  detachViewportReactors();
  if (!layoutReactor.isNull()) layoutReactor->detach();
  layoutReactor = nullptr;
  helper = nullptr;
  device = nullptr;
}

HxadGsModel* HxGsLayout::model() const {
  return helper.isNull() ? nullptr : dynamic_cast<HxadGsModel*>(helper->gsModel());
}

bool HxGsLayout::isBoundAndCurrent() const {
  return surface && !helper.isNull() && !device.isNull() && surface->activeLayout() == this;
}

bool HxGsLayout::isUsable() const { return isBoundAndCurrent() && context && busy == 0; }

void HxGsLayout::clearAbort() {
  if (context) context->clearAbortState();
}

void HxGsLayout::linkDeviceAndModel() {
  HxadGsModel* m = model();
  if (m) m->deviceLink = device.get();
  device->setSurface(surface);
  device->setGeometryCache(m);
}

void HxGsLayout::afterViewsSetUp() {
  applyPalette();
  updateViewBorders();
  if (surface) helper->onSize(clientRectOf(surface));
  loadPlotStyles();
}

OdSmartPtr<HxGsLayout> HxGsLayout::createForActiveLayout(HxGsDrawingSurface* s) {
  if (!s) return OdSmartPtr<HxGsLayout>();
  OdDbDatabase* db = s->database();
  OdGsDevicePtr dev = s->createDevice();
  HxGsVectorizeDevice* vdev = dynamic_cast<HxGsVectorizeDevice*>(dev.get());
  if (!vdev || !db) return OdSmartPtr<HxGsLayout>();
  HxGiGraphicContextPtr ctx = createByName<HxGiGraphicContext>(L"HxGiGraphicContext");
  ctx->setDatabase(db, true);
  ctx->setTtfPolyDrawMode(1);
  ctx->setHatchAsPolygon(OdGiContext::kHatchPolygonDefault);
  ctx->enableGsModel(true);
  OdGsLayoutHelperPtr helper = OdDbGsManager::setupActiveLayoutViews(vdev, ctx.get());
  if (helper.isNull()) return OdSmartPtr<HxGsLayout>();
  OdSmartPtr<HxGsLayout> layout;
  if (OdGsPaperLayoutHelper::cast(helper.get()).get()) {
    layout = createByName<HxGsLayout>(L"HxGsPaperSpaceLayout");
    vdev->setPaperSpace(1);
  } else {
    layout = createByName<HxGsLayout>(L"HxGsModelSpaceLayout");
    vdev->setPaperSpace(0);
  }
  layout->context = ctx.get();
  layout->m_contextHolder = ctx;
  layout->module = HxGsModule::instance();
  layout->device = vdev;
  layout->helper = helper;
  layout->surface = s;
  if (!layout->initViews()) return OdSmartPtr<HxGsLayout>();
  layout->linkDeviceAndModel();
  layout->afterViewsSetUp();
  layout->layoutReactor = createByName<HxGsLayoutReactor>(L"HxGsLayoutReactor");
  layout->layoutReactor->attach(layout.get());
  s->addLayout(layout.get(), true);
  return layout;
}

OdSmartPtr<HxGsLayout> HxGsLayout::createForLayout(HxGsDrawingSurface* s, const OdDbObjectId& layoutId) {
  if (!s || layoutId.isNull()) return OdSmartPtr<HxGsLayout>();
  OdDbDatabase* db = s->database();
  OdDbLayoutPtr lo = OdDbLayout::cast(layoutId.openObject().get());
  if (lo.isNull() || !db) return OdSmartPtr<HxGsLayout>();
  OdDbObjectId block = lo->getBlockTableRecordId();
  if (block.isNull()) return OdSmartPtr<HxGsLayout>();
  OdSmartPtr<HxGsLayout> layout;
  int paper = 0;
  if (block == db->getModelSpaceId()) {
    layout = createByName<HxGsLayout>(L"HxGsModelSpaceLayout");
  } else if (block == db->getPaperSpaceId()) {
    layout = createByName<HxGsLayout>(L"HxGsPaperSpaceLayout");
    paper = 1;
  } else {
    return OdSmartPtr<HxGsLayout>();
  }
  layout->module = HxGsModule::instance();
  layout->surface = s;
  OdGsDevicePtr dev = s->createDevice();
  layout->device = dynamic_cast<HxGsVectorizeDevice*>(dev.get());
  if (layout->device.isNull()) return OdSmartPtr<HxGsLayout>();
  layout->device->setPaperSpace(paper);
  OdRxDictionaryPtr props = layout->device->properties();
  if (!props.isNull()) {
    props->putAt(L"WindowHWND", OdRxVariantValue::make(OdVariant(OdInt64(OdIntPtr(s->window())))).get());
    props->putAt(L"WindowHDC", OdRxVariantValue::make(OdVariant(OdInt64(OdIntPtr(s->windowDC())))).get());
  }
  if (!layout->setupViews(layoutId)) return OdSmartPtr<HxGsLayout>();
  layout->linkDeviceAndModel();
  layout->layoutReactor = createByName<HxGsLayoutReactor>(L"HxGsLayoutReactor");
  layout->layoutReactor->attach(layout.get());
  s->addLayout(layout.get(), false);
  return layout;
}

bool HxGsLayout::setupViews(const OdDbObjectId& layoutId) {
  HxGiGraphicContextPtr ctx = createByName<HxGiGraphicContext>(L"HxGiGraphicContext");
  ctx->setDatabase(surface ? surface->database() : nullptr, true);
  ctx->setTtfPolyDrawMode(1);
  ctx->setHatchAsPolygon(OdGiContext::kHatchPolygonDefault);
  ctx->enableGsModel(true);
  OdGsLayoutHelperPtr h = layoutId.isNull() ? OdDbGsManager::setupActiveLayoutViews(device.get(), ctx.get())
                                            : OdDbGsManager::setupLayoutViews(layoutId, device.get(), ctx.get());
  context = ctx.get();
  m_contextHolder = ctx;
  helper = h;
  if (helper.isNull() || !initViews()) return false;
  afterViewsSetUp();
  return true;
}

void HxGsLayout::onSize(const OdGsDCRect& r) {
  if (busy || helper.isNull()) return;
  helper->onSize(r);
}

bool HxGsLayout::regen(bool notifyHost) {
  if (!isUsable()) return false;
  HxGsBusyGuard guard(*this, kRegenerating);
  loadPlotStyles();
  if (device->deferredReleaseMarked) device->emptyDeferredRelease();
  for (int i = 0; i < device->numViews(); ++i) {
    OdGsView* v = device->viewAt(i);
    v->invalidateCachedViewportGeometry();
    updateViewBorder(v);
  }
  (void)notifyHost;
  invalidate(nullptr);
  clearAbort();
  return true;
}

bool HxGsLayout::regenView(OdGsView* view) {
  if (!isUsable()) return false;
  HxGsBusyGuard guard(*this, kRegenerating);
  if (!view) view = activeView();
  if (!view) return false;
  loadPlotStyles();
  HxGsBaseView* bv = dynamic_cast<HxGsBaseView*>(view);
  if (isPaperSpace()) {
    if (bv && (bv->paperOverall || (bv->viewFlags & HxGsBaseView::kViewFlagSheet))) {
      if (OdGsView* o = overallView()) o->invalidateCachedViewportGeometry();
      if (OdGsView* s = secondaryOverallView()) s->invalidateCachedViewportGeometry();
    } else {
      view->invalidateCachedViewportGeometry();
    }
    view->invalidate();
  } else {
    view->invalidateCachedViewportGeometry();
    if (device->numViews() == 1) {
      busy &= ~kRegenerating;
      invalidate(nullptr);
      busy |= kRegenerating;
    } else {
      view->invalidate();
    }
  }
  clearAbort();
  return true;
}

bool HxGsLayout::redraw() {
  if (!isUsable()) return false;
  forceRedraw();
  return true;
}

bool HxGsLayout::redrawView(OdGsView* view) {
  if (!isUsable()) return false;
  HxGsBusyGuard guard(*this, kUpdating);
  if (!view) view = activeView();
  if (!view) return false;
  view->invalidate();
  view->update();
  clearAbort();
  return true;
}

void HxGsLayout::updateDrawable(OdGiDrawable* drawable, bool activeViewOnly, bool geometryOnly) {
  if (busy || !isBoundAndCurrent()) return;
  if (drawable && drawable->isPersistent()) {
    OdGsView* v = activeView();
    if (activeViewOnly && v) device->updateDrawable(drawable, &v, 1);
    else device->updateDrawable(drawable, nullptr, 0);
  } else if (drawable) {
    drawTransient(drawable, 1, activeViewOnly, false, 0);
  } else if (geometryOnly) {
    device->updateGeometry();
  } else {
    device->update();
  }
  clearAbort();
}

void HxGsLayout::drawTransient(OdGiDrawable* drawable, int mode, bool activeOnly, bool allViews, OdIntPtr extra) {
  if (!isUsable() || !drawable) return;
  HxGsBusyGuard guard(*this, kUpdating);
  OdRxClass* cls = drawable->isA();
  if (cls && (cls->name() == L"OdDbBlockBegin" || cls->name() == L"OdDbBlockEnd")) return;
  if (allViews) {
    device->drawDrawable(drawable, mode, nullptr, 0);
  } else {
    busy &= ~kUpdating;
    drawInActiveView(drawable, mode, activeOnly, extra);
    busy |= kUpdating;
  }
  clearAbort();
}

void HxGsLayout::drawTransientInActiveView(OdGiDrawable* drawable, int mode) {
  if (!isUsable()) return;
  HxGsBusyGuard guard(*this, kUpdating);
  OdGsView* v = activeView();
  device->setImmediateDrawMode(2);
  try {
    if (v) device->drawDrawable(drawable, mode, &v, 1);
  } catch (...) {
    device->resetImmediateDrawMode();
    throw;
  }
  device->resetImmediateDrawMode();
  clearAbort();
}

void HxGsLayout::invalidate(const OdGsDCRect* rect) {
  if (!isBoundAndCurrent()) return;
  OdGsDevice* target = helper.isNull() ? static_cast<OdGsDevice*>(device.get()) : helper.get();
  if (rect) target->invalidate(*rect);
  else target->invalidate();
}

void HxGsLayout::update(const OdGsDCRect* rect, bool screen) {
  if (!isUsable()) return;
  HxGsBusyGuard guard(*this, kUpdating, true);
  checkBackground();
  if (forcedRedraw || isPaperSpace()) {
    busy &= ~kUpdating;
    invalidate(rect);
    busy |= kUpdating;
  }
  OdDbObjectPtr layoutObj = helper->layoutId().openObject();
  OdGsDevice* target = layoutObj.isNull() || layoutObj->isErased() ? static_cast<OdGsDevice*>(device.get())
                                                                   : helper.get();
  OdGsDCRect r;
  if (rect) r = *rect;
  target->update(rect ? &r : nullptr);
  (void)screen;
  updateDatabaseExtents();
  clearAbort();
}

void HxGsLayout::updateScreen(int) {
  if (!isUsable()) return;
  HxGsBusyGuard guard(*this, kUpdating);
  device->updateScreen();
  clearAbort();
}

void HxGsLayout::forceRedraw() {
  if (!isUsable()) return;
  bool old = forcedRedraw;
  forcedRedraw = true;
  try {
    update(nullptr, true);
  } catch (...) {
    forcedRedraw = old;
    throw;
  }
  forcedRedraw = old;
}

void HxGsLayout::deviceHookA(OdGsDCRect* value) {
  if (isBoundAndCurrent()) device->updateForwarder(value);
}

void HxGsLayout::deviceHookB(OdIntPtr) {}

bool HxGsLayout::blockExtents(const OdDbObjectId& blockId, OdGeExtents3d& extents, bool) const {
  OdDbObjectPtr block = blockId.openObject(OdDb::kForRead, true);
  HxadGsModel* m = model();
  if (block.isNull() || !m) return false;
  OdGsContainerNode* node = m->containerNode(block.get());
  if (!node) return false;
  node->update();
  OdGeExtents3d e;
  if (!node->realExtents(e)) return false;
  extents = e;
  const OdGePoint3d &mn = e.minPoint(), &mx = e.maxPoint();
  return mx.x >= mn.x && mx.y >= mn.y && mx.z >= mn.z;
}

ODCOLORREF HxGsLayout::backgroundColor() const { return schemeColor(0); }

void HxGsLayout::removeView(OdGsView* view) {
  if (!view || helper.isNull()) return;
  view->invalidateCachedViewportGeometry();
  for (auto it = viewportReactors.begin(); it != viewportReactors.end(); ++it)
    if ((*it)->view == view) {
      (*it)->detach(this);
      viewportReactors.erase(it);
      break;
    }
  OdGsView* active = activeView();
  OdGsViewPtr keep(view);
  helper->eraseView(view);
  if (active == view) {
    if (helper->numViews() > 0) helper->setActiveView(helper->viewAt(0));
  } else if (active) {
    helper->setActiveView(active);
  }
}

bool HxGsLayout::setActiveViewportId(const OdDbObjectId& id) {
  if (helper.isNull()) return false;
  OdGsView* v = viewForViewportId(id);
  if (!v || !v->isVisible()) return false;
  if (v != activeView()) setActiveView(v);
  return true;
}

bool HxGsLayout::setActiveViewportAt(const OdGePoint2d& p) { return setActiveViewportId(viewportIdAt(p)); }

OdDbObjectId HxGsLayout::activeViewportId() const { return viewportIdOfView(activeView()); }

bool HxGsLayout::setActiveViewByPointer(OdGsView* view) {
  if (helper.isNull() || !view || !view->isVisible()) return false;
  if (view == activeView()) return true;
  if (!device->holdsView(view)) return false;
  setActiveView(view);
  return true;
}

OdGsView* HxGsLayout::activeView() const { return helper.isNull() ? nullptr : helper->activeView(); }

void HxGsLayout::setActiveBorderStyle(int weight, int lockedWeight, int lockedColorIndex) {
  activeBorderWeight = weight;
  lockedBorderWeight = lockedWeight;
  lockedBorderColorIndex = lockedColorIndex;
}

bool HxGsLayout::queryLayoutBlock(int value) const {
  if (helper.isNull()) return false;
  OdDbLayoutPtr lo = OdDbLayout::cast(helper->layoutId().openObject().get());
  HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(activeView());
  if (lo.isNull() || !v) return false;
  return v->queryBlockNode(lo->getBlockTableRecordId(), value);
}

bool HxGsLayout::addTransient(OdGiDrawable* drawable, OdGiDrawable* parent, int entryValue, bool underlayList,
                              OdUInt32 flags, void*, OdIntPtr extra, bool keepLast) {
  if (device.isNull()) return false;
  return device->addTransient(drawable, entryValue, nullptr, this, parent, underlayList, flags, extra, keepLast);
}

void HxGsLayout::eraseTransient(OdGiDrawable* drawable, OdGiDrawable* parent) {
  if (device.isNull()) return;
  device->eraseTransient(drawable, parent, helper.isNull() ? nullptr : helper->gsModel());
}

void HxGsLayout::updateTransient(OdGiDrawable* drawable, OdGiDrawable* parent, OdIntPtr value) {
  if (device.isNull()) return;
  if (DeviceDrawableEntry* e = device->findTransient(drawable, parent)) e->extra = value;
}

void HxGsLayout::setDragDrawable(OdGiDrawable* drawable, OdGsView* view) {
  if (!device.isNull()) device->setDragDrawable(drawable, view);
}

void HxGsLayout::drawDragDrawable() {
  if (!device.isNull()) device->drawDragDrawable();
}

HBITMAP HxGsLayout::copyImage(int x, int y, int width, int height) {
  if (device.isNull() || width <= 0 || height <= 0) return nullptr;
  HxGsCommonDevice* inner = device->drawingDevice();
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(mem, bmp);
  bool ok = inner && inner->copyTo(mem, x, y, width, height);
  SelectObject(mem, old);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  if (!ok) {
    DeleteObject(bmp);
    return nullptr;
  }
  return bmp;
}

// Rendering a layout into a raster image comes with the layout images.
OdRxObjectPtr HxGsLayout::renderToImage(int, int) { return OdRxObjectPtr(); }

void HxGsLayout::drawInActiveView(OdGiDrawable* drawable, int mode, bool activeOnly, OdIntPtr) {
  if (!isBoundAndCurrent()) return;
  device->setImmediateDrawMode(1);
  try {
    OdGsView* v = activeView();
    if (activeOnly && v) device->drawDrawable(drawable, mode, &v, 1);
    else device->drawDrawable(drawable, mode, nullptr, 0);
  } catch (...) {
    device->resetImmediateDrawMode();
    throw;
  }
  device->resetImmediateDrawMode();
}

OdGsView* HxGsLayout::viewForViewportId(const OdDbObjectId& id) const {
  for (const auto& r : viewportReactors)
    if (r->viewportId == id) return r->view;
  return nullptr;
}

int HxGsLayout::indexOfViewportReactor(const OdDbObjectId& id) const {
  for (size_t i = 0; i < viewportReactors.size(); ++i)
    if (viewportReactors[i]->viewportId == id) return int(i);
  return -1;
}

void HxGsLayout::addViewportReactor(HxGsViewportReactor* r) { viewportReactors.emplace_back(r); }

void HxGsLayout::detachViewportReactors() {
  for (auto& r : viewportReactors) r->detach(this);
  viewportReactors.clear();
}

// Plot style tables come with plotting; the context keeps none.
bool HxGsLayout::loadPlotStyles() { return context != nullptr; }

bool HxGsLayout::isLightBackground(ODCOLORREF bg) { return (bg & 0x80) || (bg & 0x8000) || (bg & 0x800000); }

void HxGsLayout::logicalPalette(ODCOLORREF palette[256]) const {
  ODCOLORREF bg = backgroundColor();
  // The light palette draws colour 7 black, the dark one white.
  const ODCOLORREF* base = odcmAcadPalette(isLightBackground(bg) ? ODRGB(255, 255, 255) : ODRGB(0, 0, 0));
  for (int i = 0; i < 256; ++i) palette[i] = base[i];
  palette[0] = bg;
}

void HxGsLayout::setModelEnabled(bool on) {
  if (HxadGsModel* m = model()) m->enabled = on;
}

bool HxGsLayout::isModelEnabled() const {
  HxadGsModel* m = model();
  return m ? m->enabled : true;
}

OdString HxGsLayout::layoutName() const {
  if (helper.isNull()) return OdString();
  OdDbLayoutPtr lo = OdDbLayout::cast(helper->layoutId().openObject(OdDb::kForRead, true).get());
  return lo.isNull() ? OdString() : lo->getLayoutName();
}

OdIntPtr HxGsLayout::offscreenDc() const {
  if (device.isNull()) return 0;
  OdRxDictionaryPtr props = device->properties();
  if (props.isNull() || !props->has(L"OffscreenHDC")) return 0;
  return OdRxVariantValue::of(props->getAt(L"OffscreenHDC").get()).getIntPtr();
}

// ---- viewport reactors ------------------------------------------------------------------------------

bool HxGsViewportReactor::layoutIsCurrent() const {
  HxGsLayout* l = layout();
  return l && l->surface && l->surface->activeLayout() == l && l->surface->isReady();
}

void HxGsViewportReactor::detach(HxGsLayout*) {
  if (!viewportId.isNull()) {
    OdDbObjectPtr o = viewportId.openObject(OdDb::kForRead, true);
    if (!o.isNull()) o->removeReactor(this);
  }
  view = nullptr;
}

void HxGsViewportReactor::goodbye(const OdDbObject*) {
  detach(layout());
  viewportId = OdDbObjectId();
  keptView = nullptr;
}

void HxGsViewportReactor::syncView(const OdDbObject* viewport) {
  if (!viewport || viewport->isErased() || !view) return;
  OdDbGsManager::setGsViewFromViewport(view, viewport->objectId());
}

void HxGsViewportReactor::modified(const OdDbObject* o) {
  if (layoutIsCurrent()) syncView(o);
}

void HxGsViewportReactor::modifyUndone(const OdDbObject* o) {
  if (!layoutIsCurrent()) return;
  syncView(o);
  const OdDbViewport* vp = dynamic_cast<const OdDbViewport*>(o);
  if (!vp || vp->isErased() || !view) return;
  HxGsBaseView* bv = dynamic_cast<HxGsBaseView*>(view);
  if (vp->isOn() && !view->isVisible()) view->show();
  else if (!vp->isOn() && view->isVisible() && !(bv && (bv->paperOverall || (bv->viewFlags & 4)))) view->hide();
}

void HxGsMSViewportReactor::openedForModify(const OdDbObject* o) {
  const OdDbViewportTableRecord* r = dynamic_cast<const OdDbViewportTableRecord*>(o);
  if (r && o->objectId() == viewportId && !o->isErased()) notedCircleSides = OdInt16(r->circleSides());
}

void HxGsMSViewportReactor::modified(const OdDbObject* o) {
  if (!layoutIsCurrent() || o->objectId() != viewportId || o->isErased()) return;
  syncView(o);
  if (notedCircleSides) {
    const OdDbViewportTableRecord* r = dynamic_cast<const OdDbViewportTableRecord*>(o);
    if (r && OdInt16(r->circleSides()) != notedCircleSides && view == owner->activeView()) owner->regenView(view);
    notedCircleSides = 0;
  }
}

void HxGsMSViewportReactor::erased(const OdDbObject*, bool erasing) {
  if (erasing && view) {
    view->invalidateCachedViewportGeometry();
    keptView = view;
    OdGsView* v = view;
    view = nullptr;
    owner->removeView(v);
  } else if (!erasing && !keptView.isNull() && !owner->helper.isNull()) {
    owner->helper->add(keptView.get());
    if (owner->helper->numViews() > 0 && owner->device->holdsView(keptView.get())) {
      view = keptView.get();
      keptView = nullptr;
    }
  }
}

// Viewport entities keep no circle-zoom setting of their own here: nothing
// is noted, and a modification only brings the view in step.
void HxGsPSViewportReactor::openedForModify(const OdDbObject*) {}

void HxGsPSViewportReactor::modified(const OdDbObject* o) {
  if (!layoutIsCurrent() || o->objectId() != viewportId || o->isErased()) return;
  if (view) OdDbGsManager::setGsViewFromViewport(view, viewportId);
  notedCircleSides = 0;
}

void HxGsPSViewportReactor::erased(const OdDbObject*, bool erasing) {
  if (erasing && view) {
    keptView = view;
    OdGsView* v = view;
    view = nullptr;
    owner->removeView(v);
  } else if (!erasing && !keptView.isNull() && !owner->helper.isNull()) {
    owner->helper->add(keptView.get());
    if (owner->device->holdsView(keptView.get())) {
      view = keptView.get();
      keptView = nullptr;
    }
  }
}

// ---- model space ----------------------------------------------------------------------------------------

OdGsModelLayoutHelper* HxGsModelSpaceLayout::modelHelper() const {
  return dynamic_cast<OdGsModelLayoutHelper*>(helper.get());
}

bool HxGsModelSpaceLayout::initViews() {
  if (!modelHelper()) return false;
  for (int i = 0; i < helper->numViews(); ++i) {
    HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(helper->viewAt(i));
    if (!v) continue;
    v->setupOverlays(true);
    OdDbObjectId vpId = v->clientViewInfo().viewportObjectId;
    if (vpId.isNull()) continue;
    OdDbObjectPtr rec = vpId.openObject();
    if (rec.isNull()) continue;
    if (!OdDbViewportTableRecord::cast(rec.get()).get()) throw OdError_NotThatKindOfClass();
    OdSmartPtr<HxGsMSViewportReactor> r(new OdRxObjectImpl<HxGsMSViewportReactor>, kOdRxObjAttach);
    r->view = v;
    r->viewportId = vpId;
    r->owner = this;
    rec->addReactor(r.get());
    addViewportReactor(r.get());
  }
  if (HxGsBaseView* a = dynamic_cast<HxGsBaseView*>(activeView())) a->activeViewport = true;
  return true;
}

ODCOLORREF HxGsModelSpaceLayout::backgroundColor() const {
  OdDbDatabase* db = surface ? surface->database() : nullptr;
  return schemeColor(blockEditorOn(db) ? 4 : 0);
}

void HxGsModelSpaceLayout::applyPalette(int) {
  if (helper.isNull()) return;
  ODCOLORREF palette[256];
  logicalPalette(palette);
  helper->setLogicalPalette(palette, 256);
  storedBackground = backgroundColor();
  helper->setBackgroundColor(storedBackground);
  if (context) context->setPaletteBackground(storedBackground);
}

bool HxGsModelSpaceLayout::checkBackground() {
  if (backgroundColor() == storedBackground) return false;
  applyPalette();
  return true;
}

bool HxGsModelSpaceLayout::updateDatabaseExtents() {
  OdDbDatabase* db = surface ? surface->database() : nullptr;
  if (!activeView() || !db) return true;
  OdGeExtents3d e;
  hxgsEmptyExtents(e);
  if (blockExtents(db->getModelSpaceId(), e, false)) {
    writeExtentsVar(db, L"EXTMIN", e.minPoint());
    writeExtentsVar(db, L"EXTMAX", e.maxPoint());
  }
  return true;
}

OdGsView* HxGsModelSpaceLayout::addViewport(OdDbObject* obj) {
  OdDbViewportTableRecord* rec = dynamic_cast<OdDbViewportTableRecord*>(obj);
  if (!rec || helper.isNull()) return nullptr;
  OdGsClientViewInfo info;
  info.viewportId = long(helper->numViews() + 2);
  info.viewportObjectId = rec->objectId();
  OdGsViewPtr v = helper->createView(&info, false);
  if (v.isNull()) return nullptr;
  OdDbDatabase* db = surface ? surface->database() : nullptr;
  if (db && db->getLWDISPLAY()) {
    OdUInt8 table[24];
    hxgsLineweightTable(1.0, table);
    v->setLineweightEnum(24, table);
  } else {
    v->setLineweightToDcScale(0.0);
  }
  v->setViewport(rec->lowerLeftCorner(), rec->upperRightCorner());
  OdDbGsManager::setGsViewFromViewport(v.get(), rec->objectId());
  if (db) {
    OdDbObjectPtr ms = db->getModelSpaceId().openObject();
    if (!ms.isNull()) v->add(ms.get(), helper->gsModel());
  }
  OdGsView* active = activeView();
  helper->add(v.get());
  onActiveViewChanged(helper.get(), active, v.get());
  if (HxGsBaseView* bv = dynamic_cast<HxGsBaseView*>(v.get())) bv->setupOverlays(true);
  OdSmartPtr<HxGsMSViewportReactor> r(new OdRxObjectImpl<HxGsMSViewportReactor>, kOdRxObjAttach);
  r->view = v.get();
  r->viewportId = rec->objectId();
  r->owner = this;
  rec->addReactor(r.get());
  addViewportReactor(r.get());
  return v.get();
}

void HxGsModelSpaceLayout::setActiveView(OdGsView* view) {
  if (!view || view == activeView() || helper.isNull()) return;
  OdGsView* old = activeView();
  helper->setActiveView(view);
  onActiveViewChanged(helper.get(), view, old);
}

OdDbObjectId HxGsModelSpaceLayout::viewportIdAt(const OdGePoint2d& p) const {
  if (helper.isNull()) return OdDbObjectId();
  for (int i = 0; i < helper->numViews(); ++i) {
    OdGsViewImpl* v = dynamic_cast<OdGsViewImpl*>(helper->viewAt(i));
    if (!v) continue;
    OdGsDCRect r = v->screenRectNorm();
    if (p.x >= r.m_min.x && p.x <= r.m_max.x && p.y >= r.m_min.y && p.y <= r.m_max.y)
      return v->clientViewInfo().viewportObjectId;
  }
  return OdDbObjectId();
}

bool HxGsModelSpaceLayout::collectViewportIdAt(const OdGePoint2d& p, OdDbObjectIdArray& ids) const {
  OdDbObjectId id = viewportIdAt(p);
  if (id.isNull()) return false;
  ids.append(id);
  return true;
}

void HxGsModelSpaceLayout::updateViewBorders() {
  if (helper.isNull() || helper->numViews() < 2) return;
  ODCOLORREF palette[256];
  logicalPalette(palette);
  OdGsView* active = activeView();
  for (int i = 0; i < helper->numViews(); ++i) {
    OdGsView* v = helper->viewAt(i);
    v->setViewportBorderProperties(palette[7], v == active ? 5 : 1);
    v->setViewportBorderVisibility(true);
  }
}

void HxGsModelSpaceLayout::onActiveViewChanged(OdGsDevice*, OdGsView* newView, OdGsView* oldView) {
  if (newView && newView != oldView) {
    ODCOLORREF palette[256];
    logicalPalette(palette);
    if (oldView) {
      oldView->setViewportBorderProperties(palette[7], 1);
      oldView->setViewportBorderVisibility(true);
      if (HxGsBaseView* b = dynamic_cast<HxGsBaseView*>(oldView)) b->activeViewport = false;
    }
    newView->setViewportBorderProperties(palette[7], 5);
    newView->setViewportBorderVisibility(true);
    if (HxGsBaseView* b = dynamic_cast<HxGsBaseView*>(newView)) b->activeViewport = true;
  }
  invalidate(nullptr);
}

OdGsView* HxGsModelSpaceLayout::viewByNumber(int number) const {
  for (const auto& r : viewportReactors) {
    if (!r->view) continue;
    OdDbObjectPtr o = r->viewportId.openObject();
    if (o.isNull()) continue;
    if (!OdDbViewportTableRecord::cast(o.get()).get()) throw OdError_NotThatKindOfClass();
    HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(r->view);
    if (v && long(v->clientViewInfo().viewportId) == number) return r->view;
  }
  // Model space without viewport records: the CVPORT of model space is 2.
  if (number == 2 && viewportReactors.empty()) return activeView();
  return nullptr;
}

// ---- paper space ---------------------------------------------------------------------------------------

OdGsPaperLayoutHelper* HxGsPaperSpaceLayout::paperHelper() const {
  return dynamic_cast<OdGsPaperLayoutHelper*>(helper.get());
}

OdGsView* HxGsPaperSpaceLayout::overallView() const {
  OdGsPaperLayoutHelper* h = paperHelper();
  return h ? h->overallView() : nullptr;
}

OdGsView* HxGsPaperSpaceLayout::secondaryOverallView() const { return nullptr; }

bool HxGsPaperSpaceLayout::initViews() {
  OdGsPaperLayoutHelper* h = paperHelper();
  if (!h) return false;
  if (HxGsBaseView* o = dynamic_cast<HxGsBaseView*>(h->overallView())) o->paperOverall = true;
  for (int i = 0; i < h->numViews(); ++i) {
    HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(h->viewAt(i));
    if (!v || v == secondaryOverallView()) continue;
    v->setupOverlays(false);
    OdDbObjectId vpId = v->clientViewInfo().viewportObjectId;
    OdDbViewportPtr vp = OdDbViewport::cast(vpId.openObject().get());
    if (vp.isNull()) continue;
    OdSmartPtr<HxGsPSViewportReactor> r(new OdRxObjectImpl<HxGsPSViewportReactor>, kOdRxObjAttach);
    r->view = v;
    r->viewportId = vpId;
    r->owner = this;
    vp->addReactor(r.get());
    addViewportReactor(r.get());
  }
  if (HxGsBaseView* a = dynamic_cast<HxGsBaseView*>(activeView())) a->activeViewport = true;
  return true;
}

bool HxGsPaperSpaceLayout::redrawView(OdGsView* view) {
  if (!surface || surface->activeLayout() != this) return false;
  if (!view) view = activeView();
  if (view && view == overallView()) return redraw();
  return HxGsLayout::redrawView(view);
}

ODCOLORREF HxGsPaperSpaceLayout::backgroundColor() const { return schemeColor(1); }

void HxGsPaperSpaceLayout::applyPalette(int) {
  if (helper.isNull()) return;
  sheetBackground = backgroundColor();
  secondBackground = schemeColor(1);
  ODCOLORREF palette[256];
  logicalPalette(palette);
  helper->setLogicalPalette(palette, 256);
  if (context) context->setPaletteBackground(sheetBackground);
  helper->setBackgroundColor(secondBackground);
  displayOptions = 0;
}

bool HxGsPaperSpaceLayout::checkBackground() {
  if (sheetBackground == backgroundColor() && secondBackground == schemeColor(1) && displayOptions == 0) return false;
  applyPalette();
  return true;
}

bool HxGsPaperSpaceLayout::updateDatabaseExtents() {
  OdDbDatabase* db = surface ? surface->database() : nullptr;
  if (!activeView() || !db) return true;
  OdGeExtents3d e;
  hxgsEmptyExtents(e);
  bool overall = activeView() == overallView();
  OdDbObjectId block = overall ? db->getPaperSpaceId() : db->getModelSpaceId();
  if (blockExtents(block, e, false)) {
    writeExtentsVar(db, overall ? L"PEXTMIN" : L"EXTMIN", e.minPoint());
    writeExtentsVar(db, overall ? L"PEXTMAX" : L"EXTMAX", e.maxPoint());
  }
  return true;
}

OdGsView* HxGsPaperSpaceLayout::addViewport(OdDbObject* obj) {
  OdDbViewport* vp = dynamic_cast<OdDbViewport*>(obj);
  OdGsPaperLayoutHelper* h = paperHelper();
  if (!vp || !h) return nullptr;
  OdGsView* active = activeView();
  OdGsClientViewInfo info;
  info.viewportId = vp->number() > 0 ? vp->number() : long(h->numViews() + 1);
  info.viewportObjectId = vp->objectId();
  OdGsViewPtr v = h->createView(&info, false);
  if (v.isNull()) return nullptr;
  OdDbGsManager::setGsViewFromViewport(v.get(), vp->objectId());
  OdDbDatabase* db = surface ? surface->database() : nullptr;
  if (db) {
    OdDbObjectPtr ms = db->getModelSpaceId().openObject();
    if (!ms.isNull()) v->add(ms.get(), h->gsModel());
  }
  if (secondaryOverallView()) h->insertView(h->numViews() - 1, v.get());
  else h->add(v.get());
  if (HxGsBaseView* bv = dynamic_cast<HxGsBaseView*>(v.get())) bv->setupOverlays(false);
  OdSmartPtr<HxGsPSViewportReactor> r(new OdRxObjectImpl<HxGsPSViewportReactor>, kOdRxObjAttach);
  r->view = v.get();
  r->viewportId = vp->objectId();
  r->owner = this;
  vp->addReactor(r.get());
  addViewportReactor(r.get());
  if (active) h->setActiveView(active);
  updateViewBorder(v.get());
  return v.get();
}

void HxGsPaperSpaceLayout::setActiveView(OdGsView* view) {
  OdGsPaperLayoutHelper* h = paperHelper();
  if (!h || !view) return;
  OdGsView* old = activeView();
  if (old && old == view) return;
  h->setActiveView(view);
  onActiveViewChanged(h, view, old);
}

namespace {
bool contains(OdGsView* v, const OdGePoint2d& p) {
  OdGsViewImpl* impl = dynamic_cast<OdGsViewImpl*>(v);
  if (!impl) return false;
  OdGsDCRect r = impl->screenRectNorm();
  return p.x >= r.m_min.x && p.x <= r.m_max.x && p.y >= r.m_min.y && p.y <= r.m_max.y;
}
}  // namespace

OdDbObjectId HxGsPaperSpaceLayout::viewportIdAt(const OdGePoint2d& p) const {
  OdGsPaperLayoutHelper* h = paperHelper();
  if (!h) return OdDbObjectId();
  OdGsView* overall = overallView();
  for (int i = h->numViews() - 1; i >= 0; --i) {
    OdGsView* v = h->viewAt(i);
    if (!v || v == overall || v == secondaryOverallView()) continue;
    if (v->isVisible() && contains(v, p)) return viewportIdOfView(v);
  }
  if (overall && contains(overall, p)) return viewportIdOfView(overall);
  return OdDbObjectId();
}

bool HxGsPaperSpaceLayout::collectViewportIdAt(const OdGePoint2d& p, OdDbObjectIdArray& ids) const {
  ids.clear();
  OdGsPaperLayoutHelper* h = paperHelper();
  if (!h) return false;
  OdGsView* overall = overallView();
  for (int i = h->numViews() - 1; i >= 0; --i) {
    OdGsView* v = h->viewAt(i);
    if (!v || v == overall || v == secondaryOverallView()) continue;
    if (contains(v, p)) ids.append(viewportIdOfView(v));
  }
  if (overall && contains(overall, p)) ids.append(viewportIdOfView(overall));
  return !ids.isEmpty();
}

ODCOLORREF HxGsPaperSpaceLayout::entityColor(const OdDbEntity* entity, const ODCOLORREF* palette,
                                             OdGsView* overallView) {
  OdCmEntityColor c = entity->entityColor();
  if (c.isByLayer()) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(entity->layerId().openObject().get());
    if (!layer.isNull()) {
      OdDbObjectId vpId = viewportIdOfView(overallView);
      c = overallView && !vpId.isNull() ? layer->color(vpId).entityColor() : layer->color().entityColor();
    }
  }
  if (c.isByACI()) {
    int i = c.colorIndex();
    return i >= 1 && i <= 255 ? palette[i] : palette[7];
  }
  if (c.isByColor()) return ODRGB(c.red(), c.green(), c.blue());
  return palette[7];
}

ODCOLORREF HxGsPaperSpaceLayout::viewportColor(const OdDbViewport* vp, const ODCOLORREF* palette,
                                               OdGsView* overallView) {
  if (vp->isNonRectClipOn() && !vp->nonRectClipEntityId().isNull()) {
    OdDbEntityPtr clip = OdDbEntity::cast(vp->nonRectClipEntityId().openObject().get());
    if (!clip.isNull()) return entityColor(clip.get(), palette, overallView);
  }
  return entityColor(vp, palette, overallView);
}

void HxGsPaperSpaceLayout::updateViewBorder(OdGsView* v) {
  if (helper.isNull() || !v || !device->holdsView(v)) return;
  if (v == overallView() || v == secondaryOverallView()) {
    v->setViewportBorderVisibility(false);
    return;
  }
  OdDbViewportPtr vp = OdDbViewport::cast(viewportIdOfView(v).openObject().get());
  if (vp.isNull()) return;
  ODCOLORREF palette[256];
  logicalPalette(palette);
  ODCOLORREF c = viewportColor(vp.get(), palette, overallView());
  int weight = 2;
  if (v != activeView()) {
    v->setViewportBorderVisibility(false);
  } else if (vp->isLocked()) {
    v->setViewportBorderVisibility(true);
    weight = lockedBorderWeight;
    if (lockedBorderColorIndex != 0) c = palette[lockedBorderColorIndex & 0xFF];
  } else {
    v->setViewportBorderVisibility(true);
    weight = activeBorderWeight;
  }
  v->setViewportBorderProperties(c, weight);
}

void HxGsPaperSpaceLayout::updateViewBorders() {
  if (helper.isNull()) return;
  for (int i = 0; i < helper->numViews(); ++i) updateViewBorder(helper->viewAt(i));
}

void HxGsPaperSpaceLayout::setActiveBorderStyle(int weight, int lockedWeight, int lockedColorIndex) {
  HxGsLayout::setActiveBorderStyle(weight, lockedWeight, lockedColorIndex);
  updateViewBorder(activeView());
}

bool HxGsPaperSpaceLayout::queryLayoutBlock(int value) const {
  if (activeView() == overallView()) return HxGsLayout::queryLayoutBlock(value);
  HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(activeView());
  OdDbDatabase* db = surface ? surface->database() : nullptr;
  return v && db && v->queryBlockNode(db->getModelSpaceId(), value);
}

void HxGsPaperSpaceLayout::onActiveViewChanged(OdGsDevice*, OdGsView* newView, OdGsView* oldView) {
  if (!newView || newView == oldView) return;
  if (oldView) {
    if (oldView != overallView()) oldView->setViewportBorderVisibility(false);
    if (HxGsBaseView* b = dynamic_cast<HxGsBaseView*>(oldView)) b->activeViewport = false;
  }
  if (newView != overallView()) {
    updateViewBorder(newView);
    newView->setViewportBorderVisibility(true);
  }
  if (HxGsBaseView* b = dynamic_cast<HxGsBaseView*>(newView)) b->activeViewport = true;
  invalidate(nullptr);
}

OdGsView* HxGsPaperSpaceLayout::viewByNumber(int number) const {
  for (const auto& r : viewportReactors) {
    OdDbObjectPtr o = r->viewportId.openObject();
    if (o.isNull()) continue;
    OdDbViewport* vp = dynamic_cast<OdDbViewport*>(o.get());
    if (!vp) throw OdError_NotThatKindOfClass();
    if (!vp->isErased() && vp->number() == number) return r->view;
  }
  return nullptr;
}

void HxGsPaperSpaceLayout::drawInActiveView(OdGiDrawable* drawable, int mode, bool activeOnly, OdIntPtr) {
  if (!surface || surface->activeLayout() != this || device.isNull()) return;
  device->setImmediateDrawMode(1);
  OdGsView* o = overallView();
  OdGsView* a = activeView();
  OdGsView* s = secondaryOverallView() ? secondaryOverallView() : o;
  std::vector<OdGsView*> list;
  if (a == o) list.push_back(s);
  else if (activeOnly) list.push_back(a);
  else
    for (int i = 0; i < helper->numViews(); ++i) {
      OdGsView* v = helper->viewAt(i);
      if (v != o && v != s) list.push_back(v);
    }
  try {
    if (!list.empty()) device->drawDrawable(drawable, mode, list.data(), int(list.size()));
  } catch (...) {
    device->resetImmediateDrawMode();
    throw;
  }
  device->resetImmediateDrawMode();
}
