// CONVERT and CONVERTPOLY in the host with draftwork.hxm loaded: simple 2D
// polylines become light-weight ones under the same id (also inside blocks
// and on locked layers), fitted ones stay, and back again.
#include <gtest/gtest.h>

#include "Db2dPolyline.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbPolyline.h"
#include "DbVertex.h"
#include "HxEdTestHost.h"
#include "hxed.h"

namespace {

class ConvertPolylines : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.loadModule(L"draftwork.hxm")); }
  OdDbDatabase* db() { return host.database(); }
  OdDbObjectId addTo(const OdDbObjectId& owner, OdDbEntity* ent) {
    OdDbBlockTableRecordPtr rec = owner.safeOpenObject(OdDb::kForWrite);
    ent->setDatabaseDefaults(db());
    return rec->appendOdDbEntity(ent);
  }
  OdDbObjectId add2d(const OdDbObjectId& owner, OdDb::Poly2dType type = OdDb::k2dSimplePoly) {
    OdDb2dPolylinePtr pl = OdDb2dPolyline::createObject();
    OdDbObjectId id = addTo(owner, pl);
    for (int i = 0; i < 3; ++i) {
      OdDb2dVertexPtr v = OdDb2dVertex::createObject();
      v->setPosition(OdGePoint3d(i, i * i, 0));
      pl->appendVertex(v);
    }
    if (type != OdDb::k2dSimplePoly) pl->setPolyType(type);
    return id;
  }
  OdDbObjectId addLight(const OdDbObjectId& owner) {
    OdDbPolylinePtr pl = OdDbPolyline::createObject();
    pl->addVertexAt(0, OdGePoint2d(0, 0));
    pl->addVertexAt(1, OdGePoint2d(5, 0));
    return addTo(owner, pl);
  }
  bool isLight(const OdDbObjectId& id) { return id.openObject()->isKindOf(OdDbPolyline::desc()); }
  bool is2d(const OdDbObjectId& id) { return id.openObject()->isKindOf(OdDb2dPolyline::desc()); }
  HxEdTestHost host;
};

TEST_F(ConvertPolylines, AllConvertsSimpleOnesEverywhereAndKeepsTheirIds) {
  OdDbObjectId ms = db()->getModelSpaceId();
  OdDbObjectId plain = add2d(ms);
  OdDbObjectId fitted = add2d(ms, OdDb::k2dCubicSplinePoly);
  // A block holding one, inserted twice: its definition counts once.
  OdDbObjectId block;
  {
    OdDbBlockTablePtr table = db()->getBlockTableId().safeOpenObject(OdDb::kForWrite);
    OdDbBlockTableRecordPtr rec = OdDbBlockTableRecord::createObject();
    rec->setName(L"HOLDER");
    block = table->add(rec);
  }
  OdDbObjectId inner = add2d(block);
  for (int i = 0; i < 2; ++i) {
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(block);
    addTo(ms, ref);
  }
  // One on a locked layer: converted, and the layer stays locked.
  OdDbObjectId locked = add2d(ms);
  {
    OdDbLayerTablePtr layers = db()->getLayerTableId().safeOpenObject(OdDb::kForWrite);
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
    layer->setName(L"KEPT");
    layer->setIsLocked(true);
    OdDbObjectId layerId = layers->add(layer);
    OdDbEntityPtr ent = locked.safeOpenObject(OdDb::kForWrite);
    ent->setLayer(layerId);
  }
  HxEdRunResult r = host.run(L"CONVERT", {L"P", L"A"});
  EXPECT_NE(r.transcript.find(L"已转换 3 个二维多段线对象。"), std::wstring::npos) << r.transcript;
  EXPECT_TRUE(isLight(plain));
  EXPECT_TRUE(isLight(inner));
  EXPECT_TRUE(isLight(locked));
  EXPECT_TRUE(is2d(fitted));
  OdDbEntityPtr ent = locked.safeOpenObject();
  OdDbLayerTableRecordPtr layer = ent->layerId().safeOpenObject();
  EXPECT_TRUE(layer->isLocked());
}

TEST_F(ConvertPolylines, EnterAtBothPromptsWarnsAboutHatchesThenConverts) {
  add2d(db()->getModelSpaceId());
  HxEdRunResult r = host.run(L"CONVERT", {L"", L""});
  EXPECT_NE(r.transcript.find(L"已转换 0 个填充对象。"), std::wstring::npos) << r.transcript;
  EXPECT_NE(r.transcript.find(L"已转换 1 个二维多段线对象。"), std::wstring::npos) << r.transcript;
}

TEST_F(ConvertPolylines, ConvertPolyGoesBothWays) {
  OdDbObjectId ms = db()->getModelSpaceId();
  OdDbObjectId light = addLight(ms);
  OdDbObjectId heavy = add2d(ms);
  ASSERT_EQ(hxedSetVarI(L"PLINETYPE", 0), RTNORM);
  HxEdRunResult r = host.run(L"CONVERTPOLY", {L"", L"ALL", L""});
  EXPECT_NE(r.transcript.find(L"<Heavy>"), std::wstring::npos) << r.transcript;
  EXPECT_NE(r.transcript.find(L"1 polyline objects converted."), std::wstring::npos) << r.transcript;
  EXPECT_TRUE(is2d(light));
  r = host.run(L"CONVERTPOLY", {L"Light", L"ALL", L""});
  EXPECT_NE(r.transcript.find(L"2 polyline objects converted."), std::wstring::npos) << r.transcript;
  EXPECT_TRUE(isLight(light));
  EXPECT_TRUE(isLight(heavy));
}

}  // namespace
