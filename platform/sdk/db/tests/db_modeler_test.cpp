// Regions, 3D solids and bodies in the database: made from curves and
// primitives, changed, measured, exploded, picked by subentity, copied,
// undone, and saved in the drawing releases; drawings of other programs
// opened, measured and saved back with their modeller data unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Db3dPolyline.h"
#include "DbVertex.h"
#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbObjectIterator.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "DbModelerData.h"
#include "DbRegion.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "DbText.h"
#include "GeExtents3d.h"
#include "GePlane.h"
#include "GiWorldDraw.h"
#include "MdBody.h"

namespace fs = std::filesystem;

namespace {

const char* kPython = "/usr/bin/python3";

// Keeps the polylines and polygons drawn, with the marker in force.
class Recorder : public OdGiWorldDraw, public OdGiWorldGeometry, public OdGiSubEntityTraits {
 public:
  struct Item {
    bool polygon;
    int points;
    OdGsMarker marker;
  };
  std::vector<Item> items;
  OdGiRegenType regen = kOdGiStandardDisplay;

  OdGiWorldGeometry& geometry() const override { return const_cast<Recorder&>(*this); }
  OdGiGeometry& rawGeometry() const override { return const_cast<Recorder&>(*this); }
  OdGiSubEntityTraits& subEntityTraits() const override { return const_cast<Recorder&>(*this); }
  bool regenAbort() const override { return false; }
  OdGiRegenType regenType() const override { return regen; }
  void setColor(OdUInt16) override {}
  OdUInt16 color() const override { return 256; }
  void setLineWeight(OdInt32) override {}
  OdInt32 lineWeight() const override { return 0; }
  void setFillType(OdGiFillType f) override { m_fill = f; }
  OdGiFillType fillType() const override { return m_fill; }
  void setSelectionMarker(OdGsMarker m) override { m_marker = m; }
  void circle(const OdGePoint3d&, double, const OdGeVector3d&) override {}
  void circularArc(const OdGePoint3d&, double, const OdGeVector3d&, const OdGeVector3d&, double, OdGiArcType) override {}
  void polyline(OdInt32 n, const OdGePoint3d*, const OdGeVector3d*, OdGsMarker) override {
    items.push_back({false, int(n), m_marker});
  }
  void polygon(OdInt32 n, const OdGePoint3d*) override { items.push_back({true, int(n), m_marker}); }
  void text(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, double, double, double,
            const OdString&) override {}
  void pushModelTransform(const OdGeMatrix3d&) override {}
  void popModelTransform() override {}
  OdGeMatrix3d getModelToWorldTransform() const override { return OdGeMatrix3d(); }
  void draw(const OdGiDrawable*) override {}

 private:
  OdGsMarker m_marker = -1;
  OdGiFillType m_fill = kOdGiFillNever;
};

fs::path workDir() {
  fs::path d = fs::path(::testing::TempDir()) / "td_db_modeler";
  fs::create_directories(d);
  return d;
}

std::string modelerData(const char* file) { return std::string(HX_MODELER_DATA) + "/" + file; }

OdDbLinePtr line(double x0, double y0, double x1, double y1) {
  OdDbLinePtr l = OdDbLine::createObject();
  l->setStartPoint(OdGePoint3d(x0, y0, 0));
  l->setEndPoint(OdGePoint3d(x1, y1, 0));
  return l;
}

OdDbCirclePtr circle(double x, double y, double r) {
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setCenter(OdGePoint3d(x, y, 0));
  c->setRadius(r);
  return c;
}

OdDbPolylinePtr polyline(std::initializer_list<OdGePoint2d> pts, bool closed, double bulge0 = 0.0) {
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  unsigned i = 0;
  for (const OdGePoint2d& q : pts) {
    p->addVertexAt(i, q, i == 0 ? bulge0 : 0.0);
    ++i;
  }
  p->setClosed(closed);
  return p;
}

OdDbRegionPtr onlyRegion(const OdRxObjectPtrArray& in) {
  OdRxObjectPtrArray out;
  EXPECT_EQ(OdDbRegion::createFromCurves(in, out), eOk);
  EXPECT_EQ(out.size(), 1u);
  return out.isEmpty() ? OdDbRegionPtr() : OdDbRegion::cast(out[0]);
}

double areaOf(const OdRxObjectPtrArray& regions) {
  double sum = 0.0;
  for (const auto& r : regions) {
    double a = 0.0;
    OdDbRegion::cast(r)->getArea(a);
    sum += a;
  }
  return sum;
}

// ---- regions from curves ----------------------------------------------------------------

struct CurveCase {
  const char* name;
  OdRxObjectPtrArray (*make)();
  OdResult result;
  unsigned regions;
  double area;
};

OdRxObjectPtrArray arr(std::initializer_list<OdRxObjectPtr> l) {
  OdRxObjectPtrArray a;
  for (const auto& o : l) a.append(o);
  return a;
}

const CurveCase kCurveCases[] = {
    {"circle", [] { return arr({circle(0, 0, 2)}); }, eOk, 1, 4 * M_PI},
    {"closed polyline with an arc side",
     // A 2 x 2 square whose bottom side bulges out by a half circle.
     [] { return arr({polyline({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true, 1.0)}); }, eOk, 1, 4 + M_PI / 2},
    {"triangle of lines in any order and direction",
     [] { return arr({line(0, 0, 4, 0), line(0, 3, 0, 0), line(0, 3, 4, 0)}); }, eOk, 1, 6.0},
    {"two circles and a closed polyline",
     [] { return arr({circle(0, 0, 1), circle(5, 0, 1), polyline({{10, 0}, {11, 0}, {11, 1}}, true)}); }, eOk, 3,
     2 * M_PI + 0.5},
    {"half disc of an arc and a line",
     [] {
       OdDbArcPtr a = OdDbArc::createObject();
       a->setRadius(2);
       a->setStartAngle(0);
       a->setEndAngle(M_PI);
       return arr({a, line(-2, 0, 2, 0)});
     },
     eOk, 1, 2 * M_PI},
    {"ellipse",
     [] {
       OdDbEllipsePtr e = OdDbEllipse::createObject();
       e->set(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d(3, 0, 0), 2.0 / 3);
       return arr({e});
     },
     eOk, 1, 6 * M_PI},
    {"2D solid",
     [] {
       OdDbSolidPtr s = OdDbSolid::createObject();
       s->setPointAt(0, OdGePoint3d(0, 0, 0));
       s->setPointAt(1, OdGePoint3d(3, 0, 0));
       s->setPointAt(2, OdGePoint3d(0, 2, 0));
       s->setPointAt(3, OdGePoint3d(3, 2, 0));
       return arr({s});
     },
     eOk, 1, 6.0},
    {"open lines that close no loop", [] { return arr({line(0, 0, 1, 0), line(1, 0, 1, 1)}); }, eOk, 0, 0.0},
    {"a text is no curve", [] { return arr({OdDbText::createObject()}); }, eInvalidInput, 0, 0.0},
    {"a loop out of plane",
     [] {
       OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
       for (auto q : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 1), OdGePoint3d(0, 1, 0)}) {
         OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
         v->setPosition(q);
         p->appendVertex(v);
       }
       p->makeClosed();
       return arr({p});
     },
     eNotPlanar, 0, 0.0},
    {"a bow tie crosses itself", [] { return arr({polyline({{0, 0}, {2, 2}, {2, 0}, {0, 1}}, true)}); },
     eGeneralModelingFailure, 0, 0.0},
};

class CreateFromCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CreateFromCurves, RegionsAndResults) {
  const CurveCase& c = GetParam();
  OdRxObjectPtrArray out;
  EXPECT_EQ(OdDbRegion::createFromCurves(c.make(), out), c.result);
  EXPECT_EQ(out.size(), c.regions);
  EXPECT_NEAR(areaOf(out), c.area, 1e-6 * (1 + c.area));
}

INSTANTIATE_TEST_SUITE_P(Cases, CreateFromCurves, ::testing::ValuesIn(kCurveCases), [](const auto& info) {
  std::string s = info.param.name;
  for (char& ch : s)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return s;
});

TEST(Regions, SquareWithAHoleMeasuresAndExplodes) {
  OdDbRegionPtr sq = onlyRegion(arr({polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true)}));
  OdDbRegionPtr hole = onlyRegion(arr({circle(3, 5, 2)}));
  ASSERT_EQ(sq->booleanOper(OdDb::kBoolSubtract, hole.get()), eOk);
  EXPECT_TRUE(hole->isNull());
  double perimeter, area, mom[2], prod, prin[2], radii[2];
  OdGePoint2d centroid, lo, hi;
  OdGeVector2d axes[2];
  ASSERT_EQ(sq->getAreaProp(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, perimeter, area,
                            centroid, mom, prod, prin, axes, radii, lo, hi),
            eOk);
  double a = 100 - 4 * M_PI;
  EXPECT_NEAR(area, a, 1e-8);
  EXPECT_NEAR(perimeter, 40 + 4 * M_PI, 1e-8);
  EXPECT_NEAR(centroid.x, (500 - 12 * M_PI) / a, 1e-8);
  EXPECT_NEAR(centroid.y, 5.0, 1e-8);
  OdGeVector3d n;
  ASSERT_EQ(sq->getNormal(n), eOk);
  EXPECT_TRUE(n.isEqualTo(OdGeVector3d::kZAxis));
  OdGePlane pl;
  EXPECT_EQ(sq->getPlane(pl), eOk);
  // Axes out of the plane are refused.
  EXPECT_EQ(sq->getAreaProp(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kZAxis, perimeter, area,
                            centroid, mom, prod, prin, axes, radii, lo, hi),
            eInvalidInput);
  // One face: its curves, four lines and a circle.
  OdRxObjectPtrArray parts;
  ASSERT_EQ(sq->explode(parts), eOk);
  int lines = 0, circles = 0;
  for (const auto& p : parts) {
    lines += OdDbLine::cast(p).isNull() ? 0 : 1;
    circles += OdDbCircle::cast(p).isNull() ? 0 : 1;
  }
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(circles, 1);
}

