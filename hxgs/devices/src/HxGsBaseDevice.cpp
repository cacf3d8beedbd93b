#include "HxGsBaseDevice.h"

#include "RxClass.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "DbDatabase.h"
#include "DbObject.h"
#include "GiContextForDbDatabase.h"
#include "HxGiBaseGeometry.h"
#include "HxGsBaseView.h"
#include "HxGsDrawingSurface.h"
#include "HxGsLayout.h"
#include "HxadGsModel.h"
#include "OdError.h"
#include "RxObjectImpl.h"
#include "WinGdi.h"

ODRX_NO_CONS_DEFINE_MEMBERS(HxGsBaseDevice, OdGsBaseVectorizeDevice)

long hxgsRoundToDevice(double v) {
  double r = v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
  if (!(r <= 2147483647.0 && r >= -2147483648.0)) throw OdError(eCoordinateOutOfRange);
  return long(r);
}

void ViewGroupTable::clear() {
  for (auto& g : groups) {
    if (g->leader) g->leader->groupLeader = nullptr, g->leader->group = nullptr;
    for (HxGsBaseView* m : g->members) m->groupLeader = nullptr, m->group = nullptr;
  }
  groups.clear();
  waiting.clear();
}

HxGsBaseDevice::HxGsBaseDevice() {
  rxInit();
  m_hxOutputRect = OdGsDCRect(0, 1, 0, 1);
}

HxGsBaseDevice::~HxGsBaseDevice() {
  m_groups.clear();
  m_underlay.clear();
  m_overlay.clear();
  panBuffer.reset();
}

OdGiConveyorGeometry* HxGsBaseDevice::viewOutputGeometry(OdGsBaseVectorizeView*) { return outputGeometry(); }

// ---- size --------------------------------------------------------------------------------

void HxGsBaseDevice::onSize(const OdGsDCRect& rectIn) {
  OdGsDCRect r = rectIn;
  r.normalize();
  if (r.width() < 2 || r.height() < 2 || r == m_hxOutputRect) return;
  m_hxOutputRect = r;
  OdGsBaseVectorizeDevice::onSize(r);
}

void HxGsBaseDevice::onSize(const OdGsDCRectDouble& r) {
  onSize(OdGsDCRect(hxgsRoundToDevice(r.m_min.x), hxgsRoundToDevice(r.m_max.x), hxgsRoundToDevice(r.m_min.y),
                    hxgsRoundToDevice(r.m_max.y)));
}

// ---- views --------------------------------------------------------------------------------

OdGsModelPtr HxGsBaseDevice::createModel() {
  OdRxClassPtr cls = OdRxClass::cast(odrxClassDictionary()->getAt(L"HxadGsModel").get());
  if (cls.isNull()) throw OdError(eNotInitializedYet);
  OdRxObjectPtr obj = cls->create();
  OdGsModelPtr model = OdGsModel::cast(obj.get());
  if (model.isNull()) throw OdError_NotThatKindOfClass();
  return model;
}

void HxGsBaseDevice::insertView(int index, OdGsView* view) {
  OdGsViewImpl* impl = dynamic_cast<OdGsViewImpl*>(view);
  if (!impl) throw OdError_NotThatKindOfClass();
  if (impl->device() && impl->device() != this) throw OdError_NotThatKindOfClass();
  OdGsBaseVectorizeDevice::insertView(std::max(0, std::min(index, numViews())), view);
  OdGsDCRect vp;
  impl->getViewport(vp);
  vp.normalize();
  if (m_hxOutputRect.width() >= 2 && m_hxOutputRect.height() >= 2 && vp.width() < 2 && vp.height() < 2) {
    // A view without a viewport fills the device (lower-left first).
    impl->setViewport(OdGsDCRect(m_hxOutputRect.m_min.x, m_hxOutputRect.m_max.x, m_hxOutputRect.m_max.y,
                                 m_hxOutputRect.m_min.y));
  }
  if (m_groups.active)
    if (HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(view)) m_groups.waiting.push_back(v);
}

