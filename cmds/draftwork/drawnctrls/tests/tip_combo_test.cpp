// The tip combo box: tips over texts that do not fit and over chosen
// entries, hidden after nine seconds; disabled entries that neither mouse
// nor wheel can choose; the aligned list; one shared tip window.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "AfxDialog.h"
#include "HxWinDriver.h"
#include "LMTipComboBox.h"

namespace {

const UINT kHost = 4714;
const HxDlgItem kItems[] = {
    {L"ComboBox", 3201, L"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
     10, 10, 120, 200, 0},
};
const HxDlgTemplate kTemplate = {kHost, L"Tips", 0, 300, 200, kItems, int(std::size(kItems))};

class HostDialog : public CDialog {
 public:
  HostDialog() : CDialog(kHost) {}
  CLMTipComboBox combo;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 3201, combo); }
};

const wchar_t kLong[] = L"A rather long entry text that cannot fit into the closed combo box";

class TipComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hxRegisterDialogTemplate(nullptr, &kTemplate);
    ASSERT_TRUE(dlg.Create(kHost, nullptr));
    dlg.ShowWindow(SW_SHOW);
    for (const wchar_t* t : {kLong, L"B", L"C", L"D", L"E"}) dlg.combo.AddString(t);
  }
  void TearDown() override {
    if (list) ::DestroyWindow(list);
    dlg.DestroyWindow();
    hxUnregisterDialogTemplate(nullptr, kHost);
    hxWinReset();
  }
  void hoverCombo() {
    hxSimMouseMove(dlg.combo.m_hWnd, 20, 5);
    hxClockAdvance(1000);
  }
  static bool tipShown() { return ::IsWindowVisible(CLMTipComboBox::tipWindow()) != FALSE; }
  static CString tipText() {
    wchar_t buf[256] = {0};
    ::GetWindowTextW(CLMTipComboBox::tipWindow(), buf, 256);
    return buf;
  }
  // A list window standing in for the combo's dropped list.
  void attachList() {
    CRect combo;
    dlg.combo.GetWindowRect(&combo);
    list = ::CreateWindowExW(0, L"ListBox", L"", WS_POPUP | WS_VISIBLE | LBS_NOTIFY | LBS_HASSTRINGS, combo.left,
                             combo.bottom, combo.Width(), 100, dlg.m_hWnd, nullptr, nullptr, nullptr);
    for (const wchar_t* t : {kLong, L"B", L"C"}) ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    dlg.combo.attachParts(list, nullptr, RECT{0, 0, 0, 0});
  }
  POINT entryCentre(int index) {
    RECT r;
    ::SendMessageW(list, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  HostDialog dlg;
  HWND list = nullptr;
};

TEST_F(TipComboTest, ClosedComboShowsTheTextThatDoesNotFitForNineSeconds) {
  ASSERT_NE(CLMTipComboBox::tipWindow(), nullptr);
  dlg.combo.SetCurSel(1);
  hoverCombo();
  EXPECT_FALSE(tipShown());
  hxSimMouseMove(dlg.m_hWnd, 250, 150);  // onto the dialog: the combo is left
  dlg.combo.SetCurSel(0);
  hoverCombo();
  EXPECT_TRUE(tipShown());
  EXPECT_EQ(tipText(), kLong);
  hxClockAdvance(CLMTipComboBox::kTipMilliseconds);
  EXPECT_FALSE(tipShown());
}

TEST_F(TipComboTest, AnEntrysOwnTipShowsEvenWhenItsTextFits) {
  dlg.combo.m_tipTexts[2] = L"The third choice";
  dlg.combo.SetCurSel(2);
  hoverCombo();
  EXPECT_TRUE(tipShown());
  EXPECT_EQ(tipText(), L"The third choice");
}

TEST_F(TipComboTest, ListEntriesShowTheirTipsAndDisabledOnesCannotBeClicked) {
  attachList();
  dlg.combo.m_disabledEntries = {1};
  POINT p0 = entryCentre(0), p1 = entryCentre(1), p2 = entryCentre(2);
  hxSimMouseMove(list, p0.x, p0.y);
  EXPECT_TRUE(tipShown());
  EXPECT_EQ(CLMTipComboBox::lastTipEntry(), 0);
  hxSimMouseMove(list, p2.x, p2.y);
  EXPECT_FALSE(tipShown());
  hxSimClick(list, p1.x, p1.y);
  EXPECT_EQ(::SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
  hxSimClick(list, p2.x, p2.y);
  EXPECT_EQ(::SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
}

TEST_F(TipComboTest, ARightAlignedListOpensByTheExtraWidthToTheLeft) {
  attachList();
  CRect client;
  dlg.combo.GetClientRect(&client);
  dlg.combo.SetDroppedWidth(client.Width() + 100);
  dlg.combo.m_listAlignment = 1;
  RECT before;
  ::GetWindowRect(list, &before);
  ::ShowWindow(list, SW_HIDE);
  ::ShowWindow(list, SW_SHOW);
  RECT after;
  ::GetWindowRect(list, &after);
  EXPECT_EQ(after.left, before.left - 100);
  EXPECT_EQ(after.top, before.top);
}

TEST_F(TipComboTest, TheWheelStepsOverADisabledEntry) {
  dlg.combo.m_disabledEntries = {2};
  dlg.combo.SetCurSel(1);
  CRect r;
  dlg.combo.GetClientRect(&r);
  hxSimWheel(dlg.combo.m_hWnd, 20, 5, -WHEEL_DELTA);  // towards the user: on
  EXPECT_EQ(dlg.combo.GetCurSel(), 3);
  hxSimWheel(dlg.combo.m_hWnd, 20, 5, WHEEL_DELTA);  // away: back
  EXPECT_EQ(dlg.combo.GetCurSel(), 1);
}

TEST_F(TipComboTest, DisabledEntriesAreNotDrawnSelected) {
  dlg.combo.m_disabledEntries = {1};
  CClientDC dc(&dlg.combo);
  for (int index : {0, 1}) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_COMBOBOX;
    dis.itemID = UINT(index);
    dis.itemState = ODS_SELECTED;
    dis.hDC = dc.m_hDC;
    dis.rcItem = RECT{0, 0, 100, 16};
    dc.SetBkColor(RGB(255, 255, 255));
    size_t from = hxDcRecord(dc.m_hDC).size();
    dlg.combo.DrawItem(&dis);
    const HxGdiOp& fill = hxDcRecord(dc.m_hDC)[from];
    EXPECT_EQ(fill.color, index == 0 ? ::GetSysColor(COLOR_HIGHLIGHT) : RGB(255, 255, 255)) << index;
  }
}

TEST(TipComboLife, TheLastComboTakesTheTipWindowWithIt) {
  auto first = std::make_unique<CLMTipComboBox>();
  auto second = std::make_unique<CLMTipComboBox>();
  HWND tip = CLMTipComboBox::tipWindow();
  ASSERT_TRUE(::IsWindow(tip));
  first.reset();
  EXPECT_TRUE(::IsWindow(tip));
  second.reset();
  EXPECT_FALSE(::IsWindow(tip));
  CLMTipComboBox again;
  EXPECT_TRUE(::IsWindow(CLMTipComboBox::tipWindow()));
}

}  // namespace
