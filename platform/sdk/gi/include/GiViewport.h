// The view a viewport pass draws for: its transforms between model, world,
// eye and device coordinates, its camera, perspective, clipping planes and
// pixel size, and which layers it shows.
#pragma once

#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "RxObject.h"

class OdGiContextualColors;

class OdGiViewport {
 public:
  virtual ~OdGiViewport() = default;
  virtual OdGeMatrix3d getModelToEyeTransform() const = 0;
  virtual OdGeMatrix3d getEyeToModelTransform() const = 0;
  virtual OdGeMatrix3d getWorldToEyeTransform() const = 0;
  virtual OdGeMatrix3d getEyeToWorldTransform() const = 0;
  virtual bool isPerspective() const = 0;
  // Applies the perspective of the view to an eye point (false when the
  // point lies behind the camera).
  virtual bool doPerspective(OdGePoint3d& point) const = 0;
  virtual bool doInversePerspective(OdGePoint3d& point) const = 0;
  // Pixels per drawing unit near a world point (x and y).
  virtual void getNumPixelsInUnitSquare(const OdGePoint3d& point, OdGePoint2d& pixelArea,
                                        bool includePerspective = true) const = 0;
  virtual OdGePoint3d getCameraLocation() const = 0;
  virtual OdGePoint3d getCameraTarget() const = 0;
  virtual OdGeVector3d getCameraUpVector() const = 0;
  // From the target towards the camera.
  virtual OdGeVector3d viewDir() const = 0;
  virtual OdUInt32 viewportId() const = 0;
  virtual OdInt16 acadWindowId() const = 0;
  // The viewport's corners in device pixels.
  virtual void getViewportDcCorners(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const = 0;
  // Front and back clipping along the view direction; false when neither is on.
  virtual bool getFrontAndBackClipValues(bool& clipFront, bool& clipBack, double& front, double& back) const = 0;
  virtual double linetypeScaleMultiplier() const { return 1.0; }
  // Below this many pixels per dash a linetype is drawn continuous.
  virtual double linetypeGenerationCriteria() const { return 1.0; }
  virtual bool layerVisible(const OdDbObjectId& layerId) const { return true; }
  virtual const OdGiContextualColors* contextualColors() const { return nullptr; }
};
