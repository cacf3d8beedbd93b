#include "CmColor.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

namespace {
struct Palette {
  OdUInt32 rgb[256];
  Palette() {
    static const OdUInt32 first[10] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                       0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
    for (int i = 0; i < 10; ++i) rgb[i] = first[i];
    static const int value[5] = {255, 204, 153, 127, 76};
    for (int i = 10; i < 250; ++i) {
      int hueIndex = (i - 10) / 10;
      int row = (i - 10) % 10;
      double v = value[row / 2];
      double s = (row % 2) ? 0.5 : 1.0;
      double h = hueIndex * 15.0 / 60.0;
      int sector = int(h) % 6;
      double f = h - std::floor(h);
      double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
      double r, g, b;
      switch (sector) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        default: r = v; g = p; b = q; break;
      }
      rgb[i] = (OdUInt32(r) << 16) | (OdUInt32(g) << 8) | OdUInt32(b);
    }
    static const OdUInt32 grays[6] = {0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF};
    for (int i = 0; i < 6; ++i) rgb[250 + i] = grays[i];
  }
};
const Palette& palette() {
  static const Palette p;
  return p;
}
const OdChar* kNames[8] = {nullptr, L"red", L"yellow", L"green", L"cyan", L"blue", L"magenta", L"white"};
}  // namespace

const OdChar* odcmStandardColorName(int colorIndex) {
  return (colorIndex >= 1 && colorIndex <= 7) ? kNames[colorIndex] : nullptr;
}

OdUInt32 OdCmEntityColor::lookUpRGB(OdUInt8 colorIndex) { return palette().rgb[colorIndex]; }

OdUInt8 OdCmEntityColor::lookUpACI(OdUInt8 red, OdUInt8 green, OdUInt8 blue) {
  int best = 1;
  long bestD = -1;
  for (int i = 1; i < 256; ++i) {
    OdUInt32 c = palette().rgb[i];
    long dr = long((c >> 16) & 0xFF) - red, dg = long((c >> 8) & 0xFF) - green, db = long(c & 0xFF) - blue;
    long d = dr * dr + dg * dg + db * db;
    if (bestD < 0 || d < bestD) { bestD = d; best = i; }
    if (d == 0) break;
  }
  return OdUInt8(best);
}

void OdCmEntityColor::setColorMethod(ColorMethod method) {
  switch (method) {
    case kByLayer: m_value = (OdUInt32(kByLayer) << 24) | 256; break;
    case kByBlock: m_value = (OdUInt32(kByBlock) << 24); break;
    case kByACI: m_value = (OdUInt32(kByACI) << 24) | 7; break;
    case kForeground: m_value = (OdUInt32(kForeground) << 24) | 7; break;
    case kNone: m_value = (OdUInt32(kNone) << 24) | 257; break;
    default: m_value = (OdUInt32(method) << 24) | (m_value & 0xFFFFFF); break;
  }
}

OdInt16 OdCmEntityColor::colorIndex() const {
  switch (colorMethod()) {
    case kByLayer: return kACIbyLayer;
    case kByBlock: return kACIbyBlock;
    case kByACI: case kByPen: case kForeground: return OdInt16(m_value & 0xFFFF);
    case kNone: return kACInone;
    case kByColor: return lookUpACI(red(), green(), blue());
    default: return kACIforeground;
  }
}

void OdCmEntityColor::setColorIndex(OdInt16 index) {
  if (index == kACIbyLayer) m_value = (OdUInt32(kByLayer) << 24) | 256;
  else if (index == kACIbyBlock) m_value = OdUInt32(kByBlock) << 24;
  else if (index == kACInone) m_value = (OdUInt32(kNone) << 24) | 257;
  else if (index >= 1 && index <= 255) m_value = (OdUInt32(kByACI) << 24) | OdUInt32(index);
  else m_value = (OdUInt32(kByACI) << 24) | 7;
}

void OdCmEntityColor::setRGB(OdUInt8 r, OdUInt8 g, OdUInt8 b) {
  m_value = (OdUInt32(kByColor) << 24) | (OdUInt32(r) << 16) | (OdUInt32(g) << 8) | b;
}

