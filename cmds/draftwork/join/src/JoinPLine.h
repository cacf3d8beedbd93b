// The joiner of polylines: lines, arcs and open polylines in the plane of
// an open lightweight or 2D polyline source that touch its ends grow the
// source vertex by vertex; the source keeps its id, handle and
// properties, and what was joined into it is erased. A 2D polyline source
// is worked on as a lightweight polyline and, with PLINETYPE 0, made a 2D
// polyline again at the end.
#pragma once

#include "JoinFactory.h"

class OdDbEntity;
class OdDbPolyline;
class OdDb2dPolyline;

class CJoinPLine : public CJoinFactory {
 public:
  CJoinPLine(JoinKind kind, CJoinFactory* command, const OdDbObjectId& source);
  ~CJoinPLine() override;

  // Lets the user pick the objects to join into m_joinIds; the
  // selection's result (5100, -5001 or the host's cancel).
  virtual int selectObjects(const wchar_t* prompt);
  // Joins m_joinIds into the source in passes and prints the count.
  int joinObjects();
  // Joins one object; counter + 1 when it did. 5100, -5001 (the current
  // pass ends) or -5002 (it touches no end of the source).
  int joinObject(const OdDbObjectId& id, int& counter);
  bool appendLine(OdDbPolyline* source, OdDbEntity* line);
  bool appendArc(OdDbPolyline* source, OdDbEntity* arc);
  bool appendPolyline(OdDbPolyline* source, OdDbPolyline* candidate);

  CJoinFactory* m_command;
  OdDbObjectIdArray m_joinIds;
  OdDbObjectId m_joinSourceId;
  bool m_closed = false;

 private:
  // The candidates of the join, in list order; an entry may stand for the
  // lightweight copy of a 2D polyline while that is joined.
  OdDbObjectIdArray m_candidates;
  unsigned m_current = 0;
};

// Whether the candidate may be joined to the source: both normals parallel
// to the UCS Z axis and the two in one plane; a polyline candidate must be
// open.
bool isCoplanarWithSource(const OdDbEntity* source, const OdDbEntity* candidate);
// A lightweight copy of a 2D polyline in the current space; the null id
// when it could not be appended.
void makeLightweightCopy(OdDb2dPolyline* polyline, OdDbObjectId& copyId);
