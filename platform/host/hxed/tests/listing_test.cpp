// Paged listings and their cancel, the variable SETVAR worked on last, and
// the registry's dictionary of variable names.
#include <gtest/gtest.h>

#include "HxEdTestHost.h"
#include "RxDictionary.h"
#include "hxed.h"
#include "hxedSysVar.h"

namespace {

TEST(Listing, BreakEndsAPagedListingUntilPagingEnds) {
  HxEdTestHost host;
  hxedSetPrintfPageMode(true);
  EXPECT_FALSE(hxedListCancelled());
  hxedRequestUserBreak();
  EXPECT_TRUE(hxedListCancelled());
  // Still cancelled for the rest of this listing.
  EXPECT_TRUE(hxedListCancelled());
  hxedSetPrintfPageMode(false);
  // The next listing starts afresh.
  hxedSetPrintfPageMode(true);
  EXPECT_FALSE(hxedListCancelled());
  hxedSetPrintfPageMode(false);
}

TEST(Listing, LastVariableIsKeptForTheSessionOnly) {
  {
    HxEdTestHost host;
    hxedSetLastVar(L"OSMODE", true);
    OdString name;
    bool skip = false;
    hxedGetLastVar(name, skip);
    EXPECT_EQ(name, OdString(L"OSMODE"));
    EXPECT_TRUE(skip);
  }
  HxEdTestHost host;
  OdString name;
  bool skip = true;
  hxedGetLastVar(name, skip);
  EXPECT_TRUE(name.isEmpty());
  EXPECT_FALSE(skip);
}

TEST(Listing, RegistryListsEveryVariableOfTheTable) {
  HxEdTestHost host;
  OdRxDictionaryPtr dict = OdRxDictionary::cast(odrxSysRegistry()->getAt(ODDB_SYSVARDICT).get());
  ASSERT_FALSE(dict.isNull());
  size_t count = 0;
  hxedSysVarTable(&count);
  EXPECT_EQ(dict->numEntries(), count);
  EXPECT_TRUE(dict->has(L"OSMODE"));
  // Names are found in any case.
  EXPECT_TRUE(dict->has(L"osmode"));
}

}  // namespace
