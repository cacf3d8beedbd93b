#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommCtrl.h"
#include "HxWinDriver.h"
#include "WinGdi.h"

namespace {

// A parent window that records the notifications of its controls.
struct Note {
  UINT message;
  int id;
  UINT code;
};
std::vector<Note>* g_notes = nullptr;
LRESULT g_notifyReply = 0;
UINT g_measureHeight = 0;
std::vector<UINT>* g_drawn = nullptr;

LRESULT parentProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_COMMAND:
      if (g_notes) g_notes->push_back({msg, LOWORD(w), HIWORD(w)});
      return 0;
    case WM_NOTIFY: {
      auto* hdr = reinterpret_cast<NMHDR*>(l);
      if (g_notes) g_notes->push_back({msg, int(hdr->idFrom), hdr->code});
      return g_notifyReply;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
      if (g_notes) g_notes->push_back({msg, GetDlgCtrlID(reinterpret_cast<HWND>(l)), LOWORD(w)});
      return 0;
    case WM_MEASUREITEM:
      if (g_measureHeight) reinterpret_cast<MEASUREITEMSTRUCT*>(l)->itemHeight = g_measureHeight;
      return TRUE;
    case WM_DRAWITEM:
      if (g_drawn) g_drawn->push_back(reinterpret_cast<DRAWITEMSTRUCT*>(l)->itemID);
      return TRUE;
  }
  return DefWindowProcW(h, msg, w, l);
}

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      WNDCLASSW wc{0, parentProc, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, L"HxNoteParent"};
      RegisterClassW(&wc);
      registered = true;
    }
    g_notes = &notes;
    g_notifyReply = 0;
    g_measureHeight = 0;
    parent = CreateWindowExW(0, L"HxNoteParent", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                             nullptr, nullptr);
  }
  void TearDown() override {
    g_notes = nullptr;
    g_drawn = nullptr;
    hxWinReset();
  }
  HWND make(const wchar_t* cls, DWORD style, int id, int x = 10, int y = 10, int cx = 100, int cy = 24,
            const wchar_t* text = L"") {
    return CreateWindowExW(0, cls, text, style | WS_CHILD | WS_VISIBLE, x, y, cx, cy, parent,
                           reinterpret_cast<HMENU>(intptr_t(id)), nullptr, nullptr);
  }
  std::vector<UINT> codes(UINT message) const {
    std::vector<UINT> out;
    for (auto& n : notes)
      if (n.message == message) out.push_back(n.code);
    return out;
  }
  HWND parent = nullptr;
  std::vector<Note> notes;
};

struct ButtonCase {
  DWORD style;
  int clicks;
  UINT expectedCheck;
};

class ButtonClicks : public ControlsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonClicks, ClicksChangeTheCheckAsTheStyleSays) {
  const ButtonCase& c = GetParam();
  HWND b = make(L"Button", c.style, 10);
  for (int i = 0; i < c.clicks; ++i) hxSimClickWindow(b);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), LRESULT(c.expectedCheck));
  EXPECT_EQ(codes(WM_COMMAND), std::vector<UINT>(size_t(c.clicks), BN_CLICKED));
}

INSTANTIATE_TEST_SUITE_P(Styles, ButtonClicks,
                         ::testing::Values(ButtonCase{BS_PUSHBUTTON, 1, BST_UNCHECKED},
                                           ButtonCase{BS_AUTOCHECKBOX, 1, BST_CHECKED},
                                           ButtonCase{BS_AUTOCHECKBOX, 2, BST_UNCHECKED},
                                           ButtonCase{BS_CHECKBOX, 1, BST_UNCHECKED},
                                           ButtonCase{BS_AUTO3STATE, 2, BST_INDETERMINATE},
                                           ButtonCase{BS_AUTORADIOBUTTON, 2, BST_CHECKED}));

