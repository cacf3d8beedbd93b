// draftwork.hxm loaded into the host through the module protocol: its
// commands, names, flags and aliases, its LISP functions, what it
// publishes in the host registry, and a clean unload.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include "CLmSystem.h"
#include "DbDatabase.h"
#include "DbEvalWatcher.h"
#include "DbHatch.h"
#include "DbLayerStateManager.h"
#include "DbLayerTable.h"
#include "EdCommandStack.h"
#include "Editor.h"
#include "HxEdTestHost.h"
#include "RxClass.h"
#include "RxModule.h"
#include "hxed.h"
#include "hxlisp.h"

namespace {

class DraftworkModule : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispInitialize();
    ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
  }
  HxEdTestHost host;
};

size_t groupSize(const wchar_t* group) {
  size_t n = 0;
  for (OdEdCommandIteratorPtr it = odedRegCmds()->newGroupIterator(group); !it->done(); it->next()) ++n;
  return n;
}

TEST_F(DraftworkModule, RegistersEveryCommandOfTheGroup) {
  EXPECT_EQ(groupSize(L"HXAD_COMMAND_GROUP"), 362u);
}

struct NameCase {
  const wchar_t* global;
  const wchar_t* local;
  OdUInt32 flags;
};

TEST_F(DraftworkModule, CommandsCarryTheirLocalNamesAndFlags) {
  const NameCase cases[] = {
      {L"Region", L"REGION", 0},
      {L"SELECTSIMILAR", L"SELECTSIMILAR", 0x6},
      {L"Group", L"GROUP", 0x10002},
      {L"TABLEEXPROT", L"TableExport", 0x2},
      {L"DGNIMPORT", L"DgnImport", 0},
      {L"-DGNIMPORT", L"-DgnImport", 0},
      {L"FREESCALE", L"FREESCALE", 0x10002},
      {L"PSELECT", L"PSELECT", 0x10000},
      {L"SELGRIPS", L"SELGRIPS", 0x4},
      {L"EDITTABLECELL", L"EDITTABLECELL", 0},
      {L"SECTIONPLANESETTINGS", L"SECTIONPLANESETTINGS", 0x46},
      {L"PGETPOINT", L"PGETPOINT", 0x1810006},
      {L"MSPACE", L"MSPACE", 0x2010020},
      {L"cal", L"CAL", 0x1},
  };
  for (const NameCase& c : cases) {
    OdEdCommandPtr cmd = odedRegCmds()->lookupGlobalCmd(c.global);
    ASSERT_FALSE(cmd.isNull()) << OdString(c.global).utf8();
    EXPECT_EQ(cmd->groupName(), OdString(L"HXAD_COMMAND_GROUP"));
    EXPECT_EQ(cmd->globalName(), OdString(c.global));
    EXPECT_EQ(cmd->localName(), OdString(c.local)) << OdString(c.global).utf8();
    EXPECT_EQ(cmd->flags(), c.flags) << OdString(c.global).utf8();
  }
}

TEST_F(DraftworkModule, OverriddenNamesAreNotInTheGroup) {
  for (const wchar_t* name : {L"SCRIPT", L"SPELL", L"CALLOUTS", L"REFEDIT", L"HLSETTINGS", L"EDGESURF"}) {
    OdEdCommandPtr cmd = odedRegCmds()->lookupCmd(name, L"HXAD_COMMAND_GROUP");
    EXPECT_TRUE(cmd.isNull()) << OdString(name).utf8();
  }
}

TEST_F(DraftworkModule, AliasesRunTheSameCommand) {
  const std::pair<const wchar_t*, const wchar_t*> aliases[] = {
      {L"Rectang", L"Rectangle"}, {L"Erase", L"Delete"}, {L"LAYMCUR", L"SETLAYER"},
      {L"LAYMCUR", L"AI_MOLC"},   {L"DIM", L"DIMENSION"}, {L"Eattext", L"DATAEXTRACTION"},
  };
  for (const auto& a : aliases) {
    OdEdCommandPtr x = odedRegCmds()->lookupGlobalCmd(a.first);
    OdEdCommandPtr y = odedRegCmds()->lookupGlobalCmd(a.second);
    ASSERT_FALSE(x.isNull());
    ASSERT_FALSE(y.isNull());
    EXPECT_EQ(x->function(), y->function()) << OdString(a.second).utf8();
    // The same command object class answers: it names the same command.
    std::wstring tx = host.run(a.first).transcript;
    std::wstring ty = host.run(a.second).transcript;
    EXPECT_EQ(tx.substr(tx.find(L'\n')), ty.substr(ty.find(L'\n'))) << OdString(a.second).utf8();
  }
  // Different commands have different entry functions.
  EXPECT_NE(odedRegCmds()->lookupGlobalCmd(L"LINE")->function(), odedRegCmds()->lookupGlobalCmd(L"ARC")->function());
}

