#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "HxEdCommandLine.h"
#include "hxed.h"
#include "hxedInternal.h"

namespace {

const double kPi = 3.14159265358979323846;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hxedClearInput();
    hxed::resetVariables();
    old = hxedSetOutputSink([this](const std::wstring& t) { out += t; });
  }
  void TearDown() override {
    hxedClearInput();
    hxed::resetVariables();
    hxedSetOutputSink(old);
  }
  void answers(std::initializer_list<const wchar_t*> list) {
    for (const wchar_t* a : list) hxedQueueAnswer(a);
  }
  std::wstring input() {
    wchar_t buf[132];
    hxedGetInput(buf);
    return buf;
  }
  std::wstring out;
  HxOutputSink old;
};

// Enter, cancel and keywords at every kind of prompt.
TEST_F(InputTest, EnterCancelAndKeywordsAtEveryPrompt) {
  using Ask = std::function<int()>;
  ads_point pt, base = {0, 0, 0};
  double d = 0;
  int i = 0;
  wchar_t s[132];
  struct Prompt {
    const char* name;
    Ask ask;
  } prompts[] = {
      {"point", [&] { return hxedGetPoint(nullptr, L"P: ", pt); }},
      {"corner", [&] { return hxedGetCorner(base, L"C: ", pt); }},
      {"distance", [&] { return hxedGetDist(nullptr, L"D: ", &d); }},
      {"angle", [&] { return hxedGetAngle(nullptr, L"A: ", &d); }},
      {"orient", [&] { return hxedGetOrient(nullptr, L"O: ", &d); }},
      {"integer", [&] { return hxedGetInt(L"I: ", &i); }},
      {"range", [&] { return hxedGetIntInRange(L"R: ", 1, 5, &i); }},
      {"real", [&] { return hxedGetReal(L"X: ", &d); }},
      {"keyword", [&] { return hxedGetKword(L"K: ", s); }},
  };
  for (const auto& p : prompts) {
    answers({L""});
    EXPECT_EQ(p.ask(), RTNONE) << p.name;
    answers({L"^C"});
    EXPECT_EQ(p.ask(), RTCAN) << p.name;
    EXPECT_EQ(p.ask(), RTCAN) << p.name << " at the end of input";
    // RSG_NONULL refuses Enter and asks again.
    hxedInitGet(RSG_NONULL, L"Undo Close _Undo Close");
    answers({L"", L"c"});
    int r = p.ask();
    bool isKword = std::string(p.name) == "keyword";
    EXPECT_EQ(r, isKword ? RTNORM : RTKWORD) << p.name;
    EXPECT_EQ(input(), L"Close") << p.name;
    if (isKword) {
      EXPECT_STREQ(s, L"Close");
    }
    EXPECT_NE(out.find(L"A value is required."), std::wstring::npos) << p.name;
    out.clear();
    // A global name typed with "_" gives the global name.
    hxedInitGet(0, L"Oui Non _Yes No");
    answers({L"_no"});
    r = p.ask();
    EXPECT_EQ(r, isKword ? RTNORM : RTKWORD) << p.name;
    EXPECT_EQ(input(), L"No") << p.name;
    // The keyword list lasts for one call only.
    answers({L"Undo", L"^C"});
    r = p.ask();
    EXPECT_EQ(r, RTCAN) << p.name;
  }
}

TEST_F(InputTest, PointsInEveryUnitMode) {
  struct Case {
    int lunits;
    const wchar_t* typed;
    double x, y, z;
  } cases[] = {
      {2, L"10,20", 10, 20, 0},        {2, L"10,20,5", 10, 20, 5}, {1, L"1.0E+01,2e1", 10, 20, 0},
      {3, L"1'6,2'", 18, 24, 0},       {4, L"1'-6 1/2\",3\"", 18.5, 3, 0},
      {5, L"1-1/2,3/4", 1.5, 0.75, 0},
  };
  for (const auto& c : cases) {
    hxedSetVarI(L"LUNITS", c.lunits);
    answers({c.typed});
    ads_point p;
    ASSERT_EQ(hxedGetPoint(nullptr, L"P: ", p), RTNORM) << c.typed;
    EXPECT_NEAR(p[0], c.x, 1e-9) << c.typed;
    EXPECT_NEAR(p[1], c.y, 1e-9) << c.typed;
    EXPECT_NEAR(p[2], c.z, 1e-9) << c.typed;
  }
}

