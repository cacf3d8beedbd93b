#include "PaletteState.h"

resbuf* paletteStateValue(bool visible) {
  resbuf* rb = odutNewRb(RTSHORT);
  if (rb) rb->resval.rint = visible ? 1 : 0;
  return rb;
}
