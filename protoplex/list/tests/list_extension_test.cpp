// The listing extension: the common header (what shows only when it is
// not ByLayer), the lines of each kind as tables of cases, the group-code
// answers, and a listing the user ended.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSolid.h"
#include "DbXline.h"
#include "HxEdTestHost.h"
#include "HxadEntityListPE.h"
#include "hxed.h"

namespace {

typedef OdGePoint3d P;

std::string narrow(const std::wstring& w) { return OdString(w.c_str()).utf8(); }

class ListExtensionTest : public ::testing::Test {
 public:
  void SetUp() override {
    listPEHolder() = new ListPEHolder;
    registerListPEs();
    hxedSetVarI(L"AUPREC", 0);
  }
  void TearDown() override {
    unregisterListPEs();
    delete listPEHolder();
    listPEHolder() = nullptr;
  }
  OdDbEntityPtr add(OdDbEntityPtr e) {
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    e->setDatabaseDefaults(host.database());
    ms->appendOdDbEntity(e);
    return e;
  }
  std::wstring listed(const OdDbEntity* e) { return host.call([&] { e->list(); }).transcript; }
  OdDbEntityPtr line(const P& a, const P& b) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(a);
    l->setEndPoint(b);
    return add(l);
  }
  HxEdTestHost host;
};

// Lines that must show, in order, and texts that must not.
struct Case {
  const char* name;
  std::function<OdDbEntityPtr(ListExtensionTest&)> make;
  std::vector<std::wstring> said;
  std::vector<std::wstring> notSaid;
};

const std::wstring kDashes(80, L'-');