TEST(Regions, BooleansOfTwoOverlappingSquares) {
  struct Case {
    OdDb::BoolOperType op;
    double area;
  } cases[] = {{OdDb::kBoolUnite, 7.0}, {OdDb::kBoolIntersect, 1.0}, {OdDb::kBoolSubtract, 3.0}};
  for (const Case& c : cases) {
    OdDbRegionPtr a = onlyRegion(arr({polyline({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true)}));
    OdDbRegionPtr b = onlyRegion(arr({polyline({{1, 1}, {3, 1}, {3, 3}, {1, 3}}, true)}));
    ASSERT_EQ(a->booleanOper(c.op, b.get()), eOk);
    double area = 0;
    a->getArea(area);
    EXPECT_NEAR(area, c.area, 1e-9) << int(c.op);
    EXPECT_TRUE(b->isNull());
  }
  // Disjoint squares unite into one region of two faces; it explodes into
  // two regions.
  OdDbRegionPtr a = onlyRegion(arr({polyline({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true)}));
  OdDbRegionPtr b = onlyRegion(arr({polyline({{5, 0}, {6, 0}, {6, 1}, {5, 1}}, true)}));
  ASSERT_EQ(a->booleanOper(OdDb::kBoolUnite, b.get()), eOk);
  EXPECT_EQ(a->numFaces(), 2);
  OdRxObjectPtrArray parts;
  ASSERT_EQ(a->explode(parts), eOk);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_FALSE(OdDbRegion::cast(parts[0]).isNull());
}

// ---- solids and subentities -----------------------------------------------------------------

double volumeOf(const OdDb3dSolid* s) {
  double v = 0;
  OdGePoint3d c;
  double m[3], p[3], pm[3], rg[3];
  OdGeVector3d ax[3];
  OdGeExtents3d ext;
  EXPECT_EQ(s->getMassProp(v, c, m, p, pm, ax, rg, ext), eOk);
  return v;
}

class SolidInDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    db = OdDbDatabasePtr(new OdDbDatabase(true));
    OdDb3dSolidPtr s = OdDb3dSolid::createObject();
    ASSERT_EQ(s->createBox(10, 10, 10), eOk);
    s->transformBy(OdGeMatrix3d::translation(OdGeVector3d(5, 5, 5)));
    id = append(s);
  }
  OdDbObjectId append(OdDbEntity* e) {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    return ms->appendOdDbEntity(e);
  }
  OdDb3dSolidPtr open(OdDb::OpenMode m = OdDb::kForRead) { return OdDb3dSolid::cast(id.safeOpenObject(m)); }
  // The edge along z at x = y = 10, picked by a point on it.
  OdDbFullSubentPath edgeAt(const OdGePoint3d& pick) {
    OdDbFullSubentPathArray paths;
    EXPECT_EQ(open()->getSubentPathsAtGsMarker(OdDb::kEdgeSubentType, 0, pick, OdGeMatrix3d(), paths), eOk);
    return paths.isEmpty() ? OdDbFullSubentPath() : paths[0];
  }
  OdDbDatabasePtr db;
  OdDbObjectId id;
};

TEST_F(SolidInDrawing, EdgesPickedByMarkerAndPoint) {
  OdDbFullSubentPath e = edgeAt(OdGePoint3d(10, 10, 5));
  ASSERT_EQ(e.subentId().type(), OdDb::kEdgeSubentType);
  ASSERT_EQ(e.objectIds().size(), 1u);
  EXPECT_EQ(e.objectIds()[0], id);
  OdDbEntityPtr curve = open()->subentPtr(e);
  OdDbLinePtr l = OdDbLine::cast(curve);
  ASSERT_FALSE(l.isNull());
  EXPECT_NEAR(l->startPoint().x, 10, 1e-9);
  EXPECT_NEAR(l->startPoint().y, 10, 1e-9);
  EXPECT_NEAR(l->startPoint().distanceTo(l->endPoint()), 10, 1e-9);
  // The edge's marker names it again; the faces at it are the two it bounds.
  OdGsMarkerArray markers;
  ASSERT_EQ(open()->getGsMarkersAtSubentPath(e, markers), eOk);
  ASSERT_EQ(markers.size(), 1u);
  OdDbFullSubentPathArray again, faces;
  ASSERT_EQ(open()->getSubentPathsAtGsMarker(OdDb::kEdgeSubentType, markers[0], OdGePoint3d(), OdGeMatrix3d(), again),
            eOk);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0], e);
  ASSERT_EQ(open()->getSubentPathsAtGsMarker(OdDb::kFaceSubentType, markers[0], OdGePoint3d(), OdGeMatrix3d(), faces),
            eOk);
  ASSERT_EQ(faces.size(), 2u);
  for (const OdDbFullSubentPath& f : faces) {
    // A face answers with its own marker and its edges' markers.
    OdGsMarkerArray fm;
    ASSERT_EQ(open()->getGsMarkersAtSubentPath(f, fm), eOk);
    EXPECT_EQ(fm.size(), 5u);
    EXPECT_NE(std::find(fm.begin(), fm.end(), markers[0]), fm.end());
    OdDbRegionPtr face = OdDbRegion::cast(open()->subentPtr(f));
    ASSERT_FALSE(face.isNull());
    double a = 0;
    face->getArea(a);
    EXPECT_NEAR(a, 100, 1e-9);
  }
  // A vertex is a point.
  OdDbFullSubentPathArray verts;
  ASSERT_EQ(open()->getSubentPathsAtGsMarker(OdDb::kVertexSubentType, 0, OdGePoint3d(0, 0, 10), OdGeMatrix3d(), verts),
            eOk);
  OdDbPointPtr v = OdDbPoint::cast(open()->subentPtr(verts[0]));
  ASSERT_FALSE(v.isNull());
  EXPECT_TRUE(v->position().isEqualTo(OdGePoint3d(0, 0, 10)));
  // Paths that name nothing answer nothing.
  EXPECT_TRUE(open()->subentPtr(OdDbFullSubentPath(id, OdDb::kEdgeSubentType, 999)).isNull());
  OdGsMarkerArray none;
  EXPECT_EQ(open()->getGsMarkersAtSubentPath(OdDbFullSubentPath(id, OdDb::kFaceSubentType, 0), none), eInvalidInput);
}

