// What the properties palettes lend the host through draftwork.hxm: an
// entity's display name (published under "GetEntityNameFun") and the state
// variable OPMSTATE.
#pragma once

#include "OdString.h"
#include "resbuf.h"

class OdDbEntity;

// Writes the entity's display name (its class name without the SDK
// prefix, as the palette lists it) into name.
void getEntityName(const OdDbEntity* entity, OdString& name);
// "OPMSTATE": 1 while the properties palette exists and is visible.
resbuf* propertiesStateVar();
