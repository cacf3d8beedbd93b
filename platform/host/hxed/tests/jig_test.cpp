#include <gtest/gtest.h>

#include <cmath>

#include "HxEdCommandLine.h"
#include "HxEdJig.h"
#include "hxed.h"
#include "hxedInternal.h"

namespace {

// A jig that acquires one kind of value per sample and counts updates.
class TestJig : public HxEdJig {
 public:
  enum Mode { kPoint, kDist, kAngle, kText, kPointThenText } mode = kPoint;
  OdGePoint3d point, base;
  bool useBase = false;
  double value = 0;
  OdString text;
  int updates = 0;
  DragStatus sampler() override {
    switch (mode) {
      case kPoint: return useBase ? acquirePoint(point, base) : acquirePoint(point);
      case kDist: return acquireDist(value, base);
      case kAngle: return acquireAngle(value, base);
      case kText: return acquireString(text);
      case kPointThenText: {
        DragStatus s = acquirePoint(point);
        acquireString(text);
        return s;
      }
    }
    return kCancel;
  }
  bool update() override {
    ++updates;
    return true;
  }
};

class JigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hxedClearInput();
    hxed::resetVariables();
    old = hxedSetOutputSink([this](const std::wstring& t) { out += t; });
  }
  void TearDown() override {
    hxedClearInput();
    hxedSetOutputSink(old);
  }
  std::wstring out;
  HxOutputSink old;
};

TEST_F(JigTest, StatusTable) {
  struct Case {
    const wchar_t* answer;
    int controls;
    const wchar_t* keywords;
    HxEdJig::DragStatus status;
    int updates;
  } cases[] = {
      {L"1,2", 0, nullptr, HxEdJig::kNormal, 1},
      {L"", HxEdJig::kNullResponseAccepted, nullptr, HxEdJig::kNull, 0},
      {L"^C", 0, nullptr, HxEdJig::kCancel, 0},
      {L"B", 0, L"Arc Base Close", HxEdJig::kKW2, 0},
      {L"_Close", 0, L"Bogen Basis Schl _Arc Base Close", HxEdJig::kKW3, 0},
      {L"abc", HxEdJig::kAcceptOtherInputString, nullptr, HxEdJig::kOther, 0},
  };
  for (const auto& c : cases) {
    TestJig jig;
    jig.setDispPrompt(L"\nPoint: ");
    jig.setUserInputControls(c.controls);
    jig.setKeywordList(c.keywords);
    hxedQueueAnswer(c.answer);
    EXPECT_EQ(jig.drag(), c.status) << c.answer;
    EXPECT_EQ(jig.updates, c.updates) << c.answer;
  }
}

TEST_F(JigTest, EnterIsRefusedUnlessAcceptedAndBadTextAsksAgain) {
  TestJig jig;
  jig.setDispPrompt(L"P: ");
  hxedQueueText(L"\nnonsense\n5,6\n");
  EXPECT_EQ(jig.drag(), HxEdJig::kNormal);
  EXPECT_DOUBLE_EQ(jig.point.x, 5);
  EXPECT_NE(out.find(L"A value is required."), std::wstring::npos);
  EXPECT_NE(out.find(L"Point or option keyword required."), std::wstring::npos);
}

// A typed 0 at a point prompt with a base point is the base point (a
// direct distance of nothing); other numbers, no base point or direct
// distance turned off leave it a bad answer, and the next one is read.
TEST_F(JigTest, DirectDistanceZeroIsTheBasePoint) {
  struct Case {
    bool useBase;
    int controls;
    const wchar_t* answer;
    double x;
  } cases[] = {
      {true, 0, L"0", 2},
      {true, 0, L"0.000", 2},
      {true, 0, L"5", 7},
      {false, 0, L"0", 7},
      {true, HxEdJig::kDisableDirectDistanceInput, L"0", 7},
  };
  for (const auto& c : cases) {
    TestJig jig;
    jig.useBase = c.useBase;
    jig.base = OdGePoint3d(2, 3, 0);
    jig.setUserInputControls(c.controls);
    hxedQueueText(std::wstring(c.answer) + L"\n7,8\n");
    EXPECT_EQ(jig.drag(), HxEdJig::kNormal) << c.answer;
    EXPECT_DOUBLE_EQ(jig.point.x, c.x) << c.answer;
    hxedClearInput();
  }
}