TEST_F(SolidInDrawing, FilletAndChamferOfPickedEdges) {
  OdDbFullSubentPath e = edgeAt(OdGePoint3d(10, 10, 5));
  OdArray<OdDbSubentId*> ids;
  ids.append(&e.subentId());
  OdGeDoubleArray radius, start, end;
  radius.append(2.0);
  start.append(0.0);
  end.append(1.0);
  {
    OdDb3dSolidPtr s = open(OdDb::kForWrite);
    ASSERT_EQ(s->filletEdges(ids, radius, start, end), eOk);
    EXPECT_NEAR(volumeOf(s.get()), 1000 - (4 - M_PI) * 10, 1e-6);
  }
  // A chamfer of another edge on the base face picked at that edge.
  OdDbFullSubentPath e2 = edgeAt(OdGePoint3d(0, 0, 5));
  OdGsMarkerArray m;
  ASSERT_EQ(open()->getGsMarkersAtSubentPath(e2, m), eOk);
  OdDbFullSubentPathArray faces;
  ASSERT_EQ(open()->getSubentPathsAtGsMarker(OdDb::kFaceSubentType, m[0], OdGePoint3d(), OdGeMatrix3d(), faces), eOk);
  ASSERT_EQ(faces.size(), 2u);
  OdArray<OdDbSubentId*> cids;
  cids.append(&e2.subentId());
  OdDb3dSolidPtr s = open(OdDb::kForWrite);
  ASSERT_EQ(s->chamferEdges(cids, faces[0].subentId(), 2.0, 3.0), eOk);
  EXPECT_NEAR(volumeOf(s.get()), 1000 - (4 - M_PI) * 10 - 0.5 * 2 * 3 * 10, 1e-6);
  // An edge that is no edge of the base face is refused.
  OdDbFullSubentPath far(id, OdDb::kEdgeSubentType, 999);
  OdArray<OdDbSubentId*> bad;
  bad.append(&far.subentId());
  EXPECT_NE(s->chamferEdges(bad, faces[0].subentId(), 1.0, 1.0), eOk);
}

TEST_F(SolidInDrawing, BooleansInterferenceExplodeAndCopies) {
  OdDb3dSolidPtr other = OdDb3dSolid::createObject();
  other->createSphere(3);
  bool hit = false;
  OdDb3dSolidPtr common;
  ASSERT_EQ(open()->checkInterference(other.get(), true, hit, common), eOk);
  EXPECT_TRUE(hit);
  ASSERT_FALSE(common.isNull());
  EXPECT_NEAR(volumeOf(common.get()), 4.0 / 3 * M_PI * 27 / 8, 1e-6);
  {
    OdDb3dSolidPtr s = open(OdDb::kForWrite);
    ASSERT_EQ(s->booleanOper(OdDb::kBoolSubtract, other.get()), eOk);
    EXPECT_NEAR(volumeOf(s.get()), 1000 - 4.0 / 3 * M_PI * 27 / 8, 1e-6);
    EXPECT_TRUE(other->isNull());
  }
  // A copy keeps the body; the numbering of its parts with it.
  OdDb3dSolidPtr copy = OdDb3dSolid::cast(open()->clone());
  ASSERT_FALSE(copy.isNull());
  EXPECT_NEAR(volumeOf(copy.get()), volumeOf(open().get()), 1e-9);
  EXPECT_EQ(copy->body().numEdges(), open()->body().numEdges());
  OdRxObjectPtrArray parts;
  ASSERT_EQ(open()->explode(parts), eOk);
  int regions = 0, bodies = 0;
  for (const auto& p : parts) {
    regions += OdDbRegion::cast(p).isNull() ? 0 : 1;
    bodies += OdDbBody::cast(p).isNull() ? 0 : 1;
  }
  EXPECT_EQ(regions, 6);
  EXPECT_EQ(bodies, 1);  // the spherical hollow
}

TEST_F(SolidInDrawing, UndoRestoresTheBody) {
  db->startUndoRecord(L"fillet");
  OdDbFullSubentPath e = edgeAt(OdGePoint3d(10, 10, 5));
  OdArray<OdDbSubentId*> ids;
  ids.append(&e.subentId());
  OdGeDoubleArray r, s0, s1;
  r.append(1.0);
  s0.append(0.0);
  s1.append(1.0);
  ASSERT_EQ(open(OdDb::kForWrite)->filletEdges(ids, r, s0, s1), eOk);
  EXPECT_LT(volumeOf(open().get()), 1000 - 1e-3);
  db->undo();
  EXPECT_NEAR(volumeOf(open().get()), 1000, 1e-9);
  EXPECT_EQ(open()->body().numEdges(), 12);
}

TEST_F(SolidInDrawing, DrawsEdgesAndIsolinesWithMarkers) {
  OdDb3dSolidPtr c = OdDb3dSolid::createObject();
  ASSERT_EQ(c->createFrustum(4, 2, 2, 2), eOk);
  Recorder rec;
  c->worldDraw(&rec);
  int edgePolylines = 0, isolines = 0;
  for (const auto& p : rec.items) {
    EXPECT_FALSE(p.polygon);
    if (p.marker % 4 == 2) ++edgePolylines;
    if (p.marker % 4 == 1) ++isolines;
  }
  EXPECT_EQ(edgePolylines, 2);  // the two circles
  EXPECT_EQ(isolines, 4);       // lines along the side
  // Shaded, the faces come as triangles of their faces' markers.
  Recorder shaded;
  shaded.regen = kOdGiHideOrShadeCommand;
  c->worldDraw(&shaded);
  std::set<OdGsMarker> faces;
  for (const auto& p : shaded.items)
    if (p.polygon) {
      EXPECT_EQ(p.points, 3);
      faces.insert(p.marker);
    }
  EXPECT_EQ(faces.size(), 3u);
}

