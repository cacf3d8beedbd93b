// The vectorizer: what entities draw through the conveyor, with which
// effective traits; linetype dashes; tessellation to the deviation;
// clipping and transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbHatch.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbLinetypeTable.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "DbSolid.h"
#include "DbText.h"
#include "GiBaseVectorizer.h"
#include "GiContextForDbDatabase.h"
#include "GiGeometrySimplifier.h"
#include "GiOrthoClipper.h"
#include "GiXform.h"
#include "RxObjectImpl.h"

// Registers the graphics classes (the first vectorizer of a process does).
void odgiInitialize();

namespace {

struct Prim {
  bool polygon = false;
  std::vector<OdGePoint3d> pts;
  OdCmEntityColor color;
  OdInt32 lineweight = 0;
  OdDbObjectId layer;
  OdGsMarker marker = -1;
};

// The end of the conveyor: records what reaches it with the effective traits.
class Recorder : public OdGiGeometrySimplifier {
 public:
  std::vector<Prim> prims;
  void add(bool polygon, OdInt32 n, const OdGePoint3d* p) {
    Prim r;
    r.polygon = polygon;
    r.pts.assign(p, p + n);
    const OdGiSubEntityTraits& t = drawContext()->effectiveTraits();
    r.color = t.trueColor();
    r.lineweight = t.lineWeight();
    r.layer = t.layer();
    r.marker = baseSubEntMarker();
    prims.push_back(r);
  }
  void polylineOut(OdInt32 n, const OdGePoint3d* p) override { add(false, n, p); }
  void polygonOut(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d*) override { add(true, n, p); }
};

class Vectorizer : public OdGiBaseVectorizer {
 public:
  Recorder rec;
  double dev = 0.01;
  Vectorizer() {
    output().setDestGeometry(rec);
    rec.setDrawContext(this);
    OdGeDoubleArray d;
    for (int i = 0; i < 5; ++i) d.append(dev);
    rec.setDeviation(d);
  }
  double deviation(const OdGiDeviationType, const OdGePoint3d&) const override { return dev; }
};

class GiVectorizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = OdDbDatabasePtr(new OdDbDatabase(true));
    ctx = OdGiContextForDbDatabase::createObject();
    ctx->setDatabase(db.get());
    vec.setContext(ctx.get());
  }
  OdDbObjectId addLayer(const wchar_t* name, int color, bool off = false, bool frozen = false) {
    OdDbLayerTablePtr t = OdDbLayerTable::cast(db->getLayerTableId().safeOpenObject(OdDb::kForWrite).get());
    OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
    l->setName(name);
    OdCmColor c;
    c.setColorIndex(OdInt16(color));
    l->setColor(c);
    l->setIsOff(off);
    l->setIsFrozen(frozen);
    return t->add(l);
  }
  OdDbObjectId addToModel(OdDbEntity* e) {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    return ms->appendOdDbEntity(e);
  }
  OdDbDatabasePtr db;
  OdGiContextForDbDatabasePtr ctx;
  Vectorizer vec;
};

