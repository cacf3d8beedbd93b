// The editing rows of the property tree: edits, statics, combo boxes, and
// the edit-with-button and edit-with-spin containers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HxWinDriver.h"
#include "PropTree.h"
#include "PropTreeItemCombo.h"
#include "PropTreeItemEdit.h"
#include "hxdbUnits.h"

namespace {

class COwner : public CWnd {
 public:
  std::vector<std::pair<int, CPropTreeItem*>> notes;
  int mulCommits = 0;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    auto* nm = reinterpret_cast<NMPROPTREE*>(lParam);
    if (int(nm->hdr.code) <= -1101 && int(nm->hdr.code) >= -1116) {
      notes.emplace_back(int(nm->hdr.code), nm->pItem);
      *result = 0;
      return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, result);
  }
  int count(int code) const {
    int n = 0;
    for (const auto& x : notes) n += x.first == code;
    return n;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PROPTREE_MULCOMMIT) ++mulCommits;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class TreeItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner.CreateEx(0, nullptr, L"Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 420, 320), nullptr, 0);
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | PTS_NOTIFY, CRect(0, 0, 400, 300), &owner, 1000));
    list = tree.GetListWindow()->m_hWnd;
    general = new CPropTreeItem;
    general->SetLabelText(L"General");
    general->Expand();
    tree.InsertItem(general);
  }
  void TearDown() override {
    if (tree.m_hWnd) tree.DestroyWindow();
    hxWinReset();
  }
  template <class T>
  T* add(T* item, const wchar_t* label) {
    item->SetLabelText(label);
    tree.InsertItem(item, general);
    return item;
  }
  void paint() {
    ::InvalidateRect(list, nullptr, TRUE);
    ::UpdateWindow(list);
  }
  static int rowY(int row) { return 23 + 20 * (row - 1) + 10; }
  void click(int row) { hxSimClick(list, 250, rowY(row)); }
  COwner owner;
  CPropTree tree;
  CPropTreeItem* general = nullptr;
  HWND list = nullptr;
};

TEST_F(TreeItemsTest, RealValuesAreShownInTheirFormat) {
  struct Case {
    double value;
    const wchar_t* shown;
  } cases[] = {{2.5, L"2.5"}, {3.0, L"3"}, {1.25e11, L"1.250000E+11"}, {-0.125, L"-0.125"}, {0.0, L"0"}};
  auto* e = add(new CPropTreeItemEdit, L"Real");
  e->SetValueFormat(CPropTreeItemEdit::ValueFormatFloatPointer);
  for (const auto& c : cases) {
    e->SetItemValue(LONG_PTR(&c.value));
    EXPECT_EQ(e->GetEditText(), CString(c.shown)) << c.value;
  }
  e->SetItemValue(LONG_PTR(0));  // no number given: nothing changes
  EXPECT_EQ(e->GetEditText(), CString(L"0"));
  e->SetValueFormat(CPropTreeItemEdit::ValueFormatNumber);
  e->SetItemValue(LONG_PTR(42));
  EXPECT_EQ(e->GetEditText(), CString(L"42"));
  // The value handed out is the address of the text.
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(e->GetItemValue()), L"42");
  // Numbers in the drawing's units are appended.
  e->SetItemValue(1.5);
  e->SetItemValue(2.0);
  wchar_t a[64] = {}, b[64] = {};
  hxdbRToS(1.5, -1, -1, a, 64);
  hxdbRToS(2.0, -1, -1, b, 64);
  EXPECT_EQ(std::wstring(e->GetEditText().GetString()), L"42" + std::wstring(a) + b);
  EXPECT_STRNE(a, L"");
}

TEST_F(TreeItemsTest, StaticTextsLoseTrailingZeros) {
  auto* s = add(new CPropTreeItemStatic, L"Area");
  EXPECT_TRUE(s->IsReadOnly());
  s->SetItemValue(LONG_PTR(L"1.2500"));
  EXPECT_EQ(s->GetText(), CString(L"1.25"));
  s->SetItemValue(LONG_PTR(L"0"));
  EXPECT_EQ(s->GetText(), CString(L"0"));
  s->SetItemValue(LONG_PTR(L"10.0"));
  EXPECT_EQ(s->GetText(), CString(L"10"));
  s->SetItemValue("2.50");
  EXPECT_EQ(s->GetText(), CString(L"2.5"));
  s->SetItemValue(LONG_PTR(0));
  EXPECT_EQ(s->GetText(), CString(L"2.5"));
}

