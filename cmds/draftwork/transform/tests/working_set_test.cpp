// During an in-place reference edit, copies of objects outside the edit's
// working set are taken out of it again; copies of members stay.
#include <gtest/gtest.h>

#include "ApLongTransactions.h"
#include "DbDatabase.h"
#include "DbIdMapping.h"
#include "DbLongTransaction.h"
#include "HxEdTestHost.h"
#include "HxTestDrawing.h"
#include "copycmd.h"

namespace {

TEST(CopyWorkingSet, CopiesOfOutsidersLeaveTheWorkingSet) {
  HxEdTestHost host;
  OdDbDatabase* db = host.database();
  HxTestDrawing d(db);
  const OdDbObjectId member = d.line({0, 0}, {1, 0});
  const OdDbObjectId outsider = d.line({0, 1}, {1, 1});
  const OdDbObjectId memberCopy = d.line({0, 2}, {1, 2});
  const OdDbObjectId outsiderCopy = d.line({0, 3}, {1, 3});
  const OdDbObjectId otherOutsider = d.line({0, 4}, {1, 4});
  const OdDbObjectId notTranslated = d.line({0, 5}, {1, 5});

  OdSmartPtr<OdDbLongTransaction> trans = OdDbLongTransaction::createObject();
  const OdDbObjectId transId = db->addOdDbObject(trans);
  for (const OdDbObjectId& id : {member, memberCopy, outsiderCopy, notTranslated}) trans->addToWorkSet(id);
  trans->close();

  OdDbIdMappingPtr map = new OdDbIdMapping();
  map->assign(OdDbIdPair(member, memberCopy, true, true, true));
  map->assign(OdDbIdPair(outsider, outsiderCopy, true, true, true));
  // A pair whose owner was not translated is not a copy in the drawing.
  map->assign(OdDbIdPair(otherOutsider, notTranslated, true, false, false));

  // Without a running edit nothing happens.
  trimCopiesFromWorkingSet(*map);
  {
    OdDbObjectPtr o = transId.safeOpenObject();
    EXPECT_TRUE(OdDbLongTransaction::cast(o.get())->workSetHas(outsiderCopy));
  }

  odapLongTransactionManagerPtr()->setCurrentLongTransaction(db, transId);
  trimCopiesFromWorkingSet(*map);
  odapLongTransactionManagerPtr()->setCurrentLongTransaction(db, OdDbObjectId());
  OdDbObjectPtr o = transId.safeOpenObject();
  const OdDbLongTransaction* t = OdDbLongTransaction::cast(o.get()).get();
  EXPECT_TRUE(t->workSetHas(member));
  EXPECT_TRUE(t->workSetHas(memberCopy));
  EXPECT_FALSE(t->workSetHas(outsiderCopy));
  EXPECT_TRUE(t->workSetHas(notTranslated));
}

}  // namespace
