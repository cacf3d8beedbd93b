#include "XplodeCmd.h"

#include "hxed.h"

int CHxXplodeCmd::xplode() {
  hxutPrintf(L"\nXPLODE: 此命令尚不可用。\n");
  return RTNORM;
}
