#include "deepcloneservice.h"

#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "ModuleRegistry.h"
#include "RxSelectSet.h"

bool CLmDeepCloneEntityImpl::deepClone(OdDbObjectId& ownerBlockId, const OdInt32* selectionSet,
                                       const OdGeMatrix3d& xform) {
  if (!selectionSet) return false;
  RxSelectSet selection;
  selection.attach(selectionSet);
  OdDbObjectIdArray clones;
  bool made = selection.length() > 0 && selection.deepClone(ownerBlockId, clones, xform);
  // The set goes back to the caller, who frees it.
  ads_name back = {0, 0};
  selection.detach(back);
  return made;
}

DW_DEFINE_SERVICE(L"CLmDeepCloneEntity", CLmDeepCloneEntityImpl, kStartServices + 4, kUnloadServices + 4)
