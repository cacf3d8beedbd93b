// The text style dialog command object; the text-style service of the
// module runs it directly.
#pragma once

#include "DimRxCommand.h"

class CHxDDStyleCmdDlg : public CHxDimRxCommand {
  DW_DECLARE_COMMAND(CHxDDStyleCmdDlg)
 public:
  CHxDDStyleCmdDlg() = default;
  const wchar_t* idString() const override { return L"DDSTYLECMD"; }
  // Shows the text style dialog (it comes with the text style family).
  int execute() override;
};