// ---- subentities of other entities ----------------------------------------------------------

TEST(Subentities, PolylineSegmentsByMarkerAndByPick) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbPolylinePtr p = polyline({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, false);
  p->setBulgeAt(1, 1.0);  // the second segment is a half circle
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbObjectId id = ms->appendOdDbEntity(p);
  struct Case {
    OdGsMarker marker;
    OdGePoint3d pick;
    OdGsMarker index;
    bool arc;
  } cases[] = {{1, OdGePoint3d(), 1, false}, {2, OdGePoint3d(), 2, true}, {3, OdGePoint3d(), 3, false},
               {0, OdGePoint3d(2, 4.1, 0), 3, false}, {-1, OdGePoint3d(1, -0.1, 0), 1, false}};
  for (const Case& c : cases) {
    OdDbFullSubentPathArray paths;
    ASSERT_EQ(p->getSubentPathsAtGsMarker(OdDb::kEdgeSubentType, c.marker, c.pick, OdGeMatrix3d(), paths), eOk);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].subentId().index(), c.index) << c.marker;
    EXPECT_EQ(paths[0].objectIds()[0], id);
    OdDbEntityPtr seg = p->subentPtr(paths[0]);
    EXPECT_EQ(!OdDbArc::cast(seg).isNull(), c.arc) << c.marker;
    EXPECT_EQ(!OdDbLine::cast(seg).isNull(), !c.arc) << c.marker;
    OdGsMarkerArray m;
    ASSERT_EQ(p->getGsMarkersAtSubentPath(paths[0], m), eOk);
    EXPECT_EQ(m[0], c.index);
  }
  OdDbLinePtr third = OdDbLine::cast(p->subentPtr(OdDbFullSubentPath(id, OdDb::kEdgeSubentType, 3)));
  ASSERT_FALSE(third.isNull());
  EXPECT_TRUE(third->startPoint().isEqualTo(OdGePoint3d(4, 4, 0)));
  EXPECT_TRUE(p->subentPtr(OdDbFullSubentPath(id, OdDb::kEdgeSubentType, 4)).isNull());
  // A plain curve is its own only edge.
  OdDbLinePtr l = line(0, 0, 1, 1);
  OdDbFullSubentPathArray lp;
  ASSERT_EQ(l->getSubentPathsAtGsMarker(OdDb::kEdgeSubentType, 1, OdGePoint3d(), OdGeMatrix3d(), lp), eOk);
  EXPECT_EQ(lp[0].subentId().index(), 1);
  EXPECT_FALSE(OdDbLine::cast(l->subentPtr(lp[0])).isNull());
  EXPECT_EQ(l->getSubentPathsAtGsMarker(OdDb::kFaceSubentType, 1, OdGePoint3d(), OdGeMatrix3d(), lp), eInvalidInput);
}

TEST(Subentities, NestedPathsThroughABlockReference) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbBlockTableRecordPtr blk = OdDbBlockTableRecord::createObject();
  blk->setName(L"PART");
  {
    OdDbBlockTablePtr bt = OdDbBlockTable::cast(db->getBlockTableId().safeOpenObject(OdDb::kForWrite).get());
    bt->add(blk);
  }
  OdDbObjectId lineId = blk->appendOdDbEntity(line(0, 0, 1, 0));
  OdDbObjectId circleId = blk->appendOdDbEntity(circle(0, 2, 0.5));
  OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
  ref->setBlockTableRecord(blk->objectId());
  ref->setPosition(OdGePoint3d(10, 0, 0));
  ref->setScaleFactors(OdGeScale3d(2, 2, 2));
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbObjectId refId = ms->appendOdDbEntity(ref);
  blk->close();
  // The entity drawn second (marker 2) is the circle.
  OdDbFullSubentPathArray paths;
  ASSERT_EQ(ref->getSubentPathsAtGsMarker(OdDb::kEdgeSubentType, 2, OdGePoint3d(), OdGeMatrix3d(), paths), eOk);
  ASSERT_EQ(paths.size(), 1u);
  ASSERT_EQ(paths[0].objectIds().size(), 2u);
  EXPECT_EQ(paths[0].objectIds()[0], refId);
  EXPECT_EQ(paths[0].objectIds()[1], circleId);
  OdDbCirclePtr c = OdDbCircle::cast(ref->subentPtr(paths[0]));
  ASSERT_FALSE(c.isNull());
  EXPECT_TRUE(c->center().isEqualTo(OdGePoint3d(10, 4, 0)));
  EXPECT_NEAR(c->radius(), 1.0, 1e-12);
  OdGsMarkerArray m;
  ASSERT_EQ(ref->getGsMarkersAtSubentPath(paths[0], m), eOk);
  EXPECT_EQ(m[0], 2);
  // An insert stack names the entity; a pick near the line finds it too.
  OdDbObjectIdArray stack;
  stack.append(refId);
  stack.append(lineId);
  OdDbFullSubentPathArray viaStack, viaPick;
  ASSERT_EQ(ref->getSubentPathsAtGsMarker(OdDb::kEdgeSubentType, 1, OdGePoint3d(), OdGeMatrix3d(), viaStack, &stack), eOk);
  ASSERT_EQ(viaStack.size(), 1u);
  EXPECT_EQ(viaStack[0].objectIds(), stack);
  ASSERT_EQ(ref->getSubentPathsAtGsMarker(OdDb::kEdgeSubentType, 0, OdGePoint3d(11, 0.01, 0), OdGeMatrix3d(), viaPick),
            eOk);
  EXPECT_EQ(viaPick[0].objectIds()[1], lineId);
  OdDbLinePtr l = OdDbLine::cast(ref->subentPtr(viaStack[0]));
  ASSERT_FALSE(l.isNull());
  EXPECT_TRUE(l->endPoint().isEqualTo(OdGePoint3d(12, 0, 0)));
}

