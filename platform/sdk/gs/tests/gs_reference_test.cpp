// The stored reference pictures show their drawings: each is checked,
// through both devices, against what the drawing holds, worked out here in
// drawing units from the drawing's definition (tests/drawings/
// make_drawings.py) and, for TrueType text, from FreeType's own metrics:
// every shape drawn where it lies and in its colour and nothing else
// drawn, hatch lines at their angle and spacing, dashes of their length,
// lines of their weight, texts placed and sized by their alignment, a
// viewport cutting what it shows at its frame. The plain drawings'
// references are also checked against LibreCAD's rendering by
// tests/drawings/check_reference.py.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "CmColor.h"
#include "OdFont.h"
#include "golden_kit.h"

namespace {

using namespace golden;

OdUInt32 aci(int index) { return OdCmEntityColor::lookUpRGB(OdUInt8(index)); }

// Runs a check on the reference of each device.
template <typename F>
void eachReference(const char* name, F check) {
  const Case& c = caseNamed(name);
  Map m(c);
  for (auto device : kDevices) {
    SCOPED_TRACE(std::string(name) + " through " + odgsRenderDeviceName(device));
    Picture p = loadReference(c, device);
    if (p.px.empty()) continue;
    check(p, m);
  }
}

void expectDrawn(const Picture& p, const Map& m, const std::vector<Prim>& prims, OdUInt32 colour,
                 const char* what) {
  std::string where;
  EXPECT_EQ(missing(p, m, prims, colour, &where), 0) << what << ", first missing at " << where;
}

void expectNothingElse(const Picture& p, const Allowed& allowed) {
  std::string where;
  EXPECT_EQ(allowed.strays(p, &where), 0) << "drawn where the drawing has nothing, first at " << where;
}

// Points of a filled area in its colour (and, for holes, left white).
void expectFilled(const Picture& p, const Map& m, const std::vector<Pt>& pts, OdUInt32 colour, const char* what) {
  for (Pt q : pts) {
    int x = int(std::lround(m.px(q.x))), y = int(std::lround(m.py(q.y)));
    EXPECT_TRUE(p.is(x, y, colour)) << what << " at (" << q.x << ", " << q.y << ")";
  }
}

std::vector<Prim> rectangle(double x0, double y0, double x1, double y1) {
  return {seg(x0, y0, x1, y0), seg(x1, y0, x1, y1), seg(x1, y1, x0, y1), seg(x0, y1, x0, y0)};
}

std::vector<Pt> grid(double x0, double y0, double x1, double y1, int n = 6) {
  std::vector<Pt> pts;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) pts.push_back({x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * j / n});
  return pts;
}

// ---- lines, arcs, circles, polylines ------------------------------------------------------

std::vector<Prim> plainShapes() {
  return {seg(0, 0, 100, 0),
          seg(0, 0, 0, 60),
          seg(0, 60, 100, 0),
          arc(30, 30, 20),
          arc(80, 45, 8),
          arc(70, 30, 15, 30, 250),
          arc(120, 20, 25, 200, 20),
          seg(10, 70, 40, 80),
          bulge(40, 80, 70, 70, 1.0),
          seg(70, 70, 90, 90),
          seg(110, 50, 150, 50),
          seg(150, 50, 150, 80),
          seg(150, 80, 110, 80),
          seg(110, 80, 110, 50),
          seg(160, 0, 180, 20),
          bulge(180, 20, 200, 0, -0.5)};
}

TEST(GsReferenceTest, PlainDrawingShowsEachLineArcCircleAndPolylineAndNothingElse) {
  eachReference("plain", [](const Picture& p, const Map& m) {
    std::vector<Prim> prims = plainShapes();
    expectDrawn(p, m, prims, kBlack, "plain shapes");
    Allowed ok(p);
    ok.add(prims, m);
    expectNothingElse(p, ok);
  });
}

