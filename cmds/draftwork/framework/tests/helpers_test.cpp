// The helpers of the command framework: typed system variables, number
// text under fixed zero suppression, Yes/No and prefix questions, jig
// samples, the corner jig, the last-entity record, UCS coordinates and
// named-object lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>

#include "CornerJig.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "EdVarHelpers.h"
#include "EntityHelpers.h"
#include "GeMatrix3d.h"
#include "HxEdTestHost.h"
#include "JigBases.h"
#include "NamedObjects.h"
#include "PromptHelpers.h"
#include "hxed.h"

namespace {

TEST(EdVarHelpers, ReadsCheckTheirTypes) {
  HxEdTestHost host;
  double v = -1;
  EXPECT_EQ(edGetVarReal(L"ANGBASE", v), RTNORM);
  EXPECT_EQ(edGetVarReal(L"LTSCALE", v), RTNORM);
  v = -7;
  EXPECT_EQ(edGetVarReal(L"OSMODE", v), RTERROR);
  EXPECT_EQ(v, -7);
  EXPECT_EQ(edGetVarReal(nullptr, v), RTERROR);
  short s = 0;
  EXPECT_EQ(edGetVarShort(L"OSMODE", s), RTNORM);
}

TEST(EdVarHelpers, TextReadNeverOverrunsItsBuffer) {
  HxEdTestHost host;
  hxedSetVarS(L"ACTRECPATH", L"abcdefghijklmnopqrstuvwxyz");
  wchar_t small[8];
  wmemset(small, L'#', 8);
  ASSERT_EQ(edGetVarText(L"ACTRECPATH", small, 5), RTNORM);
  EXPECT_STREQ(small, L"abcd");
  EXPECT_EQ(small[5], L'#');
  wchar_t big[260];
  EXPECT_EQ(edGetVarText(L"ACTRECPATH", big), RTNORM);
  EXPECT_STREQ(big, L"abcdefghijklmnopqrstuvwxyz");
}

TEST(EdVarHelpers, DistanceTextSwitchesToScientificByUnits) {
  HxEdTestHost host;
  struct Case {
    short lunits;
    double value;
    bool scientific;
  };
  const Case cases[] = {{2, 2e11, true}, {2, 12.5, false}, {5, 2e11, false}, {3, 1e9, true}, {2, -2e11, false}};
  for (const Case& c : cases) {
    hxedSetVarI(L"LUNITS", c.lunits);
    hxedSetVarI(L"DIMZIN", 8);
    wchar_t buf[260] = {0};
    EXPECT_EQ(edDistanceToString(&c.value, buf), RTNORM);
    EXPECT_EQ(wcschr(buf, L'E') != nullptr, c.scientific) << c.lunits << " " << c.value << " " << OdString(buf).utf8();
    EXPECT_EQ(hxedGetVarI(L"DIMZIN"), 8);
  }
  EXPECT_EQ(edDistanceToString(&cases[0].value, nullptr), RTNONE);
}

TEST(EdVarHelpers, AngleTextKeepsDimzin) {
  HxEdTestHost host;
  hxedSetVarI(L"DIMZIN", 3);
  double a = M_PI / 2;
  wchar_t buf[64] = {0};
  EXPECT_EQ(edAngleToString(&a, buf, 64, 0, 2), RTNORM);
  EXPECT_EQ(OdString(buf).left(2), OdString(L"90"));
  EXPECT_EQ(hxedGetVarI(L"DIMZIN"), 3);
}

TEST(PromptHelpers, PrefixMatching) {
  CStringArray list;
  list.Add(L"Window");
  list.Add(L"Crossing");
  EXPECT_EQ(findKeywordByPrefix(L"cr", list), 1);
  EXPECT_EQ(findKeywordByPrefix(L"W", list), 0);
  EXPECT_EQ(findKeywordByPrefix(L"", list), -1);
  EXPECT_EQ(findKeywordByPrefix(L"Windows", list), -1);
  OdArray<OdString> od;
  od.push_back(L"Window");
  od.push_back(L"Crossing");
  EXPECT_EQ(findOdKeywordByPrefix(L"", od), 0);
  EXPECT_EQ(findOdKeywordByPrefix(L"_", od), -1);
  EXPECT_EQ(findOdKeywordByPrefix(L"CROSS", od), 1);
}

TEST(PromptHelpers, YesNoString) {
  HxEdTestHost host;
  struct Case {
    const wchar_t* answer;
    int expected;
  };
  const Case cases[] = {{L"y", 0}, {L"Ye", 0}, {L"_no", 1}, {L"N", 1}, {L"", 1}};
  for (const Case& c : cases) {
    int r = -2;
    host.call([&] { r = getYesNoString(L"Go? ", false); }, {c.answer});
    EXPECT_EQ(r, c.expected) << OdString(c.answer).utf8();
  }
  int r = -2;
  HxEdRunResult t = host.call([&] { r = getYesNoString(L"Go? ", true); }, {L"yess", L"y"});
  EXPECT_EQ(r, 0);
  EXPECT_NE(t.transcript.find(L"请回答“是”或“否”。"), std::wstring::npos);
}

TEST(PromptHelpers, YesNoQuestion) {
  HxEdTestHost host;
  int answer = -1;
  int r = 0;
  HxEdRunResult t = host.call([&] { r = edGetYesNo(nullptr, true, &answer, false); }, {L""});
  EXPECT_EQ(r, RTNONE);
  EXPECT_EQ(answer, 1);
  EXPECT_NE(t.transcript.find(L"[是(Y)/否(N)] <Y>: "), std::wstring::npos) << OdString(t.transcript).utf8();
  t = host.call([&] { r = edGetYesNo(L"Keep? ", true, &answer, false); }, {L"maybe", L"no"});
  EXPECT_EQ(r, RTNORM);
  EXPECT_EQ(answer, 0);
  EXPECT_NE(t.transcript.find(L"请回答“是”或“否”。"), std::wstring::npos);
  EXPECT_EQ(host.call([&] { r = getYesNoKeyword(L"? ", false); }, {L""}).unreadAnswers, 0u);
  EXPECT_EQ(r, 1);
}

TEST(PromptHelpers, AngleRawLeavesAngbase) {
  HxEdTestHost host;
  hxedSetVarR(L"ANGBASE", M_PI / 2);
  double a = 0;
  bool typed = false;
  int r = 0;
  host.call([&] { r = edGetAngleKeepTyped(L"Angle: ", &a, &typed); }, {L"30"});
  EXPECT_EQ(r, RTNORM);
  EXPECT_TRUE(typed);
  EXPECT_NEAR(a, M_PI / 6, 1e-9);
  EXPECT_NEAR(hxedGetVarR(L"ANGBASE"), M_PI / 2, 1e-12);
}

// A common jig with nothing to drag, for its sample steps.
class SampleJig : public CHxCommonJig {
 public:
  int runInput() override { return RTNORM; }
};

TEST(JigBases, UnchangedSamplesReportNoChange) {
  HxEdTestHost host;
  SampleJig jig;
  HxEdJig::DragStatus s = HxEdJig::kNormal;
  host.call([&] { s = jig.sampler(); }, {L"0,0,0"});
  EXPECT_EQ(s, HxEdJig::kNoChange);
  host.call([&] { s = jig.sampler(); }, {L"1,2,0"});
  EXPECT_EQ(s, HxEdJig::kNormal);
  EXPECT_EQ(jig.m_lastPoint, OdGePoint3d(1, 2, 0));
  // Text samples are read by a drag; an answer that differs only in case
  // changes nothing, a longer one is kept cut.
  jig.setAcquireMode(CHxCommonJig::kText);
  host.call([&] { jig.drag(); }, {L"Hello"});
  EXPECT_STREQ(jig.m_lastText, L"Hello");
  host.call([&] { jig.drag(); }, {L"HELLO"});
  EXPECT_STREQ(jig.m_lastText, L"Hello");
  std::wstring longText(600, L'x');
  host.call([&] { jig.drag(); }, {longText});
  EXPECT_EQ(wcslen(jig.m_lastText), size_t(CHxCommonJig::kTextCapacity));
  // A mode outside the four asks the host for nothing.
  jig.setAcquireMode(7);
  EXPECT_EQ(host.call([&] { s = jig.sampler(); }, {L"left"}).unreadAnswers, 1u);
  EXPECT_EQ(s, HxEdJig::kNormal);
}

TEST(JigBases, OptionSetters) {
  SampleJig jig;
  jig.setUseBasePoint(0);
  EXPECT_EQ(jig.specialCursor(), -1);
  jig.setUseBasePoint(1);
  EXPECT_EQ(jig.specialCursor(), -1);
  jig.setUseBasePoint(0);
  EXPECT_EQ(jig.specialCursor(), 11);
  jig.setKeywordText(L"A B");
  jig.setKeywordText(nullptr);
  EXPECT_TRUE(jig.keywordText().IsEmpty());
  AcEdJigEx ex;
  ex.setOptionText(L"Copy Reference");
  EXPECT_EQ(ex.optionText(), L"Copy Reference");
  ex.setOptionText(L"");
  EXPECT_TRUE(ex.optionText().empty());
}

TEST(CornerJig, DragsTheOppositeCorner) {
  HxEdTestHost host;
  OdGePoint3d out;
  int r = 0;
  host.call([&] { r = getCornerPoint(L"Other corner: ", OdGePoint3d(1, 1, 0), out); }, {L"4,3"});
  EXPECT_EQ(r, RTNORM);
  EXPECT_EQ(out, OdGePoint3d(4, 3, 0));
  host.call([&] { r = getCornerPoint(L"Other corner: ", OdGePoint3d(1, 1, 0), out); }, {L"^C"});
  EXPECT_EQ(r, RTCAN);
}

TEST(CornerJig, TypedNegativeAngles) {
  HxEdTestHost host;
  struct Case {
    const wchar_t* typed;
    int mode;
    double expected;
    bool direction;
  };
  const Case cases[] = {{L"-30", 1, M_PI / 6, true}, {L"-30", 0, -M_PI / 6, false}, {L"30", 1, 9.0, false},
                        {L"-400", 1, 40 * M_PI / 180, true}};
  for (const Case& c : cases) {
    double dir = 0, a = 0;
    host.call([&] {
      double ignored = 0;
      hxedGetAngle(nullptr, L"Angle: ", &ignored);
      a = recoverTypedNegativeAngle(c.mode, &dir, 9.0);
    }, {c.typed});
    EXPECT_NEAR(a, c.expected, 1e-9) << OdString(c.typed).utf8() << " " << c.mode;
    EXPECT_EQ(dir == -1.0, c.direction);
  }
}

TEST(EntityHelpers, LastEntityRecordAndAngle) {
  HxEdTestHost host;
  struct Case {
    OdGeVector3d dir;
    double angle;
  };
  const Case cases[] = {{OdGeVector3d(-1, 0, 0), M_PI}, {OdGeVector3d(0, -1, 0), -M_PI / 2}, {OdGeVector3d(0, 1, 0), M_PI / 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(edSetLastEntityPoint(OdGePoint3d(1, 2, 0), c.dir, true, true), RTNORM);
    EXPECT_NEAR(hxedGetVarR(L"LASTANGLE"), c.angle, 1e-12);
  }
  OdGePoint3d p;
  OdGeVector3d d;
  bool arc = false;
  EXPECT_EQ(edGetLastEntityPoint(p, d, arc), RTNORM);
  EXPECT_EQ(p, OdGePoint3d(1, 2, 0));
  EXPECT_TRUE(arc);
}

TEST(EntityHelpers, SplitAndBounds) {
  CStringArray parts;
  EXPECT_EQ(splitText(L"a,b,", L",", parts), 3);
  EXPECT_STREQ(parts.GetAt(0).GetString(), L"a");
  EXPECT_STREQ(parts.GetAt(2).GetString(), L"");
  CStringArray whole;
  EXPECT_EQ(splitText(L"a,b", nullptr, whole), 1);
  EXPECT_EQ(splitText(nullptr, L",", whole), 0);
  OdGePoint3d hi(0, 0, 0), lo(0, 0, 0);
  growBounds(OdGePoint3d(2, -1, 3), hi, lo);
  EXPECT_EQ(hi, OdGePoint3d(2, 0, 3));
  EXPECT_EQ(lo, OdGePoint3d(0, -1, 0));
}

TEST(EntityHelpers, UcsCoordinates) {
  HxEdTestHost host;
  OdGePoint3d t(1, 2, 3);
  EXPECT_EQ(setUcsZ(t, 7), OdGePoint3d(1, 2, 7));
  OdGeMatrix3d ucs;
  ucs.setCoordSystem(OdGePoint3d(0, 0, 5), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, OdGeVector3d::kZAxis);
  hxedSetCurrentUCS(ucs);
  OdGePoint3d u(1, 2, 3);
  EXPECT_EQ(setUcsZ(u, 0), OdGePoint3d(1, 2, 5));
  OdGePoint3d v(0, 0, 0);
  EXPECT_EQ(setUcsXOrY(v, 4, true), OdGePoint3d(4, 0, 0));
  EXPECT_NEAR(ucsDistanceBetween(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 4, 0)), 5.0, 1e-12);
}

TEST(EntityHelpers, UnlockAndRelockTheCurrentLayer) {
  HxEdTestHost host;
  int was = -1;
  EXPECT_EQ(edUnlockCurrentLayer(was), RTNORM);
  EXPECT_EQ(was, 0);
  EXPECT_EQ(edRelockCurrentLayer(was), RTREJ);
  {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(host.database()->getCLAYER().openObject(OdDb::kForWrite).get());
    layer->setIsLocked(true);
  }
  EXPECT_EQ(edUnlockCurrentLayer(was), RTNORM);
  EXPECT_EQ(was, 1);
  EXPECT_FALSE(OdDbLayerTableRecord::cast(host.database()->getCLAYER().openObject().get())->isLocked());
  EXPECT_EQ(edRelockCurrentLayer(was), RTNORM);
  EXPECT_TRUE(OdDbLayerTableRecord::cast(host.database()->getCLAYER().openObject().get())->isLocked());
}

TEST(EntityHelpers, AppendAndIds) {
  HxEdTestHost host;
  OdDbObjectId id;
  OdDbEntityPtr none;
  EXPECT_EQ(edAppendToCurrentSpace(id, none), RTNONE);
  OdDbEntityPtr line = OdDbLine::createObject();
  EXPECT_EQ(edAppendToCurrentSpace(id, line), RTNORM);
  EXPECT_TRUE(line.isNull());
  ads_name name;
  oddbGetAdsName(name, id);
  OdDbObjectIdArray ids;
  EXPECT_EQ(selectionToIds(name, ids), RTNORM);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0], id);
  eraseIds(ids);
  EXPECT_TRUE(id.openObject().isNull());
}

