// JOIN run through the host's command line on a drawing: lines, arcs,
// polylines, 3D polylines and splines joined to a source, and several
// curves joined at once into a polyline, a 3D polyline or a spline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSpline.h"
#include "DbVertex.h"
#include "GeCircArc3d.h"
#include "RxClass.h"
#include "GeNurbCurve3d.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "hxed.h"

namespace {

const double kPi = 3.14159265358979323846;

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

class JoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    db = host.database();
    hxedSetVarI(L"OSMODE", 0);
  }
  void TearDown() override { delete RxCmdManager::instance(); }

  OdDbBlockTableRecordPtr space() {
    return OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  }
  OdDbObjectId add(OdDbEntityPtr e) { return space()->appendOdDbEntity(e); }
  OdDbObjectId line(double x1, double y1, double z1, double x2, double y2, double z2) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(x1, y1, z1));
    l->setEndPoint(OdGePoint3d(x2, y2, z2));
    return add(l);
  }
  OdDbObjectId line(double x1, double y1, double x2, double y2) { return line(x1, y1, 0, x2, y2, 0); }
  OdDbObjectId arc(double cx, double cy, double r, double a0, double a1, bool flipped = false) {
    OdDbArcPtr a = OdDbArc::createObject();
    a->setCenter(OdGePoint3d(cx, cy, 0));
    a->setRadius(r);
    if (flipped) a->setNormal(-OdGeVector3d::kZAxis);
    a->setStartAngle(a0 * kPi / 180);
    a->setEndAngle(a1 * kPi / 180);
    return add(a);
  }
  OdDbObjectId lwpoly(const std::vector<OdGePoint2d>& pts, const std::vector<double>& bulges = {}) {
    OdDbPolylinePtr p = OdDbPolyline::createObject();
    for (unsigned i = 0; i < pts.size(); ++i) p->addVertexAt(i, pts[i], i < bulges.size() ? bulges[i] : 0.0);
    return add(p);
  }
  OdDbObjectId poly3d(const std::vector<OdGePoint3d>& pts) {
    OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
    for (const auto& q : pts) {
      OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
      v->setPosition(q);
      p->appendVertex(v.get());
    }
    return add(p);
  }
  // A cubic spline through the fit points.
  OdDbObjectId spline(const std::vector<OdGePoint3d>& pts) {
    OdGePoint3dArray a;
    for (const auto& p : pts) a.append(p);
    OdGeNurbCurve3d g(a);
    OdDbSplinePtr s = OdDbSpline::createObject();
    s->setFromOdGeCurve(g);
    return add(s);
  }
  std::vector<OdDbObjectId> live(OdRxClass* cls) {
    std::vector<OdDbObjectId> out;
    for (OdDbObjectIteratorPtr it = space()->newIterator(); !it->done(); it->step())
      if (it->objectId().objectClass()->isDerivedFrom(cls)) out.push_back(it->objectId());
    return out;
  }
  HxEdRunResult join(const std::wstring& answers) { return host.runScript(L"JOIN\n" + answers); }

  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
  OdDbDatabase* db = nullptr;
};

bool near(const OdGePoint3d& a, const OdGePoint3d& b, double tol = 1e-6) { return a.distanceTo(b) < tol; }

// ---------------------------------------------------------------------------
// Lines

struct LineCase {
  const char* name;
  double s[4];        // source line
  double c[4];        // the line joined to it
  double result[4];   // the source afterwards
  bool candidateErased;
};

const LineCase kLineCases[] = {
    {"OverlapsPartly", {0, 0, 10, 0}, {5, 0, 20, 0}, {0, 0, 20, 0}, true},
    {"WithAGap", {0, 0, 10, 0}, {20, 0, 30, 0}, {0, 0, 30, 0}, true},
    {"ContainsTheSource", {0, 0, 10, 0}, {-5, 0, 15, 0}, {-5, 0, 15, 0}, true},
    {"ContainsTheSourceReversed", {0, 0, 10, 0}, {15, 0, -5, 0}, {-5, 0, 15, 0}, true},
    {"InsideTheSource", {0, 0, 10, 0}, {2, 0, 8, 0}, {0, 0, 10, 0}, true},
    {"ParallelNotCollinear", {0, 0, 10, 0}, {0, 5, 10, 5}, {0, 0, 10, 0}, false},
};

