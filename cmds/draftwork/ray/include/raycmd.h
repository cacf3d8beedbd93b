// RAY: rays from one start point through any number of through points.
// The start point is asked once; every accepted through point appends a
// ray from the start through it, and the direction of the next one is
// dragged with a preview ray until Enter or Esc.
#pragma once

#include "GePoint3d.h"
#include "GeVector3d.h"
#include "HxEdJig.h"
#include "RxCommand.h"
#include "SmartPtr.h"

class OdDbRay;

class CHxRayCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxRayCmd)
 public:
  const wchar_t* idString() const override { return L"RayCmd"; }
  int execute() override;
};

// The through-point drag: the preview ray's base is the start point, only
// its direction follows the input.
class CHxRayJig : public HxEdJig {
 public:
  CHxRayJig();
  ~CHxRayJig() override;

  // The prompt sequence: RTNORM when the user ends it at the through-point
  // prompt, RTERROR otherwise (no start point, a ray that cannot be added).
  int run();
  // A new ray from the start point along the last direction into the
  // current space; RTNORM, or RTERROR when no id came back.
  int appendRay();

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  const OdGePoint3d& startPoint() const { return m_startPoint; }
  const OdGeVector3d& unitDir() const { return m_unitDir; }

 private:
  OdSmartPtr<OdDbRay> m_previewRay;
  OdGePoint3d m_startPoint;
  OdGePoint3d m_throughPoint;
  OdGeVector3d m_unitDir;
  OdGePoint3d m_lastSample;
};
