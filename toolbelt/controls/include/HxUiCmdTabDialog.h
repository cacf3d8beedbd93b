// Bases of the tabbed command dialogs: the main dialog holding the tab
// control and its pages, and the pages. Controls of both follow the size by
// percentages of its change; control state is kept in the profile as the
// command dialogs keep it (HxUiCmdDialog.h).
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include <map>
#include <memory>

#include "HxUiCmdDialog.h"

// Sent by the main dialog to a page before it first moves it: the page
// records its client rectangle as the one its layout is computed from.
#define WM_HX_RECORD_ORG_RECT (WM_USER + 1025)

// One control that follows the size: its rectangle when registered, the
// actions (kHxLayoutMoveX ...) and each action's percentage.
struct HxPercentLayout {
  int id = 0;
  CRect rect;
  int actions = 0;
  long moveX = 0, moveY = 0, stretchX = 0, stretchY = 0;
};
typedef std::map<int, std::unique_ptr<HxPercentLayout>> HxPercentLayouts;

class AFX_EXT_CLASS CHxUiCmdTabMainDialog : public CHxUiTabMainDialog {
  DECLARE_DYNCREATE(CHxUiCmdTabMainDialog)
 public:
  explicit CHxUiCmdTabMainDialog(UINT templateId = 0, CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr);
  ~CHxUiCmdTabMainDialog() override;

  void setDialogLayout(int mode);
  // Records a control with the actions of flags and no percentages; a
  // control already recorded stays as it is.
  void setControlLayout(int id, int flags);
  // Sets a control's state flags (a later call replaces them).
  void setControlid(int id, int flags);
  // The key name below the profile's "Dialogs"; opened by each load and save.
  void setRegKey(const wchar_t* name);
  CHyUiTabChildDialog* getActiveTabChild();
  // Fits every page into the tab control's display area.
  void RePositionTabPage();
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnSizing(UINT side, LPRECT proposed);
  BOOL PreTranslateMessage(MSG* msg) override;

  // TRUE when the dialog's key could be opened.
  virtual BOOL LoadControlStatus();
  virtual BOOL SaveControlStatus();

 protected:
  // FALSE when the dialog has no such control. A control keeps the
  // rectangle of its first registration.
  BOOL MoveControlX(int id, long percentX);
  BOOL MoveControlY(int id, long percentY);
  BOOL MoveControlXY(int id, long percentX, long percentY);
  BOOL StretchControlX(int id, long percentX);
  BOOL StretchControlY(int id, long percentY);
  BOOL StretchControlXY(int id, long percentX, long percentY);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL layout(int id, int actions, long percentX, long percentY);
  std::map<int, int> m_controlStates;
  CString m_regKeyName;
  int m_layoutMode = 0;
  CRect m_refClient{0, 0, 0, 0};
  CRect m_refWindow{0, 0, 0, 0};
  int m_lastWidth = 0, m_lastHeight = 0;
  HxPercentLayouts m_layouts;
  int m_pagesPositioned = 0;
};

class AFX_EXT_CLASS CHxUiCmdTabChildDialog : public CHxUiTabChildDialog {
  DECLARE_DYNCREATE(CHxUiCmdTabChildDialog)
 public:
  explicit CHxUiCmdTabChildDialog(CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr);
  ~CHxUiCmdTabChildDialog() override;

  // FALSE when the page has no such control. Every call takes the
  // control's current rectangle again.
  BOOL MoveControlX(int id, long percentX);
  BOOL MoveControlY(int id, long percentY);
  BOOL MoveControlXY(int id, long percentX, long percentY);
  BOOL StretchControlX(int id, long percentX);
  BOOL StretchControlY(int id, long percentY);
  BOOL StretchControlXY(int id, long percentX, long percentY);
  void setControlLayout(int id, int flags);
  void setControlid(int id, int flags);
  void setRegKey(const wchar_t* name);
  // Moves and stretches the recorded controls for a size change.
  void ChangeControlPos(int dx, int dy);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg LRESULT OnRecordOrgRect(WPARAM, LPARAM);
  const CRect& getOrgRect() const { return m_orgRect; }

  // Called after the page's controls moved: a page redraws its preview.
  virtual void updatePreview(int) {}
  virtual BOOL LoadControlStatus();
  virtual BOOL SaveControlStatus();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  BOOL layout(int id, int actions, long percentX, long percentY);
  std::map<int, int> m_controlStates;
  CString m_regKeyName;
  CRect m_orgRect{0, 0, 0, 0};
  int m_lastWidth = 0, m_lastHeight = 0;
  HxPercentLayouts m_layouts;
};

#pragma GCC visibility pop
