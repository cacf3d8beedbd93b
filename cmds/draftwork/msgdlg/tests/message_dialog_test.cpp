// The module's message dialog: its height follows its lines, the buttons
// sit in the band below them, and it is answered by keyboard and mouse as
// a user would.
#include <gtest/gtest.h>

#include <functional>

#include "DraftworkDialogs.h"
#include "HxMessageDlg.h"
#include "HxWinDriver.h"
#include "NameMessages.h"
#include "hxui.h"

namespace {

int D(int n) { return HyUiGetCtrlDPISize(n); }

class MessageDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { registerDraftworkDialogTemplates(); }
  void TearDown() override {
    AfxClearModalHandlers();
    unregisterDraftworkDialogTemplates();
    hxWinReset();
  }
  // Runs the dialog; body acts while it is open (the default handling
  // ends what is still open afterwards).
  static INT_PTR show(CHxMessageDlg& dlg, const std::function<void()>& body) {
    AfxPushModalHandler([&](CWnd*) { body(); });
    return dlg.DoModal();
  }
  static CRect rectOf(CHxMessageDlg& dlg, int id) {
    CRect r;
    dlg.GetDlgItem(id)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
  }
  static int defaultId(CHxMessageDlg& dlg) { return LOWORD(dlg.GetDefID()); }
  static int focusId() {
    CWnd* f = CWnd::GetFocus();
    return f ? f->GetDlgCtrlID() : 0;
  }
};

TEST(MessageLayout, TextBottomAddsGapsAndIconRoomAfterTheLastLine) {
  struct Case {
    std::vector<int> heights;
    bool icon;
    int expected;
  } cases[] = {
      {{}, true, D(10)},  // no line: no icon room either
      {{14}, false, D(10) + 14 + 2 * D(5)},
      {{14}, true, D(10) + 14 + D(30)},
      {{17, 28}, true, D(10) + 17 + 2 * D(5) + 28 + D(30)},
      {{17, 28}, false, D(10) + 17 + 2 * D(5) + 28 + 2 * D(5)},
  };
  for (const Case& c : cases) EXPECT_EQ(hxMessageTextBottom(D(10), c.heights, D(5), c.icon), c.expected);
  EXPECT_EQ(hxMessageContentHeight(D(20)), D(20) + D(35));
}

TEST_F(MessageDlgTest, HeightFollowsTheLinesAndButtonsSitInTheBand) {
  CHxMessageDlg dlg;
  dlg.setTitle(L"Block - Unsupported Characters");
  dlg.addMessage(L"The name contains unsupported characters.", true);
  dlg.addMessage(L"The following characters are not supported:\n    \\ < > / ? \" : ; * | , = `", false);
  CRect client, ok, cancel, window;
  CString caption;
  show(dlg, [&] {
    dlg.GetClientRect(&client);
    dlg.GetWindowText(caption);
    ok = rectOf(dlg, IDOK);
    cancel = rectOf(dlg, IDCANCEL);
  });
  EXPECT_EQ(caption, L"Block - Unsupported Characters");
  // Emphasised line (one line of the 15-pixel font), two plain lines.
  int expected = hxMessageContentHeight(hxMessageTextBottom(D(10), {D(15) + 2, 2 * (D(12) + 2)}, D(5), true));
  EXPECT_EQ(dlg.contentHeight(), expected);
  EXPECT_EQ(client.Height(), expected);
  EXPECT_EQ(cancel.bottom, expected - D(5));
  EXPECT_EQ(ok.bottom, expected - D(5));
  EXPECT_EQ(cancel.right, client.Width() - D(5));
  EXPECT_EQ(ok.right, cancel.left - 2);
}

TEST_F(MessageDlgTest, LinesAreDrawnInOrderWithTheirColoursBesideTheIcon) {
  CHxMessageDlg dlg;
  dlg.addMessage(L"first", true);
  dlg.setEmphasisColor(RGB(255, 0, 0));  // later lines only
  dlg.addMessage(L"second", true);
  dlg.addMessage(L"third", false);
  EXPECT_EQ(dlg.lineColor(0), COLORREF(8192000));
  EXPECT_EQ(dlg.lineColor(1), RGB(255, 0, 0));
  std::vector<HxGdiOp> texts;
  bool icon = false;
  show(dlg, [&] {
    std::function<void(const std::vector<HxGdiOp>&)> walk = [&](const std::vector<HxGdiOp>& ops) {
      for (const HxGdiOp& op : ops) {
        if (op.op == "DrawText") texts.push_back(op);
        if (op.op == "DrawIcon" && op.rc.left == D(10) && op.rc.top == D(10)) icon = true;
        walk(op.nested);
      }
    };
    walk(hxLastPaint(dlg.m_hWnd));
  });
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, L"first");
  EXPECT_EQ(texts[0].color, COLORREF(8192000));
  EXPECT_EQ(texts[1].color, RGB(255, 0, 0));
  EXPECT_EQ(texts[2].text, L"third");
  EXPECT_EQ(texts[2].color, ::GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(texts[0].rc.left, D(50));
  EXPECT_LT(texts[0].rc.top, texts[1].rc.top);
  EXPECT_TRUE(icon);
}

