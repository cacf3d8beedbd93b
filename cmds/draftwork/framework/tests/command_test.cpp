// Command objects and the command manager: identity, saved system
// variables, undo marks, the input-point monitor, filing under the
// current document while execute runs, nesting, and the faults mended
// (a command that throws, filters left installed, objects still filed at
// unload).
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "CommandSSGetFilter.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbAttribute.h"
#include "DbDatabase.h"
#include "DbText.h"
#include "DbLine.h"
#include "DimRxCommand.h"
#include "Editor.h"
#include "OdError.h"
#include "HxApDocManager.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "RxCommand.h"
#include "hxed.h"

namespace {

// A command whose body the test supplies.
class TestCmd : public RxCommand {
  DW_DECLARE_COMMAND(TestCmd)
 public:
  static std::function<int(TestCmd&)> body;
  static int alive;
  TestCmd() { ++alive; }
  ~TestCmd() override { --alive; }
  const wchar_t* idString() const override { return L"TESTCMD"; }
  int execute() override { return body ? body(*this) : RTNORM; }
};
std::function<int(TestCmd&)> TestCmd::body;
int TestCmd::alive = 0;

class IdCmd : public RxCommand {
  DW_DECLARE_COMMAND(IdCmd)
 public:
  explicit IdCmd(const wchar_t* id) : m_id(id) {}
  const wchar_t* idString() const override { return m_id; }
  int execute() override { return RTNORM; }

 private:
  const wchar_t* m_id;
};

class DimCmd : public CHxDimRxCommand {
  DW_DECLARE_COMMAND(DimCmd)
 public:
  const wchar_t* idString() const override { return L"DIMCMD"; }
  int execute() override { return RTNORM; }
};

RxCommand* testFactory() { return new TestCmd(); }
RxCommand* nullFactory() { return nullptr; }

class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    TestCmd::body = nullptr;
  }
  void TearDown() override {
    delete RxCmdManager::instance();
    TestCmd::body = nullptr;
    EXPECT_EQ(TestCmd::alive, 0);
  }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

TEST(CommandName, DropsTrailingCmd) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"ZOOMCMD", L"ZOOM"}, {L"LINECMD", L"LINE"}, {L"calCmd", L"cal"},          {L"C:XplodeCmd", L"C:Xplode"},
      {L"CMD", L"CMD"},      {L"AiDimPrec", L"AiDimPrec"}, {L" JoinCmd ", L"Join"}, {L"-BLOCKCMD", L"-BLOCK"},
  };
  for (const auto& c : cases) {
    IdCmd cmd(c.first);
    EXPECT_STREQ(cmd.commandName().GetString(), c.second);
  }
}

TEST(CommandKind, ChainHasOwnRecordAndTheBase) {
  HxEdTestHost host;
  DimCmd dim;
  EXPECT_TRUE(dim.isKindOf(RxCommand::baseDesc()));
  EXPECT_TRUE(dim.isKindOf(DimCmd::desc()));
  EXPECT_FALSE(dim.isKindOf(CHxDimRxCommand::desc()));
  EXPECT_FALSE(dim.isKindOf(TestCmd::desc()));
  EXPECT_STREQ(dim.classDesc()->name, L"DimCmd");
}

TEST_F(CommandTest, SavedVariablesAreRestoredNewestFirst) {
  hxedSetVarS(L"CLAYER", L"0");
  OdDbDatabase* db = host.database();
  (void)db;
  hxedSetVarI(L"OSMODE", 4);
  {
    TestCmd cmd;
    cmd.saveSysVar(L"OSMODE");
    hxedSetVarI(L"OSMODE", 1);
    cmd.saveSysVar(L"OSMODE");
    hxedSetVarI(L"OSMODE", 2);
    cmd.saveSysVar(L"NO_SUCH_VARIABLE");
    cmd.saveSysVar(L"");
    cmd.saveSysVar(nullptr);
    EXPECT_EQ(cmd.savedSysVarCount(), 2u);
  }
  EXPECT_EQ(hxedGetVarI(L"OSMODE"), 4);
}

