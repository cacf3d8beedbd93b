// The property tree driven as a user drives it: clicks, keys, the wheel and
// the splitter on its list window, with the owner told through WM_NOTIFY.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "HxWinDriver.h"
#include "PropTree.h"
#include "PropTreeItemCombo.h"
#include "PropTreeItemEdit.h"

namespace {

struct Note {
  int code;
  CPropTreeItem* item;
  bool operator==(const Note& o) const { return code == o.code && item == o.item; }
};

// The tree's owner: records every notification and answers with the
// replies a test sets.
class CTreeOwner : public CWnd {
 public:
  std::vector<Note> notes;
  std::map<int, LRESULT> replies;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    auto* nm = reinterpret_cast<NMPROPTREE*>(lParam);
    if (int(nm->hdr.code) <= -1101 && int(nm->hdr.code) >= -1116) {
      notes.push_back({int(nm->hdr.code), nm->pItem});
      auto it = replies.find(int(nm->hdr.code));
      *result = it == replies.end() ? 0 : it->second;
      return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, result);
  }
  std::vector<int> codes() const {
    std::vector<int> out;
    for (const auto& n : notes) out.push_back(n.code);
    return out;
  }
  int count(int code) const {
    int n = 0;
    for (const auto& x : notes) n += x.code == code;
    return n;
  }
};

class PropertyTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner.CreateEx(0, nullptr, L"Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 420, 320), nullptr, 0);
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | PTS_NOTIFY, CRect(0, 0, 400, 300), &owner, 1000));
    list = tree.GetListWindow()->m_hWnd;
  }
  void TearDown() override {
    if (tree.m_hWnd) tree.DestroyWindow();
    hxWinReset();
  }
  void paint() {
    ::InvalidateRect(list, nullptr, TRUE);
    ::UpdateWindow(list);
  }
  CPropTreeItem* category(const wchar_t* label) {
    auto* c = new CPropTreeItem;
    c->SetLabelText(label);
    c->Expand();
    return tree.InsertItem(c);
  }
  CPropTreeItemEdit* edit(CPropTreeItem* parent, const wchar_t* label, const wchar_t* text) {
    auto* e = new CPropTreeItemEdit;
    e->SetLabelText(label);
    e->SetItemValue(LONG_PTR(text));
    tree.InsertItem(e, parent);
    return e;
  }
  // The middle of a row's value column (rows of 20, the first category 23).
  static int rowY(int row) { return row == 0 ? 10 : 23 + 20 * (row - 1) + 10; }
  CTreeOwner owner;
  CPropTree tree;
  HWND list = nullptr;
};

TEST_F(PropertyTreeTest, ItemsTakeControlIdsAndTheOwnerHearsOfThem) {
  CPropTreeItem* general = category(L"General");
  EXPECT_EQ(general->GetCtrlID(), 300u);
  CPropTreeItemEdit* name = edit(general, L"Name", L"Door");
  EXPECT_EQ(name->GetCtrlID(), 301u);
  EXPECT_EQ(owner.notes, (std::vector<Note>{{PTN_ITEMINSERTED, general}, {PTN_ITEMINSERTED, name}}));
  EXPECT_EQ(tree.FindItem(301u), name);
  EXPECT_EQ(tree.InsertItem(nullptr), nullptr);
  EXPECT_TRUE(general->IsRootLevel());
  EXPECT_FALSE(name->IsRootLevel());
  EXPECT_EQ(general->GetTreeItemClass(), CPropTreeItem::kPlain);
  EXPECT_EQ(general->GetItemClass(), 1u);
  // Deleting does not give ids back; deleting everything restarts them.
  tree.DeleteItem(name);
  EXPECT_EQ(edit(general, L"Width", L"1")->GetCtrlID(), 302u);
  tree.DeleteItem(nullptr);  // everything, ids kept
  EXPECT_EQ(category(L"A")->GetCtrlID(), 303u);
  tree.DeleteAllItems();
  EXPECT_EQ(category(L"B")->GetCtrlID(), 300u);
}

