#include "HatchServices.h"

#include "HatchAssoc.h"

// The hatch editor reactor joins the editor and its evaluation watcher the
// hatch class; detaching takes both away again.
void attachHatchWatchers() { CHatchAssocReactor::attach(); }

void detachHatchWatchers() { CHatchAssocReactor::detach(); }
