#include "SectionPlaneSettings.h"

#include "CommandTable.h"
#include "ModuleRegistry.h"
#include "RxDictionary.h"
#include "RxObjectImpl.h"
#include "SmartPtr.h"
#include "hxed.h"
#include "lmutadsDb.h"

ODRX_CONS_DEFINE_MEMBERS(CHxIntPtrValue, OdRxObject, RXIMPL_CONSTR(CHxIntPtrValue))

void showSectionPlaneSettings() {
  // The dialog comes with the section-plane family.
  printCommandNotBuilt(L"SECTIONPLANESETTINGS");
}

void publishSectionPlaneSettings() {
  if (!CHxIntPtrValue::desc()) CHxIntPtrValue::rxInit();
  OdRxDictionaryPtr dict = lmutads::get_HXAD_CMDS_EXT_DICT(true);
  if (dict.isNull()) return;
  OdSmartPtr<CHxIntPtrValue> v = OdRxObjectImpl<CHxIntPtrValue>::createObject();
  v->setValue(reinterpret_cast<OdIntPtr>(&showSectionPlaneSettings));
  dict->putAt(L"HXMD_SectionPlaneSettings", v.get());
}

void withdrawSectionPlaneSettings() {
  lmutads::remove_HXAD_CMDS_EXT_DICT();
  CHxIntPtrValue::rxUninit();
}

DW_ON_START(kStartSectionPlaneSettings, publishSectionPlaneSettings)
DW_ON_UNLOAD(kUnloadSectionPlaneSettings, withdrawSectionPlaneSettings)
