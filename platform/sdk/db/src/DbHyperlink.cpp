#include "DbHyperlink.h"

#include "DbBlockReference.h"
#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "RxObjectImpl.h"
#include "resbuf.h"

ODRX_CONS_DEFINE_MEMBERS(OdDbHyperlinkCollection, OdRxObject, RXIMPL_CONSTR(OdDbHyperlinkCollection))
ODRX_CONS_DEFINE_MEMBERS(OdDbEntityHyperlinkPE, OdRxObject, RXIMPL_CONSTR(OdDbEntityHyperlinkPE))

namespace {

OdDbHyperlink makeLink(const OdString& name, const OdString& description, const OdString& subLocation) {
  OdDbHyperlink link;
  link.setName(name);
  link.setDescription(description);
  link.setSubLocation(subLocation);
  return link;
}

const wchar_t* text(const resbuf* rb) { return rb->resval.rstring ? rb->resval.rstring : L""; }

// The hyperlinks kept in the object's "PE_URL" data, in order: each starts
// with its address; a braced list after it holds the description, the
// named location and the flags. Groups the list does not know are passed
// over.
void readLinks(const OdDbObject* object, int nestedLevel, bool oneOnly, OdDbHyperlinkCollection& out) {
  resbuf* xd = object->xData(OdString(kOdDbHyperlinkApp));
  if (!xd) return;
  const resbuf* rb = xd;
  if (rb->restype == 1001) rb = rb->rbnext;
  while (rb) {
    if (rb->restype != 1000) {
      rb = rb->rbnext;
      continue;
    }
    OdDbHyperlink link;
    link.setName(text(rb));
    link.setNestedLevel(nestedLevel);
    rb = rb->rbnext;
    if (rb && rb->restype == 1002 && OdString(text(rb)) == L"{") {
      int texts = 0, depth = 1;
      for (rb = rb->rbnext; rb && depth > 0; rb = rb->rbnext) {
        if (rb->restype == 1002) {
          depth += OdString(text(rb)) == L"{" ? 1 : -1;
        } else if (depth == 1 && rb->restype == 1000) {
          if (texts == 0) link.setDescription(text(rb));
          else if (texts == 1) link.setSubLocation(text(rb));
          ++texts;
        } else if (depth == 1 && rb->restype == 1071) {
          link.setFlags(rb->resval.rlong);
        }
      }
    }
    out.append(link);
    if (oneOnly) break;
  }
  odutRelRb(xd);
}

resbuf* appendRb(resbuf**& tail, int code) {
  resbuf* rb = odutNewRb(code);
  *tail = rb;
  tail = &rb->rbnext;
  return rb;
}

void appendText(resbuf**& tail, int code, const OdString& value) {
  appendRb(tail, code)->resval.rstring = odutNewString(value.c_str());
}

}  // namespace

// ---- collection

void OdDbHyperlinkCollection::addHead(const OdString& name, const OdString& description, const OdString& subLocation) {
  m_items.insert(m_items.begin(), makeLink(name, description, subLocation));
}

void OdDbHyperlinkCollection::addTail(const OdString& name, const OdString& description, const OdString& subLocation) {
  m_items.push_back(makeLink(name, description, subLocation));
}

void OdDbHyperlinkCollection::addAt(int index, const OdString& name, const OdString& description,
                                    const OdString& subLocation) {
  if (index < 0) index = 0;
  if (index > count()) index = count();
  m_items.insert(m_items.begin() + index, makeLink(name, description, subLocation));
}

void OdDbHyperlinkCollection::removeHead() {
  if (!m_items.empty()) m_items.erase(m_items.begin());
}

void OdDbHyperlinkCollection::removeTail() {
  if (!m_items.empty()) m_items.pop_back();
}

void OdDbHyperlinkCollection::removeAt(int index) {
  if (index >= 0 && index < count()) m_items.erase(m_items.begin() + index);
}

OdDbHyperlink* OdDbHyperlinkCollection::item(int index) const {
  return index >= 0 && index < count() ? &m_items[size_t(index)] : nullptr;
}

// ---- protocol extension

OdResult OdDbEntityHyperlinkPE::getHyperlinkCollection(const OdDbObject* object,
                                                       OdDbHyperlinkCollectionPtr& collection, bool oneOnly,
                                                       bool ignoreBlockDefinition) {
  collection.release();
  if (!object) return eNullObjectPointer;
  collection = OdDbHyperlinkCollection::createObject();
  readLinks(object, 0, oneOnly, *collection);
  if (ignoreBlockDefinition || (oneOnly && collection->count() > 0)) return eOk;
  const OdDbBlockReference* ref = OdDbBlockReference::cast(object).get();
  if (!ref) return eOk;
  OdDbObjectPtr block = ref->blockTableRecord().openObject();
  if (!block.isNull()) readLinks(block.get(), 1, oneOnly, *collection);
  return eOk;
}

OdResult OdDbEntityHyperlinkPE::getHyperlinkCollection(const OdDbObjectIdArray& containers,
                                                       OdDbHyperlinkCollectionPtr& collection, bool oneOnly,
                                                       bool ignoreBlockDefinition) {
  collection.release();
  for (unsigned i = containers.size(); i-- > 0;) {
    OdDbObjectPtr object = containers[i].openObject();
    if (!object.isNull()) return getHyperlinkCollection(object.get(), collection, oneOnly, ignoreBlockDefinition);
  }
  return eNullObjectId;
}

OdResult OdDbEntityHyperlinkPE::setHyperlinkCollection(OdDbObject* object,
                                                       const OdDbHyperlinkCollection* collection) {
  if (!object) return eNullObjectPointer;
  if (!object->isWriteEnabled()) return eNotOpenForWrite;
  OdDbDatabase* db = object->database();
  if (!db) return eNoDatabase;
  db->newRegApp(OdString(kOdDbHyperlinkApp));
  resbuf* head = nullptr;
  resbuf** tail = &head;
  appendText(tail, 1001, OdString(kOdDbHyperlinkApp));
  for (int i = 0; collection && i < collection->count(); ++i) {
    const OdDbHyperlink* link = collection->item(i);
    if (link->getNestedLevel() != 0) continue;
    appendText(tail, 1000, link->name());
    appendText(tail, 1002, OdString(L"{"));
    appendText(tail, 1000, link->description());
    appendText(tail, 1000, link->subLocation());
    appendRb(tail, 1071)->resval.rlong = link->flags();
    appendText(tail, 1002, OdString(L"}"));
  }
  // A lone application name removes the application's data.
  OdResult res = object->setXData(head);
  odutRelRb(head);
  return res;
}

OdUInt32 OdDbEntityHyperlinkPE::getHyperlinkCount(const OdDbObject* object, bool ignoreBlockDefinition) {
  OdDbHyperlinkCollectionPtr links;
  if (getHyperlinkCollection(object, links, false, ignoreBlockDefinition) != eOk) return 0;
  return OdUInt32(links->count());
}

bool OdDbEntityHyperlinkPE::hasHyperlink(const OdDbObject* object, bool ignoreBlockDefinition) {
  OdDbHyperlinkCollectionPtr links;
  return getHyperlinkCollection(object, links, true, ignoreBlockDefinition) == eOk && links->count() > 0;
}
