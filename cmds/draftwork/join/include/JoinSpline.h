// The joiner of splines: merges the NURBS data of splines and helixes that
// touch an end of an open spline (or helix) source into the source, so the
// shapes are kept; a helix source is replaced by a spline. Its merge of
// one spline into another is also what lengthens a spline by a straight
// piece elsewhere: build a CJoinSpline with kind 8 only to call it.
#pragma once

#include "JoinFactory.h"

class OdDbSpline;

class CJoinSpline : public CJoinFactory {
 public:
  explicit CJoinSpline(JoinKind kind);
  ~CJoinSpline() override;

  // Selects the splines and helixes to join into m_joinIds; the
  // selection's result.
  int selectObjects(const wchar_t* prompt);
  // Merges m_joinIds into the source in passes and prints the count.
  int joinObjects();
  // Merges the piece into the source at the end where they meet (both open
  // for write); true when merged. A helix source is replaced by a new
  // spline in the current space, whose id m_joinSourceId then holds.
  bool mergeSpline(OdDbSpline* source, OdDbSpline* piece);

  OdDbObjectIdArray m_joinIds;
  OdDbObjectId m_joinSourceId;
};

// Removes control point index (with its weight and one knot) and lowers the
// degree when too few points remain; false when index is out of range or
// the spline refuses the new data.
bool removeSplineControlPoint(OdDbSpline* spline, int index);
