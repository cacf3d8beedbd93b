// The selection-set wrapper through which commands ask the user for
// objects: it holds one host selection set, keeps a snapshot of the ids in
// it, builds the host's mode text from its options, maps host results to a
// status, and gives the pick details of each entry.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include <map>

#include "DbEnums.h"
#include "DbObjectId.h"
#include "DbSubentId.h"
#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "GeVector3dArray.h"
#include "GeVector3d.h"
#include "OdArray.h"
#include "resbuf.h"

class OdDbEntity;
class OdDbDatabase;
class OdDbIdMapping;
class RxSelectSet;

// One selected object: the path from the picked object out to the
// top-level block reference (one id for a plain pick) and its transform.
struct RxSelectObjInfo {
  OdDbObjectIdArray path;
  OdGeMatrix3d xform;
};

typedef resbuf* (*RxSelectCallback)(const wchar_t* input);

// Keeps LASTPOINT in step with the points picked while a selection runs.
class CSSGetPointReactor;

class RxSelectSet {
 public:
  enum SelSetStatus {
    kSelSetNormal = 0,
    kSelSetEmpty = 1,
    kSelSetCancel = 2,
    kSelSetRejected = 3,
    kSelSetNullResponse = 4,
    kSelSetError = 5
  };

  RxSelectSet();
  virtual ~RxSelectSet();
  RxSelectSet(const RxSelectSet&) = delete;
  RxSelectSet& operator=(const RxSelectSet&) = delete;

  bool isInited() const;
  SelSetStatus status() const { return m_status; }
  SelSetStatus handleResult(int hostResult);
  SelSetStatus createEmptySet();

  // Fixed modes: the options do not apply.
  SelSetStatus allSelect(const resbuf* filter = nullptr);
  SelSetStatus boxSelect(const OdGePoint3d& a, const OdGePoint3d& b, const resbuf* filter = nullptr);
  SelSetStatus windowSelect(const OdGePoint3d& a, const OdGePoint3d& b, const resbuf* filter = nullptr);
  SelSetStatus crossSelect(const OdGePoint3d& a, const OdGePoint3d& b, const resbuf* filter = nullptr);
  SelSetStatus polygonSelect(const OdGePoint3dArray& points, const resbuf* filter = nullptr);
  SelSetStatus crossPolygonSelect(const OdGePoint3dArray& points, const resbuf* filter = nullptr);
  SelSetStatus fenceSelect(const OdGePoint3dArray& points, const resbuf* filter = nullptr);
  SelSetStatus lastSelect(const resbuf* filter = nullptr);
  SelSetStatus previousSelect(const resbuf* filter = nullptr);
  SelSetStatus filterOnlySelect(const resbuf* filter = nullptr);
  // With the options.
  SelSetStatus impliedSelect(const resbuf* filter = nullptr);
  SelSetStatus pointSelect(const OdGePoint3d& point, const resbuf* filter = nullptr);
  SelSetStatus userSelect(const resbuf* filter = nullptr);
  SelSetStatus userSelect(const wchar_t* prompt, const wchar_t* removePrompt, const resbuf* filter = nullptr);
  // A crossing of the whole screen.
  SelSetStatus screenSelect(const resbuf* filter, bool nested, bool extra);

  void attach(const OdInt32* name);
  void detach(OdInt32* name);
  void clear();
  void asAdsName(OdInt32* name) const;
  void asIdArray(OdDbObjectIdArray& out) const;
  long length() const;
  bool objectIdAt(long index, OdDbObjectId& id) const;
  // Opens the object at index (one reference the caller releases; close
  // it as usual).
  bool getEntityAt(long index, OdDbEntity*& entity, OdDb::OpenMode mode) const;
  bool nameAt(long index, OdInt32* name) const;
  void add(OdDbObjectId& id);
  void add(OdInt32* name);
  void remove(OdDbObjectId& id);
  void remove(OdInt32* name);
  bool member(OdDbObjectId& id) const;
  bool member(OdInt32* name) const;
  void hilight(bool on, long index = -1);
  void updateObjIds();
  void setFlags(bool promptsSupplied, bool underscore);
  const OdString& modeString() const { return m_modeString; }
  static resbuf* pointsToResBuf(const OdGePoint3dArray& points);
  void beginLastpointPointReactor();
  void endLastpointPointReactor();
  void pushSSgetPoint(const OdGePoint3d& point);
  void popSSgetPoint();
  const OdGePoint3dArray& pickPoints() const { return m_pickPoints; }

