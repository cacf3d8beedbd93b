// SOLID: filled triangles and quadrilaterals from their corner points.
// After the first four points every further pair makes a new solid that
// shares its first two corners with the last two of the one before, so a
// strip of solids comes from one run. The corners are taken in the order
// given (first, second, third, fourth); the solid fills them first,
// second, fourth, third, so points entered in a Z give a convex shape.
#pragma once

#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "HxEdJig.h"
#include "RxCommand.h"
#include "SmartPtr.h"

class OdDbSolid;

class CHxSolidCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxSolidCmd)
 public:
  CHxSolidCmd() = default;
  ~CHxSolidCmd() override = default;
  OdUInt32 commandFlags() const override { return 0; }
  const wchar_t* idString() const override { return L"SOLIDCMD"; }
  // RTNONE when ended at a third-point prompt, RTCAN on cancel, else the
  // first point's result.
  int execute() override;
  // After each new point (UCS): makes a solid when a fourth point came.
  void addSolidIfComplete(const OdGePoint3dArray& points);

  OdGePoint3d pairFirst;
  OdGePoint3d pairSecond;
  int promptIndex = 0;
};

// One solid in the current space from four corners in the ECS of the UCS
// normal, with the drawing's thickness; nothing without a drawing.
void appendSolid(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3, const OdGePoint3d& p4);

class CHxSolidCmdJigEx : public HxEdJig {
 public:
  // knownCount corners (1 to 3) are given in UCS; base is the last one
  // entered, in WCS.
  CHxSolidCmdJigEx(int knownCount, const OdGePoint3d* known, const OdGePoint3d& baseWcs);
  ~CHxSolidCmdJigEx() override;
  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  OdGePoint3d lastPoint;
  OdGePoint3d basePoint;
  OdSmartPtr<OdDbSolid> preview;
  OdGePoint3d corners[4];
  int knownCount = 0;
};
