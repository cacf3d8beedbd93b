// Raster images of the graphics interfaces: the abstract image (size,
// depth, pixel format, palette, scan lines), a description without pixels,
// an image that holds its pixels, 32-bit BGRA images over caller pixels
// and their copies, a two-colour view of a one-bit image, and conversion
// between formats with brightness, contrast and fade.
//
// Scan lines are stored bottom row first, each padded to the image's
// scan-line alignment (4 bytes, as in a BMP file). Pixels of 24 and 32 bits
// are laid out as the pixel format says (offsets in bits from the lowest
// byte: blue 0, green 8, red 16, alpha 24 for BGRA); 1, 4 and 8 bits index
// the palette, whose entries are 4 bytes blue, green, red, reserved; 16
// bits are 5-5-5 red, green, blue from the high bits down.
//
// Everything here is inline, so a library that uses raster images links
// nothing more for them; the class descriptors are found (or registered)
// by name on use.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "RxObject.h"
#include "RxObjectImpl.h"
#include "SmartPtr.h"

#ifndef ODRGB
typedef OdUInt32 ODCOLORREF;
#define ODRGB(r, g, b) ((ODCOLORREF)(((OdUInt8)(r) | ((OdUInt16)((OdUInt8)(g)) << 8)) | (((OdUInt32)(OdUInt8)(b)) << 16)))
#define ODGETRED(rgb) ((OdUInt8)(rgb))
#define ODGETGREEN(rgb) ((OdUInt8)(((OdUInt16)(rgb)) >> 8))
#define ODGETBLUE(rgb) ((OdUInt8)((rgb) >> 16))
#endif