TEST(Subentities, HighlightOfPaths) {
  OdDbLinePtr l = line(0, 0, 1, 0);
  OdDbFullSubentPath a(OdDbObjectId(), OdDb::kEdgeSubentType, 1), b(OdDbObjectId(), OdDb::kEdgeSubentType, 2);
  l->highlight(a);
  l->highlight(b);
  l->highlight(a);
  EXPECT_EQ(l->highlightedSubentPaths().size(), 2u);
  l->unhighlight(a);
  ASSERT_EQ(l->highlightedSubentPaths().size(), 1u);
  EXPECT_EQ(l->highlightedSubentPaths()[0], b);
  l->highlight(OdDbFullSubentPath::kNull);
  EXPECT_TRUE(l->isHighlighted());
  l->unhighlight(OdDbFullSubentPath::kNull);
  EXPECT_FALSE(l->isHighlighted());
  EXPECT_TRUE(l->highlightedSubentPaths().isEmpty());
}

// ---- saving and reading -------------------------------------------------------------------

std::vector<std::pair<int, std::string>> groupsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::pair<int, std::string>> out;
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    out.emplace_back(std::atoi(code.c_str()), value);
  }
  return out;
}

// The modeller data of a drawing as the file holds it: the SAT groups of
// its entities and the binary chunks of its ACDSDATA records.
std::vector<std::string> modelerGroups(const std::string& path) {
  std::vector<std::string> out;
  bool inModeler = false, inDs = false;
  for (const auto& g : groupsOf(path)) {
    if (g.first == 0) {
      inModeler = g.second == "3DSOLID" || g.second == "REGION" || g.second == "BODY";
      continue;
    }
    if (g.first == 2 && g.second == "ACDSDATA") inDs = true;
    if ((inModeler && (g.first == 1 || g.first == 3)) || (inDs && g.first == 310)) out.push_back(g.second);
  }
  return out;
}

std::vector<std::string> runChecker(const std::vector<std::string>& files) {
  fs::path in = workDir() / "check_in.txt", out = workDir() / "check_out.txt";
  {
    std::ofstream f(in);
    for (const auto& p : files) f << p << "\n";
  }
  std::string cmd = std::string(kPython) + " " + HX_TEST_SOURCE_DIR + "/tests/tools/modeler_check.py < " +
                    in.string() + " > " + out.string() + " 2>&1";
  std::system(cmd.c_str());
  std::vector<std::string> lines;
  std::ifstream f(out);
  for (std::string l; std::getline(f, l);)
    if (!l.empty()) lines.push_back(l);
  return lines;
}

bool readerAvailable() {
  return std::system((std::string(kPython) + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0;
}

struct Measures {
  double regionArea = 0, solidVolume = 0;
  int regions = 0, solids = 0;
};

Measures measure(OdDbDatabase* db) {
  Measures m;
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject().get());
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
    OdDbEntityPtr e = it->entity();
    if (OdDbRegion* r = OdDbRegion::cast(e).get()) {
      double a = 0;
      r->getArea(a);
      m.regionArea += a;
      ++m.regions;
    } else if (OdDb3dSolid* s = OdDb3dSolid::cast(e).get()) {
      m.solidVolume += volumeOf(s);
      ++m.solids;
    }
  }
  return m;
}

TEST(ModelerFiling, MadeHereSavedInEachReleaseAndReadBack) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbRegionPtr sq = onlyRegion(arr({polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true)}));
  OdDbRegionPtr hole = onlyRegion(arr({circle(3, 5, 2)}));
  sq->booleanOper(OdDb::kBoolSubtract, hole.get());
  ms->appendOdDbEntity(sq);
  OdDb3dSolidPtr box = OdDb3dSolid::createObject();
  box->createBox(10, 10, 10);
  OdArray<OdDbSubentId*> ids;
  OdDbSubentId e1(OdDb::kEdgeSubentType, 1);
  ids.append(&e1);
  OdGeDoubleArray r, s0, s1;
  r.append(2.0);
  s0.append(0.0);
  s1.append(1.0);
  ASSERT_EQ(box->filletEdges(ids, r, s0, s1), eOk);
  ms->appendOdDbEntity(box);
  OdDb3dSolidPtr torus = OdDb3dSolid::createObject();
  torus->createTorus(5, 1);
  ms->appendOdDbEntity(torus);
  ms->close();
  Measures want = measure(db.get());
  struct Version {
    const char* name;
    OdDb::DwgVersion v;
  } versions[] = {{"r2000", OdDb::vAC15}, {"r2010", OdDb::vAC24}, {"r2018", OdDb::vAC32}, {"r12", OdDb::vAC12}};
  std::vector<std::string> files;
  for (const Version& v : versions) {
    fs::path p = workDir() / (std::string("made_") + v.name + ".dxf");
    ASSERT_EQ(db->writeFile(OdString(p.string().c_str()), OdDb::kDxf, v.v), eOk);
    OdDbDatabasePtr back(new OdDbDatabase(false));
    ASSERT_EQ(back->readFile(OdString(p.string().c_str())), eOk) << v.name;
    Measures got = measure(back.get());
    if (v.v == OdDb::vAC12) {
      // Release 12 has no form for them.
      EXPECT_EQ(got.regions + got.solids, 0);
      continue;
    }
    files.push_back(p.string());
    EXPECT_EQ(got.regions, 1) << v.name;
    EXPECT_EQ(got.solids, 2) << v.name;
    EXPECT_NEAR(got.regionArea, want.regionArea, 1e-6) << v.name;
    EXPECT_NEAR(got.solidVolume, want.solidVolume, 1e-5) << v.name;
  }
  if (!readerAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
  std::vector<std::string> res = runChecker(files);
  ASSERT_EQ(res.size(), files.size());
  for (const auto& l : res) EXPECT_EQ(l.rfind("OK ", 0), 0u) << l;
}

