#include "DbAnnotationScale.h"

#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimStyleTableRecord.h"
#include "DbDimension.h"
#include "DbFcf.h"
#include "DbFiler.h"
#include "DbHatch.h"
#include "DbLeader.h"
#include "DbMText.h"
#include "DbText.h"
#include "DbTextStyleTableRecord.h"
#include "DbXrecord.h"
#include "RxObjectImpl.h"
#include "resbuf.h"

ODDB_CONS_DEFINE(OdDbScale, OdDbObject, L"SCALE")
ODRX_CONS_DEFINE_MEMBERS(OdDbObjectContext, OdRxObject, RXIMPL_CONSTR(OdDbObjectContext))
ODRX_CONS_DEFINE_MEMBERS(OdDbAnnotationScale, OdDbObjectContext, RXIMPL_CONSTR(OdDbAnnotationScale))
ODRX_CONS_DEFINE_MEMBERS(OdDbObjectContextCollectionIterator, OdRxObject,
                         RXIMPL_CONSTR(OdDbObjectContextCollectionIterator))
ODRX_CONS_DEFINE_MEMBERS(OdDbObjectContextCollection, OdRxObject, RXIMPL_CONSTR(OdDbObjectContextCollection))
ODRX_CONS_DEFINE_MEMBERS(OdDbObjectContextManager, OdRxObject, RXIMPL_CONSTR(OdDbObjectContextManager))
ODRX_CONS_DEFINE_MEMBERS(OdDbAnnotativeObjectPE, OdRxObject, RXIMPL_CONSTR(OdDbAnnotativeObjectPE))
ODRX_CONS_DEFINE_MEMBERS(OdDbObjectContextInterface, OdRxObject, RXIMPL_CONSTR(OdDbObjectContextInterface))
ODRX_CONS_DEFINE_MEMBERS(OdDbObjectContextData, OdRxObject, RXIMPL_CONSTR(OdDbObjectContextData))
ODRX_CONS_DEFINE_MEMBERS(OdDbObjectContextPE, OdRxObject, RXIMPL_CONSTR(OdDbObjectContextPE))

namespace {

const wchar_t kAnnotativeApp[] = L"AcadAnnotative";
const wchar_t kContextManagerKey[] = L"AcDbContextDataManager";

// ---- scales carried by an object

struct Carried {
  OdDbObjectId scale;
  bool isDefault = false;
};

// The record of carried scales in the object's extension dictionary.
OdDbXrecordPtr contextRecord(const OdDbObject* obj, OdDb::OpenMode mode) {
  OdDbObjectId ext = obj->extensionDictionary();
  if (ext.isNull()) return OdDbXrecordPtr();
  OdDbDictionaryPtr dict = OdDbDictionary::cast(ext.openObject().get());
  if (dict.isNull()) return OdDbXrecordPtr();
  OdDbDictionaryPtr manager = OdDbDictionary::cast(dict->getAt(OdString(kContextManagerKey), OdDb::kForRead).get());
  if (manager.isNull()) return OdDbXrecordPtr();
  return OdDbXrecord::cast(manager->getAt(OdString(ODDB_ANNOTATIONSCALES_COLLECTION), mode).get());
}

std::vector<Carried> carriedScales(const OdDbObject* obj) {
  std::vector<Carried> out;
  OdDbXrecordPtr rec = contextRecord(obj, OdDb::kForRead);
  if (rec.isNull()) return out;
  for (const auto& it : rec->items()) {
    if (it.code == 330 && it.kind == OdDbDxfItem::kId) {
      // A scale that was erased or never came along is no longer carried.
      if (!it.id.isValid() || it.id.isErased()) continue;
      out.push_back({it.id, false});
    } else if (it.code == 290 && !out.empty()) {
      out.back().isDefault = it.i != 0;
    }
  }
  return out;
}

// Stores the list (the object open for write; a database object needs its
// database to own the records).
OdResult storeCarried(OdDbObject* obj, const std::vector<Carried>& list) {
  OdDbDatabase* db = obj->database();
  if (!db) return eNoDatabase;
  OdDbXrecordPtr rec = contextRecord(obj, OdDb::kForWrite);
  if (rec.isNull()) {
    if (list.empty()) return eOk;
    if (obj->extensionDictionary().isNull()) obj->createExtensionDictionary();
    OdDbDictionaryPtr dict = OdDbDictionary::cast(obj->extensionDictionary().openObject(OdDb::kForWrite).get());
    if (dict.isNull()) return eNotApplicable;
    OdDbDictionaryPtr manager =
        OdDbDictionary::cast(dict->getAt(OdString(kContextManagerKey), OdDb::kForWrite).get());
    if (manager.isNull()) {
      manager = OdDbDictionary::createObject();
      dict->setAt(OdString(kContextManagerKey), manager.get());
    }
    rec = OdDbXrecord::createObject();
    manager->setAt(OdString(ODDB_ANNOTATIONSCALES_COLLECTION), rec.get());
  }
  OdDbDxfItemArray items;
  for (const auto& c : list) {
    items.push_back(OdDbDxfItem::objectId(330, c.scale));
    items.push_back(OdDbDxfItem::boolean(290, c.isDefault));
  }
  rec->setItems(items);
  return eOk;
}

OdDbObjectId scaleIdOf(const OdDbObjectContext& context) {
  const OdDbAnnotationScale* s = dynamic_cast<const OdDbAnnotationScale*>(&context);
  return s ? s->scaleId() : OdDbObjectId();
}

OdDbAnnotationScalePtr contextOfScale(const OdDbObjectId& id) {
  OdDbScalePtr scale = OdDbScale::cast(id.openObject().get());
  if (scale.isNull()) return OdDbAnnotationScalePtr();
  OdDbAnnotationScalePtr ctx = OdDbAnnotationScale::createObject();
  ctx->setFrom(scale.get());
  return ctx;
}

bool isAnnotationCollection(const OdString& name) { return name == ODDB_ANNOTATIONSCALES_COLLECTION; }

}  // namespace