TEST(GsReferenceTest, ShapesDrawingShowsItsStarCirclesArcsAndPolylines) {
  eachReference("shapes", [](const Picture& p, const Map& m) {
    std::vector<Prim> prims;
    for (int k = 0; k < 12; ++k) {
      double a = (k * 30 + 10) * M_PI / 180;
      prims.push_back(seg(50 + 8 * std::cos(a), 50 + 8 * std::sin(a), 50 + 40 * std::cos(a), 50 + 40 * std::sin(a)));
    }
    for (double r : {10, 20, 30, 40}) prims.push_back(arc(150, 50, r));
    for (int i = 0; i < 4; ++i) prims.push_back(arc(250, 50, 12 + 8 * i, 20 + i * 40, 200 + i * 50));
    double q = std::tan(M_PI / 8);
    struct V {
      double x, y, b;
    } rounded[] = {{20, 110, 0}, {80, 110, q}, {90, 120, 0}, {90, 160, q},
                   {80, 170, 0}, {20, 170, q}, {10, 160, 0}, {10, 120, q}};
    for (int i = 0; i < 8; ++i) {
      const V &a = rounded[i], &b = rounded[(i + 1) % 8];
      prims.push_back(bulge(a.x, a.y, b.x, b.y, a.b));
    }
    for (int k = 0; k < 6; ++k) {
      double a0 = k * M_PI / 3, a1 = (k + 1) * M_PI / 3;
      prims.push_back(seg(150 + 35 * std::cos(a0), 140 + 35 * std::sin(a0), 150 + 35 * std::cos(a1),
                          140 + 35 * std::sin(a1)));
    }
    prims.push_back(bulge(200, 110, 230, 170, 0.4));
    prims.push_back(bulge(230, 170, 260, 110, -0.6));
    prims.push_back(bulge(260, 110, 290, 170, 0.3));
    expectDrawn(p, m, prims, kBlack, "shapes");
    Allowed ok(p);
    ok.add(prims, m);
    expectNothingElse(p, ok);
  });
}

TEST(GsReferenceTest, CurvesDrawingShowsEachKindInItsColourAndWidth) {
  eachReference("curves", [](const Picture& p, const Map& m) {
    struct Coloured {
      std::vector<Prim> prims;
      OdUInt32 colour;
      const char* what;
    } kinds[] = {
        {{seg(0, 0, 100, 0)}, kBlack, "line"},
        {{seg(0, 0, 0, 60)}, kRed, "red line"},
        {{arc(30, 30, 20)}, kGreen, "circle"},
        {{arc(70, 30, 15, 30, 250)}, kBlue, "arc"},
        {{seg(10, 70, 40, 80), bulge(40, 80, 70, 70, 1.0), seg(70, 70, 90, 90)}, kMagenta, "polyline with an arc"},
        {rectangle(110, 0, 130, 20), kYellow, "closed polyline"},
        {{ellipse(160, 20, std::hypot(20, 5), 0.5, std::atan2(5, 20) * 180 / M_PI)}, aci(30), "ellipse"},
        {rectangle(30, 100, 50, 120), kBlack, "3D face"},
    };
    Allowed ok(p);
    for (const Coloured& k : kinds) {
      expectDrawn(p, m, k.prims, k.colour, k.what);
      ok.add(k.prims, m);
    }
    // The spline passes through its fit points.
    std::vector<Prim> fit = {arc(150, 70, 0.01), arc(160, 90, 0.01), arc(175, 65, 0.01), arc(190, 85, 0.01)};
    expectDrawn(p, m, fit, aci(140), "spline through its fit points");
    ok.addBox(m, 149, 63, 191, 92);
    // The point, the filled solid.
    EXPECT_TRUE(inkNear(p, m, {100, 100}, kBlack));
    ok.add({arc(100, 100, 0.01)}, m);
    expectFilled(p, m, grid(0.5, 100.5, 19.5, 119.5), kRed, "solid");
    ok.addBox(m, 0, 100, 20, 120);
    // The polyline of widths: 2 wide along its first segment, 2 growing
    // to 6 along its second.
    expectFilled(p, m, {{115, 40}, {125, 39.3}, {125, 40.7}, {138, 40.7}}, kCyan, "wide polyline");
    for (Pt q : std::vector<Pt>{{125, 38.4}, {125, 41.6}})
      EXPECT_FALSE(p.is(int(std::lround(m.px(q.x))), int(std::lround(m.py(q.y))), kCyan)) << q.x << "," << q.y;
    // Halfway along the second segment the band is 4 wide across it.
    Pt mid{145, 50}, across{-20 / std::hypot(10, 20), 10 / std::hypot(10, 20)};
    for (double d : {-1.6, 1.6})
      EXPECT_TRUE(p.is(int(std::lround(m.px(mid.x + across.x * d))), int(std::lround(m.py(mid.y + across.y * d))),
                       kCyan))
          << d;
    for (double d : {-2.5, 2.5})
      EXPECT_FALSE(p.is(int(std::lround(m.px(mid.x + across.x * d))),
                        int(std::lround(m.py(mid.y + across.y * d))), kCyan))
          << d;
    ok.addBox(m, 108, 38, 142, 42);
    ok.addBox(m, 136, 37, 154, 62);
    expectNothingElse(p, ok);
  });
}

