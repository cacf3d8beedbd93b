// The base geometry's traits rules and the slide player.
#include <gtest/gtest.h>

#include <vector>

#include "HxGsGdiDevices.h"
#include "HxGsTestKit.h"

namespace {

// A geometry that keeps what it was told.
class TestGeometry : public HxGiBaseGeometry {
 public:
  void setColor(ODCOLORREF c) override { m_color = c; }
  ODCOLORREF color() const override { return m_color; }
  void setLineWidth(int p) override { m_width = p; }
  int lineWidth() const override { return m_width; }
  void setFill(bool on) override { m_fill = on; }
  bool isFill() const override { return m_fill; }
  void setAlpha(int a) override { m_alpha = a; }
  int alpha() const override { return m_alpha; }
  ODCOLORREF m_color = 0;
  int m_width = 0;
  bool m_fill = false;
  int m_alpha = -1;
};

const ODCOLORREF* palette() { return odcmAcadPalette(0); }

OdCmEntityColor aci(int i) {
  OdCmEntityColor c;
  c.setColorIndex(OdInt16(i));
  return c;
}

}  // namespace

TEST(BaseGeometry, ColourResolution) {
  TestGeometry g;
  g.setPalette(palette());
  struct Case {
    OdCmEntityColor color;
    ODCOLORREF expected;
  } cases[] = {
      {aci(1), palette()[1]},
      {aci(5), palette()[5]},
      {OdCmEntityColor(255, 128, 0), ODRGB(255, 128, 0)},
      {OdCmEntityColor(OdCmEntityColor::kByLayer), palette()[7]},
      {OdCmEntityColor(OdCmEntityColor::kByBlock), palette()[7]},
      {aci(256), palette()[7]},
  };
  for (const Case& c : cases) {
    g.setEntityColor(c.color);
    EXPECT_EQ(g.color(), c.expected) << std::hex << c.color.color();
  }
}

TEST(BaseGeometry, DrawModesAboveThreeKeepTheirColour) {
  TestGeometry g;
  g.setPalette(palette());
  g.setDrawMode(HxGiBaseGeometry::kDrawForeground);
  EXPECT_EQ(g.color(), palette()[7]);
  g.setEntityColor(aci(1));
  EXPECT_EQ(g.color(), palette()[7]);
  g.setDrawMode(HxGiBaseGeometry::kDrawBackground);
  EXPECT_EQ(g.color(), palette()[0]);
  g.setEntityColor(aci(3));
  EXPECT_EQ(g.color(), palette()[0]);
  g.setDrawMode(HxGiBaseGeometry::kDrawNormal);
  g.setEntityColor(aci(3));
  EXPECT_EQ(g.color(), palette()[3]);
}

TEST(BaseGeometry, TransparencyRules) {
  TestGeometry g;
  struct Case {
    OdCmTransparency t;
    bool highlighted;
    int alpha;
  } cases[] = {
      {OdCmTransparency(OdUInt8(100)), false, 100},
      {OdCmTransparency(OdUInt8(255)), false, -1},
      {OdCmTransparency(OdUInt8(100)), true, -1},
      {OdCmTransparency(OdCmTransparency::kByLayer), false, -1},
  };
  for (const Case& c : cases) {
    g.setHighlight(c.highlighted, 0);
    g.setTransparency(c.t);
    EXPECT_EQ(g.alpha(), c.alpha) << int(c.t.alpha()) << " " << c.highlighted;
  }
}

