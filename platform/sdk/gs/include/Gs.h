// Device coordinates of the graphics system: points and rectangles in
// pixels (y grows downwards on screen), and the same with doubles.
#pragma once

#include <algorithm>

#include "OdaCommon.h"

struct OdGsDCPoint {
  long x = 0;
  long y = 0;
  OdGsDCPoint() = default;
  OdGsDCPoint(long xx, long yy) : x(xx), y(yy) {}
  bool operator==(const OdGsDCPoint& o) const { return x == o.x && y == o.y; }
  bool operator!=(const OdGsDCPoint& o) const { return !(*this == o); }
};

struct OdGsDCPointDouble {
  double x = 0;
  double y = 0;
  OdGsDCPointDouble() = default;
  OdGsDCPointDouble(double xx, double yy) : x(xx), y(yy) {}
};

class OdGsDCRect {
 public:
  OdGsDCPoint m_min;
  OdGsDCPoint m_max;
  OdGsDCRect() { set_null(); }
  OdGsDCRect(const OdGsDCPoint& min, const OdGsDCPoint& max) : m_min(min), m_max(max) {}
  OdGsDCRect(long xMin, long xMax, long yMin, long yMax) : m_min(xMin, yMin), m_max(xMax, yMax) {}
  bool operator==(const OdGsDCRect& o) const { return m_min == o.m_min && m_max == o.m_max; }
  bool operator!=(const OdGsDCRect& o) const { return !(*this == o); }
  // The union.
  OdGsDCRect& operator|=(const OdGsDCRect& o) {
    if (o.is_null()) return *this;
    if (is_null()) return *this = o;
    m_min.x = std::min(m_min.x, o.m_min.x), m_min.y = std::min(m_min.y, o.m_min.y);
    m_max.x = std::max(m_max.x, o.m_max.x), m_max.y = std::max(m_max.y, o.m_max.y);
    return *this;
  }
  // The intersection (null when they do not meet).
  OdGsDCRect& operator&=(const OdGsDCRect& o) {
    if (is_null() || o.is_null() || !intersects(o)) {
      set_null();
      return *this;
    }
    m_min.x = std::max(m_min.x, o.m_min.x), m_min.y = std::max(m_min.y, o.m_min.y);
    m_max.x = std::min(m_max.x, o.m_max.x), m_max.y = std::min(m_max.y, o.m_max.y);
    return *this;
  }
  void set_null() {
    m_min = OdGsDCPoint(0x7FFFFFFF, 0x7FFFFFFF);
    m_max = OdGsDCPoint(-0x7FFFFFFF, -0x7FFFFFFF);
  }
  bool is_null() const { return m_min.x > m_max.x || m_min.y > m_max.y; }
  bool intersects(const OdGsDCRect& o) const {
    return !(o.m_max.x < m_min.x || o.m_min.x > m_max.x || o.m_max.y < m_min.y || o.m_min.y > m_max.y);
  }
  bool contains(const OdGsDCRect& o) const {
    return o.m_min.x >= m_min.x && o.m_max.x <= m_max.x && o.m_min.y >= m_min.y && o.m_max.y <= m_max.y;
  }
  long width() const { return m_max.x - m_min.x; }
  long height() const { return m_max.y - m_min.y; }
  // Left <= right and top <= bottom, whatever order the corners came in.
  void normalize() {
    if (m_min.x > m_max.x) std::swap(m_min.x, m_max.x);
    if (m_min.y > m_max.y) std::swap(m_min.y, m_max.y);
  }
};

class OdGsDCRectDouble {
 public:
  OdGsDCPointDouble m_min;
  OdGsDCPointDouble m_max;
  OdGsDCRectDouble() = default;
  OdGsDCRectDouble(const OdGsDCPointDouble& min, const OdGsDCPointDouble& max) : m_min(min), m_max(max) {}
  OdGsDCRectDouble(double xMin, double xMax, double yMin, double yMax) : m_min(xMin, yMin), m_max(xMax, yMax) {}
  explicit OdGsDCRectDouble(const OdGsDCRect& r)
      : m_min(double(r.m_min.x), double(r.m_min.y)), m_max(double(r.m_max.x), double(r.m_max.y)) {}
};

// Device colour 0x00BBGGRR.
typedef OdUInt32 ODCOLORREF;
#define ODRGB(r, g, b) (ODCOLORREF(OdUInt8(r)) | (ODCOLORREF(OdUInt8(g)) << 8) | (ODCOLORREF(OdUInt8(b)) << 16))
#define ODGETRED(c) OdUInt8((c)&0xFF)
#define ODGETGREEN(c) OdUInt8(((c) >> 8) & 0xFF)
#define ODGETBLUE(c) OdUInt8(((c) >> 16) & 0xFF)

// The standard 256-colour palette for a background colour: entry 7 (and
// every entry equal to the background) becomes the colour that shows on it.
const ODCOLORREF* odcmAcadPalette(ODCOLORREF background);
// The palette index nearest to a colour.
int odcmLookupACI(ODCOLORREF color, const ODCOLORREF* palette = nullptr);
