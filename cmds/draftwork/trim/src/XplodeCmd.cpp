#include "XplodeCmd.h"

#include "CommandTable.h"
#include "ModuleRegistry.h"
#include "hxed.h"

int CHxXplodeCmd::xplode() {
  printCommandNotBuilt(L"XPLODE");
  return RTNORM;
}

namespace {

// C:XPLODE runs the command body on a command object of its own, which the
// command manager does not file.
int lispXplode(resbuf*) {
  CHxXplodeCmd cmd;
  cmd.xplode();
  hxedRetVoid();
  return RTNORM;
}

}  // namespace

DW_DEFINE_LISP_FUNCTION(2, L"C:XPLODE", lispXplode)
