#include "RxObject.h"

#include <mutex>

#include "RxClass.h"
#include "RxDictionary.h"
#include "RxModule.h"
#include "RxObjectImpl.h"

// ---- OdRxObject ----------------------------------------------------------

OdRxClass* OdRxObject::g_pDesc = nullptr;

OdRxObject::~OdRxObject() = default;

OdRxClass* OdRxObject::desc() {
  if (!g_pDesc) odrxInitialize();
  return g_pDesc;
}

OdRxClass* OdRxObject::isA() const { return desc(); }

OdRxObjectPtr OdRxObject::cast(const OdRxObject* pObj) { return OdRxObjectPtr(pObj); }

OdRxObject* OdRxObject::queryX(const OdRxClass* pClass) const {
  if (!pClass) return nullptr;
  if (pClass == g_pDesc) {
    const_cast<OdRxObject*>(this)->addRef();
    return const_cast<OdRxObject*>(this);
  }
  OdRxClass* cls = isA();
  if (!cls) return nullptr;
  OdRxObjectPtr x = cls->getX(pClass);
  return x.detach();
}

OdRxObjectPtr OdRxObject::x(const OdRxClass* pClass) const {
  return OdRxObjectPtr(queryX(pClass), kOdRxObjAttach);
}

bool OdRxObject::isKindOf(const OdRxClass* pClass) const {
  const OdRxClass* cls = isA();
  return cls && pClass && cls->isDerivedFrom(pClass);
}

long OdRxObject::numRefs() const { return 1; }

OdRxObjectPtr OdRxObject::clone() const {
  OdRxClass* cls = isA();
  if (!cls || !cls->constructor()) return OdRxObjectPtr();
  OdRxObjectPtr p = cls->create();
  if (!p.isNull()) p->copyFrom(this);
  return p;
}

void OdRxObject::copyFrom(const OdRxObject* pSource) {
  if (pSource && pSource != this && !pSource->isKindOf(isA())) throw OdError(eNotThatKindOfClass);
}

OdRx::Ordering OdRxObject::comparedTo(const OdRxObject* pOther) const { return OdRx::kNotOrderable; }

bool OdRxObject::isEqualTo(const OdRxObject* pOther) const { return pOther == this; }

OdRxObjectPtr odrxCreateByClass(const OdRxClass* pClass) {
  if (!pClass) throw OdError(eNotInitializedYet);
  return pClass->create();
}

// ---- OdRxClass -----------------------------------------------------------

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxClass, OdRxObject)

OdRxClass::~OdRxClass() = default;

void OdRxClass::release() {
  if (--m_refs == 0) delete this;
}

bool OdRxClass::isDerivedFrom(const OdRxClass* pClass) const {
  for (const OdRxClass* c = this; c; c = c->m_pParent)
    if (c == pClass) return true;
  return false;
}

OdRxObjectPtr OdRxClass::create() const {
  if (!m_pseudoConstructor) throw OdError(eNotApplicable);
  OdRxObjectPtr p = m_pseudoConstructor();
  if (p.isNull()) throw OdError(eNotApplicable);
  return p;
}

OdRxObjectPtr OdRxClass::addX(OdRxClass* pProtocolClass, OdRxObject* pProtocolObject) {
  if (!pProtocolClass) return OdRxObjectPtr();
  OdRxObjectPtr previous;
  auto it = m_extensions.find(pProtocolClass);
  if (it != m_extensions.end()) previous = it->second;
  if (pProtocolObject)
    m_extensions[pProtocolClass] = OdRxObjectPtr(pProtocolObject);
  else if (it != m_extensions.end())
    m_extensions.erase(it);
  return previous;
}

OdRxObjectPtr OdRxClass::getX(const OdRxClass* pProtocolClass) {
  for (OdRxClass* c = this; c; c = c->m_pParent) {
    auto it = c->m_extensions.find(pProtocolClass);
    if (it != c->m_extensions.end()) return it->second;
  }
  return OdRxObjectPtr();
}

OdRxObjectPtr OdRxClass::delX(OdRxClass* pProtocolClass) {
  auto it = m_extensions.find(pProtocolClass);
  if (it == m_extensions.end()) return OdRxObjectPtr();
  OdRxObjectPtr previous = it->second;
  m_extensions.erase(it);
  return previous;
}

// ---- Class registry ------------------------------------------------------

OdRxClass* newOdRxClass(const OdString& className, OdRxClass* pParent, OdPseudoConstructorType pseudoConstructor,
                        int dwgVer, int maintVer, int proxyFlags, const OdString& dxfName,
                        const OdString& appName, AppNameChangeFuncPtr appNameChangeFunc, int customFlags) {
  OdRxDictionaryPtr dict = odrxClassDictionary();
  OdRxObjectPtr existing = dict->getAt(className);
  if (!existing.isNull()) return static_cast<OdRxClass*>(existing.get());
  OdRxClass* cls = new OdRxClass();  // one reference, handed to the dictionary
  cls->m_name = className;
  cls->m_pParent = pParent;
  if (pParent) cls->m_parentName = pParent->name();
  cls->m_pseudoConstructor = pseudoConstructor;
  cls->m_dwgVer = dwgVer;
  cls->m_maintVer = maintVer;
  cls->m_proxyFlags = proxyFlags;
  cls->m_dxfName = dxfName;
  cls->m_appName = appName;
  cls->m_appNameChange = appNameChangeFunc;
  cls->m_customFlags = customFlags;
  cls->m_pModule = odrxModuleBeingInitialised();
  dict->putAt(className, cls);
  cls->release();
  return cls;
}

void deleteOdRxClass(OdRxClass* pClass) {
  if (!pClass) return;
  OdRxDictionaryPtr dict = odrxClassDictionary();
  // Children keep their parent's name so that a later registration of the
  // parent relinks them; their parent pointer must not dangle meanwhile.
  for (OdRxDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
    OdRxClass* c = static_cast<OdRxClass*>(it->object().get());
    if (c->myParent() == pClass) c->setParent(nullptr);
  }
  OdRxObjectPtr keep(pClass);
  if (dict->getAt(pClass->name()).get() == pClass) dict->remove(pClass->name());
}

void odrxBuildClassHierarchy() {
  OdRxDictionaryPtr dict = odrxClassDictionary();
  for (OdRxDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
    OdRxClass* c = static_cast<OdRxClass*>(it->object().get());
    if (!c->myParent() && !c->parentName().isEmpty()) {
      OdRxObjectPtr parent = dict->getAt(c->parentName());
      if (!parent.isNull()) c->setParent(static_cast<OdRxClass*>(parent.get()));
    }
  }
}
