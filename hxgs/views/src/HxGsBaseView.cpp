#include "HxGsBaseView.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbViewport.h"
#include "GsBaseModel.h"
#include "HxGiBaseGeometry.h"
#include "HxGiContexts.h"
#include "HxGiTransientDrawable.h"
#include "HxGsBaseDevice.h"
#include "HxGsFunctions.h"
#include "HxGsModule.h"
#include "HxadGsModel.h"
#include "OdError.h"
#include "RxObjectImpl.h"
#include "WinGdi.h"

ODRX_NO_CONS_DEFINE_MEMBERS(HxGsBaseView, OdGsBaseVectorizeView)

void hxgsRegisterModuleClasses();

// ---- host display colours --------------------------------------------------------------------

namespace {
HxGsDisplayColorFn g_displayColor = nullptr;
}

void hxgsSetDisplayColorFunction(HxGsDisplayColorFn fn) { g_displayColor = fn; }

bool hxgsDisplayColor(int context, int element, ODCOLORREF& color) {
  return g_displayColor && g_displayColor(context, element, color);
}

OdCmEntityColor HxGiContextualColors::contextualColor(ColorItem item) const {
  OdCmEntityColor none(OdCmEntityColor::kNone);
  none.setColor(OdUInt32(OdCmEntityColor::kNone) << 24);
  if (item != kLightGlyphs || !m_view) return none;
  int context = 0;
  if (m_view->paperOverall) {
    context = 1;
  } else if (OdDbDatabase* db = m_view->userGiContext() ? m_view->userGiContext()->database() : nullptr) {
    resbuf* rb = db->getSysVar(L"BLOCKEDITOR");
    if (rb && rb->restype == RTSHORT && rb->resval.rint) context = 4;
    if (rb) odutRelRb(rb);
  }
  ODCOLORREF c = 0;
  if (!hxgsDisplayColor(context, 13, c)) return none;
  return OdCmEntityColor(ODGETRED(c), ODGETGREEN(c), ODGETBLUE(c));
}

// ---- the base view --------------------------------------------------------------------------

HxGsBaseView::HxGsBaseView() : m_contextualColors(new HxGiContextualColors(this)) { hxgsRegisterModuleClasses(); }

HxGsBaseView::~HxGsBaseView() = default;

HxGsBaseDevice* HxGsBaseView::hxDevice() const { return dynamic_cast<HxGsBaseDevice*>(m_device); }

HxGiBaseGeometry* HxGsBaseView::outputGeometry() const {
  HxGsBaseDevice* d = hxDevice();
  return d ? d->outputGeometry() : nullptr;
}

bool HxGsBaseView::isViewportBorderVisible() const { return OdGsViewImpl::isViewportBorderVisible(); }

bool HxGsBaseView::add(OdGiDrawable* drawable, OdGsModel* model) {
  if (model && !dynamic_cast<HxadGsModel*>(model)) model->invalidate(OdGsModel::kInvalidateAllStatic);
  return OdGsBaseVectorizeView::add(drawable, model);
}

void HxGsBaseView::update() {
  HxGsBaseDevice* d = hxDevice();
  if (d && d->immediateDrawMode() < 0) d->updateView(this);
  else OdGsBaseVectorizeView::update();
  updated = true;
}

void HxGsBaseView::display(bool update) {
  if (!viewportObjectId().isNull()) onDisplayViewportEntity();
  OdGsBaseVectorizeView::display(update);
}

void HxGsBaseView::updateExtents(bool buildIfEmpty) {
  int a = onlyUpdateGeometryState, b = reupdateGeometryState;
  if (onlyUpdateGeometryState == 0) onlyUpdateGeometryState = 1;
  if (reupdateGeometryState == 0) reupdateGeometryState = 1;
  try {
    OdGsBaseVectorizeView::updateExtents(buildIfEmpty);
  } catch (...) {
    onlyUpdateGeometryState = a, reupdateGeometryState = b;
    throw;
  }
  onlyUpdateGeometryState = a, reupdateGeometryState = b;
  updated = true;
}

OdInt16 HxGsBaseView::acadWindowId() const {
  OdInt16 id = OdGsBaseVectorizeView::acadWindowId();
  if (id) return id;
  if (OdDbViewportPtr vp = OdDbViewport::cast(viewportObjectId().openObject().get())) return vp->number();
  return 0;
}

void HxGsBaseView::beginViewVectorization() {
  OdGsBaseVectorizeView::beginViewVectorization();
  if (mode() != k2DOptimized) onlyUpdateGeometryState = -1;
  setDrawingFlags(drawingFlags() & ~((1u << 20) | (1u << 23)));
  if (HxGiBaseGeometry* g = outputGeometry()) {
    HxGsBaseDevice* d = hxDevice();
    g->beginViewDraw(this, d && d->clearScreen, 0);
    g->setTraits(effectiveTraitsData());
  }
}