  void setKeywordCallback(const wchar_t* keywords, RxSelectCallback callback);
  void setOtherCallback(RxSelectCallback callback);
  void setFilterLockedLayer(bool filter, bool alsoWorkSet = false);
  void setSingleOnly(bool single, bool withL);
  void setRecordLastpoint(bool on) { trackLastPoint = on; }
  void setAllAtPickBox(bool on) { m_allAtPickBox = on; }
  void setAllowDuplicate(bool on) { m_allowDuplicate = on; }
  void setArea(bool on) { m_area = on; }
  void setFilterWorkSet(bool on) { m_filterWorkSet = on; }
  void setNoPromptInReactor(bool on) { m_noPromptInReactor = on; }
  void setOnceOnly(bool on) { m_onceOnly = on; }
  void setPalse(bool on) { m_palse = on; }
  void setRejectNonCurrentSpace(bool on) { m_rejectNonCurrentSpace = on; }
  void setRejectPaperSpaceViewport(bool on) { m_rejectPaperSpaceViewport = on; }
  void setSimple(bool on) { m_simple = on; }
  void setSubentity(bool on) { m_subentity = on; }
  void SetViewportEntity(bool on) { m_viewportEntity = on; }

  // Pick details of each entry.
  void AsInfoArray(OdArray<RxSelectObjInfo>& out) const;
  void GetBlockRefInfo(const OdDbObjectId& blockRef, OdArray<RxSelectObjInfo>& out) const;
  bool getSelEntMode(int index, int& method) const;
  bool pickPointArrayAt(int index, OdGePoint3dArray& points, OdGeVector3dArray& directions) const;
  bool gsMarkAt(long index, int& marker) const;
  bool gsMarkAtEx(long index, int& marker) const;
  bool pickPointAt(long index, OdGePoint3d& point) const;
  int pickDirAt(int index, OdGeVector3d& direction) const;
  bool pickPointAndDirAt(long index, OdGePoint3d& point, OdGeVector3d& direction);
  bool getSubEntityAt(long index, OdDbObjectId& id, OdGeMatrix3d& xform, OdDbObjectIdArray& path) const;
  // The subentity paths of the type under the entry's pick, appended to
  // paths: RTNORM, RTNONE when the entity names none there, RTERROR when a
  // detail of the pick, the current view or the entity is missing or the
  // entity refuses.
  int getEntitySubPaths(long index, const unsigned long& subentType, OdArray<OdDbFullSubentPath>& paths);

  // Cloning, transforming and viewport bookkeeping.
  bool deepClone(OdDbObjectId& owner, OdDbObjectIdArray& clones, OdDbIdMapping& idMap, const OdGeMatrix3d& xform);
  bool deepClone(OdDbObjectId& owner, OdDbObjectIdArray& clones, const OdGeMatrix3d& xform);
  int cloneObjGroup(OdDbDatabase* source, OdDbDatabase* target, std::map<OdDbObjectId, OdDbObjectId>& idMap);
  void transformBy(const OdGeMatrix3d& xform, bool assocFirst);
  void sortAssocObjs(OdDbObjectIdArray& list, bool clipFirst);
  void addAssocViewportToSSget();

  // Public on purpose: callers set it before they select.
  bool trackLastPoint = false;

 private:
  friend class CSSGetPointReactor;
  SelSetStatus runFixed(const wchar_t* mode, const void* p1, const void* p2, const resbuf* filter);
  SelSetStatus runPolygon(const wchar_t* mode, const OdGePoint3dArray& points, const resbuf* filter);
  void freeHeld();
  resbuf* entryList(long index, int flags) const;

  ads_name ssName = {0, 0};
  SelSetStatus m_status = kSelSetCancel;
  bool m_allowDuplicate = false;
  bool m_allAtPickBox = false;
  bool m_singleOnly = false;
  bool m_singleWithL = true;
  bool m_filterLockedLayer = false;
  bool m_filterWorkSet = false;
  bool m_rejectNonCurrentSpace = false;
  bool m_rejectPaperSpaceViewport = false;
  bool m_subentity = false;
  bool m_viewportEntity = false;
  bool m_onceOnly = false;
  bool m_simple = false;
  bool m_noPromptInReactor = false;
  bool m_palse = false;
  bool m_area = false;
  OdString m_modeString;
  OdString m_keywords;
  RxSelectCallback m_keywordCallback = nullptr;
  RxSelectCallback m_otherCallback = nullptr;
  OdGePoint3dArray m_pickPoints;
  CSSGetPointReactor* m_pointReactor = nullptr;
  OdDbObjectIdArray m_ids;
};

#pragma GCC visibility pop
