// The draw-order service: objects to the top or bottom of their block's
// order, or directly above or under a reference; objects of another block
// than the reference's stay where they are; bad requests change nothing.
#include <gtest/gtest.h>

#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbSortentsTable.h"
#include "hxedEdit.h"
#include "HxEdTestHost.h"

namespace {

class DrawOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 4; ++i) ids.push_back(add(host.database()->getModelSpaceId()));
  }
  OdDbObjectId add(const OdDbObjectId& space) {
    OdDbBlockTableRecordPtr s = OdDbBlockTableRecord::cast(space.safeOpenObject(OdDb::kForWrite).get());
    return s->appendOdDbEntity(OdDbLine::createObject());
  }
  std::vector<OdDbObjectId> order(const OdDbObjectId& space) {
    OdDbBlockTableRecordPtr s = OdDbBlockTableRecord::cast(space.safeOpenObject(OdDb::kForWrite).get());
    OdDbObjectIdArray all;
    s->getSortentsTable(OdDb::kForRead, true)->getFullDrawOrder(all);
    return std::vector<OdDbObjectId>(all.begin(), all.end());
  }
  OdDbObjectIdArray of(std::initializer_list<OdDbObjectId> list) {
    OdDbObjectIdArray a;
    for (const auto& id : list) a.append(id);
    return a;
  }
  HxEdTestHost host;
  std::vector<OdDbObjectId> ids;
};

TEST_F(DrawOrderTest, KindsOfMove) {
  const OdDbObjectId ms = host.database()->getModelSpaceId();
  struct Case {
    int kind;
    int reference;  // index, -1 none
    std::vector<int> moved;
    std::vector<int> after;
  } cases[] = {
      {2, -1, {0}, {1, 2, 3, 0}},     // to the top
      {1, -1, {0}, {0, 1, 2, 3}},     // back to the bottom
      {4, 1, {3}, {0, 1, 3, 2}},      // directly above 1
      {3, 0, {2}, {2, 0, 1, 3}},      // directly under 0
  };
  for (const Case& c : cases) {
    OdDbObjectIdArray moved;
    for (int i : c.moved) moved.append(ids[size_t(i)]);
    ASSERT_EQ(hxedDrawOrderInherit(c.reference < 0 ? OdDbObjectId() : ids[size_t(c.reference)], moved, c.kind), eOk)
        << c.kind;
    std::vector<OdDbObjectId> want;
    for (int i : c.after) want.push_back(ids[size_t(i)]);
    EXPECT_EQ(order(ms), want) << c.kind;
  }
}

TEST_F(DrawOrderTest, OtherBlocksStayAndBadRequestsFail) {
  const OdDbObjectId ps = host.database()->getPaperSpaceId();
  const OdDbObjectId paper = add(ps);
  const std::vector<OdDbObjectId> before = order(host.database()->getModelSpaceId());
  // Above a model-space reference: refused for a paper-space object, and
  // nothing moves.
  EXPECT_EQ(hxedDrawOrderInherit(ids[0], of({paper}), 4), eInvalidInput);
  EXPECT_EQ(order(host.database()->getModelSpaceId()), before);
  EXPECT_EQ(hxedDrawOrderInherit(OdDbObjectId(), OdDbObjectIdArray(), 2), eInvalidInput);
  EXPECT_EQ(hxedDrawOrderInherit(OdDbObjectId(), of({ids[0]}), 5), eInvalidInput);
  EXPECT_EQ(hxedDrawOrderInherit(OdDbObjectId(), of({ids[0]}), 3), eNullObjectId);  // no reference
  EXPECT_EQ(order(host.database()->getModelSpaceId()), before);
}

}  // namespace
