// POINT: point entities at picked or typed positions, one per run or,
// after Multiple, until Enter. The current point display mode and size are
// reported first. formatRealBuf128 is the small number formatter other
// families call too.
#pragma once

#include "DbObjectId.h"
#include "GePoint3d.h"
#include "RxCommand.h"

class PointCmd : public RxCommand {
  DW_DECLARE_COMMAND(PointCmd)
 public:
  PointCmd() = default;
  // One short-lived object per point placed, at a UCS position.
  explicit PointCmd(const OdGePoint3d& position) : m_position(position) {}

  const wchar_t* idString() const override { return L"POINTCMD"; }
  int execute() override;
  // The point entity at the object's position in the current space, with
  // the UCS normal, the drawing's thickness and the UCS X axis as its
  // rotation; the null id when nothing was added.
  OdDbObjectId createPoint();

 private:
  OdGePoint3d m_position;
};

// Formats a real with the drawing's real formatting in a linear unit mode
// and precision (-1: LUNITS, LUPREC) into a buffer of 128 characters;
// answers the formatter's status.
int formatRealBuf128(double value, int unit, int precision, wchar_t* buffer);
