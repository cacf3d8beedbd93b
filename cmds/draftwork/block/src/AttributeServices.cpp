#include "AttributeServices.h"

#include "CommandTable.h"
#include "ModuleRegistry.h"
#include "hxed.h"

void invokeAttributeEditDialog(const ads_name) { printCommandNotBuilt(L"ATTEDIT"); }

void runInsertForEditService(const OdString&, bool) { printCommandNotBuilt(L"INSERT"); }

DW_DEFINE_FUNCTION(L"ATTEDIT_INVOKE", invokeAttributeEditDialog, kStartFunctions, kUnloadFunctions)
