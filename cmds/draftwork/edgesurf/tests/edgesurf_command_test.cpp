// The edge surface command object, run directly (the module registers
// none): a square loop gives a mesh through the divided edges, a loop
// within tolerance counts, a circle or an open chain ends without a mesh,
// MESHTYPE 1 makes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPolygonMesh.h"
#include "DbVertex.h"
#include "HxEdTestHost.h"
#include "edgesurfcmd.h"
#include "hxed.h"

namespace {

typedef OdGePoint3d P;

std::string narrow(const std::wstring& w) { return OdString(w.c_str()).utf8(); }

class EdgesurfTest : public ::testing::Test {
 public:
  void SetUp() override { hxedSetVarI(L"OSMODE", 0); }
  OdDbObjectId add(OdDbEntityPtr e) {
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    e->setDatabaseDefaults(host.database());
    return ms->appendOdDbEntity(e);
  }
  void line(const P& a, const P& b) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(a);
    l->setEndPoint(b);
    add(l);
  }
  std::vector<OdDbPolygonMeshPtr> meshes() {
    std::vector<OdDbPolygonMeshPtr> out;
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
      OdDbPolygonMeshPtr m = OdDbPolygonMesh::cast(it->objectId().openObject().get());
      if (!m.isNull()) out.push_back(m);
    }
    return out;
  }
  // Picks four objects by points on them.
  int run(const std::vector<std::wstring>& picks, std::wstring* transcript = nullptr) {
    int result = 0;
    HxEdRunResult r = host.call(
        [&] {
          EdgesurfCmd cmd;
          result = cmd.execute();
        },
        picks);
    if (transcript) *transcript = r.transcript;
    return result;
  }
  HxEdTestHost host;
};

TEST_F(EdgesurfTest, SquareLoopGivesAMeshThroughItsEdges) {
  line(P(0, 0, 0), P(6, 0, 0));
  line(P(6, 0, 0), P(6, 6, 0));
  line(P(0, 6, 0), P(6, 6, 0));  // drawn the other way round
  line(P(0, 0, 0), P(0, 6, 0));
  std::wstring t;
  EXPECT_EQ(run({L"3,0", L"6,3", L"3,6", L"0,3"}, &t), RTNORM) << narrow(t);
  EXPECT_NE(t.find(L"闭合回路"), std::wstring::npos) << narrow(t);
  std::vector<OdDbPolygonMeshPtr> got = meshes();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->mSize(), 7);
  EXPECT_EQ(got[0]->nSize(), 7);
  std::vector<P> pts;
  for (OdDbObjectIteratorPtr it = got[0]->vertexIterator(); !it->done(); it->step())
    pts.push_back(OdDbVertex::cast(it->objectId().openObject().get())->position());
  ASSERT_EQ(pts.size(), 49u);
  // Every vertex lies on the unit grid of the square.
  for (const P& p : pts) {
    EXPECT_NEAR(p.x, std::round(p.x), 1e-9);
    EXPECT_NEAR(p.y, std::round(p.y), 1e-9);
  }
  EXPECT_TRUE(pts.front().isEqualTo(P(0, 0, 0)));
  EXPECT_TRUE(pts.back().isEqualTo(P(6, 6, 0)));
}

TEST_F(EdgesurfTest, WhatMakesNoMesh) {
  struct Case {
    const char* name;
    std::function<void(EdgesurfTest&)> draw;
    std::vector<std::wstring> picks;
    int result;
  } cases[] = {
      {"OpenChain",
       [](EdgesurfTest& t) {
         t.line(P(0, 0, 0), P(6, 0, 0));
         t.line(P(6, 0, 0), P(6, 6, 0));
         t.line(P(6, 6, 0), P(0, 6, 0));
         t.line(P(0, 6, 0), P(0, 1, 0));
       },
       {L"3,0", L"6,3", L"3,6", L"0,3"}, RTCAN},
      {"ACircle",
       [](EdgesurfTest& t) {
         t.line(P(0, 0, 0), P(6, 0, 0));
         t.line(P(6, 0, 0), P(6, 6, 0));
         t.line(P(6, 6, 0), P(0, 6, 0));
         OdDbCirclePtr c = OdDbCircle::createObject();
         c->setCenter(P(20, 0, 0));
         c->setRadius(1);
         t.add(c);
       },
       {L"3,0", L"6,3", L"3,6", L"21,0"}, RTCAN},
      {"ThreePicks", [](EdgesurfTest&) {}, {L"3,0", L"6,3", L"3,6", L""}, RTCAN},
  };
  for (const Case& c : cases) {
    c.draw(*this);
    EXPECT_EQ(run(c.picks), c.result) << c.name;
    EXPECT_TRUE(meshes().empty()) << c.name;
    // Clear the model space for the next case.
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step())
      it->objectId().safeOpenObject(OdDb::kForWrite)->erase();
  }
}

TEST_F(EdgesurfTest, AlmostClosedCountsAndMeshTypeOneMakesNothing) {
  line(P(0, 0, 0), P(6, 0, 0));
  line(P(6, 0, 0), P(6, 6, 0));
  line(P(6, 6, 0), P(0, 6, 0));
  line(P(0, 6, 0), P(1e-12, 0, 0));
  hxedSetVarI(L"MESHTYPE", 1);
  std::wstring t;
  EXPECT_EQ(run({L"3,0", L"6,3", L"3,6", L"0,3"}, &t), RTNORM);
  EXPECT_NE(t.find(L"闭合回路"), std::wstring::npos) << narrow(t);
  EXPECT_TRUE(meshes().empty());
}

}  // namespace
