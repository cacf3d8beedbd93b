// Drawing for the headless window system: the GDI of the platform layer
// (Win32Gdi.h: contexts on pixel buffers that also record every call) and
// what the window system adds to it: the record of what a window's last
// WM_PAINT drew and bitmap resources by id.
#pragma once

#include "Win32Gdi.h"
#include "WinUser.h"

// What the last WM_PAINT of a window drew (BeginPaint to EndPaint), also
// through memory contexts blitted to it. Empty when it never painted.
const std::vector<HxGdiOp>& hxLastPaint(HWND hwnd);
// Number of WM_PAINT cycles a window went through.
int hxPaintCount(HWND hwnd);
// Bitmap resources: modules have no compiled bitmaps here, so a module
// registers the size of each bitmap it loads by id; LoadBitmapW and
// LoadImageW then give a bitmap of that size (null for an unknown id).
void hxRegisterBitmapResource(UINT id, int cx, int cy);
// The resource id a bitmap was loaded from (0 for other bitmaps).
UINT hxBitmapResourceId(HBITMAP bitmap);
