// ABOUT, PRODUCTINFO and HELP: the about box with the product's name,
// version and notices, the product information on the command line, and
// the host's help.
#pragma once

#include "HxUiDialog.h"
#include "resbuf.h"

class CAboutdlg : public CHxUiDialog {
  DECLARE_DYNAMIC(CAboutdlg)
 public:
  explicit CAboutdlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
};

// Prints a product information list: its texts in pairs, one line each; a
// last unpaired text is left out.
void hxmdPrintProductInfo(const resbuf* info);
