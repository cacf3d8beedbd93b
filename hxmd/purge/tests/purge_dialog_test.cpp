// The PURGE dialog driven as a user would: its trees, its buttons, the
// confirmation task dialog, the reasons it gives and the settings it keeps;
// and the tree that selects several items.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AfxMenu.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbGroup.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbSymbolTable.h"
#include "HxEdTestHost.h"
#include "HxWinDriver.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdDialogTemplates.h"
#include "hxmdModule.h"
#include "hxmdPurgeDlg.h"

namespace {

class PurgeDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
    db = host.database();
    // The settings the dialog keeps for the user start as a new user's.
    CHyUiDialog settings;
    settings.SetDialogName(L"PurgeDialog");
    settings.SetDialogData(L"Confirm", 1);
    for (const wchar_t* key : {L"Nested", L"EmptyObj", L"Orphaned"}) settings.SetDialogData(key, 0);
  }
  void TearDown() override {
    AfxClearModalHandlers();
    hxmdUnloadStep();
  }

  OdDbObjectId addLayer(const wchar_t* name) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
    layer->setName(name);
    OdDbSymbolTablePtr table = db->getLayerTable(OdDb::kForWrite);
    return table->add(layer.get());
  }
  OdDbObjectId addBlock(const wchar_t* name) {
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(name);
    OdDbSymbolTablePtr table = db->getBlockTable(OdDb::kForWrite);
    return table->add(block.get());
  }
  OdDbObjectId line(const OdDbObjectId& space, double length, const OdDbObjectId& layer = OdDbObjectId()) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setDatabaseDefaults(db);
    l->setEndPoint(OdGePoint3d(length, 0, 0));
    if (!layer.isNull()) l->setLayer(layer);
    OdDbBlockTableRecordPtr block = space.safeOpenObject(OdDb::kForWrite);
    return block->appendOdDbEntity(l.get());
  }
  bool hasLayer(const wchar_t* name) { return db->getLayerTable()->has(name); }
  bool hasBlock(const wchar_t* name) { return db->getBlockTable()->has(name); }

  // Opens PURGE through the command line with a handler that works the
  // dialog; task dialogs take the answers given, in order.
  HxEdRunResult runDialog(const std::function<void(HxadPurgeDlg&)>& work, std::vector<int> taskAnswers = {}) {
    AfxPushModalHandler([work](CWnd* w) {
      auto* dlg = dynamic_cast<HxadPurgeDlg*>(w);
      ASSERT_NE(dlg, nullptr);
      work(*dlg);
      if (dlg->m_hWnd) dlg->SendMessage(WM_COMMAND, MAKEWPARAM(kPurgeClose, BN_CLICKED), 0);
    });
    for (int answer : taskAnswers)
      AfxPushModalHandler([answer](CWnd* w) { w->SendMessage(WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0); });
    return host.run(L"PURGE");
  }
  static void check(HxadPurgeDlg& dlg, int id, bool on) {
    CWnd* box = dlg.GetDlgItem(id);
    ASSERT_NE(box, nullptr);
    if ((box->SendMessage(BM_GETCHECK) == BST_CHECKED) != on) hxSimClickWindow(box->m_hWnd);
    hxPumpMessages();
  }
  static void click(HxadPurgeDlg& dlg, int id) {
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    hxPumpMessages();
  }
  static bool enabled(HxadPurgeDlg& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled(); }
  static HTREEITEM child(CTreeCtrl& tree, HTREEITEM parent, const wchar_t* text) {
    for (HTREEITEM i = tree.GetChildItem(parent); i; i = tree.GetNextSiblingItem(i))
      if (tree.GetItemText(i) == CString(text)) return i;
    return nullptr;
  }
  static HTREEITEM kindNode(CTreeCtrl& tree, int kind) {
    for (HTREEITEM i = tree.GetChildItem(tree.GetRootItem()); i; i = tree.GetNextSiblingItem(i))
      if (int(tree.GetItemData(i)) == kind) return i;
    return nullptr;
  }
  // Clicks an item's label, with modifier keys.
  static void clickItem(CTreeCtrl& tree, HTREEITEM item, UINT keys = 0) {
    tree.EnsureVisible(item);
    CRect rc;
    ASSERT_TRUE(tree.GetItemRect(item, &rc, TRUE));
    hxSimClick(tree.m_hWnd, rc.left + 2, (rc.top + rc.bottom) / 2, keys);
    hxPumpMessages();
  }
  static std::vector<std::wstring> selectedTexts(HxadMulSelTreeCtrl& tree) {
    CArray<HTREEITEM, HTREEITEM> items;
    tree.collectSelected(tree.GetRootItem(), items);
    std::vector<std::wstring> texts;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) texts.push_back(tree.GetItemText(items[i]).GetString());
    return texts;
  }

  HxEdTestHost host;
  OdDbDatabase* db = nullptr;
};

