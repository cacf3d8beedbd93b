#include "DbDatabase.h"

#include <algorithm>
#include <atomic>

#include "DbAudit.h"
#include "DbBlockTableRecord.h"
#include "DbClassMacros.h"
#include "DbDictionary.h"
#include "DbDimStyleTable.h"
#include "DbGroup.h"
#include "DbImpl.h"
#include "DbLayerTable.h"
#include "DbLayout.h"
#include "DbLinetypeTable.h"
#include "DbMemoryFiler.h"
#include "DbMlineStyle.h"
#include "DbRegAppTable.h"
#include "DbTextStyleTable.h"
#include "DbTransactionManager.h"
#include "DbUCSTable.h"
#include "DbViewTable.h"
#include "GeMatrix3d.h"

ODDB_NO_CONS_DEFINE(OdDbDatabaseReactor, OdRxObject)
ODRX_DEFINE_MEMBERS2(OdDbDatabase, OdRxObject, OdRxObjectPtr(static_cast<OdRxObject*>(new OdDbDatabase)), 0, 0, 0,
                     L"", L"", 0)

static std::atomic<OdUInt32> s_dbSerial{0x1000};

OdDbDatabase::OdDbDatabase(bool createDefaultDrawing, OdDb::MeasurementValue measurement) : m_pImpl(new Impl) {
  oddbInitClasses();
  m_pImpl->self = this;
  m_pImpl->serial = ++s_dbSerial;
  if (createDefaultDrawing) initialize(measurement);
}

void oddbReleaseDatabaseObjects(OdDbDatabase::Impl* d) {
  d->transactions.clear();
  d->undo.clear();
  d->redo.clear();
  std::vector<OdUInt32> raws;
  raws.reserve(d->ordered.size());
  for (const auto& h : d->ordered) raws.push_back(h.second);
  for (OdUInt32 raw : raws) {
    OdDbStub* s = oddb::IdTable::lookup(raw);
    if (s && s->obj) {
      OdDbObject* o = s->obj;
      s->obj = nullptr;
      OdDbObjectInternals::setId(o, OdDbObjectId());
      o->release();
    }
  }
  for (OdUInt32 raw : raws) oddb::IdTable::free(raw);
}

OdDbDatabase::~OdDbDatabase() {
  Impl* d = m_pImpl;
  for (auto* r : std::vector<OdDbDatabaseReactor*>(d->reactors)) r->goodbye(this);
  if (oddbHostApplicationServices()->workingDatabase() == this)
    oddbHostApplicationServices()->setWorkingDatabase(nullptr);
  oddbReleaseDatabaseObjects(d);
  // Whoever still holds the undo controller finds it without a database.
  if (!d->undoController.isNull()) static_cast<OdDbUndoController*>(d->undoController.get())->m_pDb = nullptr;
  delete d->txManager;
  delete d;
}

void OdDbDatabase::release() {
  if (--m_nRefs == 0) delete this;
}

OdDbHostAppServices* OdDbDatabase::appServices() const { return oddbHostApplicationServices(); }

// ---- ids and handles -------------------------------------------------------------

OdDbObjectId OdDbDatabase::Impl::newId(OdDbObject* obj, OdUInt64 handle) {
  OdUInt32 raw = oddb::IdTable::allocate(self, handle);
  handles.set(handle, raw);
  if (!ordered.empty() && handle < ordered.back().first) orderedSorted = false;
  ordered.emplace_back(handle, raw);
  if (handle >= handseed) handseed = handle + 1;
  OdDbStub* s = oddb::IdTable::lookup(raw);
  s->obj = obj;
  if (obj) obj->addRef();
  return OdDbObjectId::fromRaw(raw);
}

OdDbObjectId OdDbDatabase::addOdDbObject(OdDbObject* pObject, OdDbObjectId ownerId, OdDbHandle handle) {
  if (!pObject) throw OdError(eNullObjectPointer);
  if (pObject->isDBRO()) throw OdError(eAlreadyInDb);
  Impl* d = m_pImpl;
  OdDbObjectId id;
  OdUInt64 h = handle.value();
  if (h != 0) {
    const OdUInt32 known = d->handles.find(h);
    if (known != 0) {
      OdDbStub* s = oddb::IdTable::lookup(known);
      if (s && !s->obj) {
        // A reference read earlier waits for this object.
        s->obj = pObject;
        pObject->addRef();
        id = OdDbObjectId::fromRaw(known);
        if (h >= d->handseed) d->handseed = h + 1;
      } else {
        h = 0;  // taken: a new handle is given
      }
    }
  }
  if (id.isNull()) {
    if (h == 0) {
      while (d->handles.contains(d->handseed)) ++d->handseed;
      h = d->handseed++;
    }
    id = d->newId(pObject, h);
  }
  OdDbObjectInternals::setId(pObject, id);
  ++d->geometryGeneration;
  if (!ownerId.isNull()) OdDbObjectInternals::setOwnerRaw(pObject, ownerId);
  d->recordCreate(pObject);
  pObject->subAddedToDatabase();
  if (!d->loading) {
    incDBMOD();
    d->fireAppended(pObject);
  }
  return id;
}

OdDbObjectId OdDbDatabase::getOdDbObjectId(const OdDbHandle& handle, bool createIfNotFound, OdUInt32) {
  if (handle.isNull()) return OdDbObjectId();
  const OdUInt32 known = m_pImpl->handles.find(handle.value());
  if (known != 0) return OdDbObjectId::fromRaw(known);
  if (!createIfNotFound) return OdDbObjectId();
  return m_pImpl->newId(nullptr, handle.value());
}

