#include "hxcm.h"

#include <cwchar>
#include <cwctype>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct BookColor {
  std::wstring book, color;
  OdUInt8 r, g, b;
};

struct Books {
  std::mutex mutex;
  std::vector<BookColor> colors;
};

Books& books() {
  static Books b;
  return b;
}

bool sameNoCase(const std::wstring& a, const wchar_t* b) {
  if (!b || a.size() != std::wcslen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

std::wstring trimmed(const wchar_t* text) {
  std::wstring s(text ? text : L"");
  size_t a = 0, b = s.size();
  while (a < b && std::iswspace(s[a])) ++a;
  while (b > a && std::iswspace(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// A whole decimal number 0..limit.
bool readNumber(const std::wstring& s, int limit, int& value) {
  std::wstring t = trimmed(s.c_str());
  if (t.empty() || t.size() > 3) return false;
  value = 0;
  for (wchar_t c : t) {
    if (c < L'0' || c > L'9') return false;
    value = value * 10 + (c - L'0');
  }
  return value <= limit;
}

}  // namespace

OdResult hxcmGetColorFromACIName(OdCmColor& color, const wchar_t* text) {
  std::wstring t = trimmed(text);
  if (sameNoCase(t, L"BYLAYER")) {
    color.setColorMethod(OdCmEntityColor::kByLayer);
    return eOk;
  }
  if (sameNoCase(t, L"BYBLOCK")) {
    color.setColorMethod(OdCmEntityColor::kByBlock);
    return eOk;
  }
  for (int i = 1; i <= 7; ++i)
    if (sameNoCase(t, odcmStandardColorName(i))) {
      color.setColorIndex(OdInt16(i));
      return eOk;
    }
  int index = 0;
  if (readNumber(t, 255, index) && index >= 1) {
    color.setColorIndex(OdInt16(index));
    return eOk;
  }
  return eInvalidInput;
}

OdResult hxcmGetColorFromRGBName(OdCmColor& color, const wchar_t* text) {
  std::wstring t(text ? text : L"");
  int values[3];
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    size_t comma = t.find(L',', start);
    if ((i < 2) != (comma != std::wstring::npos)) return kHxcmNotRgbTriple;
    std::wstring part = t.substr(start, i < 2 ? comma - start : std::wstring::npos);
    if (!readNumber(part, 255, values[i])) return kHxcmNotRgbTriple;
    start = comma + 1;
  }
  color.setRGB(OdUInt8(values[0]), OdUInt8(values[1]), OdUInt8(values[2]));
  return eOk;
}

OdResult hxcmGetColorFromColorBookName(OdCmColor& color, const wchar_t* bookName, const wchar_t* colorName) {
  Books& b = books();
  std::lock_guard<std::mutex> lock(b.mutex);
  for (const BookColor& c : b.colors)
    if (sameNoCase(c.book, bookName) && sameNoCase(c.color, colorName)) {
      color.setRGB(c.r, c.g, c.b);
      color.setNames(c.color.c_str(), c.book.c_str());
      return eOk;
    }
  return eKeyNotFound;
}

void hxcmAddColorBookColor(const wchar_t* bookName, const wchar_t* colorName, OdUInt8 red, OdUInt8 green,
                           OdUInt8 blue) {
  if (!bookName || !colorName) return;
  Books& b = books();
  std::lock_guard<std::mutex> lock(b.mutex);
  b.colors.push_back(BookColor{bookName, colorName, red, green, blue});
}

void hxcmClearColorBooks() {
  Books& b = books();
  std::lock_guard<std::mutex> lock(b.mutex);
  b.colors.clear();
}
