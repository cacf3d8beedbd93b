// Dialog answering wired to the host's own input: every session of the
// test harness answers dialogs and message boxes from the answers that
// follow, as the console does.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "AfxDialog.h"
#include "CLmSystem.h"
#include "HxEdTestHost.h"
#include "HxUiAnswers.h"
#include "HxWinDriver.h"
#include "hxed.h"
#include "hxui.h"

namespace {

const HxDlgItem kItems[] = {
    {L"Edit", 2001, L"", WS_VISIBLE | WS_TABSTOP, 10, 10, 120, 20},
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 40, 60, 24},
    {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP, 80, 40, 60, 24},
};
const HxDlgTemplate kTemplate{6101, L"Host answers", 0, 200, 80, kItems, int(std::size(kItems))};

class NameDlg : public CDialog {
 public:
  NameDlg() : CDialog(6101) {}
  CString name = L"start";

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 2001, name); }
};

class HostAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override { hxRegisterDialogTemplate(nullptr, &kTemplate); }
  void TearDown() override {
    hxUnregisterDialogTemplate(nullptr, 6101);
    hxWinReset();
  }
};

TEST_F(HostAnswersTest, ASessionAnswersFromItsInput) {
  HxEdTestHost host;
  CString name;
  INT_PTR result = 0;
  int box = 0;
  HxEdRunResult r = host.call(
      [&] {
        NameDlg dlg;
        result = dlg.DoModal();
        name = dlg.name;
        box = AfxMessageBox(L"Keep it?", MB_YESNO);
        wchar_t rest[64];
        hxedGetString(0, L"Next: ", rest, 64);
      },
      {L"#2001=typed", L"#9999", L"#OK", L"#NO", L"after"});
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(name, CString(L"typed"));
  EXPECT_EQ(box, IDNO);
  EXPECT_EQ(r.unreadAnswers, 0u);
  // The taken answers, the report of the bad one and the box's text are on
  // the command line.
  EXPECT_NE(r.transcript.find(L"#2001=typed\n"), std::wstring::npos) << r.transcript;
  EXPECT_NE(r.transcript.find(L"The dialog has no control 9999."), std::wstring::npos) << r.transcript;
  EXPECT_NE(r.transcript.find(L"Keep it?"), std::wstring::npos) << r.transcript;
  EXPECT_NE(r.transcript.find(L"Next: after"), std::wstring::npos) << r.transcript;
}

TEST_F(HostAnswersTest, UnansweredBoxesGoToTheHostsMessageBox) {
  HxEdTestHost host;
  host.answerMessageBoxes({IDNO});
  int box = 0;
  INT_PTR result = 0;
  HxEdRunResult r = host.call([&] {
    NameDlg dlg;
    result = dlg.DoModal();  // no answers: the default button
    box = AfxMessageBox(L"Replace?", MB_YESNO);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(box, IDNO);  // the harness answered it
  EXPECT_NE(r.transcript.find(L"[Replace?]"), std::wstring::npos) << r.transcript;
  // A host's own box takes a named button too.
  host.call([&] { box = hxuiTakeMessageBoxAnswer(MB_OKCANCEL); }, {L"#CANCEL"});
  EXPECT_EQ(box, IDCANCEL);
}

TEST_F(HostAnswersTest, ControlsHearTheKeysTheHostHoldsForAPick) {
  ASSERT_TRUE(hxuiFollowsHostKeys());
  HxEdTestHost host;
  // What Shift, Ctrl and Alt read as after each pick.
  std::vector<std::vector<bool>> held;
  auto look = [&] {
    held.push_back({GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetAsyncKeyState(VK_LMENU) < 0});
  };
  host.call(
      [&] {
        ads_point p;
        for (int i = 0; i < 3; ++i) {
          hxedGetPoint(nullptr, L"Point: ", p);
          look();
        }
      },
      {L"{shift}{pick}1,1", L"{ctrl}{alt}2,2", L"3,3"});
  EXPECT_EQ(held, (std::vector<std::vector<bool>>{{true, false, false}, {false, true, true}, {false, false, false}}));
}

}  // namespace
