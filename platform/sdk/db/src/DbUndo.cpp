// Undo and redo of a database, and its transactions. Every change records,
// once per record, a filed before-image of the object it changes; undoing a
// step puts the images back and records the images it replaces, which
// become the redo step. DbUndoController.h describes steps, records and
// undo blocks.
#include <algorithm>

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"
#include "DbMemoryFiler.h"
#include "DbSymbolTable.h"
#include "DbTransactionManager.h"
#include "DbUndoController.h"
#include "RxObjectImpl.h"

ODDB_NO_CONS_DEFINE(OdDbTransactionManager, OdRxObject)
ODDB_NO_CONS_DEFINE(OdDbUndoController, OdRxObject)

using oddb::UndoEntry;
using oddb::UndoSection;
using oddb::UndoStep;

namespace {
UndoEntry makeModify(OdDbObject* obj) {
  UndoEntry e;
  e.kind = UndoEntry::kModify;
  e.raw = obj->objectId().rawValue();
  e.cls = obj->isA();
  OdDbStub* s = oddb::stubOf(obj->objectId());
  e.erased = s && s->erased;
  oddbFileOut(obj, e.image, OdDb::kUndoFiler);
  return e;
}
}  // namespace

UndoStep& OdDbDatabase::Impl::pushStep(const OdString& name) {
  undo.emplace_back();
  UndoStep& s = undo.back();
  s.name = name;
  s.serial = nextSerial++;
  s.sections.push_back(UndoSection{0, undoBlock, name});
  stepOpen = true;
  undoBlockNeedsStep = false;
  // One-step mode keeps the newest step only.
  if ((undoCtl & kUndoCtlOneStep) && undo.size() > 1) undo.erase(undo.begin(), undo.end() - 1);
  return undo.back();
}

UndoStep& OdDbDatabase::Impl::currentStep() {
  if (undo.empty() || !stepOpen || undoBlockNeedsStep) return pushStep(OdString());
  return undo.back();
}

UndoStep* OdDbDatabase::Impl::openStepWithSections() {
  if (undoBlock <= 0 || !stepOpen || undoBlockNeedsStep || undo.empty()) return nullptr;
  UndoStep& s = undo.back();
  return s.sections.size() > 1 ? &s : nullptr;
}

void OdDbDatabase::Impl::captureUndo(OdDbObject* obj) {
  if (undoing || loading) return;
  if (!transactions.empty()) {
    oddb::Transaction& tx = transactions.back();
    OdUInt32& ts = OdDbObjectInternals::txSerial(obj);
    if (ts != tx.serial) {
      ts = tx.serial;
      tx.entries.push_back(makeModify(obj));
    }
  }
  if (undoDisabled || (undoCtl & kUndoCtlOn) == 0) return;
  UndoStep& step = currentStep();
  OdUInt32& us = OdDbObjectInternals::undoSerial(obj);
  if (us != step.serial) {
    us = step.serial;
    step.entries.push_back(makeModify(obj));
  }
  redo.clear();
}

void OdDbDatabase::Impl::recordCreate(OdDbObject* obj) {
  if (undoing || loading) return;
  UndoEntry e;
  e.kind = UndoEntry::kCreate;
  e.raw = obj->objectId().rawValue();
  e.cls = obj->isA();
  if (!transactions.empty()) {
    oddb::Transaction& tx = transactions.back();
    OdDbObjectInternals::txSerial(obj) = tx.serial;
    tx.entries.push_back(e);
  }
  if (undoDisabled || (undoCtl & kUndoCtlOn) == 0) return;
  UndoStep& step = currentStep();
  OdDbObjectInternals::undoSerial(obj) = step.serial;
  step.entries.push_back(e);
  redo.clear();
}

