// LINE's tangent construction: the line fitted to two objects for every
// combination of tangent and perpendicular snaps, the choice among
// candidates, the drag's own constructions and the typed-input test. The
// world UCS of a new drawing is in force.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "DbArc.h"
#include "DbCircle.h"
#include "DbLine.h"
#include "HxEdTestHost.h"
#include "speciallinejig.h"

namespace {

const double kPi = 3.141592653589793;

struct Shape {
  char type;  // 'C' circle, 'A' arc (upper half), 'L' line, 'Z' circle standing in the XZ plane
  double x, y, r;  // centre and radius; for a line its start
  double x2, y2;   // a line's end
};

OdSmartPtr<OdDbEntity> make(const Shape& s) {
  if (s.type == 'L') {
    OdSmartPtr<OdDbLine> l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(s.x, s.y, 0));
    l->setEndPoint(OdGePoint3d(s.x2, s.y2, 0));
    return l;
  }
  if (s.type == 'A') {
    OdSmartPtr<OdDbArc> a = OdDbArc::createObject();
    a->setCenter(OdGePoint3d(s.x, s.y, 0));
    a->setRadius(s.r);
    a->setStartAngle(0);
    a->setEndAngle(kPi);
    return a;
  }
  OdSmartPtr<OdDbCircle> c = OdDbCircle::createObject();
  c->setCenter(OdGePoint3d(s.x, s.y, 0));
  c->setRadius(s.r);
  if (s.type == 'Z') c->setNormal(OdGeVector3d(0, 1, 0));
  return c;
}

OdInt32 kindOf(char type) {
  switch (type) {
    case 'A': return HxSpecialLineJig::kArc;
    case 'L': return HxSpecialLineJig::kLine;
    default: return HxSpecialLineJig::kCircle;
  }
}