TEST_F(CommandTest, UndoStepUndoesOnceThenSaysNothingIsLeft) {
  TestCmd cmd;
  cmd.beginUndoBlock(nullptr);
  cmd.markUndoStep();
  EXPECT_EQ(cmd.undoSteps(), 1);
  HxEdRunResult r = host.call([&] {
    cmd.undoStep();
    cmd.undoStep();
  });
  EXPECT_EQ(cmd.undoSteps(), 0);
  EXPECT_NE(r.transcript.find(L"命令已全部放弃。"), std::wstring::npos);
  cmd.endUndoBlock();
}

TEST_F(CommandTest, FormatRealKeepsDimzin) {
  hxedSetVarI(L"DIMZIN", 8);
  TestCmd cmd;
  OdString big = cmd.formatReal(1e20, 1e15);
  EXPECT_NE(big.find(L'E'), -1) << big.utf8();
  OdString small = cmd.formatReal(12.5, 1e15);
  EXPECT_EQ(small.find(L'E'), -1) << small.utf8();
  EXPECT_EQ(hxedGetVarI(L"DIMZIN"), 8);
}

TEST_F(CommandTest, AppendToCurrentSpace) {
  OdDbEntityPtr line = OdDbLine::createObject();
  OdDbObjectId id = appendToCurrentSpace(line, nullptr, true);
  EXPECT_FALSE(id.isNull());
  EXPECT_TRUE(line.isNull());
  // An entity already in a database only answers its id.
  OdDbEntityPtr again = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
  EXPECT_EQ(appendToCurrentSpace(again, nullptr, false), id);
  EXPECT_FALSE(again.isNull());
  EXPECT_TRUE(appendToCurrentSpace(again = OdDbEntityPtr(), nullptr, true).isNull());
}

TEST_F(CommandTest, CurrentCommandIsTheRunningOneAndNestingStacks) {
  EXPECT_EQ(manager->currentCommand(), nullptr);
  RxCommand* outer = nullptr;
  int depth = 0;
  TestCmd::body = [&](TestCmd& self) {
    ++depth;
    EXPECT_EQ(RxCmdManager::instance()->currentCommand(), &self);
    if (depth == 1) {
      outer = &self;
      RxCmdManager::runCommand(&testFactory);
      EXPECT_EQ(RxCmdManager::instance()->currentCommand(), outer);
    }
    return RTNORM;
  };
  RxCmdManager::runCommand(&testFactory);
  EXPECT_EQ(depth, 2);
  EXPECT_EQ(manager->currentCommand(), nullptr);
  EXPECT_EQ(manager->runningCount(), 0u);
}

// What a command throws ends it as failed in the host; it never leaves
// the module, whatever it is.
struct ThrowCase {
  const char* name;
  std::function<int(TestCmd&)> body;
  const wchar_t* reported;  // the reason after "Command DWTHROW failed: "
};

// Tells which of the editor's command events came.
class CommandEvents : public OdEditorReactor {
 public:
  void addRef() override {}
  void release() override {}
  void commandEnded(const OdString&) override { ended++; }
  void commandFailed(const OdString&) override { failed++; }
  int ended = 0;
  int failed = 0;
};

