#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "HxUiAnswers.h"
#include "HxUiDialog.h"
#include "HxUiNavDialog.h"
#include "HxUiTaskDialog.h"
#include "HxUiPalette.h"
#include "Win32Registry.h"

namespace {

enum { IDC_NAME = 1001, IDC_FLAG = 1002, IDC_KIND = 1003, IDC_PICK = 1004, IDC_TAB = 1005, IDC_LEVEL = 1101 };

const HxDlgItem kItems[] = {
    {L"Edit", IDC_NAME, L"", WS_VISIBLE | WS_TABSTOP, 10, 10, 120, 20},
    {L"Button", IDC_FLAG, L"Flag", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 40, 100, 20},
    {L"ComboBox", IDC_KIND, L"", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 10, 70, 120, 200},
    {L"Button", IDC_PICK, L"Pick", WS_VISIBLE | WS_TABSTOP, 140, 10, 60, 24},
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 140, 150, 60, 24},
    {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP, 210, 150, 60, 24},
};
const HxDlgTemplate kTemplate{6001, L"Answers", 0, 300, 200, kItems, int(std::size(kItems))};

class AnswerDlg : public CHxUiDialog {
 public:
  AnswerDlg() : CHxUiDialog(6001) {}
  CString name;
  int flag = 0;
  int kind = -1;
  int picks = 0;
  BOOL OnInitDialog() override {
    CHxUiDialog::OnInitDialog();
    CComboBox* c = static_cast<CComboBox*>(GetDlgItem(IDC_KIND));
    c->AddString(L"Line");
    c->AddString(L"Arc");
    return TRUE;
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_NAME, name);
    DDX_Check(dx, IDC_FLAG, flag);
    DDX_CBIndex(dx, IDC_KIND, kind);
  }
  void OnPick() {
    // A pick in the drawing hides the dialog while the editor has the input.
    BeginEditorCommand();
    EXPECT_FALSE(IsWindowVisible());
    ++picks;
    CompleteEditorCommand(TRUE);
    EXPECT_TRUE(IsWindowVisible());
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AnswerDlg, CHxUiDialog)
  ON_BN_CLICKED(IDC_PICK, OnPick)
END_MESSAGE_MAP()

class HxUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hxRegistryReload();
    hxRegisterDialogTemplate(nullptr, &kTemplate);
    hxuiInstallScriptAnswers(
        [this](std::wstring& next) {
          if (input.empty()) return false;
          next = input.front();
          return true;
        },
        [this] { input.pop_front(); }, [this](const std::wstring& text) { echoed.push_back(text); });
  }
  void TearDown() override {
    hxuiRemoveScriptAnswers();
    hxWinReset();
  }
  std::deque<std::wstring> input;
  std::vector<std::wstring> echoed;
};

struct ParseCase {
  const wchar_t* text;
  HxUiDialogAnswer::Kind kind;
  int id;
  const wchar_t* value;
};

TEST_F(HxUiTest, AnswersParse) {
  const ParseCase cases[] = {
      {L"#1001=abc", HxUiDialogAnswer::kSet, 1001, L"abc"}, {L"#1001=", HxUiDialogAnswer::kSet, 1001, L""},
      {L"#1004", HxUiDialogAnswer::kClick, 1004, L""},       {L"#cancel", HxUiDialogAnswer::kClick, IDCANCEL, L""},
      {L"#OK=1", HxUiDialogAnswer::kInvalid, 0, L""},        {L"#foo", HxUiDialogAnswer::kInvalid, 0, L""},
      {L"#", HxUiDialogAnswer::kInvalid, 0, L""},            {L"#99999999999", HxUiDialogAnswer::kInvalid, 0, L""},
  };
  for (const ParseCase& c : cases) {
    HxUiDialogAnswer a = hxuiParseDialogAnswer(c.text);
    EXPECT_EQ(a.kind, c.kind) << c.text;
    if (c.kind != HxUiDialogAnswer::kInvalid) {
      EXPECT_EQ(a.id, c.id) << c.text;
      EXPECT_EQ(a.value, c.value) << c.text;
    } else {
      EXPECT_FALSE(a.error.empty()) << c.text;
    }
  }
}

