// BTRIM and BEXTEND: TRIM and EXTEND against edges picked one at a time,
// also inside block references (a nested edge is copied into the current
// space for the run). Locked layers in use are unlocked while the command
// runs. The run is one undo block: the layers unlock when it starts and
// lock again, and the copies go, when it ends (the destructor only catches
// a run that did not end).
#pragma once

#include "trimcmd.h"

class CHxBExtendCmd : public CHxTrimCmd {
  DW_DECLARE_COMMAND(CHxBExtendCmd)
 public:
  CHxBExtendCmd();
  ~CHxBExtendCmd() override;
  OdUInt32 commandFlags() const override { return 2; }
  const wchar_t* idString() const override { return L"BExtendCmd"; }
  int execute() override;

  // Edges picked one at a time into edges; answers the last pick result.
  int selectEdges(bool trimCommand, OdDbObjectIdArray& edges);
  // The object loop of BTRIM (trim true) or BEXTEND.
  void objectLoop(bool trimCommand, OdDbObjectIdArray& edges);
  // Unlocks the locked layers in use, listing them.
  void unlockLayers();
  // Erases the copies of nested edges and locks the unlocked layers again
  // (once).
  void restoreDrawing();

  // Copies of nested edges appended to the current space.
  OdDbObjectIdArray tempEdgeCopies;
  // The layers the constructor unlocked.
  OdDbObjectIdArray unlockedLayers;

 protected:
  int runBoundary(bool trimCommand);
};

class CHxBTrimCmd : public CHxBExtendCmd {
  DW_DECLARE_COMMAND(CHxBTrimCmd)
 public:
  OdUInt32 commandFlags() const override { return 2; }
  const wchar_t* idString() const override { return L"BTrimCmd"; }
  int execute() override;
};
