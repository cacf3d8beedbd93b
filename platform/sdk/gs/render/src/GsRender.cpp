#include "GsRender.h"

#include <png.h>

#include <cmath>
#include <cstdio>

#include "DbDictionary.h"
#include "DbLayout.h"
#include "DbViewport.h"
#include "GiContextForDbDatabase.h"
#include "GiRasterImage.h"
#include "GsBaseModule.h"
#include "GsLayoutHelper.h"

// ---- geometry --------------------------------------------------------------------------

ODCOLORREF OdGsRenderGeometry::color() const {
  if (!m_pDrawCtx) return m_device.paletteColor(7);
  OdCmEntityColor c = m_pDrawCtx->effectiveTraits().trueColor();
  if (c.isByColor()) return ODRGB(c.red(), c.green(), c.blue());
  if (c.isByACI()) return m_device.paletteColor(c.colorIndex());
  return m_device.paletteColor(7);
}

int OdGsRenderGeometry::width() const {
  if (!m_pDrawCtx || !m_view) return 1;
  double px = m_view->lineweightToPixels(m_pDrawCtx->effectiveTraits().lineWeight());
  return std::max(1, int(std::lround(px)));
}

namespace {
bool finite(OdInt32 n, const OdGePoint3d* p) {
  for (OdInt32 i = 0; i < n; ++i)
    if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
  return true;
}
}  // namespace

void OdGsRenderGeometry::polylineOut(OdInt32 n, const OdGePoint3d* p) {
  // Geometry that went to infinity (a degenerate transform) is not drawn.
  if (n <= 0 || !finite(n, p)) return;
  std::vector<OdGsRenderBackend::Pt> pts;
  pts.reserve(size_t(n));
  for (OdInt32 i = 0; i < n; ++i) pts.push_back({p[i].x, p[i].y});
  m_backend.polyline(pts, color(), width());
  ++lines;
}

namespace {

typedef std::vector<std::vector<OdGsRenderBackend::Pt>> Rings;

// The part of the rings between two verticals.
Rings clipBand(const Rings& rings, double x0, double x1) {
  Rings out;
  for (const auto& r : rings) {
    std::vector<OdGsRenderBackend::Pt> cur = r, next;
    for (int side = 0; side < 2 && !cur.empty(); ++side) {
      next.clear();
      auto in = [&](const OdGsRenderBackend::Pt& q) { return side == 0 ? q.x >= x0 : q.x <= x1; };
      double edge = side == 0 ? x0 : x1;
      for (size_t i = 0; i < cur.size(); ++i) {
        const auto &a = cur[i], &b = cur[(i + 1) % cur.size()];
        if (in(a)) next.push_back(a);
        if (in(a) != in(b)) {
          double t = (edge - a.x) / (b.x - a.x);
          next.push_back({edge, a.y + (b.y - a.y) * t});
        }
      }
      cur.swap(next);
    }
    if (cur.size() >= 3) out.push_back(cur);
  }
  return out;
}

}  // namespace

void OdGsRenderGeometry::fillRings(const std::vector<std::vector<OdGsRenderBackend::Pt>>& rings) {
  const OdGiSubEntityTraits* t = m_pDrawCtx ? &m_pDrawCtx->effectiveTraits() : nullptr;
  OdCmEntityColor second = t ? t->secondaryTrueColor() : OdCmEntityColor(OdCmEntityColor::kNone);
  if (!t || !(t->drawFlags() & OdGiSubEntityTraits::kDrawGradientFill) || second.isNone()) {
    m_backend.polygon(rings, color());
    return;
  }
  // A two-colour gradient from left to right in bands a few pixels wide.
  ODCOLORREF c1 = color();
  ODCOLORREF c2 = second.isByColor() ? ODRGB(second.red(), second.green(), second.blue())
                                     : m_device.paletteColor(second.colorIndex());
  double x0 = 1e300, x1 = -1e300;
  for (const auto& r : rings)
    for (const auto& q : r) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
  int bands = std::max(1, std::min(64, int((x1 - x0) / 4)));
  for (int i = 0; i < bands; ++i) {
    double a = x0 + (x1 - x0) * i / bands, b = x0 + (x1 - x0) * (i + 1) / bands;
    double f = bands > 1 ? double(i) / (bands - 1) : 0.0;
    auto mix = [&](OdUInt8 u, OdUInt8 v) { return OdUInt8(std::lround(u + (v - u) * f)); };
    ODCOLORREF c = ODRGB(mix(ODGETRED(c1), ODGETRED(c2)), mix(ODGETGREEN(c1), ODGETGREEN(c2)),
                         mix(ODGETBLUE(c1), ODGETBLUE(c2)));
    Rings band = clipBand(rings, a, b);
    if (!band.empty()) m_backend.polygon(band, c);
  }
}

