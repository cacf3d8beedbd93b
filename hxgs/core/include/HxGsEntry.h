// The library's module entry as the host calls it: message 1 starts the
// library (module, graphics service, classes regenerated per viewport),
// message 2 stops it; the answer is 0 for every message.
#pragma once

#include "OdaCommon.h"

extern "C" int hxrxEntryPoint(OdUInt32 message, void* packet);
