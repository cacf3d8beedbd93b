// The per-object results of one trim or extend pick: trim records (at which
// curve parameters a curve is split and which of its pieces go) and extend
// records (which ends of a curve move, and where to). TRIM performs them,
// the preview draws them.
#pragma once

#include "DbObjectId.h"
#include "GePoint3d.h"
#include "OdArray.h"

class CHxHatchTrim;

// A picked piece of a curve between two crossing parameters.
struct TrimPiece {
  double pickParam = 0.0;
  double startParam = 0.0;
  double endParam = 0.0;
  // The pick is the last of the thinned pick list.
  OdInt32 isLastPick = 0;
  // First the number of the parameter interval, then the piece's number in
  // the split.
  OdInt32 index = 0;
};

class TrimRecord {
 public:
  TrimRecord() = default;
  TrimRecord(const OdDbObjectId& id, double tol) : objectId(id), tolerance(tol) {}
  // Frees the pieces; a hatch-trim result is deleted by the owner first.
  ~TrimRecord();
  TrimRecord(const TrimRecord&) = delete;
  TrimRecord& operator=(const TrimRecord&) = delete;

  // Numbers the middle pieces from first on; a kept stretch between two of
  // them takes a number of its own.
  void numberMiddlePieces(int first);
  // The removals and split parameters of the middle pieces; with keepLast
  // the piece of the last pick stays (a trim never removes a whole object).
  void listRemovals(bool keepLast);
  bool hasPieces() const { return !middlePieces.isEmpty() || outsidePiece || endPiece; }

  OdDbObjectId objectId;
  OdArray<double> splitParams;
  OdArray<OdInt32> removals;
  OdArray<TrimPiece*> middlePieces;
  // Across the start of a closed curve, after the last crossing of a ray,
  // before the first crossing of a construction line.
  TrimPiece* outsidePiece = nullptr;
  // Construction lines only: after the last crossing.
  TrimPiece* endPiece = nullptr;
  CHxHatchTrim* hatchTrim = nullptr;
  double tolerance = 1e-6;
};

// The kinds of curve whose records are finished by their own rules.
enum TrimCurveKind {
  kTrimOpenCurve,         // lines, arcs, open polylines and splines...
  kTrimRay,
  kTrimXline,
  kTrimClosedSimple,      // circle, ellipse, closed light-weight polyline
  kTrimClosedPolyline,    // closed 2D or 3D polyline, closed spline
  kTrimClosedOther        // other closed curves: no record
};

// Fills a record from the pick parameters and the crossing parameters of a
// curve of the kind (start and end its parameter range; the crossing list
// is sorted and thinned in place). Nonzero when the record holds a picked
// piece.
int buildTrimRecordFromParams(TrimCurveKind kind, double startParam, double endParam, OdArray<double> picks,
                              OdArray<double>& crossings, TrimRecord& record);

// Picks to pieces: a middle piece per pick inside an interval, an outside
// (or, for construction lines, end) piece otherwise. 0 when either list is
// empty.
int assignPieces(const OdArray<double>& picks, const OdArray<double>& crossings, bool isXline, TrimRecord& record);
// Keeps one pick per interval and, with oneOutside, one pick outside them.
void thinPicks(OdArray<double>& picks, const OdArray<double>& crossings, bool oneOutside);

// One extension of a curve: the ends that move and their targets (WCS).
struct ExtendRecord {
  OdDbObjectId objectId;
  OdInt32 extendStart = 0;
  OdInt32 extendEnd = 0;
  OdGePoint3d startTarget;
  OdGePoint3d endTarget;
};
