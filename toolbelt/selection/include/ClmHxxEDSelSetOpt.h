// The smaller selection-set wrapper: one host selection set, a snapshot of
// its ids, the mode text built from a few options, and the host results
// mapped to a status. The plain selection calls turn a host error into the
// host's error number.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "OdArray.h"
#include "OdString.h"
#include "resbuf.h"

typedef resbuf* (*ClmHxxSelectCallback)(const wchar_t* input);

class ClmHxxEDSelSetOpt {
 public:
  enum SelSetStatus {
    kSelSetNormal = 0,
    kSelSetEmpty = 1,
    kSelSetCancel = 2,
    kSelSetRejected = 3,
    kSelSetNullResponse = 4,
    kSelSetError = 5
  };

  ClmHxxEDSelSetOpt();
  virtual ~ClmHxxEDSelSetOpt();
  ClmHxxEDSelSetOpt(const ClmHxxEDSelSetOpt&) = delete;
  ClmHxxEDSelSetOpt& operator=(const ClmHxxEDSelSetOpt&) = delete;

  SelSetStatus status() const { return m_status; }
  const OdString& modeString() const { return m_modeString; }

  // Fixed modes: the options do not apply.
  SelSetStatus hxxedAllSelect(const resbuf* filter = nullptr);
  SelSetStatus hxxedBoxSelect(const OdGePoint3d& a, const OdGePoint3d& b, const resbuf* filter = nullptr);
  SelSetStatus hxxedWindowSelect(const OdGePoint3d& a, const OdGePoint3d& b, const resbuf* filter = nullptr);
  SelSetStatus hxxedCrossSelect(const OdGePoint3d& a, const OdGePoint3d& b, const resbuf* filter = nullptr);
  SelSetStatus hxxedPolygonSelect(const OdGePoint3dArray& points, const resbuf* filter = nullptr);
  SelSetStatus hxxedCrossPolygonSelect(const OdGePoint3dArray& points, const resbuf* filter = nullptr);
  SelSetStatus hxxedFenceSelect(const OdGePoint3dArray& points, const resbuf* filter = nullptr);
  SelSetStatus hxxedLastSelect(const resbuf* filter = nullptr);
  SelSetStatus hxxedPreviousSelect(const resbuf* filter = nullptr);
  SelSetStatus hxxedFilterOnlySelect(const resbuf* filter = nullptr);
  SelSetStatus hxxedImpliedSelect(const resbuf* filter = nullptr);
  // With the options.
  SelSetStatus hxxedPointSelect(const OdGePoint3d& point, const resbuf* filter = nullptr);
  SelSetStatus hxxedUserSelect(const resbuf* filter = nullptr);
  SelSetStatus hxxedUserSelect(const wchar_t* prompt, const wchar_t* removePrompt, const resbuf* filter = nullptr);
  SelSetStatus hxxedCreateEmptySet();

  void hxxedGetSSName(OdInt32* name) const;
  bool hxxedGsMarkAt(const long& index, int& marker) const;
  // Highlights the entry at index, or every entry for a negative index.
  void hxxedHilight(const bool& on, const long& index);
  bool hxxedNameAt(const long& index, OdInt32* name) const;
  bool hxxedObjectIdAt(const long& index, OdDbObjectId& id) const;
  bool hxxedPickPointAt(const long& index, OdGePoint3d& point) const;
  // RTNONE without a held set; the snapshot is not refreshed.
  int hxxedSSAdd(const OdInt32* name);
  int hxxedSSAdd(const OdDbObjectId& id);
  int hxxedSSRemove(const OdInt32* name);
  int hxxedSSRemove(const OdDbObjectId& id);
  int hxxedSSAsIdArray(OdDbObjectIdArray& out) const;
  long hxxedSSLength() const;
  bool hxxedSSMember(const OdInt32* name) const;
  bool hxxedSSMember(const OdDbObjectId& id) const;
  // Every entry but viewports, in one transaction.
  void hxxedTransformBy(const OdGeMatrix3d& xform);
  // Clones the entities that share the first entity's database and owner;
  // no groups are cloned.
  bool hxxedDeepClone(OdDbObjectId& owner, OdDbObjectIdArray& clones, const OdGeMatrix3d& xform);

  void hxxedSetAllAtPickBox(bool on) { allAtPickBox = on; }
  void hxxedSetAllowDuplicate(bool on) { allowDuplicate = on; }
  void hxxedSetFilterLockedLayer(bool on) { filterLockedLayer = on; }
  void hxxedSetKeywordCallback(const wchar_t* keywordList, ClmHxxSelectCallback callback);
  void hxxedSetOtherCallback(ClmHxxSelectCallback callback) { otherCallback = callback; }
  void hxxedSetRejectNonCurrentSpace(bool on) { rejectNonCurrentSpace = on; }
  void hxxedSetRejectPaperSpaceViewport(bool on) { rejectPaperSpaceViewport = on; }
  void hxxedSetSingleOnly(bool single, bool withL);

 private:
  void clear();
  SelSetStatus handleResult(int hostResult);
  bool isInited() const { return ssName[0] != 0 || ssName[1] != 0; }
  static resbuf* pointsToResBuf(const OdGePoint3dArray& points);
  void setFlags(bool promptsSupplied);
  void updateObjIds();
  SelSetStatus runFixed(const wchar_t* mode, const void* p1, const void* p2, const resbuf* filter);
  SelSetStatus runPolygon(const wchar_t* mode, const OdGePoint3dArray& points, const resbuf* filter);
  resbuf* entryList(long index) const;

  ads_name ssName = {0, 0};
  OdDbObjectIdArray ids;
  SelSetStatus m_status = kSelSetCancel;
  bool allowDuplicate = false;
  bool allAtPickBox = false;
  bool singleOnly = false;
  bool singleWithL = true;
  bool filterLockedLayer = false;
  bool rejectNonCurrentSpace = false;
  bool rejectPaperSpaceViewport = false;
  OdString m_modeString;
  OdString keywords;
  ClmHxxSelectCallback keywordCallback = nullptr;
  ClmHxxSelectCallback otherCallback = nullptr;
};

// hxedSSGet; after an error the host's error number (7 when it is 0 and
// the result set cannot be measured, 0 when it can).
int hxxedSSGet(const wchar_t* mode, const void* point1, const void* point2, const resbuf* filter, ads_name result);
// hxedEntSel; after an error the host's error number.
int hxxedEntSel(const wchar_t* prompt, ads_name entity, double* point);
// The same; the second text is accepted and not used.
int hxxedEntSelPlus(const wchar_t* prompt, const wchar_t* unused, ads_name entity, double* point);

#pragma GCC visibility pop
