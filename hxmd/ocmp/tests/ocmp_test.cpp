// The overlap compare engine on curves built here, the settings record and
// its colour chunks, and the path checks of the OCMP dialog.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSpline.h"
#include "DbSymbolTable.h"
#include "DbXrecord.h"
#include "RxClass.h"
#include "HxEdTestHost.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdModule.h"
#include "hxmdOcmp.h"

namespace fs = std::filesystem;

namespace {

const double kPi = 3.14159265358979323846;

class OverlapEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
    settings.setDefaults(db());
  }
  void TearDown() override { hxmdUnloadStep(); }
  OdDbDatabase* db() { return host.database(); }
  OdDbObjectId add(OdDbEntity* e) {
    e->setDatabaseDefaults(db());
    OdDbBlockTableRecordPtr ms = db()->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    return ms->appendOdDbEntity(e);
  }
  OdDbObjectId line(double x0, double y0, double x1, double y1) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(x0, y0, 0));
    l->setEndPoint(OdGePoint3d(x1, y1, 0));
    return add(l.get());
  }
  OdDbObjectId circle(double x, double y, double r) {
    OdDbCirclePtr c = OdDbCircle::createObject();
    c->setCenter(OdGePoint3d(x, y, 0));
    c->setRadius(r);
    return add(c.get());
  }
  OdDbObjectId arc(double x, double y, double r, double a0, double a1) {
    OdDbArcPtr a = OdDbArc::createObject();
    a->setCenter(OdGePoint3d(x, y, 0));
    a->setRadius(r);
    a->setStartAngle(a0);
    a->setEndAngle(a1);
    return add(a.get());
  }
  OdDbObjectId polyline(const std::vector<OdGePoint2d>& points, bool closed) {
    OdDbPolylinePtr p = OdDbPolyline::createObject();
    for (unsigned i = 0; i < points.size(); ++i) p->addVertexAt(i, points[i]);
    p->setClosed(closed);
    return add(p.get());
  }
  // Compares at the origin, inserting the result at (1000, 0); answers the
  // new entities by class colour: "<kind>:<colour>" strings with their
  // length.
  struct Piece {
    std::string kind;
    int colour;
    double length;
  };
  std::vector<Piece> compare(const OdDbObjectIdArray& base, const OdDbObjectIdArray& other) {
    OdDbObjectIdArray before = modelSpace();
    runOverlapCompare(settings, base, OdGePoint3d::kOrigin, other, OdGePoint3d::kOrigin, false,
                      OdGePoint3d(1000, 0, 0), OdString());
    std::vector<Piece> pieces;
    for (const OdDbObjectId& id : modelSpace()) {
      if (before.contains(id)) continue;
      OdDbCurvePtr c = id.safeOpenObject();
      double end = 0, length = 0;
      c->getEndParam(end);
      c->getDistAtParam(end, length);
      pieces.push_back({c->isA()->name().utf8(), c->colorIndex(), length});
    }
    return pieces;
  }
  OdDbObjectIdArray modelSpace() {
    OdDbObjectIdArray ids;
    OdDbBlockTableRecordPtr ms = db()->getModelSpaceId().safeOpenObject();
    ms->getEntityIds(ids);
    return ids;
  }
  static double total(const std::vector<Piece>& pieces, int colour) {
    double sum = 0;
    for (const Piece& p : pieces)
      if (p.colour == colour) sum += p.length;
    return sum;
  }
  static int count(const std::vector<Piece>& pieces, int colour) {
    int n = 0;
    for (const Piece& p : pieces)
      if (p.colour == colour) ++n;
    return n;
  }

  HxEdTestHost host;
  OcmpSettings settings;
};

