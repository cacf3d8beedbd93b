// CHSPACE: the view transform of a floating viewport, annotation
// rescaled, and the command moving objects between the spaces of a layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDimStyleTableRecord.h"
#include "DbDimension.h"
#include "DbLayerTable.h"
#include "DbLayout.h"
#include "DbLine.h"
#include "DbSymbolTable.h"
#include "DbViewport.h"
#include "HxEdTestHost.h"
#include "HxEdViews.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdChspace.h"
#include "hxmdModule.h"

namespace {

bool contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }
std::string narrow(const std::wstring& t) { return OdString(t.c_str()).utf8().c_str(); }

TEST(ChspaceView, ModelToPaperOfAFloatingViewport) {
  struct Case {
    const char* name;
    OdGePoint2d viewCenter;
    double viewHeight, twist;
    OdGePoint3d target;
    OdGePoint3d model, paper;
  } cases[] = {
      {"1:10 at its centre", {50, 50}, 1000, 0, {0, 0, 0}, {50, 50, 0}, {100, 100, 0}},
      {"1:10 to the right", {50, 50}, 1000, 0, {0, 0, 0}, {550, 50, 0}, {150, 100, 0}},
      {"1:1", {0, 0}, 100, 0, {0, 0, 0}, {10, -20, 0}, {110, 80, 0}},
      {"target moves the view", {0, 0}, 100, 0, {5, 5, 0}, {5, 5, 0}, {100, 100, 0}},
      {"twisted a quarter turn: the X axis points up", {0, 0}, 100, 1.5707963267948966, {0, 0, 0}, {10, 0, 0}, {100, 110, 0}},
  };
  for (const Case& c : cases) {
    OdDbViewportPtr vp = OdDbViewport::createObject();
    vp->setCenterPoint(OdGePoint3d(100, 100, 0));
    vp->setWidth(100);
    vp->setHeight(100);
    vp->setViewCenter(c.viewCenter);
    vp->setViewHeight(c.viewHeight);
    vp->setTwistAngle(c.twist);
    vp->setViewTarget(c.target);
    OdGePoint3d p = c.model;
    p.transformBy(chspaceModelToPaper(vp.get()));
    EXPECT_TRUE(p.isEqualTo(c.paper, OdGeTol(1e-9))) << c.name << ": " << p.x << "," << p.y << "," << p.z;
    EXPECT_NEAR(chspaceViewScale(vp.get()), 100 / c.viewHeight, 1e-12) << c.name;
  }
}

class Chspace : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { stop(); }
  // A fresh session with the library loaded.
  void start() {
    host = std::make_unique<HxEdTestHost>();
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
    floatingIds.clear();
  }
  void stop() {
    if (!host) return;
    hxmdUnloadStep();
    host.reset();
  }
  OdDbDatabase* db() { return host->database(); }
  OdDbObjectId add(const OdDbObjectId& spaceId, OdDbEntity* e) {
    OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(spaceId.openObject(OdDb::kForWrite).get());
    e->setDatabaseDefaults(db());
    return space->appendOdDbEntity(e);
  }
  OdDbObjectId viewport(const OdGePoint3d& centre, double size, const OdGePoint2d& viewCenter, double viewHeight) {
    OdDbViewportPtr vp = OdDbViewport::createObject();
    vp->setCenterPoint(centre);
    vp->setWidth(size);
    vp->setHeight(size);
    vp->setViewCenter(viewCenter);
    vp->setViewHeight(viewHeight);
    vp->setOn();
    return add(db()->getPaperSpaceId(), vp.get());
  }
  OdDbObjectId circle(const OdDbObjectId& space, const OdGePoint3d& centre, double radius) {
    OdDbCirclePtr c = OdDbCircle::createObject();
    c->setCenter(centre);
    c->setRadius(radius);
    return add(space, c.get());
  }
  // The sheet viewport and one floating viewport at 1:10 around 50,50;
  // the drawing shows the layout.
  void buildLayout(int floating = 1) {
    viewport(OdGePoint3d(200, 150, 0), 400, OdGePoint2d(200, 150), 300);
    for (int i = 0; i < floating; ++i)
      floatingIds.push_back(viewport(OdGePoint3d(100 + 200 * i, 100, 0), 100, OdGePoint2d(50, 50), 1000));
    db()->setTILEMODE(0);
  }
  OdDbObjectId ownerOf(const OdDbObjectId& id) { return OdDbObjectPtr(id.openObject())->ownerId(); }

  std::unique_ptr<HxEdTestHost> host;
  std::vector<OdDbObjectId> floatingIds;
};