bool HxGsBaseDevice::eraseView(OdGsView* view) {
  for (unsigned i = 0; i < m_views.size(); ++i)
    if (m_views[i].get() == view) return eraseView(int(i));
  return false;
}

bool HxGsBaseDevice::eraseView(int index) {
  OdGsView* view = viewAt(index);
  if (!view) return false;
  if (m_markedView == view) m_markedView = nullptr;
  if (panView == view) panView = nullptr;
  if (HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(view)) {
    leaveGroup(v, false);
    m_groups.waiting.erase(std::remove(m_groups.waiting.begin(), m_groups.waiting.end(), v), m_groups.waiting.end());
  }
  // The base's own removal by index (its removal by pointer comes back here).
  m_views.removeAt(unsigned(index));
  invalidate();
  return true;
}

void HxGsBaseDevice::eraseAllViews() {
  m_groups.clear();
  m_groups.active = false;
  m_markedView = nullptr;
  panView = nullptr;
  OdGsBaseVectorizeDevice::eraseAllViews();
  invalidate();
}

OdGsView* HxGsBaseDevice::holdsView(OdGsView* view) const {
  for (const auto& v : m_views)
    if (v.get() == view) return view;
  return nullptr;
}

bool HxGsBaseDevice::isOnScreen(OdGsView* view) const {
  OdGsViewImpl* impl = dynamic_cast<OdGsViewImpl*>(view);
  if (!impl) return false;
  OdGsDCRect r = impl->screenRectNorm();
  return !r.is_null() && r.intersects(m_hxOutputRect) && r.width() > 0 && r.height() > 0;
}

// ---- update -----------------------------------------------------------------------------------

void HxGsBaseDevice::drawViewFully(HxGsBaseView* view, bool withDrawables, bool withFrame) {
  view->beginViewVectorization();
  if (withDrawables) drawDeviceDrawables(true, view);
  view->display(true);
  if (withDrawables) drawDeviceDrawables(false, view);
  if (withFrame) view->drawViewportFrame();
  view->endViewVectorization();
}

void HxGsBaseDevice::update(OdGsDCRect* rect) {
  bool haveRect = rect && !rect->is_null();
  m_singleView = m_paperSpace == 0 && numViews() == 1;
  OdGsDCRect area;
  if (m_flags & 1) area = m_hxOutputRect;
  else
    for (const OdGsDCRect& r : m_invalidRects) area |= r;
  if (supportsTwoPassUpdate()) {
    updateGeometry();
    updateScreen();
  } else {
    HxGsFlagGuard clear(clearScreen, true);
    HxGsFlagGuard drawing(m_drawing, true);
    for (auto& vp : m_views) {
      if (m_pUserContext && m_pUserContext->regenAbort()) break;
      HxGsBaseView* view = dynamic_cast<HxGsBaseView*>(vp.get());
      if (!view || !view->isVisible() || !isOnScreen(view) || view->isValid()) continue;
      if (haveRect) {
        OdGsDCRect s = view->screenRectNorm();
        if (!s.intersects(*rect)) continue;
      }
      drawViewFully(view, true, true);
    }
  }
  bool aborted = m_pUserContext && m_pUserContext->regenAbort();
  if (!aborted) {
    if (haveRect) *rect = area;
    m_valid = true;
    m_flags &= ~1u;
    m_invalidRects.clear();
  }
  if (m_geometryCache) m_geometryCache->regenRequestWord = 0;
}

void HxGsBaseDevice::updateGeometry() {
  HxGsFlagGuard regen(m_regenerating, true);
  HxGsFlagGuard geom(m_updatingGeometry, true);
  progressCount = 0;
  progressPerView = numViews() > 5;
  bringGroupsUpToDate();
  // The views vectorize as they are displayed; the geometry pass builds
  // the extents their caches and groups rely on.
  for (auto& vp : m_views)
    if (HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(vp.get()))
      if (v->isVisible() && !v->isValid()) v->updateExtents(false);
}