TEST_F(PurgeDialog, NestedDecidesWhetherPurgeAllRepeats) {
  for (bool nested : {false, true}) {
    OdDbObjectId temp = addLayer(L"TEMP");
    OdDbObjectId holder = addBlock(L"HOLDER");
    line(holder, 2, temp);
    runDialog([&](HxadPurgeDlg& dlg) {
      check(dlg, kPurgeConfirm, false);
      check(dlg, kPurgeNested, nested);
      EXPECT_TRUE(enabled(dlg, kPurgeAllButton));
      click(dlg, kPurgeAllButton);
    });
    EXPECT_FALSE(hasBlock(L"HOLDER"));
    // The layer became unused by the first pass: a second pass takes it.
    EXPECT_EQ(hasLayer(L"TEMP"), !nested) << nested;
    if (!nested) {
      runDialog([&](HxadPurgeDlg& dlg) { click(dlg, kPurgeAllButton); });
      EXPECT_FALSE(hasLayer(L"TEMP"));
    }
  }
}

TEST_F(PurgeDialog, TaskDialogSkipsPurgesAndCancels) {
  addLayer(L"L1");
  addLayer(L"L2");
  addLayer(L"L3");
  // Skip L1, purge L2 and every item after it without asking.
  runDialog(
      [&](HxadPurgeDlg& dlg) {
        check(dlg, kPurgeConfirm, true);
        click(dlg, kPurgeAllButton);
      },
      {11, 4});
  EXPECT_TRUE(hasLayer(L"L1"));
  EXPECT_FALSE(hasLayer(L"L2"));
  EXPECT_FALSE(hasLayer(L"L3"));
  // The next click offers the skipped layer again; Cancel stops it.
  runDialog([&](HxadPurgeDlg& dlg) { click(dlg, kPurgeAllButton); }, {IDCANCEL});
  EXPECT_TRUE(hasLayer(L"L1"));
  runDialog([&](HxadPurgeDlg& dlg) { click(dlg, kPurgeAllButton); }, {1});
  EXPECT_FALSE(hasLayer(L"L1"));
}

TEST_F(PurgeDialog, PurgeTakesTheSelectionWithExactNames) {
  addLayer(L"A#1");
  addLayer(L"A11");
  addLayer(L"OTHER");
  addBlock(L"B1");
  addBlock(L"B2");
  runDialog([&](HxadPurgeDlg& dlg) {
    check(dlg, kPurgeConfirm, false);
    HxadMulSelTreeCtrl& tree = dlg.purgeableTree();
    // Nothing selected: Purge is off, Purge All on.
    EXPECT_FALSE(enabled(dlg, kPurgeButton));
    HTREEITEM layers = kindNode(tree, kPurgeLayers);
    clickItem(tree, child(tree, layers, L"A#1"));
    EXPECT_TRUE(enabled(dlg, kPurgeButton));
    // The blocks kind and one of its blocks: the kind once.
    HTREEITEM blocks = kindNode(tree, kPurgeBlocks);
    clickItem(tree, blocks, MK_CONTROL);
    clickItem(tree, child(tree, blocks, L"B1"), MK_CONTROL);
    EXPECT_EQ(selectedTexts(tree).size(), 3u);
    click(dlg, kPurgeButton);
  });
  EXPECT_FALSE(hasLayer(L"A#1"));
  EXPECT_TRUE(hasLayer(L"A11"));
  EXPECT_TRUE(hasLayer(L"OTHER"));
  EXPECT_FALSE(hasBlock(L"B1"));
  EXPECT_FALSE(hasBlock(L"B2"));

  // The root selected: Purge is Purge All.
  runDialog([&](HxadPurgeDlg& dlg) {
    HxadMulSelTreeCtrl& tree = dlg.purgeableTree();
    clickItem(tree, tree.GetRootItem());
    click(dlg, kPurgeButton);
  });
  EXPECT_FALSE(hasLayer(L"A11"));
  EXPECT_FALSE(hasLayer(L"OTHER"));
}

