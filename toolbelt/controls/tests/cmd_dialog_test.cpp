// The command dialog base: controls following the dialog's size, and the
// controls' state kept in the profile.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "CLmSystem.h"
#include "HxUiCmdDialog.h"
#include "HxWinDriver.h"

namespace {

enum { IDC_A = 1001, IDC_B, IDC_C, IDC_D, IDC_E, IDC_EDIT = 1101, IDC_CHECK, IDC_COMBO, IDC_LIST, IDC_LIST2 };

const HxDlgItem kItems[] = {
    {L"Static", IDC_A, L"a", WS_VISIBLE, 10, 10, 100, 20},
    {L"Static", IDC_B, L"b", WS_VISIBLE, 10, 40, 100, 20},
    {L"Static", IDC_C, L"c", WS_VISIBLE, 10, 70, 100, 20},
    {L"Static", IDC_D, L"d", WS_VISIBLE, 10, 100, 100, 20},
    {L"Static", IDC_E, L"e", WS_VISIBLE, 10, 130, 100, 20},
    {L"Edit", IDC_EDIT, L"", WS_VISIBLE | WS_TABSTOP, 150, 10, 100, 20},
    {L"Button", IDC_CHECK, L"Check", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 150, 40, 100, 20},
    {L"ComboBox", IDC_COMBO, L"", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN | CBS_HASSTRINGS, 150, 70, 100, 200},
    {L"ListBox", IDC_LIST, L"", WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS, 150, 100, 100, 60},
    {L"ListBox", IDC_LIST2, L"", WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS, 260, 100, 30, 60},
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 150, 170, 60, 24},
    {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP, 220, 170, 60, 24},
};
const HxDlgTemplate kTemplate{7001, L"Command", WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, 300, 200, kItems,
                              int(std::size(kItems))};

class TestDialog : public CHxUiCmdDialog {
 public:
  TestDialog() : CHxUiCmdDialog(7001) {}
  using CHxUiCmdDialog::LoadControlStatus;
  using CHxUiCmdDialog::SaveControlStatus;
  // Runs the dialog; body sees it open, then it is cancelled.
  void run(const std::function<void()>& body) {
    AfxPushModalHandler([&](CWnd*) {
      body();
      EndDialog(IDCANCEL);
    });
    DoModal();
  }
  CRect itemRect(int id) {
    CRect r;
    GetDlgItem(id)->GetWindowRect(&r);
    ScreenToClient(&r);
    return r;
  }
  CComboBox& combo() { return *static_cast<CComboBox*>(GetDlgItem(IDC_COMBO)); }
  CListBox& list(int id = IDC_LIST) { return *static_cast<CListBox*>(GetDlgItem(id)); }
};

class CmdDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("toolbelt_cmddlg_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    setenv("HXAD_CONFIG_DIR", dir.c_str(), 1);
    hxRegistryReload();
    hxrxStartup();
    hxRegisterDialogTemplate(nullptr, &kTemplate);
  }
  void TearDown() override {
    hxWinReset();
    std::filesystem::remove_all(dir);
  }
  // A value of the dialog's key, "" when missing.
  static CString stored(const wchar_t* path) {
    CHxEdRegistry root = CHxEdRegistry::RegDialogSettingRoot();
    CHxEdRegistry key;
    CString text;
    if (root.openSubKey(L"TESTCMD_DLG", key) == 0) key.GetValueS(path, text);
    return text;
  }
  static void store(const wchar_t* path, const wchar_t* text) {
    CHxEdRegistry root = CHxEdRegistry::RegDialogSettingRoot();
    CHxEdRegistry key;
    ASSERT_EQ(root.openSubKey(L"TESTCMD_DLG", key), 0);
    ASSERT_EQ(key.SetValueS(path, text), 0);
  }
  std::filesystem::path dir;
};

struct LayoutCase {
  int flags;
  int dx, dy;           // growth of the client area
  CRect expected;       // the control's rectangle afterwards (from 10,y,110,y+20)
};

TEST_F(CmdDialogTest, ControlsFollowTheSizeByTheirFractions) {
  // Rows: a control at (10, 10)-(110, 30) registered with the flags.
  const LayoutCase cases[] = {
      {40, 90, 30, CRect(10, 10, 140, 30)},    // stretch x by a third
      {65, 90, 30, CRect(70, 10, 170, 30)},    // move x by two thirds
      {3, 90, 30, CRect(100, 40, 200, 60)},    // move both by the whole change
      {41, 90, 30, CRect(40, 10, 170, 30)},    // move and stretch x by a third each
      {49, 90, 30, CRect(55, 10, 155, 30)},    // half wins over third
      {40, -5, 0, CRect(10, 10, 109, 30)},     // trunc(-5 / 3) = -1
      {17, -5, 0, CRect(8, 10, 108, 30)},      // trunc(-5 / 2) = -2
      {12, 30, 30, CRect(10, 10, 140, 60)},    // stretch both by the whole change
  };
  for (const LayoutCase& c : cases) {
    TestDialog dlg;
    dlg.run([&] {
      dlg.setDialogLayout(kHxDialogSizeWidth | kHxDialogSizeHeight);
      dlg.setControlLayout(IDC_A, c.flags);
      dlg.setControlLayout(4242, 3);  // no such control: nothing recorded
      hxSimResize(dlg.m_hWnd, WMSZ_BOTTOMRIGHT, c.dx, c.dy);
      EXPECT_EQ(dlg.itemRect(IDC_A), c.expected) << "flags " << c.flags << " dx " << c.dx;
      // Back to the first size: back to the first places.
      hxSimResize(dlg.m_hWnd, WMSZ_BOTTOMRIGHT, -c.dx, -c.dy);
      EXPECT_EQ(dlg.itemRect(IDC_A), CRect(10, 10, 110, 30));
    });
  }
}