TEST_F(TreeItemsTest, TypedTextCommitsOnlyWhenItChangedAndFits) {
  auto* number = add(new CPropTreeItemEdit, L"Count");
  number->SetValueFormat(CPropTreeItemEdit::ValueFormatNumber);
  number->SetItemValue(LONG_PTR(5));
  auto* text = add(new CPropTreeItemEdit, L"Name");
  text->SetItemValue(LONG_PTR(L"Door"));
  paint();
  click(1);
  ASSERT_TRUE(number->IsActivated());
  hxSimType(L"12a");
  number->CommitChanges();
  // Refused: the old text is back, the editor stays open, nobody is told.
  CString shown;
  number->GetWindowText(shown);
  EXPECT_EQ(shown, CString(L"5"));
  EXPECT_TRUE(::IsWindowVisible(number->m_hWnd));
  EXPECT_EQ(owner.count(PTN_ITEMCOMMITTED), 0);
  // The mixed-value text closes without a commit.
  text->SetItemMul();
  EXPECT_EQ(text->GetEditText(), CString(L"*多种*"));
  paint();
  click(2);
  hxSimKey(VK_RETURN);
  EXPECT_FALSE(::IsWindowVisible(text->m_hWnd));
  EXPECT_EQ(owner.count(PTN_ITEMCOMMITTED), 0);
  click(2);
  hxSimType(L"Window");
  hxSimKey(VK_RETURN);
  EXPECT_EQ(owner.count(PTN_ITEMCOMMITTED), 1);
  EXPECT_EQ(text->GetEditText(), CString(L"Window"));
}

TEST_F(TreeItemsTest, DownMovesOnOnlyFromAReadOnlyEdit) {
  auto* a = add(new CPropTreeItemEdit, L"A");
  auto* b = add(new CPropTreeItemEdit, L"B");
  b->SetEditReadOnly(TRUE);
  auto* c = add(new CPropTreeItemEdit, L"C");
  paint();
  click(1);
  hxSimKey(VK_DOWN);  // an open editor keeps Down
  EXPECT_EQ(tree.GetFocusedItem(), a);
  EXPECT_TRUE(a->IsActivated());
  hxSimKey(VK_TAB);
  // A read-only edit opened by the keyboard keeps its editor hidden but
  // takes the keys.
  EXPECT_EQ(tree.GetFocusedItem(), b);
  ASSERT_TRUE(b->m_hWnd);
  EXPECT_FALSE(::IsWindowVisible(b->m_hWnd));
  EXPECT_EQ(::GetFocus(), b->m_hWnd);
  hxSimKey(VK_DOWN);
  EXPECT_EQ(tree.GetFocusedItem(), c);
  EXPECT_TRUE(c->IsActivated());
}

TEST_F(TreeItemsTest, TwoChoiceListsAndCommittedChoices) {
  auto* visible = add(new CPropTreeItemCombo, L"Visible");
  ASSERT_TRUE(visible->CreateComboBoxBool(CPropTreeItemCombo::kVisibleHidden));
  EXPECT_EQ(visible->GetItemClass(), 17u);
  EXPECT_EQ(visible->GetTreeItemClass(), CPropTreeItem::kComboBool);
  ASSERT_EQ(visible->GetCount(), 2);
  CString first, second;
  visible->GetLBText(0, first);
  visible->GetLBText(1, second);
  // Sorted by the list itself; the data follow their texts.
  EXPECT_EQ(visible->GetItemData(visible->FindStringExact(-1, L"可见")), 0u);
  EXPECT_EQ(visible->GetItemData(visible->FindStringExact(-1, L"隐藏")), 1u);
  visible->SetItemValue(LONG_PTR(0));
  paint();
  click(1);
  EXPECT_TRUE(visible->GetDroppedState());  // a list with entries opens
  // The same choice again closes without a commit.
  hxSimComboChoose(visible->m_hWnd, visible->FindStringExact(-1, L"可见"));
  visible->CommitChanges();
  EXPECT_EQ(owner.count(PTN_ITEMCOMMITTED), 0);
  EXPECT_EQ(owner.count(PTN_COMBOCOMMITTED), 0);
  click(1);
  hxSimComboChoose(visible->m_hWnd, visible->FindStringExact(-1, L"隐藏"));
  visible->CommitChanges();
  EXPECT_EQ(owner.count(PTN_COMBOCOMMITTED), 1);
  EXPECT_EQ(owner.count(PTN_ITEMCOMMITTED), 1);
  EXPECT_EQ(visible->GetItemValue(), 1);
  EXPECT_FALSE(visible->IsWindowVisible());
}

