// CONVERT and CONVERTPOLY: old-style polylines become light-weight ones
// (and back, with CONVERTPOLY), keeping their identity; CONVERT also warns
// once that hatches may look different and reports that none changed.
#pragma once

#include "DbObjectId.h"
#include "RxCommand.h"

class CHxConvertCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxConvertCmd)
 public:
  const wchar_t* idString() const override { return L"ConvertCmd"; }
  int execute() override;

 private:
  void hatchBranch();
  void polylineBranch();
  void allBranch();
  // The object selection question: 1 Select, 2 All, 0 cancelled.
  int askSelection();
  // The hatch warning: true when the user chose to convert.
  bool confirmHatches();
  int convertAllPolylines();
  int convertPolylinesIn(const OdDbObjectId& blockRecordId);
  int convertPolylinesAmong(const OdDbObjectIdArray& ids);
};

class CHxConvertPolyCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxConvertPolyCmd)
 public:
  const wchar_t* idString() const override { return L"CONVERTPOLYCMD"; }
  OdUInt32 commandFlags() const override { return 6; }
  int execute() override;
};

// A simple 2D polyline becomes a light-weight polyline that takes over its
// identity, also on a locked layer (unlocked for the time of the
// conversion): RTNORM, or RTERROR when it was left as it was (or its layer
// could not be locked again).
int convertSimple2dPolyline(const OdDbObjectId& id);
