// Object-snap points of entities, by mode, in world coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DbArc.h"
#include "DbCircle.h"
#include "DbLine.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "DbText.h"
#include "GeMatrix3d.h"

namespace {

struct OsnapCase {
  const char* name;
  std::function<OdDbEntityPtr()> make;
  OdDb::OsnapMode mode;
  OdGePoint3d pick, last;
  std::vector<OdGePoint3d> expected;  // in any order
};

OdDbEntityPtr line() {
  OdDbLinePtr l = OdDbLine::createObject();
  l->setStartPoint(OdGePoint3d(0, 0, 0));
  l->setEndPoint(OdGePoint3d(10, 0, 0));
  return l;
}
OdDbEntityPtr circle() {
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setCenter(OdGePoint3d(5, 5, 0));
  c->setRadius(5);
  return c;
}
OdDbEntityPtr arc() {
  // Quarter arc from (10,0) to (0,10) about the origin.
  OdDbArcPtr a = OdDbArc::createObject();
  a->setRadius(10);
  a->setStartAngle(0);
  a->setEndAngle(OdaPI / 2);
  return a;
}
OdDbEntityPtr point() {
  OdDbPointPtr p = OdDbPoint::createObject();
  p->setPosition(OdGePoint3d(3, 4, 0));
  return p;
}
OdDbEntityPtr text() {
  OdDbTextPtr t = OdDbText::createObject();
  t->setPosition(OdGePoint3d(2, 3, 0));
  t->setTextString(L"A");
  return t;
}
// A polyline whose second vertex repeats with a bulge on the repeat.
OdDbEntityPtr polylineWithEmptyArc() {
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  p->addVertexAt(0, OdGePoint2d(0, 0));
  p->addVertexAt(1, OdGePoint2d(10, 0), 1.0);
  p->addVertexAt(2, OdGePoint2d(10, 0));
  p->addVertexAt(3, OdGePoint2d(10, 10));
  return p;
}

class Osnap : public ::testing::TestWithParam<OsnapCase> {};

TEST_P(Osnap, GivesThePointsOfTheMode) {
  const OsnapCase& c = GetParam();
  OdDbEntityPtr e = c.make();
  OdGePoint3dArray pts;
  ASSERT_EQ(e->getOsnapPoints(c.mode, 0, c.pick, c.last, OdGeMatrix3d::kIdentity, pts), eOk);
  for (const OdGePoint3d& p : pts)
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  for (const OdGePoint3d& want : c.expected) {
    const bool found = std::any_of(pts.begin(), pts.end(), [&](const OdGePoint3d& p) { return p.distanceTo(want) < 1e-9; });
    EXPECT_TRUE(found) << "missing (" << want.x << "," << want.y << "," << want.z << ")";
  }
  // No point of another kind comes along.
  std::vector<OdGePoint3d> distinct;
  for (const OdGePoint3d& p : pts)
    if (std::none_of(distinct.begin(), distinct.end(), [&](const OdGePoint3d& q) { return q.distanceTo(p) < 1e-9; }))
      distinct.push_back(p);
  EXPECT_EQ(distinct.size(), c.expected.size());
}

const OdGePoint3d O(0, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    Db, Osnap,
    ::testing::Values(
        OsnapCase{"line_end", line, OdDb::kOsModeEnd, O, O, {{0, 0, 0}, {10, 0, 0}}},
        OsnapCase{"line_mid", line, OdDb::kOsModeMid, O, O, {{5, 0, 0}}},
        OsnapCase{"line_near", line, OdDb::kOsModeNear, {3, 2, 0}, O, {{3, 0, 0}}},
        OsnapCase{"line_perp", line, OdDb::kOsModePerp, O, {4, 7, 0}, {{4, 0, 0}}},
        OsnapCase{"line_no_centre", line, OdDb::kOsModeCen, O, O, {}},
        OsnapCase{"circle_centre", circle, OdDb::kOsModeCen, O, O, {{5, 5, 0}}},
        OsnapCase{"circle_quadrants", circle, OdDb::kOsModeQuad, O, O, {{10, 5, 0}, {5, 10, 0}, {0, 5, 0}, {5, 0, 0}}},
        OsnapCase{"circle_tangent", circle, OdDb::kOsModeTan, O, {5, 15, 0},
                  {{5 + 5 * std::sqrt(3.0) / 2, 7.5, 0}, {5 - 5 * std::sqrt(3.0) / 2, 7.5, 0}}},
        OsnapCase{"arc_ends", arc, OdDb::kOsModeEnd, O, O, {{10, 0, 0}, {0, 10, 0}}},
        OsnapCase{"arc_mid", arc, OdDb::kOsModeMid, O, O, {{10 / std::sqrt(2.0), 10 / std::sqrt(2.0), 0}}},
        OsnapCase{"arc_quadrants_on_it", arc, OdDb::kOsModeQuad, O, O, {{10, 0, 0}, {0, 10, 0}}},
        OsnapCase{"point_node", point, OdDb::kOsModeNode, O, O, {{3, 4, 0}}},
        OsnapCase{"text_insertion", text, OdDb::kOsModeIns, O, O, {{2, 3, 0}}},
        OsnapCase{"empty_arc_ends", polylineWithEmptyArc, OdDb::kOsModeEnd, O, O,
                  {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
        // The segment without length has no middle of its own.
        OsnapCase{"empty_arc_mids", polylineWithEmptyArc, OdDb::kOsModeMid, O, O, {{5, 0, 0}, {10, 5, 0}}}),
    [](const ::testing::TestParamInfo<OsnapCase>& i) { return std::string(i.param.name); });

}  // namespace
