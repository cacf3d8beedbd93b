#include "HxGiBaseGeometry.h"

#include <cmath>
#include <cstdio>

#include "GiRasterImage.h"
#include "GsBaseVectorizeView.h"
#include "HxGsBaseDevice.h"
#include "HxGsGeometryPlayer2d.h"
#include "WinGdi.h"

HxGiBaseGeometry::HxGiBaseGeometry() { m_deviceRect = OdGsDCRect(0, 0, 0, 0); }
HxGiBaseGeometry::~HxGiBaseGeometry() = default;

// ---- drawing brackets ------------------------------------------------------------------

bool HxGiBaseGeometry::beginDraw(OdGsBaseVectorizeDevice* device, HxGsCommonDevice*) {
  m_device = device;
  m_drawing = true;
  HxGsBaseDevice* base = dynamic_cast<HxGsBaseDevice*>(device);
  m_dragging = base && base->drawDragging;
  m_realtime = base && base->rtDisplaying;
  m_skipImages = m_dragging;
  m_highImageQuality = true;
  if (device && device->userGiContext() && !device->userGiContext()->isPlotGeneration())
    m_highImageQuality = device->userGiContext()->imageQuality() == OdGiContext::kImageQualityHigh;
  return m_highImageQuality;
}

void HxGiBaseGeometry::endDraw() {
  m_device = nullptr;
  m_drawing = false;
  m_dragging = false;
  m_skipImages = false;
}

int HxGiBaseGeometry::beginViewDraw(OdGsBaseVectorizeView* view, bool, int flag) {
  m_view = view;
  m_viewFlushMode = flag + 1;
  m_fading = 0;
  m_fadeFactor = 1.0;
  m_entityRgb = 0;
  if (view) m_screenRect = view->screenRectNorm();
  HxGsBaseDevice* base = dynamic_cast<HxGsBaseDevice*>(m_device);
  if (!(base && base->isDrawing()) && !m_dragging) m_transparencyShown = true;
  m_lineWeightsShown = view && (view->hasLineweightTable() || view->lineweightToDcScale() != 0.0);
  if (!m_lineWeightsShown) setLineWidth(0);
  return 0;
}

void HxGiBaseGeometry::endViewDraw() {
  setTransparencyEnabled(false, -1);
  if (m_flushOnEnd && m_viewFlushMode != 0) flushView(m_view, m_viewFlushMode == 2);
  m_view = nullptr;
  m_viewFlushMode = 0;
  m_lineWeightsShown = true;
}

// ---- traits ------------------------------------------------------------------------------

void HxGiBaseGeometry::setTraits(const OdGiSubEntityTraitsData& t) {
  setFillType(t.fillType());
  setEntityColor(t.trueColor());
  setLineWeight(t.lineWeight());
  setTransparency(t.transparency());
}

void HxGiBaseGeometry::resetTraits() {
  setFillMode(0);
  setColorRgb(foregroundColor());
  setLineWidthIfShown(0);
  setTransparencyEnabled(false, 0);
  setTransparency(OdCmTransparency(OdUInt8(255)));
}

void HxGiBaseGeometry::applyTraitsChanges(OdUInt32 flags, const OdGiSubEntityTraitsData& t) {
  if (flags & 3) setEntityColor(t.trueColor());
  if ((flags & 0x12) && !m_dragging) setLineWeight(t.lineWeight());
  if (flags & 8) setFillType(t.fillType());
  if (flags & 0x800) setTransparency(t.transparency());
}

void HxGiBaseGeometry::setColorLineWeightTransparency(const HxGiTraitsRecord& t) {
  setEntityColor(t.color);
  setLineWeight(t.lineWeight);
  setTransparency(t.transparency);
}

ODCOLORREF HxGiBaseGeometry::resolveColor(const OdCmEntityColor& c) const {
  if (c.isByColor()) return ODRGB(c.red(), c.green(), c.blue());
  if (c.colorMethod() == OdCmEntityColor::kByACI) {
    int index = c.colorIndex();
    if (index >= 1 && index <= 255) return m_palette ? m_palette[index] : odcmAcadPalette(0)[index];
  }
  return foregroundColor();
}

ODCOLORREF HxGiBaseGeometry::fadeColor(ODCOLORREF c) const {
  ODCOLORREF bg = backgroundColor();
  auto mix = [this](int from, int to) { return int(from * (1.0 - m_fadeFactor) + to * m_fadeFactor); };
  return ODRGB(mix(ODGETRED(bg), ODGETRED(c)), mix(ODGETGREEN(bg), ODGETGREEN(c)), mix(ODGETBLUE(bg), ODGETBLUE(c)));
}