// ---- OdDbScale

void OdDbScale::setScaleName(const OdString& name) {
  assertWriteEnabled();
  m_name = name;
}
void OdDbScale::setPaperUnits(double units) {
  assertWriteEnabled();
  m_paper = units;
}
void OdDbScale::setDrawingUnits(double units) {
  assertWriteEnabled();
  m_drawing = units;
}
void OdDbScale::setIsUnitScale(bool on) {
  assertWriteEnabled();
  m_unit = on;
}
void OdDbScale::setIsTemporaryScale(bool on) {
  assertWriteEnabled();
  m_temporary = on;
}

void OdDbScale::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbObject::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbScale"));
  f->wrInt16(70, 0);
  f->wrString(300, m_name);
  f->wrDouble(140, m_paper);
  f->wrDouble(141, m_drawing);
  f->wrBool(290, m_unit);
}

OdResult OdDbScale::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbObject::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbScale"));
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 300: f->rdString(m_name); break;
      case 140: m_paper = f->rdDouble(); break;
      case 141: m_drawing = f->rdDouble(); break;
      case 290: m_unit = f->rdBool(); break;
      case 70: f->rdInt16(); break;
      default: break;
    }
  }
  return eOk;
}

// ---- contexts

OdResult OdDbObjectContext::getName(OdString& name) const {
  name = m_name;
  return eOk;
}
OdResult OdDbObjectContext::setName(const OdString& name) {
  m_name = name;
  return eOk;
}

OdResult OdDbAnnotationScale::getPaperUnits(double& units) const {
  units = m_paper;
  return eOk;
}
OdResult OdDbAnnotationScale::getDrawingUnits(double& units) const {
  units = m_drawing;
  return eOk;
}
OdResult OdDbAnnotationScale::setPaperUnits(double units) {
  m_paper = units;
  return eOk;
}
OdResult OdDbAnnotationScale::setDrawingUnits(double units) {
  m_drawing = units;
  return eOk;
}
OdResult OdDbAnnotationScale::getScale(double& scale) const {
  if (m_drawing == 0.0) return eInvalidInput;
  scale = m_paper / m_drawing;
  return eOk;
}
OdResult OdDbAnnotationScale::getIsTemporaryScale(bool& temporary) const {
  temporary = m_temporary;
  return eOk;
}
void OdDbAnnotationScale::setFrom(const OdDbScale* scale) {
  if (!scale) return;
  m_name = scale->scaleName();
  m_paper = scale->paperUnits();
  m_drawing = scale->drawingUnits();
  m_temporary = scale->isTemporaryScale();
  m_scaleId = scale->objectId();
}

