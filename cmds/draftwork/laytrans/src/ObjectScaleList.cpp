#include "ObjectScaleList.h"

#include "AnnoScaleComn.h"
#include "DbAnnotationScale.h"
#include "DbDatabase.h"
#include "DbObject.h"

void CHxObjectScaleDlg::collectScales(const OdDbObject* object) {
  m_names.clear();
  OdArray<ScaleObj> carried;
  getObjectAnnotataiveScaleList(object, carried);
  for (const ScaleObj& s : carried) m_names.append(s.name);
}

void CHxObjectScaleDlg::replaceScales(const OdString& scaleName) {
  m_names.clear();
  if (!scaleName.isEmpty()) m_names.append(scaleName);
}

bool CHxObjectScaleDlg::applyScales(OdDbObject* object) const {
  if (!object || !object->database()) return false;
  OdDbObjectContextInterfacePtr contexts =
      OdDbObjectContextInterface::cast(object->queryX(OdDbObjectContextInterface::desc()));
  if (contexts.isNull() || !contexts->supportsCollection(object, ODDB_ANNOTATIONSCALES_COLLECTION)) return false;
  OdDbObjectContextManagerPtr manager = object->database()->objectContextManager();
  OdDbObjectContextCollectionPtr collection =
      manager.isNull() ? OdDbObjectContextCollectionPtr() : manager->contextCollection(ODDB_ANNOTATIONSCALES_COLLECTION);
  if (collection.isNull()) return false;
  // Add the listed scales first, so that the object never carries none.
  for (const OdString& name : m_names) {
    OdDbObjectContextPtr context = collection->getContext(name);
    if (!context.isNull()) contexts->addContext(object, *context);
  }
  for (OdDbObjectContextCollectionIteratorPtr it = collection->newIterator(); !it->done(); it->next()) {
    OdDbObjectContextPtr context = it->getContext();
    if (context.isNull()) continue;
    OdString name;
    context->getName(name);
    bool listed = false;
    for (const OdString& n : m_names)
      if (n.iCompare(name.c_str()) == 0) listed = true;
    if (!listed && contexts->hasContext(object, *context)) contexts->removeContext(object, *context);
  }
  return true;
}
