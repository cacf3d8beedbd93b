// The spline of a spline-fit polyline: the B-spline of its frame, of the
// polyline's degree, closed with it; the fit vertices are not the frame.
#include <gtest/gtest.h>

#include <string>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbSpline.h"

namespace {

const double kFrame[4][2] = {{0, 0}, {10, 10}, {20, 0}, {30, 10}};

// A drawing holding one spline-fit POLYLINE: the four frame vertices
// (flag 16) and a fit vertex (flag 8) in between. Flags: 8 for 3D, 1 for
// closed; curve type 5 quadratic, 6 cubic.
std::string polylineDrawing(bool threeD, bool quadratic, bool closed) {
  std::string s = "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n" +
                  std::to_string(4 | (threeD ? 8 : 0) | (closed ? 1 : 0)) + "\n75\n" + (quadratic ? "5" : "6") + "\n";
  auto vertex = [&](double x, double y, int flags) {
    s += "0\nVERTEX\n8\n0\n10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n30\n0\n70\n" +
         std::to_string(flags | (threeD ? 32 : 0)) + "\n";
  };
  vertex(15, 5, 8);
  for (const auto& f : kFrame) vertex(f[0], f[1], 16);
  s += "0\nSEQEND\n8\n0\n0\nENDSEC\n0\nEOF\n";
  return s;
}

OdDbCurvePtr readPolyline(OdDbDatabasePtr& db, const std::string& text) {
  db = OdDbDatabase::createObject();
  if (db->readDxfText(text.data(), text.size()) != eOk) return OdDbCurvePtr();
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject().get());
  OdDbObjectIteratorPtr it = ms->newIterator();
  if (it->done()) return OdDbCurvePtr();
  return OdDbCurve::cast(it->objectId().safeOpenObject().get());
}

struct FrameCase {
  const char* name;
  bool threeD;
  bool quadratic;
  bool closed;
  int degree;
  int controlPoints;  // of the spline made
};

TEST(PolylineSpline, FrameGivesTheSplineOfThePolylinesDegree) {
  const FrameCase cases[] = {
      {"open cubic 2D", false, false, false, 3, 4},  {"open quadratic 2D", false, true, false, 2, 4},
      {"closed cubic 2D", false, false, true, 3, 7}, {"open cubic 3D", true, false, false, 3, 4},
      {"closed quadratic 3D", true, true, true, 2, 6},
  };
  for (const FrameCase& c : cases) {
    OdDbDatabasePtr db;
    OdDbCurvePtr polyline = readPolyline(db, polylineDrawing(c.threeD, c.quadratic, c.closed));
    ASSERT_FALSE(polyline.isNull()) << c.name;
    EXPECT_EQ(polyline->isKindOf(OdDb3dPolyline::desc()), c.threeD) << c.name;
    OdDbSplinePtr spline;
    ASSERT_EQ(polyline->getSpline(spline), eOk) << c.name;
    ASSERT_FALSE(spline.isNull()) << c.name;
    EXPECT_EQ(spline->degree(), c.degree) << c.name;
    EXPECT_EQ(spline->numControlPoints(), c.controlPoints) << c.name;
    EXPECT_EQ(spline->isClosed(), c.closed) << c.name;
    OdGePoint3d start, end;
    spline->getStartPoint(start);
    spline->getEndPoint(end);
    if (c.closed) {
      EXPECT_TRUE(start.isEqualTo(end)) << c.name;
    } else {
      // Clamped: the curve starts and ends on the frame's ends.
      EXPECT_TRUE(start.isEqualTo(OdGePoint3d(0, 0, 0))) << c.name;
      EXPECT_TRUE(end.isEqualTo(OdGePoint3d(30, 10, 0))) << c.name;
    }
  }
}

// Four frame points of a cubic: a single Bezier span, its middle at
// (P0 + 3 P1 + 3 P2 + P3) / 8.
TEST(PolylineSpline, CubicFrameOfFourPointsIsOneBezierSpan) {
  OdDbDatabasePtr db;
  OdDbCurvePtr polyline = readPolyline(db, polylineDrawing(false, false, false));
  ASSERT_FALSE(polyline.isNull());
  OdDbSplinePtr spline;
  ASSERT_EQ(polyline->getSpline(spline), eOk);
  double s = 0, e = 0;
  spline->getStartParam(s);
  spline->getEndParam(e);
  OdGePoint3d mid;
  ASSERT_EQ(spline->getPointAtParam((s + e) / 2, mid), eOk);
  EXPECT_NEAR(mid.x, 15, 1e-9);
  EXPECT_NEAR(mid.y, 5, 1e-9);
}

}  // namespace