OdDbHandle OdDbDatabase::handseed() const { return OdDbHandle(m_pImpl->handseed); }

OdUInt32 OdDbDatabase::approxNumObjects() const { return OdUInt32(m_pImpl->handles.size()); }

std::vector<OdUInt32> OdDbDatabase::Impl::allRaw() const {
  if (!orderedSorted) {
    std::sort(ordered.begin(), ordered.end());
    orderedSorted = true;
  }
  std::vector<OdUInt32> out;
  out.reserve(ordered.size());
  for (const auto& p : ordered) out.push_back(p.second);
  return out;
}

void OdDbDatabase::getAllObjectIds(OdDbObjectIdArray& ids, bool includeErased) const {
  ids.clear();
  for (OdUInt32 raw : m_pImpl->allRaw()) {
    OdDbStub* s = oddb::IdTable::lookup(raw);
    if (s && s->obj && (includeErased || !s->erased)) ids.append(OdDbObjectId::fromRaw(raw));
  }
}

// ---- notifications -----------------------------------------------------------------

void OdDbDatabase::Impl::fireAppended(const OdDbObject* obj) {
  for (auto* r : std::vector<OdDbDatabaseReactor*>(reactors)) r->objectAppended(self, obj);
}

void OdDbDatabase::Impl::fireErased(const OdDbObject* obj, bool erased) {
  std::vector<OdDbObjectReactor*> rs = OdDbObjectInternals::transReactors(obj);
  for (auto* r : rs) r->erased(obj, erased);
  for (const auto& id : obj->getPersistentReactors()) {
    OdDbObject* p = oddbRawObject(id);
    if (p) p->erased(obj, erased);
  }
  oddbTellWatchersErased(obj);
  for (auto* r : std::vector<OdDbDatabaseReactor*>(reactors)) r->objectErased(self, obj, erased);
}

void OdDbDatabase::Impl::fireModified(const OdDbObject* obj) {
  std::vector<OdDbObjectReactor*> rs = OdDbObjectInternals::transReactors(obj);
  for (auto* r : rs) r->modified(obj);
  for (const auto& id : obj->getPersistentReactors()) {
    OdDbObject* p = oddbRawObject(id);
    if (p) p->modified(obj);
  }
  oddbTellWatchersModified(obj);
  for (auto* r : std::vector<OdDbDatabaseReactor*>(reactors)) r->objectModified(self, obj);
}

void OdDbDatabase::addReactor(OdDbDatabaseReactor* pReactor) const {
  auto& rs = m_pImpl->reactors;
  if (pReactor && std::find(rs.begin(), rs.end(), pReactor) == rs.end()) rs.push_back(pReactor);
}

void OdDbDatabase::removeReactor(OdDbDatabaseReactor* pReactor) const {
  auto& rs = m_pImpl->reactors;
  rs.erase(std::remove(rs.begin(), rs.end(), pReactor), rs.end());
}

// ---- the standard objects -------------------------------------------------------------

template <class T>
static OdDbObjectId addRecord(OdDbDatabase* db, const OdDbObjectId& tableId, OdSmartPtr<T> rec) {
  OdDbSymbolTable* t = oddbRaw<OdDbSymbolTable>(tableId);
  OdDbInternalWrite w(t);
  return t->add(rec);
}

template <class T>
static OdDbObjectId addTable(OdDbDatabase* db, const OdDbObjectId& owner) {
  OdSmartPtr<T> t = T::createObject();
  return db->addOdDbObject(t, owner);
}

static OdDbObjectId addDict(OdDbDatabase* db, const OdDbObjectId& parentId, const OdString& key,
                            OdDbDictionaryPtr dict = OdDbDictionaryPtr()) {
  OdDbDictionary* parent = oddbRaw<OdDbDictionary>(parentId);
  if (!parent) return OdDbObjectId();
  OdDbObjectId existing = parent->getAt(key);
  if (!existing.isNull()) {
    if (oddbRaw<OdDbDictionary>(existing)) return existing;
    // An entry that should be a dictionary but is not makes way for one.
    OdDbInternalWrite w(parent);
    parent->remove(key);
  }
  if (dict.isNull()) dict = OdDbDictionary::createObject();
  OdDbInternalWrite w(parent);
  return parent->setAt(key, dict);
}

OdDbObjectId oddbMakeLayout(OdDbDatabase* db, const OdString& name, int tabOrder, const OdDbObjectId& blockId) {
  OdDbLayoutPtr layout = OdDbLayout::createObject();
  layout->setLayoutName(name);
  layout->setTabOrder(tabOrder);
  layout->setBlockTableRecordId(blockId);
  if (tabOrder == 0) layout->setModelType(true);
  OdDbObjectId dictId = db->getLayoutDictionaryId(true);
  OdDbDictionary* dict = oddbRaw<OdDbDictionary>(dictId);
  if (!dict) return OdDbObjectId();
  OdDbInternalWrite w(dict);
  OdDbObjectId id = dict->setAt(name, layout);
  OdDbObject* btr = oddbRawObject(blockId);
  if (btr) {
    OdDbInternalWrite w2(btr);
    static_cast<OdDbBlockTableRecord*>(btr)->setLayoutId(id);
  }
  return id;
}

