#include "HxGsWin32Device.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include "WinGdi.h"

// ---- the DIB buffer --------------------------------------------------------------------

bool HxGsDibBuffer::create(int w, int h, int, HDC dc) {
  if (w < 1 || h < 1) return false;
  if (bitmap) {
    if (w == width && h == height) return true;
    release();
  }
  HDC screen = nullptr;
  if (!dc) {
    screen = GetDC(nullptr);
    if (!screen) return false;
    dc = screen;
  }
  width = requestedWidth = w;
  height = requestedHeight = h;
  BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = 40;
  bmi.bmiHeader.biWidth = w;
  bmi.bmiHeader.biHeight = h;  // bottom-up
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  bitmap = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (screen) ReleaseDC(nullptr, screen);
  if (!bitmap) {
    bits = nullptr;
    width = height = 0;
  }
  return bitmap != nullptr;
}

void HxGsDibBuffer::release() {
  if (bitmap) DeleteObject(bitmap);
  bitmap = nullptr;
  bits = nullptr;
  width = height = requestedWidth = requestedHeight = 0;
}

// ---- the off-screen DC -------------------------------------------------------------------

HxGsOffscreenDc::~HxGsOffscreenDc() { attach(nullptr); }

void HxGsOffscreenDc::attach(HDC reference) {
  freeBitmap();
  if (memoryDc) DeleteDC(memoryDc);
  memoryDc = nullptr;
  valid = created = false;
  referenceDc = reference;
}

bool HxGsOffscreenDc::create(HDC reference) {
  attach(reference);
  memoryDc = reference ? CreateCompatibleDC(reference) : nullptr;
  valid = created = memoryDc != nullptr;
  return valid;
}

