// Hatch trimming: TRIM hands a hatch, the points picked on it and the
// cutting edges; the loop containing a pick point is replaced by its part
// outside the region the point marks, islands are added, or whole loops
// dropped. The result is written into the hatch by applyTo (Part of the
// loop collection).
#pragma once

#include "DbObjectId.h"
#include "GePoint3dArray.h"
#include "GeHatchBuilder.h"
#include "HatchLoops.h"

class OdDbHatch;

class CHxHatchTrim : public CHxHatchLoops {
 public:
  ~CHxHatchTrim() override = default;

  // True when a loop was changed, added or dropped and a valid loop that
  // is not a text box remains. Pick points in world coordinates, on the
  // hatch plane.
  bool trimHatch(const OdDbHatch* hatch, const OdGePoint3dArray& picks, const OdDbObjectIdArray& edges,
                 bool edgesSelected);
  bool cutAt(const OdGePoint2d& point, const OdDbObjectIdArray& edges);
  bool removeLoopsAt(const OdGePoint2d& point);
  int countValidLoops() const;
  bool trimLoop(int index, const OdGePoint2d& point, const OdDbObjectIdArray& edges);

  // The face the point marks: its index, whether it has curves of cutting
  // edges (the answer) and whether it has curves of the loop itself.
  static bool chooseFace(const OdGePoint2d& point, const OdArray<OdGeCurve2dPtrArray>& faces,
                         const OdArray<OdVoidPtrArray>& tags, int& chosen, bool& hasLoopCurves);
  // Whether a curve of the same kind in the list is equal to the curve
  // (exact) or has the curve lying on it (lie-on).
  static bool curveMatches(const OdGeCurve2d* curve, const OdGeCurve2dPtrArray& list, bool exact);
};

// The hatches cut before by trimming (shared by all trims of the module).
OdDbObjectIdArray& cutHatchList();
