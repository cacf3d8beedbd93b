// A keyword library in another language for the tests: one localised
// command name, one keyword list and a text longer than a text buffer.
#include <string>

#include "Win32Module.h"

namespace {

const std::wstring& longText() {
  static const std::wstring s(1500, L'x');
  return s;
}

HxResString kStrings[] = {
    {64555, L"OLEOFFEN"},
    {10221, L"Alle Letzte _All Last"},
    {777, nullptr},
};

struct FillLong {
  FillLong() { kStrings[2].text = longText().c_str(); }
} g_fill;

}  // namespace

HX_EXPORT_RESOURCE_STRINGS(kStrings)
