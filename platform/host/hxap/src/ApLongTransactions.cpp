#include "ApLongTransactions.h"

#include <map>

namespace {

class LongTransactionManager : public OdApLongTransactionManager {
 public:
  OdDbObjectId currentLongTransactionFor(const OdDbDatabase* db) const override {
    auto it = m_current.find(db);
    return it == m_current.end() ? OdDbObjectId() : it->second;
  }
  void setCurrentLongTransaction(const OdDbDatabase* db, const OdDbObjectId& transactionId) override {
    if (transactionId.isNull())
      m_current.erase(db);
    else
      m_current[db] = transactionId;
  }

 private:
  std::map<const OdDbDatabase*, OdDbObjectId> m_current;
};

}  // namespace

OdApLongTransactionManager* odapLongTransactionManagerPtr() {
  static LongTransactionManager s_manager;
  return &s_manager;
}
