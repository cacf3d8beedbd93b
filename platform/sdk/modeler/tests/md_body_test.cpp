// Bodies against analytic answers: regions from loops and their area
// properties, booleans, primitives, fillets and chamfers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "GeCircArc3d.h"
#include "GeEllipArc3d.h"
#include "GeLineSeg3d.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"
#include "MdBody.h"

namespace {

using CurvePtr = std::unique_ptr<OdGeCurve3d>;

struct Loop {
  std::vector<CurvePtr> curves;
  std::vector<const OdGeCurve3d*> raw() const {
    std::vector<const OdGeCurve3d*> r;
    for (const auto& c : curves) r.push_back(c.get());
    return r;
  }
};

Loop rectangle(double x0, double y0, double x1, double y1) {
  Loop l;
  OdGePoint3d p[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  for (int i = 0; i < 4; ++i) l.curves.emplace_back(new OdGeLineSeg3d(p[i], p[(i + 1) % 4]));
  return l;
}

Loop circle(double cx, double cy, double r) {
  Loop l;
  l.curves.emplace_back(new OdGeCircArc3d(OdGePoint3d(cx, cy, 0), OdGeVector3d::kZAxis, r));
  return l;
}

OdMdBody region(const Loop& l) {
  OdMdBody b;
  EXPECT_EQ(OdMdBody::regionFromLoop(l.raw(), nullptr, b), eOk);
  return b;
}

OdMdAreaProps propsXY(const OdMdBody& b) {
  OdMdAreaProps p;
  EXPECT_EQ(b.areaProps(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, p), eOk);
  return p;
}

// Two arcs of radius 2 about (-1, 0) and (1, 0): the lens between them.
Loop lens() {
  Loop l;
  l.curves.emplace_back(new OdGeCircArc3d(OdGePoint3d(-1, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0,
                                          -M_PI / 3, M_PI / 3));
  l.curves.emplace_back(new OdGeCircArc3d(OdGePoint3d(1, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0,
                                          2 * M_PI / 3, 4 * M_PI / 3));
  return l;
}

Loop ellipse(double a, double b) {
  Loop l;
  l.curves.emplace_back(new OdGeEllipArc3d(OdGePoint3d(1, 2, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, a, b));
  return l;
}

struct RegionCase {
  const char* name;
  Loop (*make)();
  double area, perimeter, cx, cy;
};

// Ramanujan's second formula is exact to far below the tolerance for this
// small eccentricity.
double ellipsePerimeter(double a, double b) {
  double h = (a - b) * (a - b) / ((a + b) * (a + b));
  return M_PI * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
}

const RegionCase kRegionCases[] = {
    {"square", [] { return rectangle(0, 0, 10, 10); }, 100.0, 40.0, 5.0, 5.0},
    {"circle", [] { return circle(3, 4, 2); }, 4 * M_PI, 4 * M_PI, 3.0, 4.0},
    {"lens of two arcs", lens, 8 * M_PI / 3 - std::sqrt(12.0), 8 * M_PI / 3, 0.0, 0.0},
    {"ellipse", [] { return ellipse(3, 2); }, 6 * M_PI, ellipsePerimeter(3, 2), 1.0, 2.0},
    {"ellipse with the long axis second", [] { return ellipse(2, 3); }, 6 * M_PI, ellipsePerimeter(3, 2), 1.0, 2.0},
};

class RegionProps : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionProps, MatchAnalyticValues) {
  const RegionCase& c = GetParam();
  OdMdBody b = region(c.make());
  ASSERT_FALSE(b.isNull());
  EXPECT_EQ(b.kind(), OdMdBody::kRegion);
  OdMdAreaProps p = propsXY(b);
  EXPECT_NEAR(p.area, c.area, 1e-6 * c.area);
  EXPECT_NEAR(p.perimeter, c.perimeter, 1e-6 * c.perimeter);
  EXPECT_NEAR(p.centroid.x, c.cx, 1e-6);
  EXPECT_NEAR(p.centroid.y, c.cy, 1e-6);
  EXPECT_NEAR(b.area(), c.area, 1e-6 * c.area);
  OdGePoint3d o;
  OdGeVector3d n;
  ASSERT_EQ(b.regionPlane(o, n), eOk);
  EXPECT_TRUE(n.isEqualTo(OdGeVector3d::kZAxis));
}

INSTANTIATE_TEST_SUITE_P(Loops, RegionProps, ::testing::ValuesIn(kRegionCases),
                         [](const auto& info) {
                           std::string s = info.param.name;
                           for (char& ch : s)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return s;
                         });

TEST(RegionProps, SquareWithCircularHole) {
  OdMdBody sq = region(rectangle(0, 0, 10, 10)), hole = region(circle(3, 5, 2)), r;
  ASSERT_EQ(sq.booleanOper(OdMdBody::kSubtract, hole, r), eOk);
  OdMdAreaProps p = propsXY(r);
  double a = 100 - 4 * M_PI;
  EXPECT_NEAR(p.area, a, 1e-8);
  EXPECT_NEAR(p.perimeter, 40 + 4 * M_PI, 1e-8);
  EXPECT_NEAR(p.centroid.x, (500 - 12 * M_PI) / a, 1e-8);
  EXPECT_NEAR(p.centroid.y, 5.0, 1e-8);
  // About the x axis: the square's 1000/3 * 10 less the disc's
  // (pi r^4 / 4 + pi r^2 * 5^2).
  EXPECT_NEAR(p.momInertia[0], 10000.0 / 3 - (M_PI * 16 / 4 + 4 * M_PI * 25), 1e-6);
  EXPECT_NEAR(p.momInertia[1], 10000.0 / 3 - (M_PI * 16 / 4 + 4 * M_PI * 9), 1e-6);
  EXPECT_NEAR(p.extentsLow.x, 0.0, 1e-9);
  EXPECT_NEAR(p.extentsHigh.y, 10.0, 1e-9);
  EXPECT_EQ(r.numFaces(), 1);
  EXPECT_EQ(r.numEdges(), 5);
}

TEST(RegionProps, MomentsAndPrincipalValuesOfASquare) {
  OdMdAreaProps p = propsXY(region(rectangle(0, 0, 10, 10)));
  EXPECT_NEAR(p.momInertia[0], 10000.0 / 3, 1e-8);
  EXPECT_NEAR(p.momInertia[1], 10000.0 / 3, 1e-8);
  EXPECT_NEAR(p.prodInertia, 2500.0, 1e-8);
  EXPECT_NEAR(p.prinMoments[0], 10000.0 / 12, 1e-8);
  EXPECT_NEAR(p.prinMoments[1], 10000.0 / 12, 1e-8);
  EXPECT_NEAR(p.radiiGyration[0], std::sqrt(10000.0 / 3 / 100), 1e-9);
  // In a system moved to (5, 5) the centroid is the origin.
  OdMdAreaProps q;
  ASSERT_EQ(region(rectangle(0, 0, 10, 10))
                .areaProps(OdGePoint3d(5, 5, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, q),
            eOk);
  EXPECT_NEAR(q.centroid.x, 0.0, 1e-9);
  EXPECT_NEAR(q.prodInertia, 0.0, 1e-8);
}

TEST(RegionProps, RectanglePrincipalAxesFollowTheLongSide) {
  // A 4 x 2 rectangle turned by 30 degrees.
  OdGeMatrix3d rot = OdGeMatrix3d::rotation(M_PI / 6, OdGeVector3d::kZAxis);
  OdMdBody r;
  ASSERT_EQ(region(rectangle(-2, -1, 2, 1)).transformed(rot, r), eOk);
  OdMdAreaProps p = propsXY(r);
  EXPECT_NEAR(p.prinMoments[0], 4.0 * 8 / 12, 1e-8);   // about the long axis
  EXPECT_NEAR(p.prinMoments[1], 2.0 * 64 / 12, 1e-8);  // about the short axis
  EXPECT_NEAR(std::fabs(p.prinAxes[0].x), std::cos(M_PI / 6), 1e-8);
  EXPECT_NEAR(std::fabs(p.prinAxes[0].y), std::sin(M_PI / 6), 1e-8);
}

TEST(RegionProps, AxesOutsideThePlaneAreRefused) {
  OdMdAreaProps p;
  EXPECT_EQ(region(rectangle(0, 0, 1, 1)).areaProps(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis,
                                                    OdGeVector3d::kZAxis, p),
            eInvalidInput);
}

struct BoolCase {
  OdMdBody::BoolOp op;
  double area, perimeter, cx, cy;
};

class RegionBooleans : public ::testing::TestWithParam<BoolCase> {};

TEST_P(RegionBooleans, TwoOverlappingSquares) {
  const BoolCase& c = GetParam();
  OdMdBody a = region(rectangle(0, 0, 2, 2)), b = region(rectangle(1, 1, 3, 3)), r;
  ASSERT_EQ(a.booleanOper(c.op, b, r), eOk);
  ASSERT_FALSE(r.isNull());
  EXPECT_EQ(r.kind(), OdMdBody::kRegion);
  OdMdAreaProps p = propsXY(r);
  EXPECT_NEAR(p.area, c.area, 1e-9);
  EXPECT_NEAR(p.perimeter, c.perimeter, 1e-9);
  EXPECT_NEAR(p.centroid.x, c.cx, 1e-9);
  EXPECT_NEAR(p.centroid.y, c.cy, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Ops, RegionBooleans,
                         ::testing::Values(BoolCase{OdMdBody::kUnion, 7.0, 12.0, 1.5, 1.5},
                                           BoolCase{OdMdBody::kIntersect, 1.0, 4.0, 1.5, 1.5},
                                           BoolCase{OdMdBody::kSubtract, 3.0, 8.0, 5.0 / 6, 5.0 / 6}));

TEST(RegionBooleans, DisjointIntersectionIsEmptyAndOtherPlanesAreRefused) {
  OdMdBody a = region(rectangle(0, 0, 1, 1)), b = region(rectangle(5, 5, 6, 6)), r;
  ASSERT_EQ(a.booleanOper(OdMdBody::kIntersect, b, r), eOk);
  EXPECT_TRUE(r.isNull());
  OdMdBody lifted;
  ASSERT_EQ(b.transformed(OdGeMatrix3d::translation(OdGeVector3d(0, 0, 1)), lifted), eOk);
  EXPECT_EQ(a.booleanOper(OdMdBody::kUnion, lifted, r), eNotPlanar);
  // A union of disjoint squares keeps both as one region of two faces.
  ASSERT_EQ(a.booleanOper(OdMdBody::kUnion, b, r), eOk);
  EXPECT_EQ(r.numFaces(), 2);
  EXPECT_NEAR(r.area(), 2.0, 1e-12);
}

TEST(RegionMaking, LoopErrors) {
  // An open chain, a loop out of plane, a loop that turns back on itself.
  Loop open;
  open.curves.emplace_back(new OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)));
  open.curves.emplace_back(new OdGeLineSeg3d(OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0)));
  OdMdBody b;
  EXPECT_EQ(OdMdBody::regionFromLoop(open.raw(), nullptr, b), eCurveEndsMustBeAttached);
  Loop skew;
  OdGePoint3d p[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}};
  for (int i = 0; i < 4; ++i) skew.curves.emplace_back(new OdGeLineSeg3d(p[i], p[(i + 1) % 4]));
  EXPECT_EQ(OdMdBody::regionFromLoop(skew.raw(), nullptr, b), eNotPlanar);
  Loop bow;
  OdGePoint3d q[4] = {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}};
  for (int i = 0; i < 4; ++i) bow.curves.emplace_back(new OdGeLineSeg3d(q[i], q[(i + 1) % 4]));
  EXPECT_NE(OdMdBody::regionFromLoop(bow.raw(), nullptr, b), eOk);
  EXPECT_TRUE(b.isNull());
}

TEST(RegionMaking, NormalFollowsTheCurvesOrTheGivenDirection) {
  // A loop drawn clockwise in the XY plane still faces +z; a given normal
  // turns it.
  Loop cw = rectangle(0, 0, 1, 1);
  std::reverse(cw.curves.begin(), cw.curves.end());
  for (auto& c : cw.curves) c->reverseParam();
  OdMdBody b = region(cw);
  OdGePoint3d o;
  OdGeVector3d n;
  ASSERT_EQ(b.regionPlane(o, n), eOk);
  EXPECT_TRUE(n.isEqualTo(OdGeVector3d::kZAxis));
  OdGeVector3d down = -OdGeVector3d::kZAxis;
  ASSERT_EQ(OdMdBody::regionFromLoop(rectangle(0, 0, 1, 1).raw(), &down, b), eOk);
  ASSERT_EQ(b.regionPlane(o, n), eOk);
  EXPECT_TRUE(n.isEqualTo(down));
  EXPECT_NEAR(b.area(), 1.0, 1e-12);
}

TEST(RegionMaking, SplineLoop) {
  // A circle of radius 2 given as a rational spline.
  Loop l;
  l.curves.emplace_back(new OdGeNurbCurve3d(OdGeEllipArc3d(OdGeCircArc3d(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, 2.0))));
  OdMdBody b;
  ASSERT_EQ(OdMdBody::regionFromLoop(l.raw(), nullptr, b), eOk);
  EXPECT_NEAR(b.area(), 4 * M_PI, 1e-9);
  EXPECT_NEAR(b.perimeter(), 4 * M_PI, 1e-9);
  EXPECT_EQ(b.numEdges(), 1);
  std::unique_ptr<OdGeCurve3d> e(b.edgeCurve(1));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->type(), OdGe::kNurbCurve3d);
}