// ---- the collection

bool OdDbObjectContextCollectionIterator::next() {
  if (m_pos < m_ids.size()) ++m_pos;
  return !done();
}

OdDbObjectContextPtr OdDbObjectContextCollectionIterator::getContext() const {
  if (done()) return OdDbObjectContextPtr();
  return contextOfScale(m_ids[m_pos]);
}

OdResult OdDbObjectContextCollectionIterator::getContext(OdDbObjectContextPtr& context) const {
  context = getContext();
  return context.isNull() ? eKeyNotFound : eOk;
}

OdDbObjectId OdDbObjectContextCollection::findScale(const OdString& name) const {
  if (!m_db || name.isEmpty()) return OdDbObjectId();
  OdDbObjectId dictId = m_db->getScaleListDictionaryId(false);
  OdDbDictionaryPtr dict = OdDbDictionary::cast(dictId.isNull() ? nullptr : dictId.openObject().get());
  if (dict.isNull()) return OdDbObjectId();
  for (OdDbDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
    OdDbScalePtr scale = OdDbScale::cast(it->getObject().get());
    if (!scale.isNull() && scale->scaleName().iCompare(name) == 0) return scale->objectId();
  }
  return OdDbObjectId();
}

OdDbObjectContextPtr OdDbObjectContextCollection::currentContext(const OdDbObject*) const {
  if (!m_db) return OdDbObjectContextPtr();
  return getContext(m_db->getCANNOSCALE());
}

OdResult OdDbObjectContextCollection::setCurrentContext(const OdDbObjectContext* context) {
  if (!m_db || !context) return eInvalidInput;
  OdString name;
  context->getName(name);
  if (findScale(name).isNull()) return eKeyNotFound;
  return m_db->setCANNOSCALE(name);
}

bool OdDbObjectContextCollection::hasContext(const OdString& name) const { return !findScale(name).isNull(); }

OdDbObjectContextPtr OdDbObjectContextCollection::getContext(const OdString& name) const {
  OdDbObjectId id = findScale(name);
  if (id.isNull()) return OdDbObjectContextPtr();
  return contextOfScale(id);
}

OdResult OdDbObjectContextCollection::addContext(OdDbObjectContext* context) {
  OdDbAnnotationScale* anno = dynamic_cast<OdDbAnnotationScale*>(context);
  if (!m_db || !anno) return eInvalidInput;
  OdString name;
  anno->getName(name);
  if (name.isEmpty()) return eInvalidInput;
  if (!findScale(name).isNull()) return eDuplicateKey;
  OdDbDictionaryPtr dict = m_db->getScaleListDictionary(OdDb::kForWrite);
  if (dict.isNull()) return eNotApplicable;
  OdString key;
  for (int n = 0;; ++n) {
    key.format(L"A%d", n);
    if (!dict->has(key)) break;
  }
  OdDbScalePtr scale = OdDbScale::createObject();
  double paper = 1, drawing = 1;
  bool temporary = false;
  anno->getPaperUnits(paper);
  anno->getDrawingUnits(drawing);
  anno->getIsTemporaryScale(temporary);
  scale->setScaleName(name);
  scale->setPaperUnits(paper);
  scale->setDrawingUnits(drawing);
  scale->setIsTemporaryScale(temporary);
  scale->setIsUnitScale(paper == drawing);
  dict->setAt(key, scale.get());
  anno->setFrom(scale.get());
  return eOk;
}

OdResult OdDbObjectContextCollection::removeContext(const OdString& name) {
  OdDbObjectId id = findScale(name);
  if (id.isNull()) return eKeyNotFound;
  OdDbObjectPtr scale = id.openObject(OdDb::kForWrite);
  if (scale.isNull()) return eNotApplicable;
  return scale->erase();
}