TEST(GsReferenceTest, EntitiesDrawingShowsTheOtherKinds) {
  eachReference("entities", [](const Picture& p, const Map& m) {
    // A two-line multiline justified on its top line: the second line one
    // unit below and right of the path.
    std::vector<Prim> mline = {seg(0, 70, 30, 70), seg(30, 70, 30, 90), seg(0, 69, 31, 69), seg(31, 69, 31, 90)};
    std::vector<Prim> mesh, minsert;
    for (double x : {120, 125, 130}) mesh.push_back(seg(x, 60, x, 70));
    for (double y : {60, 65, 70}) mesh.push_back(seg(120, y, 130, y));
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 3; ++j) minsert.push_back(arc(80 + 6 * j, 80 + 6 * i, 2));
    struct Coloured {
      std::vector<Prim> prims;
      OdUInt32 colour;
      const char* what;
    } kinds[] = {
        // (The wide end of the 2D polyline covers it at (30, 30).)
        {{seg(0, 0, 29, 29), seg(31, 31, 125, 125)}, kRed, "ray from its base point on"},
        {{seg(-10, 50, 170, 50)}, kBlue, "construction line across the view"},
        {{bulge(10, 10, 30, 10, 0.5), seg(30, 10, 30, 30)}, kGreen, "2D polyline"},
        {{seg(40, 10, 60, 10), seg(60, 10, 60, 30)}, kCyan, "3D polyline seen from above"},
        {{seg(70, 30, 80, 10), seg(80, 10, 90, 10)}, kMagenta, "leader"},
        {mline, kBlack, "multiline"},
        {mesh, aci(30), "polygon mesh"},
        {rectangle(140, 60, 150, 70), aci(140), "polyface mesh"},
        {rectangle(60, 60, 80, 70), kBlack, "image frame"},
        {minsert, kBlack, "block inserted in rows and columns"},
    };
    Allowed ok(p);
    for (const Coloured& k : kinds) {
      expectDrawn(p, m, k.prims, k.colour, k.what);
      ok.add(k.prims, m);
    }
    ok.add({seg(29, 29, 31, 31)}, m);
    expectFilled(p, m, grid(100.3, 0.3, 109.7, 9.7), kYellow, "trace");
    ok.addBox(m, 100, 0, 110, 10);
    // The second polyline segment is one unit wide.
    expectFilled(p, m, {{29.7, 20}, {30.3, 20}}, kGreen, "2D polyline width");
    EXPECT_FALSE(p.is(int(std::lround(m.px(29))), int(std::lround(m.py(20))), kGreen));
    ok.addBox(m, 29.5, 10, 30.5, 30);
    // The leader's arrowhead: the style's 2.5 long, filled, its tip on the
    // first vertex.
    double len = std::hypot(10, 20);
    expectFilled(p, m, {{70 + 1.8 * 10 / len, 30 - 1.8 * 20 / len}}, kMagenta, "leader arrowhead");
    ok.addBox(m, 69, 27.4, 71.7, 30.5);
    expectNothingElse(p, ok);
  });
}

// ---- linetypes and lineweights ---------------------------------------------------------------

TEST(GsReferenceTest, LinetypeDashesHaveThePatternLengthsTimesTheScale) {
  // The patterns of the drawing's linetypes (dash > 0, gap < 0, dot 0),
  // times LTSCALE 4, starting with the pattern at the line's start.
  struct Line {
    double y;
    std::vector<double> pattern;
    const char* name;
  } lines[] = {
      {0, {}, "CONTINUOUS"},
      {10, {1.27, -0.254}, "DASHED"},
      {30, {3.175, -0.635, 0.635, -0.635}, "CENTER"},
      {40, {2.54, -0.508, 0, -0.508}, "DASHDOT"},
      {50, {0, -0.508}, "DOT"},
      {60, {3.175, -0.635, 0.635, -0.635, 0.635, -0.635}, "PHANTOM"},
  };
  eachReference("linetypes", [&](const Picture& p, const Map& m) {
    Allowed ok(p);
    for (const Line& l : lines) {
      SCOPED_TRACE(l.name);
      std::vector<Prim> dashes, gaps;
      if (l.pattern.empty()) dashes.push_back(seg(0, l.y, 100, l.y));
      double x = 0;
      for (size_t i = 0; x < 100 && !l.pattern.empty(); i = (i + 1) % l.pattern.size()) {
        double len = std::fabs(l.pattern[i]) * 4, end = std::min(100.0, x + len);
        if (l.pattern[i] >= 0) dashes.push_back(seg(x, l.y, end, l.y));
        // Gap pixels more than a pixel and a half from the dashes' ends.
        else if (end - x > m.units(3.5))
          gaps.push_back(seg(x + m.units(1.5), l.y, end - m.units(1.5), l.y));
        x = end;
      }
      expectDrawn(p, m, dashes, kBlack, "dashes");
      long inkedInGaps = 0;
      for (const Prim& g : gaps)
        for (Pt q : samples(g, m)) inkedInGaps += inkNear(p, m, q, kBlack, 0);
      EXPECT_EQ(inkedInGaps, 0);
      EXPECT_FALSE(gaps.empty() && !l.pattern.empty());
      ok.add({seg(0, l.y, 100, l.y)}, m);
    }
    // The dashed circle and the centre-lined arc: broken, mostly drawn.
    for (const Prim& c : {arc(130, 35, 30), arc(130, 35, 20, 0, 180)}) {
      std::vector<Pt> s = samples(c, m);
      long on = 0;
      for (Pt q : s) on += inkNear(p, m, q, kBlack);
      EXPECT_GT(on, long(s.size()) * 6 / 10) << c.r;
      EXPECT_LT(on, long(s.size()) * 96 / 100) << c.r;
      ok.add({c}, m);
    }
    expectNothingElse(p, ok);
  });
}

