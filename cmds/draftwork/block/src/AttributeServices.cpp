#include "AttributeServices.h"

#include "hxed.h"

void invokeAttributeEditDialog(const ads_name) { hxutPrintf(L"\nATTEDIT: 此命令尚不可用。\n"); }

void runInsertForEditService(const OdString&, bool) { hxutPrintf(L"\nINSERT: 此命令尚不可用。\n"); }