struct ForeignCase {
  const char* file;
  OdDb::DwgVersion other;  // a release of the other form
  double volume;
};

class ForeignDrawings : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignDrawings, OpenDrawMeasureAndSaveBackUnchanged) {
  const ForeignCase& c = GetParam();
  OdDbDatabasePtr db(new OdDbDatabase(false));
  ASSERT_EQ(db->readFile(OdString(modelerData(c.file).c_str())), eOk);
  Measures m = measure(db.get());
  ASSERT_EQ(m.solids, 1);
  EXPECT_NEAR(m.solidVolume, c.volume, 1e-6 * c.volume);
  // It draws.
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject().get());
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
    OdDbEntityPtr e = it->entity();
    if (OdDb3dSolid::cast(e).isNull()) continue;
    Recorder rec;
    e->worldDraw(&rec);
    EXPECT_GE(rec.items.size(), 4u);
    EXPECT_TRUE(OdDb3dSolid::cast(e)->isFullyMapped());
  }
  ms = nullptr;
  // Saved in its own release the data is the same, character for character.
  fs::path same = workDir() / (std::string("same_") + c.file);
  ASSERT_EQ(db->writeFile(OdString(same.string().c_str()), OdDb::kDxf, db->originalFileVersion()), eOk);
  std::vector<std::string> a = modelerGroups(modelerData(c.file)), b = modelerGroups(same.string());
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  // Saved in a release of the other form it is converted and reads back
  // the same.
  fs::path other = workDir() / (std::string("other_") + c.file);
  ASSERT_EQ(db->writeFile(OdString(other.string().c_str()), OdDb::kDxf, c.other), eOk);
  OdDbDatabasePtr back(new OdDbDatabase(false));
  ASSERT_EQ(back->readFile(OdString(other.string().c_str())), eOk);
  Measures mb = measure(back.get());
  ASSERT_EQ(mb.solids, 1);
  EXPECT_NEAR(mb.solidVolume, c.volume, 1e-6 * c.volume);
  // And back into the first release: the data as first read.
  fs::path again = workDir() / (std::string("again_") + c.file);
  ASSERT_EQ(back->writeFile(OdString(again.string().c_str()), OdDb::kDxf, db->originalFileVersion()), eOk);
  OdDbDatabasePtr third(new OdDbDatabase(false));
  ASSERT_EQ(third->readFile(OdString(again.string().c_str())), eOk);
  EXPECT_NEAR(measure(third.get()).solidVolume, c.volume, 1e-6 * c.volume);
  if (!readerAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
  std::vector<std::string> res = runChecker({same.string(), other.string(), again.string()});
  ASSERT_EQ(res.size(), 3u);
  for (const auto& l : res) EXPECT_EQ(l.rfind("OK ", 0), 0u) << l;
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignDrawings,
                         ::testing::Values(ForeignCase{"torus_r2004.dxf", OdDb::vAC32, 2 * M_PI * M_PI * 3200},
                                           ForeignCase{"torus_r2007.dxf", OdDb::vAC32, 2 * M_PI * M_PI * 3200},
                                           ForeignCase{"sphere.dxf", OdDb::vAC24, 4.0 / 3 * M_PI * 125}));

TEST(ModelerFiling, DataThatCannotBeMappedIsKeptAsRead) {
  // A body of a surface kind the modeller does not know.
  const char* sat =
      "700 0 1 0 \n@8 a writer @12 ACIS 7.00 NT @24 Thu Jan 01 00:00:00 2000 \n1 1e-06 1e-10 \n"
      "body $-1 -1 $-1 $1 $-1 $-1 #\nlump $-1 -1 $-1 $-1 $2 $0 #\nshell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #\n"
      "face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single #\n"
      "mystery-surface $-1 -1 $-1 1 2 3 @5 magic #\nEnd-of-ACIS-data \n";
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDb3dSolidPtr s = OdDb3dSolid::createObject();
  OdBinaryData data;
  for (const char* p = sat; *p; ++p) data.append(OdUInt8(*p));
  ASSERT_EQ(s->setAcisData(data), eOk);
  EXPECT_FALSE(s->isFullyMapped());
  OdArray<OdString> lines;
  ASSERT_EQ(s->getSatLines(lines), eOk);
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbObjectId id = ms->appendOdDbEntity(s);
  // Changes that would lose the data are refused.
  EXPECT_EQ(s->transformBy(OdGeMatrix3d::translation(OdGeVector3d(1, 0, 0))), eNotImplementedYet);
  ms->close();
  s->close();
  fs::path p = workDir() / "kept.dxf";
  ASSERT_EQ(db->writeFile(OdString(p.string().c_str()), OdDb::kDxf, OdDb::vAC15), eOk);
  OdDbDatabasePtr back(new OdDbDatabase(false));
  ASSERT_EQ(back->readFile(OdString(p.string().c_str())), eOk);
  OdDbBlockTableRecordPtr bms = OdDbBlockTableRecord::cast(back->getModelSpaceId().safeOpenObject().get());
  OdDbObjectIteratorPtr it = bms->newIterator();
  ASSERT_FALSE(it->done());
  OdDb3dSolidPtr r = OdDb3dSolid::cast(it->entity());
  ASSERT_FALSE(r.isNull());
  OdArray<OdString> again;
  ASSERT_EQ(r->getSatLines(again), eOk);
  EXPECT_EQ(again, lines);
  // Through the binary form of release 2018 the records stay the same.
  fs::path p2 = workDir() / "kept2018.dxf";
  ASSERT_EQ(back->writeFile(OdString(p2.string().c_str()), OdDb::kDxf, OdDb::vAC32), eOk);
  OdDbDatabasePtr b2(new OdDbDatabase(false));
  ASSERT_EQ(b2->readFile(OdString(p2.string().c_str())), eOk);
  OdDbBlockTableRecordPtr ms2 = OdDbBlockTableRecord::cast(b2->getModelSpaceId().safeOpenObject().get());
  OdDb3dSolidPtr r2 = OdDb3dSolid::cast(ms2->newIterator()->entity());
  ASSERT_FALSE(r2.isNull());
  OdArray<OdString> third;
  ASSERT_EQ(r2->getSatLines(third), eOk);
  ASSERT_EQ(third.size(), lines.size());
  for (unsigned i = 3; i < lines.size(); ++i) EXPECT_EQ(third[i], lines[i]);
  (void)id;
}

