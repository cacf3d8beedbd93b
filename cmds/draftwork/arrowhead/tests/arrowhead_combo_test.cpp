// The arrowhead and callout-block lists in a dialog, chosen by mouse as a
// user would: stock blocks appear in the drawing when chosen, names select
// entries, and other blocks come from the user arrowhead dialog.
#include <gtest/gtest.h>

#include <iterator>

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbAnnotationScale.h"
#include "DbDimension.h"
#include "DbLeader.h"
#include "DraftworkPalettes.h"
#include "Editor.h"
#include "DraftworkDialogs.h"
#include "HxEdTestHost.h"
#include "HxUiCmdArrowHeadComboBox.h"
#include "HxUiCmdPredefBlockCombo.h"
#include "HxWinDriver.h"
#include "NamedObjects.h"
#include "RxCommand.h"
#include "hxed.h"

namespace {

const UINT kHostDialog = 4711;
const HxDlgItem kHostItems[] = {
    {L"ComboBox", 2001, L"",
     WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 10, 10, 200, 300, 0},
    {L"ComboBox", 2002, L"",
     WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 10, 40, 200, 300, 0},
};
const HxDlgTemplate kHostTemplate = {kHostDialog, L"Arrowheads", 0, 220, 80, kHostItems, int(std::size(kHostItems))};

class HostDialog : public CDialog {
 public:
  HostDialog() : CDialog(kHostDialog) {}
  CHxUiCmdArrowHeadComboBox arrows;
  CHxUiCmdPredefBlockCombo callouts;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, 2001, arrows);
    DDX_Control(dx, 2002, callouts);
  }
};

class ArrowHeadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerDraftworkDialogTemplates();
    hxRegisterDialogTemplate(nullptr, &kHostTemplate);
    ASSERT_TRUE(dlg.Create(kHostDialog, nullptr));
  }
  void TearDown() override {
    dlg.DestroyWindow();
    AfxClearModalHandlers();
    hxUnregisterDialogTemplate(nullptr, kHostDialog);
    unregisterDraftworkDialogTemplates();
    hxWinReset();
  }
  OdDbDatabase* db() { return host.database(); }
  int blockCount() {
    int n = 0;
    OdDbBlockTablePtr table = db()->getBlockTableId().safeOpenObject();
    for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) ++n;
    return n;
  }
  OdDbObjectId addBlock(const wchar_t* name, bool anonymous = false) {
    OdDbBlockTablePtr table = db()->getBlockTableId().safeOpenObject(OdDb::kForWrite);
    OdDbBlockTableRecordPtr rec = OdDbBlockTableRecord::createObject();
    rec->setName(name);
    if (anonymous) rec->setFlags(rec->flags() | 1);
    return table->add(rec);
  }
  CString text(CComboBox& c, int i) {
    CString s;
    c.GetLBText(i, s);
    return s;
  }
  // Chooses the other-blocks entry; the user arrowhead dialog is answered
  // by answer (which gets the dialog's block list).
  void chooseOther(const std::function<void(CHxUserDimArrowsDlg&, CComboBox&)>& answer) {
    AfxPushModalHandler([&](CWnd* w) {
      auto* d = static_cast<CHxUserDimArrowsDlg*>(w);
      answer(*d, *static_cast<CComboBox*>(w->GetDlgItem(CHxUserDimArrowsDlg::IDC_BLOCKS)));
    });
    ASSERT_TRUE(hxSimComboChoose(dlg.arrows.m_hWnd, dlg.arrows.GetOtherIndex()));
  }
  HxEdTestHost host;
  HostDialog dlg;
};

TEST_F(ArrowHeadTest, StockEntriesCarryTheirNumbersAndDisplayNames) {
  CHxUiCmdArrowHeadComboBox& c = dlg.arrows;
  ASSERT_EQ(c.GetCount(), 20);
  for (int n = 0; n < 20; ++n) EXPECT_EQ(c.GetItemCargo(n), n);
  EXPECT_EQ(text(c, 0), L"实心闭合");
  EXPECT_EQ(text(c, 3), L"点");
  EXPECT_EQ(text(c, 8), L"原点 2");
  c.addOtherEntry();
  EXPECT_EQ(c.GetCount(), 21);
  EXPECT_EQ(c.GetCurSel(), 20);
  EXPECT_EQ(c.GetCurrentItemCargo(), CHxUiCmdArrowHeadComboBox::kOtherCargo);
}

