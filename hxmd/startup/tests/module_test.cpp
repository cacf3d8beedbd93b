// The load and unload steps: what the library puts into the host and takes
// out again, and what it leaves alone when another module was first.
#include <gtest/gtest.h>

#include <cstdint>

#include "CLmSystem.h"
#include "Editor.h"
#include "HxEdHostWindows.h"
#include "HxEdTestHost.h"
#include "hxmdModule.h"
#include "hxmdOptions.h"
#include "hxmdSlide.h"
#include "hxmdTableEditor.h"
#include "hxed.h"
#include "hxmdAssocWatchers.h"
#include "hxmdInplaceTextEditor.h"
#include "hxmdUcsMonitor.h"

namespace {

class ModuleSteps : public ::testing::Test {
 protected:
  CLmSystem* sys() { return CLmSystem::instance(); }
  HxEdTestHost host;
};

TEST_F(ModuleSteps, LoadInstallsAndUnloadRemovesEverything) {
  const size_t reactorsBefore = odedEditor()->reactors().size();
  hxmdLoadStep();
  EXPECT_NE(dynamic_cast<CSlide*>(sys()->getService(L"CLmSlide")), nullptr);
  EXPECT_NE(dynamic_cast<CHxOptions*>(sys()->getService(L"CLmOptions")), nullptr);
  EXPECT_NE(dynamic_cast<HxEdInplaceTextEditor*>(sys()->textEditor()), nullptr);
  EXPECT_NE(dynamic_cast<HxEdTableInplaceEditor*>(sys()->tableEditor()), nullptr);
  // The table editor's reactor, the associativity watchers and the UCS
  // monitor.
  EXPECT_EQ(odedEditor()->reactors().size(), reactorsBefore + 3);
  EXPECT_TRUE(odedEditor()->hasReactor(&hxmdAssocWatchers()));
  EXPECT_NE(dynamic_cast<CUcsMonitor*>(sys()->getService(L"CUcsMonitor")), nullptr);
  EXPECT_EQ(sys()->updateHook(0), &autoUpdateCheck);
  EXPECT_EQ(sys()->updateHook(1), &startUpdateDownload);
  EXPECT_EQ(sys()->updateHook(2), &startInformationPush);
  void* pages = nullptr;
  ASSERT_TRUE(sys()->functionTable()->get(L"option pages number", pages));
  EXPECT_EQ(reinterpret_cast<intptr_t>(pages), 8);
  EXPECT_TRUE(hxedCmdLookup(L"UNDO"));

  hxmdUnloadStep();
  EXPECT_EQ(sys()->getService(L"CLmSlide"), nullptr);
  EXPECT_EQ(sys()->getService(L"CLmOptions"), nullptr);
  EXPECT_EQ(sys()->getService(L"CUcsMonitor"), nullptr);
  EXPECT_EQ(sys()->textEditor(), nullptr);
  EXPECT_EQ(sys()->tableEditor(), nullptr);
  EXPECT_EQ(odedEditor()->reactors().size(), reactorsBefore);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sys()->updateHook(i), nullptr);
  // The filter and idle callback are gone: removing them again fails.
  EXPECT_FALSE(hxedRemoveFilterWinMsg(&tableEditorMessageFilter));
  EXPECT_FALSE(hxedRemoveOnIdleWinMsg(&tableEditorIdle));
  EXPECT_FALSE(hxedCmdLookup(L"UNDO"));
  // The number of option pages stays published.
  EXPECT_TRUE(sys()->functionTable()->has(L"option pages number"));

  // A second load after an unload installs everything again.
  hxmdLoadStep();
  EXPECT_NE(sys()->tableEditor(), nullptr);
  EXPECT_TRUE(hxedCmdLookup(L"U"));
  hxmdUnloadStep();
}

TEST_F(ModuleSteps, EditorsOfAnotherModuleStayAndGetNoFilterOrReactor) {
  CLmTextEditor* text = new CLmTextEditor;
  CLmTableEditor* table = new CLmTableEditor;
  table->setCellRange(1, 1, 2, 2);
  sys()->setTextEditor(text);
  sys()->setTableEditor(table);
  const size_t reactorsBefore = odedEditor()->reactors().size();
  hxmdLoadStep();
  EXPECT_EQ(sys()->textEditor(), text);
  EXPECT_EQ(sys()->tableEditor(), table);
  // Only the associativity watchers and the UCS monitor: no table editor
  // reactor.
  EXPECT_EQ(odedEditor()->reactors().size(), reactorsBefore + 2);
  EXPECT_TRUE(odedEditor()->hasReactor(&hxmdAssocWatchers()));
  EXPECT_FALSE(hxedRemoveFilterWinMsg(&tableEditorMessageFilter));
  EXPECT_FALSE(hxedRemoveOnIdleWinMsg(&tableEditorIdle));
  // Unload ends the installed table editor's editing and deletes both
  // editors, whoever made them (AddressSanitizer sees a wrong delete).
  hxmdUnloadStep();
  EXPECT_EQ(sys()->textEditor(), nullptr);
  EXPECT_EQ(sys()->tableEditor(), nullptr);
}

TEST_F(ModuleSteps, TheFilterLetsMessagesPassWithoutACellWindow) {
  hxmdLoadStep();
  EXPECT_FALSE(hxedFilterWinMsg(nullptr));
  hxmdUnloadStep();
}

}  // namespace