TEST(GsReferenceTest, LineweightsAreDrawnAtTheirWidthInPixels) {
  // Lineweights in hundredths of a millimetre at 96 pixels an inch, at
  // least a pixel.
  struct Case {
    double y;
    int weight, pixels;
  } cases[] = {{0, 0, 1}, {10, 13, 1}, {20, 25, 1}, {30, 50, 2}, {40, 100, 4}, {50, 200, 8}};
  eachReference("lineweights", [&](const Picture& p, const Map& m) {
    int x = int(std::lround(m.px(50)));
    for (const Case& c : cases) {
      int y = int(std::lround(m.py(c.y))), rows = 0;
      for (int dy = -8; dy <= 8; ++dy) rows += p.is(x, y + dy, kBlack);
      EXPECT_EQ(rows, c.pixels) << "lineweight " << c.weight;
    }
  });
}

// ---- hatches and fills -------------------------------------------------------------------------

// The lines of a pattern family (through the origin at an angle, spacing
// apart) inside a box or a circle.
std::vector<Prim> patternLines(double angle, double spacing, double x0, double y0, double x1, double y1,
                               bool circle) {
  double a = angle * M_PI / 180, dx = std::cos(a), dy = std::sin(a), nx = -dy, ny = dx;
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, r = (x1 - x0) / 2;
  std::vector<Prim> out;
  for (int k = -100; k <= 100; ++k) {
    // Points k * spacing * n + t * d; t where the line is inside.
    double px = k * spacing * nx, py = k * spacing * ny;
    double t0 = -1e9, t1 = 1e9;
    if (circle) {
      double ox = px - cx, oy = py - cy, b = ox * dx + oy * dy, c = ox * ox + oy * oy - r * r, disc = b * b - c;
      if (disc <= 0) continue;
      t0 = -b - std::sqrt(disc);
      t1 = -b + std::sqrt(disc);
    } else {
      const double lo[2] = {x0, y0}, hi[2] = {x1, y1}, o[2] = {px, py}, d[2] = {dx, dy};
      for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < 1e-12) {
          if (o[i] < lo[i] || o[i] > hi[i]) t0 = 1, t1 = 0;
          continue;
        }
        double ta = (lo[i] - o[i]) / d[i], tb = (hi[i] - o[i]) / d[i];
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
      }
    }
    if (t1 - t0 > 1e-6) out.push_back(seg(px + t0 * dx, py + t0 * dy, px + t1 * dx, py + t1 * dy));
  }
  return out;
}

// The parts of the shapes more than a margin inside a box or a circle.
std::vector<Prim> inset(const std::vector<Prim>& lines, double x0, double y0, double x1, double y1, bool circle,
                        double margin) {
  std::vector<Prim> out;
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, r = (x1 - x0) / 2 - margin;
  for (const Prim& l : lines) {
    double len = std::hypot(l.b.x - l.a.x, l.b.y - l.a.y);
    if (len <= 2 * margin) continue;
    double ux = (l.b.x - l.a.x) / len, uy = (l.b.y - l.a.y) / len;
    Prim s = seg(l.a.x + ux * margin, l.a.y + uy * margin, l.b.x - ux * margin, l.b.y - uy * margin);
    bool inside = true;
    for (Pt q : {s.a, s.b})
      inside = inside && (circle ? std::hypot(q.x - cx, q.y - cy) <= r + 1e-9
                                 : q.x >= x0 + margin - 1e-9 && q.x <= x1 - margin + 1e-9 &&
                                       q.y >= y0 + margin - 1e-9 && q.y <= y1 - margin + 1e-9);
    if (inside) out.push_back(s);
  }
  return out;
}

