// What the selection-set classes share about the set they hold in the
// host: running a selection into it, reading its entries' ids, the point
// chain of the polygon and fence modes, and the host's selection
// callbacks for the time of one selection.
#pragma once

#include "DbObjectId.h"
#include "GePoint3dArray.h"
#include "hxed.h"
#include "resbuf.h"

namespace selection_set {

// Runs a selection into ss (left empty when the selection fails); the
// host's result.
int selectInto(ads_name ss, const wchar_t* mode, const void* p1, const void* p2, const resbuf* filter);

// The ids of the entries of ss, in order (none for an empty name).
void readIds(const ads_name ss, OdDbObjectIdArray& ids);

// The points as a chain of 3D-point buffers; null when a buffer cannot be
// made. The caller releases the chain.
resbuf* pointChain(const OdGePoint3dArray& points);

// Installs a selection's callbacks in the host and gives the saved ones
// back at the end of the scope, whatever happens.
class CallbackScope {
 public:
  CallbackScope(HxSSCallback keyword, HxSSCallback other);
  ~CallbackScope();
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;

 private:
  HxSSCallback m_keyword = nullptr;
  HxSSCallback m_other = nullptr;
};

}  // namespace selection_set