// ---- solids -------------------------------------------------------------------

OdMdBody box10() {
  OdMdBody b;
  EXPECT_EQ(OdMdBody::box(10, 10, 10, b), eOk);
  return b;
}

// The edge of the box along z at x = y = 5.
int edgeAlongZ(const OdMdBody& b, double x, double y) {
  for (int i = 1; i <= b.numEdges(); ++i) {
    std::unique_ptr<OdGeCurve3d> c(b.edgeCurve(i));
    OdGePoint3d s, e;
    if (c && c->hasStartPoint(s) && c->hasEndPoint(e) && std::fabs(s.x - x) < 1e-9 && std::fabs(s.y - y) < 1e-9 &&
        std::fabs(e.x - x) < 1e-9 && std::fabs(e.y - y) < 1e-9)
      return i;
  }
  return 0;
}

double volumeOf(const OdMdBody& b) {
  OdMdMassProps m;
  EXPECT_EQ(b.massProps(m), eOk);
  return m.volume;
}

TEST(SolidOps, FilletOfOneBoxEdge) {
  OdMdBody b = box10(), r;
  int e = edgeAlongZ(b, 5, 5);
  ASSERT_GT(e, 0);
  ASSERT_EQ(b.filletEdges({e}, {2.0}, r), eOk);
  EXPECT_NEAR(volumeOf(r), 1000 - (4 - M_PI) * 10, 1e-6);
  EXPECT_EQ(r.numFaces(), 7);
  // The original body is unchanged.
  EXPECT_NEAR(volumeOf(b), 1000.0, 1e-9);
}

