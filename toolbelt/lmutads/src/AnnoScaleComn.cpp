#include "AnnoScaleComn.h"

#include "DbAnnotationScale.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "OdError.h"
#include "lmutadsSysVar.h"

namespace {

constexpr unsigned int kMaxListedScales = 15000;

OdDbAnnotativeObjectPEPtr annotativePE(const OdDbObject* object) {
  return object ? OdDbAnnotativeObjectPE::cast(object->queryX(OdDbAnnotativeObjectPE::desc()))
                : OdDbAnnotativeObjectPEPtr();
}

OdDbObjectContextInterfacePtr contextInterface(const OdDbObject* object) {
  return object ? OdDbObjectContextInterface::cast(object->queryX(OdDbObjectContextInterface::desc()))
                : OdDbObjectContextInterfacePtr();
}

OdDbObjectContextCollectionPtr annotationScales(const OdDbDatabase* db) {
  if (!db) return OdDbObjectContextCollectionPtr();
  OdDbObjectContextManagerPtr manager = db->objectContextManager();
  if (manager.isNull()) return OdDbObjectContextCollectionPtr();
  return manager->contextCollection(OdString(ODDB_ANNOTATIONSCALES_COLLECTION));
}

// Hands the caller the scale with its one reference; null for a context
// that is not an annotation scale.
OdDbAnnotationScale* handOver(const OdDbObjectContextPtr& context) {
  OdDbAnnotationScalePtr scale = OdDbAnnotationScale::cast(context.get());
  return scale.isNull() ? nullptr : scale.detach();
}

void dropScale(OdDbAnnotationScale* scale) {
  if (scale) scale->release();
}

}  // namespace

bool getObjectAnnotative(OdDbObject* object) {
  OdDbAnnotativeObjectPEPtr pe = annotativePE(object);
  return !pe.isNull() && pe->annotative(object);
}

bool getObjectIdAnnotative(const OdDbObjectId& id) {
  OdDbObjectPtr object;
  if (id.isNull() || id.openObject(object, OdDb::kForRead) != eOk || object.isNull()) return false;
  return getObjectAnnotative(object.get());
}

void copyAnnotative(OdDbObject* source, OdDbObject* destination) {
  if (!source || !destination) return;
  OdDbAnnotativeObjectPEPtr from = annotativePE(source), to = annotativePE(destination);
  if (from.isNull() || to.isNull()) return;
  const bool on = from->annotative(source);
  if (on != to->annotative(destination)) to->setAnnotative(destination, on);
}

OdDbAnnotationScale* getAnnotataiveScale(const OdDbDatabase* db, const wchar_t* name) {
  OdDbObjectContextCollectionPtr scales = annotationScales(db);
  if (scales.isNull() || !name) return nullptr;
  return handOver(scales->getContext(OdString(name)));
}

bool getDatabaseScaleList(OdDbDatabase* db, OdArray<ScaleObj>& list) {
  list.clear();
  if (!db) return false;
  short hideXrefScales = 0;
  lmutads::getVar(L"HIDEXREFSCALES", hideXrefScales);
  OdDbDictionaryPtr dict = OdDbDictionary::cast(db->getScaleListDictionaryId(true).openObject().get());
  if (dict.isNull()) return false;
  // A list this long is not offered to users (there is no debugger output
  // to tell of it here).
  if (dict->numEntries() > kMaxListedScales) return false;
  OdDbDictionaryIteratorPtr it = dict->newIterator();
  OdDbObjectContextCollectionPtr scales = annotationScales(db);
  OdDbObjectContextPtr current = scales.isNull() ? OdDbObjectContextPtr() : scales->currentContext();
  if (it.isNull() || current.isNull()) return false;
  const OdIntPtr currentId = current->uniqueIdentifier();
  for (; !it->done(); it->next()) {
    OdDbObjectPtr entry = it->getObject();
    OdDbScalePtr scale = OdDbScale::cast(entry.get());
    // Only scales belong in the scale list.
    if (scale.isNull()) throw OdError(eNotThatKindOfClass);
    if (scale->isTemporaryScale()) continue;
    const bool isCurrent = OdIntPtr(scale->objectId().asOldId()) == currentId;
    if (hideXrefScales == 0 || isCurrent || scale->scaleName().find(L"_XREF") < 0)
      list.append(ScaleObj{scale->scaleName(), scale->scale(), scale->objectId()});
  }
  return true;
}

void getObjectAnnotataiveScaleList(const OdDbObject* object, OdArray<ScaleObj>& list) {
  if (!object || !object->database()) return;
  OdDbObjectContextInterfacePtr contexts = contextInterface(object);
  if (contexts.isNull()) return;
  OdArray<ScaleObj> all;
  getDatabaseScaleList(object->database(), all);
  for (const auto& s : all) {
    OdDbAnnotationScale* scale = getAnnotataiveScale(object->database(), s.name.c_str());
    if (scale && contexts->hasContext(object, *scale)) list.append(s);
    dropScale(scale);
  }
}

OdDbAnnotationScale* getObjectDefAnnotataiveScale(const OdDbObject* object) {
  if (!object || contextInterface(object).isNull()) return nullptr;
  OdDbObjectContextPEPtr pe = OdDbObjectContextPE::cast(object->queryX(OdDbObjectContextPE::desc()));
  if (pe.isNull()) return nullptr;
  OdDbObjectContextDataPtr data = pe->getDefaultContextData(object, OdString(ODDB_ANNOTATIONSCALES_COLLECTION));
  return data.isNull() ? nullptr : handOver(data->context());
}

OdDbAnnotationScale* getObjectCurrentAnnotataiveScale(const OdDbObject* object) {
  OdDbObjectContextInterfacePtr contexts = contextInterface(object);
  if (contexts.isNull()) return nullptr;
  OdDbObjectContextCollectionPtr scales = annotationScales(object->database());
  if (scales.isNull()) return nullptr;
  OdDbObjectContextPtr candidate;
  OdDbObjectContextPtr current = scales->currentContext(object);
  if (!current.isNull() && contexts->hasContext(object, *current)) candidate = current;
  if (candidate.isNull() && !OdDbObjectContextPE::cast(object->queryX(OdDbObjectContextPE::desc())).isNull()) {
    OdDbAnnotationScale* def = getObjectDefAnnotataiveScale(object);
    candidate = OdDbObjectContextPtr(def, kOdRxObjAttach);
  }
  if (candidate.isNull()) {
    for (OdDbObjectContextCollectionIteratorPtr it = scales->newIterator(); !it->done(); it->next()) {
      OdDbObjectContextPtr c = it->getContext();
      if (!c.isNull() && contexts->hasContext(object, *c)) {
        candidate = c;
        break;
      }
    }
  }
  return handOver(candidate);
}

double getObjectCurrentScale(const OdDbObject* object) {
  OdDbAnnotationScale* current = getObjectCurrentAnnotataiveScale(object);
  OdDbAnnotationScale* def = getObjectDefAnnotataiveScale(object);
  double result = 1.0;
  if (current && def) {
    double currentFactor = 1.0, defaultFactor = 1.0;
    current->getScale(currentFactor);
    def->getScale(defaultFactor);
    if (currentFactor != 0.0) result = defaultFactor / currentFactor;
  }
  dropScale(current);
  dropScale(def);
  return result;
}
