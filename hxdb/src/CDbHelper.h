// The entity-making state of one database: objects made by list but not
// placed yet (block definitions being built, inserts waiting for their
// attributes, polylines and meshes waiting for their vertices), the BLOCK
// list of the block being built, the command erase list and the table
// cursors of the classic interface. One per database, made on first use,
// gone with the database.
#pragma once

#include <vector>

#include "DbObject.h"
#include "DbSymbolTable.h"
#include "resbuf.h"

class OdDbDatabase;

class CDbHelper {
 public:
  struct Pending {
    OdDbObjectPtr object;
    // Entities made while a block definition is on top; they join the
    // block when it is placed.
    std::vector<OdDbObjectPtr> blockEntities;
  };
  enum { kTableCount = 9 };

  explicit CDbHelper(OdDbDatabase* db) : m_pDb(db) {}
  ~CDbHelper();
  CDbHelper(const CDbHelper&) = delete;
  CDbHelper& operator=(const CDbHelper&) = delete;

  // The state of a database (made when asked); null for a null database.
  static CDbHelper* of(OdDbDatabase* db, bool create = true);

  OdDbDatabase* database() const { return m_pDb; }
  // Deletes every pending object (none is in a database), frees the saved
  // BLOCK list and clears the attribute flag.
  void discard();
  void saveBlockList(const resbuf* list, bool r12);
  void clearBlockList();

  std::vector<Pending> pending;
  resbuf* savedBlockList = nullptr;
  bool savedBlockR12 = false;
  bool insertHasAttributes = false;
  OdDbObjectIdArray commandEraseList;
  OdDbSymbolTableIteratorPtr cursors[kTableCount];

 private:
  OdDbDatabase* m_pDb;
};