TEST_F(GiVectorizerTest, EachKindDrawsItsPrimitivesWithItsTraits) {
  OdDbObjectId red = addLayer(L"RED", 1);
  struct Case {
    const char* what;
    OdDbEntityPtr entity;
    bool polygon;   // what the first primitive is
    int minPrims;
  };
  OdDbLinePtr line = OdDbLine::createObject();
  line->setEndPoint(OdGePoint3d(10, 0, 0));
  line->setLayer(red);
  OdDbCirclePtr circle = OdDbCircle::createObject();
  circle->setRadius(5);
  circle->setColorIndex(3);
  circle->setLayer(red);
  OdDbPolylinePtr wide = OdDbPolyline::createObject();
  wide->addVertexAt(0, OdGePoint2d(0, 0), 0, 1, 1);
  wide->addVertexAt(1, OdGePoint2d(10, 0));
  OdDbSolidPtr solid = OdDbSolid::createObject();
  solid->setPointAt(0, OdGePoint3d(0, 0, 0));
  solid->setPointAt(1, OdGePoint3d(1, 0, 0));
  solid->setPointAt(2, OdGePoint3d(0, 1, 0));
  solid->setPointAt(3, OdGePoint3d(1, 1, 0));
  OdDbTextPtr text = OdDbText::createObject();
  text->setTextString(L"HI");
  text->setHeight(2);
  Case cases[] = {{"line", line, false, 1}, {"circle", circle, false, 1}, {"wide polyline", wide, true, 1},
                  {"solid", solid, true, 1}, {"text", text, false, 3}};
  for (Case& c : cases) {
    OdCmColor color = c.entity->color();
    OdDbObjectId layer = c.entity->layerId();
    addToModel(c.entity.get());
    c.entity->setColor(color);
    if (!layer.isNull()) c.entity->setLayer(layer);
    vec.rec.prims.clear();
    EXPECT_TRUE(vec.drawDrawable(c.entity.get())) << c.what;
    ASSERT_GE(int(vec.rec.prims.size()), c.minPrims) << c.what;
    EXPECT_EQ(vec.rec.prims[0].polygon, c.polygon) << c.what;
  }
  // A line on RED drawn ByLayer is red; the circle's own colour wins.
  vec.rec.prims.clear();
  vec.drawDrawable(line.get());
  EXPECT_EQ(vec.rec.prims[0].color.colorIndex(), 1);
  EXPECT_EQ(vec.rec.prims[0].layer, red);
  vec.rec.prims.clear();
  vec.drawDrawable(circle.get());
  EXPECT_EQ(vec.rec.prims[0].color.colorIndex(), 3);
}

TEST_F(GiVectorizerTest, PointsDrawInTheirDisplayMode) {
  struct Case {
    int pdmode;
    double pdsize;
    size_t prims;
    double extent;  // half the size across, 0 for a dot
  } cases[] = {{0, 0, 1, 0}, {1, 2, 0, 0}, {2, 2, 2, 1}, {3, 4, 2, 2}, {34, 2, 3, 1}, {66, 2, 3, 1}};
  OdDbPointPtr pt = OdDbPoint::createObject();
  pt->setPosition(OdGePoint3d(5, 5, 0));
  addToModel(pt.get());
  for (const Case& c : cases) {
    db->setPDMODE(OdInt16(c.pdmode));
    db->setPDSIZE(c.pdsize);
    vec.rec.prims.clear();
    vec.drawDrawable(pt.get());
    EXPECT_EQ(vec.rec.prims.size(), c.prims) << c.pdmode;
    double far = 0;
    for (const Prim& p : vec.rec.prims)
      for (const OdGePoint3d& q : p.pts) far = std::max(far, std::fabs(q.x - 5));
    EXPECT_NEAR(far, c.extent, 1e-9) << c.pdmode;
  }
}

TEST_F(GiVectorizerTest, CurvesFollowTheDeviation) {
  OdDbCirclePtr circle = OdDbCircle::createObject();
  circle->setRadius(100);
  addToModel(circle.get());
  for (double dev : {1.0, 0.1, 0.01}) {
    vec.dev = dev;
    OdGeDoubleArray d;
    for (int i = 0; i < 5; ++i) d.append(dev);
    vec.rec.setDeviation(d);
    vec.rec.prims.clear();
    vec.drawDrawable(circle.get());
    ASSERT_EQ(vec.rec.prims.size(), 1u);
    const auto& p = vec.rec.prims[0].pts;
    // Every chord's middle stays within the deviation of the circle, and
    // not far inside it (no more points than needed).
    double worst = 0;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
      OdGePoint3d m((p[i].x + p[i + 1].x) / 2, (p[i].y + p[i + 1].y) / 2, 0);
      worst = std::max(worst, 100 - m.distanceTo(OdGePoint3d::kOrigin));
    }
    EXPECT_LE(worst, dev * 1.0001) << dev;
    EXPECT_GE(worst, dev * 0.25) << dev;
  }
}