TEST_F(PropertyTreeTest, TheOwnerMayKeepADeletedItem) {
  CPropTreeItem* general = category(L"General");
  CPropTreeItemEdit* a = edit(general, L"A", L"1");
  CPropTreeItemEdit* b = edit(general, L"B", L"2");
  paint();
  tree.SetFocusedItem(a);
  owner.notes.clear();
  owner.replies[PTN_ITEMDELETING] = 1;
  tree.DeleteItem(general);
  // Children first, each with its own notice; no focus notice.
  EXPECT_EQ(owner.notes, (std::vector<Note>{{PTN_ITEMDELETING, general}, {PTN_ITEMDELETING, a}, {PTN_ITEMDELETING, b}}));
  EXPECT_EQ(tree.GetFocusedItem(), nullptr);
  EXPECT_EQ(tree.GetRootItem()->GetChild(), nullptr);
  for (CPropTreeItem* i : {general, static_cast<CPropTreeItem*>(a), static_cast<CPropTreeItem*>(b)}) {
    EXPECT_EQ(i->GetPropOwner(), nullptr);
    EXPECT_EQ(i->GetParent(), nullptr);
    EXPECT_EQ(i->GetSibling(), nullptr);
    EXPECT_EQ(i->GetChild(), nullptr);
    EXPECT_EQ(i->GetNextVisible(), nullptr);
  }
  delete a;
  delete b;
  delete general;
}

TEST_F(PropertyTreeTest, SplitterColumnIsClampedToTheWidth) {
  struct Case {
    int width;
    LONG want;
  } cases[] = {{400, 74}, {60, 41}, {20, 14}};
  ASSERT_EQ(::GetSystemMetrics(SM_CXVSCROLL), 17);
  for (const auto& c : cases) {
    tree.MoveWindow(0, 0, c.width, 300);
    tree.SetColumn(10);
    EXPECT_EQ(tree.GetColumn(), c.want) << c.width;
  }
}

TEST_F(PropertyTreeTest, OnlyTheTreesOwnCodesAreSent) {
  CPropTreeItem* general = category(L"General");
  owner.notes.clear();
  for (int code : {-1104, -1111, -1100, -1117, -2, -3}) EXPECT_EQ(tree.SendNotify(UINT(code), general), 0);
  EXPECT_TRUE(owner.notes.empty());
  owner.replies[PTN_EXPANDQUERY] = 7;
  EXPECT_EQ(tree.SendNotify(UINT(PTN_EXPANDQUERY), general), 7);
  // Without the notify style nothing is sent.
  tree.ModifyStyle(PTS_NOTIFY, 0);
  EXPECT_EQ(tree.SendNotify(UINT(PTN_EXPANDQUERY), general), 0);
}

TEST_F(PropertyTreeTest, RowsArePaintedAsCategoriesAndProperties) {
  CPropTreeItem* general = category(L"General");
  CPropTreeItemEdit* name = edit(general, L"Name", L"Door");
  auto* check = new CPropTreeItem;
  check->SetLabelText(L"Visible");
  check->HasCheckBox();
  check->Check();
  tree.InsertItem(check, general);
  paint();
  // Categories are 23 high, properties 20.
  EXPECT_EQ(general->GetLocation().y, 0);
  EXPECT_EQ(name->GetLocation().y, 23);
  EXPECT_EQ(check->GetLocation().y, 43);
  std::vector<std::wstring> texts = hxRecordTexts(hxLastPaint(list));
  EXPECT_NE(std::find(texts.begin(), texts.end(), L"General"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), L"Door"), texts.end());
  // A check box of 12 x 12 centred on its row; the label moves 18 right.
  EXPECT_TRUE(check->HitCheckBox(CPoint(14 + 3 + 6, 43 + 10)));
  EXPECT_FALSE(check->HitCheckBox(CPoint(14 + 3 + 13, 43 + 10)));
  bool labelMoved = false;
  for (const auto& op : hxLastPaint(list))
    for (const auto& n : op.nested)
      if (n.text == L"Visible") labelMoved = n.rc.left == 14 + 3 + 18;
  EXPECT_TRUE(labelMoved);
  // A caption much wider than its tab is cut to about half and ends in "...".
  general->SetLabelText(L"A very long category caption that cannot fit at all");
  tree.MoveWindow(0, 0, 120, 300);
  paint();
  texts = hxRecordTexts(hxLastPaint(list));
  bool cut = false;
  for (const auto& t : texts) cut = cut || (t.size() > 3 && t.substr(t.size() - 3) == L"..." && t.substr(0, 6) == L"A very");
  EXPECT_TRUE(cut);
}