struct ChamferCase {
  double base, other, volume;
};

class SolidChamfer : public ::testing::TestWithParam<ChamferCase> {};

TEST_P(SolidChamfer, OneBoxEdge) {
  OdMdBody b = box10(), r;
  int e = edgeAlongZ(b, 5, 5);
  ASSERT_GT(e, 0);
  std::vector<int> faces = b.edgeFaces(e);
  ASSERT_EQ(faces.size(), 2u);
  ASSERT_EQ(b.chamferEdges({e}, faces[0], GetParam().base, GetParam().other, r), eOk);
  EXPECT_NEAR(volumeOf(r), GetParam().volume, 1e-6);
  EXPECT_EQ(r.numFaces(), 7);
}

INSTANTIATE_TEST_SUITE_P(Distances, SolidChamfer,
                         ::testing::Values(ChamferCase{2, 2, 980}, ChamferCase{2, 3, 970}, ChamferCase{1, 4, 980}));

TEST(SolidOps, ChamferNeedsAnEdgeOfTheBaseFace) {
  OdMdBody b = box10(), r;
  int e = edgeAlongZ(b, 5, 5);
  std::vector<int> faces = b.edgeFaces(e);
  int other = 0;
  for (int f = 1; f <= b.numFaces() && !other; ++f)
    if (f != faces[0] && f != faces[1]) other = f;
  EXPECT_EQ(b.chamferEdges({e}, other, 1, 1, r), eInvalidInput);
  EXPECT_EQ(b.filletEdges({e}, {20.0}, r), eGeneralModelingFailure);
}