TEST_F(DraftworkModule, UnbuiltCommandSaysItIsNotAvailable) {
  HxEdRunResult r = host.run(L"TABLEEXPORT");
  EXPECT_EQ(r.unknownCommands, 0);
  EXPECT_NE(r.transcript.find(L"TABLEEXPROT: this command is not available yet."), std::wstring::npos)
      << OdString(r.transcript).utf8();
}

// Every family's steps found a slot of their own, and every LISP function
// of the table is defined for the drawing.
TEST_F(DraftworkModule, StartsWithEveryRegisteredStep) {
  EXPECT_EQ(host.transcript().find(L"refused"), std::wstring::npos) << OdString(host.transcript()).utf8();
  for (const wchar_t* f : {L"CAL", L"BPOLY", L"C:XPLODE", L"ACET-LAYERP-MODE", L"ACET-LAYERP-MARK",
                           L"LAYERSTATE-GETLASTRESTORED", L"LAYERSTATE-SAVE", L"LAYERSTATE-RENAME",
                           L"ACET-LAYTRANS", L"LAYERSTATE-ADDLAYERS"})
    EXPECT_TRUE(hxedIsLispFunction(f)) << OdString(f).utf8();
}

TEST_F(DraftworkModule, PublishesServicesFunctionsAndStateVariables) {
  CLmSystem* sys = CLmSystem::instance();
  for (const wchar_t* s : {L"CLmTextStyle", L"CLmEditInteractive", L"CLmDimAssoc", L"IHxEtransmitService",
                           L"CLmXrefSerivce", L"CLmWmfHandler", L"CLmTableService", L"CLmDeepCloneEntity",
                           L"CLmMirrDrawSerivce"})
    EXPECT_NE(sys->getService(s), nullptr) << OdString(s).utf8();
  for (const wchar_t* k : {L"key_TcBlockManager", L"key_RenamePalettes", L"ATTEDIT_INVOKE", L"GetEntityNameFun",
                           L"CreateBoundaryFun", L"HatchPalletteDialogFun"})
    EXPECT_TRUE(sys->functionTable()->has(k)) << OdString(k).utf8();
  // The palettes are not shown: their state variables read 0.
  for (const wchar_t* v : {L"TPSTATE", L"QCSTATE", L"OPMSTATE", L"ERSTATE"}) {
    EXPECT_EQ(hxedGetVarI(v, -1), 0) << OdString(v).utf8();
  }
}

// How many of the editor's reactors are of a class whose name holds the
// text.
int editorReactorsNamed(const char* className) {
  int n = 0;
  for (OdRxEventReactor* r : odedEditor()->reactors())
    if (std::string(typeid(*r).name()).find(className) != std::string::npos) ++n;
  return n;
}

bool hatchHasWatcher() {
  return OdDbHatch::desc() && !OdDbHatch::desc()->getX(OdDbEvalWatcherPE::desc()).isNull();
}

TEST(DraftworkModuleLife, UnloadRemovesWhatStartUpRegistered) {
  hxlispInitialize();
  HxEdTestHost host;
  const size_t reactorsBefore = odedEditor()->reactors().size();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
    EXPECT_EQ(groupSize(L"HXAD_COMMAND_GROUP"), 362u);
    // The hatch, mirror-draw and auto-layer editor reactors, and the hatch
    // evaluation watcher.
    for (const char* name : {"CHatchAssocReactor", "CHxEditor4MirrorMgr", "CHxAutoLayerMgr"})
      EXPECT_EQ(editorReactorsNamed(name), 1) << name;
    EXPECT_TRUE(hatchHasWatcher());
    ASSERT_TRUE(odrxDynamicLinker()->unloadModule(L"draftwork.hxm"));
    EXPECT_EQ(odedEditor()->reactors().size(), reactorsBefore);
    EXPECT_FALSE(hatchHasWatcher());
    EXPECT_EQ(groupSize(L"HXAD_COMMAND_GROUP"), 0u);
    CLmSystem* sys = CLmSystem::instance();
    EXPECT_EQ(sys->getService(L"CLmTextStyle"), nullptr);
    EXPECT_EQ(sys->getService(L"CLmXrefSerivce"), nullptr);
    EXPECT_FALSE(sys->functionTable()->has(L"key_TcBlockManager"));
    EXPECT_FALSE(sys->functionTable()->has(L"GetEntityNameFun"));
    EXPECT_EQ(sys->sysVarCallback(L"TPSTATE"), nullptr);
    EXPECT_FALSE(hxedIsLispFunction(L"CAL"));
  }
}

// ---------------------------------------------------------------------------
// LISP functions from the command line

struct LispCase {
  const wchar_t* input;
  const wchar_t* printed;  // what the transcript must hold
};

