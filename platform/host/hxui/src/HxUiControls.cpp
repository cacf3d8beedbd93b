#include "HxUiControls.h"

IMPLEMENT_DYNAMIC(CHyToolTipCtrl, CToolTipCtrl)
IMPLEMENT_DYNAMIC(CHyUiListBox, CListBox)
IMPLEMENT_DYNAMIC(CHyUiComboBox, CComboBox)
IMPLEMENT_DYNAMIC(CHxUiComboBox, CHyUiComboBox)
IMPLEMENT_DYNAMIC(CHxUiEdit, CEdit)
IMPLEMENT_DYNAMIC(CHxUiStringEdit, CHxUiEdit)
IMPLEMENT_DYNAMIC(CHyUiListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CHyToolTipCtrl, CToolTipCtrl)
  ON_WM_CREATE()
END_MESSAGE_MAP()

BOOL CHyToolTipCtrl::Create(CWnd* parent, DWORD style) { return CToolTipCtrl::Create(parent, style | TTS_ALWAYSTIP); }

int CHyToolTipCtrl::OnCreate(LPCREATESTRUCT cs) {
  if (CToolTipCtrl::OnCreate(cs) == -1) return -1;
  // The host's tips wrap long texts.
  SetMaxTipWidth(HyUiGetCtrlDPISize(400));
  return 0;
}