TEST_F(GiVectorizerTest, ByBlockAndLayerZeroTakeTheReferenceAndHiddenLayersDrawNothing) {
  OdDbObjectId green = addLayer(L"GREEN", 3);
  OdDbObjectId off = addLayer(L"OFF", 4, true);
  OdDbObjectId frozen = addLayer(L"FROZEN", 5, false, true);
  OdDbBlockTablePtr bt = OdDbBlockTable::cast(db->getBlockTableId().safeOpenObject(OdDb::kForWrite).get());
  OdDbBlockTableRecordPtr blk = OdDbBlockTableRecord::createObject();
  blk->setName(L"B");
  OdDbObjectId blkId = bt->add(blk);
  // (Appending gives an entity the drawing's current properties: its own
  // are set afterwards.)
  OdDbLinePtr byBlock = OdDbLine::createObject();
  byBlock->setEndPoint(OdGePoint3d(1, 0, 0));
  blk->appendOdDbEntity(byBlock);
  byBlock->setColorIndex(0);
  OdDbLinePtr onZero = OdDbLine::createObject();  // layer 0, ByLayer
  onZero->setEndPoint(OdGePoint3d(0, 1, 0));
  blk->appendOdDbEntity(onZero);
  onZero->setLayer(db->getLayerZeroId());
  OdDbLinePtr onGreen = OdDbLine::createObject();
  onGreen->setEndPoint(OdGePoint3d(0, 2, 0));
  blk->appendOdDbEntity(onGreen);
  onGreen->setLayer(green);
  onGreen->setColorIndex(256);

  struct Case {
    const char* what;
    OdDbObjectId layer;
    int color;
    std::vector<int> expected;  // colours drawn, in order
  };
  Case cases[] = {{"reference on GREEN, colour 1", green, 1, {1, 3, 3}},
                  {"reference on a layer that is off", off, 2, {3}},
                  {"reference on a frozen layer", frozen, 2, {}}};
  for (const Case& c : cases) {
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(blkId);
    addToModel(ref.get());
    ref->setLayer(c.layer);
    ref->setColorIndex(OdUInt16(c.color));
    vec.rec.prims.clear();
    vec.drawDrawable(ref.get());
    std::vector<int> got;
    for (const Prim& p : vec.rec.prims) got.push_back(p.color.colorIndex());
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST_F(GiVectorizerTest, LinetypeDashesFollowThePatternAndItsScale) {
  OdArray<OdGiLinetypeDash> pattern;
  OdGiLinetypeDash dash, gap, dot;
  dash.length = 2;
  gap.length = -1;
  dot.length = 0;
  pattern.append(dash);
  pattern.append(gap);
  pattern.append(dot);
  pattern.append(gap);
  OdGePoint3d line[2] = {OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0)};
  struct Case {
    double scale;
    std::vector<std::pair<double, double>> pieces;  // x ranges of dashes and dots
  };
  Case cases[] = {{1.0, {{0, 2}, {3, 3}, {4, 6}, {7, 7}, {8, 10}}}, {2.0, {{0, 4}, {6, 6}, {8, 10}}}};
  for (const Case& c : cases) {
    OdArray<OdGePoint3dArray> pieces;
    odgiDashPolyline(line, 2, pattern, c.scale, pieces);
    ASSERT_EQ(pieces.size(), c.pieces.size()) << c.scale;
    for (unsigned i = 0; i < pieces.size(); ++i) {
      EXPECT_NEAR(pieces[i].first().x, c.pieces[i].first, 1e-9) << c.scale << " piece " << i;
      EXPECT_NEAR(pieces[i].last().x, c.pieces[i].second, 1e-9) << c.scale << " piece " << i;
    }
  }
  // A dashed line of the drawing comes out in pieces through the conveyor.
  OdDbLinetypeTablePtr lts = OdDbLinetypeTable::cast(db->getLinetypeTableId().safeOpenObject(OdDb::kForWrite).get());
  OdDbLinetypeTableRecordPtr lt = OdDbLinetypeTableRecord::createObject();
  lt->setName(L"DASH2");
  lt->setNumDashes(2);
  lt->setDashLengthAt(0, 2);
  lt->setDashLengthAt(1, -2);
  lt->setPatternLength(4);
  OdDbObjectId ltId = lts->add(lt);
  OdDbLinePtr l = OdDbLine::createObject();
  l->setEndPoint(OdGePoint3d(16, 0, 0));
  addToModel(l.get());
  l->setLinetype(ltId);
  vec.rec.prims.clear();
  vec.drawDrawable(l.get());
  EXPECT_EQ(vec.rec.prims.size(), 4u);

  // A complex linetype draws its text in the gaps: the dashes plus the
  // strokes of the letters, the letters along the line at its scale.
  OdDbLinetypeTableRecordPtr txt = OdDbLinetypeTableRecord::createObject();
  txt->setName(L"WITHTEXT");
  txt->setNumDashes(2);
  txt->setDashLengthAt(0, 4);
  txt->setDashLengthAt(1, -4);
  txt->setTextAt(1, L"II");
  txt->setShapeStyleAt(1, db->getTextStyleStandardId());
  txt->setShapeScaleAt(1, 1.0);
  txt->setShapeOffsetAt(1, OdGeVector2d(0.5, -0.5));
  txt->setPatternLength(8);
  OdDbObjectId txtId = lts->add(txt);
  OdDbLinePtr t = OdDbLine::createObject();
  t->setEndPoint(OdGePoint3d(16, 0, 0));
  addToModel(t.get());
  t->setLinetype(txtId);
  vec.rec.prims.clear();
  vec.drawDrawable(t.get());
  int dashes = 0, strokes = 0;
  for (const Prim& p : vec.rec.prims) {
    bool flat = std::fabs(p.pts.front().y) < 1e-9 && std::fabs(p.pts.back().y) < 1e-9;
    if (flat) ++dashes;
    else {
      ++strokes;
      for (const OdGePoint3d& q : p.pts) {
        EXPECT_GE(q.y, -0.5 - 1e-9);  // the letters stand on the offset
        EXPECT_LE(q.y, 0.6);
      }
    }
  }
  EXPECT_EQ(dashes, 2);
  EXPECT_GE(strokes, 4);  // two letters in each of the two gaps
}

TEST_F(GiVectorizerTest, SelectionMarkersAndPathsReachTheOutput) {
  struct Marked : OdGiDrawable {
    bool worldDraw(OdGiWorldDraw* wd) const override {
      OdGePoint3d p[2] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)};
      wd->geometry().polyline(2, p, nullptr, 7);
      wd->subEntityTraits().setSelectionMarker(9);
      wd->geometry().polyline(2, p);
      return true;
    }
    void addRef() override {}
    void release() override {}
  } marked;
  struct PathProbe : OdGiDrawable {
    const OdGiBaseVectorizer* vec = nullptr;
    const OdGiDrawable* seen = nullptr;
    bool worldDraw(OdGiWorldDraw*) const override {
      const OdGiPathNode* node = vec->currentGiPath();
      const_cast<PathProbe*>(this)->seen = node ? node->transientDrawable() : nullptr;
      return true;
    }
    void addRef() override {}
    void release() override {}
  } probe;
  vec.drawDrawable(&marked);
  ASSERT_EQ(vec.rec.prims.size(), 2u);
  EXPECT_EQ(vec.rec.prims[0].marker, 7);
  EXPECT_EQ(vec.rec.prims[1].marker, 9);
  probe.vec = &vec;
  vec.drawDrawable(&probe);
  EXPECT_EQ(probe.seen, &probe);
  EXPECT_EQ(vec.currentGiPath(), nullptr);
}