TEST(GsReferenceTest, HatchPatternLinesLieAtTheirAngleAndSpacingAndFillsFillTheirLoops) {
  eachReference("hatches", [](const Picture& p, const Map& m) {
    double edge = m.units(2);
    // ANSI31 at scale 2: lines at 45 degrees, 3.175 times 2 apart.
    std::vector<Prim> ansi = patternLines(45, 6.35, 50, 0, 90, 40, false);
    expectDrawn(p, m, inset(ansi, 50, 0, 90, 40, false, edge), kBlack, "ANSI31 lines");
    // NET at scale 3 turned 30 degrees: lines at 30 and 120 degrees, 9.525
    // apart, inside the circle.
    std::vector<Prim> net = patternLines(30, 9.525, 100, 0, 140, 40, true);
    std::vector<Prim> net2 = patternLines(120, 9.525, 100, 0, 140, 40, true);
    net.insert(net.end(), net2.begin(), net2.end());
    expectDrawn(p, m, inset(net, 100, 0, 140, 40, true, edge), kBlack, "NET lines");
    // The solid fill: its outer loop red, its inner loop a hole.
    std::vector<Pt> ring, hole = grid(11, 11, 29, 29);
    for (Pt q : grid(1, 1, 39, 39, 12))
      if (q.x < 9 || q.x > 31 || q.y < 9 || q.y > 31) ring.push_back(q);
    expectFilled(p, m, ring, kRed, "solid fill");
    expectFilled(p, m, hole, kWhite, "its hole");
    // The gradient from red on the left to blue on the right.
    int y = int(std::lround(m.py(55)));
    OdUInt32 prev = p.at(int(std::lround(m.px(5))), y);
    EXPECT_GT(int(prev >> 16), 200);
    EXPECT_LT(int(prev & 0xFF), 60);
    for (double x = 6; x <= 35; x += 1) {
      OdUInt32 v = p.at(int(std::lround(m.px(x))), y);
      EXPECT_LE(int(v >> 16), int(prev >> 16)) << x;
      EXPECT_GE(int(v & 0xFF), int(prev & 0xFF)) << x;
      prev = v;
    }
    EXPECT_LT(int(prev >> 16), 60);
    EXPECT_GT(int(prev & 0xFF), 200);
    // Nothing but the pattern lines, the fills and the gradient.
    Allowed ok(p);
    ok.add(ansi, m);
    ok.add(net, m);
    ok.addBox(m, 0, 0, 40, 40);
    ok.addBox(m, 0, 50, 40, 90);
    expectNothingElse(p, ok);
  });
}

// ---- texts ------------------------------------------------------------------------------------

// A text's box in units of its height: the advance, the ink from the
// first glyph's left to the last one's right, the top and bottom of the
// ink.
struct TextMetrics {
  double advance = 0, inkLeft = 0, inkRight = 0, top = -1e9, bottom = 1e9;
  bool inked = false;
  void add(double left, double right, double top_, double bottom_) {
    if (!inked) inkLeft = advance + left;
    inked = true;
    inkRight = advance + right;
    top = std::max(top, top_);
    bottom = std::min(bottom, bottom_);
  }
};

// FreeType's own metrics of the font a drawing's Arial maps to, in units
// of the font's capital height (a TrueType text's height).
class FreeTypeFont {
 public:
  FreeTypeFont() {
    OdString file = odFontConfigMatch(odFontSubstitute(L"Arial"), false, false);
    if (file.isEmpty() || FT_Init_FreeType(&m_lib) != 0) return;
    if (FT_New_Face(m_lib, file.utf8().c_str(), 0, &m_face) != 0) m_face = nullptr;
    if (!m_face) return;
    TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
    if (os2 && os2->sCapHeight > 0) m_cap = os2->sCapHeight;
  }
  ~FreeTypeFont() {
    if (m_face) FT_Done_Face(m_face);
    if (m_lib) FT_Done_FreeType(m_lib);
  }
  bool ok() const { return m_face && m_cap > 0; }
  TextMetrics measure(const wchar_t* text) const {
    TextMetrics t;
    for (const wchar_t* c = text; *c; ++c) {
      if (FT_Load_Char(m_face, FT_ULong(*c), FT_LOAD_NO_SCALE) != 0) continue;
      const FT_Glyph_Metrics& g = m_face->glyph->metrics;
      if (g.width > 0)
        t.add(g.horiBearingX / m_cap, (g.horiBearingX + g.width) / m_cap, g.horiBearingY / m_cap,
              (g.horiBearingY - g.height) / m_cap);
      t.advance += m_face->glyph->advance.x / m_cap;
    }
    return t;
  }

 private:
  FT_Library m_lib = nullptr;
  FT_Face m_face = nullptr;
  double m_cap = 0;
};

