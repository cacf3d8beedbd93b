// TRIM and EXTEND: the command objects of the trim and extend family and
// the machinery they share with BTRIM, BEXTEND and the preview: automatic
// edges, the projection plane and tolerance, pick parameters, trim and
// extend records and how they are performed.
#pragma once

#include "DbEntity.h"
#include "DbEnums.h"
#include "GePlane.h"
#include "GePoint3dArray.h"
#include "GeVector3d.h"
#include "HxEdInputPoint.h"
#include "OdArray.h"
#include "RxCommand.h"
#include "RxObject.h"
#include "trimrecords.h"

class OdDbBlockReference;
class OdDbCurve;
class OdDbDimension;
class OdDbEntity;
class OdDbHatch;
class OdDbRay;
class OdDbPolyline;
class OdDbSpline;

// One entry of what the Undo option takes back: a setting change ("Project"
// or "Edge" with the value before it) or an operation (empty name).
struct TrimHistoryEntry {
  OdString name;
  OdInt16 value = 0;
};

// Records the corners of an implied window as the host reports the points
// of the selection.
class CSSGetReactor : public HxEdInputContextReactor {
 public:
  void endGetPoint(int status, const OdGePoint3d& pointOut, const OdString& keyword) override;
  // The host reports the opposite corner of an implied window as a corner
  // (with the first one), not as a further point: it becomes the second.
  void endGetCorner(int status, const OdGePoint3d& firstCorner, const OdGePoint3d& secondCorner,
                    const OdString& keyword) override;
  void clear() { hasFirstCorner = hasSecondCorner = false; }

  bool hasFirstCorner = false;
  bool hasSecondCorner = false;
  OdGePoint3d firstCorner;
  OdGePoint3d secondCorner;
};

class CHxTrimCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxTrimCmd)
 public:
  CHxTrimCmd();
  ~CHxTrimCmd() override;

  OdUInt32 commandFlags() const override { return 2; }
  bool isObjectRejected(const OdDbObjectId& id) override;
  void onSelectionAdded(const OdDbObjectIdArray& current, const OdDbObjectIdArray& added,
                        const OdDbObjectIdArray& removed) override;
  void onSelectionAddFailed(int flags, void* service, const OdDbObjectIdArray& current,
                            const OdDbObjectIdArray& failed, void* subentities) override;
  const wchar_t* idString() const override { return L"TrimCmd"; }
  int execute() override;

  // ---- the command run
  void pushHistory(const wchar_t* name, OdInt16 value);
  void undoLast();
  void setAreaColors();
  // One pick's trimming or extending against the edges (the list gains the
  // pieces of a trimmed edge).
  void trimObjects(OdDbObjectIdArray& edges, const ads_name set);
  void extendObjects(OdDbObjectIdArray& edges, const ads_name set);
  // Drops the objects the selection filter rejects from a set, reporting
  // them (for the selections the command makes itself).
  void filterSelection(const ads_name set);

  // ---- edges
  bool collectAllEdges(const ads_name hovered, bool trimCommand, bool shift, OdDbObjectIdArray& result);
  bool dropPerpendicularObjects(const OdDbObjectIdArray& edges, const ads_name set);

  // ---- projection, tolerance and picks
  OdGePlane projectionPlane(OdGePlane& plane);
  OdDb::Intersect intersectMode() const;
  void pickParameters(const OdDbCurve* curve, const OdGePoint3dArray& picks, OdArray<double>& params);
  void fenceCrossings(OdGePoint3dArray& result, const OdDbCurve* curve, const OdGePoint3dArray& picks);

  // ---- trim records
  int buildTrimRecord(const OdDbCurve* curve, const OdGePoint3dArray& picks, OdArray<double>& crossings,
                      TrimRecord& record);
  void collectTrimRecords(const OdDbObjectIdArray& edges, const ads_name set, OdArray<TrimRecord*>& out, bool quiet,
                          OdRxObjectPtrArray* pieces);
  void intersectWithEdge(const OdDbCurve* object, const OdDbEntity* edge, OdArray<double>& params);
  void intersectWithBlockEdge(const OdDbCurve* object, const OdDbBlockReference* edge, OdArray<double>& params);
  OdString formatSettings();

  // ---- extension records
  void collectExtendRecords(const OdDbObjectIdArray& edges, const ads_name set, OdArray<ExtendRecord>& records,
                            bool quiet, OdRxObjectPtrArray* pieces);
  void chooseEndsAndCandidates(const OdDbCurve* curve, const OdGePoint3dArray& picks, OdGePoint3dArray& candidates,
                               OdGePoint3dArray& startCandidate, OdGePoint3dArray& endCandidate, bool& extendStart,
                               bool& extendEnd, const OdDbRay* startRay, const OdDbRay* endRay);
  void extendIntersections(const OdDbCurve* object, const OdDbEntity* edge, OdGePoint3dArray& candidates);
  void splineEndRayHits(const OdDbRay* startRay, const OdDbRay* endRay, const OdDbEntity* edge,
                        OdGePoint3dArray& candidates);
  OdResult extendOnCopies(const OdDbObjectIdArray& edges, const ads_name set, OdRxObjectPtrArray& pieces);

  // ---- dimensions and hatches
  void trimDimension(OdDbDimension* dimension, const OdDbObjectIdArray& edges, OdDb::Intersect mode,
                     const OdGePoint3dArray& picks, bool quiet, OdRxObjectPtrArray* pieces);
  void extendDimension(OdDbDimension* dimension, const OdDbObjectIdArray& edges, OdDb::Intersect mode,
                       const OdGePoint3dArray& picks, bool quiet, OdRxObjectPtrArray* pieces);
  TrimRecord* trimHatch(const OdDbHatch* hatch, const OdDbObjectIdArray& edges, OdGePoint3dArray picks, bool quiet);

  // ---- state (read and written by the whole family and its preview)
  OdInt16 savedWindowAreaColor = 150;
  OdInt32 projMode = 0;
  OdInt32 edgeMode = 0;
  OdInt32 extendOperation = 0;
  // 0 TRIM's edge prompt, 1 TRIM's object prompt, 2 automatic edges, 3
  // EXTEND's edge prompt, 4 the object prompt of EXTEND, BTRIM and BEXTEND,
  // 5 the on-screen edges of EXTEND.
  OdInt32 selectPhase = 0;
  OdInt32 pickMethod = 0;
  OdGeVector3d ucsNormal = OdGeVector3d::kZAxis;
  OdGeVector3d viewDir = OdGeVector3d::kZAxis;
  OdGePlane ucsPlane;
  OdInt32 subSelectCancelled = 0;
  OdInt32 edgesAreAll = 0;
  OdArray<TrimHistoryEntry> history;
  double tolerance = 1e-6;
  bool noUndoMarks = false;
  CSSGetReactor* windowTracker = nullptr;
  OdInt32 failedAddMode = 0;

 protected:
  // The edge prompt, the object loop and what it restores, for TRIM (trim
  // true) and EXTEND.
  int run(bool trimCommand);
  // One selection processed: automatic edges when every object is an edge,
  // then the trim or extension (SHIFT swaps them).
  void processSelection(bool trimCommand, OdDbObjectIdArray& edges, ads_name set);
};

