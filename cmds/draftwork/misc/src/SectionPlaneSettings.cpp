#include "SectionPlaneSettings.h"

#include "RxDictionary.h"
#include "RxObjectImpl.h"
#include "SmartPtr.h"
#include "hxed.h"

ODRX_CONS_DEFINE_MEMBERS(CHxIntPtrValue, OdRxObject, RXIMPL_CONSTR(CHxIntPtrValue))

namespace {

const wchar_t* const kExtDict = L"HXAD_CMDS_EXT_DICT";

OdRxDictionaryPtr extDictionary(bool create) {
  OdRxDictionaryPtr reg = odrxSysRegistry();
  if (reg.isNull()) return OdRxDictionaryPtr();
  OdRxDictionaryPtr dict = OdRxDictionary::cast(reg->getAt(kExtDict).get());
  if (dict.isNull() && create) {
    dict = odrxCreateRxDictionary();
    reg->putAt(kExtDict, dict.get());
  }
  return dict;
}

}  // namespace

void showSectionPlaneSettings() {
  // The dialog comes with the section-plane family.
  hxutPrintf(L"\nSECTIONPLANESETTINGS: 此命令尚不可用。\n");
}

void publishSectionPlaneSettings() {
  if (!CHxIntPtrValue::desc()) CHxIntPtrValue::rxInit();
  OdRxDictionaryPtr dict = extDictionary(true);
  if (dict.isNull()) return;
  OdSmartPtr<CHxIntPtrValue> v = OdRxObjectImpl<CHxIntPtrValue>::createObject();
  v->setValue(reinterpret_cast<OdIntPtr>(&showSectionPlaneSettings));
  dict->putAt(L"HXMD_SectionPlaneSettings", v.get());
}

void withdrawSectionPlaneSettings() {
  OdRxDictionaryPtr reg = odrxSysRegistry();
  if (!reg.isNull()) reg->remove(kExtDict);
  CHxIntPtrValue::rxUninit();
}