TEST_F(ControlsTest, AutomaticRadioButtonsKeepOneCheckPerGroup) {
  HWND a = make(L"Button", BS_AUTORADIOBUTTON | WS_GROUP, 1);
  HWND b = make(L"Button", BS_AUTORADIOBUTTON, 2, 10, 40);
  HWND other = make(L"Button", BS_AUTORADIOBUTTON | WS_GROUP, 3, 10, 70);
  hxSimClickWindow(other);
  hxSimClickWindow(a);
  hxSimClickWindow(b);
  EXPECT_EQ(SendMessageW(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(other, BM_GETCHECK, 0, 0), BST_CHECKED);  // another group
}

TEST_F(ControlsTest, EditTypingSelectionLimitAndClipboard) {
  HWND e = make(L"Edit", ES_AUTOHSCROLL, 20);
  hxSimFocus(e);
  hxSimType(L"hello");
  wchar_t buf[64];
  GetWindowTextW(e, buf, 64);
  EXPECT_STREQ(buf, L"hello");
  EXPECT_TRUE(SendMessageW(e, EM_GETMODIFY, 0, 0));
  SendMessageW(e, EM_SETSEL, 1, 3);
  hxSimType(L"X");
  GetWindowTextW(e, buf, 64);
  EXPECT_STREQ(buf, L"hXlo");
  SendMessageW(e, EM_SETSEL, 0, -1);
  SendMessageW(e, WM_COPY, 0, 0);
  EXPECT_EQ(hxClipboardText(), L"hXlo");
  SendMessageW(e, EM_LIMITTEXT, 5, 0);
  SendMessageW(e, EM_SETSEL, 4, 4);
  hxSimType(L"yz");
  GetWindowTextW(e, buf, 64);
  EXPECT_STREQ(buf, L"hXloy");
  SendMessageW(e, EM_SETREADONLY, TRUE, 0);
  hxSimKey(VK_BACK);
  GetWindowTextW(e, buf, 64);
  EXPECT_STREQ(buf, L"hXloy");
  auto c = codes(WM_COMMAND);
  EXPECT_EQ(c.front(), UINT(EN_SETFOCUS));
  EXPECT_NE(std::find(c.begin(), c.end(), UINT(EN_MAXTEXT)), c.end());
}

TEST_F(ControlsTest, SortedComboFindsByPrefixAndExactly) {
  HWND cb = make(L"ComboBox", CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS, 30, 10, 10, 120, 200);
  for (const wchar_t* s : {L"Red", L"blue", L"Bluegreen", L"Abc", L"Ab"}) SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  wchar_t buf[32];
  SendMessageW(cb, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(buf));
  EXPECT_STREQ(buf, L"Ab");
  EXPECT_EQ(SendMessageW(cb, CB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(L"BLUE")), 2);
  EXPECT_EQ(SendMessageW(cb, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(L"bluegreen")), 3);
  EXPECT_EQ(SendMessageW(cb, CB_FINDSTRING, 2, reinterpret_cast<LPARAM>(L"blue")), 3);  // search starts after 2
  EXPECT_EQ(SendMessageW(cb, CB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(L"x")), CB_ERR);
  // The combo box is as high as its field; the rest is the list's height.
  RECT wr;
  GetWindowRect(cb, &wr);
  EXPECT_LT(wr.bottom - wr.top, 30);
  RECT drop;
  SendMessageW(cb, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&drop));
  EXPECT_GT(drop.bottom - drop.top, 150);
  ASSERT_TRUE(hxSimComboChoose(cb, 4));
  EXPECT_EQ(SendMessageW(cb, CB_GETCURSEL, 0, 0), 4);
  EXPECT_EQ(codes(WM_COMMAND), (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ControlsTest, ExtendedComboOpensWithDownArrow) {
  HWND cb = make(L"ComboBox", CBS_DROPDOWNLIST | CBS_HASSTRINGS, 31, 10, 10, 120, 200);
  SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"one"));
  SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"two"));
  hxSimFocus(cb);
  hxSimKey(VK_DOWN);
  EXPECT_EQ(SendMessageW(cb, CB_GETCURSEL, 0, 0), 0);  // plain interface: Down selects
  SendMessageW(cb, CB_SETEXTENDEDUI, TRUE, 0);
  hxSimKey(VK_DOWN);
  EXPECT_TRUE(SendMessageW(cb, CB_GETDROPPEDSTATE, 0, 0));  // extended interface: Down opens
  EXPECT_EQ(SendMessageW(cb, CB_GETCURSEL, 0, 0), 0);
}

TEST_F(ControlsTest, OwnerDrawnComboMeasuresAndDraws) {
  g_measureHeight = 21;
  std::vector<UINT> drawn;
  g_drawn = &drawn;
  HWND cb = make(L"ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 32, 10, 10, 120, 200);
  EXPECT_EQ(SendMessageW(cb, CB_GETITEMHEIGHT, 0, 0), 21);
  EXPECT_EQ(SendMessageW(cb, CB_GETITEMHEIGHT, WPARAM(-1), 0), 21);
  SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"a"));
  SendMessageW(cb, CB_SETCURSEL, 0, 0);
  UpdateWindow(cb);
  EXPECT_EQ(drawn, (std::vector<UINT>{0}));
}

