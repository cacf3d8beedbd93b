// Menus and the system menu, the keyboard layout and key states, the
// list box's key questions to its owner, the parts of a combo box and a
// dialog that places the focus itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AfxCtrls.h"
#include "AfxDialog.h"
#include "AfxMenu.h"
#include "HxWinDriver.h"

namespace {

// ---- menus -----------------------------------------------------------------------------------

TEST(Menus, ItemsByCommandAndByPosition) {
  CMenu bar;
  ASSERT_TRUE(bar.CreateMenu());
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, 101, L"&Open");
  AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(file, MF_STRING, 103, L"E&xit");
  bar.AppendMenu(MF_POPUP, UINT_PTR(file), L"&File");
  bar.AppendMenu(MF_STRING, 200, L"&Help");

  EXPECT_EQ(bar.GetMenuItemCount(), 2);
  EXPECT_EQ(bar.GetSubMenu(0)->m_hMenu, file);
  EXPECT_EQ(bar.GetMenuItemID(0), UINT(-1));  // a pop-up has no command
  EXPECT_EQ(bar.GetMenuItemID(1), 200u);
  // A command is found inside the pop-ups too.
  CString text;
  EXPECT_EQ(bar.GetMenuString(103, text, MF_BYCOMMAND), 5);
  EXPECT_EQ(text, L"E&xit");
  EXPECT_EQ(bar.GetMenuState(0, MF_BYPOSITION), UINT(MF_POPUP | (3 << 8)));

