#include "HxGsVectorizeView.h"

#include "RxClass.h"

#include <algorithm>
#include <cmath>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbVisualStyle.h"
#include "GiVisualStyle.h"
#include "HxGiBaseGeometry.h"
#include "HxGsBaseDevice.h"
#include "HxGsFunctions.h"
#include "HxadGsModel.h"
#include "OdError.h"

ODRX_NO_CONS_DEFINE_MEMBERS(HxGsVectorizeView, HxGsBaseView)
ODRX_CONS_DEFINE_MEMBERS(HxGsVisualView, HxGsVectorizeView, RXIMPL_CONSTR(HxGsVisualView))

// ---- text notifications -------------------------------------------------------------------------

void HxGsTextProcNotify::beginText(const OdGePoint3d& position, const OdGeVector3d& direction,
                                   const OdGeVector3d& upVector, const OdChar*, OdInt32, bool,
                                   const OdGiTextStyle*, const OdGeVector3d*, bool asText) {
  if (m_view->isRecording()) return;  // the cache's recorder takes it
  if (!m_view->isRendererDrawing()) return;
  if (HxGiBaseGeometry* g = m_view->outputGeometry()) g->beginText(position, direction, upVector, 0, asText);
}

void HxGsTextProcNotify::setTextFrame(const OdGePoint3d& position, const OdGeVector3d& direction,
                                      const OdGeVector3d& upVector, double, double) {
  if (m_view->isRecording() || !m_view->isRendererDrawing()) return;
  if (HxGiBaseGeometry* g = m_view->outputGeometry()) g->setTextFrame(position, direction, upVector);
}

bool HxGsTextProcNotify::isTextRejected() const {
  if (!m_view->isRendererDrawing()) return false;
  HxGiBaseGeometry* g = m_view->outputGeometry();
  return g && g->isTextRejected();
}

void HxGsTextProcNotify::endText() {
  if (m_view->isRecording() || !m_view->isRendererDrawing()) return;
  if (HxGiBaseGeometry* g = m_view->outputGeometry()) g->endText();
}

// ---- the vectorizing view -----------------------------------------------------------------------

HxGsVectorizeView::HxGsVectorizeView() : m_textNotify(this) {
  // The geometry cache's recorder, when the cache is there.
  if (OdRxClass* cls = OdRxClass::cast(odrxClassDictionary()->getAt(L"HxGiMetafiler").get()).get())
    m_metafiler = cls->create();
}

HxGsVectorizeView::~HxGsVectorizeView() = default;

void HxGsVectorizeView::setView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& up,
                                double fieldWidth, double fieldHeight, Projection) {
  OdGsViewImpl::setView(position, target, up, fieldWidth, fieldHeight, kParallel);
  onWorldToEyeChanged();
}

double HxGsVectorizeView::calcDeviation(int kind, const OdGePoint3d& point) const {
  double w = actualFieldWidth(), h = actualFieldHeight();
  auto degenerate = [](double v) { return std::fabs(v) <= 1e-10; };
  if (degenerate(w) || degenerate(h)) return 1e100;
  OdGePoint2d px;
  getNumPixelsInUnitSquare(point, px, false);
  double x = std::fabs(px.x), y = std::fabs(px.y);
  if (kind == 0) {
    OdUInt32 percent = m_userContext ? m_userContext->circleZoomPercent() : 100;
    if (percent < 100 || percent > 20000) percent = 100;
    x *= percent * 0.01 * 0.5;
    y *= percent * 0.01 * 0.5;
  }
  double m = std::max(x, y);
  if (!(m > 0)) return 1e100;
  double d = 0.5 / m;
  if (isPerspective()) {
    OdGePoint3d p = point;
    p.transformBy(viewingMatrix());
    double focal = lensLength() > 0 ? lensLength() : 50.0;
    d = std::fabs(d * (1.0 - p.z / focal));
  }
  return d;
}

double HxGsVectorizeView::deviation(const OdGiDeviationType type, const OdGePoint3d& p) const {
  return calcDeviation(int(type), p);
}

