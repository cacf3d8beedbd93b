// Exported functions of the graphics system library: the views of the
// current document's drawing window by viewport number (the value of
// CVPORT), the window's graphics manager, view parameters and images, and
// the functions of the old graphics interface kept as inert stubs.
#pragma once

#include "DbEnums.h"
#include "OdArray.h"
#include "Win32Types.h"

class CView;
class OdGsView;
class OdGsDevice;
class OdGiDrawable;
class OdGePoint2d;
class OdGeVector3d;
class OdDbObjectId;
class HxGsManager;
class HxGiTransientManager;
class HxGs2DViewLimitManager;
class HxGsScreenShot;

namespace HxGs {
enum LinePattern { kSolid = 0 };
}
enum HxGiTransientDrawingMode { kHxGiMain = 0 };

// The view of a viewport number in the current document's window (no
// reference added); null when there is no window or no such view. The flag
// is not used.
OdGsView* hxgsGetGsView(int viewport, bool flag);
// With a null window view: the current document window's manager; any
// other argument gives null.
HxGsManager* hxgsGetGsManager(CView* view);
// 1, or 0 when the lookup fails (outputs untouched).
int hxgsSetLensLength(int viewport, const double& lensLength);
int hxgsGetLensLength(int viewport, double& lensLength);
int hxgsSetViewParameters(int viewport, const OdGsView* source, bool a, bool b, bool c);
int hxgsGetViewParameters(int viewport, OdGsView* target);
int hxgsGetViewportInfo(int viewport, int& lowerX, int& lowerY, int& upperX, int& upperY);
int hxgsGetDisplayInfo(int& width, int& height, int& pixelsX, int& pixelsY);
// A new bitmap of the rendered view; null on failure.
HBITMAP hxgsGetViewImage(OdGsView* view, int width, int height);
void hxgsSetLineWeightDisplay(OdGsDevice* device, bool on);
void* hxgsGetGsModel(HxGiTransientDrawingMode mode, int a, int b);
int hxgsSetView2D(int viewport);
int hxgsDisplayImage(int a, long b, long c, int d, int e, void* data, int f);
int hxgsGetOrthoViewParameters(int viewport, OdDb::OrthographicView view, OdGeVector3d* direction,
                               OdGeVector3d* up);
HxGsScreenShot* hxgsGetScreenShot(int viewport);
int hxgsRemoveAnonymousGraphics(int viewport);
void hxgsSetViewportRenderFlag(int viewport);
void hxgsWriteViewToUndoController(int viewport);

// The old graphics interface, kept for its callers: every one does nothing.
void hxgiSetTransientManager(HxGiTransientManager* manager);
HxGiTransientManager* hxgiGetTransientManager();
int hxgiGetRegenBlockRefStack(OdArray<OdDbObjectId>& ids);
bool hxgiIsValidClipBoundary(const OdArray<OdGePoint2d>& points);
HxGs2DViewLimitManager* hxgsCreate2DViewLimitManager(int value);
void hxgsDestroy2DViewLimitManager(HxGs2DViewLimitManager* manager);
int hxgsDrawableErased(OdGiDrawable* a, OdGiDrawable* b);
int hxgsDrawableModified(OdGiDrawable* a, OdGiDrawable* b);
OdUInt16 hxgsGetHighlightColor();
void hxgsSetHighlightColor(OdUInt16 color);
HxGs::LinePattern hxgsGetHighlightLinePattern();
void hxgsSetHighlightLinePattern(HxGs::LinePattern pattern);
OdUInt16 hxgsGetHighlightLineWeight();
void hxgsSetHighlightLineWeight(OdUInt16 weight);
void hxgsRedrawShortTermGraphics(short a, short b, short c, short d);
int hxgsSetCustomUpdateMethod(void (*callback)(void* context, int, int, int, int), void* context);
