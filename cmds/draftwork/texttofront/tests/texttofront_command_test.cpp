// TEXTTOFRONT: the kinds each reply takes, the annotation brought above
// the geometry drawn after it, the space filter, DRAWORDERCTL given back
// and the regeneration only where it is needed.
#include <gtest/gtest.h>

#include <string>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbSortentsTable.h"
#include "DbText.h"
#include "HxEdDisplayLog.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "hxed.h"
#include "texttofrontcmd.h"

namespace {

std::string narrow(const std::wstring& w) { return OdString(w.c_str()).utf8(); }

TEST(TextToFrontTypes, ByReply) {
  EXPECT_STREQ(textToFrontTypes(L"text"), L"TEXT,MTEXT,ATTDEF");
  EXPECT_STREQ(textToFrontTypes(L"Dimensions"), L"DIMENSION,ARC_DIMENSION,LARGE_RADIAL_DIMENSION");
  EXPECT_STREQ(textToFrontTypes(L"LEADERS"), L"LEADER,MULTILEADER");
  EXPECT_STREQ(textToFrontTypes(L""), textToFrontTypes(L"All"));
  EXPECT_EQ(textToFrontTypes(L"Other"), nullptr);
}

class TextToFrontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  OdDbObjectId add(const OdDbObjectId& space, OdDbEntityPtr e) {
    OdDbBlockTableRecordPtr s = OdDbBlockTableRecord::cast(space.safeOpenObject(OdDb::kForWrite).get());
    e->setDatabaseDefaults(host.database());
    return s->appendOdDbEntity(e);
  }
  OdDbObjectId text(const OdDbObjectId& space) {
    OdDbTextPtr t = OdDbText::createObject();
    t->setTextString(L"note");
    return add(space, t);
  }
  OdDbObjectId line(const OdDbObjectId& space) { return add(space, OdDbLine::createObject()); }
  // Position in the draw order of a block.
  int orderOf(const OdDbObjectId& space, const OdDbObjectId& id) {
    OdDbBlockTableRecordPtr s = OdDbBlockTableRecord::cast(space.safeOpenObject(OdDb::kForWrite).get());
    OdDbSortentsTablePtr sorts = s->getSortentsTable(OdDb::kForRead, true);
    OdDbObjectIdArray order;
    sorts->getFullDrawOrder(order);
    for (unsigned i = 0; i < order.size(); ++i)
      if (order[i] == id) return int(i);
    return -1;
  }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

TEST_F(TextToFrontTest, TextsGoAboveWhatWasDrawnLater) {
  const OdDbObjectId ms = host.database()->getModelSpaceId();
  const OdDbObjectId t = text(ms);
  const OdDbObjectId l = line(ms);
  hxedSetVarI(L"DRAWORDERCTL", 1);
  HxEdRunResult r = host.run(L"TextToFront", {L"T"});
  EXPECT_NE(r.transcript.find(L"已前置 1 个对象。"), std::wstring::npos) << narrow(r.transcript);
  EXPECT_GT(orderOf(ms, t), orderOf(ms, l));
  EXPECT_EQ(hxedGetVarI(L"DRAWORDERCTL"), 1);
}

TEST_F(TextToFrontTest, NothingOfTheKind) {
  line(host.database()->getModelSpaceId());
  HxEdRunResult r = host.run(L"TextToFront", {L"D"});
  EXPECT_NE(r.transcript.find(L"未找到对象。"), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(TextToFrontTest, RegenerationOnlyForDrawOrderControlZeroOrTwo) {
  const OdDbObjectId ms = host.database()->getModelSpaceId();
  text(ms);
  struct Case {
    int ctl;
    bool regen;
  } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}};
  for (const Case& c : cases) {
    hxedSetVarI(L"DRAWORDERCTL", c.ctl);
    hxedResetDisplayLog();
    host.run(L"TextToFront", {L""});
    EXPECT_EQ(hxedDisplayLog().regens > 0, c.regen) << c.ctl;
    EXPECT_EQ(hxedGetVarI(L"DRAWORDERCTL"), c.ctl);
  }
}

TEST_F(TextToFrontTest, OnlyTheCurrentSpace) {
  const OdDbObjectId ms = host.database()->getModelSpaceId();
  text(ms);
  text(host.database()->getPaperSpaceId());
  HxEdRunResult r = host.run(L"TextToFront", {L"A"});
  EXPECT_NE(r.transcript.find(L"已前置 1 个对象。"), std::wstring::npos) << narrow(r.transcript);
}

}  // namespace