TEST_F(GiVectorizerTest, HatchesFillOrDrawTheirPatternLinesInsideTheLoops) {
  OdDbHatchPtr solid = OdDbHatch::createObject();
  OdGePoint2dArray outer, hole;
  for (auto p : {OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10), OdGePoint2d(0, 10)}) outer.append(p);
  for (auto p : {OdGePoint2d(3, 3), OdGePoint2d(7, 3), OdGePoint2d(7, 7), OdGePoint2d(3, 7)}) hole.append(p);
  OdGeDoubleArray bulges;
  bulges.resize(4, 0.0);
  solid->setPattern(OdDbHatch::kPreDefined, L"SOLID");
  solid->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, outer, bulges);
  solid->appendLoop(OdDbHatch::kPolyline, hole, bulges);
  addToModel(solid.get());
  vec.rec.prims.clear();
  vec.drawDrawable(solid.get());
  double area = 0;
  for (const Prim& p : vec.rec.prims) {
    ASSERT_TRUE(p.polygon);
    for (size_t i = 0; i < p.pts.size(); ++i) {
      const OdGePoint3d &a = p.pts[i], &b = p.pts[(i + 1) % p.pts.size()];
      area += (a.x * b.y - b.x * a.y) / 2;
    }
  }
  EXPECT_NEAR(std::fabs(area), 100 - 16, 1e-6);

  OdDbHatchPtr lines = OdDbHatch::createObject();
  lines->setPattern(OdDbHatch::kUserDefined, L"_USER");
  lines->setPatternAngle(0);
  lines->setPatternSpace(1);
  lines->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, outer, bulges);
  lines->appendLoop(OdDbHatch::kPolyline, hole, bulges);
  addToModel(lines.get());
  vec.rec.prims.clear();
  vec.drawDrawable(lines.get());
  // Horizontal lines one apart inside, broken by the hole: every segment
  // lies inside the outer square and outside the hole.
  ASSERT_GT(vec.rec.prims.size(), 8u);
  for (const Prim& p : vec.rec.prims) {
    ASSERT_EQ(p.pts.size(), 2u);
    OdGePoint3d m((p.pts[0].x + p.pts[1].x) / 2, p.pts[0].y, 0);
    EXPECT_TRUE(m.x >= 0 && m.x <= 10 && m.y >= 0 && m.y <= 10) << m.x << "," << m.y;
    EXPECT_FALSE(m.x > 3 && m.x < 7 && m.y > 3 && m.y < 7);
  }
}

