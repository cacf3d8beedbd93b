// The -INSERT command object, as far as other commands run it embedded to
// obtain a block reference (LEADER's Block annotation): the block name of
// the drawing, then the insertion point, the scale and the rotation typed
// on the command line. The dragged insertion, drawing files, listings,
// redefinitions and the dialog form come with the block commands.
#pragma once

#include "RxCommand.h"

class CHxInsertCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxInsertCmd)
 public:
  CHxInsertCmd() = default;
  ~CHxInsertCmd() override = default;
  OdUInt32 commandFlags() const override { return 0; }
  const wchar_t* idString() const override { return L"INSERTCMD"; }
  // Runs the command line: RTNORM when a reference was added (it is then
  // the drawing's last entity), RTCAN when cancelled, RTERROR for a
  // refused name, 1 when the block's annotative state is not the one an
  // embedded caller requires.
  int execute() override;
  virtual int runCommandLine() { return RTERROR; }
};

class CHxSubInsertCmd : public CHxInsertCmd {
  DW_DECLARE_COMMAND(CHxSubInsertCmd)
 public:
  CHxSubInsertCmd() = default;
  ~CHxSubInsertCmd() override = default;
  const wchar_t* idString() const override { return L"-INSERTCMD"; }
  int runCommandLine() override;

  // Another command runs the insertion for its own use.
  bool embedded = false;
  // In embedded mode, the annotative state the block must have.
  bool annotativeRequired = false;
};
