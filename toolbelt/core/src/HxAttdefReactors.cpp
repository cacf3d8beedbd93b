#include "HxAttdefReactors.h"

#include <memory>

#include "DbAttributeDefinition.h"
#include "RxObjectImpl.h"

ODRX_CONS_DEFINE_MEMBERS(CTypeDatabaseReactor, OdRxObject, RXIMPL_CONSTR(CTypeDatabaseReactor))
ODRX_CONS_DEFINE_MEMBERS(CTypeDocReactor, OdRxObject, RXIMPL_CONSTR(CTypeDocReactor))

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// An attribute definition of the current document's database, notified by
// that database.
bool concernsUs(const OdDbDatabase* db, const OdDbObject* object) {
  OdDbDatabase* current = currentDatabase();
  if (!current || current != db || !object) return false;
  return object->isKindOf(OdDbAttributeDefinition::desc()) && object->database() == current;
}

void detachFromAllDocuments(OdDbDatabaseReactor* reactor) {
  HxApDocManager* dm = hxDocManagerPtr();
  if (!dm) return;
  std::unique_ptr<HxApDocumentIterator> it(dm->newAcApDocumentIterator());
  for (; it && !it->done(); it->step())
    if (OdDbDatabase* db = it->document()->database()) db->removeReactor(reactor);
}

}  // namespace

const CAttdefEntry* CAttdefLastEnt::top(const OdDbDatabase* db) const {
  auto it = m_stacks.find(db);
  return it == m_stacks.end() || it->second.empty() ? nullptr : &it->second.back();
}

void CAttdefLastEnt::trim() {
  if (m_stacks.size() > 5) m_stacks.erase(m_stacks.begin());
  m_undone.clear();
}

CAttdefLastEnt* getAttdefLastEnt() {
  static CAttdefLastEnt record;  // made once, thread-safe, gone at exit
  return &record;
}

bool isCurrentDocDatabase(const OdDbDatabase* db) {
  OdDbDatabase* current = currentDatabase();
  return current && current == db;
}

void CTypeEditorReactor::init() {
  if (OdEditor* ed = odedEditor()) ed->addReactor(this);
}

void CTypeEditorReactor::uninit() {
  if (OdEditor* ed = odedEditor()) ed->removeReactor(this);
}

void CTypeDatabaseReactor::init() {
  if (OdDbDatabase* db = currentDatabase()) db->addReactor(this);
}

void CTypeDatabaseReactor::uninit() { detachFromAllDocuments(this); }

void CTypeDatabaseReactor::objectUnAppended(const OdDbDatabase* db, const OdDbObject* object) {
  if (!concernsUs(db, object)) return;
  CAttdefLastEnt* record = getAttdefLastEnt();
  CAttdefLastEnt::Stack& stack = record->stackOf(object->database());
  if (stack.empty() || stack.back().id != object->objectId()) return;
  record->undone().push_back(stack.back());
  stack.pop_back();
}

void CTypeDatabaseReactor::objectReAppended(const OdDbDatabase* db, const OdDbObject* object) {
  if (!concernsUs(db, object)) return;
  CAttdefLastEnt* record = getAttdefLastEnt();
  CAttdefLastEnt::Stack& undone = record->undone();
  if (undone.empty() || undone.back().id != object->objectId()) return;
  record->stackOf(object->database()).push_back(undone.back());
  undone.pop_back();
}

CTypeDocReactor::~CTypeDocReactor() = default;

void CTypeDocReactor::init() {
  m_edReactor.init();
  if (HxApDocManager* dm = hxDocManagerPtr()) dm->addReactor(this);
}

void CTypeDocReactor::uninit() {
  m_edReactor.uninit();
  if (HxApDocManager* dm = hxDocManagerPtr()) dm->removeReactor(this);
  detachFromAllDocuments(&m_dbReactor);
}

void CTypeDocReactor::documentActivated(HxApDocument*) {
  // The current document's database, which need not be the argument's.
  if (OdDbDatabase* db = currentDatabase()) db->addReactor(&m_dbReactor);
  getAttdefLastEnt()->trim();
}

void CTypeDocReactor::documentToBeDestroyed(HxApDocument*) {
  detachFromAllDocuments(&m_dbReactor);
  getAttdefLastEnt()->trim();
}
