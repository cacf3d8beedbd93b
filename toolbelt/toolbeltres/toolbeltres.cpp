// The string table of toolbeltres.
#include "Win32Module.h"

static const HxResString kToolbeltStrings[] = {
#define TB_TEXT(id, text) {id, text},
#include "ToolbeltStrings.inc"
#undef TB_TEXT
};

HX_EXPORT_RESOURCE_STRINGS(kToolbeltStrings)
