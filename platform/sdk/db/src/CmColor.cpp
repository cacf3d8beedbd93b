#include "CmColor.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

namespace {
// The colour-index palette: the values every drawing reader shares (red,
// yellow, green, cyan, blue, magenta, white, two greys, then 24 hues in
// five shades each at full and half saturation, then six greys).
const OdUInt32 kPalette[256] = {
    0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF,
    0x808080, 0xC0C0C0, 0xFF0000, 0xFF7F7F, 0xA50000, 0xA55252, 0x7F0000, 0x7F3F3F,
    0x4C0000, 0x4C2626, 0x260000, 0x261313, 0xFF3F00, 0xFF9F7F, 0xA52900, 0xA56752,
    0x7F1F00, 0x7F4F3F, 0x4C1300, 0x4C2F26, 0x260900, 0x261713, 0xFF7F00, 0xFFBF7F,
    0xA55200, 0xA57C52, 0x7F3F00, 0x7F5F3F, 0x4C2600, 0x4C3926, 0x261300, 0x261C13,
    0xFFBF00, 0xFFDF7F, 0xA57C00, 0xA59152, 0x7F5F00, 0x7F6F3F, 0x4C3900, 0x4C4226,
    0x261C00, 0x262113, 0xFFFF00, 0xFFFF7F, 0xA5A500, 0xA5A552, 0x7F7F00, 0x7F7F3F,
    0x4C4C00, 0x4C4C26, 0x262600, 0x262613, 0xBFFF00, 0xDFFF7F, 0x7CA500, 0x91A552,
    0x5F7F00, 0x6F7F3F, 0x394C00, 0x424C26, 0x1C2600, 0x212613, 0x7FFF00, 0xBFFF7F,
    0x52A500, 0x7CA552, 0x3F7F00, 0x5F7F3F, 0x264C00, 0x394C26, 0x132600, 0x1C2613,
    0x3FFF00, 0x9FFF7F, 0x29A500, 0x67A552, 0x1F7F00, 0x4F7F3F, 0x134C00, 0x2F4C26,
    0x092600, 0x172613, 0x00FF00, 0x7FFF7F, 0x00A500, 0x52A552, 0x007F00, 0x3F7F3F,
    0x004C00, 0x264C26, 0x002600, 0x132613, 0x00FF3F, 0x7FFF9F, 0x00A529, 0x52A567,
    0x007F1F, 0x3F7F4F, 0x004C13, 0x264C2F, 0x002609, 0x135817, 0x00FF7F, 0x7FFFBF,
    0x00A552, 0x52A57C, 0x007F3F, 0x3F7F5F, 0x004C26, 0x264C39, 0x002613, 0x13581C,
    0x00FFBF, 0x7FFFDF, 0x00A57C, 0x52A591, 0x007F5F, 0x3F7F6F, 0x004C39, 0x264C42,
    0x00261C, 0x135858, 0x00FFFF, 0x7FFFFF, 0x00A5A5, 0x52A5A5, 0x007F7F, 0x3F7F7F,
    0x004C4C, 0x264C4C, 0x002626, 0x135858, 0x00BFFF, 0x7FDFFF, 0x007CA5, 0x5291A5,
    0x005F7F, 0x3F6F7F, 0x00394C, 0x26427E, 0x001C26, 0x135858, 0x007FFF, 0x7FBFFF,
    0x0052A5, 0x527CA5, 0x003F7F, 0x3F5F7F, 0x00264C, 0x26397E, 0x001326, 0x131C58,
    0x003FFF, 0x7F9FFF, 0x0029A5, 0x5267A5, 0x001F7F, 0x3F4F7F, 0x00134C, 0x262F7E,
    0x000926, 0x131758, 0x0000FF, 0x7F7FFF, 0x0000A5, 0x5252A5, 0x00007F, 0x3F3F7F,
    0x00004C, 0x26267E, 0x000026, 0x131358, 0x3F00FF, 0x9F7FFF, 0x2900A5, 0x6752A5,
    0x1F007F, 0x4F3F7F, 0x13004C, 0x2F267E, 0x090026, 0x171358, 0x7F00FF, 0xBF7FFF,
    0x5200A5, 0x7C52A5, 0x3F007F, 0x5F3F7F, 0x26004C, 0x39267E, 0x130026, 0x1C1358,
    0xBF00FF, 0xDF7FFF, 0x7C00A5, 0x9152A5, 0x5F007F, 0x6F3F7F, 0x39004C, 0x42264C,
    0x1C0026, 0x581358, 0xFF00FF, 0xFF7FFF, 0xA500A5, 0xA552A5, 0x7F007F, 0x7F3F7F,
    0x4C004C, 0x4C264C, 0x260026, 0x581358, 0xFF00BF, 0xFF7FDF, 0xA5007C, 0xA55291,
    0x7F005F, 0x7F3F6F, 0x4C0039, 0x4C2642, 0x26001C, 0x581358, 0xFF007F, 0xFF7FBF,
    0xA50052, 0xA5527C, 0x7F003F, 0x7F3F5F, 0x4C0026, 0x4C2639, 0x260013, 0x58131C,
    0xFF003F, 0xFF7F9F, 0xA50029, 0xA55267, 0x7F001F, 0x7F3F4F, 0x4C0013, 0x4C262F,
    0x260009, 0x581317, 0x000000, 0x656565, 0x666666, 0x999999, 0xCCCCCC, 0xFFFFFF,
};
struct Palette {
  const OdUInt32* rgb = kPalette;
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