TEST_F(HxUiTest, ScriptAnswersFillTheDialogThenPressItsButton) {
  input = {L"#1001=first name", L"#1002=on", L"#1003=arc", L"#1004", L"#9999=x", L"#OK", L"LINE"};
  AnswerDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.name, L"first name");
  EXPECT_EQ(dlg.flag, 1);
  EXPECT_EQ(dlg.kind, 1);
  EXPECT_EQ(dlg.picks, 1);
  EXPECT_EQ(echoed, (std::vector<std::wstring>{L"The dialog has no control 9999."}));
  EXPECT_EQ(input, (std::deque<std::wstring>{L"LINE"}));  // the command line keeps the rest
}

TEST_F(HxUiTest, WithoutAnswersTheDefaultButtonAnswers) {
  input = {L"LINE"};
  AnswerDlg dlg;
  dlg.name = L"kept";
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.name, L"kept");
  EXPECT_EQ(input.size(), 1u);
  input = {L"#CANCEL"};
  AnswerDlg other;
  EXPECT_EQ(other.DoModal(), IDCANCEL);
}

TEST_F(HxUiTest, MessageBoxesTakeANamedButton) {
  input = {L"#NO", L"#RETRY"};
  EXPECT_EQ(HxUiMessageBox(L"Title", L"Delete it?", MB_YESNO | MB_ICONQUESTION), IDNO);
  // #RETRY is no button of a Yes/No box: the default answers and the
  // answer stays for what follows.
  EXPECT_EQ(HxUiMessageBox(nullptr, L"Again?", MB_YESNO), IDYES);
  EXPECT_EQ(input.size(), 1u);
  EXPECT_EQ(echoed, (std::vector<std::wstring>{L"Delete it?", L"Again?"}));
}

TEST_F(HxUiTest, DialogDataIsKeptPerDialogName) {
  AnswerDlg a;
  a.SetDialogName(L"AnswerTest");
  EXPECT_TRUE(a.SetDialogData(L"Count", DWORD(7)));
  EXPECT_TRUE(a.SetDialogData(L"Text", L"seven"));
  AnswerDlg b;
  DWORD n = 0;
  EXPECT_FALSE(b.GetDialogData(L"Count", n));  // no name: no data
  b.SetDialogName(L"AnswerTest");
  EXPECT_TRUE(b.GetDialogData(L"Count", n));
  EXPECT_EQ(n, 7u);
  CString t;
  EXPECT_TRUE(b.GetDialogData(L"Text", t));
  EXPECT_EQ(t, L"seven");
  EXPECT_FALSE(b.GetDialogData(L"Text", n));  // another kind of value
  // A named dialog comes back where it was stored.
  AfxPushModalHandler([&](CWnd*) {
    b.SetWindowPos(nullptr, 40, 50, 330, 260, SWP_NOZORDER);
    b.StorePixelData();
  });
  b.DoModal();
  AnswerDlg c;
  c.SetDialogName(L"AnswerTest");
  AfxPushModalHandler([&](CWnd*) {
    CRect r;
    c.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(40, 50, 370, 310));
  });
  c.DoModal();
}

TEST_F(HxUiTest, AnchoredControlsFollowTheSizeByPercent) {
  struct Anchored : AnswerDlg {
    BOOL OnInitDialog() override {
      AnswerDlg::OnInitDialog();
      StretchControlXY(IDC_NAME, 100, 50);
      MoveControlX(IDOK, 33);
      EXPECT_FALSE(MoveControlX(4242, 100));
      return TRUE;
    }
  } dlg;
  AfxPushModalHandler([&](CWnd*) {
    CRect before, okBefore;
    dlg.GetDlgItem(IDC_NAME)->GetWindowRect(&before);
    dlg.GetDlgItem(IDOK)->GetWindowRect(&okBefore);
    hxSimResize(dlg.m_hWnd, WMSZ_BOTTOMRIGHT, 120, 80);
    CRect after, okAfter;
    dlg.GetDlgItem(IDC_NAME)->GetWindowRect(&after);
    dlg.GetDlgItem(IDOK)->GetWindowRect(&okAfter);
    EXPECT_EQ(after.Width() - before.Width(), 120);
    EXPECT_EQ(after.Height() - before.Height(), 40);
    EXPECT_EQ(okAfter.left - okBefore.left, 39);  // trunc(120 * 33 / 100)
  });
  dlg.DoModal();
}