OdDbObjectContextCollectionIteratorPtr OdDbObjectContextCollection::newIterator() const {
  OdDbObjectContextCollectionIteratorPtr it = OdDbObjectContextCollectionIterator::createObject();
  if (!m_db) return it;
  OdDbObjectId dictId = m_db->getScaleListDictionaryId(false);
  OdDbDictionaryPtr dict = OdDbDictionary::cast(dictId.isNull() ? nullptr : dictId.openObject().get());
  if (dict.isNull()) return it;
  for (OdDbDictionaryIteratorPtr d = dict->newIterator(); !d->done(); d->next())
    if (d->objectId().objectClass() && d->objectId().objectClass()->isDerivedFrom(OdDbScale::desc()))
      it->m_ids.append(d->objectId());
  return it;
}

OdDbObjectContextCollectionPtr OdDbObjectContextManager::contextCollection(const OdString& name) const {
  if (!m_db || !isAnnotationCollection(name)) return OdDbObjectContextCollectionPtr();
  OdDbObjectContextCollectionPtr c = OdDbObjectContextCollection::createObject();
  c->m_db = m_db;
  return c;
}

OdDbObjectContextManagerPtr OdDbDatabase::objectContextManager() const {
  OdDbObjectContextManagerPtr m = OdDbObjectContextManager::createObject();
  m->m_db = const_cast<OdDbDatabase*>(this);
  return m;
}

// ---- protocol extensions

bool oddbAnnotativeXDataFlag(const OdDbObject* obj) {
  if (!obj) return false;
  resbuf* x = obj->xData(kAnnotativeApp);
  bool on = false;
  // 1001 app, 1000 "AnnotativeData", 1002 "{", 1070 version, 1070 flag.
  int ints = 0;
  for (resbuf* rb = x; rb; rb = rb->rbnext)
    if (rb->restype == 1070 && ++ints == 2) on = rb->resval.rint != 0;
  odutRelRb(x);
  return on;
}

OdResult oddbSetAnnotativeXDataFlag(OdDbObject* obj, bool annotative) {
  if (!obj) return eInvalidInput;
  if (OdDbDatabase* db = obj->database()) db->newRegApp(kAnnotativeApp);
  resbuf* x = odutBuildList(1001, kAnnotativeApp, 1000, L"AnnotativeData", 1002, L"{", 1070, 1, 1070,
                            annotative ? 1 : 0, 1002, L"}", 0);
  OdResult res = obj->setXData(x);
  odutRelRb(x);
  return res;
}

bool OdDbAnnotativeObjectPE::annotative(const OdDbObject* obj) const { return oddbAnnotativeXDataFlag(obj); }

OdResult OdDbAnnotativeObjectPE::setAnnotative(OdDbObject* obj, bool on) const {
  if (!obj) return eInvalidInput;
  OdResult res = oddbSetAnnotativeXDataFlag(obj, on);
  if (res != eOk || !obj->isKindOf(OdDbEntity::desc()) || !obj->database()) return res;
  if (!on) return storeCarried(obj, {});
  if (!carriedScales(obj).empty()) return eOk;
  // A newly annotative entity shows at the current annotation scale.
  OdDbObjectContextCollectionPtr coll =
      obj->database()->objectContextManager()->contextCollection(OdString(ODDB_ANNOTATIONSCALES_COLLECTION));
  OdDbObjectContextPtr current = coll.isNull() ? OdDbObjectContextPtr() : coll->currentContext(obj);
  OdDbObjectId id = current.isNull() ? OdDbObjectId() : scaleIdOf(*current);
  return id.isNull() ? eOk : storeCarried(obj, {{id, true}});
}

bool OdDbObjectContextInterface::supportsCollection(const OdDbObject*, const OdString& name) const {
  return isAnnotationCollection(name);
}

bool OdDbObjectContextInterface::hasContext(const OdDbObject* obj, const OdDbObjectContext& context) const {
  OdDbObjectId id = scaleIdOf(context);
  if (!obj || id.isNull()) return false;
  for (const auto& c : carriedScales(obj))
    if (c.scale == id) return true;
  return false;
}

