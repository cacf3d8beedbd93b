// Trim records from curve parameters: which pieces of a curve the picks
// fall on, how the pieces are numbered in the split, and which go.
//
// Pieces are numbered in the order the split of the drawing library gives
// them: an open curve from its start to its end; a circle, ellipse or
// closed light-weight polyline between consecutive split parameters, the
// last piece running across the start back to the first split parameter;
// a closed spline or heavy polyline from its start to the first split
// parameter, ..., from the last split parameter to its end; a ray from its
// base point, its last piece a ray; a construction line from a ray that
// points back, its last piece a ray. A split parameter at the start or end
// of a curve adds no piece.
#include "trimrecords.h"

#include <algorithm>
#include <cmath>

TrimRecord::~TrimRecord() {
  for (TrimPiece* p : middlePieces) delete p;
  delete outsidePiece;
  delete endPiece;
}

namespace {

int gap(double a, double b, double tol) { return std::fabs(a - b) >= tol ? 1 : 0; }

bool contains(const OdArray<double>& list, double v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// The first interval [P[j-1], P[j]] holding c, as j; 0 when none does.
unsigned intervalOf(const OdArray<double>& P, double c) {
  for (unsigned j = 1; j < P.size(); ++j)
    if (P[j - 1] <= c && c <= P[j]) return j;
  return 0;
}

void removeLaterPicks(OdArray<double>& picks, unsigned from, bool (*test)(double, double), double bound) {
  for (unsigned k = picks.size(); k-- > from + 1;)
    if (test(picks[k], bound)) picks.removeAt(k);
}

bool below(double v, double bound) { return v < bound; }
bool above(double v, double bound) { return v > bound; }

void finishClosedRecord(TrimRecord& r, const OdArray<double>& P, bool startsAtZeroPiece) {
  const double tol = r.tolerance;
  const unsigned n = P.size();
  const unsigned m = r.middlePieces.size();
  TrimPiece* O = r.outsidePiece;
  int first = 0;
  if (startsAtZeroPiece && m && gap(r.middlePieces[0]->startParam, 0.0, tol)) first = 1;
  // With the piece across the start, the first crossing is a split
  // parameter too: a middle piece after it moves one number on.
  if (O && m && gap(r.middlePieces[0]->startParam, P[0], tol)) first += 1;
  r.numberMiddlePieces(first);
  if (O) {
    if (m) {
      const TrimPiece* last = r.middlePieces[m - 1];
      O->index = last->index + 1 + gap(last->endParam, O->startParam, tol);
    } else {
      O->index = startsAtZeroPiece ? 2 : 1;
    }
  }
  bool keepLast = m + (O ? 1u : 0u) == n;
  r.listRemovals(keepLast);
  if (O && !(O->isLastPick && keepLast)) {
    r.removals.append(O->index);
    if (!contains(r.splitParams, P[0])) r.splitParams.insertAt(0, P[0]);
    if (!contains(r.splitParams, P[n - 1])) r.splitParams.append(P[n - 1]);
    // A closed curve that keeps its start: the piece from the start to the
    // first crossing belongs to the outside stretch as well.
    if (startsAtZeroPiece) r.removals.insertAt(0, 0);
  }
}

void finishXlineRecord(TrimRecord& r, const OdArray<double>& P) {
  const double tol = r.tolerance;
  const unsigned n = P.size();
  const unsigned m = r.middlePieces.size();
  TrimPiece* O = r.outsidePiece;
  TrimPiece* E = r.endPiece;
  int first = 1;
  if (O && m && gap(r.middlePieces[0]->startParam, P[0], tol)) first += 1;
  r.numberMiddlePieces(first);
  if (O) O->index = 0;
  if (E) {
    if (m) {
      const TrimPiece* last = r.middlePieces[m - 1];
      E->index = last->index + 1 + gap(last->endParam, E->startParam, tol);
    } else if (O) {
      E->index = O->index + 1 + gap(O->endParam, E->startParam, tol);
    } else {
      E->index = 1;
    }
  }
  bool keepLast = m + (O ? 1u : 0u) + (E ? 1u : 0u) == n + 1;
  r.listRemovals(keepLast);
  if (O && !(O->isLastPick && keepLast)) {
    r.removals.append(0);
    if (!contains(r.splitParams, P[0])) r.splitParams.insertAt(0, P[0]);
  }
  if (E && !(E->isLastPick && keepLast)) {
    r.removals.append(E->index);
    if (!contains(r.splitParams, P[n - 1])) r.splitParams.append(P[n - 1]);
  }
}

void finishRayRecord(TrimRecord& r, const OdArray<double>& P) {
  const double tol = r.tolerance;
  const unsigned n = P.size();
  const unsigned m = r.middlePieces.size();
  TrimPiece* O = r.outsidePiece;
  r.numberMiddlePieces(m && r.middlePieces[0]->index != 0 ? 1 : 0);
  if (O) {
    if (m) {
      const TrimPiece* last = r.middlePieces[m - 1];
      O->index = last->index + 1 + gap(last->endParam, O->startParam, tol);
    } else {
      O->index = 1;
    }
  }
  bool keepLast = m + (O ? 1u : 0u) == n;
  r.listRemovals(keepLast);
  if (O && !(O->isLastPick && keepLast)) {
    r.removals.append(O->index);
    if (!contains(r.splitParams, P[n - 1])) r.splitParams.append(P[n - 1]);
  }
}

void finishOpenRecord(TrimRecord& r, const OdArray<double>& P) {
  const unsigned n = P.size();
  const unsigned m = r.middlePieces.size();
  r.numberMiddlePieces(m && r.middlePieces[0]->index != 0 ? 1 : 0);
  bool keepLast = m + (r.outsidePiece ? 1u : 0u) == n - 1;
  r.listRemovals(keepLast);
}

}  // namespace

void TrimRecord::numberMiddlePieces(int first) {
  for (unsigned i = 0; i < middlePieces.size(); ++i) {
    if (i == 0) {
      middlePieces[i]->index = first;
      continue;
    }
    const TrimPiece* prev = middlePieces[i - 1];
    middlePieces[i]->index = prev->index + 1 + gap(prev->endParam, middlePieces[i]->startParam, tolerance);
  }
}

void TrimRecord::listRemovals(bool keepLast) {
  for (const TrimPiece* p : middlePieces) {
    if (p->isLastPick && keepLast) continue;
    removals.append(p->index);
    if (splitParams.isEmpty() || gap(splitParams.last(), p->startParam, tolerance)) splitParams.append(p->startParam);
    if (gap(p->startParam, p->endParam, tolerance)) splitParams.append(p->endParam);
  }
}

void thinPicks(OdArray<double>& picks, const OdArray<double>& P, bool oneOutside) {
  OdArray<double> outside;
  for (unsigned i = 0; i < picks.size(); ++i) {
    unsigned j = intervalOf(P, picks[i]);
    if (!j) {
      outside.append(picks[i]);
      continue;
    }
    const double lo = P[j - 1], hi = P[j];
    for (unsigned k = picks.size(); k-- > i + 1;)
      if (lo <= picks[k] && picks[k] <= hi) picks.removeAt(k);
  }
  if (!oneOutside || outside.size() < 2) return;
  for (unsigned k = 1; k < outside.size(); ++k) {
    auto it = std::find(picks.begin(), picks.end(), outside[k]);
    if (it != picks.end()) picks.removeAt(unsigned(it - picks.begin()));
  }
}

int assignPieces(const OdArray<double>& picks, const OdArray<double>& P, bool isXline, TrimRecord& r) {
  if (picks.isEmpty() || P.isEmpty()) return 0;
  const unsigned n = P.size(), m = picks.size();
  for (unsigned i = 0; i < m; ++i) {
    const double c = picks[i];
    const OdInt32 last = i == m - 1 ? 1 : 0;
    unsigned j = n >= 2 ? intervalOf(P, c) : 0;
    if (j) {
      r.middlePieces.append(new TrimPiece{c, P[j - 1], P[j], last, OdInt32(j - 1)});
      continue;
    }
    TrimPiece* piece = new TrimPiece{c, P[n - 1], P[0], last, 0};
    if (isXline) {
      TrimPiece*& slot = c < P[0] ? r.outsidePiece : r.endPiece;
      piece->index = c < P[0] ? 0 : 1;
      delete slot;
      slot = piece;
    } else {
      // The last interval tried; the finishing rule numbers it.
      piece->index = n >= 2 ? OdInt32(n - 2) : 0;
      delete r.outsidePiece;
      r.outsidePiece = piece;
    }
  }
  return 1;
}

int buildTrimRecordFromParams(TrimCurveKind kind, double startParam, double endParam, OdArray<double> picks,
                              OdArray<double>& P, TrimRecord& r) {
  if (P.isEmpty() || picks.isEmpty() || kind == kTrimClosedOther) return 0;
  const double tol = r.tolerance;
  std::sort(P.begin(), P.end());
  bool oneOutside = true;
  switch (kind) {
    case kTrimXline:
      oneOutside = false;
      for (unsigned i = 0; i < picks.size(); ++i) {
        if (picks[i] < P[0]) removeLaterPicks(picks, i, below, P[0]);
        else if (picks[i] > P.last()) removeLaterPicks(picks, i, above, P.last());
      }
      break;
    case kTrimRay:
      oneOutside = false;
      if (std::fabs(startParam - P[0]) > tol) P.insertAt(0, startParam);
      for (unsigned i = 0; i < picks.size(); ++i)
        if (picks[i] > P.last()) removeLaterPicks(picks, i, above, P.last());
      break;
    case kTrimOpenCurve:
      if (std::fabs(startParam - P[0]) > tol) P.insertAt(0, startParam);
      if (std::fabs(endParam - P.last()) > tol && !contains(P, endParam)) P.append(endParam);
      break;
    default:
      break;
  }
  thinPicks(picks, P, oneOutside);
  for (unsigned k = 0; k + 1 < P.size();) {
    if (P[k + 1] - P[k] < tol) P.removeAt(k + 1);
    else ++k;
  }
  if (!assignPieces(picks, P, kind == kTrimXline, r)) return 0;
  std::stable_sort(r.middlePieces.begin(), r.middlePieces.end(),
                   [](const TrimPiece* a, const TrimPiece* b) { return a->pickParam < b->pickParam; });
  switch (kind) {
    case kTrimClosedSimple: finishClosedRecord(r, P, false); break;
    case kTrimClosedPolyline: finishClosedRecord(r, P, true); break;
    case kTrimXline: finishXlineRecord(r, P); break;
    case kTrimRay: finishRayRecord(r, P); break;
    default: finishOpenRecord(r, P); break;
  }
  return r.hasPieces() ? 1 : 0;
}