TEST(SolidOps, FilletOfAllTwelveEdges) {
  OdMdBody b = box10(), r;
  std::vector<int> edges;
  std::vector<double> radii;
  for (int i = 1; i <= b.numEdges(); ++i) {
    edges.push_back(i);
    radii.push_back(1.0);
  }
  ASSERT_EQ(edges.size(), 12u);
  ASSERT_EQ(b.filletEdges(edges, radii, r), eOk);
  // The box less its edges and corners: 12 quarter-round edges of length 8
  // and 8 sphere octants.
  // Each corner cube of side 1 keeps an eighth of a ball; the edge strips
  // are counted without the corners.
  double v = 1000 - 12 * 8 * (1 - M_PI / 4) - 8 * (1 - M_PI / 6);
  EXPECT_NEAR(volumeOf(r), v, 1e-4);
}

TEST(SolidProps, BoxMassProperties) {
  OdMdBody b;
  ASSERT_EQ(OdMdBody::box(2, 4, 6, b), eOk);
  OdMdBody moved;
  ASSERT_EQ(b.transformed(OdGeMatrix3d::translation(OdGeVector3d(1, 0, 0)), moved), eOk);
  OdMdMassProps m;
  ASSERT_EQ(moved.massProps(m), eOk);
  EXPECT_NEAR(m.volume, 48.0, 1e-9);
  EXPECT_TRUE(m.centroid.isEqualTo(OdGePoint3d(1, 0, 0), OdGeTol(1e-9)));
  EXPECT_NEAR(m.momInertia[0], 48.0 * (16 + 36) / 12, 1e-8);
  EXPECT_NEAR(m.momInertia[1], 48.0 * (4 + 36) / 12 + 48.0, 1e-8);
  EXPECT_NEAR(m.momInertia[2], 48.0 * (4 + 16) / 12 + 48.0, 1e-8);
  EXPECT_NEAR(m.prodInertia[0], 0.0, 1e-8);
  EXPECT_NEAR(m.extents.maxPoint().x, 2.0, 1e-9);
  EXPECT_NEAR(m.extents.minPoint().z, -3.0, 1e-9);
  EXPECT_EQ(b.numFaces(), 6);
  EXPECT_EQ(b.numEdges(), 12);
  EXPECT_EQ(b.numVertices(), 8);
}