void HxGsBaseView::endViewVectorization() {
  onlyUpdateGeometryState = -1;
  reupdateGeometryState = -1;
  if (HxGiBaseGeometry* g = outputGeometry()) g->endViewDraw();
  OdGsBaseVectorizeView::endViewVectorization();
}

void HxGsBaseView::affectTraits(const OdGiSubEntityTraitsData& effective) {
  if (HxGiBaseGeometry* g = outputGeometry()) g->setTraits(effective);
}

bool HxGsBaseView::drawDrawable(const OdGiDrawable* d) {
  ++drawNesting;
  bool r = false;
  try {
    r = OdGsBaseVectorizeView::drawDrawable(d);
  } catch (...) {
    --drawNesting;
    throw;
  }
  --drawNesting;
  if (drawNesting == 0 && d && !d->id().isNull()) {
    if (HxGsBaseDevice* dev = hxDevice())
      if (!dev->progressPerView) ++dev->progressCount;
  }
  return r;
}

void HxGsBaseView::invalidateCachedViewportGeometry() {
  OdGsBaseVectorizeView::invalidateCachedViewportGeometry();
  HxGsBaseDevice* d = hxDevice();
  HxadGsModel* cache = d ? d->geometryCache() : nullptr;
  if (!cache || !(cache->regenRequestWord & 3)) onlyUpdateGeometryState = 0;
  else if (onlyUpdateGeometryState == 0) onlyUpdateGeometryState = -1;
}

void HxGsBaseView::drawStandalone(const OdGiDrawable* drawable, int drawType, bool replay) {
  if (!drawable || !isVisible()) return;
  loadViewport();
  drawWithType(drawable, drawType, replay);
  drawViewportFrame();
}