TEST_F(MessageDlgTest, WithoutLinesTheDialogIsMarginAndBand) {
  CHxMessageDlg dlg;
  show(dlg, [] {});
  EXPECT_EQ(dlg.contentHeight(), D(10) + D(35));
}

struct KeyCase {
  const char* name;
  bool showOk;
  bool closable;
  UINT key;
  INT_PTR expected;
  bool stillOpen;
};

class MessageDlgKeys : public MessageDlgTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MessageDlgKeys, AnswerAsTheUserPresses) {
  const KeyCase& c = GetParam();
  CHxMessageDlg dlg;
  dlg.addMessage(L"Continue?", true);
  dlg.setShowOk(c.showOk);
  dlg.setClosable(c.closable);
  bool open = false;
  INT_PTR r = show(dlg, [&] {
    hxSimKey(c.key);
    open = dlg.m_hWnd && dlg.ContinueModal();
    if (open) hxSimClickWindow(dlg.GetDlgItem(IDCANCEL)->m_hWnd);
  });
  EXPECT_EQ(open, c.stillOpen);
  EXPECT_EQ(r, c.expected);
}

const KeyCase kKeyCases[] = {
    {"EnterPressesOk", true, true, VK_RETURN, IDOK, false},
    {"EscapeCancels", true, true, VK_ESCAPE, IDCANCEL, false},
    {"EscapeIgnoredWhenNotClosable", true, false, VK_ESCAPE, IDCANCEL, true},
    {"EnterPressesCancelWhenOkIsHidden", false, true, VK_RETURN, IDCANCEL, false},
};
INSTANTIATE_TEST_SUITE_P(Keys, MessageDlgKeys, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.name); });

TEST_F(MessageDlgTest, HiddenOkLeavesCancelAloneAtTheRightAsDefault) {
  CHxMessageDlg dlg;
  dlg.addMessage(L"The name must be at least one character long.", true);
  dlg.setShowOk(false);
  dlg.setCancelText(L"&Close");
  CRect client, cancel;
  int def = 0, focus = 0;
  bool okVisible = true;
  CString text;
  show(dlg, [&] {
    dlg.GetClientRect(&client);
    cancel = rectOf(dlg, IDCANCEL);
    def = defaultId(dlg);
    focus = focusId();
    okVisible = dlg.GetDlgItem(IDOK)->IsWindowVisible() != FALSE;
    dlg.GetDlgItem(IDCANCEL)->GetWindowText(text);
  });
  EXPECT_FALSE(okVisible);
  EXPECT_EQ(cancel.right, client.Width() - D(5));
  EXPECT_EQ(def, IDCANCEL);
  EXPECT_EQ(focus, IDCANCEL);
  EXPECT_EQ(text, L"&Close");
}