TEST_F(Chspace, RescalesDimensionsAndLeavesOtherEntities) {
  OdDbRotatedDimensionPtr d = OdDbRotatedDimension::createObject();
  d->setXLine2Point(OdGePoint3d(10, 0, 0));
  OdDbObjectId dim = add(db()->getModelSpaceId(), d.get());
  struct Case {
    double factor, dimscale, dimlfac;
  } cases[] = {{10, 0.1, 10}, {0.1, 1, 1}, {0.5, 2, 0.5}};
  for (const Case& c : cases) {
    OdDbDimensionPtr open = OdDbDimension::cast(dim.openObject(OdDb::kForWrite).get());
    rescaleAnnotation(open.get(), OdDbObjectIdArray(), c.factor);
    OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
    open->getDimstyleData(values.get());
    EXPECT_NEAR(values->dimscale(), c.dimscale, 1e-12) << c.factor;
    EXPECT_NEAR(values->dimlfac(), c.dimlfac, 1e-12) << c.factor;
  }
}

TEST_F(Chspace, MovesBetweenTheSpacesOfALayout) {
  buildLayout();
  OdDbObjectId modelCircle = circle(db()->getModelSpaceId(), OdGePoint3d(50, 50, 0), 10);
  OdDbObjectId sheetCircle = circle(db()->getPaperSpaceId(), OdGePoint3d(110, 100, 0), 1);
  // From the floating viewport to the sheet.
  ASSERT_EQ(hxedMspace(), RTNORM);
  EXPECT_EQ(db()->currentSpaceId(), db()->getModelSpaceId());
  EXPECT_EQ(hxedGetVarI(L"CVPORT", 0), 2);
  HxEdRunResult r = host->run(L"CHSPACE", {L"50,60", L""});
  EXPECT_TRUE(contains(r.transcript, L"1 个对象已从 模型空间 更改到 图纸空间。")) << narrow(r.transcript);
  EXPECT_TRUE(contains(r.transcript, L"以 10.000000 为比例系数")) << narrow(r.transcript);
  EXPECT_EQ(ownerOf(modelCircle), db()->getPaperSpaceId());
  {
    OdDbCirclePtr c = OdDbCircle::cast(modelCircle.openObject().get());
    EXPECT_TRUE(c->center().isEqualTo(OdGePoint3d(100, 100, 0)));
    EXPECT_NEAR(c->radius(), 1, 1e-9);
  }
  // The sheet is current now; back through the only floating viewport.
  EXPECT_EQ(db()->currentSpaceId(), db()->getPaperSpaceId());
  r = host->run(L"CHSPACE", {L"111,100", L""});
  EXPECT_TRUE(contains(r.transcript, L"1 个对象已从 图纸空间 更改到 模型空间。")) << narrow(r.transcript);
  EXPECT_EQ(ownerOf(sheetCircle), db()->getModelSpaceId());
  OdDbCirclePtr c = OdDbCircle::cast(sheetCircle.openObject().get());
  EXPECT_TRUE(c->center().isEqualTo(OdGePoint3d(150, 50, 0)));
  EXPECT_NEAR(c->radius(), 10, 1e-9);
}

TEST_F(Chspace, RefusalsAndQuestions) {
  struct Case {
    const char* name;
    int floating;
    bool frozen;
    std::vector<std::wstring> answers;
    const wchar_t* said;
    bool moved;
  } cases[] = {
      {"no floating viewport", 0, false, {}, L"没有活动的模型空间视口", false},
      {"only the viewport picked asks again", 1, false, {L"105,150", L"", L"111,100", L""}, L"忽略 1 个选定的视口", true},
      {"frozen layer, No", 1, true, {L"111,100", L"", L"N"}, L"图层在目标视口是被冻结的", false},
      {"frozen layer, Enter", 1, true, {L"111,100", L"", L""}, L"图层在目标视口是被冻结的", true},
      {"two viewports: the target is asked for", 2, false, {L"111,100", L"", L""}, L"将目标视口设定为活动状态", true},
      {"two viewports: cancelled", 2, false, {L"111,100", L"", L"^C"}, L"将目标视口设定为活动状态", false},
  };
  for (const Case& c : cases) {
    stop();
    start();
    buildLayout(c.floating);
    OdDbObjectId sheetCircle = circle(db()->getPaperSpaceId(), OdGePoint3d(110, 100, 0), 1);
    if (c.frozen) {
      OdDbViewportPtr vp = OdDbViewport::cast(floatingIds[0].openObject(OdDb::kForWrite).get());
      OdDbObjectIdArray layers;
      layers.append(db()->getLayerZeroId());
      vp->freezeLayersInViewport(layers);
    }
    HxEdRunResult r = host->run(L"CHSPACE", c.answers);
    EXPECT_TRUE(contains(r.transcript, c.said)) << c.name << ": " << narrow(r.transcript);
    EXPECT_EQ(ownerOf(sheetCircle) == db()->getModelSpaceId(), c.moved) << c.name;
    EXPECT_EQ(r.unreadAnswers, 0u) << c.name;
  }
  // Not in the model tab.
  stop();
  start();
  EXPECT_TRUE(contains(host->run(L"CHSPACE").transcript, L"Command not allowed in Model Tab"));
}

}  // namespace