  EXPECT_EQ(bar.EnableMenuItem(101, MF_GRAYED), UINT(MF_ENABLED));
  EXPECT_EQ(bar.EnableMenuItem(101, MF_ENABLED), UINT(MF_GRAYED));
  EXPECT_EQ(bar.CheckMenuItem(200, MF_CHECKED), UINT(MF_UNCHECKED));
  EXPECT_TRUE(bar.GetMenuState(200, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_EQ(bar.EnableMenuItem(999, MF_GRAYED), UINT(-1));

  bar.InsertMenu(103, MF_BYCOMMAND | MF_STRING, 102, L"&Save");
  EXPECT_EQ(GetMenuItemID(file, 2), 102u);
  bar.ModifyMenu(102, MF_BYCOMMAND | MF_STRING, 104, L"Save &As");
  EXPECT_EQ(GetMenuItemID(file, 2), 104u);
  // Deleting the pop-up's item destroys the pop-up; removing keeps it.
  HMENU help = CreatePopupMenu();
  bar.AppendMenu(MF_POPUP, UINT_PTR(help), L"More");
  EXPECT_TRUE(bar.RemoveMenu(2, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(help));
  DestroyMenu(help);
  EXPECT_TRUE(bar.DeleteMenu(0, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(file));
  EXPECT_TRUE(bar.DestroyMenu());
}

// What the user's ways of closing a window do, by what the window's
// system menu says.
struct CloseCase {
  const char* name;
  DWORD style;
  void (*change)(HWND);  // what the program does to the system menu
  bool closes;
};

void noChange(HWND) {}
void greyClose(HWND h) { EnableMenuItem(GetSystemMenu(h, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED); }
void deleteClose(HWND h) { DeleteMenu(GetSystemMenu(h, FALSE), SC_CLOSE, MF_BYCOMMAND); }
void greyThenRevert(HWND h) {
  greyClose(h);
  GetSystemMenu(h, TRUE);
}
void greyThroughTheFramework(HWND h) {
  CWnd* w = CWnd::FromHandle(h);
  w->GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
}

const CloseCase kCloseCases[] = {
    {"Standard", WS_OVERLAPPEDWINDOW, noChange, true},
    {"Greyed", WS_OVERLAPPEDWINDOW, greyClose, false},
    {"Deleted", WS_OVERLAPPEDWINDOW, deleteClose, false},
    {"Reverted", WS_OVERLAPPEDWINDOW, greyThenRevert, true},
    {"GreyedByTheFramework", WS_OVERLAPPEDWINDOW, greyThroughTheFramework, false},
    {"NoSystemMenu", WS_OVERLAPPED | WS_CAPTION, noChange, false},
};

class SystemMenuClose : public ::testing::TestWithParam<CloseCase> {
 protected:
  void TearDown() override { hxWinReset(); }
  HWND make() {
    static bool registered = false;
    if (!registered) {
      WNDCLASSW wc{0, DefWindowProcW, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, L"HxPlainTop"};
      RegisterClassW(&wc);
      registered = true;
    }
    HWND h = CreateWindowExW(0, L"HxPlainTop", L"top", GetParam().style | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                             nullptr, nullptr, nullptr);
    GetParam().change(h);
    return h;
  }
};

TEST_P(SystemMenuClose, CloseBoxAndAltF4FollowTheCloseItem) {
  const CloseCase& c = GetParam();
  HWND byBox = make();
  EXPECT_EQ(hxSimCloseBox(byBox), c.closes);
  EXPECT_EQ(IsWindow(byBox) == FALSE, c.closes);

  HWND byKey = make();
  hxSimFocus(byKey);
  hxSimKey(VK_F4, MK_ALT);
  EXPECT_EQ(IsWindow(byKey) == FALSE, c.closes);
  EXPECT_GE(GetKeyState(VK_MENU), 0);  // Alt is let go after the key
}

INSTANTIATE_TEST_SUITE_P(Styles, SystemMenuClose, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemMenu, StandardItemsFollowTheStyles) {
  HWND h = CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 100, 100, nullptr, nullptr,
                           nullptr, nullptr);
  HMENU m = GetSystemMenu(h, FALSE);
  ASSERT_TRUE(IsMenu(m));
  EXPECT_EQ(GetSystemMenu(h, FALSE), m);  // one copy per window
  EXPECT_NE(GetMenuState(m, SC_MOVE, MF_BYCOMMAND), UINT(-1));
  EXPECT_NE(GetMenuState(m, SC_CLOSE, MF_BYCOMMAND), UINT(-1));
  EXPECT_EQ(GetMenuState(m, SC_SIZE, MF_BYCOMMAND), UINT(-1));      // no sizing frame
  EXPECT_EQ(GetMenuState(m, SC_MAXIMIZE, MF_BYCOMMAND), UINT(-1));  // no maximize box
  EXPECT_FALSE(hxSimSystemCommand(h, SC_SIZE));
  DestroyWindow(h);
  EXPECT_FALSE(IsMenu(m));  // the copy goes with its window
  hxWinReset();
}

// ---- keyboard layout and key states -----------------------------------------------------------

TEST(Keyboard, VirtualKeysScanCodesAndCharacters) {
  const struct {
    UINT code;
    UINT type;
    UINT result;
  } cases[] = {
      {'A', MAPVK_VK_TO_VSC, 0x1E},
      {VK_RETURN, MAPVK_VK_TO_VSC, 0x1C},
      {VK_F12, MAPVK_VK_TO_VSC, 0x58},
      {0x1E, MAPVK_VSC_TO_VK, 'A'},
      {0x2A, MAPVK_VSC_TO_VK, VK_SHIFT},
      {0x36, MAPVK_VSC_TO_VK, VK_SHIFT},  // right Shift: the generic key
      {0x2A, MAPVK_VSC_TO_VK_EX, VK_LSHIFT},
      {0x36, MAPVK_VSC_TO_VK_EX, VK_RSHIFT},
      {0x48, MAPVK_VSC_TO_VK, VK_NUMPAD8},  // shared with Up: the number pad's
      {'A', MAPVK_VK_TO_CHAR, L'A'},
      {VK_OEM_COMMA, MAPVK_VK_TO_CHAR, L','},
      {VK_DECIMAL, MAPVK_VK_TO_CHAR, L'.'},
      {VK_F1, MAPVK_VK_TO_CHAR, 0},
      {0xFF, MAPVK_VK_TO_VSC, 0},
      {'A', 9, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MapVirtualKeyW(c.code, c.type), c.result) << std::hex << c.code << " type " << c.type;
}

// The host's held keys, as its hook answers them.
int g_heldByHost = 0;
SHORT hostHolds(int vk) { return vk == g_heldByHost ? SHORT(0x8000) : 0; }

TEST(Keyboard, KeyStatesAnswerFromInputAndFromTheHost) {
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  HxKeyStateHook before = hxSetKeyStateHook(hostHolds);
  g_heldByHost = VK_SHIFT;
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
  EXPECT_GE(GetKeyState(VK_CONTROL), 0);
  g_heldByHost = 0;
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  EXPECT_EQ(hxSetKeyStateHook(before), &hostHolds);

  // While a key's message is handled the modifiers it came with are down;
  // the left and right keys count as the modifier.
  static std::vector<bool> shiftSeen;
  shiftSeen.clear();
  WNDCLASSW wc{0, [](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
                 if (msg == WM_KEYDOWN) shiftSeen.push_back(GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_LSHIFT) < 0);
                 return DefWindowProcW(h, msg, w, l);
               },
               0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, L"HxShiftWatch"};
  RegisterClassW(&wc);
  HWND h = CreateWindowExW(0, L"HxShiftWatch", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 20, nullptr, nullptr, nullptr,
                           nullptr);
  hxSimFocus(h);
  hxSimKey('A', MK_SHIFT);
  hxSimKey('A');
  EXPECT_EQ(shiftSeen, (std::vector<bool>{true, false}));
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  hxWinReset();
}

// ---- the list box asks its owner about keys ----------------------------------------------------

// The owner's answer to WM_VKEYTOITEM / WM_CHARTOITEM, and what it was asked.
LRESULT g_keyAnswer = -1;
std::vector<UINT> g_keysAsked;

LRESULT CALLBACK keyOwnerProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_VKEYTOITEM || msg == WM_CHARTOITEM) {
    g_keysAsked.push_back(LOWORD(w));
    return g_keyAnswer;
  }
  return DefWindowProcW(h, msg, w, l);
}

struct KeyCase {
  const char* name;
  LRESULT answer;
  int selectedAfterDown;  // from entry 1
};

const KeyCase kKeyCases[] = {
    {"Handled", -2, 1},
    {"Default", -1, 2},
    {"MovesToAnEntry", 4, 4},
};

class ListBoxKeys : public ::testing::TestWithParam<KeyCase> {
 protected:
  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      WNDCLASSW wc{0, keyOwnerProc, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, L"HxKeyOwner"};
      RegisterClassW(&wc);
      registered = true;
    }
    g_keysAsked.clear();
    owner = CreateWindowExW(0, L"HxKeyOwner", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr, nullptr,
                            nullptr);
  }
  void TearDown() override { hxWinReset(); }
  HWND list(DWORD style) {
    HWND lb = CreateWindowExW(0, L"ListBox", L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 200, owner,
                              reinterpret_cast<HMENU>(intptr_t(5)), nullptr, nullptr);
    for (const wchar_t* t : {L"ant", L"bee", L"cat", L"dog", L"eel"})
      SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    SendMessageW(lb, LB_SETCURSEL, 1, 0);
    hxSimFocus(lb);
    return lb;
  }
  HWND owner = nullptr;
};