OdResult OdDbObjectContextInterface::addContext(OdDbObject* obj, const OdDbObjectContext& context) const {
  OdDbObjectId id = scaleIdOf(context);
  if (!obj || id.isNull()) return eInvalidInput;
  if (obj->database() && id.database() != obj->database()) return eWrongDatabase;
  std::vector<Carried> list = carriedScales(obj);
  for (const auto& c : list)
    if (c.scale == id) return eOk;
  list.push_back({id, list.empty()});
  return storeCarried(obj, list);
}

OdResult OdDbObjectContextInterface::removeContext(OdDbObject* obj, const OdDbObjectContext& context) const {
  OdDbObjectId id = scaleIdOf(context);
  if (!obj || id.isNull()) return eInvalidInput;
  std::vector<Carried> list = carriedScales(obj);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].scale != id) continue;
    bool wasDefault = list[i].isDefault;
    list.erase(list.begin() + long(i));
    // The first remaining scale becomes the default in its place.
    if (wasDefault && !list.empty()) list.front().isDefault = true;
    return storeCarried(obj, list);
  }
  return eKeyNotFound;
}

OdDbObjectContextPtr OdDbObjectContextData::context() const { return contextOfScale(m_scaleId); }

OdDbObjectContextDataPtr OdDbObjectContextPE::getDefaultContextData(const OdDbObject* obj,
                                                                    const OdString& name) const {
  if (!obj || !isAnnotationCollection(name)) return OdDbObjectContextDataPtr();
  std::vector<Carried> list = carriedScales(obj);
  for (const auto& c : list) {
    if (!c.isDefault) continue;
    OdDbObjectContextDataPtr data = OdDbObjectContextData::createObject();
    data->m_db = obj->database();
    data->m_scaleId = c.scale;
    data->m_default = true;
    return data;
  }
  return OdDbObjectContextDataPtr();
}

OdResult OdDbObjectContextPE::setDefaultContext(OdDbObject* obj, const OdDbObjectContext& context) const {
  OdDbObjectId id = scaleIdOf(context);
  if (!obj || id.isNull()) return eInvalidInput;
  std::vector<Carried> list = carriedScales(obj);
  bool found = false;
  for (auto& c : list) {
    c.isDefault = c.scale == id;
    found = found || c.isDefault;
  }
  return found ? storeCarried(obj, list) : eKeyNotFound;
}

// ---- registration

void oddbInitAnnotationClasses() {
  if (OdDbScale::g_pDesc) return;
  OdDbScale::rxInit();
  OdDbObjectContext::rxInit();
  OdDbAnnotationScale::rxInit();
  OdDbObjectContextCollectionIterator::rxInit();
  OdDbObjectContextCollection::rxInit();
  OdDbObjectContextManager::rxInit();
  OdDbAnnotativeObjectPE::rxInit();
  OdDbObjectContextInterface::rxInit();
  OdDbObjectContextData::rxInit();
  OdDbObjectContextPE::rxInit();
  static OdStaticRxObject<OdDbAnnotativeObjectPE> s_annotative;
  static OdStaticRxObject<OdDbObjectContextInterface> s_contexts;
  static OdStaticRxObject<OdDbObjectContextPE> s_defaults;
  OdRxClass* entities[] = {OdDbText::desc(),  OdDbMText::desc(), OdDbDimension::desc(),     OdDbLeader::desc(),
                           OdDbHatch::desc(), OdDbFcf::desc(),   OdDbBlockReference::desc()};
  for (OdRxClass* c : entities) {
    c->addX(OdDbAnnotativeObjectPE::desc(), &s_annotative);
    c->addX(OdDbObjectContextInterface::desc(), &s_contexts);
    c->addX(OdDbObjectContextPE::desc(), &s_defaults);
  }
  // Styles and block definitions are annotative or not; they carry no scales.
  OdRxClass* records[] = {OdDbTextStyleTableRecord::desc(), OdDbDimStyleTableRecord::desc(),
                          OdDbBlockTableRecord::desc()};
  for (OdRxClass* c : records) c->addX(OdDbAnnotativeObjectPE::desc(), &s_annotative);
}