void OdDbDatabase::initialize(OdDb::MeasurementValue measurement) {
  Impl* d = m_pImpl;
  if (d->initialized) return;
  d->initialized = true;
  bool wasLoading = d->loading;
  d->loading = true;
  // The named-object dictionary comes first: handle C of every drawing.
  OdDbDictionaryPtr nod = OdDbDictionary::createObject();
  d->nod = addOdDbObject(nod, OdDbObjectId(), OdDbHandle(0xC));
  nod = nullptr;
  d->blockTable = addTable<OdDbBlockTable>(this, OdDbObjectId());
  d->layerTable = addTable<OdDbLayerTable>(this, OdDbObjectId());
  d->styleTable = addTable<OdDbTextStyleTable>(this, OdDbObjectId());
  d->ltypeTable = addTable<OdDbLinetypeTable>(this, OdDbObjectId());
  d->viewTable = addTable<OdDbViewTable>(this, OdDbObjectId());
  d->ucsTable = addTable<OdDbUCSTable>(this, OdDbObjectId());
  d->vportTable = addTable<OdDbViewportTable>(this, OdDbObjectId());
  d->appidTable = addTable<OdDbRegAppTable>(this, OdDbObjectId());
  d->dimstyleTable = addTable<OdDbDimStyleTable>(this, OdDbObjectId());
  initializeStandardRecords(measurement);
  d->loading = wasLoading;
  setDBMOD(0);
}

// Records and dictionaries every drawing has; made when missing (also after
// reading a file).
void OdDbDatabase::initializeStandardRecords(OdDb::MeasurementValue measurement) {
  Impl* d = m_pImpl;
  bool metric = measurement == OdDb::kMetric;
  if (!d->header.count(L"MEASUREMENT") && !metric) {
    setMEASUREMENT(0);
    setINSUNITS(1);
    setLIMMAX(OdGePoint2d(12.0, 9.0));
    setPLIMMAX(OdGePoint2d(12.0, 9.0));
  }
  if ((d->ltByBlock = oddbRecordByName(d->ltypeTable, ODDB_BYBLOCK)).isNull()) {
    OdDbLinetypeTableRecordPtr lt = OdDbLinetypeTableRecord::createObject();
    lt->setName(ODDB_BYBLOCK);
    d->ltByBlock = addRecord(this, d->ltypeTable, lt);
  }
  if ((d->ltByLayer = oddbRecordByName(d->ltypeTable, ODDB_BYLAYER)).isNull()) {
    OdDbLinetypeTableRecordPtr lt = OdDbLinetypeTableRecord::createObject();
    lt->setName(ODDB_BYLAYER);
    d->ltByLayer = addRecord(this, d->ltypeTable, lt);
  }
  if ((d->ltContinuous = oddbRecordByName(d->ltypeTable, ODDB_CONTINUOUS)).isNull()) {
    OdDbLinetypeTableRecordPtr lt = OdDbLinetypeTableRecord::createObject();
    lt->setName(ODDB_CONTINUOUS);
    lt->setComments(L"Solid line");
    d->ltContinuous = addRecord(this, d->ltypeTable, lt);
  }
  if ((d->layerZero = oddbRecordByName(d->layerTable, L"0")).isNull()) {
    OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
    l->setName(L"0");
    l->setLinetypeObjectId(d->ltContinuous);
    d->layerZero = addRecord(this, d->layerTable, l);
  }
  if ((d->styleStandard = oddbRecordByName(d->styleTable, L"Standard")).isNull()) {
    OdDbTextStyleTableRecordPtr s = OdDbTextStyleTableRecord::createObject();
    s->setName(L"Standard");
    s->setFileName(L"txt");
    d->styleStandard = addRecord(this, d->styleTable, s);
  }
  if ((d->appAcad = oddbRecordByName(d->appidTable, L"ACAD")).isNull()) {
    OdDbRegAppTableRecordPtr a = OdDbRegAppTableRecord::createObject();
    a->setName(L"ACAD");
    d->appAcad = addRecord(this, d->appidTable, a);
  }
  if ((d->dimStandard = oddbRecordByName(d->dimstyleTable, L"Standard")).isNull()) {
    OdDbDimStyleTableRecordPtr s = OdDbDimStyleTableRecord::createObject();
    s->setName(L"Standard");
    s->setDimtxsty(d->styleStandard);
    d->dimStandard = addRecord(this, d->dimstyleTable, s);
  }
  if (metric && oddbRecordByName(d->dimstyleTable, L"ISO-25").isNull() && !d->header.count(L"DIMSTYLE")) {
    OdDbDimStyleTableRecordPtr s = OdDbDimStyleTableRecord::createObject();
    s->setName(L"ISO-25");
    s->setDimtxsty(d->styleStandard);
    addRecord(this, d->dimstyleTable, s);
  }
  if (oddbRecordByName(d->vportTable, L"*Active").isNull()) {
    OdDbViewportTableRecordPtr vp = OdDbViewportTableRecord::createObject();
    vp->setName(L"*Active");
    vp->setCenterPoint(OdGePoint2d(210.0, 148.5));
    vp->setHeight(297.0);
    vp->setWidth(420.0);
    addRecord(this, d->vportTable, vp);
  }
  if ((d->modelSpace = oddbRecordByName(d->blockTable, ODDB_MODEL_SPACE)).isNull()) {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::createObject();
    ms->setName(ODDB_MODEL_SPACE);
    d->modelSpace = addRecord(this, d->blockTable, ms);
  }
  if ((d->paperSpace = oddbRecordByName(d->blockTable, ODDB_PAPER_SPACE)).isNull()) {
    OdDbBlockTableRecordPtr ps = OdDbBlockTableRecord::createObject();
    ps->setName(ODDB_PAPER_SPACE);
    d->paperSpace = addRecord(this, d->blockTable, ps);
  }
  // Dictionaries of the named-object dictionary.
  addDict(this, d->nod, L"ACAD_GROUP");
  OdDbObjectId layouts = addDict(this, d->nod, L"ACAD_LAYOUT");
  OdDbDictionary* layoutDict = oddbRaw<OdDbDictionary>(layouts);
  OdDbBlockTableRecord* ms = oddbRaw<OdDbBlockTableRecord>(d->modelSpace);
  OdDbBlockTableRecord* ps = oddbRaw<OdDbBlockTableRecord>(d->paperSpace);
  if (!layoutDict || !ms || !ps) throw OdError(eCorruptDrawing);
  if (!oddbRaw<OdDbLayout>(ms->getLayoutId())) {
    OdDbObjectId existing = layoutDict->getAt(L"Model");
    if (!oddbRaw<OdDbLayout>(existing)) oddbMakeLayout(this, L"Model", 0, d->modelSpace);
    else { OdDbInternalWrite w(ms); ms->setLayoutId(existing); }
  }
  if (!oddbRaw<OdDbLayout>(ps->getLayoutId())) {
    OdString name = L"Layout1";
    for (int n = 1; layoutDict->has(name); ++n) name = odFormatWide(L"Layout%d", n);
    oddbMakeLayout(this, name, 1, d->paperSpace);
  }
  OdDbObjectId mlDict = addDict(this, d->nod, L"ACAD_MLINESTYLE");
  OdDbDictionary* ml = oddbRaw<OdDbDictionary>(mlDict);
  if (!ml) throw OdError(eCorruptDrawing);
  if (!ml->has(L"Standard")) {
    OdDbMlineStylePtr style = OdDbMlineStyle::createObject();
    style->initMlineStyle();
    style->setName(L"Standard");
    OdDbInternalWrite w(ml);
    ml->setAt(L"Standard", style);
  }
  OdDbDictionary* nodp = oddbRaw<OdDbDictionary>(d->nod);
  if (nodp && !nodp->has(L"ACAD_PLOTSTYLENAME")) {
    OdDbDictionaryWithDefaultPtr psd = OdDbDictionaryWithDefault::createObject();
    OdDbObjectId psdId = addDict(this, d->nod, L"ACAD_PLOTSTYLENAME", psd);
    OdDbPlaceHolderPtr normal = OdDbPlaceHolder::createObject();
    if (OdDbDictionaryWithDefault* p = oddbRaw<OdDbDictionaryWithDefault>(psdId)) {
      OdDbInternalWrite w(p);
      p->setDefaultId(p->setAt(L"Normal", normal));
    }
  }
  // Current records named by the header.
  if (getCLAYER().isNull()) setCLAYER(d->layerZero);
  if (getCELTYPE().isNull()) setCELTYPE(d->ltByLayer);
  if (getTEXTSTYLE().isNull()) setTEXTSTYLE(d->styleStandard);
  if (getDIMSTYLE().isNull()) setDIMSTYLE(metric ? oddbRecordByName(d->dimstyleTable, L"ISO-25") : d->dimStandard);
  if (getDIMSTYLE().isNull()) setDIMSTYLE(d->dimStandard);
  if (getDIMTXSTY().isNull()) setDIMTXSTY(d->styleStandard);
  if (getCMLSTYLE().isNull()) setCMLSTYLE(ml->getAt(L"Standard"));
}

