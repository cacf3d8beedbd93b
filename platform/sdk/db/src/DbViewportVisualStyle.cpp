// The render mode and visual style of a paper-space viewport. They travel
// with the viewport's further view settings (groups 281 and 348), so every
// filing keeps them without a field of their own.
#include "DbViewport.h"

namespace {

OdDbDxfItem* findItem(OdDbDxfItemArray& items, int code) {
  for (auto& it : items)
    if (it.code == code) return &it;
  return nullptr;
}

}  // namespace

OdInt16 OdDbViewport::renderMode() const {
  assertReadEnabled();
  for (const auto& it : m_extra)
    if (it.code == 281) return OdInt16(it.i);
  return 0;
}

void OdDbViewport::setRenderMode(OdInt16 mode) {
  assertWriteEnabled();
  if (OdDbDxfItem* it = findItem(m_extra, 281)) {
    it->kind = OdDbDxfItem::kInt;
    it->i = mode;
  } else {
    m_extra.push_back(OdDbDxfItem::integer(281, mode));
  }
}

OdDbObjectId OdDbViewport::visualStyle() const {
  assertReadEnabled();
  for (const auto& it : m_extra)
    if (it.code == 348) return it.kind == OdDbDxfItem::kId ? it.id : OdDbObjectId();
  return OdDbObjectId();
}

void OdDbViewport::setVisualStyle(const OdDbObjectId& id) {
  assertWriteEnabled();
  if (OdDbDxfItem* it = findItem(m_extra, 348)) {
    if (id.isNull()) {
      m_extra.erase(m_extra.begin() + (it - m_extra.data()));
      return;
    }
    it->kind = OdDbDxfItem::kId;
    it->id = id;
  } else if (!id.isNull()) {
    m_extra.push_back(OdDbDxfItem::objectId(348, id));
  }
}