// A node chain: a transform and a clipper ahead of a recorder.
TEST(GiConveyorTest, XformAndClipperChangeWhatPasses) {
  odgiInitialize();
  OdGiXformPtr xf = OdGiXform::createObject();
  OdGiOrthoClipperPtr clip = OdGiOrthoClipper::createObject();
  struct Sink : OdGiGeometrySimplifier {
    std::vector<std::vector<OdGePoint3d>> lines;
    int ellipses = 0;
    void polylineOut(OdInt32 n, const OdGePoint3d* p) override { lines.emplace_back(p, p + n); }
    void ellipArcProc(const OdGeEllipArc3d& a, const OdGePoint3d* o, OdGiArcType t, const OdGeVector3d* e) override {
      ++ellipses;
      OdGiGeometrySimplifier::ellipArcProc(a, o, t, e);
    }
  } sink;
  clip->input().addSourceNode(xf->output());
  clip->output().setDestGeometry(sink);
  OdGePoint2d box[2] = {OdGePoint2d(0, 0), OdGePoint2d(10, 10)};
  clip->set(2, box);
  struct Source : OdGiConveyorOutputImpl {} src;
  xf->input().addSourceNode(src);
  xf->setTransform(OdGeMatrix3d::translation(OdGeVector3d(5, 0, 0)));
  OdGePoint3d pts[2] = {OdGePoint3d(-20, 5, 0), OdGePoint3d(20, 5, 0)};
  src.destGeometry().polylineProc(2, pts);
  ASSERT_EQ(sink.lines.size(), 1u);
  EXPECT_NEAR(sink.lines[0].front().x, 0, 1e-9);
  EXPECT_NEAR(sink.lines[0].back().x, 10, 1e-9);
  // Non-uniform scaling makes a circle an ellipse.
  xf->setTransform(OdGeMatrix3d::scaling(OdGeScale3d(2, 1, 1)));
  clip->disable();
  src.destGeometry().circleProc(OdGePoint3d(0, 0, 0), 1, OdGeVector3d::kZAxis);
  EXPECT_EQ(sink.ellipses, 1);
  // Removing the source leaves it feeding nothing.
  xf->input().removeSourceNode(src);
  EXPECT_EQ(&src.destGeometry(), static_cast<OdGiConveyorGeometry*>(&OdGiEmptyGeometry::kVoid));
}

}  // namespace
