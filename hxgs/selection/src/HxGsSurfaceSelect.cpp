#include "HxGsSurfaceSelect.h"

// The visual selectors, the selection reactor and the spatial selection of
// the views come with the graphics selection; until then every request is
// refused, and the host selects by the drawing's geometry.
int hxgsSurfaceSelect(const OdDbObjectId*, int, const HxGsSelectPoints&, OdUInt32, HxGsSelectionSetAppender*,
                      OdGsSelectionReactor*, OdRxObject*, HxGsDrawingSurface*) {
  return 3;
}

int hxgsSurfaceSelectIds(OdArray<OdDbObjectId>&, const OdDbObjectId*, int, const HxGsSelectPoints&, OdUInt32) {
  return 3;
}