void HxGsOffscreenDc::resize(int w, int h) {
  if (!memoryDc) return;
  freeBitmap();
  dibMode = false;
  if (w > 0 && h > 0) {
    // A 32-bit picture whatever the reference (a one-bit bitmap of a
    // memory context would lose the colours).
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = 40;
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    compatibleBitmap = CreateDIBSection(referenceDc ? referenceDc : memoryDc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (compatibleBitmap) {
      previousObject = SelectObject(memoryDc, compatibleBitmap);
      width = w;
      height = h;
    }
  }
}

int HxGsOffscreenDc::freeBitmap() {
  int result = 0;
  if (dibMode) {
    if (!dibBitmap) return 0;
    if (previousObject) SelectObject(memoryDc, previousObject);
    result = DeleteObject(dibBitmap);
    dibBitmap = nullptr;
    for (auto& d : dibDescription) d = 0;
  } else {
    if (!compatibleBitmap) return 0;
    if (previousObject && memoryDc) SelectObject(memoryDc, previousObject);
    result = DeleteObject(compatibleBitmap);
    compatibleBitmap = nullptr;
  }
  width = height = 0;
  previousObject = nullptr;
  return result;
}

// ---- the Windows device --------------------------------------------------------------

HxGsWin32Device::~HxGsWin32Device() {
  if (m_palette) DeleteObject(m_palette);
  m_palette = nullptr;
}

namespace {

OdVariant getWindowHdc(const HxGsWin32Device& d) { return OdVariant(OdInt64(OdIntPtr(d.windowDc()))); }
void putWindowHdc(HxGsWin32Device& d, const OdVariant& v) { d.setWindowDC(reinterpret_cast<HDC>(v.getIntPtr())); }
OdVariant getWindowHwnd(const HxGsWin32Device& d) { return OdVariant(OdInt64(OdIntPtr(d.window()))); }
void putWindowHwnd(HxGsWin32Device& d, const OdVariant& v) { d.setWindow(reinterpret_cast<HWND>(v.getIntPtr())); }
OdVariant getDpi(const HxGsWin32Device& d) { return OdVariant(OdInt32(d.dpi())); }
void putDpi(HxGsWin32Device&, const OdVariant&) {}
OdVariant getOda(const HxGsWin32Device& d) { return OdVariant(d.odaDevice); }
void putOda(HxGsWin32Device& d, const OdVariant& v) { d.odaDevice = v.getBool(); }
OdVariant getOffscreen(const HxGsWin32Device& d) { return OdVariant(OdInt64(OdIntPtr(d.offscreenHdc()))); }
void putOffscreen(HxGsWin32Device& d, const OdVariant& v) { d.setOffscreenHdc(v.getIntPtr()); }
OdVariant getClearDraw(const HxGsWin32Device& d) { return OdVariant(OdInt64(d.clearDrawCallback)); }
void putClearDraw(HxGsWin32Device& d, const OdVariant& v) { d.clearDrawCallback = v.getIntPtr(); }
OdVariant getDraw(const HxGsWin32Device& d) { return OdVariant(d.drawCallback); }
void putDraw(HxGsWin32Device& d, const OdVariant& v) { d.drawCallback = v.getInt32(); }

}  // namespace

OdRxDictionaryPtr HxGsWin32Device::propertyMap() const {
  // Shared by the Windows devices, filled by the device that asked first.
  static OdRxDictionaryPtr s_map;
  static std::once_flag s_once;
  std::call_once(s_once, [this] {
    OdRxDictionaryPtr map = odrxCreateRxDictionary();
    generatePropMap(map.get());
    s_map = map;
  });
  return s_map;
}

void HxGsWin32Device::generatePropMap(OdRxDictionary* map) const {
  HxGsCommonDevice::generatePropMap(map);
  hxgsAddProp<HxGsWin32Device>(map, L"WindowHDC", &getWindowHdc, &putWindowHdc);
  hxgsAddProp<HxGsWin32Device>(map, L"WindowHWND", &getWindowHwnd, &putWindowHwnd);
  hxgsAddProp<HxGsWin32Device>(map, L"DPI", &getDpi, &putDpi);
  hxgsAddProp<HxGsWin32Device>(map, L"OdaDevice", &getOda, &putOda);
  hxgsAddProp<HxGsWin32Device>(map, L"OffscreenHDC", &getOffscreen, &putOffscreen);
  hxgsAddProp<HxGsWin32Device>(map, L"ClearDrawCallback", &getClearDraw, &putClearDraw);
  hxgsAddProp<HxGsWin32Device>(map, L"DrawCallback", &getDraw, &putDraw);
}

int HxGsWin32Device::beginUpdate(HxGsDeviceProps* target) {
  beginDoubleBuffer(target);
  m_inUpdate = true;
  int count = 0;
  const ODCOLORREF* palette = target ? target->palette(&count) : nullptr;
  if (target && !palette) return 0;
  if (palette && isPaletteDevice()) {
    if (HDC dc = drawingDc()) m_savedPalette = reinterpret_cast<HPALETTE>(GetCurrentObject(dc, OBJ_PAL));
    realizePalette(palette, count);
  }
  return 1;
}

void HxGsWin32Device::endUpdate() {
  m_inUpdate = false;
  if (m_savedPalette) {
    if (HDC dc = drawingDc()) SelectPalette(dc, m_savedPalette, FALSE);
    m_savedPalette = nullptr;
  }
  if (m_palette) DeleteObject(m_palette);
  m_palette = nullptr;
  endDoubleBuffer();
}

bool HxGsWin32Device::presentTo(HxGsDeviceProps* target, HDC dc) {
  if (!dc) {
    blitToWindow(target);
    return true;
  }
  OdGsDCRect r = target ? target->outputRect() : OdGsDCRect(0, m_width, 0, m_height);
  return copyTo(dc, 0, 0, std::abs(int(r.m_max.x - r.m_min.x)), std::abs(int(r.m_max.y - r.m_min.y)));
}

void HxGsWin32Device::beginDoubleBuffer(HxGsDeviceProps* target) {
  OdGsDCRect r = target ? target->outputRect() : OdGsDCRect(0, 0, 0, 0);
  m_width = std::abs(int(r.m_max.x - r.m_min.x));
  m_height = std::abs(int(r.m_max.y - r.m_min.y));
  if (!doubleBufferEnabled || !m_windowDc) return;
  if (!m_backBuffer.memoryDc || m_backBuffer.referenceDc != m_windowDc) m_backBuffer.create(m_windowDc);
  if (m_backBuffer.width != m_width || m_backBuffer.height != m_height) m_backBuffer.resize(m_width, m_height);
}

void HxGsWin32Device::blitToWindow(HxGsDeviceProps* target) {
  if (!m_windowDc || !m_backBuffer.hasPicture() || !doubleBufferEnabled) return;
  BitBlt(m_windowDc, 0, 0, m_backBuffer.width, m_backBuffer.height, m_backBuffer.memoryDc, 0, 0, SRCCOPY);
}

HDC HxGsWin32Device::drawingDc() const {
  if (doubleBufferEnabled && m_drawToBuffer && m_backBuffer.hasPicture()) return m_backBuffer.memoryDc;
  return m_windowDc;
}

bool HxGsWin32Device::setBackBufferInUse(bool on) {
  if (!m_backBuffer.memoryDc) return false;
  bool old = m_drawToBuffer;
  m_drawToBuffer = on;
  return old;
}

bool HxGsWin32Device::copyTo(HDC dc, int x, int y, int w, int h) {
  HDC src = doubleBufferEnabled && m_backBuffer.hasPicture() ? m_backBuffer.memoryDc : m_windowDc;
  if (!dc || !src || w <= 0 || h <= 0) return false;
  if (src == m_backBuffer.memoryDc) {
    w = std::min(w, m_backBuffer.width - x);
    h = std::min(h, m_backBuffer.height - y);
    if (w <= 0 || h <= 0) return false;
  }
  return BitBlt(dc, 0, 0, w, h, src, x, y, SRCCOPY) != FALSE;
}

bool HxGsWin32Device::useScratchBuffer(bool on) {
  if (!m_backBuffer.hasPicture()) return false;
  if (!on) {
    m_scratch.attach(nullptr);
    return true;
  }
  if (!m_scratch.memoryDc) m_scratch.create(m_backBuffer.memoryDc);
  if (m_scratch.width != m_backBuffer.width || m_scratch.height != m_backBuffer.height)
    m_scratch.resize(m_backBuffer.width, m_backBuffer.height);
  if (!m_scratch.hasPicture()) return false;
  BitBlt(m_scratch.memoryDc, 0, 0, m_backBuffer.width, m_backBuffer.height, m_backBuffer.memoryDc, 0, 0, SRCCOPY);
  return true;
}

void HxGsWin32Device::restoreBackBuffer() {
  if (!m_scratch.hasPicture() || !m_backBuffer.hasPicture()) return;
  BitBlt(m_backBuffer.memoryDc, 0, 0, std::min(m_scratch.width, m_backBuffer.width),
         std::min(m_scratch.height, m_backBuffer.height), m_scratch.memoryDc, 0, 0, SRCCOPY);
}

void HxGsWin32Device::resizeBackBuffer(const OdGsDCRect& rect) {
  m_width = std::abs(int(rect.m_max.x - rect.m_min.x));
  m_height = std::abs(int(rect.m_max.y - rect.m_min.y));
  if (m_backBuffer.memoryDc && (m_backBuffer.width != m_width || m_backBuffer.height != m_height))
    m_backBuffer.resize(m_width, m_height);
}

void HxGsWin32Device::realizePalette(const ODCOLORREF* colors, int count) {
  if (!m_inUpdate) return;
  createPalette(colors, count);
  if (HDC dc = drawingDc()) realizePalette(dc);
}

void HxGsWin32Device::createPalette(const ODCOLORREF* colors, int count) {
  if (!isPaletteDevice() || count != 256 || !colors) return;
  std::vector<unsigned char> storage(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
  LOGPALETTE* lp = reinterpret_cast<LOGPALETTE*>(storage.data());
  lp->palVersion = 0x300;
  lp->palNumEntries = 256;
  for (int i = 0; i < 256; ++i) {
    lp->palPalEntry[i].peRed = BYTE(colors[i] & 0xFF);
    lp->palPalEntry[i].peGreen = BYTE((colors[i] >> 8) & 0xFF);
    lp->palPalEntry[i].peBlue = BYTE((colors[i] >> 16) & 0xFF);
    lp->palPalEntry[i].peFlags = 0;
  }
  if (m_palette) DeleteObject(m_palette);
  m_palette = CreatePalette(lp);
}

void HxGsWin32Device::realizePalette(HDC dc) {
  if (!dc || !m_palette || !isPaletteDevice()) return;
  if (!(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE)) return;
  SelectPalette(dc, m_palette, FALSE);
  RealizePalette(dc);
}

int HxGsWin32Device::colorDepth() const {
  HDC dc = drawingDc();
  return dc ? GetDeviceCaps(dc, BITSPIXEL) : 0;
}

void HxGsWin32Device::onWindowHdcChanged() {
  // A new window DC ends what was running on the old one; the back buffer
  // is made again against it.
  if (m_inUpdate) endUpdate();
  m_backBuffer.attach(nullptr);
  m_scratch.attach(nullptr);
}

HDC HxGsWin32Device::offscreenHdc() const {
  HDC dc = drawingDc();
  return doubleBufferEnabled && dc != m_windowDc ? dc : nullptr;
}

int HxGsWin32Device::dpi() const {
  HDC dc = drawingDc();
  if (!dc) return 1;
  return std::min(GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY));
}
