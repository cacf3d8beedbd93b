#include "HatchServices.h"

// The hatch editor reactor needs editor reactors of the host editor, and
// the evaluation watcher the SDK's evaluation protocol; both attach here
// once those exist, and nothing is attached until then.
void attachHatchWatchers() {}

void detachHatchWatchers() {}