struct PrimitiveCase {
  const char* name;
  OdResult (*make)(OdMdBody&);
  double volume;
};

const PrimitiveCase kPrimitives[] = {
    {"box", [](OdMdBody& b) { return OdMdBody::box(1, 2, 3, b); }, 6.0},
    {"cylinder", [](OdMdBody& b) { return OdMdBody::frustum(2, 1, 1, 1, b); }, 2 * M_PI},
    {"cone", [](OdMdBody& b) { return OdMdBody::frustum(3, 1, 1, 0, b); }, M_PI},
    {"frustum", [](OdMdBody& b) { return OdMdBody::frustum(3, 2, 2, 1, b); }, M_PI * 3 * (4 + 2 + 1) / 3},
    {"elliptic cylinder", [](OdMdBody& b) { return OdMdBody::frustum(2, 2, 1, 2, b); }, 4 * M_PI},
    {"sphere", [](OdMdBody& b) { return OdMdBody::sphere(2, b); }, 32 * M_PI / 3},
    {"torus", [](OdMdBody& b) { return OdMdBody::torus(3, 1, b); }, 2 * M_PI * M_PI * 3},
    {"wedge", [](OdMdBody& b) { return OdMdBody::wedge(2, 3, 4, b); }, 12.0},
    {"square pyramid", [](OdMdBody& b) { return OdMdBody::pyramid(3, 4, 1, 0, b); }, 4.0},
    {"square frustum pyramid", [](OdMdBody& b) { return OdMdBody::pyramid(3, 4, 2, 1, b); }, (16 + 8 + 4) * 3 / 3.0},
};

