// What the host's picking, object snaps and selection sets share inside
// the editor library: the pool of selection sets with the selections
// remembered per drawing (hxedSelectPool.cpp), and the objects of the
// drawing as the view shows them (hxedPick.cpp). Object snaps live in
// hxedOsnap.cpp, building selection sets in hxedSelect.cpp.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "HxEdSelection.h"
#include "hxedSelectGeom.h"
#include "resbuf.h"

class OdDbEntity;
class HxSelectionPreview;

namespace hxed {

struct ReadAnswer;
// A typed point answer read as a point (hxedInput.cpp).
int readPointAnswer(const ReadAnswer& a, const double* baseUcs, const std::wstring& prompt, double out[3],
                    bool updateLastPoint);

namespace sel {

// ---- the pool of selection sets (hxedSelectPool.cpp) ------------------------

// A set's name holds its slot (from 1) and a check word, so a stale or
// made-up name is refused.
struct Slot {
  bool live = false;
  OdInt32 check = 0;
  CLmSelectSetRecord rec;
};

std::vector<Slot>& slots();
// The live slot a name stands for, or null.
Slot* slotOf(const OdInt32* name);
// A new set holding entries; false when the pool is full.
bool newSet(ads_name name, std::vector<HxEdSelEntry> entries = {});
void freeSet(const OdInt32* name);

// Selections remembered between commands, per drawing.
struct Memory {
  std::vector<HxEdSelEntry> previous;
  std::vector<HxEdSelEntry> pickFirst;
  std::vector<HxEdSelEntry> gripped;
  OdDbObjectIdArray current;
};
std::map<const void*, Memory>& memories();
Memory& memory();

// An object's id from its entity name (null when it names none) and back.
OdDbObjectId idOf(const OdInt32* n);
bool nameOf(const OdDbObjectId& id, OdInt32* n);

// ---- the objects as the view shows them (hxedPick.cpp) ----------------------

HxPt2 toView(const OdGePoint3d& p);
HxPt2 ucsToView(const double ucs[3]);
// An object's outline in view coordinates: its curve, else its extents.
HxOutline outlineOf(const OdDbEntity* ent);

struct LayerState {
  bool locked = false, hidden = false;
};
LayerState layerState(const OdDbEntity* ent);

// The objects of the current space (or of every space), in drawing order.
OdDbObjectIdArray spaceEntities(bool everySpace);

// The object inside block references under a pick: from the top-level
// object picked, down through each block reference to the object of its
// block that lies nearest the pick within the pick box. path gets the
// references from the innermost out; xform the block-to-world transform.
OdDbObjectId nestedAt(const OdDbObjectId& top, const double pickUcs[3], std::vector<OdDbObjectId>& path,
                      OdGeMatrix3d& xform);

// ---- selection filters of the current document (hxedSSGetFilters.cpp) -------

// The description list of one entry, in the form hxedSSNameX gives
// (hxedSelectPool.cpp).
resbuf* describeEntry(const HxEdSelEntry& e);
bool haveSSGetFilters();
// Lets each filter take objects out of those just added and put others in.
void runAddFilters(int flags, std::vector<HxEdSelEntry>& added, const std::vector<HxEdSelEntry>& current);
// Tells the filters that a selection method added nothing.
void runAddFailed(int mode, const std::vector<HxEdSelEntry>& current, const double* pickWcs);

// ---- the selection preview (hxedSelectPreview.cpp) ---------------------------

// Makes a preview the one that hover answers call while the selection of
// its scope runs (null: none, for nested selections).
class PreviewScope {
 public:
  explicit PreviewScope(HxSelectionPreview* preview);
  ~PreviewScope();
  PreviewScope(const PreviewScope&) = delete;
  PreviewScope& operator=(const PreviewScope&) = delete;

 private:
  HxSelectionPreview* m_saved;
};
// True for a hover answer ("{hover}" point), which selects nothing: the
// preview is shown for the objects under it (none while an implied window
// is open) when one is active.
bool hoverAnswer(const ReadAnswer& a, bool windowOpen);
// The opposite corner of an implied window; hover answers preview the
// window while it is open. The input-context reactors hear it as a corner.
int impliedWindowCorner(const double first[3], double corner[3]);
// The selection itself, with whatever preview is active (hxedSelect.cpp).
int selectWithActivePreview(const wchar_t* mode, const void* p1, const void* p2, const resbuf* filter,
                            ads_name result);

// ---- resets of a new host session ---------------------------------------------

void resetSnaps();      // hxedOsnap.cpp
void resetCallbacks();  // hxedSelect.cpp

}  // namespace sel
}  // namespace hxed
