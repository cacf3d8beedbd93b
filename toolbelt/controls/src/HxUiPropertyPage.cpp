#include "HxUiPropertyPage.h"

#include <vector>

#include "HxEdHostWindows.h"

IMPLEMENT_DYNAMIC(CHxUiPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CHxUiPropertyPage, CPropertyPage)
END_MESSAGE_MAP()

CHxUiPropertyPage::CHxUiPropertyPage(UINT templateId, UINT, DWORD) : CPropertyPage(templateId, 0, 52) {}

BOOL CHxUiPropertyPage::Create(UINT templateId, CWnd* parent) { return CDialog::Create(templateId, parent); }

CWnd* CHxUiPropertyPage::AppMainWindow() {
  CWinApp* app = hxedGetHxadWinApp();
  return app ? app->m_pMainWnd : nullptr;
}

void CHxUiPropertyPage::BeginEditorCommand() { MakeDialogsVisible(FALSE); }

void CHxUiPropertyPage::CompleteEditorCommand(int restoreDialogs) { MakeDialogsVisible(restoreDialogs); }

void CHxUiPropertyPage::CancelEditorCommand() {
  MakeDialogsVisible(TRUE);
  CPropertyPage::OnCancel();
}

void CHxUiPropertyPage::MakeDialogsVisible(int show) {
  CWnd* main = AppMainWindow();
  HWND mainHwnd = main ? main->m_hWnd : nullptr;
  // The chain, from the page upward.
  std::vector<HWND> chain;
  for (HWND h = m_hWnd; h && h != mainHwnd; h = ::GetParent(h)) chain.push_back(h);
  if (!show) {
    if (mainHwnd) {
      ::EnableWindow(mainHwnd, TRUE);
      ::SetActiveWindow(mainHwnd);
    }
    for (HWND h : chain) ::ShowWindow(h, SW_HIDE);
    return;
  }
  std::vector<BOOL> enabled;
  for (HWND h : chain) enabled.push_back(::IsWindowEnabled(h));
  for (size_t i = chain.size(); i-- > 0;) {
    if (!::IsWindow(chain[i])) continue;
    ::ShowWindow(chain[i], SW_RESTORE);
    ::EnableWindow(chain[i], enabled[i]);
  }
}
