// A view of a graphics device: a camera (position, target, up, field
// size, projection), a viewport on the device, a render mode, the
// drawables it shows with their graphics models, and selection.
#pragma once

#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "GiDrawable.h"
#include "GiViewport.h"
#include "Gs.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdGsDevice;
class OdGsModel;
class OdGiContext;
class OdGiPathNode;
class OdGsView;
typedef OdSmartPtr<OdGsView> OdGsViewPtr;

// What a view tells about itself when it is created: the viewport entity or
// record it shows and its number.
struct OdGsClientViewInfo {
  long viewportId = -1;
  long acadWindowId = 0;
  OdDbObjectId viewportObjectId;
  OdUInt32 viewportFlags = 0;
  enum ViewportFlags { kDependentViewport = 1, kDependentGeometry = 2, kHelperView = 4, kSetViewportId = 8 };
};

class OdGiDrawableDesc {
 public:
  OdGiDrawableDesc* pParent = nullptr;
  OdDbObjectId persistId;
  const OdGiDrawable* pTransientDrawable = nullptr;
  OdUInt32 nDrawableAttributes = 0;
  OdGsMarker markerToMatch = -1;
};

// Told of each object a selection finds; answers whether to go on.
class OdGsSelectionReactor {
 public:
  enum Result { kNotFound = -1, kContinue = 0, kBreak = 1, kSkipDrawable = 2 };
  virtual ~OdGsSelectionReactor() = default;
  // The path of the drawable (innermost first) and the drawable itself.
  virtual bool selected(const OdGiDrawableDesc& drawableDesc) { return true; }
  virtual Result selected(const OdGiPathNode& pathNode, const OdGiViewport& viewInfo) { return kContinue; }
};

class OdGsView : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGsView);

  enum RenderMode {
    kBoundingBox = -1,
    k2DOptimized = 0,
    kWireframe = 1,
    kHiddenLine = 2,
    kFlatShaded = 3,
    kGouraudShaded = 4,
    kFlatShadedWithWireframe = 5,
    kGouraudShadedWithWireframe = 6,
    kNone
  };
  enum Projection { kParallel = 0, kPerspective = 1 };
  enum SelectionMode { kWindow = 0, kCrossing = 1, kFence = 2, kWPoly = 3, kCPoly = 4, kPoint = 5 };
  enum DefaultLightingType { kOneDistantLight = 0, kTwoDistantLights = 1, kBackLighting = 2 };

  virtual OdGsDevice* device() const = 0;
  virtual OdGiContext* userGiContext() const = 0;
  virtual void setUserGiContext(OdGiContext* pUserGiContext) = 0;
  // Pixels per lineweight unit (0: lineweights drawn one pixel wide).
  virtual double lineweightToDcScale() const = 0;
  virtual void setLineweightToDcScale(double scale) = 0;
  // Pixel widths by lineweight index (a table instead of a scale).
  virtual void setLineweightEnum(int numLineweights, const OdUInt8* lineweights) = 0;
  // The viewport in normalised device coordinates (0..1, lower left first).
  virtual void setViewport(const OdGePoint2d& lowerLeft, const OdGePoint2d& upperRight) = 0;
  virtual void getViewport(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const = 0;
  // The viewport in pixels.
  virtual void setViewport(const OdGsDCRect& screenRect) = 0;
  virtual void getViewport(OdGsDCRect& screenRect) const = 0;
  virtual void setViewportClipRegion(int numContours, const int* numVertices, const OdGsDCPoint* vertices) = 0;
  virtual void setViewportBorderProperties(ODCOLORREF color, int width) = 0;
  virtual void getViewportBorderProperties(ODCOLORREF& color, int& width) const = 0;
  virtual void setViewportBorderVisibility(bool visible) = 0;
  virtual bool isViewportBorderVisible() const = 0;

  // The camera: fieldWidth and fieldHeight are the size of the view
  // rectangle at the target, in drawing units.
  virtual void setView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& upVector,
                       double fieldWidth, double fieldHeight, Projection projection = kParallel) = 0;
  virtual OdGePoint3d position() const = 0;
  virtual OdGePoint3d target() const = 0;
  virtual OdGeVector3d upVector() const = 0;
  virtual double fieldWidth() const = 0;
  virtual double fieldHeight() const = 0;
  virtual bool isPerspective() const = 0;
  virtual double lensLength() const = 0;
  virtual void setLensLength(double lensLength) = 0;
  virtual void setEnableFrontClip(bool enable) = 0;
  virtual bool isFrontClipped() const = 0;
  virtual void setFrontClip(double distance) = 0;
  virtual double frontClip() const = 0;
  virtual void setEnableBackClip(bool enable) = 0;
  virtual bool isBackClipped() const = 0;
  virtual void setBackClip(double distance) = 0;
  virtual double backClip() const = 0;
  virtual void setMode(RenderMode mode) = 0;
  virtual RenderMode mode() const = 0;

  // What the view shows.
  virtual bool add(OdGiDrawable* pSceneGraph, OdGsModel* pModel) = 0;
  virtual bool erase(OdGiDrawable* pSceneGraph) = 0;
  virtual void eraseAll() = 0;
  virtual void invalidate() = 0;
  virtual void invalidate(const OdGsDCRect& screenRect) = 0;
  virtual bool isValid() const = 0;
  virtual void update() = 0;
  virtual void hide() = 0;
  virtual void show() = 0;
  virtual bool isVisible() = 0;
  virtual void freezeLayer(const OdDbObjectId& layerId) = 0;
  virtual void thawLayer(const OdDbObjectId& layerId) = 0;
  virtual void clearFrozenLayers() = 0;
  virtual void invalidateCachedViewportGeometry() = 0;

  // Selection: points in device pixels; window and crossing take two
  // corners, the polygon modes and the fence a list.
  virtual void select(const OdGsDCPoint* points, int numPoints, OdGsSelectionReactor* pReactor,
                      SelectionMode mode = kCrossing) = 0;

  // Camera moves (in view coordinates).
  virtual void dolly(const OdGeVector3d& vector) = 0;
  virtual void dolly(double x, double y, double z) = 0;
  virtual void roll(double rollAngle) = 0;
  virtual void orbit(double xOrbit, double yOrbit) = 0;
  virtual void zoom(double zoomFactor) = 0;
  virtual void pan(double xPan, double yPan) = 0;
  // Shows the box of two world points.
  virtual void zoomExtents(const OdGePoint3d& minPt, const OdGePoint3d& maxPt) = 0;
  // Shows a window given in eye coordinates.
  virtual void zoomWindow(const OdGePoint2d& lowerLeft, const OdGePoint2d& upperRight) = 0;
  virtual bool pointInView(const OdGePoint3d& point) const = 0;
  virtual bool extentsInView(const OdGePoint3d& minPt, const OdGePoint3d& maxPt) const = 0;
  virtual OdGsViewPtr cloneView(bool cloneViewParameters = true, bool cloneGeometry = false) = 0;

  // Transforms: world to eye (viewing), eye to normalised (projection),
  // normalised to device (screen), and their product.
  virtual OdGeMatrix3d viewingMatrix() const = 0;
  virtual OdGeMatrix3d projectionMatrix() const = 0;
  virtual OdGeMatrix3d screenMatrix() const = 0;
  virtual OdGeMatrix3d worldToDeviceMatrix() const = 0;
  virtual OdGeMatrix3d objectToDeviceMatrix() const = 0;
};

