// 3DALIGN: moves (or, with Copy, copies) a selection rigidly so that a
// source frame of one to three points comes to lie on a target frame of
// one to three points. The target points are picked in a drag that shows
// the selection aligned to the points so far and to the cursor.
#pragma once

#include "AtlStr.h"
#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "HxEdJig.h"
#include "OdArray.h"
#include "RxCommand.h"

class OdDbEntity;

// The orthonormal frame of one to three points (WCS): origin at the first,
// X towards the second, the plane through the third; the current UCS
// axes fill in what the points leave open. False without a point.
bool align3dFrame(const OdGePoint3dArray& points, OdGeMatrix3d& frame);
// The frame the preview follows while picking: the target points so far
// and the cursor. False when the points give no frame (the preview then
// stays where it is).
bool align3dPreviewFrame(const OdGePoint3dArray& targets, const OdGePoint3d& cursor, OdGeMatrix3d& frame);

class CHx3DAlignCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHx3DAlignCmd)
 public:
  OdUInt32 commandFlags() const override { return 2; }
  const wchar_t* idString() const override { return L"3DALIGNCMD"; }
  int execute() override;

 private:
  int selectObjects();
  int askSourcePoints();
  int askTargetPoints();
  // A copy of an entity in the source's class (a multiple insert becomes a
  // single block reference); null when it cannot be copied.
  static OdSmartPtr<OdDbEntity> copyOf(const OdDbEntity* source);

  OdGePoint3dArray m_source;
  OdGePoint3dArray m_target;
  OdGeMatrix3d m_sourceFrame;
  OdGeMatrix3d m_targetFrame;
  bool m_copy = false;
  OdDbObjectIdArray m_selection;
};

class g3dalignJig : public HxEdJig {
 public:
  g3dalignJig() = default;
  void setup(OdDbEntity* preview, const OdGeMatrix3d& sourceFrame, const OdGePoint3d& basePoint);
  // Picks up to three target points; false when cancelled.
  bool pick();
  const OdGePoint3dArray& targetPoints() const { return m_targets; }

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override { return m_preview; }

 private:
  OdDbEntity* m_preview = nullptr;
  OdGePoint3d m_current;
  OdGePoint3d m_base;
  CString m_prompts[3];
  CString m_keywords;
  OdGeMatrix3d m_sourceFrame;
  OdGeMatrix3d m_applied;
  OdGePoint3dArray m_targets;
};
