// What the block and attribute family lends the host through draftwork.hxm:
// the attribute edit dialog for an entity (published under
// "ATTEDIT_INVOKE") and the insert dialog for a block or drawing.
#pragma once

#include "OdString.h"
#include "resbuf.h"

// Shows the attribute edit dialog for the entity; the dialog comes with
// the attribute tools.
void invokeAttributeEditDialog(const ads_name entity);
// Runs the insert dialog for a block name, or for a drawing path when the
// flag is set; the dialog comes with the block commands.
void runInsertForEditService(const OdString& nameOrPath, bool isPath);
