// A loop builder that takes only text-like objects (texts, MTEXT, tolerance
// frames, dimensions, solids, traces) as boundaries: curves, block
// contents and exploded pieces give nothing.
#pragma once

#include "HatchLoopBuilder.h"

class CHxTextLoopBuilder : public CHxHatchLoopBuilder {
 public:
  CHxTextLoopBuilder(bool textOutlineFlag, bool hatchMode) : CHxHatchLoopBuilder(textOutlineFlag, hatchMode, Light()) {}
  ~CHxTextLoopBuilder() override = default;
  bool addCurveEntity(const OdDbEntity*, const OdDbObjectId*, const OdGeMatrix3d*) override { return false; }
  bool addExploded(const OdDbEntity*, const OdDbObjectId*, const OdGeMatrix3d*) override { return false; }
};
