// Exported functions of the graphics system library.
#pragma once

class OdGsView;

// The graphics view that shows viewport number viewport (the value of
// CVPORT) in the current document's graphics; null when the current
// document has no active graphics. The flag is not used.
OdGsView* hxgsGetGsView(int viewport, bool flag);