bool HxGsBaseDevice::canScrollPanView() const {
  HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(panView);
  return v && supportsTwoPassUpdate() && panBufferValid && panBuffer && v->pictureMatches(panBuffer.get());
}

void HxGsBaseDevice::updateScreen() {
  if (m_geometryCache) {
    m_geometryCache->displayFlags = 0;
    if (OdDbDatabase* db = m_pUserContext ? m_pUserContext->database() : nullptr) {
      resbuf* rb = db->getSysVar(L"BLOCKEDITOR");
      if (rb && rb->restype == RTSHORT && rb->resval.rint) m_geometryCache->displayFlags |= 0x10;
      if (rb) odutRelRb(rb);
    }
    if (m_geometryCache->regenRequestWord) panBufferValid = false;
  }
  {
    HxGsFlagGuard drawing(m_drawing, true);
    HxGsFlagGuard clear(clearScreen, true);
    if (m_paperSpace == 1) {
      paperSpaceScreenPass();
    } else {
      for (auto& vp : m_views) {
        if (m_pUserContext && m_pUserContext->regenAbort()) break;
        HxGsBaseView* view = dynamic_cast<HxGsBaseView*>(vp.get());
        if (!view || view->isValid() || !view->isVisible() || !isOnScreen(view)) continue;
        if (fastPanEnabled && numViews() == 1) {
          fastPanView(view, 0);
        } else {
          drawViewFully(view, true, true);
        }
        bool aborted = m_pUserContext && m_pUserContext->regenAbort();
        if (aborted) view->viewFlags |= 0xC000;
        else view->viewFlags &= ~0xC000u;
      }
    }
  }
  if (m_geometryCache) m_geometryCache->displayFlags &= ~0x17u;
}

void HxGsBaseDevice::paperSpaceScreenPass() {
  bool scroll = fastPanEnabled && canScrollPanView();
  OdUInt32 start = GetTickCount();
  for (auto& vp : m_views) {
    if (m_pUserContext && m_pUserContext->regenAbort()) break;
    HxGsBaseView* view = dynamic_cast<HxGsBaseView*>(vp.get());
    if (!view || view->isValid() || !view->isVisible() || !isOnScreen(view)) continue;
    OdGsDCRect s = view->screenRectNorm();
    bool small = s.width() < 11 || s.height() < 11;
    if (!fastPanEnabled) {
      if (small && !view->paperOverall) {
        view->beginViewVectorization();
        view->drawViewportFrame();
        view->endViewVectorization();
      } else {
        drawViewFully(view, true, true);
      }
    } else if (!panView || m_views[0].get() != panView) {
      if (view->paperOverall || view->activeViewport) drawViewFully(view, true, true);
      else cachedPictureView(view);
    } else if (!scroll) {
      if (view == panView) fastPanView(view, GetTickCount() - start);
      else drawViewFully(view, true, true);
    } else if (view->paperOverall) {
      if (view == panView) fastPanView(view, GetTickCount() - start);
      else drawViewFully(view, false, true);
    }
    bool aborted = m_pUserContext && m_pUserContext->regenAbort();
    if (aborted) view->viewFlags |= 0xC000;
    else view->viewFlags &= ~0xC000u;
  }
}

void HxGsBaseDevice::cachedPictureView(HxGsBaseView* view) {
  OdGsDCRect s = view->screenRectNorm();
  bool cacheable = s.width() >= 11 && s.height() >= 11 && m_hxOutputRect.contains(s);
  if (cacheable && view->pictureMatches(view->offscreenBuffer())) {
    view->blitPicture(0, 0, view->offscreenBuffer(), outputDC());
    return;
  }
  drawViewFully(view, true, true);
  if (cacheable) view->capturePicture(outputDC(), nullptr);
}

