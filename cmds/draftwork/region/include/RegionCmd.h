// REGION: selected objects made into regions. Closed objects become one
// region each; open curves in one plane are joined into closed loops by the
// region loop builder, and each loop becomes a region of its source
// objects. DELOBJ decides whether the sources are erased; the command
// reports what it found.
#pragma once

#include "BoundLoopBuilder.h"
#include "DbObjectId.h"
#include "RxCommand.h"
#include "hxed.h"

// The boundary loop builder with the region rules (no hatch mode): the
// gap tolerance is HPGAPTOL whether a view exists or not, and the point
// tolerance a fixed 1e-5.
class CHxRegionLoopBuilder : public CHxBoundLoopBuilder {
 public:
  CHxRegionLoopBuilder() : CHxBoundLoopBuilder(true, false) {}
  ~CHxRegionLoopBuilder() override = default;
  OdGeHatchBuilder* createHatchBuilder(bool unused = true) override;
};

class RegionCmd : public RxCommand {
  DW_DECLARE_COMMAND(RegionCmd)
 public:
  RegionCmd() = default;
  ~RegionCmd() override;
  const wchar_t* idString() const override { return L"RegionCmd"; }
  int execute() override;

  // The region creation over the ids in selection order.
  void createRegions(const OdDbObjectIdArray& ids);

 private:
  ads_name m_ss = {0, 0};
};

// True when the object is degenerate or crosses itself (REGION rejects
// it). A lightweight polyline first loses its repeated vertices, in the
// drawing.
bool regionSourceIsDegenerate(const OdDbObjectId& id);
// True when the closed loop of plane curves crosses itself.
bool regionLoopSelfIntersects(const OdGeCurve2dPtrArray& curves);