// Puts one entry back; the entry that undoes this goes to inverse.
static void applyEntry(OdDbDatabase* db, const UndoEntry& e, std::vector<UndoEntry>* inverse) {
  OdDbStub* s = oddb::IdTable::lookup(e.raw);
  if (!s || s->db != db) return;
  OdDbDatabase::Impl* impl = db->impl();
  if (e.kind == UndoEntry::kCreate || e.kind == UndoEntry::kUncreate_) {
    bool erase = e.kind == UndoEntry::kCreate;
    // An object made and erased again within the step is erased already:
    // nothing changes, and nothing is to be done again by redo.
    const bool changes = s->erased != erase && s->obj;
    if (inverse && changes) {
      UndoEntry inv = e;
      inv.kind = erase ? UndoEntry::kUncreate_ : UndoEntry::kCreate;
      inverse->push_back(inv);
    }
    if (changes) {
      s->erased = erase;
      impl->fireErased(s->obj, erase);
      for (auto* r : std::vector<OdDbDatabaseReactor*>(impl->reactors)) {
        if (erase) r->objectUnAppended(db, s->obj);
        else r->objectReAppended(db, s->obj);
      }
      if (OdDbSymbolTable* t = OdDbSymbolTable::cast(oddbRawObject(s->obj->ownerId())).get())
        t->recordChanged(s->obj->objectId());
    }
    return;
  }
  if (!s->obj || !e.cls) return;
  if (inverse) inverse->push_back(makeModify(s->obj));
  OdDbObjectPtr fresh = OdDbObject::cast(e.cls->create().get());
  if (fresh.isNull()) return;
  OdDbObject* old = s->obj;
  OdDbObjectId id = old->objectId();
  OdDbObjectInternals::setId(fresh, id);
  OdDbObjectInternals::transReactors(fresh) = OdDbObjectInternals::transReactors(old);
  oddbFileIn(fresh, e.image, OdDb::kUndoFiler);
  OdDbObjectInternals::setOpen(fresh, OdDb::kNotOpen);
  OdDbObjectInternals::clearNew(fresh);
  bool wasErased = s->erased;
  fresh->addRef();
  s->obj = fresh.get();
  s->erased = e.erased;
  // The old object leaves the database.
  OdDbObjectInternals::setId(old, OdDbObjectId());
  old->release();
  fresh->setUndoing(true);
  for (auto* r : OdDbObjectInternals::transReactors(fresh.get())) r->modifyUndone(fresh.get());
  fresh->setUndoing(false);
  if (wasErased != e.erased) impl->fireErased(fresh.get(), e.erased);
  if (OdDbSymbolTable* t = OdDbSymbolTable::cast(oddbRawObject(fresh->ownerId())).get()) t->invalidateIndex();
}

namespace {
// Puts entries [from, end) of a list back, newest first; the entries that
// undo this go to inverse.
void applyEntries(OdDbDatabase* db, const std::vector<UndoEntry>& entries, size_t from,
                  std::vector<UndoEntry>* inverse) {
  for (size_t i = entries.size(); i > from; --i) applyEntry(db, entries[i - 1], inverse);
}
}  // namespace

void OdDbDatabase::Impl::applyStep(UndoStep& step, UndoStep& inverse) {
  ++geometryGeneration;
  bool was = undoing;
  undoing = true;
  inverse.name = step.name;
  inverse.mark = step.mark;
  inverse.group = step.group;
  inverse.serial = nextSerial++;
  inverse.sections.assign(1, UndoSection{0, 0, step.name});
  applyEntries(self, step.entries, 0, &inverse.entries);
  undoing = was;
  self->incDBMOD();
}

