// Colours of the drawing: the packed entity colour, the full colour with
// its colour-book names, transparency, and the colour index palette.
#pragma once

#include "OdString.h"

class OdDbDxfFiler;

class OdCmEntityColor {
 public:
  enum ColorMethod {
    kByLayer = 0xC0,
    kByBlock = 0xC1,
    kByColor = 0xC2,
    kByACI = 0xC3,
    kByPen = 0xC4,
    kForeground = 0xC5,
    kLayerOff = 0xC6,
    kLayerFrozen = 0xC7,
    kNone = 0xC8
  };
  enum ACIcolorMethod {
    kACIbyBlock = 0,
    kACIRed = 1,
    kACIYellow = 2,
    kACIGreen = 3,
    kACICyan = 4,
    kACIBlue = 5,
    kACIMagenta = 6,
    kACIforeground = 7,
    kACIfirst = 1,
    kACIlast = 255,
    kACIbyLayer = 256,
    kACInone = 257
  };

  OdCmEntityColor() : m_value(OdUInt32(kByColor) << 24) {}
  explicit OdCmEntityColor(ColorMethod method) { setColorMethod(method); }
  OdCmEntityColor(OdUInt8 red, OdUInt8 green, OdUInt8 blue) { setRGB(red, green, blue); }

  ColorMethod colorMethod() const { return ColorMethod(m_value >> 24); }
  void setColorMethod(ColorMethod method);
  bool isByLayer() const { return colorMethod() == kByLayer || (colorMethod() == kByACI && colorIndex() == kACIbyLayer); }
  bool isByBlock() const { return colorMethod() == kByBlock || (colorMethod() == kByACI && colorIndex() == kACIbyBlock); }
  bool isByColor() const { return colorMethod() == kByColor; }
  bool isByACI() const { return colorMethod() == kByACI; }
  bool isForeground() const { return colorMethod() == kForeground; }
  bool isNone() const { return colorMethod() == kNone; }

  // The colour index: 0 by block, 256 by layer, 257 none, 1..255 indexed;
  // a true colour gives the index nearest to it.
  OdInt16 colorIndex() const;
  void setColorIndex(OdInt16 colorIndex);
  void setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue);
  void setColor(OdUInt32 color) { m_value = color; }
  OdUInt32 color() const { return m_value; }
  OdUInt8 red() const;
  OdUInt8 green() const;
  OdUInt8 blue() const;
  bool operator==(const OdCmEntityColor& c) const { return m_value == c.m_value; }
  bool operator!=(const OdCmEntityColor& c) const { return m_value != c.m_value; }

  // The palette: red, green and blue of an index 0..255, packed 0x00RRGGBB.
  static OdUInt32 lookUpRGB(OdUInt8 colorIndex);
  // The palette index (1..255) nearest to a colour.
  static OdUInt8 lookUpACI(OdUInt8 red, OdUInt8 green, OdUInt8 blue);

 private:
  OdUInt32 m_value;
};

class OdCmColor {
 public:
  OdCmColor() : m_color(OdCmEntityColor::kByLayer) {}
  explicit OdCmColor(OdCmEntityColor::ColorMethod method) : m_color(method) {}
  OdCmColor(const OdCmEntityColor& c) : m_color(c) {}

  OdCmEntityColor::ColorMethod colorMethod() const { return m_color.colorMethod(); }
  void setColorMethod(OdCmEntityColor::ColorMethod method) { m_color.setColorMethod(method); }
  bool isByLayer() const { return m_color.isByLayer(); }
  bool isByBlock() const { return m_color.isByBlock(); }
  bool isByColor() const { return m_color.isByColor(); }
  bool isByACI() const { return m_color.isByACI(); }
  bool isForeground() const { return m_color.isForeground(); }
  bool isNone() const { return m_color.isNone(); }

