// The base of property pages that let the user pick in the drawing while
// their dialog is open: before the pick the page hides itself and every
// window between it and the host's main window and activates the main
// window; afterwards it brings the same windows back.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AfxDialog.h"

class AFX_EXT_CLASS CHxUiPropertyPage : public CPropertyPage {
  DECLARE_DYNAMIC(CHxUiPropertyPage)
 public:
  // The caption id and the structure size are not used (callers pass 0
  // and 52): the page has no caption string and a page structure of 52
  // bytes.
  explicit CHxUiPropertyPage(UINT templateId, UINT captionId = 0, DWORD size = 52);
  BOOL Create(UINT templateId, CWnd* parent) override;
  // The host application's main window.
  virtual CWnd* AppMainWindow();

 protected:
  void DoDataExchange(CDataExchange* dx) override {}
  // Call before starting the host's point or object prompt.
  void BeginEditorCommand();
  // Call afterwards; FALSE hides the chain again instead of showing it.
  void CompleteEditorCommand(int restoreDialogs = TRUE);
  // Call when the user cancelled: the windows come back and the page cancels.
  void CancelEditorCommand();
  // Hides or restores the chain: the page, its parent and so on, up to but
  // not including the main window, or up to the first window without a
  // parent.
  void MakeDialogsVisible(int show);
  DECLARE_MESSAGE_MAP()
};

#pragma GCC visibility pop
