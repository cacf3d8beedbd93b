// The tooltip of the command dialogs: the host's tooltip with the
// framework's tip colours, margins of 5 pixels and a 300 ms delay.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "HxUiControls.h"

class AFX_EXT_CLASS CHxUiCmdToolTipCtrl : public CHyToolTipCtrl {
  DECLARE_DYNAMIC(CHxUiCmdToolTipCtrl)
 public:
  CHxUiCmdToolTipCtrl() = default;
  ~CHxUiCmdToolTipCtrl() override = default;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  DECLARE_MESSAGE_MAP()
};

#pragma GCC visibility pop
