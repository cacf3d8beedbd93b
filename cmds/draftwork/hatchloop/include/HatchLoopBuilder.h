// The hatch loop builder: the working object of every command that finds
// hatch or boundary loops interactively and turns them into entities. On
// top of the boundary loop builder it keeps the loops found so far, the
// selected and drawn boundaries, two stacks of undo records, and six stored
// calls through which it posts, erases, opens and closes objects and lets
// the caller set up each new hatch.
#pragma once

#include <list>
#include <set>
#include <vector>

#include "BoundLoopBuilder.h"
#include "LoopRecords.h"
#include "StoredCalls.h"

class OdDbObject;
class OdDbHatch;
class OdCmTransparency;
class OdGeTol;
struct RxSelectObjInfo;
class CHxBoundLoop;

// What a pick at an internal point ended with.
enum PickResult {
  kPickFound = 0,
  kPickCancelled = 1,
  kPickNothingVisible = 2,
  kPickEvaluationFailed = 3,
  kPickDetectionFailed = 4,
  kPickOnObject = 5,
  kPickNoBoundary = 6,
  kPickDuplicate = 7,
  kPickOutside = 8
};

// The argument record of createHatch.
struct HatchCreateOptions {
  OdDbHatch* hatch = nullptr;
  bool separate = false;
  OdInt32 retainMode = 0;
  bool associative = true;
  OdInt32 originMode = 0;
  OdGePoint2d* origin = nullptr;
  OdInt32 drawOrder = 0;
  bool annotative = false;
  bool explode = false;
  const wchar_t* layer = nullptr;
  const OdCmTransparency* transparency = nullptr;
};

// The type the erase call is bound to: the hatch loop builder itself.
class CHxHatchLoopUtils {
 public:
  virtual ~CHxHatchLoopUtils() = default;
  virtual void eraseObject(const OdDbObjectId& id) = 0;
};

class CHxHatchLoopBuilder : public CHxBoundLoopBuilder, public CHxHatchLoopUtils {
 public:
  struct Light {};
  // The builder of a command: hatch mode, default stored calls.
  explicit CHxHatchLoopBuilder(bool textOutlineFlag);
  // The light form: only the boundary loop builder's part is set up (no
  // stored calls, loops or records); for the geometric work alone.
  CHxHatchLoopBuilder(bool textOutlineFlag, bool hatchMode, Light);
  ~CHxHatchLoopBuilder() override;

  // ---- overrides and the builder's own last slot
  void reset() override;
  OdGeHatchBuilder* createHatchBuilder(bool unused = true) override;
  virtual bool addCurve2d(const OdGeCurve2d* curve, void* tag);

  void clearAll();
  bool isLight() const { return m_light; }

  // ---- stored calls
  typedef Invoker<OdDbObjectId, OdDbEntity*> PostCall;
  typedef Invoker<void, const OdDbObjectId&> EraseCall;
  typedef Invoker<OdDbObject*, const OdDbObjectId&> OpenCall;
  typedef Invoker<void, OdDbObject*> CloseCall;
  typedef Invoker<bool, OdDbHatch*> SettingsCall;
  // Each setter deletes the call it holds and keeps the new one (owned).
  void setPostEntityCall(PostCall* call);
  void setEraseObjectCall(EraseCall* call);
  void setOpenForReadCall(OpenCall* call);
  void setOpenForWriteCall(OpenCall* call);
  void setCloseObjectCall(CloseCall* call);
  void setHatchSettingsCall(SettingsCall* call);
  template <class T>
  void setPostEntityCall(T* object, OdDbObjectId (T::*member)(OdDbEntity*)) {
    setPostEntityCall(new InvokerImp<T, OdDbObjectId, OdDbEntity*>(object, member));
  }
  template <class T>
  void setHatchSettingsCall(T* object, bool (T::*member)(OdDbHatch*)) {
    setHatchSettingsCall(new InvokerImp<T, bool, OdDbHatch*>(object, member));
  }
  SettingsCall* hatchSettingsCall() const { return m_hatchSettingsCall; }
  OdDbObjectId postEntity(OdDbEntity* entity);
  void eraseObject(const OdDbObjectId& id) override;
  OdDbObject* openForRead(const OdDbObjectId& id);
  OdDbObject* openForWrite(const OdDbObjectId& id);
  void closeObject(OdDbObject* object);

  // ---- the default stored calls
  static OdDbObjectId defaultPostEntity(OdDbEntity* entity);
  static OdDbObject* defaultOpenForRead(const OdDbObjectId& id);
  static OdDbObject* defaultOpenForWrite(const OdDbObjectId& id);
  static void defaultCloseObject(OdDbObject* object);

  // ---- boundary sources and records
  bool addBoundaryObjects(const OdDbObjectIdArray& ids);
  void addDrawnBoundaries(const OdDbObjectIdArray& ids, bool keep);
  bool removeBoundary(const OdDbObjectId& id);
  int undoLastAdd();
  int undoAddsToMark();
  int undoableAddCount() const { return int(m_addRecords.size()) - m_recordMark; }
  int undoLastRemove();
  void undoAllRemoves();
  void discardRemoves();
  int removeCount() const { return int(m_removeRecords.size()); }
  void clearSelectedObjects();
  bool hasLoopChanges() const;
  int boundaryCount() const;
  CHxBoundLoop* findLoopByBoundaryEntity(const OdDbObjectId& id) const;

