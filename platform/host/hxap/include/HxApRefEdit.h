// The reference-edit working set of a document: the objects of a block
// definition taken out into the drawing for editing in place, and put back
// (or dropped) when the edit ends. The working set lives in the document's
// editor context; one edit at a time.
#pragma once

#include <map>
#include <memory>

#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "OdArray.h"
#include "OdString.h"

typedef OdArray<OdDbObjectId> OdDbObjectIdArray;

// How the host's editor picks objects nested in a reference: the ids of
// objects of the reference's definition go to ids; true when some were
// picked. The editor library installs it.
typedef bool (*HxApNestedPickFunction)(const OdDbObjectIdArray& path, const OdDbObjectId& referenceId,
                                       OdDbObjectIdArray& ids);
void hxapSetNestedPickFunction(HxApNestedPickFunction pick);

// Picks objects nested in a reference and highlights a level of a path.
class HxApNestedPicker {
 public:
  explicit HxApNestedPicker(const OdDbObjectIdArray& path) : m_path(path) {}
  virtual ~HxApNestedPicker() = default;
  void highlight(const OdDbObjectId& referenceId) { m_highlighted = referenceId; }
  const OdDbObjectId& highlighted() const { return m_highlighted; }
  // Asks for objects of the reference's definition (through the editor's
  // pick function); true when some were picked.
  virtual bool pickNested(OdDbObjectIdArray& ids, const OdDbObjectId& referenceId);

 private:
  OdDbObjectIdArray m_path;
  OdDbObjectId m_highlighted;
};

class HxApRefEditWorkingSet {
 public:
  bool isEditActive() const { return m_active; }
  OdString editedReferenceName() const { return m_name; }
  OdDbObjectId ownerSpace() const { return m_ownerSpace; }
  HxApNestedPicker* newNestedPicker(const OdDbObjectIdArray& path) { return new HxApNestedPicker(path); }
  // Keeps the ids of entities that can be edited (erased and foreign
  // objects go).
  void filterIds(OdDbObjectIdArray& ids, bool, bool) const;
  // Takes the objects (of the definition of path[0]) out into the space of
  // the outermost reference, placed as the references show them. False
  // when an edit is active or nothing could be taken.
  bool beginEdit(const OdDbObjectIdArray& path, bool createUniqueSymbol, bool attdefVisible, bool lockEntities,
                 const OdDbObjectIdArray& ids);
  // Objects of the drawing join the working set (they go into the
  // definition when the edit is saved); removed ones stay in the drawing
  // and leave the definition.
  void addObjects(const OdDbObjectIdArray& ids, bool, bool);
  void removeObjects(const OdDbObjectIdArray& ids);
  void setTransferSelection(bool on) { m_transfer = on; }
  bool transferSelection() const { return m_transfer; }
  // Writes the working set back into the definition (save) or drops the
  // changes; the taken-out objects leave the drawing either way.
  bool endEdit(bool save);
  // The objects in the drawing that belong to the working set.
  OdDbObjectIdArray workingSet() const;

 private:
  bool m_active = false;
  bool m_transfer = false;
  OdString m_name;
  OdDbObjectId m_ownerSpace, m_block;
  OdGeMatrix3d m_toDrawing;
  std::map<OdDbObjectId, OdDbObjectId> m_taken;  // copy in the drawing -> original in the definition
  OdDbObjectIdArray m_added, m_removed;
};