// ---- tables and records -----------------------------------------------------------------

OdDbObjectId OdDbDatabase::getBlockTableId() const { return m_pImpl->blockTable; }
OdDbObjectId OdDbDatabase::getLayerTableId() const { return m_pImpl->layerTable; }
OdDbObjectId OdDbDatabase::getTextStyleTableId() const { return m_pImpl->styleTable; }
OdDbObjectId OdDbDatabase::getLinetypeTableId() const { return m_pImpl->ltypeTable; }
OdDbObjectId OdDbDatabase::getViewTableId() const { return m_pImpl->viewTable; }
OdDbObjectId OdDbDatabase::getUCSTableId() const { return m_pImpl->ucsTable; }
OdDbObjectId OdDbDatabase::getViewportTableId() const { return m_pImpl->vportTable; }
OdDbObjectId OdDbDatabase::getRegAppTableId() const { return m_pImpl->appidTable; }
OdDbObjectId OdDbDatabase::getDimStyleTableId() const { return m_pImpl->dimstyleTable; }

OdDbBlockTablePtr OdDbDatabase::getBlockTable(OdDb::OpenMode m) const { return OdDbBlockTable::cast(m_pImpl->blockTable.openObject(m).get()); }
OdDbLayerTablePtr OdDbDatabase::getLayerTable(OdDb::OpenMode m) const { return OdDbLayerTable::cast(m_pImpl->layerTable.openObject(m).get()); }
OdDbTextStyleTablePtr OdDbDatabase::getTextStyleTable(OdDb::OpenMode m) const { return OdDbTextStyleTable::cast(m_pImpl->styleTable.openObject(m).get()); }
OdDbLinetypeTablePtr OdDbDatabase::getLinetypeTable(OdDb::OpenMode m) const { return OdDbLinetypeTable::cast(m_pImpl->ltypeTable.openObject(m).get()); }
OdDbViewTablePtr OdDbDatabase::getViewTable(OdDb::OpenMode m) const { return OdDbViewTable::cast(m_pImpl->viewTable.openObject(m).get()); }
OdDbUCSTablePtr OdDbDatabase::getUCSTable(OdDb::OpenMode m) const { return OdDbUCSTable::cast(m_pImpl->ucsTable.openObject(m).get()); }
OdDbViewportTablePtr OdDbDatabase::getViewportTable(OdDb::OpenMode m) const { return OdDbViewportTable::cast(m_pImpl->vportTable.openObject(m).get()); }
OdDbRegAppTablePtr OdDbDatabase::getRegAppTable(OdDb::OpenMode m) const { return OdDbRegAppTable::cast(m_pImpl->appidTable.openObject(m).get()); }
OdDbDimStyleTablePtr OdDbDatabase::getDimStyleTable(OdDb::OpenMode m) const { return OdDbDimStyleTable::cast(m_pImpl->dimstyleTable.openObject(m).get()); }