TEST_F(ControlsTest, ListBoxWithVariableHeightsAndTopIndex) {
  g_measureHeight = 30;
  HWND lb = make(L"ListBox", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY, 40, 10, 10, 100, 100);
  for (int i = 0; i < 6; ++i) SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"x"));
  SendMessageW(lb, LB_SETITEMHEIGHT, 2, 10);
  RECT r;
  SendMessageW(lb, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r));
  EXPECT_EQ(r.top, 70);
  SendMessageW(lb, LB_SETTOPINDEX, 2, 0);
  SendMessageW(lb, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r));
  EXPECT_EQ(r.top, 10);
  EXPECT_EQ(SendMessageW(lb, LB_GETTOPINDEX, 0, 0), 2);
  hxSimClick(lb, 5, 15);  // item 3 at the new top
  EXPECT_EQ(SendMessageW(lb, LB_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(codes(WM_COMMAND).back(), UINT(LBN_SELCHANGE));
}

TEST_F(ControlsTest, ReportListViewHitTestsSubItems) {
  HWND lv = make(WC_LISTVIEWW, LVS_REPORT, 50, 0, 0, 300, 200);
  LVCOLUMNW col{LVCF_WIDTH | LVCF_TEXT, 0, 80, const_cast<wchar_t*>(L"Name")};
  SendMessageW(lv, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&col));
  col.cx = 120;
  col.pszText = const_cast<wchar_t*>(L"Value");
  SendMessageW(lv, LVM_INSERTCOLUMNW, 1, reinterpret_cast<LPARAM>(&col));
  for (int i = 0; i < 3; ++i) {
    LVITEMW it{LVIF_TEXT | LVIF_PARAM, i, 0, 0, 0, const_cast<wchar_t*>(L"row")};
    it.lParam = 100 + i;
    SendMessageW(lv, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&it));
  }
  RECT sub{LVIR_BOUNDS, 1, 0, 0};
  SendMessageW(lv, LVM_GETSUBITEMRECT, 2, reinterpret_cast<LPARAM>(&sub));
  EXPECT_EQ(sub.left, 80);
  EXPECT_EQ(sub.right, 200);
  LVHITTESTINFO ht{};
  ht.pt = {sub.left + 5, sub.top + 2};
  EXPECT_EQ(SendMessageW(lv, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&ht)), 2);
  EXPECT_EQ(ht.iSubItem, 1);
  notes.clear();
  hxSimClick(lv, sub.left + 5, sub.top + 2);
  EXPECT_EQ(SendMessageW(lv, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), 2);
  auto n = codes(WM_NOTIFY);
  EXPECT_NE(std::find(n.begin(), n.end(), UINT(LVN_ITEMCHANGED)), n.end());
  EXPECT_NE(std::find(n.begin(), n.end(), UINT(NM_CLICK)), n.end());
}

TEST_F(ControlsTest, TreeExpandsSelectsAndHitTests) {
  HWND tv = make(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_LINESATROOT, 60, 0, 0, 200, 200);
  TVINSERTSTRUCTW is{TVI_ROOT, TVI_LAST, {TVIF_TEXT, nullptr, 0, 0, const_cast<wchar_t*>(L"root")}};
  HTREEITEM root = reinterpret_cast<HTREEITEM>(SendMessageW(tv, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&is)));
  is.hParent = root;
  is.item.pszText = const_cast<wchar_t*>(L"leaf");
  HTREEITEM leaf = reinterpret_cast<HTREEITEM>(SendMessageW(tv, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&is)));
  EXPECT_EQ(SendMessageW(tv, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root)), reinterpret_cast<LRESULT>(leaf));
  SendMessageW(tv, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(leaf));  // expands the parent
  EXPECT_TRUE(SendMessageW(tv, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(root), TVIS_EXPANDED));
  g_notifyReply = 1;  // the owner vetoes the collapse
  SendMessageW(tv, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(root));
  EXPECT_TRUE(SendMessageW(tv, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(root), TVIS_EXPANDED));
  g_notifyReply = 0;
  SendMessageW(tv, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(root));
  EXPECT_EQ(SendMessageW(tv, TVM_GETNEXTITEM, TVGN_CARET, 0), reinterpret_cast<LRESULT>(root));  // the caret moved up
}

