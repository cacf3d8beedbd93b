// Draw order handed on from a reference object to objects made from it:
// each kind of placement, and a list that names the reference itself (a
// broken curve's first piece keeps its id) leaves every object in the
// order.
#include <gtest/gtest.h>

#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbSortentsTable.h"
#include "HxEdTestHost.h"
#include "hxedEdit.h"

namespace {

TEST(DrawOrderInherit, PlacesTheObjectsAgainstTheReference) {
  struct Case {
    const char* what;
    int kind;
    std::vector<int> moved;  // indices into the five lines
    int reference;
    std::vector<int> order;
  } const cases[] = {
      {"to the bottom", 1, {3, 4}, -1, {3, 4, 0, 1, 2}},
      {"to the top", 2, {0}, -1, {1, 2, 3, 4, 0}},
      {"under the reference", 3, {4}, 1, {0, 4, 1, 2, 3}},
      {"above the reference", 4, {3, 4}, 0, {0, 3, 4, 1, 2}},
      {"above a reference the list names too", 4, {0, 3, 4}, 0, {0, 3, 4, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HxEdTestHost host;
    OdDbDatabase* db = host.database();
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    std::vector<OdDbObjectId> lines;
    for (int i = 0; i < 5; ++i) {
      OdDbLinePtr l = OdDbLine::createObject();
      l->setEndPoint(OdGePoint3d(i + 1.0, 0, 0));
      lines.push_back(ms->appendOdDbEntity(l));
    }
    ms = nullptr;
    OdDbObjectIdArray ids;
    for (int i : c.moved) ids.append(lines[size_t(i)]);
    const OdDbObjectId reference = c.reference < 0 ? OdDbObjectId() : lines[size_t(c.reference)];
    EXPECT_EQ(hxedDrawOrderInherit(reference, ids, c.kind), eOk);
    ms = db->getModelSpaceId().safeOpenObject(OdDb::kForRead);
    OdDbSortentsTablePtr table = ms->getSortentsTable(OdDb::kForRead, false);
    ASSERT_FALSE(table.isNull());
    OdDbObjectIdArray order;
    table->getFullDrawOrder(order);
    ASSERT_EQ(order.size(), c.order.size());
    for (size_t i = 0; i < c.order.size(); ++i) EXPECT_EQ(order[unsigned(i)], lines[size_t(c.order[i])]) << i;
  }
}

}  // namespace
