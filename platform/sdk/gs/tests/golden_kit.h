// What the golden-picture tests share: the drawings rendered and how
// (the area shown, the picture size), the pictures of both devices, where
// a point of a drawing lands in a picture, and checks of what a picture
// shows along lines, arcs and areas given in drawing units.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DbDatabase.h"
#include "GsRender.h"

namespace golden {

struct Window {
  double x0, y0, x1, y1;
};

struct Case {
  const char* name;     // of the reference pictures: NAME-gdi.png, NAME-opengl.png
  const char* drawing;  // in tests/drawings
  const char* layout;   // empty: the current one
  Window window;        // 4:3 like every picture here
  int width, height;
};

// Every drawing of tests/drawings, each shown whole with a margin.
inline const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"plain", "plain.dxf", "", {-10, -40, 210, 125}, 800, 600},
      {"shapes", "shapes.dxf", "", {-10, -30, 310, 210}, 800, 600},
      {"curves", "curves.dxf", "", {-10, -21, 206, 141}, 800, 600},
      {"entities", "entities.dxf", "", {-10, -10, 170, 125}, 800, 600},
      {"linetypes", "linetypes.dxf", "", {-5, -31.25, 165, 96.25}, 800, 600},
      {"lineweights", "lineweights.dxf", "", {-10, -20, 110, 70}, 400, 300},
      {"hatches", "hatches.dxf", "", {-10, -15, 150, 105}, 800, 600},
      {"text_ttf", "text_ttf.dxf", "", {-30, -108, 126, 9}, 960, 720},
      {"text_shx", "text_shx.dxf", "", {-30, -108, 126, 9}, 960, 720},
      {"text_simplex", "text_simplex.dxf", "", {-30, -108, 126, 9}, 960, 720},
      {"block", "block.dxf", "", {-10, -30, 62, 24}, 800, 600},
      {"viewport", "viewport.dxf", "Sheet", {-10, -12.5, 290, 212.5}, 800, 600},
      {"dimension", "dimension.dxf", "", {-5, -10, 55, 35}, 400, 300},
      {"image", "image.dxf", "", {-10, -25, 110, 65}, 800, 600},
  };
  return all;
}

inline const Case& caseNamed(const std::string& name) {
  for (const Case& c : cases())
    if (name == c.name) return c;
  throw std::runtime_error("no golden case " + name);
}

const OdGsRenderOptions::Device kDevices[] = {OdGsRenderOptions::kGdi, OdGsRenderOptions::kOpenGL};

const OdUInt32 kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0xFF0000, kYellow = 0xFFFF00, kGreen = 0x00FF00,
               kCyan = 0x00FFFF, kBlue = 0x0000FF, kMagenta = 0xFF00FF;
// Any colour but the white sheet.
const OdUInt32 kInk = 0xFFFFFFFF;

struct Picture {
  std::vector<OdUInt32> px;
  int w = 0, h = 0;
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  OdUInt32 at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
  bool is(int x, int y, OdUInt32 colour) const {
    if (!inside(x, y)) return false;
    return colour == kInk ? at(x, y) != kWhite : at(x, y) == colour;
  }
};

inline std::string referencePath(const Case& c, OdGsRenderOptions::Device d) {
  return std::string(HX_TEST_SOURCE_DIR) + "/tests/golden/" + c.name + "-" + odgsRenderDeviceName(d) + ".png";
}

inline Picture loadReference(const Case& c, OdGsRenderOptions::Device d) {
  Picture p;
  std::string error;
  EXPECT_TRUE(odgsReadPng(referencePath(c, d), p.px, p.w, p.h, error)) << error;
  EXPECT_EQ(p.w, c.width) << c.name;
  EXPECT_EQ(p.h, c.height) << c.name;
  return p;
}

