#include "CDbHelper.h"

#include <map>

#include "DbDatabase.h"

namespace {

// The states of the live databases; a database reactor ends a state with
// its database.
class HelperRegistry : public OdDbDatabaseReactor {
 public:
  void addRef() override {}
  void release() override {}

  CDbHelper* get(OdDbDatabase* db, bool create) {
    auto it = m_helpers.find(db);
    if (it != m_helpers.end()) return it->second;
    if (!create) return nullptr;
    CDbHelper* h = new CDbHelper(db);
    m_helpers[db] = h;
    db->addReactor(this);
    return h;
  }

  void goodbye(const OdDbDatabase* pDb) override {
    auto it = m_helpers.find(const_cast<OdDbDatabase*>(pDb));
    if (it == m_helpers.end()) return;
    delete it->second;
    m_helpers.erase(it);
  }

  ~HelperRegistry() override {
    for (auto& h : m_helpers) {
      h.first->removeReactor(this);
      delete h.second;
    }
  }

 private:
  std::map<OdDbDatabase*, CDbHelper*> m_helpers;
};

HelperRegistry& registry() {
  static HelperRegistry r;
  return r;
}

}  // namespace

CDbHelper::~CDbHelper() {
  discard();
  for (auto& c : cursors) c.release();
}

CDbHelper* CDbHelper::of(OdDbDatabase* db, bool create) { return db ? registry().get(db, create) : nullptr; }

void CDbHelper::discard() {
  // Pending objects belong to no database: releasing them deletes them.
  pending.clear();
  clearBlockList();
  insertHasAttributes = false;
}

void CDbHelper::saveBlockList(const resbuf* list, bool r12) {
  clearBlockList();
  savedBlockList = odutDupOdRbChain(list);
  savedBlockR12 = r12;
}

void CDbHelper::clearBlockList() {
  odutRelRb(savedBlockList);
  savedBlockList = nullptr;
  savedBlockR12 = false;
}
