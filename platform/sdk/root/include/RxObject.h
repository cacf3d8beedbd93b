// Run-time objects of the SDK: reference counting, class descriptors and
// protocol extensions.
#pragma once

#include "OdaCommon.h"
#include "OdResult.h"
#include "OdString.h"

class OdRxClass;
class OdRxObject;
template <class T> class OdSmartPtr;
typedef OdSmartPtr<OdRxObject> OdRxObjectPtr;
typedef OdSmartPtr<OdRxClass> OdRxClassPtr;

enum OdRxObjMod { kOdRxObjAttach };

namespace OdRx {
enum Ordering { kLessThan = -1, kEqual = 0, kGreaterThan = 1, kNotOrderable = 2 };
}

class OdRxObject {
 public:
  OdRxObject() = default;
  OdRxObject(const OdRxObject&) = delete;
  OdRxObject& operator=(const OdRxObject&) = delete;
  virtual ~OdRxObject();

  // Class descriptor of OdRxObject itself.
  static OdRxClass* desc();
  static OdRxClass* g_pDesc;
  static OdRxObjectPtr cast(const OdRxObject* pObj);

  // The object itself (with a reference added) when it is of class pClass,
  // otherwise the protocol extension registered for pClass on its class or a
  // parent class (with a reference added), or null.
  virtual OdRxObject* queryX(const OdRxClass* pClass) const;
  // Like queryX, but the result comes as a smart pointer.
  OdRxObjectPtr x(const OdRxClass* pClass) const;
  virtual OdRxClass* isA() const;
  bool isKindOf(const OdRxClass* pClass) const;

  virtual void addRef() = 0;
  virtual void release() = 0;
  virtual long numRefs() const;

  virtual OdRxObjectPtr clone() const;
  virtual void copyFrom(const OdRxObject* pSource);
  virtual OdRx::Ordering comparedTo(const OdRxObject* pOther) const;
  virtual bool isEqualTo(const OdRxObject* pOther) const;
};

typedef void (*AppNameChangeFuncPtr)(const OdRxClass* classObj, OdString& newAppName, int saveVer);
typedef OdRxObjectPtr (*OdPseudoConstructorType)();

// Makes a new class descriptor and registers it in the class dictionary. A
// class of the same name already registered is returned unchanged.
OdRxClass* newOdRxClass(const OdString& className, OdRxClass* pParent,
                        OdPseudoConstructorType pseudoConstructor = nullptr,
                        int dwgVer = 0, int maintVer = 0, int proxyFlags = 0,
                        const OdString& dxfName = OdString(), const OdString& appName = OdString(),
                        AppNameChangeFuncPtr appNameChangeFunc = nullptr, int customFlags = 0);
// Removes a class descriptor from the class dictionary and releases it.
void deleteOdRxClass(OdRxClass* pClass);
// Links every registered class to its parent by name (for classes whose
// parent was registered after them).
void odrxBuildClassHierarchy();

// Declares the run-time class members of an SDK class.
#define ODRX_DECLARE_MEMBERS(ClassName)                                   \
 public:                                                                  \
  static OdSmartPtr<ClassName> cast(const OdRxObject* pObj);              \
  static OdRxClass* g_pDesc;                                              \
  static OdRxClass* desc();                                               \
  OdRxObject* queryX(const OdRxClass* pClass) const override;             \
  OdRxClass* isA() const override;                                        \
  static OdRxObjectPtr pseudoConstructor();                               \
  static OdSmartPtr<ClassName> createObject();                            \
  static void rxInit();                                                   \
  static void rxInit(AppNameChangeFuncPtr appNameChangeFunc);            \
  static void rxUninit()

// Defines what ODRX_DECLARE_MEMBERS declares. DOCREATE is an expression that
// makes a new instance (an OdRxObjectPtr), or nullptr for an abstract class,
// whose pseudo-constructor then gives null.
#define ODRX_DEFINE_MEMBERS2(ClassName, ParentClass, DOCREATE, DwgVer, MaintVer, ProxyFlags, \
                             DxfName, AppName, CustomFlags)                                   \
  OdRxClass* ClassName::g_pDesc = nullptr;                                                     \
  OdRxClass* ClassName::desc() { return g_pDesc; }                                             \
  OdRxClass* ClassName::isA() const { return g_pDesc; }                                        \
  OdRxObject* ClassName::queryX(const OdRxClass* pClass) const {                               \
    if (pClass && pClass == g_pDesc) {                                                         \
      const_cast<ClassName*>(this)->addRef();                                                  \
      return const_cast<OdRxObject*>(static_cast<const OdRxObject*>(this));                    \
    }                                                                                          \
    return ParentClass::queryX(pClass);                                                        \
  }                                                                                            \
  OdSmartPtr<ClassName> ClassName::cast(const OdRxObject* pObj) {                              \
    if (pObj && g_pDesc)                                                                       \
      return OdSmartPtr<ClassName>(static_cast<ClassName*>(pObj->queryX(g_pDesc)), kOdRxObjAttach); \
    return OdSmartPtr<ClassName>();                                                            \
  }                                                                                            \
  OdRxObjectPtr ClassName::pseudoConstructor() { return OdRxObjectPtr(DOCREATE); }             \
  OdSmartPtr<ClassName> ClassName::createObject() {                                            \
    if (!g_pDesc) throw OdError(eNotInitializedYet);                                           \
    return OdSmartPtr<ClassName>(::odrxCreateByClass(g_pDesc));                                \
  }                                                                                            \
  void ClassName::rxInit() { rxInit(nullptr); }                                                \
  void ClassName::rxInit(AppNameChangeFuncPtr appNameChangeFunc) {                             \
    if (g_pDesc) return;                                                                       \
    g_pDesc = ::newOdRxClass(OdString(L## #ClassName), ParentClass::desc(),                    \
                             &ClassName::pseudoConstructor,                                    \
                             DwgVer, MaintVer, ProxyFlags, OdString(DxfName), OdString(AppName), \
                             appNameChangeFunc, CustomFlags);                                  \
  }                                                                                            \
  void ClassName::rxUninit() {                                                                 \
    if (g_pDesc) {                                                                             \
      ::deleteOdRxClass(g_pDesc);                                                              \
      g_pDesc = nullptr;                                                                       \
    }                                                                                          \
  }

#define ODRX_CONS_DEFINE_MEMBERS(ClassName, ParentClass, DOCREATE) \
  ODRX_DEFINE_MEMBERS2(ClassName, ParentClass, DOCREATE, 0, 0, 0, L"", L"", 0)
#define ODRX_NO_CONS_DEFINE_MEMBERS(ClassName, ParentClass) \
  ODRX_DEFINE_MEMBERS2(ClassName, ParentClass, nullptr, 0, 0, 0, L"", L"", 0)
// Instantiates ClassName through OdRxObjectImpl (for ODRX_CONS_DEFINE_MEMBERS).
#define RXIMPL_CONSTR(ClassName) OdRxObjectImpl<ClassName>::createObject()

// Makes an object through a class descriptor's pseudo-constructor; throws
// OdError(eNotApplicable) for an abstract class.
OdRxObjectPtr odrxCreateByClass(const OdRxClass* pClass);