const Case kCases[] = {
    {"PlainLineShowsOnlyTheHeaderItNeeds", [](ListExtensionTest& t) { return t.line(P(0, 0, 0), P(3, 4, 0)); },
     {kDashes + L"\n", L"                           LINE\n", L"                    Layer: 0\n",
      L"            Current space: Model\n", L"                   Handle: ", L"              from point:  X=0.0000  Y=0.0000",
      L"                   Length: 5.0000\n", L"       Angle in XY Plane:  53\n",
      L"                   Delta:  X=3.0000  Y=4.0000  Z=0.0000\n"},
     {L"Color:", L"Linetype:", L"3D Length", L"Linetype scaling", L"Transparency:", L"Thickness:"}},
    {"LineOffThePlaneJoinsTheLengthLabel", [](ListExtensionTest& t) { return t.line(P(0, 0, 0), P(1, 0, 1e-9)); },
     {L"In Current UCS , Length: 1.0000", L"3D Length: ", L"Angle from XY Plane: "}, {}},
    {"FallingLineShowsTheAngleFromBelow",
     [](ListExtensionTest& t) { return t.line(P(0, 0, 0), P(std::cos(M_PI / 6), 0, -std::sin(M_PI / 6))); },
     {L"Angle from XY Plane:  330\n"}, {}},
    {"RisingLine", [](ListExtensionTest& t) { return t.line(P(0, 0, 0), P(std::cos(M_PI / 6), 0, std::sin(M_PI / 6))); },
     {L"Angle from XY Plane:  30\n"}, {}},
    {"ColourIndexOneWithItsName",
     [](ListExtensionTest& t) {
       OdDbEntityPtr l = t.line(P(0, 0, 0), P(1, 0, 0));
       l->setColorIndex(1);
       return l;
     },
     {L"                    Color: 1(red)\n", L"                 Linetype: "}, {}},
    {"SmallLinetypeScaleDifferenceIsNotShown",
     [](ListExtensionTest& t) {
       OdDbEntityPtr l = t.line(P(0, 0, 0), P(1, 0, 0));
       l->setLinetypeScale(1.00000000001);
       return l;
     },
     {}, {L"Linetype scaling"}},
    {"LinetypeScaleShown",
     [](ListExtensionTest& t) {
       OdDbEntityPtr l = t.line(P(0, 0, 0), P(1, 0, 0));
       l->setLinetypeScale(1.001);
       return l;
     },
     {L"Linetype scaling = 1.0010\n"}, {}},
    {"OpaqueTransparencyIsZero",
     [](ListExtensionTest& t) {
       OdDbEntityPtr l = t.line(P(0, 0, 0), P(1, 0, 0));
       l->setTransparency(OdCmTransparency(OdUInt8(255)));
       return l;
     },
     {L"Transparency: 0\n"}, {}},
    {"ClearTransparencyIsHundred",
     [](ListExtensionTest& t) {
       OdDbEntityPtr l = t.line(P(0, 0, 0), P(1, 0, 0));
       l->setTransparency(OdCmTransparency(OdUInt8(0)));
       return l;
     },
     {L"Transparency: 100\n"}, {}},
    {"TransparencyByBlock",
     [](ListExtensionTest& t) {
       OdDbEntityPtr l = t.line(P(0, 0, 0), P(1, 0, 0));
       l->setTransparency(OdCmTransparency(OdCmTransparency::kByBlock));
       return l;
     },
     {L"Transparency: ByBlock\n"}, {}},
    {"ThickLine",
     [](ListExtensionTest& t) {
       OdDbLinePtr l = t.line(P(0, 0, 0), P(1, 0, 0));
       l->setThickness(2.5);
       return OdDbEntityPtr(l);
     },
     {L"Thickness: 2.5000\n"}, {}},
    {"FlatRayHasThreeLines",
     [](ListExtensionTest& t) {
       OdDbRayPtr r = OdDbRay::createObject();
       r->setBasePoint(P(1, 2, 0));
       r->setUnitDir(OdGeVector3d(0, 1, 0));
       return t.add(r);
     },
     {L"RAY\n", L"base point:  X=1.0000  Y=2.0000  Z=0.0000\n", L"unit direction:  X=0.0000  Y=1.0000  Z=0.0000\n",
      L"angle in XY plane:  90\n"},
     {L"angle from XY plane"}},
    {"VerticalRayHasFour",
     [](ListExtensionTest& t) {
       OdDbRayPtr r = OdDbRay::createObject();
       r->setUnitDir(OdGeVector3d(0, 0, 1));
       return t.add(r);
     },
     {L"angle from XY plane: "}, {}},
    {"ConstructionLineUsesItsOwnTexts",
     [](ListExtensionTest& t) {
       OdDbXlinePtr x = OdDbXline::createObject();
       x->setUnitDir(OdGeVector3d(1, 0, 0));
       return t.add(x);
     },
     {L"XLINE\n", L"Angle in XY Plane:  0\n"}, {}},
    {"Point",
     [](ListExtensionTest& t) {
       OdDbPointPtr p = OdDbPoint::createObject();
       p->setPosition(P(4, 5, 6));
       return t.add(p);
     },
     {L"POINT\n", L"at point:  X=4.0000  Y=5.0000  Z=6.0000\n"}, {L"Extrusion"}},
    {"ArcInThePlane",
     [](ListExtensionTest& t) { return t.add(OdDbArc::createObject()); },
     {L"center point: ", L"radius: ", L"start angle: ", L"end angle: ", L"length: "}, {L"total angle"}},
    {"TiltedArcShowsTheTotalAngle",
     [](ListExtensionTest& t) {
       OdDbArcPtr a = OdDbArc::createObject();
       a->setRadius(1);
       a->setNormal(OdGeVector3d(0, 1, 0));
       a->setStartAngle(350 * M_PI / 180);
       a->setEndAngle(10 * M_PI / 180);
       return t.add(a);
     },
     {L"Extrusion direction relative to UCS: ", L"total angle： 20\n"}, {L"start angle"}},
    {"CircleOfRadiusOne",
     [](ListExtensionTest& t) {
       OdDbCirclePtr c = OdDbCircle::createObject();
       c->setRadius(1);
       return t.add(c);
     },
     {L"circumference:  6.2832\n", L"area:  3.1416\n"}, {}},
    {"OpenPolylineBulgeOnTheLastVertexShowsNothing",
     [](ListExtensionTest& t) {
       OdDbPolylinePtr pl = OdDbPolyline::createObject();
       pl->addVertexAt(0, OdGePoint2d(0, 0), 1.0);
       pl->addVertexAt(1, OdGePoint2d(2, 0), 1.0);
       return t.add(pl);
     },
     {L"Open ", L"length: ", L"bulge:  1.0000", L"center:  X=1.0000  Y=0.0000", L"start angle:  180",
      L"end angle:  0", L"at point:  X=2.0000"},
     {L"circumference"}},
    {"TraceListsFourPoints",
     [](ListExtensionTest& t) {
       return t.add(OdDbTrace::createObject());
     },
     {L"Insertion point:", L"and point:", L"To point:", L"and point:"}, {}},
};

