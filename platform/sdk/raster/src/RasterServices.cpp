// The raster services module: image files read and written through
// libpng, libjpeg and libtiff, BMP files by our own reader and writer,
// GDI bitmaps turned into raster images.
#include "RxRasterServices.h"

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Win32Gdi.h"

namespace {

typedef std::vector<OdUInt8> Bytes;
typedef OdSmartPtr<OdGiRasterImageDesc> DescPtr;

// ---- files -----------------------------------------------------------------------------

bool readFile(const std::string& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  std::streamoff n = in.tellg();
  if (n < 0 || n > (std::streamoff(1) << 31)) return false;
  in.seekg(0);
  out.resize(size_t(n));
  return n == 0 || bool(in.read(reinterpret_cast<char*>(out.data()), n));
}

// Writes through a temporary file, so that a failed write leaves the old
// file whole.
bool writeFile(const std::string& path, const Bytes& data) {
  std::string tmp = path + ".tmp~";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    if (!out) {
      out.close();
      std::remove(tmp.c_str());
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

DescPtr newImage(OdUInt32 w, OdUInt32 h, OdUInt32 depth) {
  DescPtr d = OdGiRasterImageDesc::createObject();
  d->setPixelWidth(w);
  d->setPixelHeight(h);
  d->setColorDepth(depth);
  d->setScanLinesAlignment(4);
  d->setImageSource(OdGiRasterImage::kFromFile);
  d->setTransparencyMode(depth == 32 ? OdGiRasterImage::kTransparency8Bit : OdGiRasterImage::kTransparencyOff);
  return d;
}

// The image as 24-bit BGR or 32-bit BGRA scan lines (bottom row first).
OdGiRasterImagePtr asBgr(const OdGiRasterImage* img, bool alpha) {
  DescPtr d = OdGiRasterImageDesc::createObject();
  d->setPixelWidth(img->pixelWidth());
  d->setPixelHeight(img->pixelHeight());
  d->setColorDepth(alpha ? 32 : 24);
  d->setScanLinesAlignment(4);
  return img->convert(true, 50, 50, 0, 0, false, false, false, d.get(), alpha);
}

bool hasAlpha(const OdGiRasterImage* img) {
  if (img->colorDepth() == 32 && img->pixelFormat().numAlphaBits) {
    OdGiRasterImage::TransparencyMode m = img->transparencyMode();
    return m != OdGiRasterImage::kTransparencyOff;
  }
  return img->colorDepth() <= 8 && img->transparentColor() >= 0;
}

// ---- PNG --------------------------------------------------------------------------------

OdGiRasterImagePtr loadPng(const Bytes& data) {
  png_image pi;
  std::memset(&pi, 0, sizeof pi);
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&pi, data.data(), data.size())) return OdGiRasterImagePtr();
  bool alpha = pi.format & PNG_FORMAT_FLAG_ALPHA;
  pi.format = alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
  if (pi.width == 0 || pi.height == 0 || uint64_t(pi.width) * pi.height > (uint64_t(1) << 28)) {
    png_image_free(&pi);
    return OdGiRasterImagePtr();
  }
  DescPtr d = newImage(pi.width, pi.height, alpha ? 32 : 24);
  OdUInt8* bits = d->scanLinesData();
  png_int_32 stride = png_int_32(d->scanLineSize());
  // Our scan lines go bottom-up: a negative stride says the bottom row
  // comes first in the buffer.
  if (!png_image_finish_read(&pi, nullptr, bits, -stride, nullptr)) {
    png_image_free(&pi);
    return OdGiRasterImagePtr();
  }
  return OdGiRasterImagePtr(d.get());
}

bool savePng(const OdGiRasterImage* img, Bytes& out) {
  bool alpha = hasAlpha(img);
  OdGiRasterImagePtr bgr = asBgr(img, alpha);
  png_image pi;
  std::memset(&pi, 0, sizeof pi);
  pi.version = PNG_IMAGE_VERSION;
  pi.width = bgr->pixelWidth();
  pi.height = bgr->pixelHeight();
  pi.format = alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
  png_int_32 stride = png_int_32(bgr->scanLineSize());
  const OdUInt8* bits = bgr->scanLines();
  if (!bits) return false;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&pi, nullptr, &size, 0, bits, -stride, nullptr)) return false;
  out.resize(size);
  return png_image_write_to_memory(&pi, out.data(), &size, 0, bits, -stride, nullptr) != 0;
}