TEST_P(ListBoxKeys, TheOwnersAnswerDecides) {
  g_keyAnswer = GetParam().answer;
  HWND lb = list(LBS_WANTKEYBOARDINPUT | LBS_HASSTRINGS);
  hxSimKey(VK_DOWN);
  EXPECT_EQ(g_keysAsked, (std::vector<UINT>{VK_DOWN}));
  EXPECT_EQ(SendMessageW(lb, LB_GETCURSEL, 0, 0), GetParam().selectedAfterDown);
}

INSTANTIATE_TEST_SUITE_P(Answers, ListBoxKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListBoxKeys, OnlyAListThatWantsKeysAsks) {
  g_keyAnswer = -2;
  HWND lb = list(LBS_HASSTRINGS);
  hxSimKey(VK_DOWN);
  EXPECT_TRUE(g_keysAsked.empty());
  EXPECT_EQ(SendMessageW(lb, LB_GETCURSEL, 0, 0), 2);
}

TEST_F(ListBoxKeys, AListWithoutTextsAsksAboutCharacters) {
  g_keyAnswer = 3;
  HWND lb = list(LBS_OWNERDRAWFIXED);
  hxSimKey('Z');
  EXPECT_EQ(g_keysAsked, (std::vector<UINT>{L'z'}));
  EXPECT_EQ(SendMessageW(lb, LB_GETCURSEL, 0, 0), 3);
}

