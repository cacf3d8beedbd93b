// The hatch associativity watchers that the module start-up attaches: the
// hatch editor reactor and the evaluation watcher on the hatch class.
#pragma once

void attachHatchWatchers();
void detachHatchWatchers();