void OdGsRenderGeometry::polygonOut(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d*) {
  if (n < 3) return polylineOut(n, p);
  if (!finite(n, p)) return;
  std::vector<std::vector<OdGsRenderBackend::Pt>> rings(1);
  for (OdInt32 i = 0; i < n; ++i) rings[0].push_back({p[i].x, p[i].y});
  fillRings(rings);
  ++polygons;
}

void OdGsRenderGeometry::polygonWithHolesOut(OdInt32 numLoops, const OdInt32* sizes, const OdGePoint3d* p,
                                             const OdGeVector3d*) {
  OdInt32 total = 0;
  for (OdInt32 l = 0; l < numLoops; ++l) total += sizes[l];
  if (!finite(total, p)) return;
  std::vector<std::vector<OdGsRenderBackend::Pt>> rings;
  OdInt32 k = 0;
  for (OdInt32 l = 0; l < numLoops; ++l) {
    rings.emplace_back();
    for (OdInt32 i = 0; i < sizes[l]; ++i, ++k) rings.back().push_back({p[k].x, p[k].y});
  }
  fillRings(rings);
  ++polygons;
}

void OdGsRenderGeometry::rasterImageProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                                         const OdGiRasterImage* pImage, const OdGePoint2d* uvBoundary,
                                         OdUInt32 numBoundPts, bool transparency, double brightness, double contrast,
                                         double fade) {
  if (!pImage || pImage->pixelWidth() == 0 || pImage->pixelHeight() == 0) return;
  const OdUInt32 w = pImage->pixelWidth(), h = pImage->pixelHeight();
  if (w > 16384 || h > 16384) return;
  // The corners of the pixel rectangle the boundary gives (all of the
  // image without one).
  double u0 = 0, v0 = 0, u1 = w, v1 = h;
  if (uvBoundary && numBoundPts >= 2) {
    u0 = v0 = 1e300;
    u1 = v1 = -1e300;
    for (OdUInt32 i = 0; i < numBoundPts; ++i) {
      u0 = std::min(u0, uvBoundary[i].x), u1 = std::max(u1, uvBoundary[i].x);
      v0 = std::min(v0, uvBoundary[i].y), v1 = std::max(v1, uvBoundary[i].y);
    }
  }
  OdGePoint3d o = origin + u * u0 + v * v0;
  OdGeVector3d across = u * (u1 - u0), up = v * (v1 - v0);
  if (!std::isfinite(o.x) || !std::isfinite(o.y) || !std::isfinite(across.x) || !std::isfinite(across.y) ||
      !std::isfinite(up.x) || !std::isfinite(up.y))
    return;
  // 32-bit pixels with the image's adjustments, faded towards the sheet.
  OdSmartPtr<OdGiRasterImageDesc> desc = OdGiRasterImageDesc::createObject();
  desc->setPixelWidth(w);
  desc->setPixelHeight(h);
  desc->setColorDepth(32);
  OdGiRasterImage::PixelFormatInfo bgra;
  bgra.setBGRA();
  desc->setPixelFormat(bgra);
  OdGiRasterImagePtr img =
      pImage->convert(true, brightness, contrast, fade, m_device.getBackgroundColor(), false, false, false, desc.get(),
                      transparency);
  if (img.isNull()) return;
  std::vector<OdUInt8> line(img->scanLineSize());
  std::vector<OdUInt32> argb(size_t(w) * h);
  for (OdUInt32 y = 0; y < h; ++y) {
    img->scanLines(line.data(), y, 1);  // bottom row first
    OdUInt32* row = &argb[size_t(h - 1 - y) * w];
    for (OdUInt32 x = 0; x < w; ++x) {
      const OdUInt8* q = &line[size_t(x) * 4];
      row[x] = (OdUInt32(transparency ? q[3] : 255) << 24) | (OdUInt32(q[2]) << 16) | (OdUInt32(q[1]) << 8) | q[0];
    }
  }
  // The boundary's part of the image.
  int cx0 = std::max(0, int(std::floor(u0))), cy0 = std::max(0, int(std::floor(v0)));
  int cx1 = std::min(int(w), int(std::ceil(u1))), cy1 = std::min(int(h), int(std::ceil(v1)));
  if (cx1 <= cx0 || cy1 <= cy0) return;
  if (cx0 != 0 || cy0 != 0 || cx1 != int(w) || cy1 != int(h)) {
    std::vector<OdUInt32> part;
    part.reserve(size_t(cx1 - cx0) * size_t(cy1 - cy0));
    for (int y = int(h) - cy1; y < int(h) - cy0; ++y)
      for (int x = cx0; x < cx1; ++x) part.push_back(argb[size_t(y) * w + size_t(x)]);
    argb.swap(part);
  }
  m_backend.image({o.x, o.y}, {across.x, across.y}, {up.x, up.y}, cx1 - cx0, cy1 - cy0, argb, transparency);
  ++images;
}

