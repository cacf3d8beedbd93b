// RECTANG (also Rectangle): a closed light-weight polyline rectangle from a
// first corner and an opposite corner, an area, a length and width, or a
// base line and a height; turned, chamfered or filleted, with width,
// thickness and elevation, all settings remembered per drawing
// (rectangjig.h). procCopyM offers the opposite-corner input to other
// modules.
#pragma once

#include <cstddef>

#include "GePoint3d.h"
#include "RxCommand.h"

class CHxRectCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxRectCmd)
 public:
  const wchar_t* idString() const override { return L"RectangCmd"; }
  OdUInt32 commandFlags() const override { return 0; }
  int execute() override;
};

// A distance for the Area and Dimensions defaults: scientific from a limit
// that depends on LUNITS, DIMZIN 1 while it is formatted.
int rectFormatDistance(const double* value, wchar_t* buffer, size_t length, const int* unitMode);

// One rectangle from a first corner handed in (UCS); the opposite corner
// (UCS) is written to three doubles whatever the result.
extern "C" __attribute__((visibility("default"))) int procCopyM(const OdGePoint3d* firstCornerUcs,
                                                               double* otherCornerUcs);