// The strokes of a compiled shape font's glyphs (checked against their
// stroke data by the fonts' own tests), in units of the text height.
TextMetrics shapeFontMetrics(const OdString& font, const wchar_t* text) {
  TextMetrics t;
  OdFontPtr f = odFontLoad(font);
  if (!f) return t;
  for (const wchar_t* c = text; *c; ++c) {
    OdFontGlyph g;
    if (!f->glyph(*c, g)) continue;
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const OdFontContour& k : g.contours)
      for (const OdGePoint2d& q : k.points)
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    if (x1 >= x0) t.add(x0, x1, y1, y0);
    t.advance += g.advance;
  }
  return t;
}

// The box of a text's black pixels, in drawing units (right and bottom at
// the far side of their pixels' centres).
struct Box {
  double x0, y0, x1, y1;
  bool empty;
};
Box textInk(const Picture& p, const Map& m, double x0, double y0, double x1, double y1) {
  InkBox b = inkBox(p, m, x0, y0, x1, y1, kBlack);
  Box out{0, 0, 0, 0, b.empty()};
  if (b.empty()) return out;
  out.x0 = m.win.x0 + b.x0 / m.s;
  out.x1 = m.win.x0 + b.x1 / m.s;
  out.y1 = m.win.y1 - b.y0 / m.s;
  out.y0 = m.win.y1 - b.y1 / m.s;
  return out;
}

const wchar_t* kAligned[] = {L"Align LEFT 123",     L"Align CENTER 123",        L"Align RIGHT 123",
                             L"Align MIDDLE 123",   L"Align TOP_LEFT 123",      L"Align MIDDLE_CENTER 123",
                             L"Align BOTTOM_RIGHT 123"};
enum Horz { kLeft, kCenter, kRight };
enum Vert { kBase, kMidInk, kTop, kMidCap, kBottom };
const struct {
  Horz h;
  Vert v;
} kAlignments[] = {{kLeft, kBase},   {kCenter, kBase},   {kRight, kBase},  {kCenter, kMidInk},
                   {kLeft, kTop},    {kCenter, kMidCap}, {kRight, kBottom}};

// The texts of a text drawing, 2.5 high: seven alignments at (40, 0),
// (40, -6)..., aligned and fit texts between (0, y) and (60, y); each one's
// ink where its alignment and its font's metrics put it.
template <typename Measure>
void textsWhereTheirAlignmentPutsThem(const char* name, Measure measure) {
  const double h = 2.5;
  eachReference(name, [&](const Picture& p, const Map& m) {
    double px = m.units(1.5);  // a pixel and a half, in drawing units
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(OdString(kAligned[i]).utf8());
      TextMetrics t = measure(kAligned[i]);
      double y = -6.0 * i;
      double startX = 40 - (kAlignments[i].h == kCenter ? t.advance * h / 2 : kAlignments[i].h == kRight ? t.advance * h : 0);
      double startY = y;
      switch (kAlignments[i].v) {
        case kMidInk: startY = y - (t.top + t.bottom) / 2 * h; break;
        case kTop: startY = y - h; break;
        case kMidCap: startY = y - h / 2; break;
        // The lowest point of the text's own glyphs on the line.
        case kBottom: startY = y - t.bottom * h; break;
        default: break;
      }
      double left = startX + t.inkLeft * h, right = startX + t.inkRight * h;
      // (Just over the tolerance round the expected ink: the texts lie close.)
      double margin = px * 1.1;
      Box b = textInk(p, m, -30, startY + t.bottom * h - margin, 126, startY + t.top * h + margin);
      ASSERT_FALSE(b.empty);
      EXPECT_NEAR(b.x0, left, px);
      EXPECT_NEAR(b.x1, right, px);
      // The extents within 1% (and the pixels' rounding) of the font's.
      EXPECT_NEAR(b.x1 - b.x0, right - left, (right - left) * 0.01 + px);
      EXPECT_NEAR(b.y1, startY + t.top * h, px);
      EXPECT_NEAR(b.y0, startY + t.bottom * h, px);
    }
    // Aligned: the advance fills the width, the height follows.
    TextMetrics a = measure(L"ALIGNED");
    double ha = 60 / a.advance;
    Box b = textInk(p, m, -30, -56 + a.bottom * ha - 0.5, 126, -56 + a.top * ha + 0.5);
    EXPECT_NEAR(b.x0, a.inkLeft * ha, px);
    EXPECT_NEAR(b.x1, 60 - (a.advance - a.inkRight) * ha, px);
    EXPECT_NEAR(b.y1, -56 + a.top * ha, px);
    // Fit: the same width at the text's own height.
    TextMetrics f = measure(L"FIT");
    double sx = 60 / (f.advance * h);
    b = textInk(p, m, -30, -66 + f.bottom * h - 0.4, 126, -66 + f.top * h + 0.4);
    EXPECT_NEAR(b.x0, f.inkLeft * h * sx, px);
    EXPECT_NEAR(b.x1, 60 - (f.advance - f.inkRight) * h * sx, px);
    EXPECT_NEAR(b.y1, -66 + f.top * h, px);
  });
}