OdDbObjectId OdDbDatabase::getSymbolTableId(const OdRxClass* c) const {
  if (!c) return OdDbObjectId();
  const Impl* d = m_pImpl;
  struct Map { OdRxClass* table; OdRxClass* record; OdDbObjectId id; };
  const Map maps[] = {
      {OdDbBlockTable::desc(), OdDbBlockTableRecord::desc(), d->blockTable},
      {OdDbLayerTable::desc(), OdDbLayerTableRecord::desc(), d->layerTable},
      {OdDbTextStyleTable::desc(), OdDbTextStyleTableRecord::desc(), d->styleTable},
      {OdDbLinetypeTable::desc(), OdDbLinetypeTableRecord::desc(), d->ltypeTable},
      {OdDbViewTable::desc(), OdDbViewTableRecord::desc(), d->viewTable},
      {OdDbUCSTable::desc(), OdDbUCSTableRecord::desc(), d->ucsTable},
      {OdDbViewportTable::desc(), OdDbViewportTableRecord::desc(), d->vportTable},
      {OdDbRegAppTable::desc(), OdDbRegAppTableRecord::desc(), d->appidTable},
      {OdDbDimStyleTable::desc(), OdDbDimStyleTableRecord::desc(), d->dimstyleTable},
  };
  for (const auto& m : maps)
    if (c->isDerivedFrom(m.table) || c->isDerivedFrom(m.record)) return m.id;
  return OdDbObjectId();
}

OdDbSymbolTablePtr OdDbDatabase::getSymbolTable(const OdRxClass* c, OdDb::OpenMode mode) const {
  return OdDbSymbolTable::cast(getSymbolTableId(c).openObject(mode).get());
}

OdDbObjectId OdDbDatabase::getModelSpaceId() const { return m_pImpl->modelSpace; }
OdDbObjectId OdDbDatabase::getPaperSpaceId() const { return m_pImpl->paperSpace; }

OdDbObjectId OdDbDatabase::currentSpaceId() const {
  if (getTILEMODE() != 0) return m_pImpl->modelSpace;
  // A floating viewport active in the layout: its model space is current.
  if (OdDbObject* l = oddbRawObject(currentLayoutId())) {
    const OdDbLayout* layout = static_cast<OdDbLayout*>(l);
    OdDbObjectId active = layout->activeViewportId();
    if (!active.isNull() && !active.isErased()) {
      OdDbObjectIdArray vps = layout->getViewportArray();
      if (vps.size() > 1 && active != vps[0] && vps.contains(active)) return m_pImpl->modelSpace;
    }
  }
  return m_pImpl->paperSpace;
}

OdDbObjectId OdDbDatabase::currentLayoutId() const {
  OdDbObject* btr = oddbRawObject(getTILEMODE() ? m_pImpl->modelSpace : m_pImpl->paperSpace);
  return btr ? static_cast<OdDbBlockTableRecord*>(btr)->getLayoutId() : OdDbObjectId();
}

OdResult OdDbDatabase::setCurrentLayout(const OdString& name) {
  OdDbObject* dict = oddbRawObject(getLayoutDictionaryId(false));
  OdDbObjectId id = dict ? oddbDictionaryGetAt(dict, name) : OdDbObjectId();
  if (id.isNull()) return eKeyNotFound;
  return setCurrentLayout(id);
}

OdResult OdDbDatabase::setCurrentLayout(const OdDbObjectId& layoutId) {
  OdDbObject* o = oddbRawObject(layoutId);
  if (!o || !o->isKindOf(OdDbLayout::desc())) return eInvalidInput;
  OdDbObjectId blockId = static_cast<OdDbLayout*>(o)->getBlockTableRecordId();
  if (blockId == m_pImpl->modelSpace) return setTILEMODE(1);
  OdDbObject* btr = oddbRawObject(blockId);
  if (!btr) return eInvalidInput;
  if (blockId != m_pImpl->paperSpace) {
    // The paper space block of the current layout is always "*Paper_Space":
    // names swap with the block of the layout made current.
    OdDbBlockTableRecord* cur = oddbRaw<OdDbBlockTableRecord>(m_pImpl->paperSpace);
    OdDbBlockTableRecord* nxt = static_cast<OdDbBlockTableRecord*>(btr);
    OdString nextName = nxt->getName();
    {
      OdDbInternalWrite w1(cur), w2(nxt);
      cur->setName(L"*Paper_Space_swap");
      nxt->setName(ODDB_PAPER_SPACE);
      cur->setName(nextName);
    }
    m_pImpl->paperSpace = blockId;
  }
  return setTILEMODE(0);
}