void HxGiBaseGeometry::setColorRgb(ODCOLORREF c) {
  if (m_drawMode > 3) return;
  m_entityRgb = c;
  setColor(m_fading ? fadeColor(c) : c);
}

void HxGiBaseGeometry::setEntityColor(const OdCmEntityColor& c) {
  if (m_drawMode > 3) return;
  setColorRgb(resolveColor(c));
}

int HxGiBaseGeometry::lineWeightMmToPixels(double mm) const {
  if (mm < 0) mm = m_defaultLineWeight / 100.0;
  if (!m_view) return 0;
  return int(std::lround(m_view->lineweightToPixels(OdInt32(std::lround(mm * 100.0)))));
}

int HxGiBaseGeometry::lineWeightToPixels(OdInt32 lw) const {
  if (lw == -3) lw = m_defaultLineWeight;
  if (!m_view || lw < 0) return 0;
  return int(std::lround(m_view->lineweightToPixels(lw)));
}

void HxGiBaseGeometry::setLineWidthIfShown(int pixels) {
  if (m_lineWeightsShown && m_lineWeightsAllowed) setLineWidth(pixels);
}

void HxGiBaseGeometry::setLineWeight(OdInt32 lw) {
  if (m_lineWeightsShown && m_lineWeightsAllowed) setLineWidth(lineWeightToPixels(lw));
}

void HxGiBaseGeometry::setFillMode(int mode) {
  if (!m_fillLocked) setFill(mode != 0);
}

void HxGiBaseGeometry::setFillType(OdGiFillType type) {
  if (!m_fillLocked) setFill(type == kOdGiFillAlways);
}

void HxGiBaseGeometry::setTransparencyEnabled(bool on, int a) {
  if (!m_transparencyShown) return;
  setAlpha(on && !m_highlighted ? a : -1);
}

void HxGiBaseGeometry::setTransparency(const OdCmTransparency& t) {
  if (!m_transparencyShown) return;
  if (m_highlighted) {
    setAlpha(-1);
    return;
  }
  if (t.isByAlpha() && t.alpha() != 255) setAlpha(t.alpha());
  else setAlpha(-1);
}

ODCOLORREF HxGiBaseGeometry::foregroundColor() const {
  return m_palette ? m_palette[7] : ODRGB(255, 255, 255);
}

ODCOLORREF HxGiBaseGeometry::backgroundColor() const { return m_palette ? m_palette[0] : 0; }

void HxGiBaseGeometry::setDrawMode(int mode) {
  if (mode == m_drawMode) return;
  m_drawMode = mode;
  applyDrawMode();
}

void HxGiBaseGeometry::applyDrawMode() {
  if (m_drawMode == kDrawBackground) setColor(backgroundColor());
  else if (m_drawMode == kDrawForeground) setColor(foregroundColor());
}

void HxGiBaseGeometry::setHighlight(bool on, int style) {
  if (style == 99) {
    // Not a highlight: the display of transparency is switched instead.
    if (on) {
      bool shown = true;  // the host's transparency display setting
      if (shown != m_transparencyShown) {
        m_transparencyShown = shown;
        if (!shown) setAlpha(-1);
      }
    } else if (m_transparencyShown) {
      m_transparencyShown = false;
      setAlpha(-1);
    }
    return;
  }
  if (on == m_highlighted) return;
  m_highlighted = on;
  if (!on) setAlpha(-1);
  m_highlightStyle = style < 6 && style >= 0 ? style : 0;
  applyHighlight();
}

// ---- text, self-drawn objects, images ---------------------------------------------------

void HxGiBaseGeometry::beginText(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, OdUInt32 styleFlags,
                                 bool) {
  m_textRejected = false;
  m_polygonOutline = !(styleFlags & 0x20);
}

void HxGiBaseGeometry::endText() {
  m_textRejected = false;
  m_polygonOutline = false;
}

void HxGiBaseGeometry::polylineWithTraits(const OdGePoint3d* points, OdInt32 count, const OdCmEntityColor& color,
                                          OdInt32 lineWeight) {
  setLineWeight(lineWeight);
  setEntityColor(color);
  polylineOut(count, points);
}

void HxGiBaseGeometry::setSlideRecorder(CSlidePlayer* recorder) {
  HxGsSlideGeometryPlayer2d& slide = HxGsSlideGeometryPlayer2d::instance();
  if (recorder && m_ownPlayer) {
    slide.setUp(this, recorder, m_ownPlayer, m_palette);
    m_player = &slide;
  } else {
    slide.reset();
    m_player = m_ownPlayer;
  }
}

HDC HxGiBaseGeometry::playerDc() const { return m_player ? m_player->deviceContext() : nullptr; }

