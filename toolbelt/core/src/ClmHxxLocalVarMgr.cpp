#include "ClmHxxLocalVarMgr.h"

#include "DbEntity.h"
#include "hxed.h"

ClmHxxLocalVarMgr::ClmHxxLocalVarMgr() = default;

ClmHxxLocalVarMgr::~ClmHxxLocalVarMgr() {
  switch (m_kind) {
    case kRbList:
      if (m_list && *m_list) odutRelRb(*m_list);
      break;
    case kSelSet:
      if (m_name && m_name[0] != 0 && m_name[1] != 0) hxedSSFree(m_name);
      break;
    case kEntityCloseOrDelete:
      if (m_entity && *m_entity) {
        OdDbEntity* e = *m_entity;
        if (e->objectId().isValid()) {
          // A resident entity is closed; the caller's pointer stays as it is.
          e->close();
          e->release();
        } else {
          e->release();
          *m_entity = nullptr;
        }
      }
      break;
    case kEntityDelete:
      if (m_entity && *m_entity) {
        (*m_entity)->release();
        *m_entity = nullptr;
      }
      break;
    default:
      break;
  }
}

ClmHxxLocalVarMgr& ClmHxxLocalVarMgr::operator=(const ClmHxxLocalVarMgr& other) {
  m_name = other.m_name;
  m_kind = other.m_kind;
  m_list = other.m_list;
  m_entity = other.m_entity;
  return *this;
}

void ClmHxxLocalVarMgr::hxxGuardVar(resbuf*& variable, const int& kind) {
  m_list = &variable;
  m_kind = kind;
}

void ClmHxxLocalVarMgr::hxxGuardVar(OdDbEntity*& variable, const int& kind) {
  m_entity = &variable;
  m_kind = kind;
}

void ClmHxxLocalVarMgr::hxxGuardVar(OdInt32 (&name)[2], const int& kind) {
  name[0] = 0;
  name[1] = 0;
  m_name = name;
  m_kind = kind;
}
