// The Windows layer of the draw devices: the target window and its device
// context, the logical palette, the back buffer the devices draw into, the
// device properties by name ("WindowHDC", "WindowHWND", "DPI", "OdaDevice",
// "OffscreenHDC", "ClearDrawCallback", "DrawCallback"), and the two small
// off-screen buffers the devices, views and surface use.
#pragma once

#include "HxGsCommonDevice.h"

// A 32-bit DIB section.
class HxGsDibBuffer {
 public:
  HxGsDibBuffer() = default;
  ~HxGsDibBuffer() { release(); }
  HxGsDibBuffer(const HxGsDibBuffer&) = delete;
  HxGsDibBuffer& operator=(const HxGsDibBuffer&) = delete;
  // A bottom-up 32 bits-per-pixel DIB section of that size made against
  // the DC (the screen's without one). False for a width or height below
  // 1 (what existed stays); true at once when one of that size exists.
  bool create(int width, int height, int unused, HDC dc);
  void release();
  HBITMAP bitmap = nullptr;
  void* bits = nullptr;
  int width = 0;
  int height = 0;
  int requestedWidth = 0;
  int requestedHeight = 0;
};

// A memory device context with its bitmap.
class HxGsOffscreenDc {
 public:
  HxGsOffscreenDc() = default;
  ~HxGsOffscreenDc();
  HxGsOffscreenDc(const HxGsOffscreenDc&) = delete;
  HxGsOffscreenDc& operator=(const HxGsOffscreenDc&) = delete;
  // Frees bitmap and memory DC and remembers the reference DC.
  void attach(HDC referenceDc);
  // The same, then makes a memory DC compatible with it; false when that
  // failed.
  bool create(HDC referenceDc);
  // A bitmap of that size selected into the memory DC (none for a size
  // that is not positive); nothing without a memory DC.
  void resize(int width, int height);
  // Selects the previous object back and deletes the bitmap; answers the
  // deletion's result (0 when there was none).
  int freeBitmap();
  bool hasPicture() const { return memoryDc && (compatibleBitmap || dibBitmap) && width > 0 && height > 0; }

  bool valid = false;
  bool created = false;
  HDC referenceDc = nullptr;
  HDC memoryDc = nullptr;
  int width = 0;
  int height = 0;
  HGDIOBJ previousObject = nullptr;
  bool dibMode = false;
  HBITMAP compatibleBitmap = nullptr;
  HBITMAP dibBitmap = nullptr;
  OdUInt32 dibDescription[5] = {0, 0, 0, 0, 0};
  // What the buffer shows, for the views' cached pictures: the view's
  // target and field size when the picture was taken.
  double savedTarget[3] = {0, 0, 0};
  double savedFieldWidth = 0.0;
  double savedFieldHeight = 0.0;
};

// Draws a background: (drawing DC, left, top, right, bottom, colour, view);
// answers whether it drew.
typedef bool (*HxGsClearDrawCallback)(HDC dc, int left, int top, int right, int bottom, ODCOLORREF color,
                                      void* view);

class HxGsWin32Device : public HxGsCommonDevice {
 public:
  HxGsWin32Device() = default;
  ~HxGsWin32Device() override;

  OdRxDictionaryPtr propertyMap() const override;
  void generatePropMap(OdRxDictionary* map) const override;

  // ---- the update bracket
  int attach(HxGsDeviceProps* target) override { return beginUpdate(target); }
  void detach() override { endUpdate(); }
  void ensureAttached(HxGsDeviceProps* target) override {
    if (!m_inUpdate) beginUpdate(target);
  }
  bool isAttached() const override { return m_inUpdate; }
  virtual int beginUpdate(HxGsDeviceProps* target);
  virtual void endUpdate();
  // Without a target DC the back buffer goes to the window; else it is
  // copied into that DC over the target's output size.
  bool presentTo(HxGsDeviceProps* target, HDC dc) override;

  // ---- double buffering (the back buffer outlives the update: views that
  // stay valid keep their picture in it)
  virtual void beginDoubleBuffer(HxGsDeviceProps* target);
  virtual void endDoubleBuffer() {}
  virtual void blitToWindow(HxGsDeviceProps* target);
  HDC drawingDc() const override;
  bool setBackBufferInUse(bool on) override;
  bool copyTo(HDC dc, int x, int y, int width, int height) override;
  bool useScratchBuffer(bool on) override;
  void restoreBackBuffer() override;
  void resizeBackBuffer(const OdGsDCRect& rect) override;
  bool hasDrawingTarget() const override { return drawingDc() != nullptr; }
  bool keepsViewImages() const override { return false; }

  // ---- palette
  void realizePalette(const ODCOLORREF* colors, int count) override;
  // A logical palette of exactly 256 colours, on a palette device only.
  void createPalette(const ODCOLORREF* colors, int count);
  // Selects the palette into a palette-capable DC and realises it.
  void realizePalette(HDC dc);
  int colorDepth() const;
  bool isPaletteDevice() const { return colorDepth() == 8; }

  // ---- the properties' values
  HDC windowDc() const { return m_windowDc; }
  HWND window() const { return m_window; }
  void setWindowDC(HDC dc) {
    m_windowDc = dc;
    onWindowHdcChanged();
  }
  void setWindow(HWND window) { m_window = window; }
  virtual void onWindowHdcChanged();
  // The back buffer's DC while double buffering, else null.
  HDC offscreenHdc() const;
  virtual void setOffscreenHdc(OdIntPtr) {}
  int dpi() const;
  bool odaDevice = false;
  OdIntPtr clearDrawCallback = 0;
  OdInt32 drawCallback = 0;
  // The size drawn to (the target's output rectangle at the last update).
  int width() const { return m_width; }
  int height() const { return m_height; }
  HPALETTE logicalPalette() const { return m_palette; }

 protected:
  HDC m_windowDc = nullptr;
  HWND m_window = nullptr;
  HPALETTE m_palette = nullptr;
  HPALETTE m_savedPalette = nullptr;
  bool m_inUpdate = false;
  bool m_drawToBuffer = true;
  HxGsOffscreenDc m_backBuffer;
  HxGsOffscreenDc m_scratch;
  int m_width = 0;
  int m_height = 0;
};