inline Picture render(const Case& c, OdGsRenderOptions::Device d) {
  Picture p;
  OdDbDatabasePtr db(new OdDbDatabase(false));
  std::string path = std::string(HX_TEST_SOURCE_DIR) + "/tests/drawings/" + c.drawing;
  if (db->readFile(OdString(path.c_str())) != eOk) {
    ADD_FAILURE() << "cannot read " << path;
    return p;
  }
  OdGsRenderOptions o;
  o.width = c.width;
  o.height = c.height;
  o.device = d;
  o.layout = c.layout;
  o.window = true;
  o.windowMin[0] = c.window.x0;
  o.windowMin[1] = c.window.y0;
  o.windowMax[0] = c.window.x1;
  o.windowMax[1] = c.window.y1;
  std::string error;
  if (odgsRenderDatabase(db.get(), o, p.px, error) != odgsRenderDeviceName(d)) {
    ADD_FAILURE() << c.name << ": " << error;
    p.px.clear();
    return p;
  }
  p.w = c.width;
  p.h = c.height;
  return p;
}

// Where the drawing's points land: pixel centres at whole device units,
// y down.
struct Map {
  Window win;
  double s;  // pixels per drawing unit
  explicit Map(const Case& c) : win(c.window), s(c.width / (c.window.x1 - c.window.x0)) {}
  double px(double x) const { return (x - win.x0) * s; }
  double py(double y) const { return (win.y1 - y) * s; }
  double units(double pixels) const { return pixels / s; }
};

// ---- shapes in drawing units ------------------------------------------------------------

struct Pt {
  double x, y;
};

// A segment, or an elliptical arc (a circle when ratio is 1) from a0 to
// a1 degrees counter-clockwise, its major axis at rot degrees.
struct Prim {
  bool arc = false;
  Pt a{0, 0}, b{0, 0};
  Pt c{0, 0};
  double r = 0, a0 = 0, a1 = 360, ratio = 1, rot = 0;
};

inline Prim seg(double x0, double y0, double x1, double y1) {
  Prim p;
  p.a = {x0, y0};
  p.b = {x1, y1};
  return p;
}
inline Prim arc(double cx, double cy, double r, double a0 = 0, double a1 = 360) {
  Prim p;
  p.arc = true;
  p.c = {cx, cy};
  p.r = r;
  p.a0 = a0;
  p.a1 = a1 > a0 ? a1 : a1 + 360;
  return p;
}
inline Prim ellipse(double cx, double cy, double major, double ratio, double rot) {
  Prim p = arc(cx, cy, major);
  p.ratio = ratio;
  p.rot = rot;
  return p;
}
// The arc of a polyline segment from a to b with a bulge (a segment when
// the bulge is 0).
inline Prim bulge(double x0, double y0, double x1, double y1, double b) {
  if (b == 0) return seg(x0, y0, x1, y1);
  double sweep = 4 * std::atan(b);
  double chord = std::hypot(x1 - x0, y1 - y0);
  double r = chord / (2 * std::sin(std::fabs(sweep) / 2));
  double dx = (x1 - x0) / chord, dy = (y1 - y0) / chord;
  double h = r * std::cos(std::fabs(sweep) / 2) * (sweep > 0 ? 1 : -1);
  double cx = (x0 + x1) / 2 - dy * h, cy = (y0 + y1) / 2 + dx * h;
  double s0 = std::atan2(y0 - cy, x0 - cx) * 180 / M_PI, s1 = std::atan2(y1 - cy, x1 - cx) * 180 / M_PI;
  return sweep > 0 ? arc(cx, cy, r, s0, s1) : arc(cx, cy, r, s1, s0);
}

// Points along a shape every half pixel.
inline std::vector<Pt> samples(const Prim& p, const Map& m) {
  std::vector<Pt> out;
  double step = m.units(0.5);
  if (!p.arc) {
    double len = std::hypot(p.b.x - p.a.x, p.b.y - p.a.y);
    int n = std::max(1, int(std::ceil(len / step)));
    for (int i = 0; i <= n; ++i)
      out.push_back({p.a.x + (p.b.x - p.a.x) * i / n, p.a.y + (p.b.y - p.a.y) * i / n});
    return out;
  }
  double sweep = (p.a1 - p.a0) * M_PI / 180;
  int n = std::max(2, int(std::ceil(sweep * p.r / step)));
  double cr = std::cos(p.rot * M_PI / 180), sr = std::sin(p.rot * M_PI / 180);
  for (int i = 0; i <= n; ++i) {
    double t = p.a0 * M_PI / 180 + sweep * i / n;
    double u = p.r * std::cos(t), v = p.r * p.ratio * std::sin(t);
    out.push_back({p.c.x + u * cr - v * sr, p.c.y + u * sr + v * cr});
  }
  return out;
}

