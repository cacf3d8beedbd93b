// OFFSET: new curves parallel to a picked curve, at a set distance on the
// side the user points at, or through a picked point; once per object or
// many times (each pick on one side one distance further out), on both
// sides at once, with the source erased or kept and the new curves on the
// source's layer or the current one. Each offset is one undo step of its
// own inside the command's undo block.
#pragma once

#include "DbCurve.h"
#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "RxCommand.h"

class OdGeExtents3d;

class hxadOffsetCmd : public RxCommand {
  DW_DECLARE_COMMAND(hxadOffsetCmd)
 public:
  hxadOffsetCmd() = default;
  ~hxadOffsetCmd() override = default;

  // Starts an undo record and counts it as a step Undo may take back.
  void markUndoStep() override;
  OdUInt32 commandFlags() const override { return 2; }
  const wchar_t* idString() const override { return L"OFFSETCMD"; }
  // 5100 normal, 5000 none, -5001 error, -5002 cancel.
  int execute() override;

  // The distance prompt and the object loop.
  int selectAndOffset();
  // One object in single mode; may switch the multiple mode on.
  int offsetOnce(OdDbCurve* curve, bool& multiple);
  // One object in multiple mode.
  int offsetRepeatedly(OdDbCurve* curve);
  // One pick (UCS) on the side to offset, or a through point. 5100 when new
  // curves were added, -5003 after a reported failure, -5001 when the draw
  // order of the new curves could not be set.
  int offsetByPick(OdDbCurve* curve, const OdGePoint3d& ucsPick, OdUInt32& positiveCount, OdUInt32& negativeCount);
  // The Both option: the distance on each side of the source. 5000 for a
  // negative distance.
  int offsetBothSides(double distance, OdDbCurve* curve);

  int offsetUndoCount() const { return m_offsetUndoCount; }

 private:
  // Takes back one offset step, or says that none is left.
  void undoOffsetStep();

  int m_offsetUndoCount = 0;
  ads_name m_pickfirst = {0, 0};
};

// The options of OFFSET, one value for the whole session: erase the source
// after an offset (off at start), new curves on the current layer rather
// than the source's (off at start).
bool offsetEraseSource();
void setOffsetEraseSource(bool on);
bool offsetLayerCurrent();
void setOffsetLayerCurrent(bool on);

// Adds the new curves (taking them over) to the current space, on the
// current layer when that option is set, circles and arcs with no
// thickness, drawn just above the source. 5100, or -5001 when the draw
// order could not be set.
int addOffsetResults(const OdDbCurve* source, OdRxObjectPtrArray& curves);

// The scaling about the extents' centre (moved to the origin) that brings
// a curve of any size to numbers between the bounds: s = upper / size above
// the upper bound, lower / size below the lower one, else 1, clamped to
// 1e-60 .. 1e60. False (identity, 1) for empty extents.
bool offsetNormalizingTransform(const OdGeExtents3d& extents, double lowerSize, double upperSize, OdGeMatrix3d& m,
                                double& s);

// Whether the point (on the curve) is at the start or the end of an open
// curve.
bool isPointAtCurveEnd(const OdDbCurve* curve, const OdGePoint3d& point);

// The direction that decides the side of a pick at the point on the curve:
// the tangent, or at a polyline vertex the sum of the directions in and
// out (zero-length segments skipped; at a point where the path turns back,
// the difference of the curvatures). False when it cannot be had; a zero
// vector is a valid answer (the positive side is then used).
bool offsetSideTangent(const OdDbCurve* curve, const OdGePoint3d& point, OdGeVector3d& tangent);