void HxGsBaseDevice::fastPanView(HxGsBaseView* view, OdUInt32 spent) {
  HDC dc = outputDC();
  bool scrollable = supportsTwoPassUpdate() && panBufferValid && panBuffer && view->mode() == OdGsView::k2DOptimized &&
                    view->pictureMatches(panBuffer.get());
  auto drawTimed = [&]() {
    OdUInt32 t0 = GetTickCount();
    drawViewFully(view, true, true);
    return GetTickCount() - t0 + spent;
  };
  auto capture = [&]() {
    if (!panBuffer) panBuffer.reset(new HxGsOffscreenDc);
    view->capturePicture(dc, panBuffer.get());
    panBufferValid = panBuffer->hasPicture();
  };
  if (!scrollable) {
    OdUInt32 took = drawTimed();
    lastPanRedrawMs = took;
    if (view->mode() == OdGsView::k2DOptimized && took > 100 && dc) capture();
    return;
  }
  int dx = 0, dy = 0;
  view->pixelShiftSinceCapture(dx, dy);
  if (dx == 0 && dy == 0) {
    view->blitPicture(0, 0, panBuffer.get(), dc);
    view->display(true);
    return;
  }
  // The exposed strips are drawn again; the rest comes from the picture.
  m_valid = true;
  const OdGsDCRect& o = m_hxOutputRect;
  std::vector<OdGsDCRect> strips;
  if (dx > 2) strips.push_back(OdGsDCRect(o.m_min.x, o.m_min.x + dx, o.m_min.y, o.m_max.y));
  else if (dx < -2) strips.push_back(OdGsDCRect(o.m_max.x + dx, o.m_max.x, o.m_min.y, o.m_max.y));
  if (dy > 2) strips.push_back(OdGsDCRect(o.m_min.x, o.m_max.x, o.m_min.y, o.m_min.y + dy));
  else if (dy < -2) strips.push_back(OdGsDCRect(o.m_min.x, o.m_max.x, o.m_max.y + dy, o.m_max.y));
  for (const auto& s : strips) invalidate(s);
  view->blitPicture(dx, dy, panBuffer.get(), dc);
  if (!m_invalidRects.isEmpty() || !view->isValid()) {
    OdUInt32 took = drawTimed();
    lastPanRedrawMs = took;
    if ((std::abs(dx) * 4 >= panBuffer->width || std::abs(dy) * 4 >= panBuffer->height) && took > 100) capture();
  }
}

bool HxGsBaseDevice::updateView(OdGsView* viewIn) {
  if (!holdsView(viewIn)) return false;
  HxGsBaseView* view = dynamic_cast<HxGsBaseView*>(viewIn);
  if (!view) return false;
  if (!m_geometryCache || (m_geometryCache->regenRequestWord & 3)) {
    HxGiBaseGeometry* g = outputGeometry();
    OdDbDatabase* db = m_pUserContext ? m_pUserContext->database() : nullptr;
    bool lwOff = db && !db->getLWDISPLAY() && g;
    if (lwOff) {
      g->setLineWeightsAllowed(false);
      g->setLineWidth(0);
    }
    try {
      update(nullptr);
    } catch (...) {
      if (lwOff) g->setLineWeightsAllowed(true);
      throw;
    }
    if (lwOff) g->setLineWeightsAllowed(true);
  } else if (view->isVisible() && isOnScreen(view) && !view->isValid()) {
    HxGsFlagGuard drawing(m_drawing, true);
    HxGsFlagGuard clear(clearScreen, true);
    drawViewFully(view, true, false);
  }
  return view->isValid();
}

void HxGsBaseDevice::regenerateView(OdGsView* viewIn) {
  if (!m_geometryCache) return;
  if (viewIn) {
    HxGsBaseView* view = dynamic_cast<HxGsBaseView*>(holdsView(viewIn));
    if (!view || view->isValid()) return;
    HxGsFlagGuard regen(m_regenerating, true);
    view->updateExtents(false);
    return;
  }
  bringGroupsUpToDate();
  updateGeometry();
}