TEST_F(CmdDialogTest, LaterRegistrationsAddActionsAndKeepTheFirstRectangle) {
  TestDialog dlg;
  dlg.run([&] {
    dlg.setDialogLayout(kHxDialogSizeWidth | kHxDialogSizeHeight);
    dlg.setControlLayout(IDC_B, 40);
    dlg.GetDlgItem(IDC_B)->MoveWindow(0, 0, 5, 5);
    dlg.setControlLayout(IDC_B, 2);
    hxSimResize(dlg.m_hWnd, WMSZ_BOTTOMRIGHT, 90, 12);
    EXPECT_EQ(dlg.itemRect(IDC_B), CRect(10, 52, 140, 72));
  });
}

TEST_F(CmdDialogTest, TheLayoutModeHoldsTheDirectionsItDoesNotAllow) {
  struct Case {
    int mode;
    int dw, dh;  // expected change of the window size after dragging 40, 25
  } cases[] = {{kHxDialogSizeWidth, 40, 0}, {kHxDialogSizeHeight, 0, 25}, {0, 0, 0}, {12, 40, 25}};
  for (const Case& c : cases) {
    TestDialog dlg;
    dlg.run([&] {
      dlg.setDialogLayout(c.mode);
      CRect before, after;
      dlg.GetWindowRect(&before);
      hxSimResize(dlg.m_hWnd, WMSZ_BOTTOMRIGHT, 40, 25);
      dlg.GetWindowRect(&after);
      EXPECT_EQ(after.Width() - before.Width(), c.dw) << "mode " << c.mode;
      EXPECT_EQ(after.Height() - before.Height(), c.dh) << "mode " << c.mode;
    });
  }
}

TEST_F(CmdDialogTest, ControlStateMakesTheRoundTripThroughTheProfile) {
  {
    TestDialog dlg;
    dlg.run([&] {
      ASSERT_TRUE(dlg.setRegKey(L"TESTCMD_DLG"));
      dlg.setControlid(IDC_EDIT, kHxCtrlStateValue | kHxCtrlStateEnabled);
      dlg.setControlid(IDC_CHECK, kHxCtrlStateValue | kHxCtrlStateVisible);
      dlg.setControlid(IDC_COMBO, kHxCtrlStateItems | kHxCtrlStateValue);
      dlg.setControlid(IDC_LIST, kHxCtrlStateItems | kHxCtrlStateValue);
      dlg.setControlid(4242, 15);  // no such control: skipped
      hxSimFocus(dlg.GetDlgItem(IDC_EDIT)->m_hWnd);
      hxSimType(L"plan");
      hxSimClick(dlg.GetDlgItem(IDC_CHECK)->m_hWnd, 5, 5);
      dlg.GetDlgItem(IDC_CHECK)->ShowWindow(SW_HIDE);
      dlg.GetDlgItem(IDC_EDIT)->EnableWindow(FALSE);
      for (const wchar_t* s : {L"One", L"Two", L"Three"}) dlg.combo().AddString(s);
      dlg.combo().SetCurSel(1);
      for (const wchar_t* s : {L"Left", L"Right"}) dlg.list().AddString(s);
      dlg.list().SetCurSel(1);
      EXPECT_TRUE(dlg.SaveControlStatus());
    });
  }
  EXPECT_EQ(stored(L"Values\\Control#1101_WindowText"), L"plan");
  EXPECT_EQ(stored(L"Values\\Button#1102_Checked"), L"True");
  EXPECT_EQ(stored(L"Visible\\Control#1102_Visible"), L"False");
  EXPECT_EQ(stored(L"Enable\\Control#1101_Enable"), L"False");
  EXPECT_EQ(stored(L"Items\\ComBox#1103_Item#2"), L"Three");
  EXPECT_EQ(stored(L"Items\\ListBox#1104_Item#0"), L"Left");
  EXPECT_EQ(stored(L"Items\\ComBoxGetCurSel"), L"Two");
  EXPECT_EQ(stored(L"Items\\ComBox#1103_GetCurSel"), L"Two");
  TestDialog again;
  again.run([&] {
    again.setRegKey(L"TESTCMD_DLG");
    again.setControlid(IDC_EDIT, kHxCtrlStateValue | kHxCtrlStateEnabled);
    again.setControlid(IDC_CHECK, kHxCtrlStateValue | kHxCtrlStateVisible);
    again.setControlid(IDC_COMBO, kHxCtrlStateItems | kHxCtrlStateValue);
    again.setControlid(IDC_LIST, kHxCtrlStateItems | kHxCtrlStateValue);
    EXPECT_TRUE(again.LoadControlStatus());
    CString text;
    again.GetDlgItemText(IDC_EDIT, text);
    EXPECT_EQ(text, L"plan");
    EXPECT_FALSE(again.GetDlgItem(IDC_EDIT)->IsWindowEnabled());
    EXPECT_EQ(again.IsDlgButtonChecked(IDC_CHECK), BST_CHECKED);
    EXPECT_FALSE(again.GetDlgItem(IDC_CHECK)->IsWindowVisible());
    EXPECT_EQ(again.combo().GetCount(), 3);
    EXPECT_EQ(again.combo().GetCurSel(), 1);
    EXPECT_EQ(again.list().GetCount(), 2);
    EXPECT_EQ(again.list().GetCurSel(), 1);
  });
}

