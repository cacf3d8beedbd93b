// The stock blocks the module creates in a drawing the first time they are
// asked for: the twenty stock arrowheads (numbers 0 to 19; number 0,
// closed filled, needs no block) and the six predefined callout blocks of
// multileaders, in imperial or metric sizes. An existing block of a stock
// name is used as it is found.
#pragma once

#include "AtlStr.h"
#include "DbObjectId.h"
#include "OdString.h"

// Block names of the stock arrowheads, by number (0 is the empty name).
const wchar_t* stockArrowBlockName(int number);
// The upper-case names, in number order: the name list of the arrowhead
// combo box.
const wchar_t* stockArrowListName(int number);
// Id of the block of a stock arrowhead, created when missing; null for
// number 0 and numbers outside 1 to 19.
OdDbObjectId getStockArrowBlockId(int number);
// The localized display name of an arrowhead block name; a name that is
// no stock name (a user block) comes back unchanged.
CString arrowBlockDisplayName(const OdString& blockName);

// The predefined callout blocks, by number 0 to 5: "_DetailCallout",
// "_TagSlot", "_TagCircle", "_TagBox", "_TagHexagon", "_TagTriangle".
const wchar_t* predefBlockName(unsigned number);
// Id of a predefined callout block, created when missing (metric sizes
// when the working database's MEASUREMENT is 1); null for numbers above
// 5 or without a working database.
OdDbObjectId getPredefBlockId(unsigned number);