TEST_F(CommandTest, ACommandThatThrowsEndsAsFailedInTheHost) {
  const ThrowCase cases[] = {
      {"StdException", [](TestCmd&) -> int { throw std::runtime_error("disk full"); }, L"disk full"},
      {"OdError", [](TestCmd&) -> int { throw OdError(eInvalidInput); }, nullptr},
      {"Anything", [](TestCmd&) -> int { throw 42; }, L""},
  };
  ASSERT_EQ(manager->addCommand(&testFactory, [] { RxCmdManager::runCommand(&testFactory); }, L"HXTEST_GROUP",
                                L"DWTHROW", L"DWTHROW", 0),
            eOk);
  for (const ThrowCase& c : cases) {
    TestCmd::body = c.body;
    CommandEvents events;
    odedEditor()->addReactor(&events);
    HxEdRunResult r;
    EXPECT_NO_THROW(r = host.run(L"DWTHROW")) << c.name;
    odedEditor()->removeReactor(&events);
    EXPECT_NE(r.transcript.find(L"Command DWTHROW failed: "), std::wstring::npos) << c.name << OdString(r.transcript).utf8();
    if (c.reported) {
      EXPECT_NE(r.transcript.find(std::wstring(L"failed: ") + c.reported + L"\n"), std::wstring::npos) << c.name;
    }
    EXPECT_EQ(events.failed, 1) << c.name;
    EXPECT_EQ(events.ended, 0) << c.name;
    EXPECT_EQ(manager->currentCommand(), nullptr) << c.name;
    EXPECT_EQ(manager->runningCount(), 0u) << c.name;
    EXPECT_EQ(TestCmd::alive, 0) << c.name;
  }
  // The next command runs as usual.
  TestCmd::body = nullptr;
  EXPECT_EQ(host.run(L"DWTHROW").transcript.find(L"failed"), std::wstring::npos);
}

TEST_F(CommandTest, AThrowOutsideAHostCommandIsContained) {
  TestCmd::body = [](TestCmd&) -> int { throw std::runtime_error("failed"); };
  EXPECT_NO_THROW(RxCmdManager::runCommand(&testFactory));
  EXPECT_EQ(manager->currentCommand(), nullptr);
  EXPECT_EQ(manager->runningCount(), 0u);
  EXPECT_EQ(TestCmd::alive, 0);
}

TEST_F(CommandTest, NullFactoriesDoNothing) {
  RxCmdManager::runCommand(&nullFactory);
  RxCmdManager::runCommand(nullptr);
  EXPECT_EQ(manager->runningCount(), 0u);
  EXPECT_EQ(manager->addCommand(nullptr, []() {}, L"G", L"X", L"X", 0), eInvalidInput);
  EXPECT_TRUE(manager->registeredNames().empty());
}

TEST_F(CommandTest, RefusedRegistrationsAreNotRemembered) {
  auto entry = []() {};
  EXPECT_EQ(manager->addCommand(&testFactory, entry, L"HXTEST_GROUP", L"DWTESTCMD", L"DWTESTCMD", 0), eOk);
  EXPECT_NE(manager->addCommand(&testFactory, entry, L"HXTEST_GROUP", L"DWTESTCMD", L"DWTESTCMD2", 0), eOk);
  EXPECT_EQ(manager->registeredNames().size(), 1u);
  delete manager;
  manager = nullptr;
  EXPECT_TRUE(odedRegCmds()->lookupGlobalCmd(L"DWTESTCMD").isNull());
}

TEST_F(CommandTest, CommandsStillFiledAtUnloadAreDestroyed) {
  RxCommand* cmd = new TestCmd();
  manager->pushCommand(cmd);
  EXPECT_EQ(manager->currentCommand(), cmd);
  EXPECT_EQ(TestCmd::alive, 1);
  delete manager;
  manager = nullptr;
  EXPECT_EQ(TestCmd::alive, 0);
}

TEST_F(CommandTest, PopFindsTheObjectUnderAnyDocument) {
  RxCommand* cmd = new TestCmd();
  manager->pushCommand(cmd);
  manager->popCommand(cmd);
  EXPECT_EQ(manager->runningCount(), 0u);
  manager->popCommand(cmd);  // not filed: nothing happens
  delete cmd;
}

TEST_F(CommandTest, MonitorKeepsTheLastComputedPoint) {
  TestCmd cmd;
  cmd.addPointMonitor();
  cmd.addPointMonitor();
  EXPECT_TRUE(cmd.isPointMonitorRegistered());
  HxEdInputPoint in;
  in.m_pointComputed = true;
  in.m_computedPoint = OdGePoint3d(1, 2, 3);
  HxEdInputPointMonitorResult out;
  for (HxEdInputPointMonitor* m : host.document()->inputPointManager()->monitors()) m->monitorInputPoint(in, out);
  OdGePoint3d p;
  EXPECT_TRUE(cmd.lastPoint(p));
  EXPECT_EQ(p, OdGePoint3d(1, 2, 3));
  cmd.removePointMonitor();
  EXPECT_TRUE(host.document()->inputPointManager()->monitors().empty());
}