TEST_F(PropertyTreeTest, ClickingAValueOpensItsEditorAndTabCommitsAndMovesOn) {
  CPropTreeItem* general = category(L"General");
  CPropTreeItemEdit* name = edit(general, L"Name", L"Door");
  CPropTreeItemEdit* width = edit(general, L"Width", L"10");
  paint();
  owner.notes.clear();
  hxSimClick(list, 250, rowY(1));
  EXPECT_TRUE(name->IsActivated());
  ASSERT_TRUE(name->m_hWnd);
  EXPECT_EQ(::GetFocus(), name->m_hWnd);
  EXPECT_EQ(owner.notes, (std::vector<Note>{{PTN_FOCUSCHANGED, name}, {PTN_ACTIVATEQUERY, name}}));
  hxSimType(L"Window");
  hxSimKey(VK_TAB);
  EXPECT_EQ(name->GetEditText(), CString(L"Window"));
  EXPECT_EQ(owner.count(PTN_ITEMCOMMITTED), 1);
  EXPECT_TRUE(width->IsActivated());
  EXPECT_EQ(tree.GetFocusedItem(), width);
  EXPECT_EQ(::GetFocus(), width->m_hWnd);
  // Enter with an unchanged text closes the editor without a commit notice.
  hxSimKey(VK_RETURN);
  EXPECT_EQ(owner.count(PTN_ITEMCOMMITTED), 1);
  EXPECT_FALSE(::IsWindowVisible(width->m_hWnd));
}

TEST_F(PropertyTreeTest, TheOwnerMayVetoActivationExpansionAndTheSplitter) {
  CPropTreeItem* general = category(L"General");
  CPropTreeItemEdit* name = edit(general, L"Name", L"Door");
  paint();
  owner.replies[PTN_ACTIVATEQUERY] = 1;
  hxSimClick(list, 250, rowY(1));
  EXPECT_FALSE(name->IsActivated());
  EXPECT_EQ(tree.GetFocusedItem(), name);
  // A click on a category focuses and selects it but opens nothing.
  owner.replies.clear();
  hxSimClick(list, 60, rowY(0));
  EXPECT_EQ(tree.GetFocusedItem(), general);
  EXPECT_TRUE(general->IsSelected());
  hxSimKey(VK_RETURN);
  EXPECT_FALSE(general->IsActivated());
  // Double click on its caption collapses it unless vetoed.
  owner.replies[PTN_EXPANDQUERY] = 1;
  hxSimDoubleClick(list, 60, rowY(0));
  EXPECT_TRUE(general->IsExpanded());
  owner.replies.clear();
  hxSimDoubleClick(list, 60, rowY(0));
  EXPECT_FALSE(general->IsExpanded());
  hxSimDoubleClick(list, 60, rowY(0));
  EXPECT_TRUE(general->IsExpanded());
  paint();
  // The splitter: vetoed, then dragged.
  owner.replies[PTN_SPLITTERQUERY] = 1;
  hxSimLButtonDown(list, 160, rowY(1));
  EXPECT_FALSE(tree.GetListWindow()->IsTrackingSplitter());
  hxSimLButtonUp(list, 160, rowY(1));
  owner.replies.clear();
  hxSimLButtonDown(list, 160, rowY(1));
  EXPECT_TRUE(tree.GetListWindow()->IsTrackingSplitter());
  hxSimMouseMove(list, 200, rowY(1), MK_LBUTTON);
  hxSimLButtonUp(list, 200, rowY(1));
  EXPECT_EQ(tree.GetColumn(), 200);
}

