// The last attribute definitions each drawing placed, kept in step with
// undo and redo: the process-wide record, and the reactors that move an
// entry to the undone stack when undo takes its definition away and back
// when redo brings it again.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include <map>
#include <vector>

#include "DbDatabase.h"
#include "DbObjectId.h"
#include "Editor.h"
#include "GeMatrix3d.h"
#include "HxApDocManager.h"

// One attribute definition that was added, with the user coordinate
// system in effect then.
struct CAttdefEntry {
  OdDbObjectId id;
  OdGeMatrix3d ucs;
};

class CAttdefLastEnt {
 public:
  typedef std::vector<CAttdefEntry> Stack;  // the top is the back
  // Databases by address; a database's stack is made empty on first use.
  typedef std::map<const OdDbDatabase*, Stack> StackMap;

  Stack& stackOf(const OdDbDatabase* db) { return m_stacks[db]; }
  StackMap& stacks() { return m_stacks; }
  Stack& undone() { return m_undone; }
  void push(const OdDbDatabase* db, const CAttdefEntry& entry) { m_stacks[db].push_back(entry); }
  // The entry on top of a database's stack, or null.
  const CAttdefEntry* top(const OdDbDatabase* db) const;
  // Keeps at most five databases (the lowest address goes first, one per
  // call) and empties the undone stack.
  void trim();

 private:
  StackMap m_stacks;
  Stack m_undone;
};

// The record of the process, made on first use.
CAttdefLastEnt* getAttdefLastEnt();

// True when the host's current document has a database and it is db.
bool isCurrentDocDatabase(const OdDbDatabase* db);

class CTypeEditorReactor : public OdEditorReactor {
 public:
  CTypeEditorReactor() = default;
  CTypeEditorReactor(const CTypeEditorReactor&) : OdEditorReactor() {}
  CTypeEditorReactor& operator=(const CTypeEditorReactor&) { return *this; }
  // A member of its owner: no references are counted.
  void addRef() override {}
  void release() override {}
  void init();
  void uninit();
  void pickfirstModified() override {}
  void sysVarChanged(const wchar_t* name, int success) override {}
};

class CTypeDatabaseReactor : public OdDbDatabaseReactor {
 public:
  ODRX_DECLARE_MEMBERS(CTypeDatabaseReactor);
  CTypeDatabaseReactor() = default;
  CTypeDatabaseReactor(const CTypeDatabaseReactor&) : OdDbDatabaseReactor() {}
  CTypeDatabaseReactor& operator=(const CTypeDatabaseReactor&) { return *this; }
  void addRef() override {}
  void release() override {}
  // Attaches to the current document's database.
  void init();
  // Detaches from the database of every open document.
  void uninit();
  void objectAppended(const OdDbDatabase*, const OdDbObject*) override {}
  void objectUnAppended(const OdDbDatabase* db, const OdDbObject* object) override;
  void objectReAppended(const OdDbDatabase* db, const OdDbObject* object) override;
  void objectOpenedForModify(const OdDbDatabase*, const OdDbObject*) override {}
  void objectModified(const OdDbDatabase*, const OdDbObject*) override {}
  void objectErased(const OdDbDatabase*, const OdDbObject*, bool) override {}
  void headerSysVarWillChange(const OdDbDatabase*, const OdString&) override {}
  void headerSysVarChanged(const OdDbDatabase*, const OdString&) override {}
};

class CTypeDocReactor : public HxApDocManagerReactor {
 public:
  ODRX_DECLARE_MEMBERS(CTypeDocReactor);
  CTypeDocReactor() = default;
  CTypeDocReactor(const CTypeDocReactor& other)
      : HxApDocManagerReactor(), m_dbReactor(other.m_dbReactor), m_edReactor(other.m_edReactor) {}
  CTypeDocReactor& operator=(const CTypeDocReactor& other) {
    m_dbReactor = other.m_dbReactor;
    m_edReactor = other.m_edReactor;
    return *this;
  }
  ~CTypeDocReactor() override;
  void init();
  void uninit();
  void documentActivated(HxApDocument* doc) override;
  void documentToBeDestroyed(HxApDocument* doc) override;
  void documentDestroyed(const wchar_t*) override {}

 private:
  CTypeDatabaseReactor m_dbReactor;
  CTypeEditorReactor m_edReactor;
};

#pragma GCC visibility pop