void HxGsBaseDevice::redrawViews() {
  HxGsFlagGuard clear(clearScreen, true);
  for (auto& vp : m_views) {
    HxGsBaseView* view = dynamic_cast<HxGsBaseView*>(vp.get());
    if (!view || view->isValid() || !view->isVisible() || !isOnScreen(view)) continue;
    view->beginViewVectorization();
    view->loadViewport();
    view->display(true);
    view->drawViewportFrame();
    view->endViewVectorization();
  }
}

void HxGsBaseDevice::drawObjectInViews(OdDbObject* object, OdGsView** views, int count) {
  if (!object || object->isErased()) return;
  drawDrawable(object, 1, views, count);
}

void HxGsBaseDevice::drawNodeInViews(OdGiDrawable* node, int mode, OdGsView** views, int count, bool) {
  if (!node) return;
  if (OdDbObject* o = dynamic_cast<OdDbObject*>(node))
    if (o->isErased()) return;
  drawDrawable(node, mode, views, count);
}

void HxGsBaseDevice::drawDrawable(OdGiDrawable* drawable, int mode, OdGsView** views, int count) {
  if (!drawable) return;
  if (OdDbObject* o = dynamic_cast<OdDbObject*>(drawable))
    if (o->isErased()) return;
  HxGsFlagGuard clear(clearScreen, false);
  std::vector<OdGsView*> list;
  if (views && count > 0) list.assign(views, views + count);
  else
    for (auto& v : m_views) list.push_back(v.get());
  for (OdGsView* v : list) {
    if (m_pUserContext && m_pUserContext->regenAbort()) break;
    HxGsBaseView* view = dynamic_cast<HxGsBaseView*>(holdsView(v));
    if (!view || !view->isVisible() || !isOnScreen(view)) continue;
    view->beginViewVectorization();
    view->drawWithType(drawable, mode, false);
    view->endViewVectorization();
  }
}

void HxGsBaseDevice::updateDrawable(OdGiDrawable* drawable, OdGsView** views, int count) {
  drawDrawable(drawable, 0, views, count);
}

void HxGsBaseDevice::redrawMarked() {
  if (!m_markedRedrawEnabled || !m_markedNode || !m_markedView) return;
  setImmediateDrawMode(1);
  OdGsView* v = m_markedView;
  try {
    drawNodeInViews(m_markedNode, 3, &v, 1, false);
  } catch (...) {
    resetImmediateDrawMode();
    throw;
  }
  resetImmediateDrawMode();
}

void HxGsBaseDevice::drawDragDrawable() {
  if (!m_dragDrawable || !m_dragView || m_drawing) return;
  HxGsFlagGuard drawing(m_drawing, true);
  OdGsView* v = m_dragView;
  drawDrawable(m_dragDrawable, 3, &v, 1);
}

bool HxGsBaseDevice::presentWithOverlay(HDC drawingDc, HDC windowDc) {
  // The surface's painter (transient graphics over the frame) comes with
  // the screen drawables.
  (void)drawingDc;
  (void)windowDc;
  return false;
}

void HxGsBaseDevice::redrawViewportFrames() {
  HxGsFlagGuard frames(viewportFrameRedraw, true);
  for (auto& vp : m_views) {
    HxGsBaseView* view = dynamic_cast<HxGsBaseView*>(vp.get());
    if (!view || view->isValid() || !(view->viewFlags & 0x800) || !isOnScreen(view)) continue;
    view->beginViewVectorization();
    view->loadViewport();
    view->display(true);
    view->drawViewportFrame();
    view->endViewVectorization();
  }
}

// ---- device drawables ---------------------------------------------------------------------------

