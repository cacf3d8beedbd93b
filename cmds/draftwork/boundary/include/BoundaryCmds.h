// BOUNDARY and -BOUNDARY: the closed areas around picked points made into
// new closed polylines or regions through the hatch loop builder. Without
// a dialog (a script, LISP, or a console without dialogs) BOUNDARY runs the
// command-line dialogue of -BOUNDARY.
#pragma once

#include "HatchLoopBuilder.h"
#include "OdString.h"
#include "RxCommand.h"
#include "hxed.h"

class CHxBoundaryBase : public RxCommand {
 public:
  CHxBoundaryBase() = default;
  ~CHxBoundaryBase() override;

 protected:
  ads_name m_ss = {0, 0};
  OdDbObjectIdArray m_ids;
  int m_index = -1;
};

// The large-count confirmation of -BOUNDARY's picks.
class BSubBoundaryCommandListener : public BLBuilderListener {
 public:
  bool confirmCurveCount(int count) override;
};

class CHxSubBoundaryCmd : public CHxBoundaryBase {
  DW_DECLARE_COMMAND(CHxSubBoundaryCmd)
 public:
  CHxSubBoundaryCmd();
  ~CHxSubBoundaryCmd() override = default;
  const wchar_t* idString() const override { return L"-BOUNDARYCMD"; }
  int execute() override;

  int advancedOptions();
  int askIslandDetection();
  int askRayCasting();
  int askObjectType();
  int askBoundarySet();

 private:
  OdString m_objectTypeName;
  CHxHatchLoopBuilder m_builder;
  int m_islandDetection = 1;
  unsigned char m_objectType = 1;  // 1 polyline, 0 region
  unsigned char m_polylineOnly = 0;
};

class CHxBoundaryCmd : public CHxBoundaryBase {
  DW_DECLARE_COMMAND(CHxBoundaryCmd)
 public:
  const wchar_t* idString() const override { return L"BOUNDARYCMD"; }
  int execute() override;
};