HxGsViewRecord HxGsVectorizeView::recordOfView() const {
  HxGsViewRecord r;
  r.present = true;
  r.target = target();
  r.position = position();
  r.upVector = upVector();
  r.direction = eyeVector();
  r.fieldWidth = fieldWidth();
  r.fieldHeight = fieldHeight();
  r.perspective = isPerspective();
  r.lensLength = lensLength();
  r.viewing = viewingMatrix();
  r.eyeToScreen = eyeToScreenMatrix();
  r.product = r.eyeToScreen * r.viewing;
  r.axisAligned = r.direction.isParallelTo(OdGeVector3d::kZAxis);
  OdGePoint2d px;
  getNumPixelsInUnitSquare(r.target, px, false);
  r.pixelsX = px.x;
  r.pixelsY = px.y;
  return r;
}

void HxGsVectorizeView::restoreRecord(const HxGsViewRecord& r) {
  OdGsViewImpl::setView(r.position, r.target, r.upVector, r.fieldWidth, r.fieldHeight,
                        r.perspective ? kPerspective : kParallel);
}

void HxGsVectorizeView::beginViewVectorization() {
  m_vectorizing = true;
  HxGsBaseView::beginViewVectorization();
  if (HxGiDefaultContext* ctx = dynamic_cast<HxGiDefaultContext*>(m_userContext))
    ctx->beginViewText(this, &m_textNotify);
  m_current = recordOfView();
  HxGsBaseDevice* d = hxDevice();
  m_rendererDrawing = d && d->outputGeometry() != nullptr;
  if (m_rendererDrawing) {
    HxGiBaseGeometry* g = d->outputGeometry();
    OdGeDoubleArray devs;
    for (int k = 0; k < 5; ++k) devs.append(calcDeviation(k, target()));
    g->setDeviation(devs);
  }
}

void HxGsVectorizeView::endViewVectorization() {
  m_rendererDrawing = false;
  if (HxGiDefaultContext* ctx = dynamic_cast<HxGiDefaultContext*>(m_userContext)) ctx->endViewText();
  HxGsBaseView::endViewVectorization();
  if (HxGsBaseDevice* d = hxDevice()) d->deferredRelease.clear();
  m_vectorizing = false;
}

void HxGsVectorizeView::loadViewport() { HxGsBaseView::loadViewport(); }

void HxGsVectorizeView::setMode(RenderMode mode) {
  int m = int(mode), type = 2;
  HxGsBaseDevice* d = hxDevice();
  if (m == -1) {
    type = 7;
  } else if (m == 0) {
    if (!(d && d->supports2dOptimizedMode())) m = 1;
  } else if (m >= 1 && m <= 6) {
    m = 1;
  }
  if (m != int(this->mode()) || type != m_regenType2) {
    m_modeChange = this->mode() == k2DOptimized;
    m_regenType2 = type;
    OdGsViewImpl::setMode(RenderMode(m));
    invalidate();
  }
}

double HxGsVectorizeView::fadeFactor(OdUInt32 flags, const int percent[3]) {
  double f = 1.0;
  const OdUInt32 bits[3] = {1, 4, 2};
  for (int i = 0; i < 3; ++i)
    if ((flags & bits[i]) && percent[i] > 0) f = std::min(f, (100 - percent[i]) * 0.01);
  if (flags & 0x10) f = std::min(f, 0.3);
  return std::max(f, 0.1);
}

ODCOLORREF HxGsVectorizeView::fadedColor(ODCOLORREF base, ODCOLORREF bg, double f) {
  auto ch = [f](int b, int g) { return int(b * f + g * (1.0 - f)); };
  return ODRGB(ch(ODGETRED(base), ODGETRED(bg)), ch(ODGETGREEN(base), ODGETGREEN(bg)),
               ch(ODGETBLUE(base), ODGETBLUE(bg)));
}

void HxGsVectorizeView::setFaded(OdUInt32 flags) {
  if (flags == m_fadeFlags) return;
  m_fadeFlags = flags;
  HxGiBaseGeometry* g = outputGeometry();
  if (!g) return;
  if (!flags) {
    g->setFading(0, 1.0);
    return;
  }
  // The fade percentages of the drawing context (one for every kind).
  OdUInt32 p = m_userContext ? m_userContext->fadingIntensityPercentage() : 50;
  int percent[3] = {int(p), int(p), int(p)};
  g->setFading(1, fadeFactor(flags, percent));
}