bool HxGsBaseDevice::addDeviceDrawable(OdGiDrawable* drawable, int drawType, OdGsModel* model, HxGsLayout* layout,
                                       OdGsView* viewFilter, bool underlay, OdUInt32 flags,
                                       const OdGeMatrix3d* transform, bool keepLast) {
  DeviceDrawableEntry e;
  e.drawable = drawable;
  e.drawType = drawType;
  e.layout = layout;
  e.viewFilter = viewFilter;
  e.flags = flags & ~OdUInt32(DeviceDrawableEntry::kModelTold);
  e.underlay = underlay;
  e.keepLast = keepLast;
  e.transform = transform;
  if (model) {
    model->onAdded(drawable, static_cast<OdGiDrawable*>(nullptr));
    e.flags |= DeviceDrawableEntry::kModelTold;
  }
  if (underlay) {
    m_underlay.push_back(e);
  } else if (!m_overlay.empty() && m_overlay.back().keepLast && !keepLast) {
    m_overlay.insert(m_overlay.end() - 1, e);
  } else {
    m_overlay.push_back(e);
  }
  return true;
}

void HxGsBaseDevice::setDeviceDrawableTransform(OdGiDrawable* drawable, void*, OdGsView* viewFilter,
                                                const OdGeMatrix3d* transform) {
  for (auto& e : m_overlay)
    if (e.drawable == drawable && e.viewFilter == viewFilter) e.transform = transform;
}

void HxGsBaseDevice::removeDeviceDrawable(OdGiDrawable* drawable, OdGsView* viewFilter, OdGsModel* model) {
  for (auto* list : {&m_overlay, &m_underlay}) {
    for (auto it = list->begin(); it != list->end(); ++it) {
      if (it->drawable != drawable || it->viewFilter != viewFilter) continue;
      bool told = it->flags & DeviceDrawableEntry::kModelTold;
      list->erase(it);
      if (model && told) model->onErased(drawable, static_cast<OdGiDrawable*>(nullptr));
      return;
    }
  }
}

bool HxGsBaseDevice::addTransient(OdGiDrawable* drawable, int drawType, OdGsModel* model, HxGsLayout* layout,
                                  OdGiDrawable* parent, bool underlayList, OdUInt32 flags, OdIntPtr extra,
                                  bool keepLast) {
  addDeviceDrawable(drawable, drawType, model, layout, nullptr, underlayList, flags, nullptr, keepLast);
  std::vector<DeviceDrawableEntry>& list = underlayList ? m_underlay : m_overlay;
  for (auto& e : list)
    if (e.drawable == drawable && !e.parent && e.extra == 0) {
      e.parent = parent;
      e.extra = extra;
    }
  return true;
}

DeviceDrawableEntry* HxGsBaseDevice::findTransient(OdGiDrawable* drawable, OdGiDrawable* parent) {
  for (auto* list : {&m_overlay, &m_underlay})
    for (auto& e : *list)
      if (e.drawable == drawable && e.parent == parent) return &e;
  return nullptr;
}

void HxGsBaseDevice::eraseTransient(OdGiDrawable* drawable, OdGiDrawable* parent, OdGsModel* model) {
  for (auto* list : {&m_overlay, &m_underlay}) {
    for (auto it = list->begin(); it != list->end(); ++it) {
      if (it->drawable != drawable || it->parent != parent) continue;
      bool told = it->flags & DeviceDrawableEntry::kModelTold;
      list->erase(it);
      if (model && told) model->onErased(drawable, static_cast<OdGiDrawable*>(nullptr));
      return;
    }
  }
}

namespace {

// Draws another drawable under a model transform.
class HxGsTansformGiDrawable : public OdGiDrawable {
 public:
  HxGsTansformGiDrawable(const OdGiDrawable* inner, const OdGeMatrix3d& m) : m_inner(inner), m_matrix(m) {}
  void addRef() override {}
  void release() override {}
  OdUInt32 setAttributes(OdGiDrawableTraits* t) const override { return m_inner->setAttributes(t); }
  bool worldDraw(OdGiWorldDraw* wd) const override {
    wd->geometry().pushModelTransform(m_matrix);
    bool r = m_inner->worldDraw(wd);
    wd->geometry().popModelTransform();
    return r;
  }
  void viewportDraw(OdGiViewportDraw* vd) const override {
    vd->geometry().pushModelTransform(m_matrix);
    m_inner->viewportDraw(vd);
    vd->geometry().popModelTransform();
  }
  bool isPersistent() const override { return m_inner->isPersistent(); }
  OdDbObjectId id() const override { return m_inner->id(); }
  DrawableType drawableType() const override { return m_inner->drawableType(); }
  bool bounds(OdGeExtents3d& e) const override { return m_inner->bounds(e); }