// ---- JPEG -------------------------------------------------------------------------------

struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

void jpegFail(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }
void jpegQuiet(j_common_ptr, int) {}

OdGiRasterImagePtr loadJpeg(const Bytes& data) {
  jpeg_decompress_struct ci;
  JpegError err;
  ci.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  err.mgr.emit_message = jpegQuiet;
  DescPtr d;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&ci);
    return OdGiRasterImagePtr();
  }
  jpeg_create_decompress(&ci);
  jpeg_mem_src(&ci, data.data(), static_cast<unsigned long>(data.size()));
  if (jpeg_read_header(&ci, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&ci);
    return OdGiRasterImagePtr();
  }
  ci.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&ci);
  if (ci.output_width == 0 || ci.output_height == 0 ||
      uint64_t(ci.output_width) * ci.output_height > (uint64_t(1) << 28)) {
    jpeg_destroy_decompress(&ci);
    return OdGiRasterImagePtr();
  }
  d = newImage(ci.output_width, ci.output_height, 24);
  OdUInt8* bits = d->scanLinesData();
  size_t stride = d->scanLineSize();
  while (ci.output_scanline < ci.output_height) {
    JSAMPROW row = bits + size_t(ci.output_height - 1 - ci.output_scanline) * stride;
    jpeg_read_scanlines(&ci, &row, 1);
  }
  jpeg_finish_decompress(&ci);
  jpeg_destroy_decompress(&ci);
  return OdGiRasterImagePtr(d.get());
}

bool saveJpeg(const OdGiRasterImage* img, Bytes& out) {
  OdGiRasterImagePtr bgr = asBgr(img, false);
  const OdUInt8* bits = bgr->scanLines();
  if (!bits) return false;
  jpeg_compress_struct ci;
  JpegError err;
  ci.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  err.mgr.emit_message = jpegQuiet;
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&ci);
    std::free(mem);
    return false;
  }
  jpeg_create_compress(&ci);
  jpeg_mem_dest(&ci, &mem, &size);
  ci.image_width = bgr->pixelWidth();
  ci.image_height = bgr->pixelHeight();
  ci.input_components = 3;
  ci.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&ci);
  jpeg_set_quality(&ci, 92, TRUE);
  jpeg_start_compress(&ci, TRUE);
  size_t stride = bgr->scanLineSize();
  while (ci.next_scanline < ci.image_height) {
    JSAMPROW row = const_cast<OdUInt8*>(bits) + size_t(ci.image_height - 1 - ci.next_scanline) * stride;
    jpeg_write_scanlines(&ci, &row, 1);
  }
  jpeg_finish_compress(&ci);
  out.assign(mem, mem + size);
  jpeg_destroy_compress(&ci);
  std::free(mem);
  return true;
}

// ---- TIFF -------------------------------------------------------------------------------

struct MemTiff {
  const Bytes* data;
  Bytes* out;
  toff_t pos = 0;
};

