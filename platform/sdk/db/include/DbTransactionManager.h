// Transactions: groups of changes that end (kept) or abort (undone), with
// objects opened through the transaction kept open until it ends.
#pragma once

#include "DbObject.h"

class OdDbDatabase;

class OdDbTransactionManager : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbTransactionManager);
  explicit OdDbTransactionManager(OdDbDatabase* pDb = nullptr) : m_pDb(pDb) {}
  void addRef() override {}
  void release() override {}

  void startTransaction();
  // Ends the innermost transaction; its changes stay.
  void endTransaction();
  // Aborts the innermost transaction; its changes are undone.
  void abortTransaction();
  int numActiveTransactions() const;
  // Opens an object through the innermost transaction (kept open until the
  // transaction ends). Without a transaction: eNoActiveTransactions.
  OdResult getObject(OdDbObjectPtr& pObj, const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead,
                     bool openErased = false);
  OdDbObjectPtr getObject(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead, bool openErased = false);
  // Adds an object opened elsewhere to the innermost transaction.
  OdResult addNewlyCreatedDBRObject(OdDbObject* pObj, bool add = true);

 private:
  OdDbDatabase* m_pDb;
};