TEST_F(HxUiTest, PaletteSetDocksFloatsAndShows) {
  CFrameWndEx frame;
  ASSERT_TRUE(frame.Create(nullptr, L"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1000, 700)));
  frame.EnableDocking(CBRS_ALIGN_ANY);
  CHyUiPaletteSet palette;
  palette.SetPaneId(59592);
  ASSERT_TRUE(palette.Create(L"Tools", WS_CHILD | WS_VISIBLE | 0x44, CRect(0, 0, 230, 450), &frame, 0x2E));
  EXPECT_EQ(palette.GetDlgCtrlID(), 59592);
  palette.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
  EXPECT_FALSE(frame.DockPane(&palette, AFX_IDW_DOCKBAR_TOP));  // not allowed there
  ASSERT_TRUE(frame.DockPane(&palette, AFX_IDW_DOCKBAR_LEFT));
  CRect r;
  palette.GetWindowRect(&r);
  EXPECT_EQ(r.Width(), 230);
  EXPECT_GE(frame.GetViewRect().left, 230);
  EXPECT_TRUE(palette.isVisible());
  palette.setVisible(false);
  EXPECT_FALSE(palette.isVisible());
  ASSERT_TRUE(palette.FloatPane(CRect(100, 100, 400, 135), DM_UNKNOWN, false));
  EXPECT_TRUE(palette.IsFloating());
  EXPECT_FALSE(palette.isVisible());
  palette.setVisible(true);
  EXPECT_TRUE(palette.isVisible());
  const auto& ev = palette.GetPaneEvents();
  EXPECT_EQ(ev.front(), L"create");
  EXPECT_NE(std::find(ev.begin(), ev.end(), L"dock:left"), ev.end());
  EXPECT_NE(std::find(ev.begin(), ev.end(), L"float"), ev.end());
}


TEST_F(HxUiTest, TaskDialogAnswersItsCommandLinkRadioAndVerification) {
  CHxUiTaskDialog task(L"The block exists.", L"Redefine the block?", L"Insert", TDCBF_CANCEL_BUTTON);
  task.AddCommandControl(201, L"Redefine");
  task.AddCommandControl(202, L"Keep it");
  task.AddRadioButton(301, L"This drawing");
  task.AddRadioButton(302, L"All drawings");
  task.SetVerificationCheckboxText(L"Always do this");
  input = {L"#302", L"#" + std::to_wstring(HXUI_TASK_VERIFICATION) + L"=on", L"#202"};
  EXPECT_EQ(task.DoModal(), 202);
  EXPECT_EQ(task.GetSelectedCommandControlID(), 202);
  EXPECT_EQ(task.GetSelectedRadioButtonID(), 302);
  EXPECT_TRUE(task.GetVerificationCheckboxState());
  // Unanswered, the first command link is the default.
  CHxUiTaskDialog again(L"", L"Again?", L"Insert", TDCBF_CANCEL_BUTTON);
  again.AddCommandControl(201, L"Redefine");
  again.AddCommandControl(202, L"Keep it");
  EXPECT_EQ(again.DoModal(), 201);
  EXPECT_EQ(again.GetSelectedRadioButtonID(), 0);
  // Escape closes it only when it may be cancelled.
  CHxUiTaskDialog plain(L"", L"Done.", L"Note", TDCBF_OK_BUTTON);
  AfxPushModalHandler([&](CWnd*) {
    hxSimKey(VK_ESCAPE);
    EXPECT_TRUE(plain.IsWindowVisible());
    hxSimKey(VK_RETURN);
  });
  EXPECT_EQ(plain.DoModal(), IDOK);
}

TEST_F(HxUiTest, NavDialogRefusesMissingFilesAndAddsTheExtension) {
  char dirTemplate[] = "/tmp/hxuinavXXXXXX";
  ASSERT_NE(mkdtemp(dirTemplate), nullptr);
  std::wstring dir(dirTemplate, dirTemplate + strlen(dirTemplate));
  FILE* f = fopen((std::string(dirTemplate) + "/plan.dwg").c_str(), "w");
  ASSERT_NE(f, nullptr);
  fclose(f);
  CNavDataArray data;
  CNavFilterArray filters;
  filters.AddFilter(L"Drawing", L"*.dwg");
  filters.AddFilter(L"Exchange", L"*.dxf");
  {
    CHxUiNavDialog open(data, filters);
    open.SetDialogCaption(L"Select File");
    open.SetDefaultInitialFolder(dir.c_str());
    open.SetDefaultExtension(L"*.dwg");
    // A missing file is refused with a message and the dialog stays open.
    input = {L"#1152=missing", L"#OK", L"#1152=plan", L"#1040=on", L"#OK"};
    EXPECT_EQ(open.DoModal(), IDOK);
    ASSERT_EQ(data.GetSize(), 1);
    EXPECT_EQ(data[0].GetText(), CString((dir + L"/plan.dwg").c_str()));
    EXPECT_TRUE(open.GetReadOnlyChosen());
    ASSERT_EQ(echoed.size(), 1u);
    EXPECT_NE(echoed[0].find(L"File not found."), std::wstring::npos);
  }
  echoed.clear();
  {
    // Saving over an existing file asks first; No keeps the dialog open.
    CHxUiNavDialog save(data, filters);
    save.ConvertFlagsToState(0x10000000);
    save.SetDefaultInitialFolder(dir.c_str());
    save.SetNoOtherExtensionsAllowed(TRUE);
    input = {L"#1152=plan.txt", L"#OK", L"#1152=plan.dwg", L"#OK", L"#NO", L"#1152=new.dwg", L"#OK"};
    EXPECT_EQ(save.DoModal(), IDOK);
    ASSERT_EQ(data.GetSize(), 1);
    EXPECT_EQ(data[0].GetText(), CString((dir + L"/new.dwg").c_str()));
    ASSERT_EQ(echoed.size(), 2u);
    EXPECT_NE(echoed[0].find(L"not one of"), std::wstring::npos);
    EXPECT_NE(echoed[1].find(L"already exists"), std::wstring::npos);
    EXPECT_TRUE(input.empty());
  }
  remove((std::string(dirTemplate) + "/plan.dwg").c_str());
  rmdir(dirTemplate);
}


// A file dialog whose owner looks a missing name up itself: asked
// before the dialog's own check, it keeps the dialog open without the
// dialog's "File not found." message.
class LookupNavDialog : public CHxUiNavDialog {
 public:
  using CHxUiNavDialog::CHxUiNavDialog;
  std::vector<CString> asked;
  BOOL OnFileNameOK() override {
    asked.push_back(m_data.GetSize() ? m_data[0].GetText() : CString());
    return asked.back().Find(L"missing") >= 0;
  }
};

TEST_F(HxUiTest, NavDialogAsksItsOwnerBeforeItsOwnCheck) {
  char dirTemplate[] = "/tmp/hxuinavXXXXXX";
  ASSERT_NE(mkdtemp(dirTemplate), nullptr);
  std::wstring dir(dirTemplate, dirTemplate + strlen(dirTemplate));
  std::string plan = std::string(dirTemplate) + "/plan.dwg";
  fclose(fopen(plan.c_str(), "w"));
  CNavDataArray data;
  CNavFilterArray filters;
  LookupNavDialog open(data, filters);
  open.SetDefaultInitialFolder(dir.c_str());
  // The owner keeps the missing name; an unknown one reaches the dialog's
  // own check; the existing one closes the dialog.
  input = {L"#1152=missing.dwg", L"#OK", L"#1152=other.dwg", L"#OK", L"#1152=plan.dwg", L"#OK"};
  EXPECT_EQ(open.DoModal(), IDOK);
  ASSERT_EQ(open.asked.size(), 3u);
  EXPECT_EQ(open.asked[0], CString((dir + L"/missing.dwg").c_str()));
  ASSERT_EQ(echoed.size(), 1u);
  EXPECT_NE(echoed[0].find(L"other.dwg\nFile not found."), std::wstring::npos) << echoed[0];
  ASSERT_EQ(data.GetSize(), 1);
  EXPECT_EQ(data[0].GetText(), CString((dir + L"/plan.dwg").c_str()));
  remove(plan.c_str());
  rmdir(dirTemplate);
}

TEST_F(HxUiTest, MessageBoxesNoAnswerNamesGoToTheHost) {
  std::vector<std::wstring> shown;
  hxuiInstallScriptAnswers(
      [this](std::wstring& next) {
        if (input.empty()) return false;
        next = input.front();
        return true;
      },
      [this] { input.pop_front(); }, [this](const std::wstring& text) { echoed.push_back(text); },
      [&](const wchar_t* caption, const wchar_t* text, unsigned int type) {
        shown.push_back(std::wstring(caption) + L": " + text);
        return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
      });
  input = {L"#YES"};
  EXPECT_EQ(HxUiMessageBox(L"Title", L"First?", MB_YESNO), IDYES);  // the script answers
  EXPECT_EQ(HxUiMessageBox(L"Title", L"Second?", MB_YESNO), IDNO);  // the host answers
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"Title: Second?"}));
  EXPECT_EQ(echoed, (std::vector<std::wstring>{L"First?"}));
}

}  // namespace
