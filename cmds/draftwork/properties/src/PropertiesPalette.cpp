#include "PropertiesPalette.h"

#include "DbEntity.h"
#include "ModuleRegistry.h"
#include "PaletteState.h"
#include "RxClass.h"

void getEntityName(const OdDbEntity* entity, OdString& name) {
  name.empty();
  if (!entity || !entity->isA()) return;
  OdString cls = entity->isA()->name();
  name = cls.left(4) == L"OdDb" ? cls.mid(4) : cls;
}

// The properties palette comes with the palette windows.
resbuf* propertiesStateVar() { return paletteStateValue(false); }

DW_DEFINE_FUNCTION(L"GetEntityNameFun", getEntityName, kStartFunctions + 1, kUnloadFunctions + 1)