OdUInt8 OdCmEntityColor::red() const {
  if (colorMethod() == kByColor) return OdUInt8(m_value >> 16);
  int i = colorIndex();
  return (i >= 0 && i <= 255) ? OdUInt8(lookUpRGB(OdUInt8(i)) >> 16) : 0;
}
OdUInt8 OdCmEntityColor::green() const {
  if (colorMethod() == kByColor) return OdUInt8(m_value >> 8);
  int i = colorIndex();
  return (i >= 0 && i <= 255) ? OdUInt8(lookUpRGB(OdUInt8(i)) >> 8) : 0;
}
OdUInt8 OdCmEntityColor::blue() const {
  if (colorMethod() == kByColor) return OdUInt8(m_value);
  int i = colorIndex();
  return (i >= 0 && i <= 255) ? OdUInt8(lookUpRGB(OdUInt8(i))) : 0;
}

bool OdCmColor::setNames(const OdString& colorName, const OdString& bookName) {
  if (!isByColor() && !colorName.isEmpty()) return false;
  m_colorName = colorName;
  m_bookName = bookName;
  return true;
}

OdString OdCmColor::getDictionaryKey() const {
  if (m_colorName.isEmpty()) return OdString();
  return m_bookName + OdString(L"$") + m_colorName;
}

bool OdCmColor::setNamesFromDictionaryKey(const OdString& key) {
  int d = key.find(L'$');
  if (d < 0) return false;
  m_bookName = key.left(d);
  m_colorName = key.mid(d + 1);
  return true;
}

OdString OdCmColor::colorNameForDisplay() const {
  if (isByLayer()) return OdString(L"BYLAYER");
  if (isByBlock()) return OdString(L"BYBLOCK");
  if (isNone()) return OdString(L"NONE");
  if (isByColor()) {
    if (!m_colorName.isEmpty()) return getDictionaryKey();
    return odFormatWide(L"%d,%d,%d", red(), green(), blue());
  }
  int i = colorIndex();
  if (const OdChar* n = odcmStandardColorName(i)) return OdString(n);
  return odFormatWide(L"%d", i);
}

bool OdCmColor::setFromDisplayName(const OdString& textIn) {
  OdString text(textIn);
  text.trim();
  OdString up(text);
  up.makeUpper();
  if (up == L"BYLAYER") { setColorMethod(OdCmEntityColor::kByLayer); m_colorName.empty(); m_bookName.empty(); return true; }
  if (up == L"BYBLOCK") { setColorMethod(OdCmEntityColor::kByBlock); m_colorName.empty(); m_bookName.empty(); return true; }
  for (int i = 1; i <= 7; ++i) {
    OdString n(kNames[i]);
    n.makeUpper();
    if (up == n) { setColorIndex(OdInt16(i)); return true; }
  }
  if (up.left(4) == L"RGB:") up = up.mid(4);
  int r, g, b;
  wchar_t tail;
  if (std::swscanf(up.c_str(), L"%d,%d,%d%lc", &r, &g, &b, &tail) == 3) {
    if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) return false;
    setRGB(OdUInt8(r), OdUInt8(g), OdUInt8(b));
    m_colorName.empty();
    m_bookName.empty();
    return true;
  }
  int idx;
  if (std::swscanf(up.c_str(), L"%d%lc", &idx, &tail) == 1) {
    if (idx < 1 || idx > 255) return false;
    setColorIndex(OdInt16(idx));
    return true;
  }
  if (text.find(L'$') > 0) {
    // A book colour whose value the host resolves; keep the names.
    if (!isByColor()) setRGB(0, 0, 0);
    return setNamesFromDictionaryKey(text);
  }
  return false;
}

OdCmTransparency OdCmTransparency::fromPercent(double percent) {
  OdCmTransparency t;
  t.setAlphaPercent(1.0 - percent / 100.0);
  return t;
}

void OdCmTransparency::setAlphaPercent(double p) {
  if (p < 0) p = 0;
  if (p > 1) p = 1;
  m_method = kByAlpha;
  m_alpha = OdUInt8(std::lround(p * 255.0));
}

OdUInt32 OdCmTransparency::serializeOut() const {
  switch (m_method) {
    case kByLayer: return 0;
    case kByBlock: return 0x01000000u;
    case kByAlpha: return 0x02000000u | m_alpha;
    default: return 0;
  }
}

void OdCmTransparency::serializeIn(OdUInt32 value) {
  OdUInt32 kind = value >> 24;
  if (kind == 1) m_method = kByBlock;
  else if (kind == 2) { m_method = kByAlpha; m_alpha = OdUInt8(value & 0xFF); }
  else m_method = kByLayer;
}