TEST_F(MessageDlgTest, CloseCommandIsRefusedWhenNotClosable) {
  for (bool closable : {false, true}) {
    CHxMessageDlg dlg;
    dlg.setClosable(closable);
    bool open = false;
    INT_PTR r = show(dlg, [&] {
      dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
      hxPumpMessages();
      open = dlg.m_hWnd && dlg.ContinueModal();
      if (open) dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(open, !closable);
    EXPECT_EQ(r, closable ? IDCANCEL : IDOK);
  }
}

TEST_F(MessageDlgTest, CheckBoxIsShownOnlyWhenAskedAndTogglesByMouseAndSpace) {
  CHxMessageDlg plain;
  bool visible = true;
  show(plain, [&] { visible = plain.GetDlgItem(CHxMessageDlg::IDC_CHECK)->IsWindowVisible() != FALSE; });
  EXPECT_FALSE(visible);

  CHxMessageDlg dlg;
  dlg.addMessage(L"Edit source objects?", true);
  dlg.setShowCheck(true);
  dlg.setCheckText(L"Do not show this again");
  CRect check;
  int state = -1;
  show(dlg, [&] {
    CWnd* box = dlg.GetDlgItem(CHxMessageDlg::IDC_CHECK);
    check = rectOf(dlg, CHxMessageDlg::IDC_CHECK);
    hxSimClickWindow(box->m_hWnd);  // on
    hxSimFocus(box->m_hWnd);
    hxSimKey(VK_SPACE);  // off
    hxSimKey(VK_SPACE);  // on
    state = int(box->SendMessage(BM_GETCHECK));
    hxSimClickWindow(dlg.GetDlgItem(IDOK)->m_hWnd);
  });
  EXPECT_EQ(state, BST_CHECKED);
  EXPECT_TRUE(dlg.isChecked());
  EXPECT_EQ(check.bottom, dlg.contentHeight() - D(5));
}

TEST_F(MessageDlgTest, ACheckedBoxTakesTheFocusWhenDefaultsAreLeftAlone) {
  CHxMessageDlg dlg;
  dlg.setShowCheck(true);
  dlg.setChecked(true);
  dlg.setSetDefaultButton(false);
  int focus = 0;
  show(dlg, [&] { focus = focusId(); });
  EXPECT_EQ(focus, CHxMessageDlg::IDC_CHECK);
  EXPECT_TRUE(dlg.isChecked());
}

TEST_F(MessageDlgTest, FocusOnTheHiddenButtonKeepsEnterFromAnswering) {
  CHxMessageDlg dlg;
  dlg.setSetDefaultButton(false);
  dlg.setFocusHiddenButton();
  bool open = false;
  int focus = 0;
  INT_PTR r = show(dlg, [&] {
    focus = focusId();
    hxSimKey(VK_RETURN);
    open = dlg.m_hWnd && dlg.ContinueModal();
    hxSimClickWindow(dlg.GetDlgItem(IDOK)->m_hWnd);
  });
  EXPECT_EQ(focus, CHxMessageDlg::IDC_HIDDEN_DEFAULT);
  EXPECT_TRUE(open);
  EXPECT_EQ(r, IDOK);
}

TEST_F(MessageDlgTest, TabbingToCancelSurvivesARepaint) {
  CHxMessageDlg dlg;
  dlg.addMessage(L"Replace?", true);
  INT_PTR r = show(dlg, [&] {
    hxSimKey(VK_TAB);
    dlg.Invalidate();
    dlg.UpdateWindow();
    hxSimKey(VK_RETURN);
  });
  EXPECT_EQ(r, IDCANCEL);
}

TEST_F(MessageDlgTest, ALongOkCaptionWidensTheButton) {
  CHxMessageDlg dlg;
  dlg.setOkText(L"Convert all the selected objects");
  CRect ok, cancel;
  show(dlg, [&] {
    ok = rectOf(dlg, IDOK);
    cancel = rectOf(dlg, IDCANCEL);
  });
  EXPECT_EQ(ok.Width(), hxTextExtent(nullptr, L"Convert all the selected objects").cx);
  EXPECT_EQ(ok.right, cancel.left - 2);
}

TEST_F(MessageDlgTest, SizeSettingGivesTheWidth) {
  CHxMessageDlg dlg;
  dlg.setSize(500, 110);
  dlg.addMessage(L"One line", true);
  CRect window;
  show(dlg, [&] { dlg.GetWindowRect(&window); });
  EXPECT_EQ(window.Width(), 500);
}

TEST_F(MessageDlgTest, NameMessagesUseTheCloseButtonOnly) {
  CString title, cancel;
  int indent = 0;
  bool okVisible = true;
  AfxPushModalHandler([&](CWnd* w) {
    auto* dlg = static_cast<CHxMessageDlg*>(w);
    w->GetWindowText(title);
    w->GetDlgItem(IDCANCEL)->GetWindowText(cancel);
    okVisible = w->GetDlgItem(IDOK)->IsWindowVisible() != FALSE;
    indent = dlg->textIndent();
  });
  EXPECT_EQ(showEmptyNameMessage(L"块 - 文字长度"), IDCANCEL);
  EXPECT_EQ(title, L"块 - 文字长度");
  EXPECT_EQ(cancel, L"关闭(&C)");
  EXPECT_FALSE(okVisible);
  EXPECT_EQ(indent, D(10));

  AfxPushModalHandler([&](CWnd* w) {
    w->GetWindowText(title);
    indent = static_cast<CHxMessageDlg*>(w)->textIndent();
  });
  EXPECT_EQ(showInvalidNameMessage(3), IDCANCEL);
  EXPECT_EQ(title, L"视图 - 不支持的字符");
  EXPECT_EQ(indent, D(50));
  AfxPushModalHandler([&](CWnd* w) { w->GetWindowText(title); });
  showInvalidNameMessage(7);
  EXPECT_EQ(title, L"");
}

}  // namespace