TEST_F(TreeItemsTest, TheMixedValueEntryIsAddedOnceAndGoesWhenAValueIsChosen) {
  auto* onOff = add(new CPropTreeItemCombo, L"Lock");
  ASSERT_TRUE(onOff->CreateComboBoxBool(CPropTreeItemCombo::kOnOff));
  onOff->SetItemMul();
  onOff->SetItemMul();
  EXPECT_EQ(onOff->GetCount(), 3);
  CString sel;
  onOff->GetLBText(onOff->GetCurSel(), sel);
  EXPECT_EQ(sel, CString(L"*多种*"));
  paint();
  click(1);
  hxSimComboChoose(onOff->m_hWnd, onOff->FindStringExact(-1, L"开"));
  onOff->CommitChanges();
  EXPECT_EQ(onOff->GetCount(), 2);
  EXPECT_EQ(onOff->GetItemValue(), 1);
  EXPECT_EQ(owner.count(PTN_ITEMCOMMITTED), 1);
  // Without a window the choice lists cannot be made.
  CPropTreeItemCombo loose;
  EXPECT_FALSE(loose.CreateComboBoxBool());
}

TEST_F(TreeItemsTest, MultiColumnRowsKeepTheirListClosedAndTellTheirNotifyWindow) {
  auto* kind = new CPropTreeItemMulCombo(&owner);
  add(kind, L"Kind");
  ASSERT_TRUE(kind->CreateComboBox(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS));
  for (const wchar_t* name : {L"Line", L"Arc"}) {
    CStringArray row;
    row.Add(name);
    row.Add(L"entity");
    kind->AddString(row);
  }
  kind->SetItemMul();
  EXPECT_EQ(kind->GetCount(), 3);
  // The mixed-value entry comes after the rows and draws as its own text.
  EXPECT_EQ(kind->GetItemText(2), CString(L"*多种*"));
  EXPECT_EQ(kind->GetText(), CString(L"*多种*"));
  paint();
  click(1);
  EXPECT_TRUE(kind->IsWindowVisible());
  EXPECT_FALSE(kind->GetDroppedState());
  hxSimComboChoose(kind->m_hWnd, 1);
  EXPECT_EQ(owner.count(PTN_ITEMCOMMITTED), 0);  // choices alone commit nothing
  kind->OnCommit();
  EXPECT_EQ(owner.mulCommits, 1);
  EXPECT_EQ(kind->GetText(), CString(L"Arc"));
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(kind->GetItemValue()), L"Arc");
  EXPECT_FALSE(kind->IsWindowVisible());
}

TEST_F(TreeItemsTest, ButtonAndSpinContainers) {
  auto* path = add(new CPropTreeItemEditButtonWnd, L"File");
  path->SetItemValue("C:/a.dwg");
  auto* count = add(new CPropTreeItemEditSpinWnd, L"Count");
  count->SetSpinRange(1, 9);
  count->SetItemValue("3");
  auto* last = add(new CPropTreeItemEdit, L"Last");
  paint();
  click(1);
  ASSERT_TRUE(path->m_hWnd);
  EXPECT_TRUE(path->IsWindowVisible());
  EXPECT_EQ(::GetFocus(), path->GetInPlaceEdit().m_hWnd);
  CString text;
  path->GetInPlaceEdit().GetWindowText(text);
  EXPECT_EQ(text, CString(L"C:/a.dwg"));
  hxSimClickWindow(path->GetButton().m_hWnd);
  EXPECT_EQ(owner.count(PTN_BUTTONCLICKED), 1);
  // Enter in the edit moves to the next row; the spin row tells its owner.
  path->GetInPlaceEdit().SetFocus();
  hxSimKey(VK_RETURN);
  EXPECT_EQ(tree.GetFocusedItem(), count);
  EXPECT_EQ(owner.count(PTN_SPINACTIVATED), 1);
  ASSERT_TRUE(count->GetSpin().m_hWnd);
  EXPECT_EQ(count->GetSpin().SendMessage(UDM_GETRANGE), LRESULT(MAKELONG(9, 1)));
  EXPECT_EQ(::GetFocus(), count->GetInPlaceEdit().m_hWnd);
  // Leaving the editor for another window tells the owner.
  owner.notes.clear();
  hxSimType(L"5");
  hxSimKey(VK_TAB);
  EXPECT_EQ(tree.GetFocusedItem(), last);
  EXPECT_EQ(owner.count(PTN_EDITORLEFT), 1);
  // The owner takes the value.
  count->OnCommit();
  EXPECT_EQ(count->GetText(), CString(L"5"));
  EXPECT_FALSE(count->IsWindowVisible());
  EXPECT_EQ(count->GetItemValue(), 0);
}

}  // namespace