// A framework list box answers the key itself (the owner's WM_VKEYTOITEM
// comes back to it).
class JumpingList : public CListBox {
 public:
  int VKeyToItem(UINT key, UINT) override { return key == VK_END ? 0 : key == VK_HOME ? -2 : -1; }
};

enum { IDC_JUMP = 300, IDC_FIRST = 301, IDC_SECOND = 302 };

const HxDlgItem kKeyItems[] = {
    {L"ListBox", IDC_JUMP, L"", WS_VISIBLE | WS_TABSTOP | LBS_WANTKEYBOARDINPUT | LBS_HASSTRINGS, 10, 10, 100, 100},
    {L"Edit", IDC_FIRST, L"", WS_VISIBLE | WS_TABSTOP, 120, 10, 100, 20},
    {L"Edit", IDC_SECOND, L"", WS_VISIBLE | WS_TABSTOP, 120, 40, 100, 20},
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 120, 80, 60, 24},
    {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP, 190, 80, 60, 24},
};
const HxDlgTemplate kKeyTemplate{4712, L"Keys", 0, 260, 120, kKeyItems, int(std::size(kKeyItems))};

class KeysDlg : public CDialog {
 public:
  KeysDlg() : CDialog(4712) {}
  JumpingList list;
  bool placeFocus = false;
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    for (const wchar_t* t : {L"one", L"two", L"three"}) list.AddString(t);
    list.SetCurSel(1);
    if (!placeFocus) return TRUE;
    GetDlgItem(IDC_SECOND)->SetFocus();
    return FALSE;
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_JUMP, list); }
};

class DialogKeys : public ::testing::Test {
 protected:
  void SetUp() override { hxRegisterDialogTemplate(nullptr, &kKeyTemplate); }
  void TearDown() override {
    AfxClearModalHandlers();
    hxWinReset();
  }
};

TEST_F(DialogKeys, AFrameworkListAnswersItsOwnKeys) {
  KeysDlg dlg;
  std::vector<int> seen;
  AfxPushModalHandler([&](CWnd*) {
    hxSimFocus(dlg.list.m_hWnd);
    hxSimKey(VK_END);  // the list answers entry 0
    seen.push_back(dlg.list.GetCurSel());
    hxSimKey(VK_HOME);  // handled: nothing moves
    seen.push_back(dlg.list.GetCurSel());
    hxSimKey(VK_DOWN);  // the list's own handling
    seen.push_back(dlg.list.GetCurSel());
    hxSimKey(VK_ESCAPE);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 1}));
}

TEST_F(DialogKeys, InitialFocusIsTheFirstTabStopUnlessTheDialogPlacedIt) {
  for (bool place : {false, true}) {
    KeysDlg dlg;
    dlg.placeFocus = place;
    int focusId = 0;
    AfxPushModalHandler([&](CWnd* w) {
      focusId = ::GetDlgCtrlID(::GetFocus());
      EXPECT_TRUE(::IsChild(w->m_hWnd, ::GetFocus()));
      hxSimKey(VK_ESCAPE);
    });
    dlg.DoModal();
    EXPECT_EQ(focusId, place ? IDC_SECOND : IDC_JUMP) << "placed by the dialog: " << place;
  }
}

