// A module whose commands open a dialog and a message box, for the
// end-to-end test of dialog answering in the console: DLGTEST opens a
// dialog with a name edit (1001), a check box (1002), a list (1003) and OK
// and Cancel, and prints what it closed with; DLGASK asks a yes/no question.
#include "AfxDialog.h"
#include "AfxCtrls.h"
#include "EdCommandStack.h"
#include "HxRxApp.h"
#include "Win32Module.h"
#include "hxed.h"

// Built for the tests only: never one of the system's modules.
HX_TEST_MODULE_MARK;

namespace {

const UINT kDialogId = 4100;

const HxDlgItem kItems[] = {
    {L"Edit", 1001, L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 10, 10, 160, 20},
    {L"Button", 1002, L"Keep", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 40, 160, 20},
    {L"ComboBox", 1003, L"", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 10, 70, 160, 120},
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 110, 75, 23},
    {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 95, 110, 75, 23},
};
const HxDlgTemplate kTemplate = {kDialogId, L"Dialog test", 0, 180, 140, kItems, int(sizeof kItems / sizeof kItems[0])};

class CNameDialog : public CDialog {
 public:
  CNameDialog() : CDialog(kDialogId) {}
  CString m_name = L"first";
  BOOL m_keep = FALSE;
  int m_kind = 0;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CComboBox* kinds = static_cast<CComboBox*>(GetDlgItem(1003));
    for (const wchar_t* k : {L"Line", L"Arc", L"Circle"}) kinds->AddString(k);
    UpdateData(FALSE);
    return TRUE;
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, 1001, m_name);
    DDX_Check(dx, 1002, m_keep);
    DDX_CBIndex(dx, 1003, m_kind);
  }
};

void dialogCommand() {
  CNameDialog dlg;
  INT_PTR r = dlg.DoModal();
  hxutPrintf(L"DLGTEST %s: name=%s keep=%d kind=%d\n", r == IDOK ? L"OK" : L"Cancel", dlg.m_name.GetString(),
             int(dlg.m_keep), dlg.m_kind);
}

void askCommand() {
  int r = AfxMessageBox(L"Replace the name?", MB_YESNO | MB_ICONQUESTION);
  hxutPrintf(L"DLGASK answered %s\n", r == IDYES ? L"Yes" : r == IDNO ? L"No" : L"?");
}

class CDlgModApp : public HxRxArxApp {
 public:
  CDlgModApp() {
    addCommandEntry({L"HXDLG_GROUP", L"DLGTEST", nullptr, 0, kCmdModal, &dialogCommand});
    addCommandEntry({L"HXDLG_GROUP", L"DLGASK", nullptr, 0, kCmdModal, &askCommand});
  }
  int onInitApp(void* pkt) override {
    hxRegisterDialogTemplate(nullptr, &kTemplate);
    return HxRxArxApp::onInitApp(pkt);
  }
  int onUnloadApp(void* pkt) override {
    hxUnregisterDialogTemplate(nullptr, kDialogId);
    return HxRxArxApp::onUnloadApp(pkt);
  }
  void onRegisterComponents() override {}
};

CDlgModApp theApp;

}  // namespace

extern "C" __attribute__((visibility("default"))) int hxrxEntryPoint(OdUInt32 msg, void* pkt) {
  return theApp.dispatch(msg, pkt);
}