class Primitives : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitives, VolumeAndCentredOnTheOrigin) {
  OdMdBody b;
  ASSERT_EQ(GetParam().make(b), eOk);
  EXPECT_EQ(b.kind(), OdMdBody::kSolid);
  OdMdMassProps m;
  ASSERT_EQ(b.massProps(m), eOk);
  EXPECT_NEAR(m.volume, GetParam().volume, 1e-6 * GetParam().volume);
  // The box around the solid is centred on the origin.
  OdGePoint3d mid = m.extents.minPoint() + (m.extents.maxPoint() - m.extents.minPoint()) / 2.0;
  EXPECT_NEAR(mid.asVector().length(), 0.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Primitives, ::testing::ValuesIn(kPrimitives), [](const auto& info) {
  std::string s = info.param.name;
  for (char& ch : s)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return s;
});

TEST(Primitives, BadSizesAreRefused) {
  OdMdBody b;
  EXPECT_EQ(OdMdBody::box(0, 1, 1, b), eInvalidInput);
  EXPECT_EQ(OdMdBody::sphere(-1, b), eInvalidInput);
  EXPECT_EQ(OdMdBody::pyramid(1, 2, 1, 0, b), eInvalidInput);
  EXPECT_EQ(OdMdBody::torus(1, 2, b), eInvalidInput);
}

TEST(SolidOps, ExtrudeAndRevolveARegion) {
  OdMdBody sq = region(rectangle(0, 0, 2, 2)), s;
  ASSERT_EQ(OdMdBody::extrude(sq, 3, 0, s), eOk);
  EXPECT_NEAR(volumeOf(s), 12.0, 1e-9);
  ASSERT_EQ(OdMdBody::extrude(sq, -3, 0, s), eOk);
  EXPECT_NEAR(volumeOf(s), 12.0, 1e-9);
  OdMdMassProps m;
  s.massProps(m);
  EXPECT_NEAR(m.centroid.z, -1.5, 1e-9);
  // A 2 x 2 square tapered by 10 degrees over height 1: a frustum of a
  // square pyramid.
  ASSERT_EQ(OdMdBody::extrude(sq, 1, M_PI / 18, s), eOk);
  double t = std::tan(M_PI / 18), top = 2 - 2 * t;
  EXPECT_NEAR(volumeOf(s), (4 + top * top + 2 * top) / 3, 1e-6);
  // The square turned about the y axis: a ring of outer radius 2.
  ASSERT_EQ(OdMdBody::revolve(region(rectangle(1, 0, 2, 1)), OdGePoint3d::kOrigin, OdGeVector3d::kYAxis, 2 * M_PI, s),
            eOk);
  EXPECT_NEAR(volumeOf(s), M_PI * (4 - 1) * 1, 1e-6);
}

TEST(SolidOps, BooleansAndInterference) {
  OdMdBody a, b, r;
  ASSERT_EQ(OdMdBody::box(2, 2, 2, a), eOk);
  ASSERT_EQ(a.transformed(OdGeMatrix3d::translation(OdGeVector3d(1, 1, 1)), b), eOk);
  ASSERT_EQ(a.booleanOper(OdMdBody::kUnion, b, r), eOk);
  EXPECT_NEAR(volumeOf(r), 15.0, 1e-9);
  ASSERT_EQ(a.booleanOper(OdMdBody::kSubtract, b, r), eOk);
  EXPECT_NEAR(volumeOf(r), 7.0, 1e-9);
  bool hit = false;
  OdMdBody common;
  ASSERT_EQ(a.interferes(b, hit, &common), eOk);
  EXPECT_TRUE(hit);
  EXPECT_NEAR(volumeOf(common), 1.0, 1e-9);
  OdMdBody far;
  ASSERT_EQ(a.transformed(OdGeMatrix3d::translation(OdGeVector3d(5, 0, 0)), far), eOk);
  ASSERT_EQ(a.interferes(far, hit, &common), eOk);
  EXPECT_FALSE(hit);
  EXPECT_TRUE(common.isNull());
  // Solids and regions do not mix.
  EXPECT_EQ(a.booleanOper(OdMdBody::kUnion, region(rectangle(0, 0, 1, 1)), r), eWrongObjectType);
}

TEST(SolidTopology, FacesEdgesAndVerticesOfABox) {
  OdMdBody b = box10();
  for (int f = 1; f <= b.numFaces(); ++f) {
    EXPECT_EQ(b.faceEdges(f).size(), 4u);
    OdGePoint3d o;
    OdGeVector3d n;
    ASSERT_TRUE(b.facePlane(f, o, n));
    // Normals face outwards: the face's point lies on the side of its
    // normal.
    EXPECT_NEAR(o.asVector().dotProduct(n), 5.0, 1e-9);
  }
  for (int e = 1; e <= b.numEdges(); ++e) {
    EXPECT_EQ(b.edgeFaces(e).size(), 2u);
    EXPECT_EQ(b.edgeVertices(e).size(), 2u);
  }
  for (int v = 1; v <= b.numVertices(); ++v) {
    EXPECT_EQ(b.vertexEdges(v).size(), 3u);
    EXPECT_EQ(b.vertexFaces(v).size(), 3u);
    EXPECT_NEAR(b.vertexPoint(v).asVector().length(), std::sqrt(75.0), 1e-9);
  }
  std::vector<OdMdBody> faces;
  ASSERT_EQ(b.separateFaces(faces), eOk);
  ASSERT_EQ(faces.size(), 6u);
  for (const OdMdBody& f : faces) {
    EXPECT_EQ(f.kind(), OdMdBody::kRegion);
    EXPECT_NEAR(f.area(), 100.0, 1e-9);
  }
  EXPECT_LT(b.distanceTo(OdMdBody::kEdge, edgeAlongZ(b, 5, 5), OdGePoint3d(5, 5, 0)), 1e-9);
}

TEST(SolidTopology, SeamsAndPolesAreNoEdges) {
  OdMdBody s, c;
  ASSERT_EQ(OdMdBody::sphere(1, s), eOk);
  EXPECT_EQ(s.numFaces(), 1);
  EXPECT_EQ(s.numEdges(), 0);
  ASSERT_EQ(OdMdBody::frustum(2, 1, 1, 1, c), eOk);
  EXPECT_EQ(c.numFaces(), 3);
  EXPECT_EQ(c.numEdges(), 2);
  std::vector<std::vector<OdGePoint3d>> iso;
  int curved = 0;
  for (int f = 1; f <= c.numFaces(); ++f) {
    ASSERT_EQ(c.faceIsolines(f, 4, iso), eOk);
    if (!iso.empty()) {
      ++curved;
      EXPECT_EQ(iso.size(), 4u);
    }
  }
  EXPECT_EQ(curved, 1);
  OdMdMesh mesh;
  ASSERT_EQ(s.faceMesh(1, 0.01, mesh), eOk);
  EXPECT_GT(mesh.triangles.size(), 30u);
  EXPECT_EQ(mesh.points.size(), mesh.normals.size());
}

TEST(SolidTransform, ScalingAndMirroringKeepVolumeRules) {
  OdMdBody b = box10(), r;
  ASSERT_EQ(b.transformed(OdGeMatrix3d::scaling(2.0), r), eOk);
  EXPECT_NEAR(volumeOf(r), 8000.0, 1e-6);
  ASSERT_EQ(b.transformed(OdGeMatrix3d::mirroring(OdGePlane(OdGePoint3d(20, 0, 0), OdGeVector3d::kXAxis)), r), eOk);
  OdMdMassProps m;
  ASSERT_EQ(r.massProps(m), eOk);
  EXPECT_NEAR(m.volume, 1000.0, 1e-6);
  EXPECT_NEAR(m.centroid.x, 40.0, 1e-9);
  OdGeMatrix3d stretch;
  stretch(0, 0) = 2.0;
  ASSERT_EQ(b.transformed(stretch, r), eOk);
  EXPECT_NEAR(volumeOf(r), 2000.0, 1e-6);
}

}  // namespace
