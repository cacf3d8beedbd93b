// Class descriptor of the SDK's run-time type system.
#pragma once

#include <map>

#include "SmartPtr.h"

class OdRxModule;

class OdRxClass : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdRxClass);

  OdRxClass() = default;
  ~OdRxClass() override;

  // Reference counting of descriptors: the class dictionary holds one.
  void addRef() override { ++m_refs; }
  void release() override;
  long numRefs() const override { return m_refs; }

  const OdString& name() const { return m_name; }
  const OdString& dxfName() const { return m_dxfName; }
  const OdString& appName() const { return m_appName; }
  OdRxClass* myParent() const { return m_pParent; }
  int proxyFlags() const { return m_proxyFlags; }
  int customFlags() const { return m_customFlags; }
  int getClassVersion(int* maintVer = nullptr) const {
    if (maintVer) *maintVer = m_maintVer;
    return m_dwgVer;
  }
  AppNameChangeFuncPtr appNameCallbackPtr() const { return m_appNameChange; }
  OdPseudoConstructorType constructor() const { return m_pseudoConstructor; }
  void setConstructor(OdPseudoConstructorType pc) { m_pseudoConstructor = pc; }

  // True when this class is pClass or derives from it.
  bool isDerivedFrom(const OdRxClass* pClass) const;
  // Makes a new instance through the pseudo-constructor; throws
  // OdError(eNotApplicable) for an abstract class.
  OdRxObjectPtr create() const;

  // Protocol extensions: objects registered on this class for a protocol
  // class, found by queryX on instances of this class and its subclasses.
  // addX and delX give back the extension registered before, if any.
  OdRxObjectPtr addX(OdRxClass* pProtocolClass, OdRxObject* pProtocolObject);
  OdRxObjectPtr getX(const OdRxClass* pProtocolClass);
  OdRxObjectPtr delX(OdRxClass* pProtocolClass);

  // The module that was being initialised when the class was registered
  // (null for classes of the SDK and the host); cleared when the module
  // unloads.
  OdRxModule* module() const { return m_pModule; }
  void setModule(OdRxModule* pModule) { m_pModule = pModule; }

  // Set by the class registry.
  void setParent(OdRxClass* pParent) { m_pParent = pParent; }
  const OdString& parentName() const { return m_parentName; }

 private:
  friend OdRxClass* newOdRxClass(const OdString&, OdRxClass*, OdPseudoConstructorType, int, int, int,
                                 const OdString&, const OdString&, AppNameChangeFuncPtr, int);
  friend void deleteOdRxClass(OdRxClass*);
  friend void odrxBuildClassHierarchy();

  long m_refs = 1;
  OdString m_name;
  OdString m_parentName;
  OdString m_dxfName;
  OdString m_appName;
  OdRxClass* m_pParent = nullptr;
  OdRxModule* m_pModule = nullptr;
  OdPseudoConstructorType m_pseudoConstructor = nullptr;
  AppNameChangeFuncPtr m_appNameChange = nullptr;
  int m_dwgVer = 0;
  int m_maintVer = 0;
  int m_proxyFlags = 0;
  int m_customFlags = 0;
  std::map<const OdRxClass*, OdRxObjectPtr> m_extensions;
};

// Class-checked cast in the SDK's spelling.
template <class T>
inline T* odrxSafeCast(OdRxObject* p) { return p && p->isKindOf(T::desc()) ? static_cast<T*>(p) : nullptr; }
