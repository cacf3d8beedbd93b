// COPY: places copies of the selected objects at displacements from a base
// point: once (single mode) or until the user exits (multiple mode, each
// copy one undo step), by a displacement remembered per drawing, and, at
// the first second-point prompt of the multiple mode, in rows: at equal
// spacing, by division of a dragged distance, or along a picked curve.
// Inside the block editor its parameters, grips and actions cannot be
// selected.
#pragma once

#include "DbObjectId.h"
#include "GeDoubleArray.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "RxCommand.h"

class OdDbIdMapping;
class RxSelectSet;

// The remembered displacement of COPY in one drawing, WCS; zero until one
// is stored. Separate from MOVE's.
struct sCopyData {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

sCopyData& currentCopyData();
OdGeVector3d lastCopyDisplacement();
void storeCopyDisplacement(const OdGeVector3d& displacement);

class CHxCopyCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxCopyCmd)
 public:
  CHxCopyCmd() = default;
  ~CHxCopyCmd() override = default;

  OdUInt32 commandFlags() const override { return 2; }
  const wchar_t* idString() const override { return L"COPYCMD"; }
  // 5100 when a copy operation ran, -5002 when the selection or an input
  // was cancelled, -5001 for any other failed base-point input.
  int execute() override;
  // A distance in the current linear units and precision, DIMZIN 1 for
  // the call.
  virtual OdString formatDistance(double value);

  // The single (one copy) and the multiple mode from a base point (WCS).
  void copyFromBasePoint(RxSelectSet& selection, const OdGePoint3d& basePoint, bool single);
  // The displacement option.
  void copyByDisplacement(RxSelectSet& selection);
  // Rows of copies: at a repeated step, and at equal fractions of a
  // dragged distance; each one undo step in all.
  void copyEqualSpacing(RxSelectSet& selection, const OdGePoint3d& basePoint);
  void copyDivide(RxSelectSet& selection, const OdGePoint3d& basePoint);

  // Holds the remembered displacement while the displacement option runs.
  OdGeVector3d m_displacement;

 private:
  void copyMultiple(RxSelectSet& selection, const OdGePoint3d& basePoint);
  // Mode prompt; RTCAN when it was cancelled.
  int askCopyMode();
};

// One copy of the selection into the current space, translated, followed
// by the working-set correction; the id mapping of the clone is given
// back. False when nothing was cloned.
bool copySelectionTranslated(RxSelectSet& selection, const OdGeVector3d& displacement, OdDbIdMapping& idMap);

// The Path option: picks a curve (any but rays and construction lines) and
// places copies on it at a spacing or by division.
void copyAlongPath(RxSelectSet& selection, const OdGePoint3d& basePoint);
void copyAlongPathSpacing(RxSelectSet& selection, const OdGePoint3d& basePoint, const ads_name curve);
void copyAlongPathDivide(RxSelectSet& selection, const OdGePoint3d& basePoint, const ads_name curve);

// During an in-place reference edit, copies of objects outside the working
// set are taken out of it again.
void trimCopiesFromWorkingSet(const OdDbIdMapping& idMap);
// Handle items (1005) of the copy's extended data point again where the
// source's do, item by item.
void restoreCopiedHandles(const OdDbObjectId& clone, const OdDbObjectId& source);

// The distances along a curve of the given length where copies go: every
// spacing from the start while not past the end; empty (with tooMany set)
// when more than 32767 would be placed, or for a spacing that is not
// positive.
OdGeDoubleArray pathSpacingDistances(double length, double spacing, bool& tooMany);
// count copies spread from the start: to the end of an open curve, evenly
// round a closed one without a second copy on the start. None for a count
// below 1.
OdGeDoubleArray pathDivideDistances(double length, int count, bool closed);