void HxGsVectorizeView::setHighlightFlags(bool on, int kind) {
  if (on == m_highlightOn) return;
  m_highlightOn = on;
  if (m_rendererDrawing)
    if (HxGiBaseGeometry* g = outputGeometry()) g->setHighlight(on, kind);
}

bool HxGsVectorizeView::highlightFlags(int* kind) const {
  if (kind) {
    HxGiBaseGeometry* g = outputGeometry();
    *kind = m_rendererDrawing && g ? g->highlightStyle() : 0;
  }
  return m_highlightOn;
}

void HxGsVectorizeView::drawViewportFrame() {
  HxGsBaseDevice* d = hxDevice();
  if (!d || d->numViews() < 2) return;
  OdUInt32 flags = drawingFlags();
  setDrawingFlags(flags & ~0x2000u);
  OdGsBaseVectorizeView::drawViewportFrame();
  setDrawingFlags(flags);
}

bool HxGsVectorizeView::isDragging() const {
  HxGsBaseDevice* d = hxDevice();
  return d && d->drawDragging;
}

void HxGsVectorizeView::invalidateCachedViewportGeometry() {
  m_limits = HxGsViewLimits();
  m_zoneState = -1;
  HxGsBaseView::invalidateCachedViewportGeometry();
  HxGsBaseDevice* d = hxDevice();
  if (d && !paperOverall && d->deferredUpdates.active) d->deferredUpdates.views.push_back(this);
}

int HxGsVectorizeView::testEntityExtents(const OdGeExtents3d& e) const {
  if (m_zoneState != 0 || !m_zoneExists) return -1;
  double mnx = e.minPoint().x, mny = e.minPoint().y, mxx = e.maxPoint().x, mxy = e.maxPoint().y;
  if (!m_axisAligned) {
    OdGeExtents3d p = e;
    hxgsTransformExtents(p, viewingMatrix());
    mnx = p.minPoint().x, mny = p.minPoint().y, mxx = p.maxPoint().x, mxy = p.maxPoint().y;
  }
  bool outside = mxx < m_limits.zoneMin[0] || mnx > m_limits.zoneMax[0] || mxy < m_limits.zoneMin[1] ||
                 mny > m_limits.zoneMax[1];
  return outside ? 1 : 0;
}

bool HxGsVectorizeView::viewExtents(OdGeExtents3d& extents) const {
  if (m_limits.active) {
    OdGeExtents3d e(OdGePoint3d(m_limits.regionMin[0], m_limits.regionMin[1], 0),
                    OdGePoint3d(m_limits.regionMax[0], m_limits.regionMax[1], 0));
    hxgsTransformExtents(e, viewingMatrix().inverse());
    extents = e;
    return true;
  }
  return OdGsBaseVectorizeView::viewExtents(extents);
}

// The recording calls go to the geometry cache's recorder; without it the
// view draws every entity again on each display.
OdRxObjectPtr HxGsVectorizeView::newGsMetafile() { return OdRxObjectPtr(); }
void HxGsVectorizeView::beginMetafile(OdRxObject*) { m_recording = true; }
void HxGsVectorizeView::endMetafile(OdRxObject*) { m_recording = false; }
void HxGsVectorizeView::playMetafile(const OdRxObject*) {}

int HxGsVectorizeView::exceededMaxViewExtents() const {
  if (!m_limits.active) return 0;
  double w = fieldWidth(), h = fieldHeight();
  double extent = std::max(w, h);
  if (extent > 196608.0 * m_limits.baseExtent || extent > 1e12 || extent <= 1e-100) return 1;
  OdGePoint3d c = target();
  c.transformBy(viewingMatrix());
  double x0 = c.x - w / 2, x1 = c.x + w / 2, y0 = c.y - h / 2, y1 = c.y + h / 2;
  if (x0 < m_limits.regionMin[0] || x1 > m_limits.regionMax[0] || y0 < m_limits.regionMin[1] ||
      y1 > m_limits.regionMax[1])
    return 1;
  if (m_zoneState >= 0 && (x0 < m_limits.zoneMin[0] || x1 > m_limits.zoneMax[0] || y0 < m_limits.zoneMin[1] ||
                           y1 > m_limits.zoneMax[1]))
    return 2;
  return 0;
}