  OdUInt32 color() const { return m_color.color(); }
  void setColor(OdUInt32 color) { m_color.setColor(color); }
  void setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue) { m_color.setRGB(red, green, blue); }
  void setRed(OdUInt8 v) { setRGB(v, green(), blue()); }
  void setGreen(OdUInt8 v) { setRGB(red(), v, blue()); }
  void setBlue(OdUInt8 v) { setRGB(red(), green(), v); }
  OdUInt8 red() const { return m_color.red(); }
  OdUInt8 green() const { return m_color.green(); }
  OdUInt8 blue() const { return m_color.blue(); }
  OdInt16 colorIndex() const { return m_color.colorIndex(); }
  void setColorIndex(OdInt16 colorIndex) { m_color.setColorIndex(colorIndex); m_colorName.empty(); m_bookName.empty(); }
  const OdCmEntityColor& entityColor() const { return m_color; }

  // Colour-book names of a true colour.
  bool setNames(const OdString& colorName, const OdString& bookName = OdString());
  OdString colorName() const { return m_colorName; }
  OdString bookName() const { return m_bookName; }
  // "BOOK$COLOR", the key of the colour in the drawing's colour dictionary.
  OdString getDictionaryKey() const;
  bool setNamesFromDictionaryKey(const OdString& key);
  bool hasColorName() const { return !m_colorName.isEmpty(); }
  bool hasBookName() const { return !m_bookName.isEmpty(); }
  // Text for display: "BYLAYER", "BYBLOCK", "red", "30", "120,45,200",
  // or "BOOK$COLOR" for a book colour.
  OdString colorNameForDisplay() const;
  // Parses what colorNameForDisplay gives (case-insensitive colour names,
  // "RGB:r,g,b" and "r,g,b" too); false for text that is no colour.
  bool setFromDisplayName(const OdString& text);

  bool operator==(const OdCmColor& c) const {
    return m_color == c.m_color && m_colorName == c.m_colorName && m_bookName == c.m_bookName;
  }
  bool operator!=(const OdCmColor& c) const { return !(*this == c); }

 private:
  OdCmEntityColor m_color;
  OdString m_colorName;
  OdString m_bookName;
};

// Transparency: by layer, by block, or an alpha 0 (clear) .. 255 (opaque).
class OdCmTransparency {
 public:
  enum transparencyMethod { kByLayer = 0, kByBlock = 1, kByAlpha = 2, kErrorValue = 3 };
  OdCmTransparency() = default;
  explicit OdCmTransparency(transparencyMethod m) : m_method(m) {}
  explicit OdCmTransparency(OdUInt8 alpha) : m_method(kByAlpha), m_alpha(alpha) {}
  // From a percentage 0 (opaque) .. 90.
  static OdCmTransparency fromPercent(double percent);

  transparencyMethod method() const { return m_method; }
  void setMethod(transparencyMethod m) { m_method = m; }
  OdUInt8 alpha() const { return m_alpha; }
  void setAlpha(OdUInt8 a) { m_method = kByAlpha; m_alpha = a; }
  double alphaPercent() const { return m_alpha / 255.0; }
  void setAlphaPercent(double p);
  bool isByLayer() const { return m_method == kByLayer; }
  bool isByBlock() const { return m_method == kByBlock; }
  bool isByAlpha() const { return m_method == kByAlpha; }
  bool isClear() const { return m_method == kByAlpha && m_alpha == 0; }
  bool isSolid() const { return m_method == kByAlpha && m_alpha == 255; }
  // The packed 32-bit form stored in drawings (group 440).
  OdUInt32 serializeOut() const;
  void serializeIn(OdUInt32 value);
  bool operator==(const OdCmTransparency& t) const { return m_method == t.m_method && m_alpha == t.m_alpha; }
  bool operator!=(const OdCmTransparency& t) const { return !(*this == t); }

 private:
  transparencyMethod m_method = kByLayer;
  OdUInt8 m_alpha = 255;
};

// Names of the standard colours: "red", "yellow", "green", "cyan", "blue",
// "magenta", "white" for indexes 1..7; null for others.
const OdChar* odcmStandardColorName(int colorIndex);