TEST_F(DraftworkModule, LispFunctionsCheckTheirArguments) {
  const LispCase cases[] = {
      {L"(cal \"2+3\")", L"5.0"},
      {L"(cal 5)", L"nil"},
      {L"(cal \"[1,2]*2\")", L"(2.0 4.0 0.0)"},
      {L"(cal \"1/0\")", L"除数为 0"},
      {L"(layerstate-save \"S1\" nil nil)", L"T"},
      {L"(layerstate-save \"S1\" nil nil)", L"nil"},
      {L"(layerstate-save \"S2\" \"x\" nil)", L"ADS 请求错误"},
      {L"(layerstate-rename \"S1\" \"S3\")", L"T"},
      {L"(layerstate-rename \"S3\" \"\")", L"ADS 请求错误"},
      {L"(layerstate-rename \"S3\" \" S4\")", L"nil"},
      {L"(layerstate-rename \"NOSUCH\" \"S5\")", L"nil"},
      {L"(layerstate-addlayers \"S3\" '(\"0\" 1 3 -3 \"Continuous\"))", L"T"},
      {L"(layerstate-addlayers \"S3\" 7)", L"ADS 请求错误"},
      {L"(layerstate-getlastrestored)", L"nil"},
      {L"(acet-laytrans \"no-such-standards.dwg\")", L"未找到指定的文件。"},
      {L"(acet-laytrans 3)", L"用法: (acet-laytrans <文件名> [<位>])"},
      {L"(bpoly '(1000.0 1000.0))", L"点在边界之外。"},
      {L"(bpoly \"x\")", L"nil"},
  };
  for (const LispCase& c : cases) {
    HxEdRunResult r = host.runScript(std::wstring(c.input) + L"\n");
    EXPECT_NE(r.transcript.find(c.printed), std::wstring::npos)
        << OdString(c.input).utf8() << " printed " << OdString(r.transcript).utf8();
  }
}

// The LISP layer-state functions work on the drawing's layer-state manager.
TEST_F(DraftworkModule, LayerStateFunctionsUseTheDrawingsManager) {
  OdDbLayerStateManager* lsm = host.database()->getLayerStateManager();
  host.runScript(L"(layerstate-save \"MASKED\" 1025 nil)\n");
  OdUInt32 mask = 0;
  ASSERT_EQ(lsm->getLayerStateMask(L"MASKED", mask), eOk);
  EXPECT_EQ(mask, 1u);  // only bits 1 to 128 can be asked for
  host.runScript(L"(layerstate-save \"ALL\" 0 nil)\n");
  ASSERT_EQ(lsm->getLayerStateMask(L"ALL", mask), eOk);
  EXPECT_EQ(mask, 2047u);

  // A layer that does not exist is made, then recorded in the state.
  HxEdRunResult r = host.runScript(L"(layerstate-addlayers \"ALL\" '(\"NEWL\" 1 3 -3 \"Continuous\"))\n");
  EXPECT_NE(r.transcript.find(L"T"), std::wstring::npos);
  OdDbLayerTablePtr layers = host.database()->getLayerTableId().safeOpenObject();
  EXPECT_TRUE(layers->has(L"NEWL"));
  OdStringArray names;
  lsm->getLayerStateLayers(names, L"ALL");
  EXPECT_TRUE(names.contains(OdString(L"NEWL")));
  // Given again, the layer keeps one entry.
  host.runScript(L"(layerstate-addlayers \"ALL\" '(\"NEWL\" 0 4 -3 \"Continuous\"))\n");
  OdStringArray again;
  lsm->getLayerStateLayers(again, L"ALL");
  EXPECT_EQ(again.size(), names.size());

  ASSERT_EQ(lsm->restoreLayerState(L"ALL"), eOk);
  OdDbLayerTableRecordPtr newl = layers->getAt(L"NEWL");
  EXPECT_EQ(newl->color().colorIndex(), 4);
  EXPECT_FALSE(newl->isOff());
  r = host.runScript(L"(layerstate-getlastrestored)\n");
  EXPECT_NE(r.transcript.find(L"\"ALL\""), std::wstring::npos) << OdString(r.transcript).utf8();
}

TEST_F(DraftworkModule, LayerPreviousMarkNeedsRecording) {
  EXPECT_NE(host.runScript(L"(acet-layerp-mode nil)\n").transcript.find(L"nil"), std::wstring::npos);
  HxEdRunResult r = host.runScript(L"(acet-layerp-mark T)\n");
  EXPECT_NE(r.transcript.find(L"nil"), std::wstring::npos);
  EXPECT_NE(host.runScript(L"(acet-layerp-mark)\n").transcript.find(L"nil"), std::wstring::npos);
  EXPECT_NE(host.runScript(L"(acet-layerp-mode T)\n").transcript.find(L"T"), std::wstring::npos);
  EXPECT_NE(host.runScript(L"(acet-layerp-mark T)\n").transcript.find(L"T"), std::wstring::npos);
  EXPECT_NE(host.runScript(L"(acet-layerp-mark)\n").transcript.find(L"T"), std::wstring::npos);
}

TEST_F(DraftworkModule, CalAsksForAnExpressionUntilOneIsTyped) {
  HxEdRunResult r = host.runScript(L"(cal)\n\n\"7*6\"\n");
  EXPECT_NE(r.transcript.find(L">> 表达式: "), std::wstring::npos);
  EXPECT_NE(r.transcript.find(L"42.0"), std::wstring::npos) << OdString(r.transcript).utf8();
}

}  // namespace