void OdDbDatabase::startUndoRecord(const OdString& name) {
  Impl* d = m_pImpl;
  if (d->undoDisabled) return;
  // Inside an open block the record divides the block's step.
  if (d->undoBlock > 0 && d->stepOpen && !d->undoBlockNeedsStep && !d->undo.empty()) {
    UndoStep& s = d->undo.back();
    s.sections.push_back(UndoSection{s.entries.size(), d->undoBlock, name});
    s.group = true;
    // Objects changed again in this record are recorded again, so that it
    // can be taken back on its own.
    s.serial = d->nextSerial++;
    return;
  }
  // An empty step that carries no mark is taken over.
  if (!d->undo.empty() && d->undo.back().entries.empty() && !d->undo.back().mark) {
    UndoStep& s = d->undo.back();
    s.name = name;
    s.group = false;
    s.serial = d->nextSerial++;
    s.sections.assign(1, UndoSection{0, d->undoBlock, name});
    d->stepOpen = true;
    d->undoBlockNeedsStep = false;
    return;
  }
  d->pushStep(name);
}

void OdDbDatabase::blockUndoRecording(bool begin) {
  Impl* d = m_pImpl;
  if (begin) {
    // The outermost block takes over a step just started (a command's own
    // record); on a step that holds changes already it starts its own.
    if (d->undoBlock == 0)
      d->undoBlockNeedsStep = !(d->stepOpen && !d->undo.empty() && d->undo.back().entries.empty() && !d->undo.back().mark);
    ++d->undoBlock;
    return;
  }
  if (d->undoBlock == 0) return;
  --d->undoBlock;
  if (d->undoBlock == 0) d->undoBlockNeedsStep = false;
  // Sections of the closed block join the section they were made in.
  if (d->stepOpen && !d->undo.empty()) {
    auto& sections = d->undo.back().sections;
    while (sections.size() > 1 && sections.back().depth > d->undoBlock) sections.pop_back();
  }
}

bool OdDbDatabase::isUndoBlockStarted() const { return m_pImpl->undoBlock > 0; }

void OdDbDatabase::setUndoMark() {
  Impl* d = m_pImpl;
  if (d->undoDisabled) return;
  d->currentStep().mark = true;
  for (auto* r : std::vector<OdDbDatabaseReactor*>(d->reactors)) r->undoMarkSet(this);
}

bool OdDbDatabase::hasUndoMark() const {
  for (const auto& s : m_pImpl->undo)
    if (s.mark) return true;
  return false;
}

bool OdDbDatabase::hasUndo() const {
  if (m_pImpl->openStepWithSections()) return true;
  for (const auto& s : m_pImpl->undo)
    if (!s.entries.empty() || s.mark) return true;
  return false;
}

void OdDbDatabase::undo() {
  Impl* d = m_pImpl;
  if (UndoStep* open = d->openStepWithSections()) {
    // The last section of the open block's step goes back; the step stays
    // open for the block's next records.
    UndoSection section = open->sections.back();
    open->sections.pop_back();
    UndoStep inverse;
    inverse.name = section.name;
    inverse.serial = d->nextSerial++;
    inverse.sections.assign(1, UndoSection{0, 0, section.name});
    bool was = d->undoing;
    d->undoing = true;
    applyEntries(this, open->entries, section.start, &inverse.entries);
    d->undoing = was;
    open->entries.resize(section.start);
    open->serial = d->nextSerial++;
    incDBMOD();
    d->redo.push_back(std::move(inverse));
    return;
  }
  // Empty records do not count as a step.
  while (!d->undo.empty() && d->undo.back().entries.empty() && !d->undo.back().mark) d->undo.pop_back();
  d->stepOpen = false;
  if (d->undo.empty()) return;
  UndoStep step = std::move(d->undo.back());
  d->undo.pop_back();
  UndoStep inverse;
  d->applyStep(step, inverse);
  d->redo.push_back(std::move(inverse));
}

void OdDbDatabase::undoBack() {
  Impl* d = m_pImpl;
  d->stepOpen = false;
  while (!d->undo.empty()) {
    bool mark = d->undo.back().mark;
    UndoStep step = std::move(d->undo.back());
    d->undo.pop_back();
    UndoStep inverse;
    d->applyStep(step, inverse);
    d->redo.push_back(std::move(inverse));
    if (mark) break;
  }
}

bool OdDbDatabase::hasRedo() const { return !m_pImpl->redo.empty(); }

