#include "hxgs.h"

OdGsView* hxgsGetGsView(int /*viewport*/, bool /*flag*/) {
  // No document has active graphics yet: the console draws nothing, and
  // the graphics devices come with the graphics system itself.
  return nullptr;
}