// ---- device ----------------------------------------------------------------------------

OdGsRenderDevice::OdGsRenderDevice(std::unique_ptr<OdGsRenderBackend> backend)
    : m_backend(std::move(backend)), m_geometry(*this, *m_backend) {}

OdGsRenderDevice::~OdGsRenderDevice() = default;

void OdGsRenderDevice::onSize(const OdGsDCRect& outputRect) {
  OdGsBaseVectorizeDevice::onSize(outputRect);
  m_ready = m_backend->resize(int(width()), int(height()));
}

void OdGsRenderDevice::update(OdGsDCRect* pUpdatedRect) {
  m_backend->clear(getBackgroundColor());
  invalidate();
  OdGsBaseVectorizeDevice::update(pUpdatedRect);
  m_backend->present();
}

OdGiConveyorGeometry* OdGsRenderDevice::viewOutputGeometry(OdGsBaseVectorizeView* pView) {
  m_geometry.setView(pView);
  return &m_geometry;
}

// ---- rendering a drawing -----------------------------------------------------------------

namespace {

// The window asked for, or the drawing's extents with a margin.
void showArea(OdGsBaseVectorizeView* v, const OdGsRenderOptions& o) {
  if (o.window) {
    v->zoomExtents(OdGePoint3d(o.windowMin[0], o.windowMin[1], 0), OdGePoint3d(o.windowMax[0], o.windowMax[1], 0));
    return;
  }
  v->zoomToExtents();
  v->zoom(0.95);
}

std::string renderWith(OdDbDatabase* db, const OdGsRenderOptions& o, std::unique_ptr<OdGsRenderBackend> backend,
                       std::vector<OdUInt32>& pixels, std::string& error) {
  odgsInitialize();
  OdGiContextForDbDatabasePtr ctx = OdGiContextForDbDatabase::createObject();
  ctx->setDatabase(db, true);
  ctx->setPaletteBackground(o.background);
  OdGsRenderDevice* raw = new OdGsRenderDevice(std::move(backend));
  OdSmartPtr<OdGsRenderDevice> dev(raw, kOdRxObjAttach);
  std::string name = dev->backend().name();
  const ODCOLORREF* base = odcmAcadPalette(o.background);
  std::vector<ODCOLORREF> pal(base, base + 256);
  pal[0] = o.background;
  dev->setLogicalPalette(pal.data(), 256);
  dev->setBackgroundColor(o.background);
  if (o.width <= 0 || o.height <= 0 || o.width > 16384 || o.height > 16384) {
    error = "the picture size is not usable";
    return std::string();
  }
  dev->onSize(OdGsDCRect(0, o.width, o.height, 0));
  if (!dev->ready()) {
    error = std::string("the ") + name + " device cannot draw a picture of that size";
    return std::string();
  }
  OdDbObjectId layoutId;
  if (!o.layout.empty()) {
    OdDbDictionaryPtr layouts = OdDbDictionary::cast(db->getLayoutDictionaryId().openObject().get());
    if (!layouts.isNull()) layoutId = layouts->getAt(OdString(o.layout.c_str()));
    if (layoutId.isNull()) {
      error = "the drawing has no layout named " + o.layout;
      return std::string();
    }
  }
  OdGsLayoutHelperPtr helper = layoutId.isNull() ? OdDbGsManager::setupActiveLayoutViews(dev.get(), ctx.get())
                                                 : OdDbGsManager::setupLayoutViews(layoutId, dev.get(), ctx.get());
  if (helper.isNull()) {
    error = "the drawing's views could not be set up";
    return std::string();
  }
  double lwScale = (o.lineweights || db->getLWDISPLAY()) ? 96.0 / 2540.0 : 0.0;
  for (int i = 0; i < helper->numViews(); ++i) helper->viewAt(i)->setLineweightToDcScale(lwScale);
  OdGsPaperLayoutHelper* paper = dynamic_cast<OdGsPaperLayoutHelper*>(helper.get());
  if (paper && paper->overallView()) {
    OdGsBaseVectorizeView* overall = dynamic_cast<OdGsBaseVectorizeView*>(paper->overallView());
    showArea(overall, o);
    // Each viewport shows its part of the sheet.
    OdGeMatrix3d toDevice = overall->worldToDeviceMatrix();
    for (int i = 0; i < helper->numViews(); ++i) {
      OdGsBaseVectorizeView* v = dynamic_cast<OdGsBaseVectorizeView*>(helper->viewAt(i));
      if (!v || v == overall) continue;
      OdDbViewportPtr vp = OdDbViewport::cast(v->viewportObjectId().openObject().get());
      if (vp.isNull()) continue;
      OdGePoint3d c = vp->centerPoint();
      OdGePoint3d ll = c + OdGeVector3d(-vp->width() / 2, -vp->height() / 2, 0);
      OdGePoint3d ur = c + OdGeVector3d(vp->width() / 2, vp->height() / 2, 0);
      ll.transformBy(toDevice);
      ur.transformBy(toDevice);
      v->setViewport(OdGsDCRect(long(std::lround(ll.x)), long(std::lround(ur.x)), long(std::lround(ll.y)),
                                long(std::lround(ur.y))));
    }
  } else if (OdGsBaseVectorizeView* v = dynamic_cast<OdGsBaseVectorizeView*>(helper->activeView())) {
    showArea(v, o);
  }
  helper->update();
  int w = 0, h = 0;
  if (!dev->backend().pixels(pixels, w, h)) {
    error = "the device gives no pixels back";
    return std::string();
  }
  return name;
}

}  // namespace