TEST_F(CommandTest, DestroyedCommandLeavesNoMonitorNorFilter) {
  {
    TestCmd cmd;
    cmd.addPointMonitor();
    cmd.installSSGetFilter();
    CCommandSSGetFilterReactor* f = cmd.ssgetFilter();
    cmd.installSSGetFilter();
    EXPECT_EQ(cmd.ssgetFilter(), f);
    EXPECT_EQ(ssgetFiltersOf(host.document()).size(), 1u);
  }
  EXPECT_TRUE(host.document()->inputPointManager()->monitors().empty());
  EXPECT_TRUE(host.document()->inputPointManager()->reactors().empty());
  EXPECT_TRUE(ssgetFiltersOf(host.document()).isEmpty());
}

// A command with the selection filter picks a line inside a block
// reference: the selection gets a copy of the line placed where the
// reference shows it, the reference itself leaves the selection, a second
// pick there (it lands on the copy) adds nothing and makes no second copy,
// rejected objects are vetoed and the copies go when the command ends.
class FilterCmd : public TestCmd {
 public:
  OdDbObjectId rejected;
  OdDbObjectIdArray removedSeen;
  int failedAdds = 0;
  bool isObjectRejected(const OdDbObjectId& id) override { return id == rejected; }
  void onSelectionAdded(const OdDbObjectIdArray&, const OdDbObjectIdArray&, const OdDbObjectIdArray& removed) override {
    for (const auto& id : removed) removedSeen.push_back(id);
  }
  void onSelectionAddFailed(int, void*, const OdDbObjectIdArray&, const OdDbObjectIdArray&, void*) override {
    ++failedAdds;
  }
};

TEST_F(CommandTest, SelectionFilterReplacesNestedPicksWithCopies) {
  OdDbDatabase* db = host.database();
  OdDbObjectId blockId;
  {
    OdDbBlockTablePtr table = db->getBlockTableId().safeOpenObject(OdDb::kForWrite);
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(L"NESTED");
    blockId = table->add(block);
    OdDbLinePtr line = OdDbLine::createObject();
    line->setStartPoint(OdGePoint3d(0, 0, 0));
    line->setEndPoint(OdGePoint3d(10, 0, 0));
    block->appendOdDbEntity(line);
  }
  OdDbObjectId refId, plainId;
  {
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(blockId);
    ref->setPosition(OdGePoint3d(20, 0, 0));
    ref->setRotation(OdaPI2);  // the nested line runs from (20,0) to (20,10)
    refId = ms->appendOdDbEntity(ref);
    OdDbLinePtr plain = OdDbLine::createObject();
    plain->setStartPoint(OdGePoint3d(0, 5, 0));
    plain->setEndPoint(OdGePoint3d(10, 5, 0));
    plainId = ms->appendOdDbEntity(plain);
  }
  FilterCmd cmd;
  cmd.rejected = plainId;
  cmd.installSSGetFilter();
  ads_name set = {0, 0};
  int status = RTNONE;
  HxEdRunResult r = host.call([&] { status = hxedSSGet(nullptr, nullptr, nullptr, nullptr, set); },
                              {L"20,5", L"20,5", L"5,5", L"-50,-50", L"-40,-40", L""});
  ASSERT_EQ(status, RTNORM) << r.transcript;
  OdInt32 n = 0;
  hxedSSLength(set, &n);
  ASSERT_EQ(n, 1) << r.transcript;
  ads_name en;
  hxedSSName(set, 0, en);
  OdDbObjectId copyId;
  oddbGetObjectId(copyId, en);
  ASSERT_NE(copyId, refId);
  OdDbObjectIdArray copies = cmd.ssgetFilter()->createdCopies();
  ASSERT_EQ(copies.size(), 1u);  // the repeated pick made no second copy
  EXPECT_EQ(copies[0], copyId);
  {
    OdDbLinePtr copy = copyId.safeOpenObject();
    EXPECT_EQ(copy->ownerId(), db->getModelSpaceId());
    EXPECT_TRUE(copy->startPoint().isEqualTo(OdGePoint3d(20, 0, 0), OdGeTol(1e-9)));
    EXPECT_TRUE(copy->endPoint().isEqualTo(OdGePoint3d(20, 10, 0), OdGeTol(1e-9)));
  }
  // Reported as removed: the copy picked again and the vetoed plain line,
  // not the replaced reference.
  ASSERT_EQ(cmd.removedSeen.size(), 2u);
  EXPECT_EQ(cmd.removedSeen[0], copyId);
  EXPECT_EQ(cmd.removedSeen[1], plainId);
  EXPECT_EQ(cmd.failedAdds, 1);  // the pick on empty space
  hxedSSFree(set);
  cmd.removeSSGetFilter();
  EXPECT_TRUE(copyId.isErased());
  EXPECT_FALSE(refId.isErased());
}

