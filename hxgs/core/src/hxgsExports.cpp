#include "hxgs.h"

#include <cmath>
#include <vector>

#include "DbHostAppServices.h"
#include "GeVector3d.h"
#include "GsBaseVectorizeView.h"
#include "HxGsBaseView.h"
#include "HxGsDrawingSurface.h"
#include "HxGsLayout.h"
#include "HxadGraphicsManager.h"
#include "OdError.h"

namespace {

HxGsDrawingSurface* currentSurface() {
  HxadGraphicsManager* m = hxgsCurrentManager();
  return m ? m->drawingSurface() : nullptr;
}

int roundSaturated(double v) {
  if (v >= 0) {
    double r = v + 0.5;
    return r > 2147483647.0 ? 2147483647 : int(r);
  }
  double r = v - 0.5;
  return r < -2147483648.0 ? int(-2147483647 - 1) : int(r);
}

}  // namespace

OdGsView* hxgsGetGsView(int viewport, bool) {
  HxGsDrawingSurface* s = currentSurface();
  return s ? s->viewForViewport(viewport) : nullptr;
}

HxGsManager* hxgsGetGsManager(CView* view) {
  if (view) return nullptr;
  return hxgsCurrentManager();
}

int hxgsSetLensLength(int viewport, const double& lensLength) {
  OdGsView* v = hxgsGetGsView(viewport, false);
  if (!v) return 0;
  v->setLensLength(lensLength);
  return 1;
}

int hxgsGetLensLength(int viewport, double& lensLength) {
  OdGsView* v = hxgsGetGsView(viewport, false);
  if (!v) return 0;
  lensLength = v->lensLength();
  return 1;
}

namespace {
void copyView(const OdGsView* from, OdGsView* to) {
  to->setView(from->position(), from->target(), from->upVector(), from->fieldWidth(), from->fieldHeight(),
              from->isPerspective() ? OdGsView::kPerspective : OdGsView::kParallel);
  to->setLensLength(from->lensLength());
}
}  // namespace

int hxgsSetViewParameters(int viewport, const OdGsView* source, bool, bool, bool) {
  OdGsView* v = hxgsGetGsView(viewport, false);
  if (!v || !source) return 0;
  copyView(source, v);
  return 1;
}

int hxgsGetViewParameters(int viewport, OdGsView* target) {
  OdGsView* v = hxgsGetGsView(viewport, false);
  if (!v || !target) return 0;
  copyView(v, target);
  return 1;
}

int hxgsGetViewportInfo(int viewport, int& lowerX, int& lowerY, int& upperX, int& upperY) {
  OdGsView* v = hxgsGetGsView(viewport, false);
  if (!v) return 0;
  OdGsDCRect r;
  v->getViewport(r);
  lowerX = int(r.m_min.x), lowerY = int(r.m_min.y), upperX = int(r.m_max.x), upperY = int(r.m_max.y);
  return 1;
}

int hxgsGetDisplayInfo(int& width, int& height, int& pixelsX, int& pixelsY) {
  HxGsDrawingSurface* s = currentSurface();
  if (!s) return 0;
  OdGsViewImpl* view = dynamic_cast<OdGsViewImpl*>(s->activeView());
  if (!view) return 0;
  OdGsBaseVectorizeDevice* device = nullptr;
  try {
    device = dynamic_cast<OdGsBaseVectorizeDevice*>(view->device());
  } catch (const OdError&) {
    device = nullptr;
  }
  if (!device) return 0;
  OdGePoint2d px;
  view->getNumPixelsInUnitSquare(view->target(), px, true);
  width = int(device->width());
  height = int(device->height());
  pixelsX = roundSaturated(px.x);
  pixelsY = roundSaturated(px.y);
  return 1;
}

HBITMAP hxgsGetViewImage(OdGsView* view, int width, int height) {
  try {
    return renderViewToBitmap(view, width, height);
  } catch (const OdError&) {
    return nullptr;
  }
}

void hxgsSetLineWeightDisplay(OdGsDevice* device, bool on) {
  if (!device) return;
  for (int i = 0; i < device->numViews(); ++i) {
    OdGsView* v = device->viewAt(i);
    if (!v) continue;
    if (on) {
      OdUInt8 table[24];
      hxgsLineweightTable(1.0, table);
      v->setLineweightEnum(24, table);
    } else {
      v->setLineweightToDcScale(0.0);
    }
  }
}

void* hxgsGetGsModel(HxGiTransientDrawingMode, int, int) { return nullptr; }
int hxgsSetView2D(int) { return 0; }
int hxgsDisplayImage(int, long, long, int, int, void*, int) { return 0; }
int hxgsGetOrthoViewParameters(int, OdDb::OrthographicView, OdGeVector3d*, OdGeVector3d*) { return 0; }
HxGsScreenShot* hxgsGetScreenShot(int) { return nullptr; }
int hxgsRemoveAnonymousGraphics(int) { return 0; }
void hxgsSetViewportRenderFlag(int) {}
void hxgsWriteViewToUndoController(int) {}

void hxgiSetTransientManager(HxGiTransientManager*) {}
HxGiTransientManager* hxgiGetTransientManager() { return nullptr; }
int hxgiGetRegenBlockRefStack(OdArray<OdDbObjectId>&) { return 0; }
bool hxgiIsValidClipBoundary(const OdArray<OdGePoint2d>&) { return false; }
HxGs2DViewLimitManager* hxgsCreate2DViewLimitManager(int) { return nullptr; }
void hxgsDestroy2DViewLimitManager(HxGs2DViewLimitManager*) {}
int hxgsDrawableErased(OdGiDrawable*, OdGiDrawable*) { return 0; }
int hxgsDrawableModified(OdGiDrawable*, OdGiDrawable*) { return 0; }
OdUInt16 hxgsGetHighlightColor() { return 0; }
void hxgsSetHighlightColor(OdUInt16) {}
HxGs::LinePattern hxgsGetHighlightLinePattern() { return HxGs::LinePattern(0); }
void hxgsSetHighlightLinePattern(HxGs::LinePattern) {}
OdUInt16 hxgsGetHighlightLineWeight() { return 0; }
void hxgsSetHighlightLineWeight(OdUInt16) {}
void hxgsRedrawShortTermGraphics(short, short, short, short) {}
int hxgsSetCustomUpdateMethod(void (*)(void*, int, int, int, int), void*) { return 0; }
