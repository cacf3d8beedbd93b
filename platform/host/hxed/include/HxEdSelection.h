// The selection service of each document and the pool of selection sets
// with the record of how every member was selected.
#pragma once

#include <vector>

#include "DbObjectId.h"
#include "DbSubentId.h"
#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "GeVector3dArray.h"
#include "GePoint3dArray.h"
#include "resbuf.h"

class HxApDocument;
class HxSelectionPreview;

// How one member of a set was selected.
struct HxEdSelEntry {
  OdDbObjectId id;
  int method = 0;                          // 0 none, 1 pick, 2 window, 3 crossing, 4 fence, 5 subentity
  bool hasPick = false;
  OdGePoint3d pick;                        // WCS
  OdGeVector3d direction = OdGeVector3d::kZAxis;  // the view direction of the pick
  std::vector<OdGePoint3d> polygon;        // window or crossing outline, WCS
  std::vector<OdGePoint3d> fenceHits;      // where the fence crossed the object, WCS
  bool nested = false;                     // picked inside block references
  OdDbObjectIdArray containers;            // innermost first
  OdGeMatrix3d xform;                      // block to world of a nested pick
  OdInt32 marker = 0;                      // graphics marker of the picked part
  // A pick on a block reference while a selection filter listens: the
  // nested object under the pick (containers and xform describe it).
  OdDbObjectId nestedEntity;
  std::vector<OdDbFullSubentPath> subents;  // method 5: the subentities picked
};

class CLmSelectSetRecord {
 public:
  int count() const { return int(m_entries.size()); }
  // RTNORM with the object of an entry, RTERROR for a bad index.
  int objectId(int index, OdDbObjectId& id) const;
  // The method of an entry; nested marks a pick inside block references.
  int selectionMethod(int index, unsigned char& nested, unsigned char& reserved) const;
  bool pickPoints(int index, OdGePoint3dArray& points, OdGeVector3dArray& directions) const;
  bool containerPath(int index, OdDbObjectIdArray& path, OdGeMatrix3d& xform) const;
  // Entries stay in selection order; kept for callers that ask for it.
  void sortEntries() {}
  const HxEdSelEntry* entry(int index) const;

  std::vector<HxEdSelEntry> m_entries;
};

class CLmSelectSetPool {
 public:
  // The record of a live set, or null.
  CLmSelectSetRecord* find(const ads_name set);
  // Frees a set (as hxedSSFree).
  bool release(const ads_name set);
  // Live sets.
  int count() const;
};
CLmSelectSetPool* zOvSSPool();

// The selection service of a document.
class CLmSSGet {
 public:
  // hxedSSGet with option flags: point1 may hold the prompts (":$"),
  // point2 the keywords (":K"). The flags are accepted and recorded.
  // With a preview, an interactive selection calls it back while it runs
  // (HxSelectionPreview.h).
  int ssget(const wchar_t* mode, const void* point1, const void* point2, const resbuf* filter, ads_name result,
            OdUInt32 flags = 0, int reserved1 = 0, int reserved2 = 0, HxSelectionPreview* preview = nullptr);
  unsigned char state() const { return m_state; }
  void setState(unsigned char state) { m_state = state; }
  OdUInt32 lastFlags() const { return m_lastFlags; }

 private:
  unsigned char m_state = 0;
  OdUInt32 m_lastFlags = 0;
};
// The service of a document (the current one when null); null without a
// document.
CLmSSGet* gSSGet(HxApDocument* doc = nullptr);
