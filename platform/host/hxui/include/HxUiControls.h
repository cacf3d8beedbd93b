// The host's control classes that the system's dialogs derive from: the
// tooltip, list box, combo boxes and edit of the host's look.
#pragma once

#include "AfxCtrls.h"
#include "hxui.h"

class CHyToolTipCtrl : public CToolTipCtrl {
  DECLARE_DYNAMIC(CHyToolTipCtrl)
  DECLARE_MESSAGE_MAP()
 public:
  BOOL Create(CWnd* parent, DWORD style = 0) override;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs);
};

class CHyUiListBox : public CListBox {
  DECLARE_DYNAMIC(CHyUiListBox)
};

class CHyUiComboBox : public CComboBox {
  DECLARE_DYNAMIC(CHyUiComboBox)
};

class CHxUiComboBox : public CHyUiComboBox {
  DECLARE_DYNAMIC(CHxUiComboBox)
};

class CHxUiEdit : public CEdit {
  DECLARE_DYNAMIC(CHxUiEdit)
};

class CHxUiStringEdit : public CHxUiEdit {
  DECLARE_DYNAMIC(CHxUiStringEdit)
};

class CHyUiListCtrl : public CListCtrl {
  DECLARE_DYNAMIC(CHyUiListCtrl)
};
