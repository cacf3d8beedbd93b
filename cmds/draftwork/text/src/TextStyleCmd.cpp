#include "TextStyleCmd.h"

#include "hxed.h"

int CHxDDStyleCmdDlg::execute() {
  hxutPrintf(L"\n%s: 此命令尚不可用。\n", commandName().GetString());
  return RTNORM;
}