TEST(ModelerFiling, TextThatIsNoAcisDataSurvivesEveryRelease) {
  // What another program wrote as the data of a region, which does not
  // read as ACIS data: saved in any release from 2000 on it comes back.
  std::string file = (workDir() / "odd_region.dxf").string();
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbRegionPtr r = OdDbRegion::createObject();
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  ms->appendOdDbEntity(r);
  r->modelerData().source = OdDbModelerData::kSat;
  r->modelerData().satGroups = {{1, "kkn mi n o"}, {1, "region data"}};
  r->modelerData().remap();
  r->close();
  ms->close();
  for (OdDb::DwgVersion v : {OdDb::vAC32, OdDb::vAC15, OdDb::vAC27}) {
    ASSERT_EQ(db->writeFile(OdString(file.c_str()), OdDb::kDxf, v), eOk);
    db = OdDbDatabasePtr(new OdDbDatabase(false));
    ASSERT_EQ(db->readFile(OdString(file.c_str())), eOk);
    OdDbBlockTableRecordPtr m = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject().get());
    OdDbRegionPtr back = OdDbRegion::cast(m->newIterator()->entity());
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back->modelerData().satGroups.size(), 2u) << int(v);
    EXPECT_FALSE(back->isNull());
  }
}

TEST(ModelerFiling, SatFilesOutAndIn) {
  OdDb3dSolidPtr box = OdDb3dSolid::createObject();
  box->createBox(1, 2, 3);
  OdDbRegionPtr disc = onlyRegion(arr({circle(0, 0, 1)}));
  OdDbEntityPtrArray out;
  out.append(OdDbEntityPtr(box.get()));
  out.append(OdDbEntityPtr(line(0, 0, 1, 1).get()));  // not a body: passed over
  out.append(OdDbEntityPtr(disc.get()));
  fs::path p = workDir() / "bodies.sat";
  ASSERT_EQ(OdDbBody::acisOut(OdString(p.string().c_str()), out), eOk);
  OdDbEntityPtrArray in;
  ASSERT_EQ(OdDbBody::acisIn(OdString(p.string().c_str()), in), eOk);
  ASSERT_EQ(in.size(), 2u);
  OdDb3dSolidPtr s = OdDb3dSolid::cast(in[0]);
  ASSERT_FALSE(s.isNull());
  EXPECT_NEAR(volumeOf(s.get()), 6.0, 1e-9);
  OdDbRegionPtr r = OdDbRegion::cast(in[1]);
  ASSERT_FALSE(r.isNull());
  double a = 0;
  r->getArea(a);
  EXPECT_NEAR(a, M_PI, 1e-9);
  fs::path bad = workDir() / "not_acis.sat";
  std::ofstream(bad) << "this is no ACIS file\n";
  EXPECT_EQ(OdDbBody::acisIn(OdString(bad.string().c_str()), in), eInvalidInput);
  EXPECT_TRUE(in.isEmpty());
  EXPECT_EQ(OdDbBody::acisIn(OdString((workDir() / "missing.sat").string().c_str()), in), eCantOpenFile);
}

TEST(Solids, HistoryFlagsAndClearingTheHistory) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDb3dSolidPtr s = OdDb3dSolid::createObject();
  s->createBox(1, 1, 1);
  EXPECT_FALSE(s->recordHistory());
  s->setRecordHistory(true);
  s->setShowHistory(true);
  // A history object of the drawing (here any object) is dropped with it.
  OdDbObjectId history = db->addOdDbObject(OdDbText::createObject());
  s->setHistoryId(history);
  OdDb3dSolidPtr copy = OdDb3dSolid::cast(s->clone());
  EXPECT_TRUE(copy->recordHistory());
  EXPECT_TRUE(copy->showHistory());
  EXPECT_EQ(copy->historyId(), history);
  ASSERT_EQ(oddbClearHistory(s.get()), eOk);
  EXPECT_TRUE(s->historyId().isNull());
  EXPECT_FALSE(s->recordHistory());
  EXPECT_TRUE(history.isErased());
  EXPECT_EQ(oddbClearHistory(line(0, 0, 1, 1).get()), eNotApplicable);
}

}  // namespace