TEST(GsReferenceTest, TrueTypeTextsLieWhereTheirAlignmentAndFreeTypeMetricsPutThem) {
  FreeTypeFont ft;
  ASSERT_TRUE(ft.ok());
  textsWhereTheirAlignmentPutsThem("text_ttf", [&](const wchar_t* text) { return ft.measure(text); });
}

TEST(GsReferenceTest, ShapeFontTextsLieWhereTheirAlignmentAndStrokesPutThem) {
  for (const char* font : {"txt", "simplex"})
    textsWhereTheirAlignmentPutsThem(font == std::string("txt") ? "text_shx" : "text_simplex",
                                     [&](const wchar_t* text) { return shapeFontMetrics(OdString(font), text); });
}

TEST(GsReferenceTest, ParagraphTextWrapsInsideItsWidth) {
  for (const char* name : {"text_ttf", "text_shx", "text_simplex"})
    eachReference(name, [](const Picture& p, const Map& m) {
      // The paragraph starts at (0, -86), 40 wide: its ink stays inside
      // and spreads over several lines.
      Box b = textInk(p, m, -30, -108, 126, -85);
      ASSERT_FALSE(b.empty);
      EXPECT_GE(b.x0, -m.units(1.5));
      EXPECT_LE(b.x1, 40 + m.units(1.5));
      int lines = 0;
      bool in = false;
      for (int y = int(std::lround(m.py(-85))); y <= int(std::lround(m.py(-108))) && y < p.h; ++y) {
        bool ink = false;
        for (int x = 0; x < p.w && !ink; ++x) ink = p.is(x, y, kBlack);
        lines += ink && !in;
        in = ink;
      }
      EXPECT_GE(lines, 3);
    });
}

// ---- a block with attributes, a viewport, a dimension --------------------------------------------

TEST(GsReferenceTest, BlockReferencesShowTheirBlockScaledTurnedAndWithTheirAttributes) {
  eachReference("block", [](const Picture& p, const Map& m) {
    Allowed ok(p);
    const OdUInt32 colours[] = {kRed, kYellow, kGreen};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      double bx = 20.0 * i, s = 1 + 0.5 * i, r = 15.0 * i * M_PI / 180, c = std::cos(r), sn = std::sin(r);
      auto at = [&](double x, double y) { return Pt{bx + s * (x * c - y * sn), s * (x * sn + y * c)}; };
      // The circle on layer 0 in the reference's layer colour; the line by
      // block in the reference's colour.
      std::vector<Prim> circle = {arc(bx, 0, 5 * s)};
      Pt a = at(-5, 0), b = at(5, 0);
      std::vector<Prim> line = {seg(a.x, a.y, b.x, b.y)};
      expectDrawn(p, m, circle, kBlack, "circle");
      expectDrawn(p, m, line, colours[i], "line by block");
      ok.add(circle, m);
      ok.add(line, m);
      // The attribute's text P0, P1, P2 from (0, -8) of the block, 2 high.
      double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
      for (Pt q : {at(-0.3, -8.3), at(3.5, -8.3), at(3.5, -5.7), at(-0.3, -5.7)}) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
      }
      InkBox text = inkBox(p, m, x0, y0, x1, y1, kBlack);
      EXPECT_FALSE(text.empty());
      EXPECT_GE(text.x1 - text.x0, int(2 * s * m.s)) << "two characters, 2 high each";
      ok.addBox(m, x0, y0, x1, y1);
    }
    expectNothingElse(p, ok);
  });
}

TEST(GsReferenceTest, ViewportShowsTheModelAtItsScaleCutAtItsFrame) {
  eachReference("viewport", [](const Picture& p, const Map& m) {
    // The viewport (120 by 90 at (100, 100) on the sheet) shows 50 units of
    // the model's height round (0, 0): 1.8 sheet units to a model unit.
    auto sheet = [](double x, double y) { return Pt{100 + 1.8 * x, 100 + 1.8 * y}; };
    Pt a = sheet(-20, -20), b = sheet(20, 20);
    std::vector<Prim> frame = rectangle(40, 55, 160, 145), circle = {arc(100, 100, 18)};
    std::vector<Prim> red = {seg(a.x, a.y, b.x, b.y)}, green = {seg(40, 109, 160, 109)}, edge = {seg(0, 0, 200, 0)};
    expectDrawn(p, m, frame, kBlack, "viewport frame");
    expectDrawn(p, m, circle, kBlack, "model circle");
    expectDrawn(p, m, red, kRed, "model line");
    expectDrawn(p, m, {seg(41, 109, 159, 109)}, kGreen, "long model line inside the frame");
    expectDrawn(p, m, edge, kBlack, "sheet line");
    // The long line stops at the frame.
    InkBox g = inkBox(p, m, -10, 100, 290, 118, kGreen);
    EXPECT_GE(g.x0, int(std::lround(m.px(40))));
    EXPECT_LE(g.x1, int(std::lround(m.px(160))));
    Allowed ok(p);
    for (auto* prims : {&frame, &circle, &red, &green, &edge}) ok.add(*prims, m);
    ok.addBox(m, 10, 179, 30, 186);  // the sheet's text
    EXPECT_FALSE(inkBox(p, m, 10, 179, 30, 186, kBlack).empty());
    expectNothingElse(p, ok);
  });
}

