#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AfxCtrls.h"
#include "AfxDialog.h"

namespace {

// A combo box that draws itself (reflected WM_DRAWITEM) and handles its
// own selection change (ON_CONTROL_REFLECT_EX lets the parent see it too).
class DrawnCombo : public CComboBox {
 public:
  std::vector<UINT> drawn;
  int reflectedChanges = 0;
  void DrawItem(LPDRAWITEMSTRUCT dis) override { drawn.push_back(dis->itemID); }
  void MeasureItem(LPMEASUREITEMSTRUCT mis) override { mis->itemHeight = 18; }

 protected:
  BOOL OnSelChange() {
    ++reflectedChanges;
    return FALSE;  // the parent is told as well
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DrawnCombo, CComboBox)
  ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

// A list control that vetoes item changes of its own (reflected notify).
class GuardedList : public CListCtrl {
 public:
  bool locked = false;

 protected:
  void OnItemChanging(NMHDR*, LRESULT* result) { *result = locked ? 1 : 0; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GuardedList, CListCtrl)
  ON_NOTIFY_REFLECT(LVN_ITEMCHANGING, OnItemChanging)
END_MESSAGE_MAP()

enum { IDC_NAME = 1001, IDC_COUNT = 1002, IDC_CHECK = 1003, IDC_COMBO = 1004, IDC_APPLY = 1005, IDC_LIST = 1006 };

const HxDlgItem kItems[] = {
    {L"Edit", IDC_NAME, L"", WS_VISIBLE | WS_TABSTOP, 10, 10, 120, 20},
    {L"Edit", IDC_COUNT, L"", WS_VISIBLE | WS_TABSTOP, 10, 40, 60, 20},
    {L"Button", IDC_CHECK, L"Check", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 70, 100, 20},
    {L"ComboBox", IDC_COMBO, L"", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 10, 100, 120, 200},
    {L"Button", IDC_APPLY, L"Apply", WS_VISIBLE | WS_TABSTOP, 140, 10, 60, 24},
    {L"SysListView32", IDC_LIST, L"", WS_VISIBLE | LVS_REPORT, 140, 40, 150, 100},
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 140, 150, 60, 24},
    {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP, 210, 150, 60, 24},
};
const HxDlgTemplate kTemplate{4711, L"Settings", 0, 320, 200, kItems, int(std::size(kItems))};

class SettingsDlg : public CDialog {
 public:
  SettingsDlg() : CDialog(4711) {}
  CString name = L"first";
  int count = 3;
  int checked = 0;
  int applied = 0;
  int comboChangesSeen = 0;
  std::vector<UINT> listNotes;
  DrawnCombo combo;
  GuardedList list;
  std::vector<UINT> keysSeen;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    combo.AddString(L"alpha");
    combo.AddString(L"beta");
    list.InsertColumn(0, L"Col", LVCFMT_LEFT, 100);
    list.InsertItem(0, L"row0");
    list.InsertItem(1, L"row1");
    return TRUE;
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN) keysSeen.push_back(UINT(msg->wParam));
    return CDialog::PreTranslateMessage(msg);
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_NAME, name);
    DDX_Text(dx, IDC_COUNT, count);
    DDV_MinMaxInt(dx, count, 1, 10);
    DDX_Check(dx, IDC_CHECK, checked);
    DDX_Control(dx, IDC_COMBO, combo);
    DDX_Control(dx, IDC_LIST, list);
  }
  void OnApply() { ++applied; }
  void OnComboChange() { ++comboChangesSeen; }
  void OnListClick(NMHDR* nm, LRESULT*) { listNotes.push_back(nm->code); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SettingsDlg, CDialog)
  ON_BN_CLICKED(IDC_APPLY, OnApply)
  ON_CBN_SELCHANGE(IDC_COMBO, OnComboChange)
  ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
END_MESSAGE_MAP()

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hxRegisterDialogTemplate(nullptr, &kTemplate);
    boxes.clear();
    hxSetMessageBoxHandler([this](HWND, const std::wstring& text, const std::wstring&, UINT type) {
      boxes.push_back(text);
      return hxMessageBoxDefaultAnswer(type);
    });
  }
  void TearDown() override {
    hxSetMessageBoxHandler(nullptr);
    AfxClearModalHandlers();
    hxWinReset();
  }
  std::vector<std::wstring> boxes;
};

