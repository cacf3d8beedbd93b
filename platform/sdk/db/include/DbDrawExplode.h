// Exploding by drawing: entities whose parts are what they draw
// (multilines, hatches) explode into the lines, arcs and circles their
// world pass draws; fills are left out. The graphics library, which owns
// the recorder that sees the drawing, installs the function when it is
// loaded; without it these entities do not explode (eNotApplicable).
#pragma once

#include "DbEntity.h"

typedef OdResult (*OdDbDrawExplodeFn)(const OdDbEntity* entity, OdRxObjectPtrArray& parts);
void oddbSetDrawExplode(OdDbDrawExplodeFn fn);
OdDbDrawExplodeFn oddbDrawExplode();
