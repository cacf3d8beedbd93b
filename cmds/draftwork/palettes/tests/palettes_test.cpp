// The module's palettes at start-up and unload: what is created in which
// order, what the host lists, the state variables, and the kept pointers
// that never outlive their palettes or the manager.
#include <gtest/gtest.h>

#include <algorithm>

#include "CLmSystem.h"
#include "DraftworkPalettes.h"
#include "HxEdHostWindows.h"
#include "HxEdTestHost.h"
#include "HxRxPaletteSetManager.h"
#include "hxed.h"

namespace {

class PalettesTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { stop(); }
  void start() {
    createPaletteSetManager();
    createDraftworkPalettes();
  }
  void stop() {
    releaseDraftworkPalettes();
    deletePaletteSetManager();
  }
  static const std::vector<void*>& hostList() { return CLmSystem::instance()->paletteSets(); }
  static bool listed(void* p) { return std::find(hostList().begin(), hostList().end(), p) != hostList().end(); }
  static int stateOf(const wchar_t* name) {
    CLmSystem::SysVarCallback cb = CLmSystem::instance()->sysVarCallback(name);
    if (!cb) return -1;
    resbuf* rb = cb();
    int v = rb ? rb->resval.rint : -1;
    odutRelRb(rb);
    return v;
  }
  HxEdTestHost host;
};

TEST_F(PalettesTest, ManagerHoldsFivePalettesAndTwoObjectSetsInOrder) {
  CHxRxPaletteSetManager* m = CHxRxPaletteSetManager::instancePtr();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->paletteSets().size(), 5u);
  EXPECT_TRUE(m->paletteSets()[0]->IsKindOf(RUNTIME_CLASS(CHxQuickCalcPaletteSet)));
  EXPECT_TRUE(m->paletteSets()[1]->IsKindOf(RUNTIME_CLASS(CHxXRefControlPanel)));
  EXPECT_TRUE(m->paletteSets()[2]->IsKindOf(RUNTIME_CLASS(CHxPropertiesPaletteSet)));
  EXPECT_TRUE(m->paletteSets()[3]->IsKindOf(RUNTIME_CLASS(CHxQuickPropertiesPaletteSet)));
  EXPECT_TRUE(m->paletteSets()[4]->IsKindOf(RUNTIME_CLASS(CHxVisualStylePanel)));
  ASSERT_EQ(m->objectSets().size(), 2u);
  EXPECT_NE(dynamic_cast<CHxArrayObjSet*>(m->objectSets()[1]), nullptr);

  CString title;
  draftworkPalette(DwPalette::kQuickCalc)->GetWindowText(title);
  EXPECT_EQ(title, L"快速计算器");
  EXPECT_EQ(draftworkPalette(DwPalette::kXref)->GetPaneId(), 59594u);
  EXPECT_EQ(draftworkPalette(DwPalette::kVisualStyles)->GetPaneId(), 59597u);
  // Quick properties float hidden.
  EXPECT_FALSE(draftworkPalette(DwPalette::kQuickProperties)->IsDocked());
}

TEST_F(PalettesTest, HostListsAllButQuickProperties) {
  EXPECT_EQ(hostList().size(), 5u);
  EXPECT_TRUE(listed(&toolPaletteWindow()));
  EXPECT_TRUE(listed(draftworkPalette(DwPalette::kVisualStyles)));
  EXPECT_FALSE(listed(draftworkPalette(DwPalette::kQuickProperties)));
  EXPECT_EQ(toolPaletteWindow().GetPaneId(), 59592u);
  EXPECT_EQ(toolPaletteWindow().GetCurrentDockBarID(), UINT(AFX_IDW_DOCKBAR_RIGHT));
  EXPECT_EQ(toolPaletteWindow().frame(), hxedGetHxadWinApp()->m_pMainWnd);
}

TEST_F(PalettesTest, StateVariablesFollowVisibility) {
  EXPECT_EQ(stateOf(L"VSSTATE"), 0);
  draftworkPalette(DwPalette::kVisualStyles)->setVisible(true);
  EXPECT_EQ(stateOf(L"VSSTATE"), 1);
}

TEST_F(PalettesTest, ReleasingAndReloadingListsEachPaletteOnce) {
  stop();
  EXPECT_TRUE(hostList().empty());
  EXPECT_EQ(CLmSystem::instance()->sysVarCallback(L"VSSTATE"), nullptr);
  EXPECT_EQ(CHxRxPaletteSetManager::instancePtr(), nullptr);
  EXPECT_EQ(draftworkPalette(DwPalette::kProperties), nullptr);
  start();
  EXPECT_EQ(hostList().size(), 5u);
  EXPECT_EQ(CHxRxPaletteSetManager::instancePtr()->paletteSets().size(), 5u);
}

TEST_F(PalettesTest, APaletteReleasedByItsManagerIsNoLongerKeptOrListed) {
  CHxRxPaletteSet* qc = draftworkPalette(DwPalette::kQuickCalc);
  ASSERT_NE(qc, nullptr);
  CHxRxPaletteSetManager::instancePtr()->ReleasePaletteSet(qc);
  // The kept pointer is stale now: the state value that reads it, and
  // asking for it, must not touch the freed palette.
  resbuf* rb = quickCalcStateValue();
  EXPECT_EQ(rb->resval.rint, 0);
  odutRelRb(rb);
  EXPECT_EQ(draftworkPalette(DwPalette::kQuickCalc), nullptr);
  EXPECT_EQ(hostList().size(), 4u);
}

TEST_F(PalettesTest, DeletingTheManagerDropsEveryKeptPointerFirst) {
  releaseDraftworkPalettes();
  deletePaletteSetManager();
  for (DwPalette p : {DwPalette::kQuickCalc, DwPalette::kXref, DwPalette::kProperties, DwPalette::kQuickProperties,
                      DwPalette::kVisualStyles})
    EXPECT_EQ(draftworkPalette(p), nullptr);
  resbuf* rb = propertiesStateValue();
  EXPECT_EQ(rb->resval.rint, 0);
  odutRelRb(rb);
  // A second manager starts clean.
  start();
  EXPECT_NE(draftworkPalette(DwPalette::kProperties), nullptr);
}

}  // namespace