std::string text(const OdGePoint3d& p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

class SpecialLineJigTest : public ::testing::Test {
 protected:
  HxEdTestHost host;
};

struct FitCase {
  const char* name;
  Shape first;
  int mode;          // 0 tangent, 1 perpendicular
  double pickX, pickY;
  Shape second;
  int snap;          // 9 tangent, 8 perpendicular, other
  double clickX, clickY;
  bool fits;
  double sx, sy, ex, ey;  // the line fitted
  const wchar_t* message;  // printed when the fit is refused
};

// Start and end as the drag leaves them: the update from the clicked end
// point, then the fit.
const FitCase kFitCases[] = {
    // Equal circles apart: four tangents; the outer one along the rubber
    // band, and of the two outer ones the one ending nearer the click.
    {"TangentTangentOuter", {'C', 0, 0, 2}, 0, 0, 2, {'C', 10, 0, 2}, 9, 10, 2, true, 0, 2, 10, 2, nullptr},
    {"TangentTangentInner", {'C', 0, 0, 2}, 0, 0, -2, {'C', 10, 0, 2}, 9, 10, 2, true, 0.8, -1.833030, 9.2,
     1.833030, nullptr},
    {"TangentTangentUnequal", {'C', 0, 0, 5}, 0, 0, 5, {'C', 20, 0, 3}, 9, 20, 3, true, 0.5, 4.974937, 20.3,
     2.984962, nullptr},
    // Intersecting circles: only the outer tangents.
    {"TangentTangentIntersecting", {'C', 0, 0, 5}, 0, 0, 5, {'C', 6, 0, 5}, 9, 6, 5, true, 0, 5, 6, 5, nullptr},
    // Touching from inside: the touching point itself.
    {"TangentTangentTouchingInside", {'C', 0, 0, 5}, 0, 5, 0, {'C', 2, 0, 3}, 9, 5, 0, true, 5, 0, 5, 0, nullptr},
    // The same circle: the point on the UCS Y direction nearer the click.
    {"TangentTangentSameCircle", {'C', 0, 0, 5}, 0, 0, 5, {'C', 0, 0, 5}, 9, 3, -4, true, 0, -5, 0, -5, nullptr},
    // One circle inside the other: no common tangent.
    {"TangentTangentNested", {'C', 0, 0, 5}, 0, 0, 5, {'C', 1, 0, 1}, 9, 2, 0, false, 0, 0, 0, 0, nullptr},
    // A tangent on the missing half of an arc is dropped.
    {"TangentTangentArc", {'A', 0, 0, 2}, 0, 0, 2, {'C', 10, 0, 2}, 9, 10, -2, true, 0.8, 1.833030, 9.2, -1.833030,
     nullptr},
    {"TangentPerpendicularCircle", {'C', 0, 0, 2}, 0, 0, 2, {'C', 10, 0, 3}, 8, 10, 3, true, 0.4, 1.959592, 7.060606,
     0.6, nullptr},
    {"TangentPerpendicularLine", {'C', 0, 0, 2}, 0, 0, 2, {'L', 5, -10, 0, 5, 10}, 8, 5, 1, true, 0, 2, 5, 2, nullptr},
    {"PerpendicularLineTangent", {'L', -10, 0, 0, 10, 0}, 1, 0, 0, {'C', 5, 5, 2}, 9, 7, 5, true, 7, 0, 7, 5, nullptr},
    {"PerpendicularCircleTangent", {'C', 0, 0, 2}, 1, 0, 2, {'C', 10, 0, 3}, 9, 9.1, 2.861818, true, 1.907886,
     0.6, 9.1, 2.861818, nullptr},
    {"PerpendicularCircleTangentTooClose", {'C', 0, 0, 2}, 1, 0, 2, {'C', 2, 0, 3}, 9, 2, 3, false, 0, 0, 0, 0,
     L"无可能的切点"},
    {"PerpendicularLineCircle", {'L', -10, 0, 0, 10, 0}, 1, 0, 0, {'C', 5, 5, 2}, 8, 5, 3, true, 5, 0, 5, 3, nullptr},
    // The centre on the line: the line's normal leads to the circle (not a
    // line of no length at the centre).
    {"PerpendicularLineCircleCentreOnLine", {'L', -10, 0, 0, 10, 0}, 1, 0, 0, {'C', 5, 0, 2}, 8, 5, -2, true, 5, 0,
     5, -2, nullptr},
    {"PerpendicularCircleLine", {'C', 5, 5, 2}, 1, 5, 3, {'L', -10, 0, 0, 10, 0}, 8, 5, 0, true, 5, 3, 5, 0, nullptr},
    {"PerpendicularCircleLineCentreOnLine", {'C', 5, 0, 2}, 1, 5, 2, {'L', -10, 0, 0, 10, 0}, 8, 8, 0, true, 5, 2, 5,
     0, nullptr},
    {"PerpendicularCircles", {'C', 0, 0, 2}, 1, 2, 0, {'C', 10, 0, 3}, 8, 7, 0, true, 2, 0, 7, 0, nullptr},
    // Circles about one centre: the way through the click.
    {"PerpendicularConcentricCircles", {'C', 0, 0, 2}, 1, 0, 2, {'C', 0, 0, 5}, 8, 0, 5, true, 0, 2, 0, 5, nullptr},
    {"PerpendicularSameCircle", {'C', 0, 0, 2}, 1, 0, 2, {'C', 0, 0, 2}, 8, 1.9, 0.6, true, 2, 0, 2, 0, nullptr},
    {"PerpendicularTwoLines", {'L', -10, 0, 0, 10, 0}, 1, 0, 0, {'L', -10, 5, 0, 10, 5}, 8, 3, 5, false, 0, 0, 0, 0,
     L"到 直线定义无效"},
    {"TangentToSecondLine", {'C', 0, 0, 2}, 0, 0, 2, {'L', 5, -10, 0, 5, 10}, 9, 5, 1, false, 0, 0, 0, 0, nullptr},
    {"EndpointSnapOnSecond", {'C', 0, 0, 2}, 0, 0, 2, {'C', 10, 0, 2}, 1, 10, 2, false, 0, 0, 0, 0, nullptr},
    {"PlanesNotParallel", {'C', 0, 0, 2}, 0, 0, 2, {'Z', 10, 0, 2}, 9, 10, 0, false, 0, 0, 0, 0,
     L"忽略倾斜、不按统一比例缩放的对象。"},
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitToSecondObject : public SpecialLineJigTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitToSecondObject, FitsTheLineOrRefuses) {
  const FitCase& c = GetParam();
  OdSmartPtr<OdDbEntity> first = make(c.first), second = make(c.second);
  HxSpecialLineJig jig(OdGePoint3d(c.pickX, c.pickY, 0), first.get());
  jig.m_mode = c.mode;
  jig.m_kind = kindOf(c.first.type);
  if (c.first.type != 'L') {
    jig.m_centre = OdGePoint3d(c.first.x, c.first.y, 0);
    jig.m_radius = c.first.r;
  }
  jig.m_startPoint = jig.m_pickPoint;
  jig.m_endPoint = OdGePoint3d(c.clickX, c.clickY, 0);
  jig.update();
  bool fits = false;
  HxEdRunResult r = host.call([&] { fits = jig.fitToSecondObject(second, c.snap); });
  ASSERT_EQ(fits, c.fits) << text(jig.m_startPoint) << " " << text(jig.m_endPoint);
  if (c.message) {
    EXPECT_NE(r.transcript.find(c.message), std::wstring::npos);
  }
  if (!c.fits) return;
  EXPECT_NEAR(jig.m_startPoint.x, c.sx, 1e-5) << text(jig.m_startPoint);
  EXPECT_NEAR(jig.m_startPoint.y, c.sy, 1e-5) << text(jig.m_startPoint);
  EXPECT_NEAR(jig.m_endPoint.x, c.ex, 1e-5) << text(jig.m_endPoint);
  EXPECT_NEAR(jig.m_endPoint.y, c.ey, 1e-5) << text(jig.m_endPoint);
}

INSTANTIATE_TEST_SUITE_P(Combinations, FitToSecondObject, ::testing::ValuesIn(kFitCases),
                         [](const ::testing::TestParamInfo<FitCase>& i) { return std::string(i.param.name); });

// Each fitted tangent really touches its circles: the distance from the
// centre to the line equals the radius and the end lies on the circle.
TEST_F(SpecialLineJigTest, FittedTangentsTouchBothCircles) {
  for (const FitCase& c : kFitCases) {
    if (!c.fits || c.mode != 0 || c.snap != 9 || c.sx == c.ex) continue;
    const OdGePoint3d s(c.sx, c.sy, 0), e(c.ex, c.ey, 0);
    const OdGeVector3d d = (e - s).normal();
    auto distance = [&](double x, double y) {
      const OdGeVector3d v = OdGePoint3d(x, y, 0) - s;
      return std::fabs(v.x * d.y - v.y * d.x);
    };
    EXPECT_NEAR(distance(c.first.x, c.first.y), c.first.r, 1e-5) << c.name;
    EXPECT_NEAR(distance(c.second.x, c.second.y), c.second.r, 1e-5) << c.name;
    EXPECT_NEAR(s.distanceTo(OdGePoint3d(c.first.x, c.first.y, 0)), c.first.r, 1e-5) << c.name;
    EXPECT_NEAR(e.distanceTo(OdGePoint3d(c.second.x, c.second.y, 0)), c.second.r, 1e-5) << c.name;
  }
}

TEST_F(SpecialLineJigTest, DragKeepsTheStartOnTheFirstObject) {
  struct Case {
    const char* name;
    Shape first;
    int mode;
    double endX, endY;
    bool updated;
    bool tangentFound, perpendicularFound;
    double sx, sy;
  } cases[] = {
      // Tangent from outside: the touching point nearer the pick (0,5).
      {"TangentOutside", {'C', 0, 0, 5}, 0, 10, 0, true, true, true, 2.5, 4.330127},
      // Inside the circle no tangent exists: the preview starts at the pick.
      {"TangentInside", {'C', 0, 0, 5}, 0, 1, 1, true, false, true, 0, 5},
      // On the circle: the point itself.
      {"TangentOnCircle", {'C', 0, 0, 5}, 0, 3, 4, true, true, true, 3, 4},
      // The arc holds only its upper half: the lower touching point is
      // not on it, the upper one is.
      {"TangentArc", {'A', 0, 0, 5}, 0, 10, 0, true, true, true, 2.5, 4.330127},
      {"TangentArcMissingPart", {'A', 0, 0, 5}, 0, 0, -10, true, false, true, 0, 5},
      {"PerpendicularCircle", {'C', 0, 0, 5}, 1, 10, 1, true, true, true, 4.975186, 0.497519},
      // The cursor on the centre: the start keeps its place.
      {"PerpendicularCircleCentre", {'C', 0, 0, 5}, 1, 0, 0, true, true, true, 7, 7},
      // A line is taken as endless: the foot beyond its end.
      {"PerpendicularLineBeyondEnd", {'L', 0, 0, 0, 10, 0}, 1, 20, 5, true, true, true, 20, 0},
  };
  for (const auto& c : cases) {
    OdSmartPtr<OdDbEntity> first = make(c.first);
    HxSpecialLineJig jig(OdGePoint3d(0, 5, 0), first.get());
    jig.m_mode = c.mode;
    jig.m_kind = kindOf(c.first.type);
    if (c.first.type != 'L') {
      jig.m_centre = OdGePoint3d(c.first.x, c.first.y, 0);
      jig.m_radius = c.first.r;
    }
    jig.m_startPoint = OdGePoint3d(7, 7, 0);
    jig.m_endPoint = OdGePoint3d(c.endX, c.endY, 0);
    EXPECT_EQ(jig.update(), c.updated) << c.name;
    EXPECT_EQ(jig.m_tangentFound, c.tangentFound) << c.name;
    EXPECT_EQ(jig.m_perpendicularFound, c.perpendicularFound) << c.name;
    EXPECT_NEAR(jig.m_startPoint.x, c.sx, 1e-5) << c.name << text(jig.m_startPoint);
    EXPECT_NEAR(jig.m_startPoint.y, c.sy, 1e-5) << c.name << text(jig.m_startPoint);
  }
}

TEST(TypedTangentInput, PolarWithWholeLengthOrBareNumber) {
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"@10<45", true},  {L"@10<22.5", true}, {L"@10<5", false}, {L"@10.5<45", false}, {L"25", true},
      {L" 25", false},    {L"", false},        {L"  ", false},    {L"abc", false},      {L"@10<45.", false},
      {L"10,20", false},  {L"@20<300", true},
  };
  for (const auto& c : cases) EXPECT_EQ(isTypedTangentInput(c.first), c.second) << std::wstring(c.first).size();
}

TEST_F(SpecialLineJigTest, PickNearestKeepsTheEarlierOfEqualCandidates) {
  OdSmartPtr<OdDbEntity> arc = make({'A', 0, 0, 5});
  HxSpecialLineJig jig(OdGePoint3d(0, 5, 0), arc.get());
  jig.m_kind = HxSpecialLineJig::kArc;
  OdGePoint3dArray candidates;
  candidates.append(OdGePoint3d(0, -5, 0));  // on the missing half
  candidates.append(OdGePoint3d(5, 0, 0));
  candidates.append(OdGePoint3d(-5, 0, 0));
  OdGePoint3d chosen;
  ASSERT_TRUE(jig.pickNearest(candidates, chosen, false, OdGePoint3d(0, -6, 0)));
  EXPECT_TRUE(chosen.isEqualTo(OdGePoint3d(5, 0, 0))) << text(chosen);
  OdGePoint3dArray missing;
  missing.append(OdGePoint3d(0, -5, 0));
  EXPECT_FALSE(jig.pickNearest(missing, chosen, false, OdGePoint3d(0, -6, 0)));
}

}  // namespace
