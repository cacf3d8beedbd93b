// The long-transaction manager of the host: which long transaction (the
// record of a running in-place reference edit) belongs to each open
// drawing. The reference-edit commands set and clear the entry; commands
// that add objects while an edit runs ask for it to keep their new objects
// in or out of the edit's working set.
#pragma once

#include "DbObjectId.h"

class OdDbDatabase;

class OdApLongTransactionManager {
 public:
  virtual ~OdApLongTransactionManager() = default;
  // The running long transaction of the drawing; null when none runs.
  virtual OdDbObjectId currentLongTransactionFor(const OdDbDatabase* db) const = 0;
  // Records (or, with a null id, ends) the drawing's long transaction.
  virtual void setCurrentLongTransaction(const OdDbDatabase* db, const OdDbObjectId& transactionId) = 0;
};

// The host's one manager.
OdApLongTransactionManager* odapLongTransactionManagerPtr();
