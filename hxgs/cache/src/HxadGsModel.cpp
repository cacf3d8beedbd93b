#include "HxadGsModel.h"

#include "RxObjectImpl.h"

ODRX_CONS_DEFINE_MEMBERS(HxadGsModel, OdGsModel, RXIMPL_CONSTR(HxadGsModel))

bool HxadGsModel::mark(const OdGiDrawable* d, OdUInt32 bits) {
  if (!d) return false;
  OdUInt32& m = m_marks[d];
  bool fresh = (m & bits) != bits;
  m |= bits;
  return fresh;
}

void HxadGsModel::onAdded(OdGiDrawable* added, OdGiDrawable* parent) {
  if (state != 0 || !enabled) return;
  changeKinds |= kAdded;
  changed = true;
  bool fresh = parent && mark(parent, 2 | 8);
  OdGsBaseModel::onAdded(added, parent);
  if (fresh && added) ++markedCount;
}

void HxadGsModel::onModified(OdGiDrawable* modified, OdGiDrawable* parent) {
  if (state != 0 || !enabled || !modified) return;
  changeKinds |= kModified;
  changed = true;
  if (mark(modified, 2) && modified->gsNode()) ++markedCount;
  if (parent) mark(parent, 8);
  OdGsBaseModel::onModified(modified, parent);
}

void HxadGsModel::onErased(OdGiDrawable* erased, OdGiDrawable* parent) {
  if (state != 0 || !enabled) return;
  changeKinds |= kErased;
  changed = true;
  if (erased && mark(erased, 4) && erased->gsNode()) ++markedCount;
  if (parent) mark(parent, 8);
  OdGsBaseModel::onErased(erased, parent);
}

int HxadGsModel::countNodes() {
  nodeCount = int(OdGsBaseModel::nodeCount());
  return nodeCount;
}

bool HxadGsModel::suspend() {
  if (state == 0) {
    state = 1;
    countNodes();
    m_marks.clear();
    markedCount = 0;
  }
  return true;
}

bool HxadGsModel::resume() {
  if (state != 0) {
    countNodes();
    state = 0;
    markedCount = 0;
  }
  return true;
}

bool HxadGsModel::clearChangeMarks() {
  if (markedCount != 0) {
    countNodes();
    m_marks.clear();
  }
  markedCount = 0;
  regenRequested = false;
  return true;
}

// Changes made while the model was suspended are found again through the
// database's own notifications once the model follows them; nothing is
// deferred here yet.
bool HxadGsModel::applyDeferredChanges() { return true; }
