// Painting a window through an off-screen bitmap of its client area, so
// that a repaint does not flicker.
#pragma once

#include "AfxGdi.h"

// draw(mem, client) paints into the memory DC; the result is copied onto
// the window in one go.
template <class Draw>
void paintBuffered(CWnd& wnd, Draw draw) {
  CPaintDC dc(&wnd);
  CRect rc;
  wnd.GetClientRect(&rc);
  CDC mem;
  mem.CreateCompatibleDC(&dc);
  CBitmap bmp;
  bmp.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height());
  CBitmap* old = mem.SelectObject(&bmp);
  draw(mem, rc);
  dc.BitBlt(0, 0, rc.Width(), rc.Height(), &mem, 0, 0, SRCCOPY);
  mem.SelectObject(old);
}
