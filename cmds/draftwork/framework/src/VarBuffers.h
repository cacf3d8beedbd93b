// Value buffers for writing system variables, shared by the command base's
// typed setters and the editor variable helpers.
#pragma once

#include "resbuf.h"

namespace dwvar {

inline resbuf shortValue(short value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = value;
  return rb;
}

inline resbuf realValue(double value) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = value;
  return rb;
}

inline resbuf pointValue(int type, double x, double y, double z = 0.0) {
  resbuf rb{};
  rb.restype = OdInt16(type);
  rb.resval.rpoint[0] = x;
  rb.resval.rpoint[1] = y;
  rb.resval.rpoint[2] = z;
  return rb;
}

// The buffer points at the text; it must outlive the write.
inline resbuf textValue(const wchar_t* text) {
  resbuf rb{};
  rb.restype = RTSTR;
  rb.resval.rstring = const_cast<wchar_t*>(text);
  return rb;
}

}  // namespace dwvar