OdDbObjectId OdDbDatabase::activeViewportId() const {
  if (getTILEMODE()) return oddbRecordByName(m_pImpl->vportTable, L"*Active");
  OdDbObject* l = oddbRawObject(currentLayoutId());
  return l ? static_cast<OdDbLayout*>(l)->activeViewportId() : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::getLayerZeroId() const { return m_pImpl->layerZero; }
OdDbObjectId OdDbDatabase::getLayerDefpointsId(bool createIfNotFound) {
  OdDbObjectId id = oddbRecordByName(m_pImpl->layerTable, L"Defpoints");
  if (id.isNull() && createIfNotFound) {
    OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
    l->setName(L"Defpoints");
    l->setIsPlottable(false);
    l->setLinetypeObjectId(m_pImpl->ltContinuous);
    id = addRecord(this, m_pImpl->layerTable, l);
  }
  return id;
}
OdDbObjectId OdDbDatabase::getLinetypeByLayerId() const { return m_pImpl->ltByLayer; }
OdDbObjectId OdDbDatabase::getLinetypeByBlockId() const { return m_pImpl->ltByBlock; }
OdDbObjectId OdDbDatabase::getLinetypeContinuousId() const { return m_pImpl->ltContinuous; }
OdDbObjectId OdDbDatabase::getRegAppAcadId() const { return m_pImpl->appAcad; }
OdDbObjectId OdDbDatabase::getTextStyleStandardId() const { return m_pImpl->styleStandard; }
OdDbObjectId OdDbDatabase::getDimStyleStandardId() const { return m_pImpl->dimStandard; }

OdDbObjectId OdDbDatabase::newRegApp(const OdString& name) {
  OdDbObjectId id = oddbRecordByName(m_pImpl->appidTable, name);
  if (!id.isNull() || name.isEmpty() || !OdDbSymbolTable::isValidName(name)) return id;
  OdDbRegAppTableRecordPtr a = OdDbRegAppTableRecord::createObject();
  a->setName(name);
  return addRecord(this, m_pImpl->appidTable, a);
}

// ---- dictionaries ------------------------------------------------------------------------

OdDbObjectId OdDbDatabase::getNamedObjectsDictionaryId() const { return m_pImpl->nod; }
OdDbDictionaryPtr OdDbDatabase::getNamedObjectsDictionary(OdDb::OpenMode mode) const {
  return OdDbDictionary::cast(m_pImpl->nod.openObject(mode).get());
}

OdDbObjectId OdDbDatabase::getNamedDictionaryId(const OdString& key, bool create) const {
  OdDbDictionary* nod = oddbRaw<OdDbDictionary>(m_pImpl->nod);
  if (!nod) return OdDbObjectId();
  OdDbObjectId id = nod->getAt(key);
  if (id.isNull() && create) id = addDict(const_cast<OdDbDatabase*>(this), m_pImpl->nod, key);
  return id;
}

OdDbObjectId OdDbDatabase::getGroupDictionaryId(bool c) const { return getNamedDictionaryId(L"ACAD_GROUP", c); }
OdDbObjectId OdDbDatabase::getMLStyleDictionaryId(bool c) const { return getNamedDictionaryId(L"ACAD_MLINESTYLE", c); }
OdDbObjectId OdDbDatabase::getLayoutDictionaryId(bool c) const { return getNamedDictionaryId(L"ACAD_LAYOUT", c); }
OdDbDictionaryPtr OdDbDatabase::getLayoutDictionary(OdDb::OpenMode m) const {
  return OdDbDictionary::cast(getLayoutDictionaryId(true).openObject(m).get());
}
OdDbObjectId OdDbDatabase::getPlotStyleNameDictionaryId(bool c) const { return getNamedDictionaryId(L"ACAD_PLOTSTYLENAME", c); }
OdDbObjectId OdDbDatabase::getColorDictionaryId(bool c) const { return getNamedDictionaryId(L"ACAD_COLOR", c); }
OdDbObjectId OdDbDatabase::getMaterialDictionaryId(bool c) const { return getNamedDictionaryId(L"ACAD_MATERIAL", c); }
OdDbDictionaryPtr OdDbDatabase::getMaterialDictionary(OdDb::OpenMode m) const {
  return OdDbDictionary::cast(getMaterialDictionaryId(true).openObject(m).get());
}
OdDbObjectId OdDbDatabase::getVisualStyleDictionaryId(bool c) const { return getNamedDictionaryId(L"ACAD_VISUALSTYLE", c); }
OdDbDictionaryPtr OdDbDatabase::getVisualStyleDictionary(OdDb::OpenMode m) const {
  return OdDbDictionary::cast(getVisualStyleDictionaryId(true).openObject(m).get());
}
OdDbObjectId OdDbDatabase::getPlotSettingsDictionaryId(bool c) const { return getNamedDictionaryId(L"ACAD_PLOTSETTINGS", c); }
OdDbObjectId OdDbDatabase::getScaleListDictionaryId(bool c) const { return getNamedDictionaryId(L"ACAD_SCALELIST", c); }
OdDbDictionaryPtr OdDbDatabase::getScaleListDictionary(OdDb::OpenMode m) const {
  return OdDbDictionary::cast(getScaleListDictionaryId(true).openObject(m).get());
}
OdDbObjectId OdDbDatabase::getTableStyleDictionaryId(bool c) const { return getNamedDictionaryId(L"ACAD_TABLESTYLE", c); }
OdDbObjectId OdDbDatabase::getMLeaderStyleDictionaryId(bool c) const { return getNamedDictionaryId(L"ACAD_MLEADERSTYLE", c); }

OdDb::LineWeight OdDbDatabase::celweight() const { return oddbLineWeight(getCELWEIGHT()); }

// ---- misc --------------------------------------------------------------------------------

OdDb::LineWeight OdDbDatabase::getNearestLineWeight(int weight) {
  static const int weights[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
  int best = 0;
  for (int w : weights)
    if (std::abs(w - weight) < std::abs(best - weight)) best = w;
  return OdDb::LineWeight(best);
}

void OdDbDatabase::setCurrentUCS(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis) {
  setUCSORG(origin);
  setUCSXDIR(OdGePoint3d(xAxis.x, xAxis.y, xAxis.z));
  setUCSYDIR(OdGePoint3d(yAxis.x, yAxis.y, yAxis.z));
}

void OdDbDatabase::setCurrentUCS(const OdDbObjectId& ucsId) {
  OdDbObject* o = oddbRawObject(ucsId);
  if (!o || !o->isKindOf(OdDbUCSTableRecord::desc())) throw OdError(eInvalidInput);
  OdDbUCSTableRecord* u = static_cast<OdDbUCSTableRecord*>(o);
  setCurrentUCS(u->origin(), u->xAxis(), u->yAxis());
  setUCSNAME(ucsId);
}

OdGeMatrix3d OdDbDatabase::getUcsMatrix() const {
  OdGePoint3d x = getUCSXDIR(), y = getUCSYDIR();
  OdGeVector3d xv(x.x, x.y, x.z), yv(y.x, y.y, y.z);
  OdGeMatrix3d m;
  m.setCoordSystem(getUCSORG(), xv, yv, xv.crossProduct(yv));
  return m;
}

OdResult OdDbDatabase::purge(OdDbObjectIdArray& ids) const {
  // An id stays when nothing refers to it: references are found by filing
  // every live object and collecting the ids it writes. Ownership (an
  // owner's links to what it owns and the owned object's link back) and
  // soft pointers are no references; an erased object, or one whose owner
  // is erased, refers to nothing.
  auto ownedByErased = [](const OdDbObject* o) {
    for (int depth = 0; o && depth < 64; ++depth) {
      OdDbObject* owner = oddbRawObject(o->ownerId());
      if (!owner) return false;
      if (owner->isErased()) return true;
      o = owner;
    }
    return false;
  };
  std::unordered_set<OdDbObjectId> referenced;
  OdDbObjectIdArray all;
  getAllObjectIds(all);
  for (const auto& id : all) {
    OdDbObject* o = oddbRawObject(id);
    if (!o || o->isErased() || ownedByErased(o)) continue;
    OdDbDxfItemArray items;
    oddbFileOut(o, items, OdDb::kIdFiler);
    for (const auto& it : items) {
      if (it.kind != OdDbDxfItem::kId || it.id == id) continue;
      bool soft = it.code >= 330 && it.code <= 339;
      bool owning = it.code >= 350 && it.code <= 369;
      if (!soft && !owning) referenced.insert(it.id);
    }
  }
  // The standard records, what the drawing uses as current and the
  // default styles, materials and visual styles stay.
  std::unordered_set<OdDbObjectId> kept = {
      m_pImpl->layerZero, m_pImpl->ltByBlock, m_pImpl->ltByLayer, m_pImpl->ltContinuous, m_pImpl->styleStandard,
      m_pImpl->dimStandard, m_pImpl->modelSpace, m_pImpl->paperSpace, m_pImpl->appAcad, getCLAYER(),
      getTEXTSTYLE(), getDIMSTYLE(), getCELTYPE(), getCMLSTYLE(), getCTABLESTYLE(), getCMLEADERSTYLE(),
      getCMATERIAL(), getDIMTXSTY()};
  auto keepEntries = [&](const OdDbObjectId& dictId, std::initializer_list<const wchar_t*> names) {
    OdDbDictionary* dict = oddbRaw<OdDbDictionary>(dictId);
    if (!dict) return;
    for (const wchar_t* name : names) {
      OdDbObjectId entry = dict->getAt(OdString(name));
      if (!entry.isNull()) kept.insert(entry);
    }
  };
  if (OdDbSymbolTable* layers = oddbRaw<OdDbSymbolTable>(m_pImpl->layerTable)) {
    OdDbObjectId defpoints;
    if (layers->getAt(OdString(L"Defpoints"), defpoints) == eOk) kept.insert(defpoints);
  }
  keepEntries(getNamedDictionaryId(L"ACAD_MLINESTYLE", false), {L"Standard"});
  keepEntries(getNamedDictionaryId(L"ACAD_TABLESTYLE", false), {L"Standard"});
  keepEntries(getNamedDictionaryId(L"ACAD_MLEADERSTYLE", false), {L"Standard", L"Annotative"});
  keepEntries(getNamedDictionaryId(L"ACAD_MATERIAL", false), {L"ByLayer", L"ByBlock", L"Global"});
  keepEntries(getNamedDictionaryId(L"ACAD_PLOTSTYLENAME", false), {L"Normal"});
  keepEntries(getNamedDictionaryId(L"ACAD_VISUALSTYLE", false),
              {L"2dWireframe", L"3dWireframe", L"3D Hidden", L"Realistic", L"Conceptual", L"Basic", L"Hidden",
               L"Shaded", L"Shaded with edges", L"Shades of Gray", L"Sketchy", L"Wireframe", L"X-Ray"});
  OdDbObjectIdArray keep;
  for (const auto& id : ids) {
    if (referenced.count(id) || kept.count(id)) continue;
    keep.append(id);
  }
  ids = keep;
  return eOk;
}

OdResult OdDbDatabase::auditDatabase(OdDbAuditInfo* pAuditInfo) {
  OdDbAuditInfo local;
  if (!pAuditInfo) pAuditInfo = &local;
  Impl* d = m_pImpl;
  bool wasLoading = d->loading;
  // Missing standard objects are made again.
  if (!oddbRawObject(d->nod) || !oddbRawObject(d->blockTable) || !oddbRawObject(d->layerTable) ||
      !oddbRawObject(d->ltypeTable) || !oddbRawObject(d->styleTable) || !oddbRawObject(d->viewTable) ||
      !oddbRawObject(d->ucsTable) || !oddbRawObject(d->vportTable) || !oddbRawObject(d->appidTable) ||
      !oddbRawObject(d->dimstyleTable)) {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(L"Database", L"", L"Missing symbol table", L"Recreated");
    if (pAuditInfo->fixErrors()) pAuditInfo->errorsFixed(1);
  }
  // In order of creation (objects the audit makes are not audited).
  std::vector<OdUInt32> all;
  all.reserve(d->ordered.size());
  for (const auto& p : d->ordered) all.push_back(p.second);
  int checked = 0;
  for (OdUInt32 raw : all) {
    OdDbStub* s = oddb::IdTable::lookup(raw);
    if (!s || !s->obj || s->erased) continue;
    OdDbObject* o = s->obj;
    OdDbInternalWrite w(o);
    o->audit(pAuditInfo);
    ++checked;
  }
  d->loading = wasLoading;
  // The summary closes the report.
  pAuditInfo->printInfo(OdString(odFormatWide(L"Objects checked: %d", checked).c_str()));
  pAuditInfo->printInfo(OdString(
      odFormatWide(L"Errors found: %d, fixed: %d", pAuditInfo->numErrors(), pAuditInfo->numFixes()).c_str()));
  return eOk;
}

double oddbGetUnitsConversion(OdDb::UnitsValue from, OdDb::UnitsValue to) {
  // Meters per unit.
  static const double m[] = {1.0,        0.0254,      0.3048,     1609.344,  0.001,         0.01,
                             1.0,        1000.0,      0.0254e-6,  0.0254e-3, 0.9144,        1e-10,
                             1e-9,       1e-6,        0.1,        10.0,      100.0,         1e9,
                             1.495978707e11, 9.4607304725808e15, 3.0856775814913673e16, 1200.0 / 3937.0,
                             1200.0 / 3937.0 / 12.0, 3600.0 / 3937.0, 6336000.0 / 3937.0};
  int f = int(from), t = int(to);
  if (f < 0 || f > 24 || t < 0 || t > 24) return 1.0;
  if (f == 0 || t == 0) return 1.0;
  return m[f] / m[t];
}

OdDbObjectId oddbEntLast(OdDbDatabase* pDb) {
  if (!pDb) return OdDbObjectId();
  OdDbObjectId last;
  for (OdDbObjectId spaceId : {pDb->getModelSpaceId(), pDb->getPaperSpaceId()}) {
    OdDbBlockTableRecord* o = oddbRaw<OdDbBlockTableRecord>(spaceId);
    if (!o) continue;
    OdDbObjectIdArray ids;
    o->getEntityIds(ids);
    for (const auto& id : ids)
      if (last.isNull() || id.getHandle() > last.getHandle()) last = id;
  }
  return last;
}

OdDbObjectId oddbEntNext(OdDbDatabase* pDb, const OdDbObjectId& id) {
  if (!pDb) return OdDbObjectId();
  // Main entities in model space, then paper space.
  const OdDbBlockTableRecord* spaces[2] = {oddbRaw<OdDbBlockTableRecord>(pDb->getModelSpaceId()),
                                           oddbRaw<OdDbBlockTableRecord>(pDb->getPaperSpaceId())};
  OdDbDatabase::Impl* d = pDb->impl();
  int space = 0;
  size_t index = 0;
  if (!id.isNull()) {
    // A walk goes on from where its last step stopped; another entity is
    // looked for.
    const OdDbBlockTableRecord* last = spaces[d->entNextSpace];
    if (d->entNextRaw == id.rawValue() && last && d->entNextIndex < last->m_entities.size() &&
        last->m_entities[unsigned(d->entNextIndex)] == id) {
      space = d->entNextSpace;
      index = d->entNextIndex + 1;
    } else {
      bool found = false;
      for (int k = 0; k < 2 && !found; ++k) {
        if (!spaces[k]) continue;
        const OdDbObjectIdArray& list = spaces[k]->m_entities;
        for (unsigned i = 0; i < list.size(); ++i)
          if (list[i] == id) {
            space = k;
            index = size_t(i) + 1;
            found = true;
            break;
          }
      }
      if (!found) return OdDbObjectId();
    }
  }
  for (; space < 2; ++space, index = 0) {
    if (!spaces[space]) continue;
    const OdDbObjectIdArray& list = spaces[space]->m_entities;
    for (; index < list.size(); ++index) {
      const OdDbObjectId& next = list[unsigned(index)];
      if (next.isErased() || !next.isResident()) continue;
      d->entNextRaw = next.rawValue();
      d->entNextSpace = space;
      d->entNextIndex = index;
      return next;
    }
  }
  return OdDbObjectId();
}
