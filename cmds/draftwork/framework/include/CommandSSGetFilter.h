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
#include "HxEdSSGetFilter.h"
#include "OdArray.h"
#include "resbuf.h"

class HxApDocument;
class RxCommand;

class CCommandSSGetFilterReactor : public HxEdSSGetFilter {
 public:
  explicit CCommandSSGetFilterReactor(RxCommand* owner) : m_owner(owner) {}
  ~CCommandSSGetFilterReactor() override;

  // The host calls this each time objects are added to the selection.
  void ssgetAddFilter(int flags, HxEdSelectionSetService& service, const OdDbObjectIdArray& current,
                      const OdDbObjectIdArray& added) override;
  void ssgetAddFailed(int mode, void* service, const OdDbObjectIdArray& current, const OdDbObjectIdArray& failed,
                      void* points) override;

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