TEST_F(InputTest, RelativeAndPolarPointsFollowTheLastPoint) {
  answers({L"10,10", L"@5,0", L"@10<90", L"@", L"*1,1"});
  ads_point p;
  ASSERT_EQ(hxedGetPoint(nullptr, nullptr, p), RTNORM);
  ASSERT_EQ(hxedGetPoint(p, nullptr, p), RTNORM);
  EXPECT_NEAR(p[0], 15, 1e-12);
  ASSERT_EQ(hxedGetPoint(p, nullptr, p), RTNORM);
  EXPECT_NEAR(p[0], 15, 1e-9);
  EXPECT_NEAR(p[1], 20, 1e-9);
  ASSERT_EQ(hxedGetPoint(nullptr, nullptr, p), RTNORM);
  EXPECT_NEAR(p[1], 20, 1e-9);
  ASSERT_EQ(hxedGetPoint(nullptr, nullptr, p), RTNORM);
  EXPECT_NEAR(p[0], 1, 1e-12);
  double last[3];
  hxed::lastPoint(last);
  EXPECT_NEAR(last[0], 1, 1e-12);
}

TEST_F(InputTest, BadAnswersAreRefusedOrReturnedAsOtherInput) {
  answers({L"nonsense", L"3,4"});
  ads_point p;
  EXPECT_EQ(hxedGetPoint(nullptr, L"P: ", p), RTNORM);
  EXPECT_NE(out.find(L"Point or option keyword required."), std::wstring::npos);
  hxedInitGet(RSG_OTHER, nullptr);
  answers({L"free text"});
  EXPECT_EQ(hxedGetPoint(nullptr, L"P: ", p), RTKWORD);
  EXPECT_EQ(input(), L"free text");
}

TEST_F(InputTest, DistancesAnglesAndTheirChecks) {
  double d = 0;
  hxedInitGet(RSG_NONEG | RSG_NOZERO, nullptr);
  answers({L"-1", L"0", L"2.5"});
  ASSERT_EQ(hxedGetDist(nullptr, nullptr, &d), RTNORM);
  EXPECT_EQ(d, 2.5);
  EXPECT_NE(out.find(L"Value must be positive."), std::wstring::npos);
  EXPECT_NE(out.find(L"Value must be nonzero."), std::wstring::npos);
  answers({L"0,0", L"3,4"});
  ASSERT_EQ(hxedGetDist(nullptr, nullptr, &d), RTNORM);
  EXPECT_NEAR(d, 5, 1e-12);
  ads_point base = {1, 1, 0};
  answers({L"4,5"});
  ASSERT_EQ(hxedGetDist(base, nullptr, &d), RTNORM);
  EXPECT_NEAR(d, 5, 1e-12);

  hxedSetVarR(L"ANGBASE", kPi / 2);
  answers({L"30", L"0,0", L"0,-1"});
  ASSERT_EQ(hxedGetAngle(nullptr, nullptr, &d), RTNORM);
  EXPECT_NEAR(d, kPi / 6, 1e-12);  // measured from ANGBASE
  ASSERT_EQ(hxedGetOrient(nullptr, nullptr, &d), RTNORM);
  EXPECT_NEAR(d, 1.5 * kPi, 1e-12);  // from east
  answers({L"30"});
  ASSERT_EQ(hxedGetOrient(nullptr, nullptr, &d), RTNORM);
  EXPECT_NEAR(d, kPi / 2 + kPi / 6, 1e-12);
  hxedSetVarI(L"ANGDIR", 1);
  answers({L"30"});
  ASSERT_EQ(hxedGetAngle(nullptr, nullptr, &d), RTNORM);
  EXPECT_NEAR(d, 2 * kPi - kPi / 6, 1e-12);
}