 private:
  const OdGiDrawable* m_inner;
  OdGeMatrix3d m_matrix;
};

const OdGiSubEntityTraitsData& defaultTraits() {
  static OdGiSubEntityTraitsData s_traits;
  return s_traits;
}

}  // namespace

bool HxGsBaseDevice::drawEntryInView(const DeviceDrawableEntry& e, HxGsBaseView* view) {
  if (!e.drawable) return false;
  if (e.viewFilter && e.viewFilter != view) return false;
  if (e.layout) {
    OdGsView* active = e.layout->activeView();
    OdGsView* overall = e.layout->overallView();
    OdGsView* aux = e.layout->secondaryOverallView();
    if (e.flags & DeviceDrawableEntry::kWorkingViewOnly) {
      OdGsView* working = aux && active == overall ? aux : active;
      if (view != working) return false;
    } else if (e.flags & DeviceDrawableEntry::kAuxiliaryViewOnly) {
      OdGsView* target = aux ? aux : overall;
      if (view != target) return false;
    } else if (!e.viewFilter) {
      if (!overall || active != overall) {
        if (view == overall || (aux && view == aux)) return false;
      } else {
        OdGsView* target = aux ? aux : active;
        if (view != target) return false;
      }
    }
  }
  if (e.transform && !e.transform->isEqualTo(OdGeMatrix3d::kIdentity)) {
    HxGsTansformGiDrawable wrapped(e.drawable, *e.transform);
    view->drawWithType(&wrapped, e.drawType, false);
  } else {
    view->drawWithType(e.drawable, e.drawType, false);
  }
  return true;
}

void HxGsBaseDevice::drawDeviceDrawables(bool before, OdGsView* viewIn) {
  HxGsBaseView* view = dynamic_cast<HxGsBaseView*>(viewIn);
  if (!view) return;
  HxGiBaseGeometry* g = outputGeometry();
  if (g) {
    g->resetTraits();
    g->setTraits(defaultTraits());
  }
  view->drawOperator(5, before);
  if (before) {
    if (view->mode() == OdGsView::k2DOptimized && view->grid()) view->drawWithType(view->grid(), 1, false);
  } else {
    if (view->mode() != OdGsView::k2DOptimized && view->grid()) view->drawWithType(view->grid(), 1, false);
    if (view->activeViewport && view->ucsIcon()) view->drawWithType(view->ucsIcon(), 1, false);
  }
  view->drawOperator(6, before);
  const std::vector<DeviceDrawableEntry> list = before ? m_underlay : m_overlay;
  for (const DeviceDrawableEntry& e : list) {
    view->drawOperator(5, before);
    drawEntryInView(e, view);
    view->drawOperator(6, before);
  }
  // The geometry's traits follow what the vectorizer holds again.
  if (g) g->setTraits(view->effectiveTraitsData());
}

// ---- view groups ----------------------------------------------------------------------------------

OdGsView* HxGsBaseDevice::findCompatibleCacheViewport(OdGsView* view) {
  HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(view);
  return v ? v->groupLeader : nullptr;
}

namespace {
bool isThreeD(const HxGsBaseView* v) { return v->mode() != OdGsView::k2DOptimized; }

// Two-dimensional views share a cache when neither is perspective and they
// look the same way with the same up, and the candidate is at least 3 by 3
// pixels.
bool compatible2d(HxGsBaseView* view, HxGsBaseView* leader) {
  if (view->isPerspective() || leader->isPerspective()) return false;
  if (!view->eyeVector().isCodirectionalTo(leader->eyeVector())) return false;
  if (!view->upVector().isCodirectionalTo(leader->upVector())) return false;
  OdGsDCRect r = leader->screenRectNorm();
  return r.width() >= 3 && r.height() >= 3;
}
}  // namespace

