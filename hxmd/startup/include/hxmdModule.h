// Start-up and shutdown of the general command library. The host maps the
// library and drives it through the module glue: DllMain at mapping and
// unmapping, then hxrxEntryPoint with message 1 (load: the commands and
// everything else the library puts into the host) and message 2 (unload:
// all of it taken out again).
#pragma once

#include "OdaCommon.h"

// DllMain's work for process attach (reason 1): the library's own
// extension module, the resource library hxadres.dll and its extension
// module. False only when the library's own extension module cannot be set
// up.
bool hxmdProcessAttach(void* instance);
// Process detach (reason 0): ends both extension modules and frees
// hxadres.dll.
void hxmdProcessDetach();
// The handle of hxadres.dll as DllMain loaded it (null when missing): the
// default module of the resource override.
void* hxmdResourceModuleOfDllMain();

// The load step (message 1) and the unload step (message 2), in the
// documented order. Each may run again after the other.
void hxmdLoadStep();
void hxmdUnloadStep();

// The number of pages of the options dialog, published at load as the
// integer "option pages number" of the host's function registry.
const int kHxmdOptionPages = 8;
