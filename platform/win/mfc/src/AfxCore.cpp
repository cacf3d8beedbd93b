#include "AfxCore.h"

#include <cstring>

#include "OdString.h"

namespace {
CRuntimeClass*& classList() {
  static CRuntimeClass* head = nullptr;
  return head;
}
}  // namespace

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* newClass) {
  newClass->m_pNextClass = classList();
  classList() = newClass;
}

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, &CObject::_GetBaseClass, nullptr};
static AFX_CLASSINIT _init_CObject(&CObject::classCObject);
CRuntimeClass* CObject::_GetBaseClass() { return nullptr; }
CRuntimeClass* CObject::GetThisClass() { return &classCObject; }
CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }
void CObject::Serialize(CArchive&) {}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
    if (c == base) return TRUE;
  return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className) {
  if (!className) return nullptr;
  for (CRuntimeClass* c = classList(); c; c = c->m_pNextClass)
    if (std::strcmp(c->m_lpszClassName, className) == 0) return c;
  return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR className) {
  return className ? FromName(odToUtf8(className).c_str()) : nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCSTR className) {
  CRuntimeClass* c = FromName(className);
  return c ? c->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCWSTR className) {
  CRuntimeClass* c = FromName(className);
  return c ? c->CreateObject() : nullptr;
}

CObject* AfxDynamicDownCast(CRuntimeClass* cls, CObject* obj) {
  return (obj && obj->IsKindOf(cls)) ? obj : nullptr;
}

// ---- exceptions ------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)

BOOL CException::GetErrorMessage(LPWSTR buffer, UINT max, UINT*) const {
  if (buffer && max) buffer[0] = 0;
  return FALSE;
}

int CException::ReportError(UINT, UINT) { return 0; }

BOOL CInvalidArgException::GetErrorMessage(LPWSTR buffer, UINT max, UINT*) const {
  if (!buffer || !max) return FALSE;
  std::wcsncpy(buffer, L"Invalid argument.", max - 1);
  buffer[max - 1] = 0;
  return TRUE;
}

void AfxThrowUserException() { throw new CUserException; }
void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AfxThrowResourceException() { throw new CResourceException; }