TEST_F(ArrowHeadTest, SelectByNameFindsStockNamesInAnyCaseAndAddsOthers) {
  CHxUiCmdArrowHeadComboBox& c = dlg.arrows;
  EXPECT_EQ(c.selectArrowByName(0, L"_closedblank"), 1);
  EXPECT_EQ(c.GetCurrentItemCargo(), 1);
  EXPECT_EQ(c.selectArrowByName(0, L""), 0);
  EXPECT_EQ(c.GetCurrentItemCargo(), 0);
  EXPECT_EQ(c.selectArrowByName(0, L"MyArrow"), -1);
  EXPECT_EQ(text(c, c.GetCurSel()), L"MyArrow");
  EXPECT_GE(c.GetCurrentItemCargo(), 20);
  // The second time it is an entry.
  c.SetCurSel(0);
  EXPECT_GE(c.selectArrowByName(0, L"MyArrow"), 20);
  EXPECT_EQ(c.GetCount(), 21);
}

TEST_F(ArrowHeadTest, ChoosingAStockEntryMakesItsBlockAtOnce) {
  CHxUiCmdArrowHeadComboBox& c = dlg.arrows;
  int before = blockCount();
  ASSERT_TRUE(hxSimComboChoose(c.m_hWnd, 0));  // closed filled: no block
  EXPECT_EQ(blockCount(), before);
  ASSERT_TRUE(hxSimComboChoose(c.m_hWnd, 3));
  EXPECT_FALSE(getBlockIdByName(L"_Dot").isNull());
  EXPECT_EQ(c.lastStockNumber(), 3);
  EXPECT_EQ(c.getArrowBlockId(), getBlockIdByName(L"_Dot"));
  ASSERT_TRUE(hxSimComboChoose(c.m_hWnd, 3));
  EXPECT_EQ(blockCount(), before + 1);
}

TEST_F(ArrowHeadTest, AUserBlockIsFoundUntilItDisappears) {
  CHxUiCmdArrowHeadComboBox& c = dlg.arrows;
  OdDbObjectId id = addBlock(L"MyArrow");
  c.selectArrowByName(0, L"MyArrow");
  EXPECT_EQ(c.getArrowBlockId(), id);
  id.safeOpenObject(OdDb::kForWrite)->erase();
  EXPECT_TRUE(c.getArrowBlockId().isNull());
}

TEST_F(ArrowHeadTest, TheDialogOffersOnlyTheDrawingsOwnUserBlocks) {
  addBlock(L"MyArrow");
  addBlock(L"Tick");
  addBlock(L"_tagbox");
  addBlock(L"_NONE");
  addBlock(L"_Dot");
  addBlock(L"*U1", true);
  {
    // An annotative block is no arrowhead either.
    OdDbBlockTableRecordPtr anno = addBlock(L"AnnoArrow").safeOpenObject(OdDb::kForWrite);
    OdDbAnnotativeObjectPEPtr pe = OdDbAnnotativeObjectPE::cast(anno->queryX(OdDbAnnotativeObjectPE::desc()));
    ASSERT_FALSE(pe.isNull());
    ASSERT_EQ(pe->setAnnotative(anno.get(), true), eOk);
  }
  dlg.arrows.addOtherEntry();
  std::vector<CString> offered;
  CString caption;
  chooseOther([&](CHxUserDimArrowsDlg& d, CComboBox& list) {
    d.GetWindowText(caption);
    for (int i = 0; i < list.GetCount(); ++i) offered.push_back(text(list, i));
    hxSimComboChoose(list.m_hWnd, 1);
    hxSimClickWindow(d.GetDlgItem(IDOK)->m_hWnd);
  });
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0], L"MyArrow");
  EXPECT_EQ(offered[1], L"Tick");
  // The chosen block is now a recent entry and selected.
  EXPECT_EQ(text(dlg.arrows, dlg.arrows.GetCurSel()), L"Tick");
  EXPECT_GE(dlg.arrows.GetCurrentItemCargo(), 20);
}

