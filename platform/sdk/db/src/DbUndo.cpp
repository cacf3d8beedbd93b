// Undo and redo of a database, and its transactions. Every change records,
// once per step, a filed before-image of the object it changes; undoing a
// step puts the images back and records the images it replaces, which
// become the redo step.
#include <algorithm>

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"
#include "DbMemoryFiler.h"
#include "DbSymbolTable.h"
#include "DbTransactionManager.h"

ODDB_NO_CONS_DEFINE(OdDbTransactionManager, OdRxObject)

using oddb::UndoEntry;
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

UndoStep& OdDbDatabase::Impl::currentStep() {
  if (undo.empty()) {
    undo.emplace_back();
    undo.back().serial = nextSerial++;
  }
  return undo.back();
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
  if (undoDisabled || (self->getUNDOCTL() & 1) == 0) return;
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
  if (undoDisabled || (self->getUNDOCTL() & 1) == 0) return;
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
    if (inverse) {
      UndoEntry inv = e;
      inv.kind = erase ? UndoEntry::kUncreate_ : UndoEntry::kCreate;
      inverse->push_back(inv);
    }
    if (s->erased != erase && s->obj) {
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

void OdDbDatabase::Impl::applyStep(UndoStep& step, UndoStep& inverse) {
  ++geometryGeneration;
  bool was = undoing;
  undoing = true;
  inverse.name = step.name;
  inverse.mark = step.mark;
  inverse.serial = nextSerial++;
  for (auto it = step.entries.rbegin(); it != step.entries.rend(); ++it) applyEntry(self, *it, &inverse.entries);
  undoing = was;
  self->incDBMOD();
}

void OdDbDatabase::startUndoRecord(const OdString& name) {
  Impl* d = m_pImpl;
  if (d->undoDisabled) return;
  if (d->undoBlock > 0 && !d->undoBlockNeedsStep && !d->undo.empty()) return;
  d->undoBlockNeedsStep = false;
  if (!d->undo.empty() && d->undo.back().entries.empty() && !d->undo.back().mark) {
    d->undo.back().name = name;
    d->undo.back().serial = d->nextSerial++;
    return;
  }
  d->undo.emplace_back();
  d->undo.back().name = name;
  d->undo.back().serial = d->nextSerial++;
}

void OdDbDatabase::blockUndoRecording(bool begin) {
  if (begin) {
    ++m_pImpl->undoBlock;
    m_pImpl->undoBlockNeedsStep = true;
  } else if (m_pImpl->undoBlock > 0) {
    --m_pImpl->undoBlock;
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
  for (const auto& s : m_pImpl->undo)
    if (!s.entries.empty() || s.mark) return true;
  return false;
}

void OdDbDatabase::undo() {
  Impl* d = m_pImpl;
  // Empty records do not count as a step.
  while (!d->undo.empty() && d->undo.back().entries.empty() && !d->undo.back().mark) d->undo.pop_back();
  if (d->undo.empty()) return;
  UndoStep step = std::move(d->undo.back());
  d->undo.pop_back();
  UndoStep inverse;
  d->applyStep(step, inverse);
  d->redo.push_back(std::move(inverse));
}

void OdDbDatabase::undoBack() {
  Impl* d = m_pImpl;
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
  d->undo.push_back(std::move(inverse));
}

void OdDbDatabase::clearUndo() {
  m_pImpl->undo.clear();
  m_pImpl->redo.clear();
}

bool OdDbDatabase::undoRecording() const { return !m_pImpl->undoDisabled && (getUNDOCTL() & 1) != 0; }

void OdDbDatabase::disableUndoRecording(bool disable) { m_pImpl->undoDisabled = disable; }

int OdDbDatabase::numUndoSteps() const {
  int n = 0;
  for (const auto& s : m_pImpl->undo)
    if (!s.entries.empty() || s.mark) ++n;
  return n;
}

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
