// OLESCALE: the text size of OLE objects.
#include "hxmdCommands.h"

void hxmdCmdOlescale() { hxmdCommandNotBuilt(); }