void HxGiBaseGeometry::framePolylineProc(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* normal,
                                         const OdGeVector3d* extrusion, OdGsMarker marker, OdUInt32 frameFlags) {
  if (frameFlags & 1) return;
  polylineProc(n, pts, normal, extrusion, marker);
}

void HxGiBaseGeometry::ttfPolygonProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                                      const OdInt32* faceList, const OdUInt8*, const OdGiFaceData* pFaceData) {
  shellProc(numVertices, vertexList, faceListSize, faceList, nullptr, pFaceData, nullptr);
}

void HxGiBaseGeometry::rasterImageProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                                       const OdGiRasterImage* image, const OdGePoint2d* boundary, OdUInt32 count,
                                       bool transparent, double brightness, double contrast, double fade) {
  if (!image || !m_view) return;
  if (!m_player) {
    OdGiGeometrySimplifier::rasterImageProc(origin, u, v, image, boundary, count, transparent, brightness, contrast,
                                            fade);
    return;
  }
  if (m_skipImages) return;
  if (!m_player->deviceContext() || image->pixelWidth() == 0 || image->pixelHeight() == 0) return;
  if (!(u.length() > 1e-10) || !(v.length() > 1e-10)) return;
  double w = image->pixelWidth(), h = image->pixelHeight();
  OdGePoint3d tl = origin + v * h, tr = tl + u * w, bl = origin;
  auto dev = [](const OdGePoint3d& p) {
    HxGsDevicePoint d;
    d.x = OdInt32(hxgsRoundToDevice(p.x));
    d.y = OdInt32(hxgsRoundToDevice(p.y));
    return d;
  };
  std::vector<HxGsDevicePoint> outline;
  // The boundary, in image pixels, goes through (top-left, u, -v); each
  // point is offset by half a pixel before mapping and rounded after.
  auto map = [&](const OdGePoint2d& p) { return dev(tl + u * (p.x + 0.5) - v * (p.y + 0.5)); };
  if (count == 2 && boundary) {
    OdGePoint2d a = boundary[0], b = boundary[1];
    OdGePoint2d corners[4] = {a, OdGePoint2d(b.x, a.y), b, OdGePoint2d(a.x, b.y)};
    for (auto& c : corners) outline.push_back(map(c));
    outline.push_back(outline.front());
  } else if (count > 2 && boundary) {
    for (OdUInt32 i = 0; i < count; ++i) outline.push_back(map(boundary[i]));
    const HxGsDevicePoint &f = outline.front(), &l = outline.back();
    if (f.x != l.x || f.y != l.y) outline.push_back(f);
  }
  m_player->drawRasterImage(image, dev(tl), dev(tr), dev(bl), int(outline.size()), brightness, contrast, fade,
                            transparent, outline.empty() ? nullptr : outline.data());
}

void HxGiBaseGeometry::ownerDrawDcProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                                       const OdGiSelfGdiDrawable* drawable, bool dcAligned, bool) {
  // The conveyor hands device coordinates already: no further transform.
  ownerDraw(nullptr, origin, u, v, drawable, dcAligned);
}

void HxGiBaseGeometry::ownerDraw(const OdGeMatrix3d* transform, const OdGePoint3d& originIn,
                                 const OdGeVector3d& uIn, const OdGeVector3d& vIn,
                                 const OdGiSelfGdiDrawable* drawable, bool deviceAligned) {
  if (m_skipImages || !drawable || !playerDc()) return;
  OdGePoint3d origin = originIn;
  OdGeVector3d u = uIn, v = vIn;
  if (transform) {
    origin.transformBy(*transform);
    u.transformBy(*transform);
    v.transformBy(*transform);
  }
  if (deviceAligned) {
    bool ux = std::fabs(u.y) < 1e-10, vy = std::fabs(v.x) < 1e-10;
    bool uy = std::fabs(u.x) < 1e-10, vx = std::fabs(v.y) < 1e-10;
    if (!((ux && vy) || (uy && vx))) return;
  }
  if (!(u.length() > 1e-10) || !(v.length() > 1e-10)) return;
  OdGePoint3d corner = origin + v;
  int left = int(std::lround(corner.x)), top = int(std::lround(corner.y));
  int width = int(std::lround(u.length())), height = int(std::lround(v.length()));
  OdGsDCRect r(left, left + width, top, top + height);
  r.normalize();
  r &= m_screenRect;
  if (r.is_null() || r.width() <= 0) return;
  int rect[4] = {int(r.m_min.x), int(r.m_min.y), int(r.m_max.x), int(r.m_max.y)};
  drawable->draw(playerDc(), rect);
}
