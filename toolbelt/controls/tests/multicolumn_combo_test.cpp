#include <gtest/gtest.h>

#include "MultiColumnComboBox.h"

namespace {

CStringArray row(std::initializer_list<const wchar_t*> cells) {
  CStringArray a;
  for (const wchar_t* c : cells) a.Add(c);
  return a;
}

class MultiColumnComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(10, 10, 40, 200), &parent, 77));
    combo.SetFont(CFont::FromHandle(reinterpret_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
  }
  void TearDown() override { hxWinReset(); }
  int cellWidth(const wchar_t* text) { return hxTextExtent(nullptr, (CString(text) + L"  ").GetString()).cx; }
  CWnd parent;
  CMultiColumnComboBox combo;
};

TEST_F(MultiColumnComboTest, FirstRowFixesTheColumnCount) {
  auto r1 = row({L"a", L"bbbb", L"c"});
  EXPECT_EQ(combo.AddString(r1), 0);
  auto r2 = row({L"x", L"y"});
  EXPECT_EQ(combo.AddString(r2), -1);
  EXPECT_EQ(combo.GetCount(), 1);
  EXPECT_EQ(combo.GetColumnWidth(1), cellWidth(L"bbbb"));
  EXPECT_EQ(combo.GetDroppedWidth(),
            cellWidth(L"a") + cellWidth(L"bbbb") + cellWidth(L"c") + ::GetSystemMetrics(SM_CXVSCROLL));
  // The entry's own string is the first cell.
  CString s;
  combo.GetLBText(0, s);
  EXPECT_EQ(s, L"a");
}

TEST_F(MultiColumnComboTest, EmptyFirstRowRefusesEveryRowUntilReset) {
  CStringArray empty;
  EXPECT_EQ(combo.AddString(empty), -1);
  auto r = row({L"a"});
  EXPECT_EQ(combo.AddString(r), -1);
  combo.ResetContent();
  EXPECT_EQ(combo.AddString(r), 0);
}

TEST_F(MultiColumnComboTest, InsertAndDeleteKeepWidthsRight) {
  auto a = row({L"short", L"1"}), b = row({L"a much longer cell", L"2"}), c = row({L"first", L"0"});
  combo.AddString(a);
  combo.AddString(b);
  EXPECT_EQ(combo.InsertString(2, c), -1);  // no insertion at the end
  EXPECT_EQ(combo.InsertString(0, c), 0);
  EXPECT_EQ(combo.GetItemText(0), L"first");
  auto shortRow = row({L"only one"});
  EXPECT_EQ(combo.InsertString(0, shortRow), -1);  // too few cells: refused
  EXPECT_EQ(combo.GetColumnWidth(0), cellWidth(L"a much longer cell"));
  EXPECT_EQ(combo.DeleteString(2), 2);  // the widest row goes
  EXPECT_EQ(combo.GetColumnWidth(0), cellWidth(L"short"));
  EXPECT_EQ(combo.GetDroppedWidth(), cellWidth(L"short") + cellWidth(L"1") + ::GetSystemMetrics(SM_CXVSCROLL));
}

TEST_F(MultiColumnComboTest, TextsOfEntriesWithAndWithoutRows) {
  EXPECT_EQ(combo.GetCurText(), L"");
  EXPECT_EQ(combo.GetItemText(-1), L"");
  auto r = row({L"a", L"b"});
  combo.AddString(r);
  combo.CComboBox::AddString(L"*VARIES*");  // an entry without a row
  EXPECT_EQ(combo.GetItemText(1), L"*VARIES*");
  EXPECT_EQ(combo.GetItemText(2), L"");
  combo.SetCurSel(0);
  EXPECT_EQ(combo.GetCurText(), L"a");
  // Drawing the entry without a row shows its text and touches no row.
  combo.ShowDropDown(TRUE);
  combo.SetCurSel(1);
  combo.Invalidate();
  combo.UpdateWindow();
  auto texts = hxRecordTexts(hxLastPaint(combo.m_hWnd));
  EXPECT_NE(std::find(texts.begin(), texts.end(), L"*VARIES*"), texts.end());
}

TEST_F(MultiColumnComboTest, EmptyMiddleCellMovesTheLastCellLeft) {
  auto a = row({L"aa", L"bbbbbb", L"cc"}), b = row({L"aa", L"", L"cc"});
  combo.AddString(a);
  combo.AddString(b);
  combo.ShowDropDown(TRUE);
  combo.Invalidate();
  combo.UpdateWindow();
  // The second row's last cell starts where the first row's middle cell did
  // plus the middle column's missing width.
  std::vector<LONG> lastCellX;
  for (const HxGdiOp& op : hxLastPaint(combo.m_hWnd))
    if (op.op == "DrawText" && op.text == L"cc") lastCellX.push_back(op.rc.left);
  ASSERT_EQ(lastCellX.size(), 2u);
  EXPECT_EQ(lastCellX[0] - lastCellX[1], combo.GetColumnWidth(1));
}

}  // namespace
