// The metafile to block converter: polylines and texts from the records,
// the colours and fonts the played records select, the block and style
// names, and the metafiles that give nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Db2dPolyline.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbText.h"
#include "DbTextStyleTable.h"
#include "DbVertex.h"
#include "HxEdTestHost.h"
#include "hxmdPasteMetaFile.h"

namespace {

std::string narrow(const std::wstring& t) { return OdString(t.c_str()).utf8().c_str(); }

class MetafileConvert : public ::testing::Test {
 protected:
  OdDbDatabase* db() { return host.database(); }
  // Converts the metafile the writer made; the block's entities.
  std::vector<OdDbEntityPtr> convert(const HxEmfWriter& w, OdDbObjectId* block = nullptr, std::wstring* said = nullptr) {
    const std::vector<BYTE> bytes = w.finish();
    HENHMETAFILE mf = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    EXPECT_NE(mf, nullptr);
    OdDbObjectId id;
    HxEdRunResult r = host.call([&] {
      CPasteMetaFileProcess process(db());
      id = process.convert(mf);
    });
    DeleteEnhMetaFile(mf);
    if (block) *block = id;
    if (said) *said = r.transcript;
    std::vector<OdDbEntityPtr> out;
    if (id.isNull()) return out;
    OdDbBlockTableRecordPtr rec = id.safeOpenObject();
    for (OdDbObjectIteratorPtr it = rec->newIterator(); !it->done(); it->step()) out.push_back(it->entity());
    return out;
  }
  static std::vector<POINT> pts(std::initializer_list<std::pair<int, int>> list) {
    std::vector<POINT> v;
    for (const auto& p : list) v.push_back(POINT{p.first, p.second});
    return v;
  }
  HxEdTestHost host;
};

TEST_F(MetafileConvert, PolylinesFromLineAndPolygonRecords) {
  HxEmfWriter w;
  w.setHandles(2);
  w.createPen(1, PS_SOLID, RGB(255, 0, 0));
  w.selectObject(1);
  w.polyline(EMR_POLYGON, pts({{0, 0}, {10, 0}}));          // two points: open
  w.polyline16(EMR_POLYGON16, pts({{0, 0}, {10, 0}, {10, 10}}));  // closed
  w.point(EMR_MOVETOEX, 5, 5);
  w.point(EMR_LINETO, 5, 15);
  w.polyPolyline(EMR_POLYPOLYLINE, {pts({{0, 0}, {1, 1}}), pts({{2, 2}, {3, 3}, {4, 4}})});
  const auto e = convert(w);
  ASSERT_EQ(e.size(), 5u);
  struct Want {
    bool closed;
    int vertices;
  } want[] = {{false, 2}, {true, 3}, {false, 2}, {false, 2}, {false, 3}};
  for (size_t i = 0; i < e.size(); ++i) {
    OdDb2dPolylinePtr pl = OdDb2dPolyline::cast(e[i].get());
    ASSERT_FALSE(pl.isNull()) << i;
    EXPECT_EQ(pl->isClosed(), want[i].closed) << i;
    int n = 0;
    OdGePoint3d first;
    for (OdDbObjectIteratorPtr v = pl->vertexIterator(); !v->done(); v->step()) {
      if (n == 0) first = OdDb2dVertexPtr(OdDb2dVertex::cast(v->entity().get()))->position();
      ++n;
    }
    EXPECT_EQ(n, want[i].vertices) << i;
    // The pen's red; metafile Y grows downwards.
    EXPECT_EQ(pl->color().red(), 255) << i;
    if (i == 2) {
      EXPECT_TRUE(first.isEqualTo(OdGePoint3d(5, -5, 0))) << first.x << "," << first.y;
    }
  }
}

TEST_F(MetafileConvert, TextWithAStyleForItsFont) {
  HxEmfWriter w;
  w.setHandles(2);
  w.createFont(1, -16, 700, 0, 0, L"Arial");
  w.selectObject(1);
  w.textOutW(10, 20, L"Hello");
  w.textOutA(10, 40, "abc");
  const auto e = convert(w);
  ASSERT_EQ(e.size(), 2u);
  OdDbTextPtr t = OdDbText::cast(e[0].get());
  ASSERT_FALSE(t.isNull());
  EXPECT_EQ(t->textString(), OdString(L"Hello"));
  // |MulDiv(-16, 72, 96)| at scale 1, placed below its reference point.
  EXPECT_NEAR(t->height(), 12, 1e-9);
  EXPECT_TRUE(t->position().isEqualTo(OdGePoint3d(10, -32, 0))) << t->position().x << "," << t->position().y;
  EXPECT_EQ(OdDbTextPtr(OdDbText::cast(e[1].get()))->textString(), OdString(L"abc"));
  OdDbTextStyleTablePtr styles = db()->getTextStyleTableId().safeOpenObject();
  EXPECT_TRUE(styles->has(L"WMF-System0"));
  ASSERT_TRUE(styles->has(L"WMF-Arial0"));
  EXPECT_EQ(t->textStyle(), styles->getAt(L"WMF-Arial0", false));
}

TEST_F(MetafileConvert, BlocksAndStylesNumberedPerConversion) {
  for (int i = 0; i < 2; ++i) {
    HxEmfWriter w;
    w.setHandles(2);
    w.createFont(1, -16, 400, 0, 0, L"Arial");
    w.selectObject(1);
    w.textOutW(0, 0, L"x");
    OdDbObjectId block;
    convert(w, &block);
    ASSERT_FALSE(block.isNull());
    EXPECT_EQ(OdDbBlockTableRecordPtr(block.safeOpenObject())->getName(), OdString(i == 0 ? L"WMF0" : L"WMF1"));
  }
  OdDbTextStyleTablePtr styles = db()->getTextStyleTableId().safeOpenObject();
  EXPECT_TRUE(styles->has(L"WMF-System0"));
  EXPECT_TRUE(styles->has(L"WMF-System1"));
  // The same font finds its style again.
  EXPECT_FALSE(styles->has(L"WMF-Arial1"));
}

TEST_F(MetafileConvert, NothingToConvert) {
  struct Case {
    const char* name;
    std::function<void(HxEmfWriter&)> fill;
  } cases[] = {
      {"rectangles and ellipses only", [](HxEmfWriter& w) {
         w.empty(EMR_RECTANGLE);
         w.empty(EMR_ELLIPSE);
       }},
      {"a filled path", [](HxEmfWriter& w) {
         w.empty(EMR_BEGINPATH);
         w.polyline(EMR_POLYLINE, pts({{0, 0}, {5, 5}}));
         w.empty(EMR_ENDPATH);
         w.empty(EMR_FILLPATH);
       }},
  };
  for (const Case& c : cases) {
    HxEmfWriter w;
    c.fill(w);
    OdDbObjectId block;
    std::wstring said;
    EXPECT_TRUE(convert(w, &block, &said).empty()) << c.name;
    EXPECT_TRUE(block.isNull()) << c.name;
    EXPECT_NE(said.find(L"没有任何对象可供转换."), std::wstring::npos) << c.name << ": " << narrow(said);
  }
  EXPECT_FALSE(OdDbBlockTablePtr(db()->getBlockTableId().safeOpenObject())->has(L"WMF0"));
  // A stroked path gives its figures.
  HxEmfWriter w;
  w.empty(EMR_BEGINPATH);
  w.polyline(EMR_POLYGON, pts({{0, 0}, {5, 0}, {5, 5}}));
  w.empty(EMR_ENDPATH);
  w.empty(EMR_STROKEPATH);
  EXPECT_EQ(convert(w).size(), 1u);
}

TEST(Metafiles, MalformedBytesAreRefused) {
  HxEmfWriter w;
  w.polyline(EMR_POLYLINE, {POINT{0, 0}, POINT{1, 1}});
  std::vector<BYTE> good = w.finish();
  HENHMETAFILE mf = SetEnhMetaFileBits(UINT(good.size()), good.data());
  EXPECT_NE(mf, nullptr);
  EXPECT_EQ(GetEnhMetaFileBits(mf, 0, nullptr), UINT(good.size()));
  DeleteEnhMetaFile(mf);
  struct Case {
    const char* name;
    std::function<void(std::vector<BYTE>&)> spoil;
  } cases[] = {
      {"no signature", [](std::vector<BYTE>& b) { b[40] = 0; }},
      {"a record longer than the data", [](std::vector<BYTE>& b) { b[88 + 4] = 0xF0; }},
      {"a size not a multiple of 4", [](std::vector<BYTE>& b) { b[88 + 4] += 2; }},
      {"no end record", [](std::vector<BYTE>& b) { b.resize(b.size() - 20); }},
      {"too short", [](std::vector<BYTE>& b) { b.resize(40); }},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> b = good;
    c.spoil(b);
    EXPECT_EQ(SetEnhMetaFileBits(UINT(b.size()), b.data()), nullptr) << c.name;
  }
}

}  // namespace
