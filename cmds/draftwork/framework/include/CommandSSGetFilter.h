// The command selection filter: while a command asks for objects it can
// let the host consult it for every object added to the selection being
// built. The filter lets the command veto objects, and it turns a pick of
// an object nested in a block reference into a pick of a temporary,
// transformed copy of that object in the current space, so that commands
// can work on geometry that lives inside blocks. The copies belong to the
// filter and are erased when it is destroyed at the end of the command.
#pragma once

#include <map>

#include "DbObjectId.h"
#include "HxEdInputPoint.h"
#include "OdArray.h"
#include "resbuf.h"

class HxApDocument;
class RxCommand;

// What the filter asks of the selection being built (the host's
// selection-set service as the filter sees it).
class CCommandSSGetService {
 public:
  virtual ~CCommandSSGetService() = default;
  // How the object at index of the objects just added was selected, as a
  // description list (a nested pick names the picked entity in the third
  // element and holds the X, Y, Z axes and origin of its block transform
  // as four 3D points); the caller frees it.
  virtual resbuf* describe(int index) = 0;
  // Adds the object a description list names.
  virtual void add(const resbuf* description) = 0;
  // Removes objects by their index in the objects just added.
  virtual void remove(const OdArray<int>& indices) = 0;
};

class CCommandSSGetFilterReactor : public HxEdInputContextReactor {
 public:
  explicit CCommandSSGetFilterReactor(RxCommand* owner) : m_owner(owner) {}
  ~CCommandSSGetFilterReactor() override;

  // The host calls this each time objects are added to the selection.
  virtual void ssgetAddFilter(int flags, CCommandSSGetService& service, const OdDbObjectIdArray& current,
                              const OdDbObjectIdArray& added);
  virtual void ssgetAddFailed(int flags, void* service, const OdDbObjectIdArray& current,
                              const OdDbObjectIdArray& failed, void* subentities);

  const OdDbObjectIdArray& createdCopies() const { return m_copies; }

 private:
  OdDbObjectIdArray m_copies;
  std::map<OdDbObjectId, OdDbObjectIdArray> m_nestedPicks;
  RxCommand* m_owner;
};

// Attach a filter to a document's selections and detach it again.
void addSSgetFilterInputContextReactor(HxApDocument* doc, CCommandSSGetFilterReactor* filter);
void removeSSgetFilterInputContextReactor(HxApDocument* doc, CCommandSSGetFilterReactor* filter);
// The filters attached to a document (the host consults them while it
// builds a selection).
OdArray<CCommandSSGetFilterReactor*> ssgetFiltersOf(HxApDocument* doc);
