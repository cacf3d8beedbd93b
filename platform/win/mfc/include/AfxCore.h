// The root of the application framework: run-time class information
// (CObject, CRuntimeClass and the DECLARE_/IMPLEMENT_ macros), dynamic
// creation by class name, and the framework's exceptions.
#pragma once

#include "AfxTypes.h"
#include "AtlStr.h"

class CObject;
class CArchive;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF for classes that are not serialisable
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* (*m_pfnGetBaseClass)();
  mutable CRuntimeClass* m_pNextClass;

  // A new object of the class (null for classes without dynamic creation).
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
  // Classes are found by name among those declared with IMPLEMENT_ macros.
  static CRuntimeClass* FromName(LPCSTR className);
  static CRuntimeClass* FromName(LPCWSTR className);
  static CObject* CreateObject(LPCSTR className);
  static CObject* CreateObject(LPCWSTR className);
};

// Registers a class in the list that FromName searches.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* newClass);
};

#define VERSIONABLE_SCHEMA (0x80000000)
#define PASCAL

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                  \
 public:                                             \
  static CRuntimeClass class##class_name;            \
  static CRuntimeClass* _GetBaseClass();             \
  static CRuntimeClass* GetThisClass();              \
  virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define HX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                             \
  CRuntimeClass* class_name::_GetBaseClass() { return RUNTIME_CLASS(base_class_name); }                     \
  CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class class_name), wSchema, pfnNew,   \
                                                 &class_name::_GetBaseClass, nullptr};                      \
  static AFX_CLASSINIT _init_##class_name(&class_name::class##class_name);                                 \
  CRuntimeClass* class_name::GetThisClass() { return &class_name::class##class_name; }                     \
  CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  HX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)         \
  CObject* class_name::CreateObject() { return new class_name; } \
  HX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, &class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)   \
  CObject* class_name::CreateObject() { return new class_name; } \
  HX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, &class_name::CreateObject)

class CObject {
 public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* cls) const;
  BOOL IsSerializable() const;
  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const {}

  static CRuntimeClass classCObject;
  static CRuntimeClass* _GetBaseClass();
  static CRuntimeClass* GetThisClass();

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

CObject* AfxDynamicDownCast(CRuntimeClass* cls, CObject* obj);
#define DYNAMIC_DOWNCAST(class_name, object) \
  (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), (object))))
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))

#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#define ASSERT_KINDOF(class_name, object) ((void)0)
#define TRACE(...) ((void)0)
#define TRACE0(s) ((void)0)
#define UNUSED_ALWAYS(x) (void)(x)
#define afx_msg
#define AFX_API_EXPORT __attribute__((visibility("default")))
#define AFX_STATIC static
#define AFX_INLINE inline

// ---- exceptions -------------------------------------------------------------------
// The framework throws exceptions by pointer; the catcher deletes them
// with Delete().
class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
  void Delete() {
    if (m_bAutoDelete) delete this;
  }
  virtual BOOL GetErrorMessage(LPWSTR buffer, UINT max, UINT* helpContext = nullptr) const;
  virtual int ReportError(UINT type = MB_OK, UINT messageId = 0);
  BOOL m_bAutoDelete;
};

class CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)
};
class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)
};
class CNotSupportedException : public CException {
  DECLARE_DYNAMIC(CNotSupportedException)
};
class CInvalidArgException : public CException {
  DECLARE_DYNAMIC(CInvalidArgException)
 public:
  BOOL GetErrorMessage(LPWSTR buffer, UINT max, UINT* helpContext = nullptr) const override;
};
class CResourceException : public CException {
  DECLARE_DYNAMIC(CResourceException)
};

[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowResourceException();

#define TRY try
#define CATCH(class_name, e) catch (class_name * e)
#define AND_CATCH(class_name, e) catch (class_name * e)
#define CATCH_ALL(e) catch (CException * e)
#define AND_CATCH_ALL(e) catch (CException * e)
#define END_CATCH
#define END_CATCH_ALL
#define THROW(e) throw e
#define THROW_LAST() throw

// Serialisation is not used by the system; the archive exists for the
// signatures that name it.
class CArchive {
 public:
  enum Mode { store = 0, load = 1 };
  BOOL IsStoring() const { return m_nMode == store; }
  BOOL IsLoading() const { return m_nMode == load; }
  int m_nMode = store;
};