// Colours of the classes: base only 2, compare only 1, common 8.
TEST_F(OverlapEngine, Lines) {
  struct Case {
    const char* name;
    double base[4], other[4];
    int baseOnly, compareOnly, common;
    double commonLength;
  } cases[] = {
      {"identical", {0, 0, 10, 0}, {0, 0, 10, 0}, 0, 0, 1, 10},
      {"reversed", {0, 0, 10, 0}, {10, 0, 0, 0}, 0, 0, 1, 10},
      {"short inside long", {3, 0, 5, 0}, {0, 0, 10, 0}, 0, 2, 1, 2},
      {"touching at an end", {0, 0, 5, 0}, {5, 0, 9, 0}, 1, 1, 0, 0},
      {"partly overlapping", {0, 0, 6, 0}, {4, 0, 10, 0}, 1, 1, 1, 2},
      {"parallel apart", {0, 0, 6, 0}, {0, 1, 6, 1}, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    OdDbObjectIdArray base{line(c.base[0], c.base[1], c.base[2], c.base[3])};
    OdDbObjectIdArray other{line(c.other[0], c.other[1], c.other[2], c.other[3])};
    std::vector<Piece> pieces = compare(base, other);
    EXPECT_EQ(count(pieces, 2), c.baseOnly) << c.name;
    EXPECT_EQ(count(pieces, 1), c.compareOnly) << c.name;
    EXPECT_EQ(count(pieces, 8), c.common) << c.name;
    EXPECT_NEAR(total(pieces, 8), c.commonLength, 1e-9) << c.name;
  }
}

TEST_F(OverlapEngine, CirclesAndArcs) {
  // An arc on a circle: the arc is covered; the circle gives the covered
  // stretch and the rest, also when the arc crosses angle zero.
  for (double start : {0.5, -0.5}) {
    OdDbObjectIdArray base{circle(0, 0, 5)};
    OdDbObjectIdArray other{arc(0, 0, 5, start, start + 1.0)};
    std::vector<Piece> pieces = compare(base, other);
    EXPECT_EQ(count(pieces, 1), 0) << start;
    EXPECT_EQ(count(pieces, 8), 1) << start;
    EXPECT_EQ(count(pieces, 2), 1) << start;
    EXPECT_NEAR(total(pieces, 8), 5.0, 1e-6) << start;
    EXPECT_NEAR(total(pieces, 2), 2 * kPi * 5 - 5.0, 1e-6) << start;
  }
  // Two arcs of one circle sharing both ends on opposite sides: no overlap.
  OdDbObjectIdArray upper{arc(0, 0, 3, 0, kPi)};
  OdDbObjectIdArray lower{arc(0, 0, 3, kPi, 2 * kPi)};
  std::vector<Piece> pieces = compare(upper, lower);
  EXPECT_EQ(count(pieces, 8), 0);
  EXPECT_EQ(count(pieces, 2), 1);
  EXPECT_EQ(count(pieces, 1), 1);
  // Equal circles: common once.
  pieces = compare(OdDbObjectIdArray{circle(20, 0, 2)}, OdDbObjectIdArray{circle(20, 0, 2)});
  EXPECT_EQ(count(pieces, 8), 1);
  EXPECT_EQ(pieces.size(), 1u);
}

TEST_F(OverlapEngine, PolylinesAndOtherCurves) {
  // A closed polyline against an identical one: one common polyline.
  std::vector<OdGePoint2d> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  std::vector<Piece> pieces =
      compare(OdDbObjectIdArray{polyline(square, true)}, OdDbObjectIdArray{polyline(square, true)});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].colour, 8);
  EXPECT_NEAR(pieces[0].length, 16, 1e-9);
  // A line equal to the middle segment of a polyline: the line is common;
  // the polyline gives the stretches before and after it.
  std::vector<OdGePoint2d> run{{0, 10}, {3, 10}, {6, 10}, {9, 13}};
  pieces = compare(OdDbObjectIdArray{line(3, 10, 6, 10)}, OdDbObjectIdArray{polyline(run, false)});
  EXPECT_EQ(count(pieces, 8), 1);
  EXPECT_NEAR(total(pieces, 8), 3, 1e-9);
  EXPECT_EQ(count(pieces, 1), 2);
  EXPECT_NEAR(total(pieces, 1), 3 + std::sqrt(18.0), 1e-9);
  // A polyline with an arc segment against an identical one: common once,
  // arc included.
  auto bulged = [&]() {
    OdDbPolylinePtr p = OdDbPolyline::createObject();
    p->addVertexAt(0, OdGePoint2d(0, 20), 1.0);
    p->addVertexAt(1, OdGePoint2d(4, 20));
    p->addVertexAt(2, OdGePoint2d(8, 20));
    return add(p.get());
  };
  pieces = compare(OdDbObjectIdArray{bulged()}, OdDbObjectIdArray{bulged()});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].colour, 8);
  EXPECT_NEAR(pieces[0].length, 2 * kPi + 4, 1e-6);
}

TEST_F(OverlapEngine, WritesANewDrawing) {
  char tmpl[] = "/tmp/hxmd-ocmp-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  fs::path out = fs::path(tmpl) / "ocmp.dwg";
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
  layer->setName(L"COMMONLAYER");
  settings.layerIds[kOcmpCommon] = db()->getLayerTable(OdDb::kForWrite)->add(layer.get());
  layer.release();
  runOverlapCompare(settings, OdDbObjectIdArray{line(0, 0, 5, 0)}, OdGePoint3d::kOrigin,
                    OdDbObjectIdArray{line(0, 0, 5, 0)}, OdGePoint3d::kOrigin, true, OdGePoint3d::kOrigin,
                    OdString(out.string().c_str()));
  OdDbObjectIdArray ids;
  OdDbDatabasePtr written = readCompareDrawing(OdString(out.string().c_str()), ids);
  ASSERT_FALSE(written.isNull());
  ASSERT_EQ(ids.size(), 1u);
  OdDbEntityPtr e = ids[0].safeOpenObject();
  EXPECT_EQ(e->layer(), OdString(L"COMMONLAYER"));
  EXPECT_EQ(e->colorIndex(), 8);
  fs::remove_all(tmpl);
}