// Run-time class members of a header-only class: the descriptor is looked
// up by name (and registered on first use), so every library sees one.
#define HXGI_INLINE_RX_MEMBERS(ClassName, ParentClass)                                            \
 public:                                                                                          \
  static OdRxClass* desc() { return ::newOdRxClass(OdString(L## #ClassName), ParentClass::desc()); } \
  OdRxClass* isA() const override { return desc(); }                                              \
  OdRxObject* queryX(const OdRxClass* pClass) const override {                                    \
    if (pClass && pClass == desc()) {                                                             \
      const_cast<ClassName*>(this)->addRef();                                                     \
      return const_cast<OdRxObject*>(static_cast<const OdRxObject*>(this));                       \
    }                                                                                             \
    return ParentClass::queryX(pClass);                                                           \
  }                                                                                               \
  static OdSmartPtr<ClassName> cast(const OdRxObject* pObj) {                                     \
    if (!pObj) return OdSmartPtr<ClassName>();                                                    \
    return OdSmartPtr<ClassName>(static_cast<ClassName*>(pObj->queryX(desc())), kOdRxObjAttach); \
  }

class OdGiRasterImage;
typedef OdSmartPtr<OdGiRasterImage> OdGiRasterImagePtr;

class OdGiRasterImage : public OdRxObject {
  HXGI_INLINE_RX_MEMBERS(OdGiRasterImage, OdRxObject)

  // Where an image's pixels come from. An image of kFromImageBGRA32 shows
  // pixels its maker owns, which may not outlive the call it is passed to.
  enum ImageSource {
    kUndefinedSource = -1,
    kFromDwg = 0,
    kFromOleObject = 1,
    kFromRender = 2,
    kFromUnderlay = 10,
    kFromImageBGRA32 = 11,
    kFromPsImage = 12,
    kFromFile = 20
  };
  enum TransparencyMode { kTransparencyDef = -1, kTransparencyOff = 0, kTransparency1Bit = 1, kTransparency8Bit = 2 };

  struct PixelFormatInfo {
    OdUInt8 redOffset = 0, numRedBits = 0, greenOffset = 0, numGreenBits = 0, blueOffset = 0, numBlueBits = 0,
            alphaOffset = 0, numAlphaBits = 0, bitsPerPixel = 0;
    bool operator==(const PixelFormatInfo& o) const {
      return redOffset == o.redOffset && numRedBits == o.numRedBits && greenOffset == o.greenOffset &&
             numGreenBits == o.numGreenBits && blueOffset == o.blueOffset && numBlueBits == o.numBlueBits &&
             alphaOffset == o.alphaOffset && numAlphaBits == o.numAlphaBits && bitsPerPixel == o.bitsPerPixel;
    }
    bool operator!=(const PixelFormatInfo& o) const { return !(*this == o); }
    void set(OdUInt8 r, OdUInt8 g, OdUInt8 b, OdUInt8 a, OdUInt8 bpp) {
      redOffset = r, greenOffset = g, blueOffset = b, alphaOffset = a;
      numRedBits = numGreenBits = numBlueBits = 8;
      numAlphaBits = a == 0xFF ? 0 : 8;
      if (a == 0xFF) alphaOffset = 0;
      bitsPerPixel = bpp;
    }
    void setBGRA() { set(16, 8, 0, 24, 32); }
    void setRGBA() { set(0, 8, 16, 24, 32); }
    void setBGR() { set(16, 8, 0, 0xFF, 24); }
    void setRGB() { set(0, 8, 16, 0xFF, 24); }
    void set16bitBGR() {
      *this = PixelFormatInfo();
      redOffset = 10, numRedBits = 5, greenOffset = 5, numGreenBits = 5, blueOffset = 0, numBlueBits = 5;
      bitsPerPixel = 16;
    }
    bool isBGRA() const { PixelFormatInfo p; p.setBGRA(); return *this == p; }
    bool isRGBA() const { PixelFormatInfo p; p.setRGBA(); return *this == p; }
    bool isBGR() const { PixelFormatInfo p; p.setBGR(); return *this == p; }
    bool isRGB() const { PixelFormatInfo p; p.setRGB(); return *this == p; }
    bool is16bitBGR() const { PixelFormatInfo p; p.set16bitBGR(); return *this == p; }
  };

  virtual OdUInt32 pixelWidth() const = 0;
  virtual OdUInt32 pixelHeight() const = 0;
  // Bits per pixel: 1, 4, 8, 16, 24 or 32.
  virtual OdUInt32 colorDepth() const = 0;
  virtual OdUInt32 numColors() const { return 0; }
  // A palette entry as a colour value: red in the lowest byte, then green,
  // blue, and the entry's fourth byte on top.
  virtual ODCOLORREF color(OdUInt32 index) const {
    if (index >= numColors()) return 0;
    std::vector<OdUInt8> p(paletteDataSize());
    paletteData(p.data());
    const OdUInt8* e = p.data() + index * 4;
    return ODCOLORREF(e[2]) | (ODCOLORREF(e[1]) << 8) | (ODCOLORREF(e[0]) << 16) | (ODCOLORREF(e[3]) << 24);
  }
  virtual OdUInt32 paletteDataSize() const { return numColors() * 4; }
  virtual void paletteData(OdUInt8* bytes) const { (void)bytes; }
  virtual OdUInt32 scanLineSize() const { return calcBMPScanLineSize(pixelWidth(), int(colorDepth())); }
  // Copies `count` scan lines from line `first` (0: the bottom row).
  virtual void scanLines(OdUInt8* dest, OdUInt32 first, OdUInt32 count = 1) const = 0;
  // The scan lines in memory when the image keeps them so, else null.
  virtual const OdUInt8* scanLines() const { return nullptr; }
  virtual PixelFormatInfo pixelFormat() const = 0;
  virtual OdUInt32 scanLinesAlignment() const { return 4; }
  virtual ImageSource imageSource() const { return kUndefinedSource; }
  virtual TransparencyMode transparencyMode() const { return kTransparencyDef; }
  // The palette index drawn transparent, or -1.
  virtual int transparentColor() const { return -1; }
  virtual bool defaultResolution(double& xPerInch, double& yPerInch) const {
    xPerInch = yPerInch = 0;
    return false;
  }

  static OdUInt32 calcBMPScanLineSize(OdUInt32 width, int bitsPerPixel) {
    return ((width * OdUInt32(bitsPerPixel) + 31) / 32) * 4;
  }

  // The pixel at (x, y) (y = 0 the bottom row) as blue, green, red, alpha
  // (alpha 255 for images without one). `line` is that row's scan line.
  void pixelBGRA(const OdUInt8* line, OdUInt32 x, OdUInt8 out[4], const std::vector<OdUInt8>& palette) const {
    OdUInt32 bpp = colorDepth();
    out[3] = 255;
    if (bpp <= 8) {
      OdUInt32 idx;
      if (bpp == 8) idx = line[x];
      else if (bpp == 4) idx = (line[x / 2] >> ((x & 1) ? 0 : 4)) & 0xF;
      else if (bpp == 1) idx = (line[x / 8] >> (7 - (x & 7))) & 1;
      else idx = (line[x / 4] >> (6 - 2 * (x & 3))) & 3;
      if (idx * 4 + 3 < palette.size()) {
        out[0] = palette[idx * 4], out[1] = palette[idx * 4 + 1], out[2] = palette[idx * 4 + 2];
      } else {
        OdUInt8 v = bpp == 1 ? (idx ? 255 : 0) : OdUInt8(idx * 255 / ((1u << bpp) - 1));
        out[0] = out[1] = out[2] = v;
      }
      if (int(idx) == transparentColor()) out[3] = 0;
      return;
    }
    PixelFormatInfo f = pixelFormat();
    OdUInt32 bytes = bpp / 8, v = 0;
    for (OdUInt32 k = 0; k < bytes; ++k) v |= OdUInt32(line[x * bytes + k]) << (8 * k);
    auto chan = [&](OdUInt8 off, OdUInt8 bits) -> OdUInt8 {
      if (!bits) return 0;
      OdUInt32 c = (v >> off) & ((1u << bits) - 1);
      return bits >= 8 ? OdUInt8(c >> (bits - 8)) : OdUInt8((c << (8 - bits)) | (c >> (2 * bits - 8 > 0 ? 2 * bits - 8 : 0)));
    };
    if (bpp == 16 && !f.numRedBits) f.set16bitBGR();
    if ((bpp == 24 || bpp == 32) && !f.numRedBits) bpp == 32 ? f.setBGRA() : f.setBGR();
    out[0] = chan(f.blueOffset, f.numBlueBits);
    out[1] = chan(f.greenOffset, f.numGreenBits);
    out[2] = chan(f.redOffset, f.numRedBits);
    if (f.numAlphaBits) out[3] = chan(f.alphaOffset, f.numAlphaBits);
  }

  // A copy in the format of `pDesc` (its depth, pixel format, scan-line
  // alignment and, for a palette depth, palette) or, without one, in the
  // source's format (palette images become 24-bit when asked to convert
  // the palette). Brightness and contrast run 0..100 with 50 changing
  // nothing; fade 0..100 moves every colour toward the background colour.
  // Flips and a quarter turn (counter-clockwise) apply last; with
  // `transparency` the alpha channel (or the transparent palette entry) is
  // kept, otherwise every pixel becomes opaque.
  OdGiRasterImagePtr convert(bool convertPaletteToRGB, double brightness = 50.0, double contrast = 50.0,
                             double fade = 0.0, ODCOLORREF backgroundColor = 0, bool flipX = false,
                             bool flipY = false, bool rotate90 = false, const OdGiRasterImage* pDesc = nullptr,
                             bool transparency = false) const;

  // A copy in the same format (an image that keeps its pixels).
  OdRxObjectPtr clone() const override;
};

// An image that holds its pixels; also used as a description (a size,
// depth and format whose pixels are all zero until set).
class OdGiRasterImageDesc : public OdGiRasterImage {
  HXGI_INLINE_RX_MEMBERS(OdGiRasterImageDesc, OdGiRasterImage)
  static OdSmartPtr<OdGiRasterImageDesc> createObject() {
    return OdRxObjectImpl<OdGiRasterImageDesc>::createObject();
  }
  // Made with the description of another image (no pixels copied).
  static OdSmartPtr<OdGiRasterImageDesc> createObject(const OdGiRasterImage* pSrc) {
    OdSmartPtr<OdGiRasterImageDesc> d = createObject();
    if (pSrc) {
      d->m_w = pSrc->pixelWidth();
      d->m_h = pSrc->pixelHeight();
      d->m_bpp = pSrc->colorDepth();
      d->m_fmt = pSrc->pixelFormat();
      d->m_align = std::max<OdUInt32>(1, pSrc->scanLinesAlignment());
      d->m_palette.resize(pSrc->paletteDataSize());
      if (!d->m_palette.empty()) pSrc->paletteData(d->m_palette.data());
      d->m_transparent = pSrc->transparentColor();
    }
    return d;
  }

  OdUInt32 pixelWidth() const override { return m_w; }
  OdUInt32 pixelHeight() const override { return m_h; }
  OdUInt32 colorDepth() const override { return m_bpp; }
  OdUInt32 numColors() const override { return OdUInt32(m_palette.size() / 4); }
  OdUInt32 paletteDataSize() const override { return OdUInt32(m_palette.size()); }
  void paletteData(OdUInt8* bytes) const override {
    if (bytes && !m_palette.empty()) std::memcpy(bytes, m_palette.data(), m_palette.size());
  }
  OdUInt32 scanLineSize() const override {
    OdUInt32 raw = (m_w * m_bpp + 7) / 8;
    return (raw + m_align - 1) / m_align * m_align;
  }
  void scanLines(OdUInt8* dest, OdUInt32 first, OdUInt32 count = 1) const override {
    if (!dest || first >= m_h) return;
    count = std::min(count, m_h - first);
    size_t sz = size_t(scanLineSize()) * count;
    if (m_bits.empty()) std::memset(dest, 0, sz);
    else std::memcpy(dest, m_bits.data() + size_t(first) * scanLineSize(), sz);
  }
  const OdUInt8* scanLines() const override { return m_bits.empty() ? nullptr : m_bits.data(); }
  PixelFormatInfo pixelFormat() const override { return m_fmt; }
  OdUInt32 scanLinesAlignment() const override { return m_align; }
  ImageSource imageSource() const override { return m_source; }
  TransparencyMode transparencyMode() const override { return m_mode; }
  int transparentColor() const override { return m_transparent; }

  void setPixelWidth(OdUInt32 w) { m_w = w, m_bits.clear(); }
  void setPixelHeight(OdUInt32 h) { m_h = h, m_bits.clear(); }
  void setColorDepth(OdUInt32 bpp) {
    m_bpp = bpp, m_bits.clear();
    if (bpp == 32) m_fmt.setBGRA();
    else if (bpp == 24) m_fmt.setBGR();
    else if (bpp == 16) m_fmt.set16bitBGR();
    else m_fmt = PixelFormatInfo(), m_fmt.bitsPerPixel = OdUInt8(bpp);
  }
  PixelFormatInfo& pixelFormatRef() { return m_fmt; }
  void setPixelFormat(const PixelFormatInfo& f) { m_fmt = f; }
  void setScanLinesAlignment(OdUInt32 a) { m_align = std::max<OdUInt32>(1, a), m_bits.clear(); }
  void setPalette(OdUInt32 size, const OdUInt8* bytes) {
    m_palette.assign(bytes, bytes + size);
  }
  void setImageSource(ImageSource s) { m_source = s; }
  void setTransparencyMode(TransparencyMode m) { m_mode = m; }
  void setTransparentColor(int index) { m_transparent = index; }
  // The scan lines, made (zero) at the current size on first use.
  OdUInt8* scanLinesData() {
    size_t need = size_t(scanLineSize()) * m_h;
    if (m_bits.size() != need) m_bits.assign(need, 0);
    return m_bits.data();
  }
  OdRxObjectPtr clone() const override {
    OdSmartPtr<OdGiRasterImageDesc> c = createObject(this);
    c->m_bits = m_bits;
    c->m_source = m_source;
    c->m_mode = m_mode;
    return OdRxObjectPtr(c.get());
  }

 private:
  OdUInt32 m_w = 0, m_h = 0, m_bpp = 24, m_align = 4;
  PixelFormatInfo m_fmt = [] {
    PixelFormatInfo f;
    f.setBGR();
    return f;
  }();
  std::vector<OdUInt8> m_palette, m_bits;
  ImageSource m_source = kUndefinedSource;
  TransparencyMode m_mode = kTransparencyDef;
  int m_transparent = -1;
};
typedef OdSmartPtr<OdGiRasterImageDesc> OdGiRasterImageDescPtr;

// A 32-bit BGRA image over pixels its maker keeps (top row first in
// memory, width x height x 4 bytes). It answers kFromImageBGRA32: a user
// that keeps an image beyond the call takes a copy.
class OdGiRasterImageBGRA32 : public OdGiRasterImage {
  HXGI_INLINE_RX_MEMBERS(OdGiRasterImageBGRA32, OdGiRasterImage)
  static OdSmartPtr<OdGiRasterImageBGRA32> createObject(OdUInt32 width, OdUInt32 height, const OdUInt8* bgra,
                                                        TransparencyMode mode = kTransparency8Bit) {
    OdSmartPtr<OdGiRasterImageBGRA32> p = OdRxObjectImpl<OdGiRasterImageBGRA32>::createObject();
    p->m_w = width, p->m_h = height, p->m_px = bgra, p->m_mode = mode;
    return p;
  }
  OdUInt32 pixelWidth() const override { return m_w; }
  OdUInt32 pixelHeight() const override { return m_h; }
  OdUInt32 colorDepth() const override { return 32; }
  void scanLines(OdUInt8* dest, OdUInt32 first, OdUInt32 count = 1) const override {
    if (!dest || !m_px) return;
    for (OdUInt32 i = 0; i < count && first + i < m_h; ++i)
      std::memcpy(dest + size_t(i) * m_w * 4, m_px + size_t(m_h - 1 - (first + i)) * m_w * 4, size_t(m_w) * 4);
  }
  PixelFormatInfo pixelFormat() const override {
    PixelFormatInfo f;
    f.setBGRA();
    return f;
  }
  ImageSource imageSource() const override { return kFromImageBGRA32; }
  TransparencyMode transparencyMode() const override { return m_mode; }

 private:
  OdUInt32 m_w = 0, m_h = 0;
  const OdUInt8* m_px = nullptr;
  TransparencyMode m_mode = kTransparency8Bit;
};

// A 32-bit BGRA copy of any image, keeping its own pixels.
class OdGiRasterImageBGRA32Copy {
 public:
  // Null when the source is null or empty.
  static OdGiRasterImagePtr createObject(const OdGiRasterImage* pSrc) {
    if (!pSrc || !pSrc->pixelWidth() || !pSrc->pixelHeight()) return OdGiRasterImagePtr();
    OdSmartPtr<OdGiRasterImageDesc> d = OdGiRasterImageDesc::createObject();
    d->setPixelWidth(pSrc->pixelWidth());
    d->setPixelHeight(pSrc->pixelHeight());
    d->setColorDepth(32);
    OdGiRasterImagePtr out = pSrc->convert(true, 50, 50, 0, 0, false, false, false, d.get(), true);
    if (OdGiRasterImageDesc* r = static_cast<OdGiRasterImageDesc*>(out.get())) {
      r->setImageSource(kUndefinedSourceOf());
      r->setTransparencyMode(OdGiRasterImage::kTransparency8Bit);
    }
    return out;
  }

 private:
  static OdGiRasterImage::ImageSource kUndefinedSourceOf() { return OdGiRasterImage::kUndefinedSource; }
};

// A one-bit image seen as two colours: 0 bits the background, 1 bits the
// foreground; with transparency the background is fully transparent.
class OdGiBitonalRasterTransformer : public OdGiRasterImage {
  HXGI_INLINE_RX_MEMBERS(OdGiBitonalRasterTransformer, OdGiRasterImage)
  static OdSmartPtr<OdGiBitonalRasterTransformer> createObject() {
    return OdRxObjectImpl<OdGiBitonalRasterTransformer>::createObject();
  }
  void setOriginal(const OdGiRasterImage* pOrig, ODCOLORREF foreground, ODCOLORREF background, bool transparent) {
    m_orig = pOrig;
    m_fg = foreground, m_bg = background, m_transparent = transparent;
  }
  OdUInt32 pixelWidth() const override { return m_orig.isNull() ? 0 : m_orig->pixelWidth(); }
  OdUInt32 pixelHeight() const override { return m_orig.isNull() ? 0 : m_orig->pixelHeight(); }
  OdUInt32 colorDepth() const override { return 32; }
  void scanLines(OdUInt8* dest, OdUInt32 first, OdUInt32 count = 1) const override {
    if (!dest || m_orig.isNull()) return;
    OdUInt32 w = pixelWidth();
    std::vector<OdUInt8> line(m_orig->scanLineSize());
    std::vector<OdUInt8> pal(m_orig->paletteDataSize());
    if (!pal.empty()) m_orig->paletteData(pal.data());
    for (OdUInt32 i = 0; i < count && first + i < pixelHeight(); ++i) {
      m_orig->scanLines(line.data(), first + i, 1);
      for (OdUInt32 x = 0; x < w; ++x) {
        bool on = (line[x / 8] >> (7 - (x & 7))) & 1;
        ODCOLORREF c = on ? m_fg : m_bg;
        OdUInt8* o = dest + (size_t(i) * w + x) * 4;
        o[0] = ODGETBLUE(c), o[1] = ODGETGREEN(c), o[2] = ODGETRED(c);
        o[3] = (!on && m_transparent) ? 0 : 255;
      }
    }
  }
  PixelFormatInfo pixelFormat() const override {
    PixelFormatInfo f;
    f.setBGRA();
    return f;
  }
  TransparencyMode transparencyMode() const override { return m_transparent ? kTransparency1Bit : kTransparencyOff; }

 private:
  OdGiRasterImagePtr m_orig;
  ODCOLORREF m_fg = 0, m_bg = 0xFFFFFF;
  bool m_transparent = false;
};

inline OdGiRasterImagePtr OdGiRasterImage::convert(bool convertPaletteToRGB, double brightness, double contrast,
                                                   double fade, ODCOLORREF background, bool flipX, bool flipY,
                                                   bool rotate90, const OdGiRasterImage* pDesc,
                                                   bool transparency) const {
  const OdUInt32 w = pixelWidth(), h = pixelHeight();
  OdSmartPtr<OdGiRasterImageDesc> out = OdGiRasterImageDesc::createObject();
  OdUInt32 depth = pDesc ? pDesc->colorDepth() : colorDepth();
  if (!pDesc && depth <= 8 && convertPaletteToRGB) depth = transparency ? 32 : 24;
  if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32) depth = 32;
  OdUInt32 ow = rotate90 ? h : w, oh = rotate90 ? w : h;
  out->setPixelWidth(ow);
  out->setPixelHeight(oh);
  out->setColorDepth(depth);
  if (pDesc && (depth == 24 || depth == 32) && pDesc->pixelFormat().numRedBits) out->setPixelFormat(pDesc->pixelFormat());
  out->setScanLinesAlignment(pDesc ? std::max<OdUInt32>(1, pDesc->scanLinesAlignment()) : scanLinesAlignment());
  // The palette of a palette target: the description's, else the source's.
  std::vector<OdUInt8> srcPal(paletteDataSize());
  if (!srcPal.empty()) paletteData(srcPal.data());
  std::vector<OdUInt8> dstPal;
  if (depth <= 8) {
    const OdGiRasterImage* palFrom = (pDesc && pDesc->paletteDataSize()) ? pDesc : this;
    dstPal.resize(palFrom->paletteDataSize());
    if (!dstPal.empty()) palFrom->paletteData(dstPal.data());
    if (dstPal.empty()) {
      OdUInt32 n = 1u << depth;
      for (OdUInt32 i = 0; i < n; ++i) {
        OdUInt8 v = OdUInt8(i * 255 / (n - 1));
        dstPal.insert(dstPal.end(), {v, v, v, 0});
      }
    }
    out->setPalette(OdUInt32(dstPal.size()), dstPal.data());
    out->setTransparentColor(transparency ? transparentColor() : -1);
  }
  out->setTransparencyMode(transparency ? transparencyMode() : kTransparencyOff);
  OdUInt8* dst = out->scanLinesData();
  const OdUInt32 dstLine = out->scanLineSize();
  PixelFormatInfo df = out->pixelFormat();
  bool identity = std::fabs(brightness - 50) < 1e-10 && std::fabs(contrast - 50) < 1e-10 && std::fabs(fade) < 1e-10;
  auto adjust = [&](double v, double bg) {
    if (identity) return v;
    v += (brightness - 50) * 255.0 / 50.0;
    v = (v - 127.5) * (contrast / 50.0) + 127.5;
    v += (bg - v) * std::clamp(fade, 0.0, 100.0) / 100.0;
    return std::clamp(v, 0.0, 255.0);
  };
  const double bgR = ODGETRED(background), bgG = ODGETGREEN(background), bgB = ODGETBLUE(background);
  std::vector<OdUInt8> line(scanLineSize());
  for (OdUInt32 y = 0; y < h; ++y) {
    scanLines(line.data(), y, 1);
    for (OdUInt32 x = 0; x < w; ++x) {
      OdUInt8 px[4];
      pixelBGRA(line.data(), x, px, srcPal);
      double b = adjust(px[0], bgB), g = adjust(px[1], bgG), r = adjust(px[2], bgR);
      OdUInt8 a = transparency ? px[3] : 255;
      OdUInt32 sx = flipX ? w - 1 - x : x, sy = flipY ? h - 1 - y : y;
      OdUInt32 tx = rotate90 ? (h - 1 - sy) : sx, ty = rotate90 ? sx : sy;
      OdUInt8* row = dst + size_t(ty) * dstLine;
      if (depth <= 8) {
        // The nearest palette entry.
        OdUInt32 best = 0;
        double bestD = 1e30;
        for (OdUInt32 i = 0; i * 4 + 2 < dstPal.size(); ++i) {
          double db = dstPal[i * 4] - b, dg = dstPal[i * 4 + 1] - g, dr = dstPal[i * 4 + 2] - r;
          double dd = db * db + dg * dg + dr * dr;
          if (dd < bestD) bestD = dd, best = i;
        }
        if (depth == 8) row[tx] = OdUInt8(best);
        else if (depth == 4) row[tx / 2] = OdUInt8((tx & 1) ? ((row[tx / 2] & 0xF0) | best) : ((row[tx / 2] & 0x0F) | (best << 4)));
        else if (best) row[tx / 8] |= OdUInt8(0x80 >> (tx & 7));
        continue;
      }
      auto put = [&](OdUInt8 off, OdUInt8 bits, double v) -> OdUInt32 {
        if (!bits) return 0;
        OdUInt32 c = OdUInt32(std::lround(v)) >> (8 - std::min<OdUInt8>(bits, 8));
        return c << off;
      };
      OdUInt32 v = put(df.redOffset, df.numRedBits, r) | put(df.greenOffset, df.numGreenBits, g) |
                   put(df.blueOffset, df.numBlueBits, b) | put(df.alphaOffset, df.numAlphaBits, a);
      OdUInt32 bytes = depth / 8;
      for (OdUInt32 k = 0; k < bytes; ++k) row[tx * bytes + k] = OdUInt8(v >> (8 * k));
    }
  }
  return OdGiRasterImagePtr(out.get());
}

inline OdRxObjectPtr OdGiRasterImage::clone() const {
  OdSmartPtr<OdGiRasterImageDesc> d = OdGiRasterImageDesc::createObject(this);
  OdGiRasterImagePtr c = convert(false, 50, 50, 0, 0, false, false, false, d.get(), true);
  return OdRxObjectPtr(c.get());
}