TEST_F(PurgeDialog, ZeroLengthOnlyAndTheNotPurgeableView) {
  OdDbObjectId zero = line(db->getModelSpaceId(), 0);
  runDialog([&](HxadPurgeDlg& dlg) {
    EXPECT_TRUE(enabled(dlg, kPurgeZeroEmpty));
    EXPECT_FALSE(enabled(dlg, kPurgeButton));
    EXPECT_FALSE(enabled(dlg, kPurgeAllButton));
    check(dlg, kPurgeZeroEmpty, true);
    EXPECT_TRUE(enabled(dlg, kPurgeButton));
    EXPECT_TRUE(enabled(dlg, kPurgeAllButton));
    // The other view turns the purging off.
    dlg.CheckRadioButton(kPurgeViewPurgeable, kPurgeViewNotPurgeable, kPurgeViewNotPurgeable);
    click(dlg, kPurgeViewNotPurgeable);
    EXPECT_FALSE(enabled(dlg, kPurgeButton));
    EXPECT_FALSE(enabled(dlg, kPurgeAllButton));
    EXPECT_FALSE(enabled(dlg, kPurgeZeroEmpty));
    EXPECT_FALSE(dlg.purgeableTree().IsWindowVisible());
    EXPECT_TRUE(dlg.notPurgeableTree().IsWindowVisible());
    dlg.CheckRadioButton(kPurgeViewPurgeable, kPurgeViewNotPurgeable, kPurgeViewPurgeable);
    click(dlg, kPurgeViewPurgeable);
    click(dlg, kPurgeAllButton);
  });
  EXPECT_TRUE(zero.isErased());
}

TEST_F(PurgeDialog, RegisteredApplicationsNeverShowAndReasonsAreGiven) {
  db->newRegApp(L"MYAPP");
  OdDbObjectId used = addLayer(L"USED");
  line(db->getModelSpaceId(), 3, used);
  runDialog([&](HxadPurgeDlg& dlg) {
    for (CTreeCtrl* tree : {static_cast<CTreeCtrl*>(&dlg.purgeableTree()), static_cast<CTreeCtrl*>(&dlg.notPurgeableTree())})
      EXPECT_EQ(kindNode(*tree, kPurgeRegApps), nullptr);
    dlg.CheckRadioButton(kPurgeViewPurgeable, kPurgeViewNotPurgeable, kPurgeViewNotPurgeable);
    click(dlg, kPurgeViewNotPurgeable);
    CTreeCtrl& tree = dlg.notPurgeableTree();
    HTREEITEM layers = kindNode(tree, kPurgeLayers);
    struct Case {
      HTREEITEM item;
      const wchar_t* begins;
    } cases[] = {
        {tree.GetRootItem(), L"提示: 选择上面的项目"},
        {layers, L"A layer cannot be purged if:"},
        {child(tree, layers, L"0"), L"Layers 0 and DEFPOINTS cannot be purged."},
        {child(tree, layers, L"USED"), L"This 图层 cannot be purged if it is used in the drawing."},
        {child(tree, kindNode(tree, kPurgeTextStyles), L"Standard"), L"The default 文字样式, STANDARD, cannot be purged."},
        {child(tree, kindNode(tree, kPurgeLinetypes), L"ByLayer"), L"The default linetypes, BYBLOCK, BYLAYER"},
    };
    for (const Case& c : cases) {
      ASSERT_NE(c.item, nullptr) << OdString(c.begins).utf8();
      tree.SelectItem(c.item);
      hxPumpMessages();
      CString shown;
      dlg.GetDlgItem(kPurgeExplain)->GetWindowText(shown);
      EXPECT_EQ(std::wstring(shown.GetString()).rfind(c.begins, 0), 0u)
          << OdString(shown.GetString()).utf8() << " / " << OdString(c.begins).utf8();
    }
  });
}