TEST(GsReferenceTest, DimensionShowsItsLinesArrowsAndMeasurement) {
  eachReference("dimension", [](const Picture& p, const Map& m) {
    std::vector<Prim> lines = {seg(0, 0, 50, 0), seg(0, 1, 0, 13.5), seg(50, 1, 50, 13.5), seg(3, 12, 47, 12)};
    expectDrawn(p, m, lines, kBlack, "dimension lines");
    // Filled arrows 3 long at both ends, pointing outwards.
    expectFilled(p, m, {{1.5, 12}, {2.5, 12}, {48.5, 12}, {47.5, 12}}, kBlack, "arrow");
    EXPECT_FALSE(p.is(int(std::lround(m.px(2.5))), int(std::lround(m.py(13))), kBlack)) << "arrows are narrow";
    // The measurement "50" centred above the dimension line, 3 high.
    Box t = textInk(p, m, 15, 12.6, 35, 17);
    ASSERT_FALSE(t.empty);
    EXPECT_NEAR((t.x0 + t.x1) / 2, 25, 0.5);
    EXPECT_NEAR(t.y1 - t.y0, 3, m.units(2));
    Allowed ok(p);
    ok.add(lines, m);
    ok.addBox(m, 0, 11.4, 3, 12.6);
    ok.addBox(m, 47, 11.4, 50, 12.6);
    ok.addBox(m, 15, 12.6, 35, 17);
    expectNothingElse(p, ok);
  });
}

TEST(GsReferenceTest, ImagesShowTheirPixelsUprightAndTurnedInsideTheirFrames) {
  // An image of 8 by 4 pixels, red and green over blue and yellow, 40 by 20
  // at the origin and again at (60, 0) turned by 30 degrees.
  eachReference("image", [](const Picture& p, const Map& m) {
    double c = std::cos(M_PI / 6), sn = std::sin(M_PI / 6);
    struct Placed {
      Pt o, u, v;
    } images[] = {{{0, 0}, {40, 0}, {0, 20}}, {{60, 0}, {40 * c, 40 * sn}, {-20 * sn, 20 * c}}};
    Allowed ok(p);
    for (const Placed& im : images) {
      auto at = [&](double a, double b) { return Pt{im.o.x + im.u.x * a + im.v.x * b, im.o.y + im.u.y * a + im.v.y * b}; };
      struct Quadrant {
        double a0, b0;
        OdUInt32 colour;
      } quadrants[] = {{0, 0.5, kRed}, {0.5, 0.5, kGreen}, {0, 0, kBlue}, {0.5, 0, kYellow}};
      // A pixel and a half inside each quadrant, in the image's units.
      double ia = m.units(1.5) / 40, ib = m.units(1.5) / 20;
      for (const Quadrant& q : quadrants) {
        std::vector<Pt> pts;
        for (int i = 0; i <= 6; ++i)
          for (int j = 0; j <= 6; ++j)
            pts.push_back(at(q.a0 + ia + (0.5 - 2 * ia) * i / 6, q.b0 + ib + (0.5 - 2 * ib) * j / 6));
        expectFilled(p, m, pts, q.colour, "image quadrant");
      }
      std::vector<Prim> frame;
      Pt corners[4] = {at(0, 0), at(1, 0), at(1, 1), at(0, 1)};
      for (int k = 0; k < 4; ++k) frame.push_back(seg(corners[k].x, corners[k].y, corners[(k + 1) % 4].x, corners[(k + 1) % 4].y));
      expectDrawn(p, m, frame, kBlack, "image frame");
      for (int k = 0; k <= 40; ++k) {
        Pt a = at(0, k / 40.0), b = at(1, k / 40.0);
        ok.add({seg(a.x, a.y, b.x, b.y)}, m);
      }
    }
    expectNothingElse(p, ok);
  });
}

}  // namespace