class ListRuns : public ListExtensionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ListRuns, PrintsWhatTheKindSays) {
  const Case& c = GetParam();
  OdDbEntityPtr e = c.make(*this);
  const std::wstring out = listed(e.get());
  size_t at = 0;
  for (const auto& s : c.said) {
    size_t f = out.find(s, at);
    EXPECT_NE(f, std::wstring::npos) << narrow(s) << "\n" << narrow(out);
    if (f != std::wstring::npos) at = f + s.size();
  }
  for (const auto& s : c.notSaid) EXPECT_EQ(out.find(s), std::wstring::npos) << narrow(s) << "\n" << narrow(out);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ListRuns, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST_F(ListExtensionTest, GroupCodeAnswers) {
  OdDbEntityPtr l = line(P(0, 0, 1), P(1, 0, 2));
  OdDbEntityPE* pe = OdDbEntityPE::cast(l->queryX(OdDbEntityPE::desc())).get();
  ASSERT_NE(pe, nullptr);
  double v = -1;
  EXPECT_FALSE(pe->getAtt(l.get(), 38, v));  // the ends differ in Z
  double pt[3] = {0, 0, 0};
  ASSERT_TRUE(pe->getAtt(l.get(), 11, pt));
  EXPECT_EQ(pt[2], 2.0);

  OdDbPointPtr p = OdDbPoint::createObject();
  p->setPosition(P(1, 2, 7));
  add(p);
  pe = OdDbEntityPE::cast(p->queryX(OdDbEntityPE::desc())).get();
  ASSERT_TRUE(pe->getAtt(p.get(), 38, v));
  EXPECT_EQ(v, 7.0);

  OdDbXlinePtr x = OdDbXline::createObject();
  add(x);
  pe = OdDbEntityPE::cast(x->queryX(OdDbEntityPE::desc())).get();
  double n[3] = {5, 5, 5};
  EXPECT_FALSE(pe->getAtt(x.get(), 210, n));
  EXPECT_EQ(n[0] + n[1] + n[2], 0.0);
  EXPECT_TRUE(pe->getAtt(x.get(), 38, v));
  EXPECT_EQ(v, 0.0);
}

TEST_F(ListExtensionTest, AnEndedListingPrintsNoMore) {
  OdDbEntityPtr l = line(P(0, 0, 0), P(1, 0, 0));
  const std::wstring out = host.call([&] {
    hxedSetPrintfPageMode(true);
    hxedRequestUserBreak();
    l->list();
    hxedSetPrintfPageMode(false);
    hxutPrintf(L"after\n");
  }).transcript;
  EXPECT_EQ(out.find(L"LINE"), std::wstring::npos) << narrow(out);
  EXPECT_NE(out.find(L"after"), std::wstring::npos);
}

TEST_F(ListExtensionTest, WithoutTheExtensionNothingIsListed) {
  OdDbEntityPtr l = line(P(0, 0, 0), P(1, 0, 0));
  unregisterListPEs();
  EXPECT_EQ(listed(l.get()).find(L"LINE"), std::wstring::npos);
  registerListPEs();
  EXPECT_NE(listed(l.get()).find(L"LINE"), std::wstring::npos);
}

TEST(ListFormat, LongValuesTurnScientific) {
  HxEdTestHost host;
  host.call([] {
    hxedSetVarI(L"LUNITS", 2);
    EXPECT_EQ(formatListReal(-1, 12.5), OdString(L"12.5000"));
    // Seventeen characters and more: scientific.
    EXPECT_NE(std::wstring(formatListReal(-1, 1e15).c_str()).find(L'E'), std::wstring::npos);
    EXPECT_EQ(std::wstring(formatListReal(-1, 1e10).c_str()).find(L'E'), std::wstring::npos);
  });
}

}  // namespace