TEST(BaseGeometry, HighlightStyles) {
  TestGeometry g;
  g.setHighlight(true, 2);
  EXPECT_TRUE(g.isHighlighted());
  EXPECT_EQ(g.highlightStyle(), 2);
  g.setHighlight(false, 0);
  g.setHighlight(true, 7);
  EXPECT_EQ(g.highlightStyle(), 0);
  g.setHighlight(false, 0);
  // Style 99 switches transparency display instead of highlighting.
  g.setHighlight(false, 99);
  EXPECT_FALSE(g.isHighlighted());
  EXPECT_FALSE(g.transparencyShown());
  g.setTransparency(OdCmTransparency(OdUInt8(50)));
  EXPECT_EQ(g.alpha(), -1);
  g.setHighlight(true, 99);
  EXPECT_FALSE(g.isHighlighted());
  EXPECT_TRUE(g.transparencyShown());
}

TEST(BaseGeometry, LineweightsFollowWhatTheViewShows) {
  TestGeometry g;
  // Without a view every lineweight is 0 pixels.
  g.setLineWeight(211);
  EXPECT_EQ(g.lineWidth(), 0);
  g.setDefaultLineWeight(25);
  EXPECT_EQ(g.lineWeightToPixels(-3), 0);
  g.setLineWeightsShown(false);
  g.setLineWidth(4);
  g.setLineWeight(100);
  EXPECT_EQ(g.lineWidth(), 4);  // not shown: unchanged
}

TEST(BaseGeometry, FillTypesAndTheFillLock) {
  TestGeometry g;
  g.setFillType(kOdGiFillAlways);
  EXPECT_TRUE(g.isFill());
  g.setFillType(kOdGiFillNever);
  EXPECT_FALSE(g.isFill());
  g.setFillLocked(1);
  g.setFillType(kOdGiFillAlways);
  EXPECT_FALSE(g.isFill());
}

namespace {
struct Recorder : CSlidePlayer {
  struct Item {
    std::string kind;
    int count;
    bool flag;
    int color;
  };
  std::vector<Item> items;
  int color = -1;
  void setColor(const OdCmEntityColor& c) override { color = c.colorIndex(); }
  void polyline(int n, const HxGsDevicePoint*, bool closed) override { items.push_back({"polyline", n, closed, color}); }
  void polygon(int n, const HxGsDevicePoint*, bool filled) override { items.push_back({"polygon", n, filled, color}); }
};
}  // namespace

TEST(SlidePlayer, RecordsWhatTheGeometryDraws) {
  HxGiGDIGeometry g;
  g.setPalette(palette());
  Recorder rec;
  g.setSlideRecorder(&rec);
  HxGsGeometryPlayer2d* p = g.currentPlayer();
  ASSERT_EQ(p, &HxGsSlideGeometryPlayer2d::instance());
  HxGsDevicePoint pts[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  p->setEntityColor(aci(1));
  p->pixel(pts[0]);
  p->setFillMode(0);
  p->polygon(4, pts, true);
  p->setFillMode(1);
  p->polygon(4, pts, true);
  p->segments(2, pts);
  int counts[2] = {2, 2};
  p->polyPolygon(pts, counts, 2);
  ASSERT_EQ(rec.items.size(), 7u);
  EXPECT_EQ(rec.items[0].kind, "polyline");  // a point: one-point polyline
  EXPECT_EQ(rec.items[0].count, 1);
  EXPECT_EQ(rec.items[0].color, 1);
  EXPECT_EQ(rec.items[1].kind, "polygon");
  EXPECT_FALSE(rec.items[1].flag);  // fill off: recorded unfilled
  EXPECT_TRUE(rec.items[2].flag);
  EXPECT_EQ(rec.items[3].kind, "polyline");  // each segment on its own
  EXPECT_EQ(rec.items[3].count, 2);
  EXPECT_EQ(rec.items[4].count, 2);
  EXPECT_EQ(rec.items[5].kind, "polygon");  // each polygon filled
  EXPECT_TRUE(rec.items[5].flag);
  EXPECT_TRUE(rec.items[6].flag);
  g.setSlideRecorder(nullptr);
  EXPECT_EQ(g.currentPlayer(), g.player());
  EXPECT_FALSE(HxGsSlideGeometryPlayer2d::instance().isRecording());
}