void HxGsBaseDevice::rebuildViewGroups() {
  m_groups.clear();
  m_groups.active = true;
  if (numViews() < 2) return;
  ViewGroupTable::Group* threeD = nullptr;
  std::vector<ViewGroupTable::Group*> leaders2d;
  for (auto& vp : m_views) {
    HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(vp.get());
    if (!v || !v->isVisible() || v->paperOverall) continue;
    if (isThreeD(v)) {
      if (!threeD) {
        m_groups.groups.emplace_back(new ViewGroupTable::Group);
        threeD = m_groups.groups.back().get();
        threeD->leader = v;
        threeD->threeD = true;
        v->group = threeD;
      } else {
        threeD->members.push_back(v);
        v->groupLeader = threeD->leader;
        v->group = threeD;
      }
      continue;
    }
    ViewGroupTable::Group* joined = nullptr;
    for (auto it = leaders2d.rbegin(); it != leaders2d.rend(); ++it)
      if (compatible2d(v, (*it)->leader)) {
        joined = *it;
        break;
      }
    if (joined) {
      joined->members.push_back(v);
      v->groupLeader = joined->leader;
      v->group = joined;
    } else {
      m_groups.groups.emplace_back(new ViewGroupTable::Group);
      ViewGroupTable::Group* g = m_groups.groups.back().get();
      g->leader = v;
      v->group = g;
      leaders2d.push_back(g);
    }
  }
}

void HxGsBaseDevice::bringGroupsUpToDate() {
  if (!m_groups.active) {
    rebuildViewGroups();
    return;
  }
  for (HxGsBaseView* w : m_groups.waiting) {
    if (w->group) continue;
    for (auto& vp : m_views) {
      HxGsBaseView* leader = dynamic_cast<HxGsBaseView*>(vp.get());
      if (leader == w) break;
      if (!leader || !leader->isVisible() || !leader->group || leader->groupLeader) continue;
      auto* g = static_cast<ViewGroupTable::Group*>(leader->group);
      bool ok = isThreeD(w) ? g->threeD : (!g->threeD && compatible2d(w, leader));
      if (ok) {
        g->members.push_back(w);
        w->groupLeader = leader;
        w->group = g;
        break;
      }
    }
  }
  m_groups.waiting.clear();
}

void HxGsBaseDevice::leaveGroup(HxGsBaseView* v, bool switchOffWhenLast) {
  auto* g = static_cast<ViewGroupTable::Group*>(v->group);
  if (!g) return;
  v->group = nullptr;
  v->groupLeader = nullptr;
  if (g->leader == v) {
    if (!g->members.empty()) {
      g->leader = g->members.front();
      g->members.erase(g->members.begin());
      g->leader->groupLeader = nullptr;
      for (HxGsBaseView* m : g->members) m->groupLeader = g->leader;
    } else {
      g->leader = nullptr;
    }
  } else {
    g->members.erase(std::remove(g->members.begin(), g->members.end(), v), g->members.end());
  }
  if (!g->leader || (g->members.empty() && g->leader)) {
    // A group left without members is dissolved.
    HxGsBaseView* rest = g->leader;
    if (rest) rest->group = nullptr, rest->groupLeader = nullptr;
    m_groups.groups.erase(std::remove_if(m_groups.groups.begin(), m_groups.groups.end(),
                                         [g](const std::unique_ptr<ViewGroupTable::Group>& p) { return p.get() == g; }),
                          m_groups.groups.end());
    if (m_groups.groups.empty() && switchOffWhenLast) {
      m_groups.active = false;
      m_groups.waiting.clear();
      if (rest) rest->invalidateCachedViewportGeometry();
    }
  }
}
