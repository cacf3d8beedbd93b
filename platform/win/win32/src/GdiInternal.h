// Internal records of the GDI: pixel surfaces, objects, contexts, and the
// drawing helpers the GDI source files share. Cairo and FreeType stay in
// here and in the GDI sources; no public header names them.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Win32Gdi.h"

namespace hxgdi {

using Px = uint32_t;  // a pixel: 0x00RRGGBB

// A coordinate as an int, far values held at a safe distance.
inline int clampInt(double v) {
  if (!(v == v)) return 0;
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return int(v);
}

inline Px toPx(COLORREF c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }
inline COLORREF toRef(Px p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }
inline Px monoOf(Px p) {
  int l = int((p >> 16) & 0xFF) * 30 + int((p >> 8) & 0xFF) * 59 + int(p & 0xFF) * 11;
  return l >= 12750 ? 0xFFFFFFu : 0u;
}

// Pixels a context draws into. Drawing always sees a 32-bit top-down view
// (row(y)); a DIB section of another depth keeps its own bits and is
// converted into a 32-bit shadow around each drawing call.
struct Surface {
  int w = 0, h = 0;
  int bpp = 32;
  bool dib = false;        // a DIB section: bits are handed out to the caller
  bool bottomUp = false;   // DIB rows stored bottom row first
  bool mono = false;       // a one-bit device bitmap: black and white only
  int stride = 0;          // bytes per stored row
  uint8_t* bits = nullptr; // stored rows (DIB: as the caller sees them)
  std::vector<uint8_t> own;
  std::vector<RGBQUAD> colors;  // colour table of a DIB of 8 bits or fewer
  std::vector<uint32_t> shadow; // 32-bit view of a DIB of another depth
  uint8_t* base32 = nullptr;    // top row of the 32-bit view
  ptrdiff_t stride32 = 0;
  cairo_surface_t* cs = nullptr;

  Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();
  // A 32-bit device bitmap (or a one-bit one when mono), cleared to black.
  static std::shared_ptr<Surface> makeDevice(int w, int h, bool mono);
  // A DIB section of the header's depth and orientation; null when the
  // format is not supported or the size is unreasonable.
  static std::shared_ptr<Surface> makeDib(const BITMAPINFO* bmi, UINT usage);
  bool shadowed() const { return bpp != 32; }
  uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(base32 + ptrdiff_t(y) * stride32); }
  // Around every drawing call: load the shadow from the stored bits, and
  // store it back (and tell Cairo the pixels changed).
  void begin();
  void end();
  cairo_surface_t* cairo();
  void flushCairo();
  // Reads a stored (DIB) pixel as 0x00RRGGBB; used by the shadow loads.
  void loadShadow();
  void storeShadow();
};

enum class Kind { Font, Pen, Brush, Bitmap, Region, Palette };



struct Region {
  cairo_region_t* r;
  Region() : r(cairo_region_create()) {}
  explicit Region(const cairo_rectangle_int_t& rc) : r(cairo_region_create_rectangle(&rc)) {}
  explicit Region(cairo_region_t* take) : r(take) {}
  Region(const Region& o) : r(cairo_region_copy(o.r)) {}
  Region& operator=(const Region& o) {
    if (this != &o) {
      cairo_region_destroy(r);
      r = cairo_region_copy(o.r);
    }
    return *this;
  }
  ~Region() { cairo_region_destroy(r); }
};
using RegionPtr = std::shared_ptr<const Region>;

struct Obj {
  Kind kind;
  bool stock = false;
  // font
  LOGFONTW lf{};
  // pen
  DWORD penStyle = PS_SOLID;  // style with type, end cap and join bits
  int penWidth = 0;
  COLORREF penColor = 0;
  bool extPen = false;
  std::vector<DWORD> userStyle;
  // brush (also the brush of an extended pen)
  LOGBRUSH lb{};
  std::shared_ptr<Surface> pattern;
  // bitmap
  std::shared_ptr<Surface> surf;
  HDC selectedIn = nullptr;
  // region
  Region rgn;
  SIZE corner{0, 0};
  // palette
  std::vector<PALETTEENTRY> pal;
  explicit Obj(Kind k) : kind(k) {}
};

enum class DcKind { Window, Screen, Memory };

struct DcState {
  HFONT font = nullptr;
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HBITMAP bitmap = nullptr;
  HPALETTE palette = nullptr;
  COLORREF text = 0, bk = 0xFFFFFF, dcBrush = 0xFFFFFF, dcPen = 0;
  int bkMode = OPAQUE, rop2 = R2_COPYPEN, polyFill = ALTERNATE, stretchMode = 1, mapMode = MM_TEXT;
  int arcDir = AD_COUNTERCLOCKWISE, charExtra = 0;
  UINT textAlign = 0;
  POINT vpOrg{0, 0}, winOrg{0, 0};
  SIZE vpExt{1, 1}, winExt{1, 1};
  POINT brushOrg{0, 0};
  POINT cur{0, 0};
  RegionPtr clip;  // device coordinates; null: no clip region
};

// A path being recorded (BeginPath ... EndPath), in device coordinates.
struct Figure {
  std::vector<double> xy;  // x0, y0, x1, y1, ...
  bool closed = false;
};
struct PathRec {
  int state = 0;  // 0 none, 1 open (recording), 2 closed (ready to use)
  std::vector<Figure> figs;
  void clear() {
    state = 0;
    figs.clear();
  }
};

struct Dc {
  DcKind kind = DcKind::Memory;
  HWND hwnd = nullptr;
  int ww = 0, wh = 0;  // window client size
  DcState st;
  std::vector<DcState> saves;
  std::vector<HxGdiOp> ops;
  int recording = -1;  // -1: by default (not on a DIB section), 0 off, 1 on
  int quiet = 0;
  bool realText = true;
  PathRec path;
};