  // ---- picking set-up
  void setIslandDetection() { m_detectionMode = 0; }
  void setRayCastingNearest() { m_detectionMode = 1; }
  void setRayCastingAngle(double angle) {
    m_detectionMode = 2;
    m_rayAngle = angle;
  }
  bool setBoundarySet(const OdDbObjectIdArray& ids);
  bool addObjectsById(const OdDbObjectIdArray& ids, const OdGeVector3d& normal);
  bool addSelectedObjects(const OdArray<RxSelectObjInfo>& infos, const OdGeVector3d& normal);
  void collectVisibleObjects(OdArray<RxSelectObjInfo>& infos);

  // ---- internal-point detection
  int pickBoundaryAtPoint(const OdGeVector3d& normal, OdDbObjectIdArray& ids, bool verbose, OdGePoint3d point);
  int pickBoundaryAtPointQuiet(OdGePoint3d point, const OdGeVector3d& normal, OdDbObjectIdArray& ids);
  int detectLoopsAtPoint(const OdGeVector3d& normal, OdDbObjectIdArray& ids, bool skipEnclosingLoop, bool verbose,
                         const OdGePoint3d& point, double elevation);
  bool viewChanged();
  void addTextBoxLoops(CHxBoundLoop* container, const OdGeVector3d& normal, std::vector<CHxBoundLoop*>& out);
  OdDbObjectIdArray loopBoundaryEntities(CHxBoundLoop* loop, const OdGeVector3d& normal, bool asPolyline,
                                         double elevation);
  void attachLoopEntities(CHxBoundLoop* loop, const OdDbObjectIdArray& ids);
  int acquireInternalPoint(SettingsCall* previewSettings, const wchar_t* prompt, const wchar_t* keywords,
                           bool rawKeywords, OdGePoint3d& point);

  // ---- results
  bool canConvertToPolylines() const;
  OdDbObjectIdArray& createBoundaryEntities(OdDbObjectIdArray& out, const OdGeVector3d& normal, bool asPolyline,
                                            bool lightweight, bool includeTextLoops, const OdGeTol& tolerance,
                                            double elevation);
  OdDbObjectId createRegionFromCurveIds(const OdDbObjectIdArray& ids);
  bool createBoundaryFromHatch(OdDbHatch** hatch, OdDbObjectIdArray& out, bool associate, bool fullCirclesAsCircles);
  bool createRegionFromHatch(OdDbHatch** hatch, bool associate);
  bool createHatch(HatchCreateOptions& options);
  OdDbObjectIdArray loadHatchLoops(OdDbObjectIdArray& out, OdDbHatch* hatch, bool highlight, double elevation);
  bool finishHatch(OdDbHatch** hatch, OdInt32 originMode, OdGePoint2d* origin, bool annotative,
                   OdDbObjectIdArray& created, bool explode);
  bool placeHatchOrigin(OdDbHatch* hatch, OdInt32 originMode, OdGePoint2d* origin);

  // ---- highlighting and visibility
  void highlightIds(const OdDbObjectIdArray& ids);
  void unhighlightIds(const OdDbObjectIdArray& ids);
  void highlightId(const OdDbObjectId& id);
  void unhighlightId(const OdDbObjectId& id);
  void highlightObjectSet(const std::set<OdDbObjectId>& set);
  void unhighlightObjectSet(const std::set<OdDbObjectId>& set);
  void setIdsVisible(const OdDbObjectIdArray& ids, bool visible);
  void eraseIds(const OdDbObjectIdArray& ids);
  bool highlightBoundary(const OdDbObjectId& id, bool on);

  // ---- state the commands read and set
  BLBuilderListener* m_pickListener = nullptr;
  std::list<CHxBoundLoop*> m_loops;
  std::set<OdDbObjectId> m_selectedObjects;
  std::list<DrawnBoundaryInfo*> m_drawnBoundaries;
  bool m_keepDrawnBoundaries = false;
  std::list<ILoopRecord*> m_addRecords;
  std::list<ILoopRecord*> m_removeRecords;
  OdGePoint3d m_cachedViewCenter;
  double m_cachedViewSize = 0.0;
  double m_cachedGapTolerance = 0.0;
  OdInt32 m_detectionMode = 0;
  double m_rayAngle = 0.0;
  bool m_needsEvaluation = true;
  bool m_analysingPrompted = false;
  OdInt32 m_recordMark = 0;

 private:
  void installDefaultCalls();
  void deleteCalls();
  void deleteDeferred();
  bool m_light = false;
  PostCall* m_postEntityCall = nullptr;
  EraseCall* m_eraseObjectCall = nullptr;
  OpenCall* m_openForReadCall = nullptr;
  OpenCall* m_openForWriteCall = nullptr;
  CloseCall* m_closeObjectCall = nullptr;
  SettingsCall* m_hatchSettingsCall = nullptr;
};

// The elevation of the current working plane along its normal: the current
// UCS origin along the UCS Z axis plus ELEVATION.
double getCurrentUcsWithElevation();

// The distance from a point to the loop's curves (1.7e308 for none), and
// along a ray from the point at an angle to its nearest crossing.
double distanceToLoop(const OdGePoint2d& point, const OdGeCurve2dPtrArray& curves);
double rayDistanceToLoop(const OdGeCurve2dPtrArray& curves, double rayAngle, const OdGePoint2d& point);

// Hatch creation helpers.
bool hatchLoopFromHatch(const OdDbHatch* hatch, int loopIndex, CHxBoundLoop*& out);
void removeAllHatchLoops(OdDbHatch* hatch);
void reportHatchEvaluation(int result);
bool makeHatchAnnotative(OdDbHatch* hatch);
int drawOrderRelation(const OdDbObjectId& a, const OdDbObjectId& b);
bool findDrawOrderReference(const OdDbObjectIdArray& ids, int mode, OdDbObjectId& out);