std::string odgsRenderDatabase(OdDbDatabase* db, const OdGsRenderOptions& options, std::vector<OdUInt32>& pixels,
                               std::string& error) {
  if (!db) {
    error = "no drawing";
    return std::string();
  }
  if (options.window && !odgsRenderWindowUsable(options)) {
    error = "the window shown has no area";
    return std::string();
  }
  return renderWith(db, options,
                    options.device == OdGsRenderOptions::kOpenGL ? odgsCreateOpenGLBackend() : odgsCreateGdiBackend(),
                    pixels, error);
}

bool odgsRenderWindowUsable(const OdGsRenderOptions& o) {
  for (int k = 0; k < 2; ++k)
    if (!std::isfinite(o.windowMin[k]) || !std::isfinite(o.windowMax[k]) || !(o.windowMax[k] > o.windowMin[k]))
      return false;
  return true;
}

const char* odgsRenderDeviceName(OdGsRenderOptions::Device device) {
  return device == OdGsRenderOptions::kOpenGL ? "opengl" : "gdi";
}

bool odgsRenderDeviceByName(const std::string& name, OdGsRenderOptions::Device& device) {
  if (name == "gdi") device = OdGsRenderOptions::kGdi;
  else if (name == "opengl") device = OdGsRenderOptions::kOpenGL;
  else return false;
  return true;
}

bool odgsWritePng(const std::string& path, const std::vector<OdUInt32>& px, int w, int h, std::string& error) {
  if (w <= 0 || h <= 0 || px.size() != size_t(w) * size_t(h)) {
    error = "no picture to write";
    return false;
  }
  std::string tmp = path + ".part";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    error = "cannot write " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(f);
    std::remove(tmp.c_str());
    error = "cannot write " + path;
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(size_t(w) * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      OdUInt32 v = px[size_t(y) * size_t(w) + size_t(x)];
      row[size_t(x) * 3] = png_byte(v >> 16);
      row[size_t(x) * 3 + 1] = png_byte(v >> 8);
      row[size_t(x) * 3 + 2] = png_byte(v);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  bool ok = std::fclose(f) == 0 && std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) error = "cannot write " + path;
  return ok;
}

namespace {

// Reads the picture as 8-bit RGB into data (the caller's, as are the row
// pointers: nothing made after setjmp may need freeing when libpng jumps
// back).
bool readPngRgb(FILE* f, std::vector<png_byte>& data, std::vector<png_bytep>& rows, png_uint_32& w, png_uint_32& h) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    if (png) png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, f);
  png_set_sig_bytes(png, 8);
  png_set_user_limits(png, 16384, 16384);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  w = png_get_image_width(png, info);
  h = png_get_image_height(png, info);
  if (png_get_rowbytes(png, info) != size_t(w) * 3) png_error(png, "unexpected layout");
  data.resize(size_t(w) * 3 * h);
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = &data[size_t(y) * w * 3];
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

bool odgsReadPng(const std::string& path, std::vector<OdUInt32>& px, int& w, int& h, std::string& error) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    error = "cannot read " + path;
    return false;
  }
  unsigned char sig[8] = {};
  if (std::fread(sig, 1, 8, f) != 8 || png_sig_cmp(sig, 0, 8) != 0) {
    std::fclose(f);
    error = path + " is not a PNG picture";
    return false;
  }
  std::vector<png_byte> data;
  std::vector<png_bytep> rows;
  png_uint_32 pw = 0, ph = 0;
  bool ok = readPngRgb(f, data, rows, pw, ph);
  std::fclose(f);
  if (!ok) {
    error = path + " is a damaged PNG picture";
    return false;
  }
  w = int(pw);
  h = int(ph);
  px.resize(size_t(pw) * ph);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = (OdUInt32(data[i * 3]) << 16) | (OdUInt32(data[i * 3 + 1]) << 8) | data[i * 3 + 2];
  return true;
}