class LineJoins : public JoinTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineJoins, TheSourceSpansWhatItJoined) {
  const LineCase& c = GetParam();
  // The source is picked alone, the candidate at a point of its own. A
  // pick where both lie finds the one drawn last, so a candidate covering
  // the source's pick point is drawn first.
  OdGePoint3d pickS(c.s[0] + 0.1 * (c.s[2] - c.s[0]), c.s[1], 0);
  const bool covers = c.c[1] == c.s[1] && std::min(c.c[0], c.c[2]) < pickS.x && pickS.x < std::max(c.c[0], c.c[2]);
  OdDbObjectId cand = covers ? line(c.c[0], c.c[1], c.c[2], c.c[3]) : OdDbObjectId();
  OdDbObjectId src = line(c.s[0], c.s[1], c.s[2], c.s[3]);
  if (!covers) cand = line(c.c[0], c.c[1], c.c[2], c.c[3]);
  OdGePoint3d pickC(c.c[0] + 0.95 * (c.c[2] - c.c[0]), c.c[1] + 0.95 * (c.c[3] - c.c[1]), 0);
  if (c.c[1] == c.s[1] && std::fabs(pickC.x - pickS.x) < 1) pickC.x = c.c[0] + 0.5 * (c.c[2] - c.c[0]);
  wchar_t script[200];
  swprintf(script, 200, L"%g,%g\n\n%g,%g\n\n", pickS.x, pickS.y, pickC.x, pickC.y);
  HxEdRunResult r = join(script);
  OdSmartPtr<OdDbLine> l = oddbOpen<OdDbLine>(src);
  ASSERT_FALSE(l.isNull()) << narrow(r.transcript);
  EXPECT_TRUE(near(l->startPoint(), OdGePoint3d(c.result[0], c.result[1], 0))) << narrow(r.transcript);
  EXPECT_TRUE(near(l->endPoint(), OdGePoint3d(c.result[2], c.result[3], 0))) << narrow(r.transcript);
  EXPECT_EQ(cand.isErased(), c.candidateErased) << narrow(r.transcript);
  if (c.candidateErased) EXPECT_NE(r.transcript.find(L"已将 1 条直线合并到源"), std::wstring::npos);
  else EXPECT_NE(r.transcript.find(L"已将 0 条直线合并到源，操作中放弃了 1 个对象"), std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineJoins, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase>& i) { return std::string(i.param.name); });

TEST_F(JoinTest, LinesPickedTogetherJoinInListMode) {
  OdDbObjectId a = line(0, 0, 10, 0), b = line(20, 0, 30, 0), c = line(40, 0, 50, 0);
  HxEdRunResult r = join(L"5,0\n25,0\n45,0\n\n");
  OdSmartPtr<OdDbLine> l = oddbOpen<OdDbLine>(a);
  ASSERT_FALSE(l.isNull());
  EXPECT_TRUE(near(l->startPoint(), OdGePoint3d(0, 0, 0)));
  EXPECT_TRUE(near(l->endPoint(), OdGePoint3d(50, 0, 0))) << narrow(r.transcript);
  EXPECT_TRUE(b.isErased());
  EXPECT_TRUE(c.isErased());
  EXPECT_NE(r.transcript.find(L"3 条直线已合并为 1 条直线"), std::wstring::npos) << narrow(r.transcript);
  // The whole join is one step of the drawing's undo.
  db->undo();
  EXPECT_FALSE(b.isErased());
  l = oddbOpen<OdDbLine>(a);
  EXPECT_TRUE(near(l->endPoint(), OdGePoint3d(10, 0, 0)));
}

TEST_F(JoinTest, TheSourcePickedAgainIsCountedAsDiscarded) {
  line(0, 0, 10, 0);
  line(20, 0, 30, 0);
  HxEdRunResult r = join(L"5,0\n\n25,0\n2,0\n\n");
  EXPECT_NE(r.transcript.find(L"已将 1 条直线合并到源，操作中放弃了 1 个对象"), std::wstring::npos)
      << narrow(r.transcript);
}