TEST_F(PropertyTreeTest, ArrowKeysExpandCollapseAndMove) {
  CPropTreeItem* general = category(L"General");
  CPropTreeItemEdit* name = edit(general, L"Name", L"Door");
  CPropTreeItem* other = category(L"Other");
  edit(other, L"Size", L"1");
  other->Expand(FALSE);
  paint();
  hxSimClick(list, 60, rowY(0));
  ::SetFocus(list);
  hxSimKey(VK_LEFT);  // collapses General
  EXPECT_FALSE(general->IsExpanded());
  hxSimKey(VK_RIGHT);  // expands it again
  EXPECT_TRUE(general->IsExpanded());
  paint();
  hxSimKey(VK_RIGHT);  // expanded: moves down
  EXPECT_EQ(tree.GetFocusedItem(), name);
  hxSimKey(VK_LEFT);  // no children: moves up
  EXPECT_EQ(tree.GetFocusedItem(), general);
  hxSimKey(VK_END);
  EXPECT_EQ(tree.GetFocusedItem(), other);
  hxSimKey(VK_HOME);
  EXPECT_EQ(tree.GetFocusedItem(), general);
  // Collapsing the category of the focused row drops the focus.
  hxSimKey(VK_DOWN);
  EXPECT_EQ(tree.GetFocusedItem(), name);
  owner.notes.clear();
  hxSimDoubleClick(list, 60, rowY(0));
  paint();
  EXPECT_FALSE(general->IsExpanded());
  EXPECT_EQ(tree.GetFocusedItem(), general);
}

TEST_F(PropertyTreeTest, TheWheelScrollsOnlyWhenTheContentIsTaller) {
  CPropTreeItem* general = category(L"General");
  for (int i = 0; i < 5; ++i) edit(general, L"Row", L"x");
  paint();
  EXPECT_TRUE(tree.GetListWindow()->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0));
  EXPECT_EQ(tree.GetOrigin().y, 0);
  for (int i = 0; i < 20; ++i) edit(general, L"Row", L"x");
  paint();
  hxSimWheel(list, 100, 100, -120);
  EXPECT_EQ(tree.GetOrigin().y, 20);
  hxSimWheel(list, 100, 100, 360);  // one line whatever the delta
  EXPECT_EQ(tree.GetOrigin().y, 0);
}

TEST_F(PropertyTreeTest, AValueTooWideForItsColumnShowsInATipForFiveSeconds) {
  CPropTreeItem* general = category(L"General");
  edit(general, L"Short", L"ok");
  CPropTreeItemEdit* wide = edit(general, L"Long", L"a value that is much too long for the value column here");
  paint();
  ::SetFocus(list);
  hxSimMouseMove(list, 250, rowY(1));
  CPropTreeTitleTip* tip = tree.GetTitleTip();
  EXPECT_FALSE(tip->IsWindowVisible());
  hxSimMouseMove(list, 250, rowY(2));
  EXPECT_TRUE(wide->IsNeedTip());
  EXPECT_TRUE(tip->IsWindowVisible());
  EXPECT_EQ(tip->GetShownItem(), wide);
  hxClockAdvance(4999);
  EXPECT_TRUE(tip->IsWindowVisible());
  hxClockAdvance(1);
  EXPECT_FALSE(tip->IsWindowVisible());
}

TEST(PropertyTreeItems, CommittingTwiceInOneActivationNotifiesOnce) {
  CTreeOwner owner;
  owner.CreateEx(0, nullptr, L"Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
  CPropTree tree;
  tree.Create(WS_CHILD | WS_VISIBLE | PTS_NOTIFY, CRect(0, 0, 300, 200), &owner, 5);
  auto* plain = tree.InsertItem(new CPropTreeItem);
  plain->Activate();
  plain->CommitChanges();
  plain->CommitChanges();
  EXPECT_EQ(owner.count(PTN_ITEMCOMMITTED), 1);
  plain->ReadOnly();
  plain->Activate();
  plain->CommitChanges();
  EXPECT_EQ(owner.count(PTN_ITEMCOMMITTED), 1);
  tree.DestroyWindow();
  hxWinReset();
}

}  // namespace