tmsize_t tiffRead(thandle_t h, void* buf, tmsize_t n) {
  MemTiff* m = static_cast<MemTiff*>(h);
  if (!m->data || m->pos >= m->data->size()) return 0;
  tmsize_t k = std::min<tmsize_t>(n, tmsize_t(m->data->size() - m->pos));
  std::memcpy(buf, m->data->data() + m->pos, size_t(k));
  m->pos += toff_t(k);
  return k;
}
tmsize_t tiffWrite(thandle_t h, void* buf, tmsize_t n) {
  MemTiff* m = static_cast<MemTiff*>(h);
  if (!m->out || n < 0) return 0;
  if (m->out->size() < m->pos + size_t(n)) m->out->resize(m->pos + size_t(n));
  std::memcpy(m->out->data() + m->pos, buf, size_t(n));
  m->pos += toff_t(n);
  return n;
}
toff_t tiffSeek(thandle_t h, toff_t off, int whence) {
  MemTiff* m = static_cast<MemTiff*>(h);
  size_t size = m->data ? m->data->size() : m->out->size();
  toff_t base = whence == SEEK_SET ? 0 : (whence == SEEK_CUR ? m->pos : toff_t(size));
  m->pos = base + off;
  return m->pos;
}
int tiffClose(thandle_t) { return 0; }
toff_t tiffSize(thandle_t h) {
  MemTiff* m = static_cast<MemTiff*>(h);
  return m->data ? m->data->size() : m->out->size();
}
int tiffMap(thandle_t, void**, toff_t*) { return 0; }
void tiffUnmap(thandle_t, void*, toff_t) {}

void quietTiff() {
  static bool done = [] {
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    return true;
  }();
  (void)done;
}

OdGiRasterImagePtr loadTiff(const Bytes& data) {
  quietTiff();
  MemTiff m{&data, nullptr};
  TIFF* t = TIFFClientOpen("memory", "r", &m, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize, tiffMap, tiffUnmap);
  if (!t) return OdGiRasterImagePtr();
  uint32_t w = 0, h = 0;
  uint16_t extra = 0;
  uint16_t* extraTypes = nullptr;
  TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h);
  TIFFGetFieldDefaulted(t, TIFFTAG_EXTRASAMPLES, &extra, &extraTypes);
  if (w == 0 || h == 0 || uint64_t(w) * h > (uint64_t(1) << 28)) {
    TIFFClose(t);
    return OdGiRasterImagePtr();
  }
  uint16_t photometric = 0, bps = 0, spp = 0, planar = 0, orientation = 0;
  TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bps);
  TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &spp);
  TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(t, TIFFTAG_ORIENTATION, &orientation);
  TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometric);
  if (photometric == PHOTOMETRIC_RGB && bps == 8 && (spp == 3 || spp == 4) && planar == PLANARCONFIG_CONTIG &&
      orientation == ORIENTATION_TOPLEFT && !TIFFIsTiled(t) && TIFFScanlineSize(t) >= tmsize_t(w) * spp) {
    // Plain 8-bit RGB(A) rows are read as they are, so that an alpha that
    // is not premultiplied stays so.
    bool alpha = spp == 4;
    DescPtr d = newImage(w, h, alpha ? 32 : 24);
    OdUInt8* bits = d->scanLinesData();
    size_t stride = d->scanLineSize();
    std::vector<OdUInt8> row(size_t(TIFFScanlineSize(t)));
    for (uint32_t y = 0; y < h; ++y) {
      if (TIFFReadScanline(t, row.data(), y, 0) < 0) {
        TIFFClose(t);
        return OdGiRasterImagePtr();
      }
      OdUInt8* out = bits + size_t(h - 1 - y) * stride;
      for (uint32_t x = 0; x < w; ++x) {
        const OdUInt8* p = &row[size_t(x) * spp];
        OdUInt8* o = out + x * spp;
        o[0] = p[2], o[1] = p[1], o[2] = p[0];
        if (alpha) o[3] = p[3];
      }
    }
    TIFFClose(t);
    return OdGiRasterImagePtr(d.get());
  }
  std::vector<uint32_t> px(size_t(w) * h);
  // Bottom row first, as our scan lines are.
  if (!TIFFReadRGBAImageOriented(t, w, h, px.data(), ORIENTATION_BOTLEFT, 0)) {
    TIFFClose(t);
    return OdGiRasterImagePtr();
  }
  TIFFClose(t);
  bool alpha = extra > 0;
  DescPtr d = newImage(w, h, alpha ? 32 : 24);
  OdUInt8* bits = d->scanLinesData();
  size_t stride = d->scanLineSize();
  for (uint32_t y = 0; y < h; ++y) {
    OdUInt8* row = bits + size_t(y) * stride;
    for (uint32_t x = 0; x < w; ++x) {
      uint32_t p = px[size_t(y) * w + x];
      OdUInt8* o = row + x * (alpha ? 4 : 3);
      o[0] = OdUInt8(TIFFGetB(p)), o[1] = OdUInt8(TIFFGetG(p)), o[2] = OdUInt8(TIFFGetR(p));
      if (alpha) o[3] = OdUInt8(TIFFGetA(p));
    }
  }
  return OdGiRasterImagePtr(d.get());
}