void HxGsVectorizeView::onWorldToEyeChanged() {
  HxGsBaseDevice* d = hxDevice();
  if (d && d->geometryCache()) d->geometryCache()->invalidate(this);
  if (!m_limits.active) return;
  HxGsViewRecord now = recordOfView();
  bool sameAxes = now.direction.isCodirectionalTo(m_limits.captured.direction) &&
                  now.upVector.isCodirectionalTo(m_limits.captured.upVector);
  if (!sameAxes) {
    m_limits.active = false;
    return;
  }
  int r = exceededMaxViewExtents();
  if (r == 2) m_zoneState = 1;
  else if (r == 0 && m_zoneState == 1) m_zoneState = 0;
}

void HxGsVectorizeView::pushView() {
  if (m_savedViews.size() > 32) m_savedViews.erase(m_savedViews.begin());
  m_savedViews.push_back(recordOfView());
}

bool HxGsVectorizeView::popView(bool restore) {
  if (m_savedViews.empty()) return false;
  HxGsViewRecord r = m_savedViews.back();
  m_savedViews.pop_back();
  if (restore && exceededMaxViewExtents() > 0) {
    restoreRecord(r);
    onWorldToEyeChanged();
    return true;
  }
  return false;
}

bool HxGsVectorizeView::deviceCapability() const {
  HxGsBaseDevice* d = hxDevice();
  return d && d->supportsTwoPassUpdate();
}

void HxGsVectorizeView::zoomIgnoringLimits(double factor) {
  bool active = m_limits.active;
  m_limits.active = false;
  zoom(factor);
  m_limits.active = active;
}

