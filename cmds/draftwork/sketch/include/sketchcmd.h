// SKETCH: freehand strokes recorded from raw pointer input. While the pen
// is down every move of more than the record increment (SKETCHINC) adds a
// vertex to the stroke; each stroke shows at once as a green temporary
// polyline in the current space. Record (or eXit) turns the strokes into
// lines, lightweight or 2D polylines as SKPOLY and PLINETYPE say; Quit or
// Esc discards them. Erase trims the sketch back from its end as the
// pointer moves along it (moving forward restores it, a pick commits);
// Connect lowers the pen again when the pointer comes back to the end.
//
// Every sketched vertex since the last Record is kept in allPoints (a
// polyline outside the drawing, in the sketch's own coordinates), so the
// erase mode restores what it trimmed without keeping the trimmed
// entities. segmentIds[i] is the polyline of stroke i and segmentStarts[i]
// the index of its first vertex in allPoints; strokes the erase mode took
// away keep their start (past the end of segmentIds) until a pick commits
// the erasure, so that moving forward again can rebuild them.
#pragma once

#include "DbObjectId.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "OdArray.h"
#include "RxCommand.h"
#include "SmartPtr.h"

class OdDbPolyline;
struct MSG;

class CHxSketchCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxSketchCmd)
 public:
  CHxSketchCmd();
  ~CHxSketchCmd() override;

  const wchar_t* idString() const override { return L"SKETCHCMD"; }
  int execute() override;

  enum State { kPenUp = 0, kPenDown = 1, kErase = 2, kConnect = 3 };
  enum EraseMode { kFollow = 0, kAbort = 1, kCommit = 2 };

  // The event loop from a state; answers the status of the last raw read.
  int sketchLoop(int state);
  // A new stroke starting at lastPoint.
  void startSegment();
  // A vertex (UCS) at the end of the last stroke and of allPoints.
  void addPoint(const OdGePoint3d& ucsPoint);
  // The axis-parallel corner between lastPoint and the point (UCS).
  void addOrthoCorner(const OdGePoint3d& ucsPoint);
  // Makes the final entities (or erases the strokes); answers how many
  // entities were recorded.
  int record(bool discard, bool penWasDown);
  void eraseTo(const OdGePoint3d& ucsPoint, int mode);
  void restoreSegment(int upTo, int segment);
  void onConnectKey(int& state);

  // Read by the middle-button watcher.
  void setMidButtonDown(bool down) { m_midButtonDown = down ? 1 : 0; }

  // State, for tests.
  int lastIndex() const { return m_lastIndex; }
  const OdDbObjectIdArray& segmentIds() const { return m_segmentIds; }
  const OdArray<int>& segmentStarts() const { return m_segmentStarts; }
  const OdDbPolyline* allPoints() const { return m_allPoints.get(); }
  const OdGePoint3d& lastSketchPoint() const { return m_lastPoint; }
  void setIncrement(double increment) { m_increment = increment; }
  void setCursor(const OdGePoint3d& ucsPoint) { m_cursor = ucsPoint; }
  void setLastSketchPoint(const OdGePoint3d& ucsPoint) { m_lastPoint = ucsPoint; }
  void setPolyMode(short mode) { m_polyMode = mode; }

 private:
  // One key of the event loop; true when the loop is done.
  bool onKey(int key, int& state);
  void abortErase();
  void endConnect();
  void printPenUp();
  void printPenDown();
  OdGePoint3d ucsOfAllPoint(int index) const;

  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_elevation = 0.0;
  double m_increment = 1.0;
  short m_polyMode = 1;
  int m_midButtonDown = 0;
  int m_lastIndex = -1;
  int m_penDown = 0;
  bool m_cancelled = false;
  OdGePoint3d m_lastPoint;
  OdGePoint3d m_cursor;
  OdSmartPtr<OdDbPolyline> m_allPoints;
  OdDbObjectIdArray m_segmentIds;
  OdArray<int> m_segmentStarts;
};

// The window-message watcher registered while the event loop runs: the
// middle button held stops pointer moves from recording.
void sketchMsgWatcher(const MSG* message);