TEST_F(ControlsTest, TabSelectionCanBeVetoed) {
  HWND tab = make(WC_TABCONTROLW, 0, 70, 0, 0, 300, 200);
  TCITEMW it{TCIF_TEXT, 0, 0, const_cast<wchar_t*>(L"First")};
  SendMessageW(tab, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&it));
  it.pszText = const_cast<wchar_t*>(L"Second");
  SendMessageW(tab, TCM_INSERTITEMW, 1, reinterpret_cast<LPARAM>(&it));
  EXPECT_EQ(SendMessageW(tab, TCM_GETCURSEL, 0, 0), 0);
  RECT r;
  SendMessageW(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
  g_notifyReply = 1;
  hxSimClick(tab, r.left + 2, r.top + 2);
  EXPECT_EQ(SendMessageW(tab, TCM_GETCURSEL, 0, 0), 0);
  g_notifyReply = 0;
  hxSimClick(tab, r.left + 2, r.top + 2);
  EXPECT_EQ(SendMessageW(tab, TCM_GETCURSEL, 0, 0), 1);
  RECT area{0, 0, 300, 200};
  SendMessageW(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  EXPECT_GT(area.top, 20);
}

TEST_F(ControlsTest, SpinStaysInRangeAndUpdatesItsBuddy) {
  HWND edit = make(L"Edit", 0, 80);
  HWND spin = make(UPDOWN_CLASSW, UDS_SETBUDDYINT, 81, 120, 10, 16, 24);
  SendMessageW(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
  SendMessageW(spin, UDM_SETRANGE, 0, MAKELPARAM(3, 1));  // upper 3, lower 1
  SendMessageW(spin, UDM_SETPOS, 0, MAKELPARAM(2, 0));
  for (int i = 0; i < 4; ++i) hxSimClick(spin, 8, 2);  // upper half: up
  EXPECT_EQ(LOWORD(SendMessageW(spin, UDM_GETPOS, 0, 0)), 3);
  wchar_t buf[16];
  GetWindowTextW(edit, buf, 16);
  EXPECT_STREQ(buf, L"3");
  g_notifyReply = 1;  // UDN_DELTAPOS vetoed
  hxSimClick(spin, 8, 20);
  EXPECT_EQ(LOWORD(SendMessageW(spin, UDM_GETPOS, 0, 0)), 3);
}

TEST_F(ControlsTest, SliderKeysScrollTheParent) {
  HWND s = make(TRACKBAR_CLASSW, 0, 90, 0, 0, 200, 30);
  SendMessageW(s, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
  hxSimFocus(s);
  hxSimKey(VK_RIGHT);
  hxSimKey(VK_END);
  EXPECT_EQ(SendMessageW(s, TBM_GETPOS, 0, 0), 10);
  EXPECT_EQ(codes(WM_HSCROLL), (std::vector<UINT>{TB_LINEDOWN, TB_ENDTRACK, TB_BOTTOM, TB_ENDTRACK}));
}

TEST_F(ControlsTest, ToolTipShowsAfterItsDelayAndPops) {
  HWND target = make(L"Static", SS_NOTIFY, 95);
  HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
  TOOLINFOW ti{sizeof ti, TTF_IDISHWND, parent, reinterpret_cast<UINT_PTR>(target)};
  ti.lpszText = const_cast<wchar_t*>(L"A tip");
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 300);
  MSG m{target, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3)};
  SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
  hxClockAdvance(299);
  EXPECT_FALSE(hxToolTipShown(tip, nullptr));
  hxClockAdvance(1);
  std::wstring text;
  EXPECT_TRUE(hxToolTipShown(tip, &text));
  EXPECT_EQ(text, L"A tip");
  hxClockAdvance(5000);
  EXPECT_FALSE(hxToolTipShown(tip, nullptr));
}

TEST_F(ControlsTest, DialogNavigationWithTabEnterAndEscape) {
  HxDlgItem items[] = {{L"Edit", 100, L"", WS_VISIBLE | WS_TABSTOP, 10, 10, 100, 20},
                       {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 40, 60, 24},
                       {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP, 80, 40, 60, 24}};
  HxDlgTemplate tmpl{500, L"Test", 0, 200, 100, items, 3};
  struct Seen {
    static INT_PTR proc(HWND h, UINT msg, WPARAM w, LPARAM) {
      if (msg == WM_COMMAND) {
        SetWindowLongPtrW(h, DWLP_USER, LONG_PTR(LOWORD(w)));
        return TRUE;
      }
      return msg == WM_INITDIALOG;
    }
  };
  HWND dlg = CreateDialogIndirectParamW(nullptr, &tmpl, parent, Seen::proc, 0);
  ASSERT_TRUE(dlg);
  // Input passes the dialog manager as the message loop would.
  // (The framework's own hook, when installed, comes back afterwards.)
  HxPreTranslateHook framework = hxSetPreTranslateHook([](MSG* m) -> BOOL {
    HWND root = GetAncestor(m->hwnd, GA_ROOT);
    return IsDialogMessageW(root, m);
  });
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 100));
  hxSimKey(VK_TAB);
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDOK));
  hxSimFocus(GetDlgItem(dlg, 100));
  hxSimKey(VK_RETURN);
  EXPECT_EQ(GetWindowLongPtrW(dlg, DWLP_USER), IDOK);  // Enter pressed the default button
  hxSimKey(VK_ESCAPE);
  EXPECT_EQ(GetWindowLongPtrW(dlg, DWLP_USER), IDCANCEL);
  hxSetPreTranslateHook(framework);
}

}  // namespace