TEST(NamedObjects, LayersAndCopyNames) {
  HxEdTestHost host;
  CHxCellInfoArray layers;
  EXPECT_EQ(collectLayerNames(layers), RTNORM);
  ASSERT_GE(layers.GetSize(), 1);
  EXPECT_STREQ(layers.GetAt(0).name.GetString(), L"0");
  CString out;
  EXPECT_TRUE(makeUniqueCopyName(L"NewStyle", out, 0));
  EXPECT_STREQ(out.GetString(), L"NewStyle");
  EXPECT_TRUE(makeUniqueCopyName(L"Standard", out, 2));
  EXPECT_STREQ(out.GetString(), L"Standard");
  EXPECT_TRUE(makeUniqueCopyName(L"Standard", out, 0));
  EXPECT_STREQ(out.GetString(), L"副本 Standard");
  EXPECT_FALSE(makeUniqueCopyName(L"", out, 0));
  EXPECT_TRUE(isInvalidSymbolName(L"a<b"));
  EXPECT_FALSE(isInvalidSymbolName(L"Walls"));
}

}  // namespace

#include "PlanView.h"

namespace {

TEST(PlanView, FitsTheBoxByItsLimitingSide) {
  struct Case {
    OdGePoint3d lo, hi;
    double viewH, viewW, margin;
    double height, width;
  };
  const Case cases[] = {
      // A single horizontal line: fitted by its width.
      {OdGePoint3d(0, 0, 0), OdGePoint3d(100, 0, 0), 600, 800, 5, 100 * 600.0 / 800 + (100 / 800.0) * 5,
       (100 * 600.0 / 800 + (100 / 800.0) * 5) * 800 / 600},
      // Taller than the screen: fitted by its height.
      {OdGePoint3d(0, 0, 0), OdGePoint3d(10, 100, 0), 600, 800, 5, (100 * 800.0 / 600 + (100 / 600.0) * 5) * 600 / 800,
       100 * 800.0 / 600 + (100 / 600.0) * 5},
      // No extents, and an empty viewport: 1 by 1, never a division by 0.
      {OdGePoint3d(1, 0, 0), OdGePoint3d(0, 0, 0), 600, 800, 5, 1, 1},
      {OdGePoint3d(0, 0, 0), OdGePoint3d(10, 10, 0), 0, 0, 0.5, 1, 1},
      {OdGePoint3d(0, 0, 0), OdGePoint3d(10, 10, 0), 0, 800, 0.5, 1, 1},
  };
  for (const Case& c : cases) {
    double h = -1, w = -1;
    fitBoxToView(c.lo, c.hi, OdGeMatrix3d::kIdentity, h, w, c.viewH, c.viewW, c.margin);
    EXPECT_NEAR(h, c.height, 1e-9);
    EXPECT_NEAR(w, c.width, 1e-9);
    EXPECT_TRUE(std::isfinite(h) && std::isfinite(w));
  }
}

TEST(PlanView, WorldPlanHasNoTwist) {
  EXPECT_NEAR(twistAngleOf(OdGeVector3d::kZAxis, OdGeVector3d::kXAxis), 0.0, 1e-12);
  OdGePoint3d p(3, 4, 5);
  p.transformBy(viewTransformOf(OdGeVector3d::kXAxis, OdGeVector3d::kZAxis));
  EXPECT_NEAR(p.x, 3, 1e-12);
  EXPECT_NEAR(p.y, 4, 1e-12);
}

}  // namespace