// The same nested line handed twice through one reference (a host that
// reports the nested pick each time): one copy, the repeat dropped without
// being reported. A multiple insert is never replaced.
class FakeService : public HxEdSelectionSetService {
 public:
  std::vector<OdDbObjectId> nestedOf;  // per added index; null: a plain pick
  std::vector<int> removed;
  int adds = 0;
  int ssNameX(bool, int index, resbuf*& result) override {
    ads_name inner;
    if (nestedOf[size_t(index)].isNull() || oddbGetAdsName(inner, nestedOf[size_t(index)]) != eOk) {
      result = odutBuildList(RTSHORT, 1, RTSHORT, 0, 0);
      return RTNORM;
    }
    double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1}, o[3] = {5, 5, 0};
    result = odutBuildList(RTSHORT, 1, RTENAME, inner, RTENAME, inner, RTLONG, 0, RTSHORT, 3, RT3DPOINT, x,
                           RT3DPOINT, y, RT3DPOINT, z, RT3DPOINT, o, 0);
    return RTNORM;
  }
  int add(const resbuf*, const resbuf*, bool) override { return ++adds, RTNORM; }
  int remove(const OdArray<int>& indices) override {
    removed.assign(indices.begin(), indices.end());
    return RTNORM;
  }
};

TEST_F(CommandTest, SelectionFilterDropsRepeatedNestedPicks) {
  OdDbDatabase* db = host.database();
  OdDbObjectId blockId, lineId, refId, minsertId;
  {
    OdDbBlockTablePtr table = db->getBlockTableId().safeOpenObject(OdDb::kForWrite);
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(L"B");
    blockId = table->add(block);
    OdDbLinePtr line = OdDbLine::createObject();
    line->setEndPoint(OdGePoint3d(1, 0, 0));
    lineId = block->appendOdDbEntity(line);
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(blockId);
    refId = ms->appendOdDbEntity(ref);
    OdDbMInsertBlockPtr many = OdDbMInsertBlock::createObject();
    many->setBlockTableRecord(blockId);
    minsertId = ms->appendOdDbEntity(many);
  }
  FilterCmd cmd;
  cmd.installSSGetFilter();
  OdDbObjectIdArray added;
  added.push_back(refId);
  added.push_back(refId);
  added.push_back(minsertId);
  FakeService service;
  service.nestedOf = {lineId, lineId, lineId};
  cmd.ssgetFilter()->ssgetAddFilter(0, service, OdDbObjectIdArray(), added);
  EXPECT_EQ(service.adds, 1);
  EXPECT_EQ(service.removed, (std::vector<int>{0, 1}));
  EXPECT_EQ(cmd.ssgetFilter()->createdCopies().size(), 1u);
  EXPECT_TRUE(cmd.removedSeen.isEmpty());
  {
    OdDbLinePtr copy = cmd.ssgetFilter()->createdCopies()[0].safeOpenObject();
    EXPECT_TRUE(copy->startPoint().isEqualTo(OdGePoint3d(5, 5, 0)));
  }

  // A nested attribute becomes a single-line text that looks like it.
  OdDbObjectId attId, withAttId;
  {
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(blockId);
    withAttId = ms->appendOdDbEntity(ref);
    OdDbAttributePtr att = OdDbAttribute::createObject();
    att->setTextString(L"TAG VALUE");
    att->setHeight(2.5);
    att->setRotation(0.5);
    att->setOblique(0.2);
    att->setWidthFactor(0.8);
    att->setHorizontalMode(OdDb::kTextCenter);
    att->setAlignmentPoint(OdGePoint3d(1, 2, 0));
    att->setPosition(OdGePoint3d(0, 2, 0));
    att->mirrorInX(true);
    attId = ref->appendAttribute(att);
    att->setColorIndex(3);  // after appending, which gives it the reference's properties
  }
  OdDbObjectIdArray withAtt;
  withAtt.push_back(withAttId);
  FakeService attService;
  attService.nestedOf = {attId};
  cmd.ssgetFilter()->ssgetAddFilter(0, attService, OdDbObjectIdArray(), withAtt);
  ASSERT_EQ(cmd.ssgetFilter()->createdCopies().size(), 2u);
  OdDbEntityPtr made = cmd.ssgetFilter()->createdCopies()[1].safeOpenObject();
  ASSERT_TRUE(made->isA() == OdDbText::desc());
  OdDbTextPtr text = OdDbText::cast(made.get());
  EXPECT_EQ(text->textString(), OdString(L"TAG VALUE"));
  EXPECT_DOUBLE_EQ(text->height(), 2.5);
  EXPECT_DOUBLE_EQ(text->rotation(), 0.5);
  EXPECT_DOUBLE_EQ(text->oblique(), 0.2);
  EXPECT_DOUBLE_EQ(text->widthFactor(), 0.8);
  EXPECT_EQ(text->horizontalMode(), OdDb::kTextCenter);
  EXPECT_TRUE(text->alignmentPoint().isEqualTo(OdGePoint3d(6, 7, 0)));  // moved by the block transform
  EXPECT_TRUE(text->isMirroredInX());
  EXPECT_EQ(text->colorIndex(), 3);
}