TEST_F(CmdDialogTest, ASavedShorterListDropsTheItemsItNoLongerHas) {
  for (int count : {3, 2}) {
    TestDialog dlg;
    dlg.run([&] {
      dlg.setRegKey(L"TESTCMD_DLG");
      dlg.setControlid(IDC_COMBO, kHxCtrlStateItems);
      for (int i = 0; i < count; ++i) dlg.combo().AddString(i == 0 ? L"First" : L"More");
      dlg.SaveControlStatus();
    });
  }
  EXPECT_EQ(stored(L"Items\\ComBox#1103_Item#2"), L"");
  TestDialog dlg;
  dlg.run([&] {
    dlg.setRegKey(L"TESTCMD_DLG");
    dlg.setControlid(IDC_COMBO, kHxCtrlStateItems);
    dlg.LoadControlStatus();
    EXPECT_EQ(dlg.combo().GetCount(), 2);
  });
}

TEST_F(CmdDialogTest, StoredTextsAreReadAsAUserWouldHaveLeftThem) {
  store(L"Values\\Button#1102_Checked", L"true");
  store(L"Items\\ListBox#1104_Item#0", L"x");
  store(L"Items\\ListBox#1104_Item#1", L"***none***");  // ends the list
  store(L"Items\\ListBox#1104_Item#2", L"y");
  store(L"Values\\Control#1103_WindowText", L"Ab");
  store(L"Values\\Control#1105_WindowText", L"zzz");
  store(L"Enable\\Control#1101_Enable", L"1");  // not "True": disabled
  TestDialog dlg;
  dlg.run([&] {
    dlg.setRegKey(L"TESTCMD_DLG");
    dlg.setControlid(IDC_CHECK, kHxCtrlStateValue);
    dlg.setControlid(IDC_LIST, kHxCtrlStateItems);
    dlg.setControlid(IDC_COMBO, kHxCtrlStateValue);
    dlg.setControlid(IDC_LIST2, kHxCtrlStateValue);
    dlg.setControlid(IDC_EDIT, kHxCtrlStateEnabled);
    dlg.setControlid(IDC_EDIT, kHxCtrlStateValue);  // the first flags stay
    dlg.combo().AddString(L"Abc");
    dlg.combo().AddString(L"Ab");
    dlg.list(IDC_LIST2).AddString(L"keep");
    dlg.list(IDC_LIST2).SetCurSel(0);
    dlg.LoadControlStatus();
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_CHECK), BST_CHECKED);
    EXPECT_EQ(dlg.list().GetCount(), 1);
    EXPECT_EQ(dlg.combo().GetCurSel(), 0);  // the first item the text begins
    EXPECT_EQ(dlg.list(IDC_LIST2).GetCurSel(), 0);
    EXPECT_FALSE(dlg.GetDlgItem(IDC_EDIT)->IsWindowEnabled());
    // Saved while the dialog is hidden, every control counts as hidden.
    dlg.setControlid(IDC_A, kHxCtrlStateVisible);
    dlg.ShowWindow(SW_HIDE);
    dlg.SaveControlStatus();
  });
  EXPECT_EQ(stored(L"Visible\\Control#1001_Visible"), L"False");
}

TEST_F(CmdDialogTest, WithoutAKeyNothingIsReadOrWritten) {
  TestDialog dlg;
  dlg.run([&] {
    dlg.setControlid(IDC_EDIT, kHxCtrlStateValue);
    dlg.SetDlgItemText(IDC_EDIT, L"kept");
    EXPECT_TRUE(dlg.LoadControlStatus());
    EXPECT_TRUE(dlg.SaveControlStatus());
    CString text;
    dlg.GetDlgItemText(IDC_EDIT, text);
    EXPECT_EQ(text, L"kept");
  });
  EXPECT_EQ(stored(L"Values\\Control#1101_WindowText"), L"");
  CRuntimeClass* rc = RUNTIME_CLASS(CHxUiCmdDialog);
  std::unique_ptr<CObject> made(rc->CreateObject());
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CHxUiDialog)));
}

}  // namespace
