#include "HxDbRxClasses.h"

#include "OdError.h"
#include "RxClass.h"

// The run-time class protocol of the library's classes: the descriptor
// exists only between rxInit and rxUninit; the classes have no
// constructor of their own, so createObject never makes an instance.
#define HXDB_RX_DEFINE_MEMBERS(ClassName, ParentClass)                                           \
  OdRxClass* ClassName::g_pDesc = nullptr;                                                        \
  OdRxClass* ClassName::desc() { return g_pDesc; }                                                \
  OdRxClass* ClassName::isA() const { return g_pDesc; }                                           \
  OdRxObject* ClassName::queryX(const OdRxClass* pClass) const {                                  \
    if (!g_pDesc || !pClass) return nullptr;                                                      \
    if (pClass == g_pDesc) {                                                                      \
      const_cast<ClassName*>(this)->addRef();                                                     \
      return const_cast<OdRxObject*>(static_cast<const OdRxObject*>(this));                       \
    }                                                                                             \
    OdRxObjectPtr x = g_pDesc->getX(pClass);                                                      \
    if (!x.isNull()) return x.detach();                                                           \
    return ParentClass::queryX(pClass);                                                           \
  }                                                                                               \
  OdSmartPtr<ClassName> ClassName::cast(const OdRxObject* pObj) {                                 \
    if (!pObj || !g_pDesc) return OdSmartPtr<ClassName>();                                        \
    try {                                                                                         \
      return OdSmartPtr<ClassName>(static_cast<ClassName*>(pObj->queryX(g_pDesc)), kOdRxObjAttach); \
    } catch (const OdError&) {                                                                    \
      return OdSmartPtr<ClassName>();                                                             \
    }                                                                                             \
  }                                                                                               \
  OdRxObjectPtr ClassName::pseudoConstructor() { return OdRxObjectPtr(); }                       \
  OdSmartPtr<ClassName> ClassName::createObject() {                                               \
    if (!g_pDesc) throw OdError(eNotInitializedYet);                                              \
    OdRxObjectPtr obj = g_pDesc->create();                                                        \
    OdSmartPtr<ClassName> res = ClassName::cast(obj.get());                                       \
    if (res.isNull()) throw OdError_NotThatKindOfClass();                                         \
    return res;                                                                                   \
  }                                                                                               \
  void ClassName::rxInit() { rxInit(nullptr); }                                                   \
  void ClassName::rxInit(AppNameChangeFuncPtr appNameChangeFunc) {                                \
    if (g_pDesc) return;                                                                          \
    g_pDesc = ::newOdRxClass(OdString(L## #ClassName), ParentClass::desc(), nullptr, 0, 0, 0,     \
                             OdString(), OdString(), appNameChangeFunc, 0);                       \
  }                                                                                               \
  void ClassName::rxUninit() {                                                                    \
    if (g_pDesc) {                                                                                \
      ::deleteOdRxClass(g_pDesc);                                                                 \
      g_pDesc = nullptr;                                                                          \
    }                                                                                             \
  }

HXDB_RX_DEFINE_MEMBERS(HxDbCustomOsnapInfo, OdRxObject)
HXDB_RX_DEFINE_MEMBERS(HxGiGlyph, OdRxObject)
HXDB_RX_DEFINE_MEMBERS(HxDbDoubleClickEdit, OdRxObject)
HXDB_RX_DEFINE_MEMBERS(HxDbMultiModesGripPE, OdRxObject)

HxDbCustomOsnapInfo::HxDbCustomOsnapInfo() = default;
// The classes hold no data: a copy is a new object of the class.
HxDbCustomOsnapInfo::HxDbCustomOsnapInfo(const HxDbCustomOsnapInfo&) : OdRxObject() {}
HxDbCustomOsnapInfo& HxDbCustomOsnapInfo::operator=(const HxDbCustomOsnapInfo&) { return *this; }
HxDbCustomOsnapInfo::~HxDbCustomOsnapInfo() = default;

HxGiGlyph::HxGiGlyph() = default;
// The classes hold no data: a copy is a new object of the class.
HxGiGlyph::HxGiGlyph(const HxGiGlyph&) : OdRxObject() {}
HxGiGlyph& HxGiGlyph::operator=(const HxGiGlyph&) { return *this; }
HxGiGlyph::~HxGiGlyph() = default;

HxDbDoubleClickEdit::HxDbDoubleClickEdit() = default;
// The classes hold no data: a copy is a new object of the class.
HxDbDoubleClickEdit::HxDbDoubleClickEdit(const HxDbDoubleClickEdit&) : OdRxObject() {}
HxDbDoubleClickEdit& HxDbDoubleClickEdit::operator=(const HxDbDoubleClickEdit&) { return *this; }
HxDbDoubleClickEdit::~HxDbDoubleClickEdit() = default;

HxDbMultiModesGripPE::HxDbMultiModesGripPE() = default;
// The classes hold no data: a copy is a new object of the class.
HxDbMultiModesGripPE::HxDbMultiModesGripPE(const HxDbMultiModesGripPE&) : OdRxObject() {}
HxDbMultiModesGripPE& HxDbMultiModesGripPE::operator=(const HxDbMultiModesGripPE&) { return *this; }
HxDbMultiModesGripPE::~HxDbMultiModesGripPE() = default;