TEST_F(JoinTest, UnsupportedSourceAsksForASupportedOne) {
  OdDbCirclePtr circle = OdDbCircle::createObject();
  circle->setCenter(OdGePoint3d(100, 0, 0));
  circle->setRadius(5);
  add(circle);
  lwpoly({{0, 50}, {10, 50}, {10, 60}});
  {
    OdDbPolylinePtr closed = oddbOpen<OdDbPolyline>(live(OdDbPolyline::desc()).back(), OdDb::kForWrite);
    closed->setClosed(true);
  }
  HxEdRunResult r = join(L"105,0\n\n5,50\n\n");
  EXPECT_NE(r.transcript.find(L"期望直线、开放的多段线、圆弧、椭圆弧或开放的样条曲线。选择受支持的对象:"),
            std::wstring::npos)
      << narrow(r.transcript);
  // Enter at the second prompt ends the command without a change.
  EXPECT_EQ(live(OdDbCircle::desc()).size(), 1u);
}

// ---------------------------------------------------------------------------
// Arcs

struct ArcCase {
  const char* name;
  double source[2];       // start and end angle, degrees
  double candidate[2];
  bool candidateFlipped;  // drawn about the opposite normal
  const wchar_t* answers; // after the candidate's pick
  double result[2];       // the source afterwards
  bool circle;            // the source became a circle
  bool erased;            // the candidate was joined
};

const ArcCase kArcCases[] = {
    {"FillsTheGap", {0, 90}, {180, 270}, false, L"\n", {0, 270}, false, true},
    {"CandidateInside", {0, 180}, {30, 60}, false, L"\n", {0, 180}, false, true},
    {"ContinuesFromTheEnd", {0, 90}, {90, 150}, false, L"\n", {0, 150}, false, true},
    {"ClosesIntoACircle", {0, 90}, {270, 360}, false, L"\nY\n", {0, 0}, true, true},
    {"ClosingRefusedKeepsBoth", {0, 90}, {270, 360}, false, L"\nN\n", {0, 90}, false, false},
    // An arc about the opposite normal, its angles 270° to 360° in its own
    // mirrored system, lies from 180° to 270° seen from the source: the
    // source ends where the arc really ends, at 270°.
    {"OppositeNormalEndsWhereItLies", {0, 90}, {270, 360}, true, L"\n", {0, 270}, false, true},
};

class ArcJoins : public JoinTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(ArcJoins, TheSourceGrowsCounterClockwise) {
  const ArcCase& c = GetParam();
  OdDbObjectId src = arc(0, 0, 10, c.source[0], c.source[1]);
  OdDbObjectId cand = arc(0, 0, 10, c.candidate[0], c.candidate[1], c.candidateFlipped);
  // Picks at the middle of each arc (a flipped arc's angles are mirrored).
  auto mid = [](double a0, double a1, bool flipped) {
    double m = (a0 + a1) / 2 * kPi / 180;
    return OdGePoint3d(10 * std::cos(m) * (flipped ? -1 : 1), 10 * std::sin(m), 0);
  };
  OdGePoint3d ps = mid(c.source[0], c.source[1], false), pc = mid(c.candidate[0], c.candidate[1], c.candidateFlipped);
  wchar_t script[200];
  swprintf(script, 200, L"%.6f,%.6f\n\n%.6f,%.6f\n%ls", ps.x, ps.y, pc.x, pc.y, c.answers);
  HxEdRunResult r = join(script);
  if (c.circle) {
    EXPECT_TRUE(src.isErased()) << narrow(r.transcript);
    std::vector<OdDbObjectId> circles = live(OdDbCircle::desc());
    ASSERT_EQ(circles.size(), 1u) << narrow(r.transcript);
    EXPECT_NE(r.transcript.find(L"已将圆弧转换为圆。"), std::wstring::npos);
    return;
  }
  OdSmartPtr<OdDbArc> a = oddbOpen<OdDbArc>(src);
  ASSERT_FALSE(a.isNull()) << narrow(r.transcript);
  EXPECT_NEAR(a->startAngle() * 180 / kPi, c.result[0], 1e-6) << narrow(r.transcript);
  EXPECT_NEAR(a->endAngle() * 180 / kPi, c.result[1], 1e-6) << narrow(r.transcript);
  EXPECT_EQ(cand.isErased(), c.erased) << narrow(r.transcript);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcJoins, ::testing::ValuesIn(kArcCases),
                         [](const ::testing::TestParamInfo<ArcCase>& i) { return std::string(i.param.name); });

