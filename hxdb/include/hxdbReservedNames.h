// Reserved names of a drawing (pseudo layers and linetypes, default styles,
// the model layout, default visual styles, table cell styles) in their
// global form, stored in drawings, and their localised form, shown to the
// user. Enumerators 0 to 24 follow the SDK's reserved-string list.
#pragma once

#include "DbObjectId.h"
#include "OdResult.h"
#include "hxdbExport.h"

// The localised or global text of an entry; null outside 0..24.
HXDB_API const wchar_t* hxdbGetReservedString(int reservedEnum, bool localized);
// The other form of a reserved name (to localised with toLocal set); null
// when the text is no reserved name in the source form.
HXDB_API const wchar_t* hxdbXlateReservedString(const wchar_t* text, bool toLocal);
// True when the text is the global or the localised form of the entry.
HXDB_API bool hxdbIsReservedString(const wchar_t* text, int reservedEnum);
// eOk when the entity name converts to an object id, eInvalidAdsName
// otherwise; the object is not opened.
HXDB_API OdResult hxdbValKey(const ads_name name);