TEST_F(ArrowHeadTest, AnEmptyListOrCancelKeepsTheStockChoice) {
  CHxUiCmdArrowHeadComboBox& c = dlg.arrows;
  c.addOtherEntry();
  ASSERT_TRUE(hxSimComboChoose(c.m_hWnd, 5));
  int count = 0;
  chooseOther([&](CHxUserDimArrowsDlg& d, CComboBox& list) {
    count = list.GetCount();
    hxSimClickWindow(d.GetDlgItem(IDOK)->m_hWnd);
  });
  EXPECT_EQ(count, 0);
  EXPECT_EQ(c.GetCurrentItemCargo(), 5);
  addBlock(L"MyArrow");
  chooseOther([&](CHxUserDimArrowsDlg& d, CComboBox&) { hxSimKey(VK_ESCAPE); (void)d; });
  EXPECT_EQ(c.GetCurrentItemCargo(), 5);
  EXPECT_EQ(c.GetCount(), 21);
}

TEST(UserBlockNames, StockAndCalloutNamesAreNoUserBlocks) {
  struct Case {
    const wchar_t* name;
    bool user;
  } cases[] = {{L"_TagBox", false}, {L"_tagbox", false}, {L"_None", false}, {L"_NONE", false},
               {L"_DetailCallout", false}, {L"_Origin2", false}, {L"MyArrow", true}, {L"_Tag", true}, {L"", true}};
  for (const Case& c : cases) EXPECT_EQ(CHxUiCmdArrowHeadComboBox::isUserBlockName(c.name), c.user) << c.name;
}

TEST_F(ArrowHeadTest, TheSecondArrowheadOfADimensionTakesTheChosenBlock) {
  OdDbObjectId common = addBlock(L"CommonArrow");
  OdDbObjectId chosen = addBlock(L"MyArrow");
  OdSmartPtr<OdDbEntity> dim = OdDbAlignedDimension::createObject();
  OdDbObjectId dimId = appendToCurrentSpace(dim, nullptr, true);
  {
    OdSmartPtr<OdDbDimension> d = dimId.safeOpenObject(OdDb::kForWrite);
    OdSmartPtr<OdDbDimStyleTableRecord> v = OdDbDimStyleTableRecord::createObject();
    d->getDimstyleData(v.get());
    v->setDimblk(common);
    d->setDimstyleData(v.get());
  }
  OdDbObjectIdArray ids;
  ids.push_back(dimId);
  ids.push_back(common);  // not a dimension: skipped
  EXPECT_EQ(applyUserArrowToObjects(chosen, ids, 63), 1);
  OdSmartPtr<OdDbDimension> d = dimId.safeOpenObject();
  OdSmartPtr<OdDbDimStyleTableRecord> v = OdDbDimStyleTableRecord::createObject();
  d->getDimstyleData(v.get());
  EXPECT_TRUE(v->dimsah());
  EXPECT_EQ(v->dimblk1(), common);
  EXPECT_EQ(v->dimblk2(), chosen);
  EXPECT_EQ(applyUserArrowToObjects(chosen, ids, 61), 0);
}

// Tells the modeless operations the editor's reactors see.
struct ModelessLog : OdEditorReactor {
  void addRef() override {}
  void release() override {}
  void modelessOperationWillStart(const OdString& c) override { events.push_back(L"start " + c.str()); }
  void modelessOperationEnded(const OdString& c) override { events.push_back(L"ended " + c.str()); }
  std::vector<std::wstring> events;
};

