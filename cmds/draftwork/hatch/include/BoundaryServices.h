// What the hatch and boundary family lends the rest of the system: the
// boundary builder published under "CreateBoundaryFun", the hatch pattern
// palette published under "HatchPalletteDialogFun", the loop builder BPOLY
// uses, and the -BOUNDARY command object BPOLY runs.
#pragma once

#include "DbObjectId.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "OdArray.h"
#include "OdString.h"
#include "RxCommand.h"

// Builds a boundary for a caller outside the module: the closed loops
// around a point (WCS) become new boundary entities; answers their count.
int createBoundaryService(const OdGePoint3d& point, OdDbObjectIdArray& created);
// Shows the hatch pattern selection dialog with an initial pattern.
void showHatchPatternPalette(OdString& pattern);
// The elevation of new boundaries: the current UCS origin along its
// normal plus ELEVATION.
double getCurrentUcsWithElevation();

// The loop builder of one boundary search: finds the closed loops of the
// current space's curves that enclose a point.
class CHxHatchLoopBuilder {
 public:
  explicit CHxHatchLoopBuilder(int mode = 0);
  ~CHxHatchLoopBuilder();

  // 0 when closed loops enclosing the point (WCS) were found, else
  // non-zero.
  int pickBoundaryAtPoint(const OdGeVector3d& normal, OdDbObjectIdArray& ids, const OdGePoint3d& point);
  // True when every piece of every loop found is a line segment or a
  // circular arc.
  bool hasOnlyLinesAndArcs() const;
  // Creates the boundary entities of the loops found in the current space
  // (lightweight polylines, or 2D polylines) and appends their ids.
  void createBoundaryEntities(OdDbObjectIdArray& ids, const OdGeVector3d& normal, bool lightweight, int a, int b,
                              double tolerance, double elevation);

  struct Piece {
    OdGePoint3d start, end;
    double bulge = 0;  // 0 a line segment, else the arc's bulge
  };
  typedef OdArray<Piece> Loop;
  const OdArray<Loop>& loops() const { return m_loops; }

 private:
  int m_mode;
  OdArray<Loop> m_loops;
};

// The -BOUNDARY command object: BPOLY without arguments runs it directly.
class CHxSubBoundaryCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxSubBoundaryCmd)
 public:
  CHxSubBoundaryCmd() = default;
  const wchar_t* idString() const override { return L"-BOUNDARYCMD"; }
  int execute() override;
};
