// -HATCHEDIT: one existing hatch changed from the command line, one option
// per run: associativity, island style, pattern properties, draw order,
// boundaries added, removed or re-associated, separate hatches, origin,
// the annotative flag or transparency. Options that change boundaries,
// draw order, origin or splitting rebuild the hatch through the hatch loop
// builder; the others change the hatch directly.
#pragma once

#include <string>

#include "CmColor.h"
#include "HatchLoopBuilder.h"
#include "RxCommand.h"

class OdDbHatch;

class CHxSubHatchEditcmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxSubHatchEditcmd)
 public:
  CHxSubHatchEditcmd();
  ~CHxSubHatchEditcmd() override;
  const wchar_t* idString() const override { return L"-HATCHEDITCMD"; }
  int execute() override;

  bool rebuildHatch();
  bool onHatchRebuilt(OdDbHatch* hatch);
  int pickOrSelectBoundaries(bool associate);
  bool promptStyle();
  bool promptProperties();
  bool promptDrawOrder();
  bool removeBoundaries();
  bool recreateBoundary();
  bool separateHatches();
  bool promptOrigin();
  bool promptOriginCorner(short mode);
  bool setNewOrigin();
  bool promptAnnotative();
  bool promptTransparency();
  int promptUserPattern(const std::wstring& name);
  int promptPatternScaleAngle(int type);

 private:
  void refreshSettings();
  OdDbHatch* m_hatch = nullptr;
  OdDbObjectId m_hatchId;
  CHxHatchLoopBuilder m_loopBuilder;
  std::wstring m_patternName;
  short m_separate = 0;
  short m_boundaryRetain = 0;
  bool m_associative = false;
  short m_originMode = 0;
  OdGePoint2d m_origin;
  short m_drawOrder = 0;
  bool m_annotative = false;
  bool m_explodeAfter = false;
  OdCmColor m_color;
  bool m_reassociate = false;
};

// The hatch the user picks for editing (the pickfirst set first): 5100
// with the hatch open for write; gradients refused unless allowed.
int selectHatchForEdit(OdDbHatch*& hatch, OdDbObjectId& id, bool allowGradient);
// A transparency answer of -HATCHEDIT (upper case): a part of BYBLOCK or
// BYLAYER, or digits 0..90; false for anything else.
bool parseEditTransparency(const std::wstring& answer, OdCmTransparency& out);