TEST_F(FrameworkTest, ModalDialogDrivenByKeyboardAndMouse) {
  SettingsDlg dlg;
  AfxPushModalHandler([&](CWnd* wnd) {
    ASSERT_EQ(wnd, &dlg);
    // Values came in through data exchange.
    EXPECT_EQ(dlg.GetDlgItemInt(IDC_COUNT), 3u);
    hxSimFocus(dlg.GetDlgItem(IDC_NAME)->m_hWnd);
    dlg.SendDlgItemMessage(IDC_NAME, EM_SETSEL, 0, -1);
    hxSimType(L"second");
    hxSimClickWindow(dlg.GetDlgItem(IDC_CHECK)->m_hWnd);
    hxSimClickWindow(dlg.GetDlgItem(IDC_APPLY)->m_hWnd);
    ASSERT_TRUE(hxSimComboChoose(dlg.combo.m_hWnd, 1));
    // The owner-drawn combo box drew its entries through reflection.
    dlg.combo.UpdateWindow();
    EXPECT_FALSE(dlg.combo.drawn.empty());
    // A click on the list: the dialog hears NM_CLICK; the locked list
    // refuses to change its selection.
    dlg.list.locked = true;
    CRect row;
    dlg.list.GetItemRect(1, &row, LVIR_BOUNDS);
    hxSimClick(dlg.list.m_hWnd, row.left + 5, row.top + 2);
    EXPECT_EQ(dlg.list.GetSelectedCount(), 0u);
    hxSimFocus(dlg.GetDlgItem(IDC_COUNT)->m_hWnd);
    hxSimKey(VK_RETURN);  // the default button (OK)
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.name, L"second");
  EXPECT_EQ(dlg.checked, 1);
  EXPECT_EQ(dlg.applied, 1);
  EXPECT_EQ(dlg.combo.reflectedChanges, 1);
  EXPECT_EQ(dlg.comboChangesSeen, 1);
  EXPECT_EQ(dlg.listNotes, (std::vector<UINT>{NM_CLICK}));
  EXPECT_NE(std::find(dlg.keysSeen.begin(), dlg.keysSeen.end(), UINT(VK_RETURN)), dlg.keysSeen.end());
  EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(FrameworkTest, ValidationFailureKeepsTheDialogOpen) {
  SettingsDlg dlg;
  AfxPushModalHandler([&](CWnd*) {
    dlg.SetDlgItemText(IDC_COUNT, L"42");
    dlg.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(dlg.ContinueModal());  // out of range: the dialog stays
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_COUNT));
    dlg.SetDlgItemText(IDC_COUNT, L"abc");
    dlg.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(dlg.ContinueModal());
    hxSimKey(VK_ESCAPE);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(FrameworkTest, UnansweredDialogEndsWithItsDefaultButton) {
  SettingsDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // A dialog whose OK fails validation is cancelled instead.
  SettingsDlg bad;
  bad.count = 99;
  EXPECT_EQ(bad.DoModal(), IDCANCEL);
}

TEST_F(FrameworkTest, PropertySheetActivatesAndAppliesPages) {
  struct Page : CPropertyPage {
    explicit Page(const wchar_t* caption) : CPropertyPage(0u) { m_strCaption = caption; }
    int active = 0, applied = 0;
    bool refuseLeave = false;
    BOOL OnSetActive() override {
      ++active;
      return TRUE;
    }
    BOOL OnKillActive() override { return !refuseLeave; }
    BOOL OnApply() override {
      ++applied;
      return TRUE;
    }
  };
  Page a(L"General"), b(L"Display");
  CPropertySheet sheet(L"Options");
  sheet.AddPage(&a);
  sheet.AddPage(&b);
  AfxPushModalHandler([&](CWnd*) {
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    CTabCtrl* tab = sheet.GetTabControl();
    CRect r;
    tab->GetItemRect(1, &r);
    a.refuseLeave = true;
    hxSimClick(tab->m_hWnd, r.left + 2, r.top + 2);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);  // the page refused to be left
    a.refuseLeave = false;
    hxSimClick(tab->m_hWnd, r.left + 2, r.top + 2);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(b.IsWindowVisible());
    EXPECT_FALSE(a.IsWindowVisible());
    sheet.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(a.applied, 1);
  EXPECT_EQ(b.applied, 1);
  EXPECT_EQ(b.active, 1);
}

TEST_F(FrameworkTest, RuntimeClassesAndCollections) {
  CObject* w = RUNTIME_CLASS(CWnd)->CreateObject();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
  EXPECT_FALSE(w->IsKindOf(RUNTIME_CLASS(CDialog)));
  EXPECT_EQ(CRuntimeClass::FromName(L"CListCtrl"), RUNTIME_CLASS(CListCtrl));
  delete w;
  CStringArray a;
  a.Add(L"x");
  EXPECT_EQ(a[0], L"x");
  bool threw = false;
  try {
    (void)a.GetAt(1);
  } catch (CInvalidArgException* e) {
    threw = true;
    e->Delete();
  }
  EXPECT_TRUE(threw);
  CMap<int, int, CString, LPCWSTR> map;
  map[3] = L"three";
  CString v;
  EXPECT_TRUE(map.Lookup(3, v));
  EXPECT_EQ(v, L"three");
}

}  // namespace