// The one GDI of the process.
struct Gdi {
  std::unordered_map<uintptr_t, std::unique_ptr<Obj>> objs;
  std::unordered_map<uintptr_t, std::unique_ptr<Dc>> dcs;
  std::unordered_map<HWND, std::shared_ptr<Surface>> windows;  // null key: the screen
  uintptr_t next = 0x200000;
  HGDIOBJ stock[20] = {};
  HxGdiHook deleteHook = nullptr;
};
Gdi& G();

inline uintptr_t key(const void* h) { return reinterpret_cast<uintptr_t>(h); }
Obj* obj(HGDIOBJ h);
Obj* objOf(HGDIOBJ h, Kind k);
Dc* dcOf(HDC h);
HGDIOBJ addObj(std::unique_ptr<Obj> o);

// Colours through the context's palette (PALETTEINDEX) to a pixel.
Px colorPx(const Dc& d, COLORREF c);

// ---- targets ------------------------------------------------------------------
// Where one drawing call lands: the surface, its clip and the context's
// mixing state. Construction opens the surface (begin), destruction
// closes it (end).
struct Target {
  Dc* d = nullptr;
  Surface* s = nullptr;
  cairo_rectangle_int_t box{0, 0, 0, 0};  // clip box (device)
  const cairo_region_t* rgn = nullptr;    // clip region when not one rectangle
  int rop2 = R2_COPYPEN;
  bool mono = false;
  bool wrote = false;
  std::shared_ptr<Surface> keep;
  std::unique_ptr<Region> own;
  explicit Target(Dc* dc);
  ~Target();
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  bool ok() const { return s && box.width > 0 && box.height > 0; }
  bool inside(int x, int y) const {
    if (x < box.x || y < box.y || x >= box.x + box.width || y >= box.y + box.height) return false;
    return !rgn || cairo_region_contains_point(const_cast<cairo_region_t*>(rgn), x, y);
  }
  // Applies the clip to a Cairo context whose origin is the surface's.
  void clipCairo(cairo_t* cr, int dx = 0, int dy = 0) const;
  void put(int x, int y, Px c) {
    uint32_t& p = s->row(y)[x];
    p = mix(c, p);
  }
  Px mix(Px src, Px dst) const;
};

std::shared_ptr<Surface> surfaceOf(Dc& d);

// A brush as the pixels it gives.
struct BrushSrc {
  enum Type { None, Solid, Hatch, Pattern } type = None;
  Px color = 0;
  int hatch = 0;
  Surface* pat = nullptr;
  bool patMono = false;
  Px fg = 0, bg = 0xFFFFFF;  // mono pattern: 0 bits take fg (text colour), 1 bits bg
  bool opaqueBg = true;      // hatch gaps drawn in bg
  int ox = 0, oy = 0;
  bool at(int x, int y, Px& out) const;
};
BrushSrc brushSrc(const Dc& d, HBRUSH b);

struct PenInfo {
  bool null = true;
  bool cosmetic = true;
  int style = PS_SOLID;
  double width = 1;  // device pixels
  Px color = 0;
  DWORD endCap = PS_ENDCAP_ROUND, join = PS_JOIN_ROUND;
  std::vector<double> dashes;  // geometric: device units; cosmetic: pixels
  BrushSrc brush;              // geometric pen fill
  bool insideFrame = false;
};
PenInfo penInfo(const Dc& d);

// Cosmetic (thin) lines: aliased, the last point left out.
struct StyleRun {
  const std::vector<double>* dashes = nullptr;
  size_t idx = 0;
  int left = 0;
  bool on = true;
};
void cosmeticLine(Target& t, int x0, int y0, int x1, int y1, const PenInfo& pen, StyleRun& run, bool bkOpaque,
                  Px bk);

// Shapes through Cairo: fill a path with a brush, stroke with a pen, or
// paint a coverage mask (text). `build` adds the path in device pixels.
using PathBuilder = std::function<void(cairo_t*)>;
void fillShape(Target& t, const PathBuilder& build, cairo_fill_rule_t rule, const BrushSrc& brush);
void strokeShape(Target& t, const PathBuilder& build, const PenInfo& pen);
void paintMask(Target& t, const PathBuilder& draw, Px color, bool smooth);
// Builds a region from a path filled with the given rule (device pixels).
Region regionFromPath(const PathBuilder& build, cairo_fill_rule_t rule);

// Mapping
void toDevice(const Dc& d, double x, double y, double& dx, double& dy);
POINT toDevicePt(const Dc& d, int x, int y);
double scaleX(const Dc& d);
double scaleY(const Dc& d);

// Recording
bool recording(const Dc& d);
HxGdiOp newOp(const Dc& d, const char* name);
void addOp(Dc& d, HxGdiOp op);

// Text (GdiText.cpp)
struct TextMetricsOut {
  TEXTMETRICW tm;
};
bool realTextMetrics(const LOGFONTW& lf, TEXTMETRICW& tm);
// Advances of the characters of a text in the real font (pixels).
std::vector<int> realAdvances(const LOGFONTW& lf, const std::wstring& s);
// Draws (or, with a path, adds the outlines of) a text whose baseline
// origin is (x, y) in device pixels, glyph advances given.
void drawText(Target* t, PathRec* path, const LOGFONTW& lf, double x, double y, const std::wstring& s,
              const std::vector<double>& advances, Px color);
// Font families installed.
std::vector<std::wstring> installedFamilies();

// Notional metrics of the window system.
int notionalCharWidth(const LOGFONTW& lf, wchar_t c);
int notionalHeight(const LOGFONTW& lf);
const LOGFONTW& fontLf(HFONT f);

}  // namespace hxgdi
