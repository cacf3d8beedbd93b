// Module for the glue tests without any entry point.
#include "Win32Module.h"

// Built for the tests only: never one of the system's modules.
HX_TEST_MODULE_MARK;

extern "C" __attribute__((visibility("default"))) int noEntryMarker() { return 1; }