void HxGsBaseView::drawWithType(const OdGiDrawable* drawable, int type, bool replay) {
  if (!drawable || !isVisible()) return;
  HxGiBaseGeometry* g = outputGeometry();
  OdUInt32 flags = drawingFlags();
  int mode = g ? g->drawMode() : 0;
  bool hl = g && g->isHighlighted();
  int hlStyle = g ? g->highlightStyle() : 0;
  int style = (type >> 8) & 0xFF;
  bool restoreMode = false, restoreHighlight = false;
  if (g) switch (type & 0xFF) {
      case 1: g->setDrawMode(1), restoreMode = true; break;
      case 2: g->setDrawMode(HxGiBaseGeometry::kDrawBackground), restoreMode = true; break;
      case 3: g->setDrawMode(HxGiBaseGeometry::kDrawXor), restoreMode = true; break;
      case 4: g->setHighlight(true, style), restoreHighlight = true; break;
      case 5:
        g->setDrawMode(HxGiBaseGeometry::kDrawXor);
        g->setHighlight(true, style);
        restoreMode = restoreHighlight = true;
        break;
      case 6: g->setDrawMode(2), restoreMode = true; break;
      default: break;
    }
  auto restore = [&]() {
    if (g && restoreHighlight) g->setHighlight(hl, hlStyle);
    if (g && restoreMode) g->setDrawMode(mode);
    setDrawingFlags(flags);
  };
  try {
    if (replay) drawDrawable(drawable);
    else drawDrawable(drawable);
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

bool HxGsBaseView::drawableExtents(const OdGiDrawable* drawable, OdGeExtents3d& extents) const {
  if (!drawable) return false;
  OdGsCache* node = drawable->gsNode();
  return node ? node->extents(extents) : false;
}

OdGeExtents3d HxGsBaseView::rootNodeExtents(bool realOnly) const {
  OdGeExtents3d all;
  hxgsEmptyExtents(all);
  for (const DrawableHolder& h : m_drawables) {
    OdGeExtents3d e;
    hxgsEmptyExtents(e);
    OdGsBaseModel* model = dynamic_cast<OdGsBaseModel*>(h.model.get());
    if (model && OdDbBlockTableRecord::cast(h.drawable.get()).get()) {
      OdGsContainerNode* node = model->containerNode(h.drawable.get());
      node->update();
      if (!node->realExtents(e)) continue;
    } else if (!h.drawable->bounds(e)) {
      OdGeExtents3d ve;
      continue;
    }
    (void)realOnly;
    if (e.minPoint().x > e.maxPoint().x || e.minPoint().y > e.maxPoint().y || e.minPoint().z > e.maxPoint().z)
      continue;
    hxgsAddPointToExtents(all, e.minPoint());
    hxgsAddPointToExtents(all, e.maxPoint());
  }
  return all;
}

namespace {
bool isEmpty(const OdGeExtents3d& e) { return e.minPoint().x > e.maxPoint().x || e.minPoint().y > e.maxPoint().y; }
bool readPoint(OdDbDatabase* db, const wchar_t* name, OdGePoint3d& p) {
  resbuf* rb = db->getSysVar(name);
  if (!rb) return false;
  bool ok = rb->restype == RT3DPOINT || rb->restype == RTPOINT;
  if (ok) p.set(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0);
  odutRelRb(rb);
  return ok;
}
}  // namespace

void HxGsBaseView::zoomExtents() {
  OdGeExtents3d e = rootNodeExtents(false);
  bool oda = false;
  if (HxGsBaseDevice* d = hxDevice()) {
    OdRxDictionaryPtr props = d->properties();
    if (!props.isNull() && props->has(L"OdaDevice")) oda = OdRxVariantValue::of(props->getAt(L"OdaDevice").get()).getBool();
  }
  if (isEmpty(e) && !oda) {
    OdDbDatabase* db = m_userContext ? m_userContext->database() : nullptr;
    OdGePoint3d mn, mx;
    bool paper = paperOverall;
    if (db && readPoint(db, paper ? L"PEXTMIN" : L"EXTMIN", mn) && readPoint(db, paper ? L"PEXTMAX" : L"EXTMAX", mx) &&
        mn.x <= mx.x && mn.y <= mx.y)
      e.set(mn, mx);
  }
  if (isEmpty(e) || oda) {
    // The viewport's own corners (eye space, z 0) taken back to world.
    double hw = actualFieldWidth() / 2, hh = actualFieldHeight() / 2;
    OdGeMatrix3d toWorld = viewingMatrix().inverse();
    hxgsEmptyExtents(e);
    for (int i = 0; i < 4; ++i) {
      OdGePoint3d p((i & 1) ? hw : -hw, (i & 2) ? hh : -hh, 0);
      hxgsAddPointToExtents(e, p.transformBy(toWorld));
    }
  }
  OdGsViewImpl::zoomExtents(e.minPoint(), e.maxPoint());
}

void HxGsBaseView::pixelShiftSinceCapture(int& dx, int& dy) const {
  OdGeMatrix3d m = worldToDeviceMatrix();
  OdGePoint3d a = savedTarget, b = target();
  a.transformBy(m);
  b.transformBy(m);
  dx = int(std::lround(b.x)) - int(std::lround(a.x));
  dy = int(std::lround(b.y)) - int(std::lround(a.y));
}

bool HxGsBaseView::pictureMatches(const HxGsOffscreenDc* buffer) const {
  if (!buffer || !buffer->hasPicture()) return false;
  auto differs = [](double a, double b) {
    double d = std::fabs(a - b);
    return d > 1e-10 && d > 1e-10 * std::max(std::fabs(a), std::fabs(b));
  };
  if (differs(fieldWidth(), savedFieldWidth) || differs(fieldHeight(), savedFieldHeight)) return false;
  OdGsDCRect r = screenRectNorm();
  return r.width() == buffer->width && r.height() == buffer->height;
}

bool HxGsBaseView::capturePicture(HDC outputDc, HxGsOffscreenDc* buffer) {
  if (!outputDc) return false;
  if (!buffer) {
    if (!m_offscreenBuffer) m_offscreenBuffer.reset(new HxGsOffscreenDc);
    buffer = m_offscreenBuffer.get();
  }
  OdGsDCRect r = screenRectNorm();
  if (!buffer->memoryDc) buffer->create(outputDc);
  if (buffer->width != int(r.width()) || buffer->height != int(r.height())) buffer->resize(int(r.width()), int(r.height()));
  if (!buffer->hasPicture()) return false;
  BitBlt(buffer->memoryDc, 0, 0, buffer->width, buffer->height, outputDc, int(r.m_min.x), int(r.m_min.y), SRCCOPY);
  savedTarget = target();
  savedFieldWidth = fieldWidth();
  savedFieldHeight = fieldHeight();
  OdGePoint3d t = target();
  buffer->savedTarget[0] = t.x, buffer->savedTarget[1] = t.y, buffer->savedTarget[2] = t.z;
  buffer->savedFieldWidth = savedFieldWidth;
  buffer->savedFieldHeight = savedFieldHeight;
  return true;
}

void HxGsBaseView::blitPicture(int dx, int dy, HxGsOffscreenDc* buffer, HDC screenDc) {
  if (!buffer || !buffer->hasPicture() || !screenDc) return;
  OdGsDCRect r = screenRectNorm();
  int w = buffer->width - std::abs(dx), h = buffer->height - std::abs(dy);
  if (w <= 0 || h <= 0) return;
  int srcX = dx < 0 ? -dx : 0, srcY = dy < 0 ? -dy : 0;
  int dstX = int(r.m_min.x) + (dx > 0 ? dx : 0), dstY = int(r.m_min.y) + (dy > 0 ? dy : 0);
  BitBlt(screenDc, dstX, dstY, w, h, buffer->memoryDc, srcX, srcY, SRCCOPY);
}

bool HxGsBaseView::createUcsIconAndGrid(bool forceModelSpace) {
  hxgsRegisterDrawableClasses();
  bool paper = !forceModelSpace && paperOverall;
  if (paper) m_ucsIcon = OdRxObjectImpl<HxGsPaperSpaceUcsIcon>::createObject();
  else m_ucsIcon = OdRxObjectImpl<HxGsModelSpaceUcsIcon>::createObject();
  m_grid = OdRxObjectImpl<HxGsGrid>::createObject();
  return true;
}

bool HxGsBaseView::setupOverlays(bool modelFlag) {
  bool model = modelFlag || (!paperOverall && !(viewFlags & kViewFlagSheet));
  return createUcsIconAndGrid(model);
}

bool HxGsBaseView::queryBlockNode(const OdDbObjectId& blockId, int) const {
  OdDbObjectPtr o = blockId.openObject();
  return !o.isNull() && o->gsNode() != nullptr;
}

// ---- free functions -----------------------------------------------------------------------------

OdDbObjectId viewportIdOfView(const OdGsView* view) {
  const OdGsViewImpl* impl = dynamic_cast<const OdGsViewImpl*>(view);
  return impl ? impl->clientViewInfo().viewportObjectId : OdDbObjectId();
}

int renderViewImage(OdGsView* view, HDC memoryDc, int width, int height, ODCOLORREF background) {
  OdGsViewImpl* impl = dynamic_cast<OdGsViewImpl*>(view);
  HxGsModule* module = HxGsModule::instance();
  if (!impl || !module->isStarted()) return -5001;
  OdGsDevicePtr device = module->createBitmapDevice();
  if (device.isNull()) return -5001;
  HxGiDefaultContextPtr ctx = module->classFactory()->createContext();
  OdGiContext* source = impl->userGiContext();
  ctx->setDatabase(source ? source->database() : nullptr, false);
  ctx->setPaletteBackground(background);
  device->setUserGiContext(ctx.get());
  OdGsViewPtr clone = view->cloneView(true, true);
  if (OdGsViewImpl* c = dynamic_cast<OdGsViewImpl*>(clone.get())) c->init(nullptr, &impl->clientViewInfo());
  device->add(clone.get());
  OdRxDictionaryPtr props = device->properties();
  if (!props.isNull()) {
    props->putAt(L"WindowHDC", OdRxVariantValue::make(OdVariant(OdInt64(OdIntPtr(memoryDc)))).get());
    props->putAt(L"ClearScreen", OdRxVariantValue::make(OdVariant(true)).get());
    props->putAt(L"DoubleBufferEnabled", OdRxVariantValue::make(OdVariant(false)).get());
  }
  device->setBackgroundColor(background);
  std::vector<ODCOLORREF> palette(odcmAcadPalette(background), odcmAcadPalette(background) + 256);
  palette[0] = background;
  device->setLogicalPalette(palette.data(), 256);
  clone->show();
  clone->setLineweightToDcScale(0.0);
  clone->setViewport(OdGePoint2d(0, 0), OdGePoint2d(1, 1));
  clone->setMode(OdGsView::k2DOptimized);
  device->onSize(OdGsDCRect(0, width, height, 0));
  device->update();
  clone->eraseAll();
  device->eraseView(clone.get());
  return 5100;
}

HBITMAP renderViewToBitmap(OdGsView* view, int width, int height) {
  if (!view) return nullptr;
  OdGsViewImpl* impl = dynamic_cast<OdGsViewImpl*>(view);
  if (!impl) throw OdError_NotThatKindOfClass();
  if (!impl->device() || width < 8 || height < 8) return nullptr;
  HDC desktop = GetDC(GetDesktopWindow());
  HDC mem = CreateCompatibleDC(desktop);
  // A 32-bit picture whatever the screen (the caller reads its pixels).
  BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = 40;
  bmi.bmiHeader.biWidth = width;
  bmi.bmiHeader.biHeight = -height;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(desktop, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bitmap);
  ODCOLORREF background = impl->device()->getBackgroundColor();
  SetBkColor(mem, background);
  RECT rc = {0, 0, width, height};
  ExtTextOutW(mem, 0, 0, ETO_OPAQUE, &rc, L"", 0, nullptr);
  int r = -5001;
  try {
    r = renderViewImage(view, mem, width, height, background);
  } catch (...) {
    SelectObject(mem, old);
    DeleteDC(mem);
    ReleaseDC(GetDesktopWindow(), desktop);
    DeleteObject(bitmap);
    throw;
  }
  SelectObject(mem, old);
  DeleteDC(mem);
  ReleaseDC(GetDesktopWindow(), desktop);
  if (r != 5100) {
    DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
}