TEST_F(JigTest, OneSamplePerTypedValueAndItsRawText) {
  TestJig jig;
  jig.mode = TestJig::kPointThenText;
  hxedQueueAnswer(L"@3,4");
  EXPECT_EQ(jig.drag(), HxEdJig::kNormal);
  EXPECT_EQ(jig.text, OdString(L"@3,4"));
  EXPECT_DOUBLE_EQ(jig.point.x, 3);
  EXPECT_EQ(hxedPendingAnswers(), 0u);

  jig.mode = TestJig::kDist;
  jig.base.set(1, 1, 0);
  hxedQueueText(L"4,5\n2.5\n");
  EXPECT_EQ(jig.drag(), HxEdJig::kNormal);
  EXPECT_NEAR(jig.value, 5, 1e-12);
  EXPECT_EQ(jig.drag(), HxEdJig::kNormal);
  EXPECT_EQ(jig.value, 2.5);

  jig.mode = TestJig::kAngle;
  hxedQueueText(L"1,2\n");
  EXPECT_EQ(jig.drag(), HxEdJig::kNormal);
  EXPECT_NEAR(jig.value, M_PI / 2, 1e-12);

  // Outside a drag, acquireString gives the text of the answer read last.
  double a = 0;
  hxedQueueAnswer(L"-30");
  ASSERT_EQ(hxedGetAngle(nullptr, nullptr, &a), RTNORM);
  HxEdJig plain;
  OdString raw;
  EXPECT_EQ(plain.acquireString(raw), HxEdJig::kNormal);
  EXPECT_EQ(raw, OdString(L"-30"));

  jig.mode = TestJig::kText;
  hxedQueueText(L"two words\n");
  EXPECT_EQ(jig.drag(), HxEdJig::kNormal);
  EXPECT_EQ(jig.text, OdString(L"two words"));
}

// The extended distance: a point answer gives its point and the flag, a
// typed distance the base point and no flag.
TEST_F(JigTest, ExtendedDistanceTellsPointFromTypedValue) {
  struct DistExJig : public HxEdJig {
    OdGePoint3d base{1, 1, 0}, point;
    double value = 0;
    bool given = false;
    DragStatus sampler() override { return acquireDistEx(value, base, point, given); }
  };
  struct Case {
    const wchar_t* answer;
    double value;
    bool given;
    double x, y;
  } cases[] = {
      {L"4,5", 5, true, 4, 5},
      {L"2.5", 2.5, false, 1, 1},
      {L"-3", -3, false, 1, 1},
      {L"1,-2", 3, true, 1, -2},
  };
  for (const auto& c : cases) {
    DistExJig jig;
    hxedQueueAnswer(c.answer);
    EXPECT_EQ(jig.drag(), HxEdJig::kNormal) << c.answer;
    EXPECT_NEAR(jig.value, c.value, 1e-12) << c.answer;
    EXPECT_EQ(jig.given, c.given) << c.answer;
    EXPECT_NEAR(jig.point.x, c.x, 1e-12) << c.answer;
    EXPECT_NEAR(jig.point.y, c.y, 1e-12) << c.answer;
  }
}

// Commands compare drag results with the numbers the host answers.
TEST(JigStatus, NumbersCommandsRelyOn) {
  const std::pair<int, int> cases[] = {{HxEdJig::kNormal, 0},   {HxEdJig::kNull, -1},     {HxEdJig::kOther, -3},
                                       {HxEdJig::kCancel, -4},  {HxEdJig::kNoChange, -6}, {HxEdJig::kModeless, -17},
                                       {HxEdJig::kKW1, 1},      {HxEdJig::kKW3, 3}};
  for (const auto& c : cases) EXPECT_EQ(c.first, c.second);
}

}  // namespace
