// The selection filters of the current document: each time a selection
// adds objects, every filter among the document's input-context reactors
// may take some of them out and put others in (a command working on a copy
// of an object nested in a block, for example).
#include <algorithm>
#include <memory>

#include "HxApDocManager.h"
#include "HxEdSSGetFilter.h"
#include "hxedInternal.h"
#include "hxedSelectShared.h"

namespace hxed {
namespace sel {

namespace {

std::vector<HxEdSSGetFilter*> filtersOfCurrentDocument() {
  std::vector<HxEdSSGetFilter*> out;
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  if (!doc || !doc->inputPointManager()) return out;
  for (HxEdInputContextReactor* r : doc->inputPointManager()->reactors())
    if (auto* f = dynamic_cast<HxEdSSGetFilter*>(r)) out.push_back(f);
  return out;
}

OdDbObjectIdArray idsOf(const std::vector<HxEdSelEntry>& v) {
  OdDbObjectIdArray ids;
  for (const auto& e : v) ids.push_back(e.id);
  return ids;
}

// The objects one filter sees as just added, and what it asks to change.
class AddedObjects : public HxEdSelectionSetService {
 public:
  explicit AddedObjects(const std::vector<HxEdSelEntry>& added) : m_added(added) {}

  int ssNameX(bool, int index, resbuf*& result) override {
    result = nullptr;
    if (index < 0 || index >= int(m_added.size())) return RTERROR;
    result = describeEntry(m_added[size_t(index)]);
    return result ? RTNORM : RTERROR;
  }
  int add(const resbuf* description, const resbuf*, bool) override {
    HxEdSelEntry e;
    bool haveMethod = false;
    for (const resbuf* rb = description; rb; rb = rb->rbnext) {
      if (!haveMethod && (rb->restype == RTSHORT || rb->restype == RTLONG)) {
        e.method = rb->restype == RTSHORT ? rb->resval.rint : int(rb->resval.rlong);
        haveMethod = true;
      } else if (rb->restype == RTENAME) {
        e.id = idOf(rb->resval.rlname);
        break;
      }
    }
    if (e.id.isNull() || e.id.isErased()) return RTERROR;
    m_extra.push_back(e);
    return RTNORM;
  }
  int remove(const OdArray<int>& indices) override {
    for (int i : indices)
      if (i >= 0 && i < int(m_added.size())) m_removed.push_back(i);
    return RTNORM;
  }

  // The added objects without those taken out, then those put in.
  std::vector<HxEdSelEntry> result() const {
    std::vector<HxEdSelEntry> out;
    for (int i = 0; i < int(m_added.size()); ++i)
      if (std::find(m_removed.begin(), m_removed.end(), i) == m_removed.end()) out.push_back(m_added[size_t(i)]);
    out.insert(out.end(), m_extra.begin(), m_extra.end());
    return out;
  }

 private:
  const std::vector<HxEdSelEntry>& m_added;
  std::vector<HxEdSelEntry> m_extra;
  std::vector<int> m_removed;
};

}  // namespace

bool haveSSGetFilters() { return !filtersOfCurrentDocument().empty(); }

void runAddFilters(int flags, std::vector<HxEdSelEntry>& added, const std::vector<HxEdSelEntry>& current) {
  if (added.empty()) return;
  for (HxEdSSGetFilter* f : filtersOfCurrentDocument()) {
    AddedObjects service(added);
    f->ssgetAddFilter(flags, service, idsOf(current), idsOf(added));
    added = service.result();
    if (added.empty()) break;
  }
}

void runAddFailed(int mode, const std::vector<HxEdSelEntry>& current, const double* pickWcs) {
  std::vector<HxEdSSGetFilter*> filters = filtersOfCurrentDocument();
  if (filters.empty()) return;
  OdDbObjectIdArray ids = idsOf(current), none;
  for (HxEdSSGetFilter* f : filters) {
    resbuf* points = pickWcs ? odutBuildList(RT3DPOINT, pickWcs, 0) : nullptr;
    f->ssgetAddFailed(mode, nullptr, ids, none, points);
    odutRelRb(points);
  }
}

}  // namespace sel
}  // namespace hxed