// ---- the parts of a combo box ------------------------------------------------------------------

class ComboParts : public ::testing::Test {
 protected:
  void SetUp() override {
    parent = CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr, nullptr,
                             nullptr);
  }
  void TearDown() override { hxWinReset(); }
  HWND combo(DWORD kind) {
    HWND cb = CreateWindowExW(0, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | kind | CBS_HASSTRINGS, 10, 10, 150, 200,
                              parent, reinterpret_cast<HMENU>(intptr_t(9)), nullptr, nullptr);
    for (const wchar_t* t : {L"red", L"green", L"blue"}) SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    return cb;
  }
  HWND parent = nullptr;
};

TEST_F(ComboParts, InfoNamesTheEditAndListWindows) {
  const struct {
    DWORD kind;
    bool hasEdit;
    bool listIsChild;
  } cases[] = {{CBS_DROPDOWN, true, false}, {CBS_DROPDOWNLIST, false, false}, {CBS_SIMPLE, true, true}};
  for (const auto& c : cases) {
    HWND cb = combo(c.kind);
    COMBOBOXINFO info{};
    EXPECT_FALSE(GetComboBoxInfo(cb, &info));  // the size must be given
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(cb, &info));
    EXPECT_EQ(info.hwndCombo, cb);
    EXPECT_EQ(info.hwndItem != nullptr, c.hasEdit);
    ASSERT_NE(info.hwndList, nullptr);
    EXPECT_EQ((GetWindowLongW(info.hwndList, GWL_STYLE) & WS_CHILD) != 0, c.listIsChild);
    EXPECT_EQ(SendMessageW(info.hwndList, LB_GETCOUNT, 0, 0), 3);
    if (info.hwndItem) {
      EXPECT_EQ(GetParent(info.hwndItem), cb);
    }
    DestroyWindow(cb);
    EXPECT_FALSE(IsWindow(info.hwndList));  // the parts go with the combo box
  }
}

TEST_F(ComboParts, TheEditPartAndTheComboShareTheirText) {
  HWND cb = combo(CBS_DROPDOWN);
  COMBOBOXINFO info{sizeof info};
  ASSERT_TRUE(GetComboBoxInfo(cb, &info));
  SendMessageW(cb, CB_SETCURSEL, 2, 0);
  wchar_t text[32] = {};
  GetWindowTextW(info.hwndItem, text, 32);
  EXPECT_STREQ(text, L"blue");
  SetWindowTextW(info.hwndItem, L"green");
  GetWindowTextW(cb, text, 32);
  EXPECT_STREQ(text, L"green");
  EXPECT_EQ(SendMessageW(cb, CB_GETCURSEL, 0, 0), 1);
}

TEST_F(ComboParts, TheDroppedListShowsAndAClickChooses) {
  HWND cb = combo(CBS_DROPDOWNLIST);
  COMBOBOXINFO info{sizeof info};
  ASSERT_TRUE(GetComboBoxInfo(cb, &info));
  EXPECT_FALSE(IsWindowVisible(info.hwndList));
  hxSimFocus(cb);
  hxSimKey(VK_DOWN, MK_ALT);
  EXPECT_TRUE(SendMessageW(cb, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_TRUE(IsWindowVisible(info.hwndList));
  ASSERT_TRUE(GetComboBoxInfo(cb, &info));
  EXPECT_EQ(info.stateButton, DWORD(STATE_SYSTEM_PRESSED));
  RECT row;
  ASSERT_NE(SendMessageW(info.hwndList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row)), LB_ERR);
  hxSimClick(info.hwndList, row.left + 5, (row.top + row.bottom) / 2);
  EXPECT_EQ(SendMessageW(cb, CB_GETCURSEL, 0, 0), 1);
  EXPECT_FALSE(SendMessageW(cb, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_FALSE(IsWindowVisible(info.hwndList));
}

}  // namespace