TEST(OcmpSettingsChunk, ColoursRoundTripAndBadChunksAreSafe) {
  OdCmColor index;
  index.setColorIndex(5);
  OdCmColor rgb;
  rgb.setRGB(10, 20, 30);
  OdCmColor named;
  named.setRGB(1, 2, 3);
  named.setNames(L"Sky", L"Book");
  struct Case {
    OdCmColor colour;
    size_t size;
  } cases[] = {{index, 24}, {rgb, 38}, {named, 46}};
  for (const Case& c : cases) {
    std::vector<unsigned char> chunk = ocmpColourChunk(c.colour);
    EXPECT_EQ(chunk.size(), c.size);
    int32_t length = 0;
    std::memcpy(&length, chunk.data(), 4);
    EXPECT_EQ(size_t(length), chunk.size());
    OdCmColor back;
    ASSERT_TRUE(ocmpColourFromChunk(chunk.data(), chunk.size(), back));
    EXPECT_EQ(back.color(), c.colour.color());
    EXPECT_EQ(back.colorName(), c.colour.colorName());
    EXPECT_EQ(back.bookName(), c.colour.bookName());
  }
  // Lengths that would wrap a 32-bit sum are refused; the packed value is
  // still taken.
  std::vector<unsigned char> chunk = ocmpColourChunk(named);
  int32_t huge = 0x7FFFFFF0;
  std::memcpy(chunk.data() + 16, &huge, 4);
  OdCmColor back;
  EXPECT_TRUE(ocmpColourFromChunk(chunk.data(), chunk.size(), back));
  EXPECT_TRUE(back.colorName().isEmpty());
  chunk = ocmpColourChunk(named);
  int32_t l1 = 0;
  std::memcpy(&l1, chunk.data() + 16, 4);
  std::memcpy(chunk.data() + 20 + l1, &huge, 4);
  EXPECT_TRUE(ocmpColourFromChunk(chunk.data(), chunk.size(), back));
  EXPECT_FALSE(ocmpColourFromChunk(chunk.data(), 23, back));
}

TEST_F(OverlapEngine, SettingsAreKeptOnlyWhereTheyDiffer) {
  auto record = [&]() -> OdDbXrecordPtr {
    OdDbDictionaryPtr nod = db()->getNamedObjectsDictionary();
    OdDbObjectId id = nod->getAt(L"HXAD_OCMP");
    return id.isNull() ? OdDbXrecordPtr() : OdDbXrecordPtr(OdDbXrecord::cast(id.openObject().get()));
  };
  settings.saveToDrawing();
  EXPECT_TRUE(record().isNull());
  settings.colours[kOcmpCompareOnly].setColorIndex(3);
  settings.saveToDrawing();
  OdDbXrecordPtr r = record();
  ASSERT_FALSE(r.isNull());
  ASSERT_EQ(r->items().size(), 2u);
  EXPECT_EQ(r->items()[0].code, 280);
  EXPECT_EQ(r->items()[1].code, 312);
  r.release();
  OcmpSettings again;
  again.setDefaults(db());
  again.loadFromDrawing();
  EXPECT_EQ(again.colours[kOcmpCompareOnly].colorIndex(), 3);
  EXPECT_EQ(again.colours[kOcmpBaseOnly].colorIndex(), 2);
  settings.colours[kOcmpCompareOnly].setColorIndex(1);
  settings.saveToDrawing();
  EXPECT_TRUE(record().isNull());
}

TEST(OcmpPaths, OutputAndInputChecks) {
  HxEdTestHost host;
  char tmpl[] = "/tmp/hxmd-ocmp-path-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string dir = tmpl;
  std::ofstream(dir + "/exists.dwg") << "x";
  struct Case {
    std::string path;
    bool forOutput;
    bool ok;
    const wchar_t* says;
  } cases[] = {
      {dir + "/new.dwg", true, true, nullptr},
      {dir + "/a;b.dwg", true, false, L"invalid characters"},
      {dir + "/a|b.dwg", true, false, L"invalid characters"},
      {"plain.dwg", true, false, L"A path to the file must be specified."},
      {dir + "/nofolder/x.dwg", true, false, L"cannot find the specified path"},
      {dir + "/missing.dwg", false, false, L"cannot find the specified path"},
      {dir + "/exists.dwg", false, true, nullptr},
  };
  for (const Case& c : cases) {
    OdString path(c.path.c_str());
    bool ok = true;
    HxEdRunResult r = host.call([&] { ok = checkOutputPath(path, c.forOutput); });
    EXPECT_EQ(ok, c.ok) << c.path;
    if (c.says) {
      EXPECT_NE(r.transcript.find(c.says), std::wstring::npos) << c.path << OdString(r.transcript.c_str()).utf8();
    }
  }
  // An existing output file: replacing it is asked; No keeps the dialog.
  host.answerMessageBoxes({IDNO});
  OdString existing((dir + "/exists.dwg").c_str());
  bool ok = true;
  host.call([&] { ok = checkOutputPath(existing, true); });
  EXPECT_FALSE(ok);
  host.answerMessageBoxes({IDYES});
  host.call([&] { ok = checkOutputPath(existing, true); });
  EXPECT_TRUE(ok);
  fs::remove_all(dir);
}

}  // namespace