void OdDbDatabase::redo() {
  Impl* d = m_pImpl;
  if (d->redo.empty()) return;
  UndoStep step = std::move(d->redo.back());
  d->redo.pop_back();
  UndoStep inverse;
  d->applyStep(step, inverse);
  // Redone inside an open block, the record becomes a section of the block's
  // step again.
  if (d->undoBlock > 0 && d->stepOpen && !d->undoBlockNeedsStep && !d->undo.empty() && !step.mark) {
    UndoStep& open = d->undo.back();
    open.sections.push_back(UndoSection{open.entries.size(), d->undoBlock, inverse.name});
    open.group = true;
    for (auto& e : inverse.entries) open.entries.push_back(std::move(e));
    open.serial = d->nextSerial++;
    return;
  }
  d->undo.push_back(std::move(inverse));
  d->stepOpen = false;
}

void OdDbDatabase::clearUndo() {
  m_pImpl->undo.clear();
  m_pImpl->redo.clear();
  m_pImpl->stepOpen = false;
}

// Whether recording is switched on (disableUndoRecording); UNDOCTL bit 1
// decides separately whether changes are kept.
bool OdDbDatabase::undoRecording() const { return !m_pImpl->undoDisabled; }

void OdDbDatabase::disableUndoRecording(bool disable) { m_pImpl->undoDisabled = disable; }

int OdDbDatabase::numUndoSteps() const {
  int n = 0;
  for (const auto& s : m_pImpl->undo)
    if (!s.entries.empty() || s.mark) ++n;
  return n;
}

OdInt16 OdDbDatabase::getUNDOCTL() const { return m_pImpl->undoCtl; }

OdResult OdDbDatabase::setUNDOCTL(OdInt16 value) {
  Impl* d = m_pImpl;
  d->undoCtl = value;
  if ((value & kUndoCtlOneStep) && d->undo.size() > 1) d->undo.erase(d->undo.begin(), d->undo.end() - 1);
  return eOk;
}

// ---- the undo controller ------------------------------------------------------

namespace {
OdDbUndoController::RecordKind kindOf(const UndoStep& s) {
  if (s.mark) return OdDbUndoController::kMarkRecord;
  if (s.group) return OdDbUndoController::kGroupRecord;
  return OdDbUndoController::kCommandRecord;
}
}  // namespace

OdDbUndoControllerPtr OdDbDatabase::undoController() const {
  Impl* d = m_pImpl;
  if (d->undoController.isNull()) {
    OdDbUndoControllerPtr c = OdRxObjectImpl<OdDbUndoController>::createObject();
    c->m_pDb = const_cast<OdDbDatabase*>(this);
    d->undoController = c.get();
  }
  return OdDbUndoControllerPtr(static_cast<OdDbUndoController*>(d->undoController.get()));
}

OdDbUndoController::RecordKind OdDbUndoController::nextUndoRecordKind(OdString& name) const {
  name = OdString();
  if (!m_pDb) return kNoRecord;
  OdDbDatabase::Impl* d = m_pDb->impl();
  if (UndoStep* open = d->openStepWithSections()) {
    name = open->sections.back().name;
    return kCommandRecord;
  }
  for (auto it = d->undo.rbegin(); it != d->undo.rend(); ++it)
    if (!it->entries.empty() || it->mark) {
      name = it->name;
      return kindOf(*it);
    }
  return kNoRecord;
}

OdDbUndoController::RecordKind OdDbUndoController::nextRedoRecordKind(OdString& name) const {
  name = OdString();
  if (!m_pDb || m_pDb->impl()->redo.empty()) return kNoRecord;
  const UndoStep& s = m_pDb->impl()->redo.back();
  name = s.name;
  return kindOf(s);
}

int OdDbUndoController::numUndoRecords() const {
  if (!m_pDb) return 0;
  OdDbDatabase::Impl* d = m_pDb->impl();
  int n = m_pDb->numUndoSteps();
  if (UndoStep* open = d->openStepWithSections()) {
    // The sections count one each; the step's own record counts when changes
    // of its own are left once the sections are gone.
    n += int(open->sections.size()) - 1;
    if (!open->entries.empty() && open->sections[1].start == 0 && !open->mark) --n;
  }
  return n;
}