class CHxExtendCmd : public CHxTrimCmd {
  DW_DECLARE_COMMAND(CHxExtendCmd)
 public:
  OdUInt32 commandFlags() const override { return 2; }
  const wchar_t* idString() const override { return L"ExtendCmd"; }
  int execute() override;
};

// The keyword and other-input callback of every object prompt of the
// family.
resbuf* trimKeywordCallback(const wchar_t* text);

// Trims the objects of a selection against one edge, without undo marks and
// with the picks of each object used as the corners of a fence.
extern "C" void extrimEx(const ads_name edge, const ads_name set);

// Edges, free functions of the family.
bool canTrimOrExtend(bool trim, const OdDbObjectId& id);
void dropEdgesOnLayersOff(OdDbObjectIdArray& edges);
int selectWithPreview(const wchar_t* mode, const void* first, const void* second, const resbuf* filter,
                      ads_name result, bool quiet, bool interactive, class HxSelectionPreview* preview);
void viewRectangleDcs(OdGePoint3d& lowerLeft, OdGePoint3d& upperRight);
void viewRectangleUcs(OdGePoint3d& first, OdGePoint3d& second);
int clipLineToView(OdGePoint3d& p1, OdGePoint3d& p2);
int clipSegmentToView(OdGePoint3d& p1, OdGePoint3d& p2);
bool displayExtents(const ads_name entity, OdGePoint3d& minimum, OdGePoint3d& maximum);
bool displayExtentsBox(const ads_name entity, OdGePoint3d& first, OdGePoint3d& second);
int autoTrimEdgesForObject(const ads_name entity, ads_name result, bool quiet);
int autoTrimEdgesForObjects(const ads_name set, ads_name result, bool quiet);
int autoExtendEdgesForObject(const ads_name entity, ads_name result, bool quiet);
int autoEdgesInView(const ads_name ignored, ads_name result, bool quiet);

// Records and intersections, free functions of the family.
OdDbPolyline* makeTextFrame(const OdDbEntity* text);
void dropFarBlockEntities(const OdDbEntity* object, OdRxObjectPtrArray& entities);
int performTrimRecord(TrimRecord& record, OdDbObjectIdArray& resultIds);
int applyExtendRecord(const ExtendRecord& record);
OdResult extendSplineEnd(OdDbSpline* spline, bool atStart, const OdGePoint3d& target);
// The kind of a curve for its trim record.
TrimCurveKind trimCurveKind(const OdDbCurve* curve);