TEST_F(ArrowHeadTest, PropertyModeChangesDimensionsAndLeadersInOnePropertiesChange) {
  createPaletteSetManager();
  createDraftworkPalettes();
  auto* palette = DYNAMIC_DOWNCAST(CHxPropertiesPaletteSet, draftworkPalette(DwPalette::kProperties));
  ASSERT_NE(palette, nullptr);
  OdDbObjectId chosen = addBlock(L"MyArrow");
  OdSmartPtr<OdDbEntity> dim = OdDbAlignedDimension::createObject();
  OdDbObjectId dimId = appendToCurrentSpace(dim, nullptr, true);
  OdSmartPtr<OdDbEntity> leader = OdDbLeader::createObject();
  OdDbObjectId leaderId = appendToCurrentSpace(leader, nullptr, true);
  ads_name set = {0, 0};
  for (const OdDbObjectId& id : {dimId, leaderId}) {
    ads_name ent;
    ASSERT_EQ(oddbGetAdsName(ent, id), eOk);
    ASSERT_EQ(hxedSSAdd(ent, set[0] ? set : nullptr, set), RTNORM);
  }
  ASSERT_EQ(hxedSSSetFirst(set, nullptr), RTNORM);
  ModelessLog log;
  odedEditor()->addReactor(&log);

  CHxUiCmdArrowHeadComboBox& c = dlg.arrows;
  c.setPropertyMode(62);
  c.addOtherEntry();
  // In property mode the other-blocks entry right after the twenty stock
  // entries opens no dialog.
  ASSERT_EQ(c.GetOtherIndex(), 20);
  bool opened = false;
  AfxPushModalHandler([&](CWnd*) { opened = true; });
  ASSERT_TRUE(hxSimComboChoose(c.m_hWnd, c.GetOtherIndex()));
  AfxClearModalHandlers();
  EXPECT_FALSE(opened);
  EXPECT_TRUE(log.events.empty());
  // After a recent entry it does.
  c.selectArrowByName(0, L"Recent");
  ASSERT_EQ(c.GetOtherIndex(), 21);
  chooseOther([&](CHxUserDimArrowsDlg& d, CComboBox& list) {
    hxSimComboChoose(list.m_hWnd, list.FindStringExact(-1, L"MyArrow"));
    hxSimClickWindow(d.GetDlgItem(IDOK)->m_hWnd);
  });
  odedEditor()->removeReactor(&log);
  const std::vector<std::wstring> expected = {L"start 特性修改", L"ended 特性修改"};
  EXPECT_EQ(log.events, expected);
  EXPECT_FALSE(palette->modelessOperation());
  OdSmartPtr<OdDbDimension> d = dimId.safeOpenObject();
  OdSmartPtr<OdDbDimStyleTableRecord> v = OdDbDimStyleTableRecord::createObject();
  d->getDimstyleData(v.get());
  EXPECT_EQ(v->dimblk1(), chosen);
  EXPECT_EQ(OdDbLeaderPtr(leaderId.safeOpenObject())->dimldrblk(), chosen);

  hxedSSSetFirst(nullptr, nullptr);
  hxedSSFree(set);
  releaseDraftworkPalettes();
  deletePaletteSetManager();
}

// ---------------------------------------------------------------------------
// Callout blocks

TEST_F(ArrowHeadTest, CalloutBlocksAreSelectedByExactNameAndMadeWhenChosen) {
  CHxUiCmdPredefBlockCombo& c = dlg.callouts;
  ASSERT_EQ(c.GetCount(), 6);
  int index = c.selectBlockByName(L"_TagBox");
  EXPECT_EQ(c.GetItemCargo(index), 3);
  EXPECT_TRUE(getBlockIdByName(L"_TagBox").isNull());
  int before = blockCount();
  c.SetCurSel(-1);
  ASSERT_TRUE(hxSimComboChoose(c.m_hWnd, index));
  c.SetCurSel(-1);
  ASSERT_TRUE(hxSimComboChoose(c.m_hWnd, index));
  EXPECT_FALSE(getBlockIdByName(L"_TagBox").isNull());
  EXPECT_EQ(blockCount(), before + 1);
  EXPECT_EQ(c.lastPredefNumber(), 3);
  // Lower case is no predefined name: found by its text instead.
  EXPECT_EQ(c.selectBlockByName(L"_tagbox"), index);
  EXPECT_EQ(c.selectBlockByName(L"Flag"), -1);
  EXPECT_EQ(c.GetCount(), 7);
  EXPECT_GE(c.GetCurrentItemCargo(), 6);
}

}  // namespace
