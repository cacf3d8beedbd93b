// Scope guard of one caller variable: a result-buffer list, a selection-set
// name or an entity pointer, cleaned up when the guard ends.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "resbuf.h"

class OdDbEntity;

class ClmHxxLocalVarMgr {
 public:
  // Kinds of clean-up.
  enum { kRbList = 0, kSelSet = 1, kEntityCloseOrDelete = 2, kEntityDelete = 3 };

  ClmHxxLocalVarMgr();
  ~ClmHxxLocalVarMgr();
  ClmHxxLocalVarMgr(const ClmHxxLocalVarMgr&) = delete;
  ClmHxxLocalVarMgr& operator=(const ClmHxxLocalVarMgr& other);

  // kind 0: the list is released with odutRelRb at scope end (the variable
  // keeps its value).
  void hxxGuardVar(resbuf*& variable, const int& kind);
  // kind 2: a database-resident entity is closed (pointer kept), a new one
  // released and the pointer nulled; kind 3: always released and nulled.
  // The pointer holds one reference of the entity.
  void hxxGuardVar(OdDbEntity*& variable, const int& kind);
  // kind 1: the name is zeroed now and the set freed at scope end when the
  // caller filled it.
  void hxxGuardVar(OdInt32 (&name)[2], const int& kind);

 private:
  OdInt32* m_name = nullptr;
  OdInt32 m_kind = -1;
  resbuf** m_list = nullptr;
  OdDbEntity** m_entity = nullptr;
};

#pragma GCC visibility pop
