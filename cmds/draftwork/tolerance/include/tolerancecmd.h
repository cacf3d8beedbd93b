// TOLERANCE: a feature control frame built in the tolerance dialog and
// dragged to its place in the current UCS orientation, with the current
// dimension style (annotative at the current annotation scale when the
// style is).
#pragma once

#include "GePoint3d.h"
#include "HxEdJig.h"
#include "RxCommand.h"

class OdDbFcf;

class ToleranceCmd : public RxCommand {
  DW_DECLARE_COMMAND(ToleranceCmd)
 public:
  ToleranceCmd() = default;
  ~ToleranceCmd() override = default;
  OdUInt32 commandFlags() const override { return 0; }
  const wchar_t* idString() const override { return L"TOLERANCECMD"; }
  // 0 in every case.
  int execute() override;
};

// Drags the frame's location.
class CToleranceJig : public HxEdJig {
 public:
  explicit CToleranceJig(OdDbFcf* frame) : m_frame(frame) {}
  ~CToleranceJig() override;
  DragStatus sampler() override;
  bool update() override { return true; }
  OdDbEntity* entity() const override;

 private:
  OdDbFcf* m_frame;
  OdGePoint3d m_sampled;
  OdGePoint3d m_accepted;
};
