// A test module that drives the drawing window's graphics the way the view
// commands do: GSZOOM zooms the active view through the drawing surface by
// a factor about a pixel point, GSPAN moves it by pixels, and GSIMAGE
// renders the active view into a bitmap through the bitmap device and
// writes it as a PNG, telling how many pixels of each entity colour it
// holds.
#include <map>
#include <string>

#include "CLmGsService.h"
#include "EdCommandStack.h"
#include "GsView.h"
#include "HxEdGraphics.h"
#include "HxRxApp.h"
#include "Win32Gdi.h"
#include "Win32Module.h"
#include "hxed.h"
#include "hxgs.h"

HX_TEST_MODULE_MARK;

namespace {

const HxResString kStrings[] = {{101, L"GSZOOM"}, {102, L"GSPAN"}, {103, L"GSIMAGE"}};

bool readReal(const wchar_t* prompt, double& v) { return hxedGetReal(prompt, &v) == RTNORM; }

void zoomCommand() {
  double x = 0, y = 0, f = 1;
  if (!readReal(L"Pixel x: ", x) || !readReal(L"Pixel y: ", y) || !readReal(L"Factor: ", f)) return;
  IHxadDrawingSurface* s = hxedCurrentDrawingSurface();
  bool ok = s && s->zoomViewAt(x, y, f, nullptr);
  hxutPrintf(L"GSZOOM %ls\n", ok ? L"done" : L"refused");
}

void panCommand() {
  double dx = 0, dy = 0;
  if (!readReal(L"Pixels x: ", dx) || !readReal(L"Pixels y: ", dy)) return;
  IHxadDrawingSurface* s = hxedCurrentDrawingSurface();
  bool ok = s && s->panViewBy(dx, dy, nullptr);
  hxutPrintf(L"GSPAN %ls\n", ok ? L"done" : L"refused");
}

void imageCommand() {
  wchar_t path[512] = {0};
  if (hxedGetString(0, L"File: ", path, 512) != RTNORM) return;
  IHxadDrawingSurface* s = hxedCurrentDrawingSurface();
  OdGsView* view = s ? s->activeView() : nullptr;
  HBITMAP bmp = hxgsGetViewImage(view, 400, 300);
  if (!bmp) {
    hxutPrintf(L"GSIMAGE failed\n");
    return;
  }
  HxPixels p = hxBitmapPixels(bmp);
  std::map<unsigned, int> counts;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) counts[p.at(x, y)]++;
  hxSaveBitmapPng(bmp, path);
  hxutPrintf(L"GSIMAGE %dx%d red=%d white=%d black=%d\n", p.width, p.height, counts[0xFF0000], counts[0xFFFFFF],
             counts[0x000000]);
  DeleteObject(bmp);
}

class CGsTestApp : public HxRxArxApp {
 public:
  CGsTestApp() {
    addCommandEntry({L"HXGSTEST", L"GSZOOM", nullptr, 101, kCmdModal, &zoomCommand});
    addCommandEntry({L"HXGSTEST", L"GSPAN", nullptr, 102, kCmdModal, &panCommand});
    addCommandEntry({L"HXGSTEST", L"GSIMAGE", nullptr, 103, kCmdModal, &imageCommand});
  }
  void onRegisterComponents() override {}
};

CGsTestApp theApp;

}  // namespace

HX_EXPORT_RESOURCE_STRINGS(kStrings)

extern "C" __attribute__((visibility("default"))) int hxrxEntryPoint(OdUInt32 msg, void* pkt) {
  return theApp.dispatch(msg, pkt);
}
