// UNDEFINE and REDEFINE: ask for a command name and let the host take the
// command away or give it back.
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdTexts.h"

namespace {

void undefineOrRedefine(int undefine) {
  wchar_t name[256] = {0};
  ResText prompt(31871, L"\n输入命令名: ");
  if (hxedGetString(0, prompt.load(), name, 256) != RTNORM) return;
  if (hxedCmdUndefine(name, undefine) == 0) {
    ResText unknown(31872, L"\n未知命令名。");
    hxutPrintf(L"%s", unknown.load());
  }
}

}  // namespace

void hxmdCmdUndefine() { undefineOrRedefine(1); }
void hxmdCmdRedefine() { undefineOrRedefine(0); }