// Whether a pixel of the colour lies within radius pixels of the point.
inline bool inkNear(const Picture& pic, const Map& m, Pt p, OdUInt32 colour, int radius = 1) {
  int x = int(std::lround(m.px(p.x))), y = int(std::lround(m.py(p.y)));
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (pic.is(x + dx, y + dy, colour)) return true;
  return false;
}

// How many points along the shapes have no pixel of the colour within a
// pixel (points within two pixels of the picture's edge left out); the
// first such point in where.
inline long missing(const Picture& pic, const Map& m, const std::vector<Prim>& prims, OdUInt32 colour,
                    std::string* where = nullptr) {
  long n = 0;
  for (const Prim& p : prims)
    for (Pt q : samples(p, m)) {
      double x = m.px(q.x), y = m.py(q.y);
      if (x < 2 || y < 2 || x > pic.w - 3 || y > pic.h - 3) continue;
      if (!inkNear(pic, m, q, colour)) {
        if (where && n == 0) *where = "(" + std::to_string(q.x) + ", " + std::to_string(q.y) + ")";
        ++n;
      }
    }
  return n;
}

// Pixels a picture may ink: those within radius pixels of the shapes, and
// the areas given (boxes in drawing units).
struct Allowed {
  std::vector<char> mask;
  int w, h;
  Allowed(const Picture& pic) : mask(size_t(pic.w) * size_t(pic.h), 0), w(pic.w), h(pic.h) {}
  void mark(int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) mask[size_t(y) * size_t(w) + size_t(x)] = 1;
  }
  void add(const std::vector<Prim>& prims, const Map& m, double radius = 1.5) {
    int r = int(std::ceil(radius));
    for (const Prim& p : prims)
      for (Pt q : samples(p, m)) {
        double x = m.px(q.x), y = m.py(q.y);
        for (int dy = -r; dy <= r; ++dy)
          for (int dx = -r; dx <= r; ++dx) {
            int ix = int(std::lround(x)) + dx, iy = int(std::lround(y)) + dy;
            if (std::hypot(ix - x, iy - y) <= radius + 0.5) mark(ix, iy);
          }
      }
  }
  void addBox(const Map& m, double x0, double y0, double x1, double y1) {
    int a = int(std::floor(m.px(x0))) - 1, b = int(std::ceil(m.px(x1))) + 1;
    int c = int(std::floor(m.py(y1))) - 1, d = int(std::ceil(m.py(y0))) + 1;
    for (int y = c; y <= d; ++y)
      for (int x = a; x <= b; ++x) mark(x, y);
  }
  // Inked pixels outside what is allowed; the first of them in where.
  long strays(const Picture& pic, std::string* where = nullptr) const {
    long n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (pic.at(x, y) != kWhite && !mask[size_t(y) * size_t(w) + size_t(x)]) {
          if (where && n == 0) *where = "pixel " + std::to_string(x) + "," + std::to_string(y);
          ++n;
        }
    return n;
  }
};

// The box of the pixels of a colour inside a box of the drawing (in
// pixels; empty when none is).
struct InkBox {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < x0; }
};
inline InkBox inkBox(const Picture& pic, const Map& m, double x0, double y0, double x1, double y1,
                     OdUInt32 colour) {
  InkBox b;
  int a = std::max(0, int(std::floor(m.px(x0)))), e = std::min(pic.w - 1, int(std::ceil(m.px(x1))));
  int c = std::max(0, int(std::floor(m.py(y1)))), d = std::min(pic.h - 1, int(std::ceil(m.py(y0))));
  for (int y = c; y <= d; ++y)
    for (int x = a; x <= e; ++x)
      if (pic.is(x, y, colour)) {
        b.x0 = std::min(b.x0, x);
        b.x1 = std::max(b.x1, x);
        b.y0 = std::min(b.y0, y);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

}  // namespace golden