int OdDbUndoController::numRedoRecords() const { return m_pDb ? int(m_pDb->impl()->redo.size()) : 0; }

// ---- transactions ----------------------------------------------------------

OdDbTransactionManager* OdDbDatabase::transactionManager() const {
  if (!m_pImpl->txManager) m_pImpl->txManager = new OdDbTransactionManager(const_cast<OdDbDatabase*>(this));
  return m_pImpl->txManager;
}

void OdDbDatabase::startTransaction() {
  m_pImpl->transactions.emplace_back();
  m_pImpl->transactions.back().serial = m_pImpl->nextSerial++;
}

void OdDbDatabase::endTransaction() {
  Impl* d = m_pImpl;
  if (d->transactions.empty()) throw OdError(eNoActiveTransactions);
  // Objects close first: what they do when closed belongs to the
  // transaction.
  d->transactions.back().opened.clear();
  oddb::Transaction tx = std::move(d->transactions.back());
  d->transactions.pop_back();
  if (!d->transactions.empty()) {
    oddb::Transaction& outer = d->transactions.back();
    for (auto& e : tx.entries) {
      bool known = false;
      for (const auto& o : outer.entries)
        if (o.raw == e.raw) { known = true; break; }
      if (!known) {
        if (OdDbStub* s = oddb::IdTable::lookup(e.raw))
          if (s->obj) OdDbObjectInternals::txSerial(s->obj) = outer.serial;
        outer.entries.push_back(std::move(e));
      }
    }
  }
}

void OdDbDatabase::abortTransaction() {
  Impl* d = m_pImpl;
  if (d->transactions.empty()) throw OdError(eNoActiveTransactions);
  bool was = d->undoing;
  d->undoing = true;
  // Objects close without doing their own closing work: all they did in
  // the transaction goes back.
  d->transactions.back().opened.clear();
  oddb::Transaction tx = std::move(d->transactions.back());
  d->transactions.pop_back();
  for (auto it = tx.entries.rbegin(); it != tx.entries.rend(); ++it) applyEntry(this, *it, nullptr);
  d->undoing = was;
}

int OdDbDatabase::numActiveTransactions() const { return int(m_pImpl->transactions.size()); }

void OdDbTransactionManager::startTransaction() { m_pDb->startTransaction(); }
void OdDbTransactionManager::endTransaction() { m_pDb->endTransaction(); }
void OdDbTransactionManager::abortTransaction() { m_pDb->abortTransaction(); }
int OdDbTransactionManager::numActiveTransactions() const { return m_pDb->numActiveTransactions(); }

OdResult OdDbTransactionManager::getObject(OdDbObjectPtr& pObj, const OdDbObjectId& id, OdDb::OpenMode mode,
                                           bool openErased) {
  pObj = nullptr;
  auto& txs = m_pDb->impl()->transactions;
  if (txs.empty()) return eNoActiveTransactions;
  OdResult res = oddbOpenObject(pObj, id, mode, openErased);
  if (res == eOk) txs.back().opened.push_back(pObj);
  return res;
}

OdDbObjectPtr OdDbTransactionManager::getObject(const OdDbObjectId& id, OdDb::OpenMode mode, bool openErased) {
  OdDbObjectPtr p;
  OdResult res = getObject(p, id, mode, openErased);
  if (res != eOk) throw OdError(res);
  return p;
}

OdResult OdDbTransactionManager::addNewlyCreatedDBRObject(OdDbObject* pObj, bool add) {
  auto& txs = m_pDb->impl()->transactions;
  if (txs.empty()) return eNoActiveTransactions;
  if (add && pObj) txs.back().opened.push_back(OdDbObjectPtr(pObj));
  return eOk;
}
