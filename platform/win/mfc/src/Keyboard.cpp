// The keyboard layout: virtual keys, scan codes and the characters the keys
// type on the standard (US) layout, for MapVirtualKeyW.
#include "WinUser.h"

namespace {

struct KeyRow {
  UINT vk;
  UINT scan;
  wchar_t ch;  // unshifted character, 0 for none
};

// Scan codes of the first scan-code set.
const KeyRow kKeys[] = {
    {VK_ESCAPE, 0x01, 0x1B}, {'1', 0x02, L'1'}, {'2', 0x03, L'2'}, {'3', 0x04, L'3'}, {'4', 0x05, L'4'},
    {'5', 0x06, L'5'}, {'6', 0x07, L'6'}, {'7', 0x08, L'7'}, {'8', 0x09, L'8'}, {'9', 0x0A, L'9'},
    {'0', 0x0B, L'0'}, {VK_OEM_MINUS, 0x0C, L'-'}, {VK_OEM_PLUS, 0x0D, L'='}, {VK_BACK, 0x0E, 0x08},
    {VK_TAB, 0x0F, 0x09}, {'Q', 0x10, L'Q'}, {'W', 0x11, L'W'}, {'E', 0x12, L'E'}, {'R', 0x13, L'R'},
    {'T', 0x14, L'T'}, {'Y', 0x15, L'Y'}, {'U', 0x16, L'U'}, {'I', 0x17, L'I'}, {'O', 0x18, L'O'},
    {'P', 0x19, L'P'}, {VK_OEM_4, 0x1A, L'['}, {VK_OEM_6, 0x1B, L']'}, {VK_RETURN, 0x1C, 0x0D},
    {VK_CONTROL, 0x1D, 0}, {'A', 0x1E, L'A'}, {'S', 0x1F, L'S'}, {'D', 0x20, L'D'}, {'F', 0x21, L'F'},
    {'G', 0x22, L'G'}, {'H', 0x23, L'H'}, {'J', 0x24, L'J'}, {'K', 0x25, L'K'}, {'L', 0x26, L'L'},
    {VK_OEM_1, 0x27, L';'}, {VK_OEM_7, 0x28, L'\''}, {VK_OEM_3, 0x29, L'`'}, {VK_SHIFT, 0x2A, 0},
    {VK_OEM_5, 0x2B, L'\\'}, {'Z', 0x2C, L'Z'}, {'X', 0x2D, L'X'}, {'C', 0x2E, L'C'}, {'V', 0x2F, L'V'},
    {'B', 0x30, L'B'}, {'N', 0x31, L'N'}, {'M', 0x32, L'M'}, {VK_OEM_COMMA, 0x33, L','},
    {VK_OEM_PERIOD, 0x34, L'.'}, {VK_OEM_2, 0x35, L'/'}, {VK_RSHIFT, 0x36, 0}, {VK_MULTIPLY, 0x37, L'*'},
    {VK_MENU, 0x38, 0}, {VK_SPACE, 0x39, L' '}, {VK_CAPITAL, 0x3A, 0}, {VK_F1, 0x3B, 0}, {VK_F2, 0x3C, 0},
    {VK_F3, 0x3D, 0}, {VK_F4, 0x3E, 0}, {VK_F5, 0x3F, 0}, {VK_F6, 0x40, 0}, {VK_F7, 0x41, 0},
    {VK_F8, 0x42, 0}, {VK_F9, 0x43, 0}, {VK_F10, 0x44, 0}, {VK_NUMLOCK, 0x45, 0}, {VK_SCROLL, 0x46, 0},
    {VK_NUMPAD7, 0x47, L'7'}, {VK_NUMPAD8, 0x48, L'8'}, {VK_NUMPAD9, 0x49, L'9'}, {VK_SUBTRACT, 0x4A, L'-'},
    {VK_NUMPAD4, 0x4B, L'4'}, {VK_NUMPAD5, 0x4C, L'5'}, {VK_NUMPAD6, 0x4D, L'6'}, {VK_ADD, 0x4E, L'+'},
    {VK_NUMPAD1, 0x4F, L'1'}, {VK_NUMPAD2, 0x50, L'2'}, {VK_NUMPAD3, 0x51, L'3'}, {VK_NUMPAD0, 0x52, L'0'},
    {VK_DECIMAL, 0x53, L'.'}, {VK_F11, 0x57, 0}, {VK_F12, 0x58, 0},
    // Keys of the extended set share scan codes with the number pad; the
    // number pad's keys come first, so a scan code maps back to them.
    {VK_DIVIDE, 0x35, L'/'}, {VK_HOME, 0x47, 0}, {VK_UP, 0x48, 0}, {VK_PRIOR, 0x49, 0}, {VK_LEFT, 0x4B, 0},
    {VK_RIGHT, 0x4D, 0}, {VK_END, 0x4F, 0}, {VK_DOWN, 0x50, 0}, {VK_NEXT, 0x51, 0}, {VK_INSERT, 0x52, 0},
    {VK_DELETE, 0x53, 0}, {VK_LSHIFT, 0x2A, 0}, {VK_LCONTROL, 0x1D, 0}, {VK_RCONTROL, 0x1D, 0},
    {VK_LMENU, 0x38, 0}, {VK_RMENU, 0x38, 0},
};

const KeyRow* byKey(UINT vk) {
  for (const KeyRow& k : kKeys)
    if (k.vk == vk) return &k;
  return nullptr;
}

const KeyRow* byScan(UINT scan) {
  for (const KeyRow& k : kKeys)
    if (k.scan == scan) return &k;
  return nullptr;
}

}  // namespace

UINT MapVirtualKeyW(UINT code, UINT mapType) {
  switch (mapType) {
    case MAPVK_VK_TO_VSC: {
      const KeyRow* k = byKey(code);
      return k ? k->scan : 0;
    }
    case MAPVK_VSC_TO_VK:
    case MAPVK_VSC_TO_VK_EX: {
      const KeyRow* k = byScan(code & 0xFF);
      if (!k) return 0;
      if (mapType == MAPVK_VSC_TO_VK) {
        // The plain form answers the generic modifier.
        if (k->vk == VK_RSHIFT) return VK_SHIFT;
      } else {
        // The extended form tells left from right.
        if (k->vk == VK_SHIFT) return VK_LSHIFT;
        if (k->vk == VK_CONTROL) return VK_LCONTROL;
        if (k->vk == VK_MENU) return VK_LMENU;
      }
      return k->vk;
    }
    case MAPVK_VK_TO_CHAR: {
      const KeyRow* k = byKey(code);
      return k ? UINT(k->ch) : 0;
    }
  }
  return 0;
}
