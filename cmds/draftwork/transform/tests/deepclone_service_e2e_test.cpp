// The deep-clone service the module publishes for other modules: copies of
// a host selection set into a block with a transformation; the selection
// set stays the caller's.
#include <gtest/gtest.h>

#include "CLmDeepCloneEntity.h"
#include "CLmSystem.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbObjectIterator.h"
#include "GeMatrix3d.h"
#include "HxEdTestHost.h"
#include "HxTestDrawing.h"
#include "hxed.h"

namespace {

std::vector<OdGePoint3d> lineStarts(OdDbDatabase* db) {
  std::vector<OdGePoint3d> out;
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject();
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step())
    if (OdDbLine* l = OdDbLine::cast(it->entity().get()).get()) out.push_back(l->startPoint());
  return out;
}

TEST(DeepCloneService, CopiesTheSelectionAndLeavesTheSetToTheCaller) {
  HxEdTestHost host;
  ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
  CLmDeepCloneEntity* service = CLmSystem::instance()->service<CLmDeepCloneEntity>(L"CLmDeepCloneEntity");
  ASSERT_NE(service, nullptr);
  OdDbDatabase* db = host.database();
  HxTestDrawing d(db);
  d.line({0, 0}, {10, 0});
  d.line({0, 5}, {10, 5});
  struct Case {
    const char* name;
    OdGeMatrix3d xform;
    OdGeVector3d offset;
  } cases[] = {{"identity", OdGeMatrix3d::kIdentity, {0, 0, 0}},
               {"translation", OdGeMatrix3d::translation(OdGeVector3d(100, 50, 0)), {100, 50, 0}}};
  size_t expected = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<OdGePoint3d> sources = lineStarts(db);
    host.call([&] {
      ads_name ss = {0, 0};
      ASSERT_EQ(hxedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
      OdInt32 before = 0;
      hxedSSLength(ss, &before);
      OdDbObjectId owner = db->getModelSpaceId();
      EXPECT_TRUE(service->deepClone(owner, ss, c.xform));
      // The set is still the caller's, unchanged, and the caller frees it.
      OdInt32 after = 0;
      EXPECT_EQ(hxedSSLength(ss, &after), RTNORM);
      EXPECT_EQ(after, before);
      EXPECT_EQ(hxedSSFree(ss), RTNORM);
    });
    expected *= 2;
    std::vector<OdGePoint3d> starts = lineStarts(db);
    ASSERT_EQ(starts.size(), expected);
    // The copies (after the sources, in any order) are the sources moved by
    // the matrix.
    for (size_t i = expected / 2; i < expected; ++i) {
      bool found = false;
      for (const OdGePoint3d& src : sources) found = found || (src + c.offset).isEqualTo(starts[i]);
      EXPECT_TRUE(found) << starts[i].x << "," << starts[i].y;
    }
  }
}

TEST(DeepCloneService, EmptySetOrBadOwnerCopiesNothing) {
  HxEdTestHost host;
  ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
  CLmDeepCloneEntity* service = CLmSystem::instance()->service<CLmDeepCloneEntity>(L"CLmDeepCloneEntity");
  ASSERT_NE(service, nullptr);
  OdDbDatabase* db = host.database();
  HxTestDrawing d(db);
  d.line({0, 0}, {10, 0});
  host.call([&] {
    OdDbObjectId owner = db->getModelSpaceId();
    EXPECT_FALSE(service->deepClone(owner, nullptr, OdGeMatrix3d::kIdentity));
    ads_name ss = {0, 0};
    ASSERT_EQ(hxedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
    OdDbObjectId bad;
    EXPECT_FALSE(service->deepClone(bad, ss, OdGeMatrix3d::kIdentity));
    hxedSSFree(ss);
  });
  EXPECT_EQ(lineStarts(db).size(), 1u);
}

}  // namespace