bool saveTiff(const OdGiRasterImage* img, Bytes& out) {
  quietTiff();
  bool alpha = hasAlpha(img);
  OdGiRasterImagePtr bgr = asBgr(img, alpha);
  const OdUInt8* bits = bgr->scanLines();
  if (!bits) return false;
  MemTiff m{nullptr, &out};
  TIFF* t = TIFFClientOpen("memory", "w", &m, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize, tiffMap, tiffUnmap);
  if (!t) return false;
  uint32_t w = bgr->pixelWidth(), h = bgr->pixelHeight();
  uint16_t spp = alpha ? 4 : 3;
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, w);
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, h);
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, spp);
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_DEFLATE);
  TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  if (alpha) {
    uint16_t ex = EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, &ex);
  }
  TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
  std::vector<OdUInt8> row(size_t(w) * spp);
  size_t stride = bgr->scanLineSize();
  bool ok = true;
  for (uint32_t y = 0; y < h && ok; ++y) {
    const OdUInt8* in = bits + size_t(h - 1 - y) * stride;
    for (uint32_t x = 0; x < w; ++x) {
      const OdUInt8* p = in + x * spp;
      row[x * spp] = p[2], row[x * spp + 1] = p[1], row[x * spp + 2] = p[0];
      if (alpha) row[x * spp + 3] = p[3];
    }
    ok = TIFFWriteScanline(t, row.data(), y, 0) >= 0;
  }
  TIFFClose(t);
  return ok;
}

// ---- BMP --------------------------------------------------------------------------------

uint32_t le32(const OdUInt8* p) { return p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const OdUInt8* p) { return uint16_t(p[0] | (p[1] << 8)); }
void put32(Bytes& b, uint32_t v) {
  for (int k = 0; k < 4; ++k) b.push_back(OdUInt8(v >> (8 * k)));
}
void put16(Bytes& b, uint16_t v) {
  b.push_back(OdUInt8(v));
  b.push_back(OdUInt8(v >> 8));
}

OdGiRasterImagePtr loadBmp(const Bytes& data) {
  if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') return OdGiRasterImagePtr();
  uint32_t offBits = le32(&data[10]);
  uint32_t hdr = le32(&data[14]);
  if (hdr < 40 || 14 + size_t(hdr) > data.size()) return OdGiRasterImagePtr();
  int32_t w = int32_t(le32(&data[18])), hs = int32_t(le32(&data[22]));
  uint16_t bpp = le16(&data[28]);
  uint32_t comp = le32(&data[30]), clrUsed = le32(&data[46]);
  if (w <= 0 || hs == 0 || hs == INT32_MIN) return OdGiRasterImagePtr();
  uint32_t h = uint32_t(hs < 0 ? -hs : hs);
  if (uint64_t(w) * h > (uint64_t(1) << 28)) return OdGiRasterImagePtr();
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return OdGiRasterImagePtr();
  if (comp != 0 && !(comp == 3 && bpp == 32)) return OdGiRasterImagePtr();
  size_t stride = ((size_t(w) * bpp + 31) / 32) * 4;
  if (offBits > data.size() || data.size() - offBits < stride * h) return OdGiRasterImagePtr();
  DescPtr d = newImage(uint32_t(w), h, bpp);
  if (bpp <= 8) {
    uint32_t n = clrUsed ? std::min<uint32_t>(clrUsed, 1u << bpp) : (1u << bpp);
    size_t palOff = 14 + hdr;
    if (palOff + size_t(n) * 4 > offBits) return OdGiRasterImagePtr();
    d->setPalette(n * 4, &data[palOff]);
  }
  if (bpp == 32) d->setTransparencyMode(OdGiRasterImage::kTransparencyOff);
  OdUInt8* bits = d->scanLinesData();
  for (uint32_t y = 0; y < h; ++y) {
    // A positive height stores the bottom row first, as our lines go.
    uint32_t src = hs > 0 ? y : h - 1 - y;
    std::memcpy(bits + size_t(y) * d->scanLineSize(), &data[offBits + size_t(src) * stride], stride);
  }
  return OdGiRasterImagePtr(d.get());
}

