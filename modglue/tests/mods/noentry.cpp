// Module for the glue tests without any entry point.
extern "C" __attribute__((visibility("default"))) int noEntryMarker() { return 1; }
