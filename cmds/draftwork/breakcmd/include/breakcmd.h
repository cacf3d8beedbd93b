// BREAK: removes the part of one curve between two points, or cuts it in
// two at one point. The first remaining piece keeps the curve's id; further
// pieces are new entities with its properties and draw order. Dimensions
// tied to a broken light-weight polyline follow the piece their points lie
// on (or lose their association), and associative hatches stop following
// the curve. Traces are broken across their side lines.
#pragma once

#include <vector>

#include "DbObjectId.h"
#include "GeDoubleArray.h"
#include "GePoint3d.h"
#include "OdArray.h"
#include "RxCommand.h"
#include "resbuf.h"

class OdDbCurve;
class OdDbEntity;
class OdDbTrace;

class CHxBreakCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxBreakCmd)
 public:
  CHxBreakCmd() = default;
  ~CHxBreakCmd() override = default;
  OdUInt32 commandFlags() const override { return 0; }
  const wchar_t* idString() const override { return L"BREAKCMD"; }
  int execute() override;
  int run();

  // The selection: RTNORM with the object, its first point (WCS) and
  // whether that point came from the pick.
  int selectObjectToBreak(OdDbObjectId& id, OdGePoint3d& first, bool& picked, ads_name selection);
  // Both points asked (WCS).
  int promptBreakPoints(OdGePoint3d& first, OdGePoint3d& second);
  // Split parameters and the piece to remove (-1 none, 0 or 1 a piece, 2
  // the whole curve); may move the points onto the curve.
  int computeBreakParams(OdDbCurve* curve, OdGePoint3d& first, OdGePoint3d& second, OdGeDoubleArray& params,
                         int& pieceIndex);
  int breakTrace(OdDbTrace* trace, const OdGePoint3d& first, const OdGePoint3d& second, OdDbObjectIdArray& newIds);
  // Before splitting a light-weight polyline: the side of the removed
  // part each dimension's points lie on, one code per persistent reactor.
  void classifyDimensionSides(const OdDbObjectIdArray& reactors);
  // After a new piece was added.
  void reassociateDimensions(const OdDbObjectIdArray& reactors, const OdDbObjectId& firstPieceId,
                             const OdDbObjectId& newCurveId, const OdDbObjectId& curveId, bool lightweight,
                             bool polyline2dOr3d);

  // One side code per persistent reactor of the broken curve (the table
  // grows with the reactors: no fixed limit).
  std::vector<OdInt32> sideCodes;
  double firstBreakParam = 0.0;
  double secondBreakParam = 0.0;
};

// Whether the entity can be broken; prints the reason when it cannot.
bool isBreakable(const OdDbEntity* entity);

// The split parameters of a break between curve parameters t1 and t2 of a
// curve running from start to end (the pure part of computeBreakParams):
// kind 0 another curve, 1 circle, 2 ellipse, 3 light-weight polyline, 4 2D
// or 3D polyline. RTNORM, or RTFAIL (-5004) with message set to the text
// id to print (0 none).
int breakParameters(int kind, bool closed, bool periodic, double start, double end, double t1, double t2,
                    OdGeDoubleArray& params, int& pieceIndex, int& message);
