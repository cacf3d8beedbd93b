// The pure parts of MEASURE: the quadrant angle of a direction, block names
// it accepts and the Yes/No answers of the alignment question.
#include <gtest/gtest.h>

#include <cmath>

#include "measurecmd.h"

namespace {

const double kPi = 3.141592653589793;

TEST(MeasureHelpers, QuadrantAngle) {
  struct Case {
    double x, y, angle;
  } const cases[] = {
      {1, 0, 0},          {1, 1, kPi / 4},  {0, 2, kPi / 2},       {-1, 0, kPi},
      {-1, -1, 5 * kPi / 4}, {0, -3, 3 * kPi / 2}, {0, 0, -kPi / 2}, {1, -1, -kPi / 4},
  };
  for (const Case& c : cases) EXPECT_NEAR(measureQuadrantAngle(c.x, c.y), c.angle, 1e-12) << c.x << "," << c.y;
}

TEST(MeasureHelpers, BlockNamesAndAnswers) {
  for (const wchar_t* good : {L"B", L"DOOR-1", L"门 2"}) EXPECT_TRUE(measureBlockNameValid(OdString(good)));
  for (const wchar_t* bad : {L"", L"A,B", L"A/B", L"A*", L"A?", L"A=B", L"A|B", L"A\"B"})
    EXPECT_FALSE(measureBlockNameValid(OdString(bad)));
  OdArray<OdString> keywords;
  for (const wchar_t* k : {L"Yes", L"NO", L"_Yes", L"_NO"}) keywords.append(OdString(k));
  struct Case {
    const wchar_t* answer;
    int result;
  } const cases[] = {{L"Y", 1}, {L"yes", 1}, {L"N", 0}, {L"no", 0}, {L"_Y", 1}, {L"_", -1}, {L"X", -1}, {L"Yess", -1}};
  for (const Case& c : cases) EXPECT_EQ(measureYesNo(keywords, OdString(c.answer)), c.result);
}

}  // namespace