int HxGsVectorizeView::extentsOnScreen() const {
  OdDbDatabase* db = m_userContext ? m_userContext->database() : nullptr;
  if (!db) return -1;
  OdGeExtents3d e;
  OdGePoint3d mn, mx;
  resbuf* a = db->getSysVar(paperOverall ? L"PEXTMIN" : L"EXTMIN");
  resbuf* b = db->getSysVar(paperOverall ? L"PEXTMAX" : L"EXTMAX");
  bool ok = a && b && a->restype == RT3DPOINT && b->restype == RT3DPOINT;
  if (ok) {
    mn.set(a->resval.rpoint[0], a->resval.rpoint[1], a->resval.rpoint[2]);
    mx.set(b->resval.rpoint[0], b->resval.rpoint[1], b->resval.rpoint[2]);
  }
  if (a) odutRelRb(a);
  if (b) odutRelRb(b);
  if (!ok || mn.x > mx.x || mn.y > mx.y) return -1;
  OdGeMatrix3d m = worldToDeviceMatrix();
  OdGsDCRect s = screenRectNorm();
  for (int i = 0; i < 8; ++i) {
    OdGePoint3d p((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
    p.transformBy(m);
    if (p.x < s.m_min.x || p.x > s.m_max.x || p.y < s.m_min.y || p.y > s.m_max.y) return 0;
  }
  return 1;
}

bool HxGsVectorizeView::zoomAt(double x, double y, double factor) {
  if (!(factor > 0)) return false;
  HxGsViewRecord before = recordOfView();
  // Pan the point to the centre, zoom, pan back: the point stays put.
  OdGsDCRect s = screenRectNorm();
  double cx = (s.m_min.x + s.m_max.x) / 2.0, cy = (s.m_min.y + s.m_max.y) / 2.0;
  OdGeMatrix3d toEye = eyeToScreenMatrix().inverse();
  OdGePoint3d p(x, y, 0), c(cx, cy, 0);
  p.transformBy(toEye);
  c.transformBy(toEye);
  OdGeVector3d shift(p.x - c.x, p.y - c.y, 0);
  dolly(shift);
  zoom(factor);
  dolly(-shift / factor);
  if (m_limits.active && exceededMaxViewExtents() == 1) {
    restoreRecord(before);
    return false;
  }
  onWorldToEyeChanged();
  return true;
}

bool HxGsVectorizeView::panBy(double dx, double dy) {
  HxGsViewRecord before = recordOfView();
  OdGePoint2d px;
  getNumPixelsInUnitSquare(target(), px, false);
  if (!(std::fabs(px.x) > 0) || !(std::fabs(px.y) > 0)) return false;
  // Moving the picture by (dx, dy) pixels moves the camera the other way;
  // device y grows downwards.
  dolly(OdGeVector3d(-dx / std::fabs(px.x), dy / std::fabs(px.y), 0));
  if (m_limits.active && exceededMaxViewExtents() == 1) {
    restoreRecord(before);
    return false;
  }
  onWorldToEyeChanged();
  return true;
}

// ---- the visual view ------------------------------------------------------------------------------

HxGsVisualView::HxGsVisualView() = default;

void HxGsVisualView::setMode(RenderMode mode) {
  modeSet = true;
  HxGsBaseDevice* d = hxDevice();
  int m = int(mode), type = 2;
  if (!d || !d->supports3dModes()) {
    m = 0;
    type = 2;
    m_suppressed = true;
  } else if (m == -1) {
    type = 7;
  } else if (m == 0) {
    if (!d->supports2dOptimizedMode()) m = 1;
    type = 2;
  } else if (m == 1) {
    type = 4;
  } else if (m == 2) {
    type = d->supportsHiddenLines() ? 3 : 4;
  } else if (m >= 3 && m <= 6) {
    type = 4;
  }
  if (m != int(this->mode()) || type != m_regenType2) {
    invalidateCachedViewportGeometry();
    m_modeChange = this->mode() == k2DOptimized;
    m_regenType2 = type;
    OdGsViewImpl::setMode(RenderMode(m));
    invalidate();
    if (d) {
      d->set3dOutput(m > 0);
      d->setShaded(m > 0);
    }
  }
}

int HxGsVisualView::modeOfStyleType(int type) {
  switch (type) {
    case 0: return 3;
    case 1: return 5;
    case 2: return 4;
    case 3: return 6;
    case 4: return 0;
    case 5: return 1;
    case 6: return 2;
    case 8: return 4;
    case 9: return 6;
    case 18: return 1;
    case 23: return 6;
    case 24: return 1;
    case 25: return 6;
    case 26: return 6;
    case 27: return 4;
    default: return -1;
  }
}

namespace {
// A visual style's name: its key in the owning dictionary.
OdString styleName(const OdDbObject* style) {
  OdDbDictionaryPtr owner = OdDbDictionary::cast(style->ownerId().openObject().get());
  return owner.isNull() ? OdString() : owner->nameAt(style->objectId());
}
}  // namespace

void HxGsVisualView::setVisualStyle(const OdDbObjectId& styleId) {
  edgeKind = 2;
  bool decides = false;
  if (viewportObjectId().isNull()) {
    rememberedStyle = styleId;
    decides = !modeSet;
  }
  if ((mode() == k2DOptimized && !decides) || styleId.isNull()) return;
  try {
    OdDbObjectPtr obj = styleId.openObject();
    OdDbVisualStyle* style = dynamic_cast<OdDbVisualStyle*>(obj.get());
    if (!style || obj->isErased()) return;
    int type = int(style->type());
    if (decides) {
      int m = modeOfStyleType(type);
      if (m >= 0) {
        bool old = modeSet;
        setMode(RenderMode(m));
        modeSet = old;
      }
    } else if (type == 4 || styleName(obj.get()).iCompare(L"2DWIREFRAME") == 0) {
      setMode(k2DOptimized);
    }
  } catch (const OdError&) {
  }
}

OdDbObjectId HxGsVisualView::visualStyle() const { return rememberedStyle; }

void HxGsVisualView::setView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& up,
                             double fieldWidth, double fieldHeight, Projection projection) {
  OdGeVector3d u = up;
  HxGsBaseDevice* d = hxDevice();
  bool keep = (!d || d->supports3dModes()) && projection == kPerspective;
  if (!keep && !u.isZeroLength()) u.normalize();
  HxGsVectorizeView::setView(position, target, u, fieldWidth, fieldHeight, projection);
}

bool HxGsVisualView::usesDept(double* minimum, double* maximum) const {
  HxGsBaseDevice* d = hxDevice();
  if (!d || !d->usesDepth()) return false;
  if (mode() == k2DOptimized && isFrontClipped() == isBackClipped()) return false;
  if (minimum) *minimum = -1e20;
  if (maximum) *maximum = 1e20;
  return true;
}

int HxGsVisualView::shadingLevel() const {
  HxGsBaseDevice* d = hxDevice();
  if (!d || !d->supports3dModes()) return 0;
  switch (m_regenType2) {
    case 2: return m_suppressed ? 0 : 1;
    case 3:
    case 4: return 2;
    default: return 1;
  }
}