TEST_F(PurgeDialog, SettingsAreKeptBetweenRuns) {
  runDialog([&](HxadPurgeDlg& dlg) {
    check(dlg, kPurgeConfirm, false);
    check(dlg, kPurgeNested, true);
    check(dlg, kPurgeOrphaned, true);
  });
  runDialog([&](HxadPurgeDlg& dlg) {
    EXPECT_EQ(dlg.GetDlgItem(kPurgeConfirm)->SendMessage(BM_GETCHECK), BST_UNCHECKED);
    EXPECT_EQ(dlg.GetDlgItem(kPurgeNested)->SendMessage(BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(dlg.GetDlgItem(kPurgeOrphaned)->SendMessage(BM_GETCHECK), BST_CHECKED);
    // The view starts on the purgeable objects whatever was left.
    EXPECT_EQ(dlg.GetDlgItem(kPurgeViewPurgeable)->SendMessage(BM_GETCHECK), BST_CHECKED);
  });
}

TEST_F(PurgeDialog, ContextMenuFollowsTheButtons) {
  addLayer(L"L1");
  runDialog([&](HxadPurgeDlg& dlg) {
    CMenu menu;
    dlg.buildContextMenu(menu);
    EXPECT_EQ(menu.GetMenuItemID(0), UINT(kPurgeAllButton));
    EXPECT_EQ(menu.GetMenuItemID(1), UINT(kPurgeButton));
    EXPECT_EQ(menu.GetMenuState(0, MF_BYPOSITION) & MF_GRAYED, 0u);
    EXPECT_NE(menu.GetMenuState(1, MF_BYPOSITION) & MF_GRAYED, 0u);
  });
}

TEST_F(PurgeDialog, ScriptsAndLispTakeTheCommandLine) {
  addLayer(L"GONE");
  HxEdRunResult r = host.run(L"(command \"PURGE\" \"LA\" \"*\" \"N\")");
  EXPECT_FALSE(hasLayer(L"GONE")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_EQ(AfxPendingModalHandlers(), 0);
}

// The tree alone: ranges, toggles and collapses.
TEST_F(PurgeDialog, MultiSelectionGestures) {
  for (int i = 0; i < 3; ++i) addLayer((L"LA" + std::to_wstring(i)).c_str());
  addBlock(L"BK0");
  addBlock(L"BK1");
  runDialog([&](HxadPurgeDlg& dlg) {
    HxadMulSelTreeCtrl& tree = dlg.purgeableTree();
    HTREEITEM layers = kindNode(tree, kPurgeLayers), blocks = kindNode(tree, kPurgeBlocks);
    tree.Expand(layers, TVE_EXPAND);
    tree.Expand(blocks, TVE_EXPAND);
    hxPumpMessages();
    HTREEITEM bk1 = child(tree, blocks, L"BK1"), la1 = child(tree, layers, L"LA1");
    // The first Shift-click takes the root as the anchor.
    clickItem(tree, blocks, MK_SHIFT);
    EXPECT_EQ(selectedTexts(tree).front(), L"所有项目");
    // Shift ranges are the same downwards and upwards.
    clickItem(tree, bk1);
    clickItem(tree, la1, MK_SHIFT);
    std::vector<std::wstring> down = selectedTexts(tree);
    clickItem(tree, la1);
    clickItem(tree, bk1, MK_SHIFT);
    EXPECT_EQ(selectedTexts(tree), down);
    // The range is every shown item between the two, both included.
    size_t shown = 0;
    bool inside = false;
    for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextVisibleItem(i)) {
      bool end = i == bk1 || i == la1;
      if (end) inside = !inside;
      if (inside || end) ++shown;
    }
    EXPECT_EQ(down.size(), shown);
    EXPECT_GE(shown, 3u);
    // Ctrl-click on a selected item takes it out and keeps the others.
    clickItem(tree, bk1, MK_CONTROL);
    std::vector<std::wstring> after = selectedTexts(tree);
    EXPECT_EQ(after.size(), down.size() - 1);
    EXPECT_EQ(std::find(after.begin(), after.end(), L"BK1"), after.end());
    // Collapsing drops the hidden items and anchors there; a range from it
    // never enters the collapsed branch.
    tree.Expand(layers, TVE_COLLAPSE);
    hxPumpMessages();
    after = selectedTexts(tree);
    EXPECT_EQ(std::find(after.begin(), after.end(), L"LA0"), after.end());
    EXPECT_EQ(tree.anchorItem, layers);
  });
}

}  // namespace