TEST_F(JoinTest, CloseAtTheFirstArcPromptMakesACircle) {
  OdDbObjectId src = arc(0, 0, 10, 0, 90);
  HxEdRunResult r = join(L"7.0710678,7.0710678\n\nL\n");
  EXPECT_TRUE(src.isErased()) << narrow(r.transcript);
  EXPECT_EQ(live(OdDbCircle::desc()).size(), 1u);
  EXPECT_NE(r.transcript.find(L"选择圆弧，以合并到源或进行 [闭合(L)]: "), std::wstring::npos);
}

TEST_F(JoinTest, ArcsOfOneCirclePickedTogetherJoinWithoutAsking) {
  OdDbObjectId a = arc(0, 0, 10, 0, 90), b = arc(0, 0, 10, 180, 270), other = arc(50, 0, 3, 0, 90);
  HxEdRunResult r = join(L"7.0710678,7.0710678\n-7.0710678,-7.0710678\n52.1213,2.1213\n\n");
  OdSmartPtr<OdDbArc> s = oddbOpen<OdDbArc>(a);
  ASSERT_FALSE(s.isNull());
  EXPECT_NEAR(s->endAngle(), 1.5 * kPi, 1e-6) << narrow(r.transcript);
  EXPECT_TRUE(b.isErased());
  EXPECT_FALSE(other.isErased());
  EXPECT_NE(r.transcript.find(L"已合并 0 个对象，操作中放弃了 2 个对象"), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(JoinTest, EllipticalArcsCloseIntoAnEllipse) {
  auto ellipse = [&](double p0, double p1) {
    OdDbEllipsePtr e = OdDbEllipse::createObject();
    e->set(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d(20, 0, 0), 0.5, p0, p1);
    return add(e);
  };
  OdDbObjectId a = ellipse(0, kPi / 2), b = ellipse(kPi, 1.5 * kPi), c = ellipse(1.5 * kPi, 2 * kPi);
  HxEdRunResult r = join(L"14.1421,7.0711\n-14.1421,-7.0711\n14.1421,-7.0711\n\n");
  OdSmartPtr<OdDbEllipse> e = oddbOpen<OdDbEllipse>(a);
  ASSERT_FALSE(e.isNull());
  EXPECT_TRUE(e->isClosed()) << narrow(r.transcript);
  EXPECT_TRUE(b.isErased());
  EXPECT_TRUE(c.isErased());
  EXPECT_NE(r.transcript.find(L"3 条椭圆弧已合并为 1 条椭圆弧"), std::wstring::npos) << narrow(r.transcript);
}

// ---------------------------------------------------------------------------
// Polylines

TEST_F(JoinTest, LinesAndArcsGrowAPolylineSource) {
  OdDbObjectId src = lwpoly({{0, 0}, {10, 0}});
  // Picked far end first: joined in the second pass.
  line(20, 0, 20, 10);
  line(10, 0, 20, 0);
  arc(0, 5, 5, 90, 270);  // from (0,10) round to (0,0), bulging left
  HxEdRunResult r = join(L"5,0\n\n20,5\n15,0\n-5,5\n\n");
  OdDbPolylinePtr p = oddbOpen<OdDbPolyline>(src);
  ASSERT_FALSE(p.isNull());
  ASSERT_EQ(p->numVerts(), 5u) << narrow(r.transcript);
  OdGePoint2d v;
  p->getPointAt(0, v);
  EXPECT_TRUE(v.isEqualTo(OdGePoint2d(0, 10))) << v.x << "," << v.y;
  p->getPointAt(4, v);
  EXPECT_TRUE(v.isEqualTo(OdGePoint2d(20, 10)));
  // The arc's segment bulges away from the polyline, to the left.
  OdGeCircArc3d seg;
  ASSERT_EQ(p->getArcSegAt(0, seg), eOk);
  EXPECT_TRUE(seg.isOn(OdGePoint3d(-5, 5, 0)));
  EXPECT_NE(r.transcript.find(L"多段线已增加 3 条线段"), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(JoinTest, APolylineTouchingBothEndsClosesTheSource) {
  OdDbObjectId src = lwpoly({{0, 0}, {10, 0}, {10, 10}});
  OdDbObjectId other = lwpoly({{10, 10}, {0, 10}, {0, 0}});
  HxEdRunResult r = join(L"5,0\n\n5,10\n\n");
  OdDbPolylinePtr p = oddbOpen<OdDbPolyline>(src);
  ASSERT_FALSE(p.isNull());
  EXPECT_TRUE(p->isClosed()) << narrow(r.transcript);
  EXPECT_EQ(p->numVerts(), 4u);
  EXPECT_TRUE(other.isErased());
}

// ---------------------------------------------------------------------------
// 3D polylines

TEST_F(JoinTest, ThreeDPolylineTakesALineAndClosesWhenItsEndsMeet) {
  OdDbObjectId src = poly3d({{0, 0, 0}, {10, 0, 5}, {10, 10, 5}});
  line(10, 10, 5, 0, 0, 0);
  HxEdRunResult r = join(L"5,0\n\n5,5\n\n");
  OdDb3dPolylinePtr p = oddbOpen<OdDb3dPolyline>(src);
  ASSERT_FALSE(p.isNull());
  int n = 0;
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) ++n;
  // The joint point comes twice; the polyline is closed as its ends met.
  EXPECT_EQ(n, 5) << narrow(r.transcript);
  EXPECT_TRUE(p->isClosed());
  EXPECT_NE(r.transcript.find(L"已将 1 条三维多段线合并到源"), std::wstring::npos) << narrow(r.transcript);
}

// ---------------------------------------------------------------------------
// Several curves at once

TEST_F(JoinTest, ALineChainBecomesOnePolyline) {
  OdDbObjectId a = line(0, 0, 10, 0), b = line(10, 0, 10, 10), c = arc(15, 10, 5, 0, 180);
  HxEdRunResult r = join(L"5,0\n10,5\n15,15\n\n");
  std::vector<OdDbObjectId> pls = live(OdDbPolyline::desc());
  ASSERT_EQ(pls.size(), 1u) << narrow(r.transcript);
  OdDbPolylinePtr p = oddbOpen<OdDbPolyline>(pls[0]);
  EXPECT_EQ(p->numVerts(), 4u);
  EXPECT_FALSE(p->isClosed());
  EXPECT_TRUE(a.isErased() && b.isErased() && c.isErased());
  EXPECT_NE(r.transcript.find(L"3 个对象已转换为 1 条多段线"), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(JoinTest, AClosedRectangleOfLinesBecomesAClosedPolyline) {
  line(0, 0, 10, 0);
  line(10, 0, 10, 10);
  line(10, 10, 0, 10);
  line(0, 10, 0, 0);
  HxEdRunResult r = join(L"5,0\n10,5\n5,10\n0,5\n\n");
  std::vector<OdDbObjectId> pls = live(OdDbPolyline::desc());
  ASSERT_EQ(pls.size(), 1u) << narrow(r.transcript);
  OdDbPolylinePtr p = oddbOpen<OdDbPolyline>(pls[0]);
  EXPECT_TRUE(p->isClosed());
  EXPECT_EQ(p->numVerts(), 4u);
  EXPECT_TRUE(live(OdDbLine::desc()).empty());
  EXPECT_NE(r.transcript.find(L"4 个对象已转换为 1 条多段线"), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(JoinTest, ABranchJoinsNothing) {
  line(0, 0, 10, 0);
  line(10, 0, 20, 0);
  line(10, 0, 10, 10);
  HxEdRunResult r = join(L"5,0\n15,0\n10,5\n\n");
  EXPECT_EQ(live(OdDbLine::desc()).size(), 3u);
  EXPECT_NE(r.transcript.find(L"已合并 0 个对象，操作中放弃了 3 个对象"), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(JoinTest, ALineRisingInZGivesA3dPolyline) {
  line(0, 0, 0, 10, 0, 0);
  line(10, 0, 0, 10, 10, 5);
  HxEdRunResult r = join(L"5,0\n10,5\n\n");
  std::vector<OdDbObjectId> pls = live(OdDb3dPolyline::desc());
  ASSERT_EQ(pls.size(), 1u) << narrow(r.transcript);
  EXPECT_TRUE(live(OdDbLine::desc()).empty());
  EXPECT_NE(r.transcript.find(L"2 条线段已合并为 1 条三维多段线"), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(JoinTest, AnArcAndA3dPolylineGiveASpline) {
  arc(0, 0, 10, 0, 90);
  poly3d({{0, 10, 0}, {-10, 10, 5}, {-10, 20, 5}});
  HxEdRunResult r = join(L"7.0710678,7.0710678\n-5,10\n\n");
  std::vector<OdDbObjectId> splines = live(OdDbSpline::desc());
  ASSERT_EQ(splines.size(), 1u) << narrow(r.transcript);
  OdDbSplinePtr s = oddbOpen<OdDbSpline>(splines[0]);
  OdGePoint3d a, b;
  s->getStartPoint(a);
  s->getEndPoint(b);
  // The chain starts at the free end of the object with the smaller handle.
  EXPECT_TRUE(near(a, OdGePoint3d(10, 0, 0)) || near(b, OdGePoint3d(10, 0, 0)));
  EXPECT_TRUE(near(a, OdGePoint3d(-10, 20, 5)) || near(b, OdGePoint3d(-10, 20, 5)));
  OdGePoint3d onArc;
  s->getClosestPointTo(OdGePoint3d(7.0710678, 7.0710678, 0), onArc);
  EXPECT_TRUE(near(onArc, OdGePoint3d(7.0710678, 7.0710678, 0), 1e-5));
  EXPECT_NE(r.transcript.find(L"2 个对象已合并为 1 条样条曲线"), std::wstring::npos) << narrow(r.transcript);
}

// ---------------------------------------------------------------------------
// Splines

TEST_F(JoinTest, SplinesPickedInReverseOrderMergeInTwoPasses) {
  OdDbObjectId src = spline({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}});
  OdDbObjectId far = spline({{20, 0, 0}, {25, 3, 0}, {30, 0, 0}});
  OdDbObjectId mid = spline({{10, 0, 0}, {15, -3, 0}, {20, 0, 0}});
  HxEdRunResult r = join(L"5,3\n\n25,3\n15,-3\n\n");
  EXPECT_TRUE(far.isErased());
  EXPECT_TRUE(mid.isErased());
  OdDbSplinePtr s = oddbOpen<OdDbSpline>(src);
  ASSERT_FALSE(s.isNull());
  OdGePoint3d a, b, on;
  s->getStartPoint(a);
  s->getEndPoint(b);
  EXPECT_TRUE(near(a, OdGePoint3d(0, 0, 0))) << narrow(r.transcript);
  EXPECT_TRUE(near(b, OdGePoint3d(30, 0, 0)));
  for (const OdGePoint3d& p : {OdGePoint3d(5, 3, 0), OdGePoint3d(15, -3, 0), OdGePoint3d(25, 3, 0)}) {
    s->getClosestPointTo(p, on);
    EXPECT_TRUE(near(on, p, 1e-6)) << p.x;
  }
  EXPECT_NE(r.transcript.find(L"已将 2 个对象合并到源"), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(JoinTest, ASplineJoinedAtTheStartKeepsTheSourceDirection) {
  OdDbObjectId src = spline({{10, 0, 0}, {15, 3, 0}, {20, 0, 0}});
  spline({{10, 0, 0}, {5, -3, 0}, {0, 0, 0}});
  join(L"15,3\n\n5,-3\n\n");
  OdDbSplinePtr s = oddbOpen<OdDbSpline>(src);
  ASSERT_FALSE(s.isNull());
  OdGePoint3d a, b;
  s->getStartPoint(a);
  s->getEndPoint(b);
  EXPECT_TRUE(near(a, OdGePoint3d(0, 0, 0)));
  EXPECT_TRUE(near(b, OdGePoint3d(20, 0, 0)));
  // The joint point is held once.
  int joints = 0;
  for (int i = 0; i < s->numControlPoints(); ++i) {
    OdGePoint3d p;
    s->getControlPointAt(i, p);
    if (near(p, OdGePoint3d(10, 0, 0))) ++joints;
  }
  EXPECT_EQ(joints, 1);
}

}  // namespace