bool saveBmp(const OdGiRasterImage* img, Bytes& out) {
  OdGiRasterImagePtr src;
  OdUInt32 depth = img->colorDepth();
  bool alpha = hasAlpha(img) && depth == 32;
  std::vector<OdUInt8> pal;
  if (depth == 1 || depth == 4 || depth == 8) {
    DescPtr desc = OdGiRasterImageDesc::createObject(img);
    desc->setScanLinesAlignment(4);
    src = img->convert(false, 50, 50, 0, 0, false, false, false, desc.get(), false);
    pal.resize(src->paletteDataSize());
    if (!pal.empty()) src->paletteData(pal.data());
  } else {
    src = asBgr(img, alpha);
    depth = alpha ? 32 : 24;
  }
  const OdUInt8* bits = src->scanLines();
  if (!bits) return false;
  uint32_t w = src->pixelWidth(), h = src->pixelHeight();
  size_t stride = src->scanLineSize();
  uint32_t offBits = 54 + uint32_t(pal.size());
  out.clear();
  out.push_back('B');
  out.push_back('M');
  put32(out, uint32_t(offBits + stride * h));
  put32(out, 0);
  put32(out, offBits);
  put32(out, 40);
  put32(out, w);
  put32(out, h);
  put16(out, 1);
  put16(out, uint16_t(depth));
  put32(out, 0);
  put32(out, uint32_t(stride * h));
  put32(out, 3780);
  put32(out, 3780);
  put32(out, uint32_t(pal.size() / 4));
  put32(out, 0);
  out.insert(out.end(), pal.begin(), pal.end());
  out.insert(out.end(), bits, bits + stride * h);
  return true;
}

// ---- the service --------------------------------------------------------------------------