TEST_F(CommandTest, CommandRunsWithVariablesSavedUndoMarkedAndVisible) {
  hxedSetVarI(L"ORTHOMODE", 0);
  OdDbDatabase* db = host.database();
  bool sawItself = false;
  TestCmd::body = [&](TestCmd& self) {
    sawItself = RxCmdManager::instance()->currentCommand() == &self;
    self.saveSysVar(L"ORTHOMODE");
    hxedSetVarI(L"ORTHOMODE", 1);
    self.beginUndoBlock(nullptr);
    OdDbEntityPtr line = OdDbLine::createObject();
    appendToCurrentSpace(line, nullptr, true);
    self.markUndoStep();
    self.endUndoBlock();
    return RTNORM;
  };
  int before = db->numUndoSteps();
  RxCmdManager::runCommand(&testFactory);
  EXPECT_TRUE(sawItself);
  EXPECT_EQ(hxedGetVarI(L"ORTHOMODE"), 0);
  EXPECT_GT(db->numUndoSteps(), before);
}

TEST(DimCommand, KeepsTheLinearScaleItStartedWith) {
  HxEdTestHost host;
  hxedSetVarR(L"DIMLFAC", 2.0);
  DimCmd cmd;
  hxedSetVarR(L"DIMLFAC", 3.0);
  EXPECT_DOUBLE_EQ(cmd.linearScale(), 2.0);
  EXPECT_EQ(cmd.presetOrientation(), -1);
  cmd.setPresetOrientation(2);
  EXPECT_EQ(cmd.presetOrientation(), 2);
}

}  // namespace
