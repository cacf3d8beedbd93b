// Selection filters: an input-context reactor that the host also consults
// each time objects are added to (or removed from) the selection being
// built, so that the command that installed it can veto objects or put
// others in their place. The host finds the filters among the document's
// input-context reactors.
#pragma once

#include "HxEdInputPoint.h"
#include "OdArray.h"

struct resbuf;

// The selection being built as a filter sees it: the objects just added,
// by index.
class HxEdSelectionSetService {
 public:
  virtual ~HxEdSelectionSetService() = default;
  // How the object at index of the objects just added was selected, in the
  // form hxedSSNameX gives (the caller frees the list). A pick on an object
  // nested in a block reference names the nested object in the third
  // element and ends with the X, Y, Z axes and the origin of the transform
  // from the nested object's block to the world, as four 3D points.
  // RTNORM, or RTERROR for a bad index.
  virtual int ssNameX(bool allowLast, int index, resbuf*& result) = 0;
  // Adds the object a description list names: ( method entity-name marker ).
  virtual int add(const resbuf* description, const resbuf* subentity, bool allowLast) = 0;
  // Takes objects out by their index in the objects just added.
  virtual int remove(const OdArray<int>& indices) = 0;
};

class HxEdSSGetFilter : public HxEdInputContextReactor {
 public:
  virtual void ssgetAddFilter(int ssgetFlags, HxEdSelectionSetService& service, const OdDbObjectIdArray& selectionSet,
                              const OdDbObjectIdArray& subSelectionSet) {}
  virtual void ssgetRemoveFilter(int ssgetFlags, HxEdSelectionSetService& service,
                                 const OdDbObjectIdArray& selectionSet, const OdDbObjectIdArray& subSelectionSet,
                                 OdArray<int>& removeIndices) {}
  // A selection method that added nothing (mode: 1 a pick, 2 a window, 3 a
  // crossing, 4 a fence); points holds where the user picked, when a pick.
  virtual void ssgetAddFailed(int ssgetMode, void* service, const OdDbObjectIdArray& selectionSet,
                              const OdDbObjectIdArray& failed, void* points) {}
  virtual void ssgetRemoveFailed(int ssgetMode, void* service, const OdDbObjectIdArray& selectionSet,
                                 const OdDbObjectIdArray& failed, void* points) {}
  virtual void endSSGet(int status, const OdDbObjectIdArray& ids) override {}
  virtual void endEntsel(int status, const OdDbObjectId& entity, const OdGePoint3d& pickPoint,
                         const OdString& keyword) override {}
};