TEST_F(InputTest, IntegersRealsStrings) {
  int v = 7;
  answers({L"2.5", L"40000", L"12"});
  ASSERT_EQ(hxedGetInt(nullptr, &v), RTNORM);
  EXPECT_EQ(v, 12);
  EXPECT_NE(out.find(L"Requires an integer value."), std::wstring::npos);
  EXPECT_NE(out.find(L"Requires an integer between -32768 and 32767."), std::wstring::npos);
  answers({L"0", L"3"});
  ASSERT_EQ(hxedGetIntInRange(nullptr, 1, 5, &v), RTNORM);
  EXPECT_EQ(v, 3);
  double r = 0;
  answers({L"1e3"});
  ASSERT_EQ(hxedGetReal(nullptr, &r), RTNORM);
  EXPECT_EQ(r, 1000);

  // Enter at a text prompt is an empty text; cancel is cancel.
  wchar_t t[8] = L"x";
  answers({L"", L"^C"});
  EXPECT_EQ(hxedGetString(1, nullptr, t, 8), RTNORM);
  EXPECT_STREQ(t, L"");
  EXPECT_EQ(hxedGetString(0, nullptr, t, 8), RTCAN);
  // A text prompt that allows blanks reads to the line end.
  hxedQueueText(L"Hello big world\nnext\n");
  wchar_t s[132];
  ASSERT_EQ(hxedGetString(1, L"T: ", s), RTNORM);
  EXPECT_STREQ(s, L"Hello big world");
  ASSERT_EQ(hxedGetString(0, L"T: ", s), RTNORM);
  EXPECT_STREQ(s, L"next");
  // Long answers are cut to the buffer.
  answers({L"abcdefghij"});
  wchar_t small[4];
  ASSERT_EQ(hxedGetString(0, nullptr, small, 4), RTNORM);
  EXPECT_STREQ(small, L"abc");
  wchar_t* full = nullptr;
  hxedQueueText(L"a b c\n");
  ASSERT_EQ(hxedGetFullString(1, nullptr, full), RTNORM);
  EXPECT_STREQ(full, L"a b c");
  odutDelBuffer(full);
}

TEST_F(InputTest, ModifiersHoldForOneAnswer) {
  answers({L"{shift}1,1", L"2,2", L"{ctrl}{shift}3,3"});
  ads_point p;
  hxedGetPoint(nullptr, nullptr, p);
  EXPECT_TRUE(lmedIsPressShift());
  EXPECT_FALSE(lmedIsPressCtrl());
  hxedGetPoint(nullptr, nullptr, p);
  EXPECT_FALSE(lmedIsPressShift());
  hxedGetPoint(nullptr, nullptr, p);
  EXPECT_TRUE(lmedIsPressShift());
  EXPECT_TRUE(lmedIsPressCtrl());
  EXPECT_NEAR(p[0], 3, 1e-12);
}

TEST_F(InputTest, TranscriptShowsPromptsAndAnswers) {
  answers({L"1,2"});
  ads_point p;
  hxedGetPoint(nullptr, L"\nSpecify first point: ", p);
  EXPECT_EQ(out, L"Specify first point: 1,2\n");
  out.clear();
  hxedPrompt(L"\nNext: ");
  hxutPrintf(L"\n");
  EXPECT_EQ(out, L"Next: \n");
}

TEST_F(InputTest, GrReadTellsPicksKeysAndPointer) {
  answers({L"1,2", L"{pick}3,4", L"x", L""});
  int type = 0;
  resbuf rb{};
  ASSERT_EQ(hxedGrRead(1, &type, &rb), RTNORM);
  EXPECT_EQ(type, 5);
  EXPECT_EQ(rb.restype, RT3DPOINT);
  ASSERT_EQ(hxedGrRead(1, &type, &rb), RTNORM);
  EXPECT_EQ(type, 3);
  ASSERT_EQ(hxedGrRead(0, &type, &rb), RTNORM);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(rb.resval.rint, L'x');
  ASSERT_EQ(hxedGrRead(0, &type, &rb), RTNORM);
  EXPECT_EQ(rb.resval.rint, 13);
}

}  // namespace

#include "HxEdDisplayLog.h"

namespace {

TEST(DisplayRecord, RedrawsVectorsAndHighlights) {
  hxedResetDisplayLog();
  ads_name a = {7, 9};
  ads_point p0 = {0, 0, 0}, p1 = {1, 1, 0};
  EXPECT_EQ(hxedRedraw(a, 3), RTNORM);
  EXPECT_TRUE(hxedIsHighlighted(a));
  EXPECT_EQ(hxedGrDraw(p0, p1, -1, 0), RTNORM);
  EXPECT_EQ(hxedDisplayLog().vectors.size(), 1u);
  EXPECT_EQ(hxedRedraw(a, 4), RTNORM);
  EXPECT_FALSE(hxedIsHighlighted(a));
  EXPECT_EQ(hxedRedraw(nullptr, 1), RTNORM);
  EXPECT_TRUE(hxedDisplayLog().vectors.empty());
  EXPECT_EQ(hxedDisplayLog().redraws, 1);
  EXPECT_EQ(hxedRedraw(a, 9), RTERROR);
  hxedPostRegen();
  hxedUpdateDisplay();
  hxedTextScr();
  EXPECT_EQ(hxedDisplayLog().regens, 1);
  EXPECT_EQ(hxedDisplayLog().updates, 1);
  EXPECT_TRUE(hxedDisplayLog().textScreen);
  hxedGraphScr();
  EXPECT_FALSE(hxedDisplayLog().textScreen);
  hxedResetDisplayLog();
}

}  // namespace