int typeOfContent(const Bytes& d) {
  if (d.size() >= 8 && std::memcmp(d.data(), "\x89PNG\r\n\x1a\n", 8) == 0) return OdRxRasterServices::kPNG;
  if (d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return OdRxRasterServices::kJPEG;
  if (d.size() >= 4 && ((d[0] == 'I' && d[1] == 'I' && d[2] == 42 && d[3] == 0) ||
                        (d[0] == 'M' && d[1] == 'M' && d[2] == 0 && d[3] == 42)))
    return OdRxRasterServices::kTIFF;
  if (d.size() >= 2 && d[0] == 'B' && d[1] == 'M') return OdRxRasterServices::kBMP;
  return OdRxRasterServices::kUnknown;
}

class RasterServicesModule : public OdRxRasterServices {
 public:
  explicit RasterServicesModule(void* instance) : m_instance(instance) {}
  void addRef() override { ++m_refs; }
  void release() override { --m_refs; }
  long numRefs() const override { return m_refs; }
  void* sysData() override { return m_instance; }
  void deleteModule() override;
  void initApp() override {}
  void uninitApp() override {}
  OdString moduleName() const override { return OdString(RX_RASTER_SERVICES_APPNAME); }

  OdGiRasterImagePtr loadRasterImage(const OdString& fileName) override {
    Bytes data;
    if (!readFile(fileName.utf8(), data)) return OdGiRasterImagePtr();
    return loadRasterImage(data.data(), OdUInt32(data.size()));
  }

  OdGiRasterImagePtr loadRasterImage(const OdUInt8* bytes, OdUInt32 size) override {
    if (!bytes || !size) return OdGiRasterImagePtr();
    Bytes data(bytes, bytes + size);
    switch (typeOfContent(data)) {
      case kPNG: return loadPng(data);
      case kJPEG: return loadJpeg(data);
      case kTIFF: return loadTiff(data);
      case kBMP: return loadBmp(data);
    }
    return OdGiRasterImagePtr();
  }

  bool saveRasterImage(const OdGiRasterImage* image, const OdString& fileName, int type) override {
    if (!image || !image->pixelWidth() || !image->pixelHeight()) return false;
    if (type == kUnknown) {
      std::string name = fileName.utf8();
      size_t dot = name.rfind('.');
      if (dot == std::string::npos) return false;
      type = mapExtensionToType(OdString(name.substr(dot).c_str()));
    }
    Bytes out;
    bool ok = false;
    switch (type) {
      case kPNG: ok = savePng(image, out); break;
      case kJPEG: ok = saveJpeg(image, out); break;
      case kTIFF: ok = saveTiff(image, out); break;
      case kBMP: ok = saveBmp(image, out); break;
      default: return false;
    }
    return ok && writeFile(fileName.utf8(), out);
  }

  OdGiRasterImagePtr convertBitmapToRasterImage(void* hBitmap, void*, bool transparency) override {
    HBITMAP bmp = static_cast<HBITMAP>(hBitmap);
    BITMAP bm{};
    if (!bmp || !GetObjectW(bmp, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return OdGiRasterImagePtr();
    DescPtr d = newImage(OdUInt32(bm.bmWidth), OdUInt32(bm.bmHeight), 32);
    d->setImageSource(OdGiRasterImage::kUndefinedSource);
    BITMAPINFO bmi{};
    bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), bm.bmWidth, bm.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    int lines = GetDIBits(nullptr, bmp, 0, UINT(bm.bmHeight), d->scanLinesData(), &bmi, DIB_RGB_COLORS);
    if (lines != bm.bmHeight) return OdGiRasterImagePtr();
    if (!transparency) {
      d->setTransparencyMode(OdGiRasterImage::kTransparencyOff);
      return asBgr(d.get(), false);
    }
    d->setTransparencyMode(OdGiRasterImage::kTransparency8Bit);
    return OdGiRasterImagePtr(d.get());
  }

  bool isRasterImageTypeSupported(int type) const override {
    return type == kBMP || type == kJPEG || type == kPNG || type == kTIFF;
  }

  int mapExtensionToType(const OdString& extension) const override {
    std::string e = extension.utf8();
    if (!e.empty() && e[0] == '.') e.erase(0, 1);
    for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (e == "png") return kPNG;
    if (e == "jpg" || e == "jpeg" || e == "jpe") return kJPEG;
    if (e == "tif" || e == "tiff") return kTIFF;
    if (e == "bmp" || e == "dib") return kBMP;
    return kUnknown;
  }

 private:
  void* m_instance;
  long m_refs = 0;
};

RasterServicesModule* g_module = nullptr;

void RasterServicesModule::deleteModule() {
  g_module = nullptr;
  delete this;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) OdRxModule* odrxCreateModuleObject(void** pInstanceHandle) {
  if (!g_module) g_module = new RasterServicesModule(pInstanceHandle ? *pInstanceHandle : nullptr);
  return g_module;
}

__attribute__((visibility("default"))) void odrxGetAPIVersion(int* major, int* minor, int* build1, int* build2) {
  if (major) *major = 3;
  if (minor) *minor = 5;
  if (build1) *build1 = 0;
  if (build2) *build2 = 0;
}
}
