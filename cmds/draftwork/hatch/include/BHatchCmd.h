// -BHATCH and -HATCH: hatches, solid fills and gradients made entirely
// from the command line. The user picks internal points or selects
// boundary objects, sets the hatch properties through options and presses
// Enter to create the hatches. Finding boundaries, the undo records of
// picks and the creation belong to the hatch loop builder; the settings
// the options read and change are held in the settings table.
#pragma once

#include "CmColor.h"
#include "HatchLoopBuilder.h"
#include "HatchSysVarManager.h"
#include "RxCommand.h"

class OdDbEntity;
class OdDbHatch;

// The curve-count confirmation of the command-line hatch.
class BSubHatchCommandListener : public BLBuilderListener {
 public:
  bool confirmCurveCount(int count) override;
};

class CHxBHatchCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxBHatchCmd)
 public:
  CHxBHatchCmd();
  ~CHxBHatchCmd() override;
  const wchar_t* idString() const override { return L"-BHATCHCMD"; }
  int execute() override;

  int promptPatternProperties();
  int promptPatternScaleAngle();
  int promptUserPattern();
  int drawBoundaries();
  int removeBoundaries();
  int promptDrawOrder();
  int promptOrigin();
  int promptOriginCorner();
  int promptStoreDefaultOrigin(int& answer);
  int promptTransparency();
  void createHatches();
  bool onHatchCreated(OdDbHatch* hatch);
  OdDbObjectId appendBoundaryEntity(OdDbEntity* entity);

  // The Advanced sub-dialogue.
  int promptAdvanced();
  int promptBoundarySet();
  int selectBoundarySet(bool everything);
  int promptRetainBoundary();
  int promptIslandDetection();
  int promptRayCasting();
  int promptIslandStyle();
  int promptAssociativity();
  int promptGapTolerance();
  int promptSeparateHatches();

  OdCmTransparency m_transparency;
  CHxBHatchSysVarManager m_sysVars;
  int m_retainDrawnPolyline = -1;
  CHxHatchLoopBuilder m_loopBuilder;
  int m_currentLayerUnlocked = 0;
  bool m_explodeHatch = false;
  bool m_gradientChosen = false;
  // The origin set with Origin > Set for this run (not stored as default).
  OdGePoint2d m_runOrigin;
  bool m_hasRunOrigin = false;
};

class CHxSubHatchCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxSubHatchCmd)
 public:
  CHxSubHatchCmd() = default;
  const wchar_t* idString() const override { return L"-HATCHCMD"; }
  int execute() override;

 private:
  CHxBHatchCmd m_command;
};

// The island style suffix of a pattern name: Normal drops the text from
// the first comma on, Outer and Ignore put ",_O" or ",_I" there. The name
// stays within 259 characters (the suffix wins over the name's end).
std::wstring patternNameWithStyle(const std::wstring& name, int style);
// A transparency answer (upper case, digits 0..90, BYLAYER or BYBLOCK
// prefixes): false for anything else.
bool parseTransparencyAnswer(const std::wstring& answer, OdCmTransparency& out, std::wstring& stored);
