#include "TextStyleCmd.h"

#include "CommandTable.h"
#include "hxed.h"

int CHxDDStyleCmdDlg::execute() {
  printCommandNotBuilt(commandName().GetString());
  return RTNORM;
}
