// MOVE: translates the selected objects by a displacement, given by a base
// point and a second point while a preview follows the cursor, or typed as
// a displacement. The last displacement of each open drawing is offered as
// the default of the displacement prompt (COPYTOLAYER shares it).
#pragma once

#include "GeVector3d.h"
#include "RxCommand.h"

class RxSelectSet;

// The remembered displacement of one drawing, WCS; zero until one is
// stored.
struct sMoveData {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// The current document's record (made at the first access).
sMoveData& currentMoveData();
OdGeVector3d lastMoveDisplacement();
void storeMoveDisplacement(const OdGeVector3d& displacement);

class CHxMoveCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxMoveCmd)
 public:
  CHxMoveCmd() = default;
  ~CHxMoveCmd() override = default;

  OdUInt32 commandFlags() const override { return 6; }
  const wchar_t* idString() const override { return L"MOVECMD"; }
  // 5100 after a move or a finished displacement input, -5002 when the
  // selection was cancelled, otherwise the status of the base-point input.
  int execute() override;

  // The second-point drag from a base point (WCS), then the move.
  void moveFromBasePoint(RxSelectSet& selection, const OdGePoint3d& basePoint);
  // The displacement drag, then the move.
  void moveByDisplacement(RxSelectSet& selection);

  // The selection is highlighted while the command runs.
  bool m_highlight = true;
  // The user-input controls of the drag: null response accepted, no
  // drawing-limits check, 3D coordinates.
  OdUInt32 m_inputControls = 146;
};

// The database change of a move (also used by the exported functions):
// transforms every selected entity by the translation; an arc-aligned text
// whose arc is not among the selected objects no longer follows that arc.
void moveSelection(RxSelectSet& selection, const OdGeVector3d& displacement);
