// TRACE: a wide line drawn as a chain of traces (filled quadrilaterals).
// A segment is written when the next point (or the end of input) fixes its
// far corners; the drag shows the last fixed segment with its joint toward
// the cursor and the segment to the cursor.
#pragma once

#include "DbEntity.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "HxEdJig.h"
#include "RxCommand.h"
#include "SmartPtr.h"
#include "resbuf.h"

class OdDbTrace;
class CHxTraceCmdJig;

class CHxTraceCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxTraceCmd)
 public:
  CHxTraceCmd();
  ~CHxTraceCmd() override;
  OdUInt32 commandFlags() const override { return 0x10000; }
  const wchar_t* idString() const override { return L"TRACECMD"; }
  int execute() override;

  // Far corners of the last trace written (ECS of the UCS normal).
  OdGePoint3d previousLeft;
  OdGePoint3d previousRight;
  // TRACEWID as read, and as typed.
  resbuf width;
};

// A trace from four ECS corners (in this order) with the drawing's
// thickness and the UCS normal, in the current space; its id, or null.
OdDbObjectId createTrace(const OdGePoint3d& c1, const OdGePoint3d& c2, const OdGePoint3d& c3, const OdGePoint3d& c4);
// Writes the trace of one segment: with more the joint at the second-last
// point toward the last one, without it the square end of the last
// segment.
void addTraceSegment(CHxTraceCmd& cmd, double width, const OdGePoint3dArray& points, bool more);
// RTNORM with the next point (UCS), RTCAN after a cancel, RTNONE for any
// other end of the drag.
int dragNextTracePoint(const OdGePoint3dArray& points, OdGePoint3d& next, CHxTraceCmdJig& jig, double width);
// The preview corners (UCS) of the jig's points: with joint the last fixed
// segment toward the cursor (its new corners become the working corners),
// without it the segment to the cursor; empty with too few points.
OdGePoint3dArray traceSegmentCorners(CHxTraceCmdJig& jig, double width, const OdGePoint3dArray& points, bool joint);

// A drawing-only entity holding the two preview traces.
class CHxEntityEx : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(CHxEntityEx);
  CHxEntityEx();
  ~CHxEntityEx() override;
  static void* operator new(size_t size);
  static void operator delete(void* p);
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  void subViewportDraw(OdGiViewportDraw* pVd) const override {}
  // All corners of a trace from UCS points.
  void setFirstTrace(const OdGePoint3dArray& ucsPoints);
  void setSecondTrace(const OdGePoint3dArray& ucsPoints);
  OdDbTrace* first() const;
  OdDbTrace* second() const;

 private:
  OdSmartPtr<OdDbTrace> m_first;
  OdSmartPtr<OdDbTrace> m_second;
};

class CHxTraceCmdJig : public HxEdJig {
 public:
  explicit CHxTraceCmdJig(const OdGePoint3d& baseUcs);
  ~CHxTraceCmdJig() override;
  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  OdGePoint3d basePoint;     // UCS
  OdGePoint3d cursorPoint;   // WCS
  bool firstSample = false;
  OdSmartPtr<CHxEntityEx> preview;
  OdGePoint3dArray points;   // UCS, the cursor last
  double width = 0.0;
  OdGePoint3d workingLeft, workingRight, savedLeft, savedRight;  // UCS
};
