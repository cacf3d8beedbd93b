// The base of the command dialogs: controls that follow the dialog's size
// by fixed fractions of its growth, and controls whose items, value,
// visibility and enabled state are kept in the profile under the dialog's
// key below "Dialogs".
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include <map>
#include <memory>

#include "HxEdRegistry.h"
#include "HxUiDialog.h"

// Control-state flags of setControlid.
enum {
  kHxCtrlStateValue = 1,
  kHxCtrlStateItems = 2,
  kHxCtrlStateVisible = 4,
  kHxCtrlStateEnabled = 8,
};

// Layout flags of setControlLayout: the actions, plus the fraction of the
// size change they use (none of the fraction bits: the whole change).
enum {
  kHxLayoutMoveX = 1,
  kHxLayoutMoveY = 2,
  kHxLayoutStretchY = 4,
  kHxLayoutStretchX = 8,
  kHxLayoutHalf = 16,
  kHxLayoutThird = 32,
  kHxLayoutTwoThirds = 64,
};

// Dialog layout modes of setDialogLayout: the directions the user may size.
enum { kHxDialogSizeHeight = 4, kHxDialogSizeWidth = 8 };

class AFX_EXT_CLASS CHxUiCmdDialog : public CHxUiDialog {
  DECLARE_DYNCREATE(CHxUiCmdDialog)
 public:
  explicit CHxUiCmdDialog(UINT templateId = 0, CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr);
  ~CHxUiCmdDialog() override;
  CHxUiCmdDialog(const CHxUiCmdDialog&) = delete;
  CHxUiCmdDialog& operator=(const CHxUiCmdDialog&) = delete;

  // Opens (creating it) the dialog's key below the profile's "Dialogs";
  // TRUE when it is open.
  BOOL setRegKey(const wchar_t* name);
  // Remembers a control's state by the flags; a control registered twice
  // keeps its first flags.
  void setControlid(int id, int flags);
  // Records the directions the dialog may be sized in and the size all
  // control positions are computed from. Call from OnInitDialog.
  void setDialogLayout(int mode);
  // Makes a control follow the size (flags: actions and fraction); a
  // control keeps the rectangle of its first registration.
  void setControlLayout(int id, int flags);
  void clearLayouts();

  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnSizing(UINT side, LPRECT proposed);

  int getDialogLayout() const { return m_layoutMode; }
  const CRect& getReferenceWindowRect() const { return m_refWindow; }

 protected:
  virtual BOOL LoadControlStatus();
  virtual BOOL SaveControlStatus();
  DECLARE_MESSAGE_MAP()

 private:
  struct Layout {
    int id = 0;
    CRect rect;
    int actions = 0;
    int moveX = 0, moveY = 0, stretchX = 0, stretchY = 0;
  };
  static int getChangeFlag(int& flags);
  BOOL loadControlStatus(CHxEdRegistry& key, int id, int stateFlags);
  BOOL saveControlStatus(CHxEdRegistry& key, int id, int stateFlags);
  BOOL loadControlItems(CHxEdRegistry& key, int id);
  BOOL loadControlValue(CHxEdRegistry& key, int id);
  BOOL loadControlVisual(CHxEdRegistry& key, int id);
  BOOL loadControlEnable(CHxEdRegistry& key, int id);
  BOOL saveControlItems(CHxEdRegistry& key, int id);
  BOOL saveControlValue(CHxEdRegistry& key, int id);
  BOOL saveControlVisual(CHxEdRegistry& key, int id);
  BOOL saveControlEnable(CHxEdRegistry& key, int id);

  CString m_regKeyName;
  std::map<int, int> m_controlStates;
  int m_layoutMode = 0;
  CRect m_refClient{0, 0, 0, 0};
  CRect m_refWindow{0, 0, 0, 0};
  int m_lastWidth = 0, m_lastHeight = 0;
  std::map<int, std::unique_ptr<Layout>> m_layouts;
  CHxEdRegistry m_key;
};

#pragma GCC visibility pop
