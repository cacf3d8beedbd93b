// The XPLODE command object; the LISP function C:XPLODE builds one on the
// stack and runs its body.
#pragma once

#include "RxCommand.h"

class CHxXplodeCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxXplodeCmd)
 public:
  CHxXplodeCmd() = default;
  const wchar_t* idString() const override { return L"C:XplodeCmd"; }
  const wchar_t* groupName() const override { return L"XplodeCmd"; }
  int functionCode() const override { return 0; }
  int execute() override { return xplode(); }
  // The XPLODE command body (it comes with the trim and explode family).
  int xplode();
};
