// Anything the graphics interfaces can draw. Every database object is a
// drawable; the world pass draws what does not depend on the viewport and
// answers whether anything is left for the viewport pass.
#pragma once

#include "DbObjectId.h"
#include "GiWorldDraw.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdGiWorldDraw;
class OdGiViewportDraw;
class OdGeExtents3d;
// What a graphics model keeps for one drawable (its node); the drawable
// only holds the pointer for the model.
class OdGsCache;

// The traits a drawable sets for itself before it draws (its layer, colour,
// linetype …): the sub-entity traits plus the drawable's own extras.
class OdGiDrawableTraits : public OdGiSubEntityTraits {
 public:
  virtual void setupForEntity() {}
};

class OdGiDrawable : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGiDrawable);

  // Bits setAttributes answers.
  enum SetAttributesFlags {
    kDrawableNone = 0,
    kDrawableIsAnEntity = 1,
    kDrawableUsesNesting = 2,
    kDrawableIsCompoundObject = 4,
    kDrawableViewIndependentViewportDraw = 8,
    kDrawableIsInvisible = 16,
    kDrawableHasAttributes = 32,
    kDrawableRegenTypeDependantGeometry = 64,
    kDrawableIsDimension = 128,
    kDrawableRegenDraw = 256,
    kDrawableStandardDisplaySingleLOD = 512,
    kDrawableShadedDisplaySingleLOD = 1024,
    kDrawableViewDependentViewportDraw = 2048,
    kDrawableBlockDependentViewportDraw = 4096,
    kDrawableIsExternalReference = 8192,
    kDrawableNotPlottable = 16384,
    kDrawableNotAllowLCS = 32768,
    kDrawableMergeControlOff = 65536
  };
  enum DrawableType {
    kGeometry = 0,
    kDistantLight = 1,
    kPointLight = 2,
    kSpotLight = 3,
    kAmbientLight = 4,
    kSolidBackground = 5,
    kGradientBackground = 6,
    kImageBackground = 7,
    kGroundPlaneBackground = 8,
    kViewport = 9,
    kWebLight = 10,
    kSkyBackground = 11,
    kImageBasedLightingBackground = 12
  };

  // Sets the drawable's own traits (layer, colour, linetype …) and answers
  // SetAttributesFlags.
  virtual OdUInt32 setAttributes(OdGiDrawableTraits* pTraits) const { return kDrawableNone; }
  // The viewport-independent pass: true when the drawing is complete, false
  // when viewportDraw must be called for the rest.
  virtual bool worldDraw(OdGiWorldDraw* pWd) const { return pWd != nullptr; }
  // The viewport-dependent pass.
  virtual void viewportDraw(OdGiViewportDraw*) const {}
  // Bits telling what the viewport pass depends on (0: nothing special).
  virtual OdUInt32 viewportDrawLogicalFlags(OdGiViewportDraw*) const { return 0; }
  // Whether the drawable lives in a database.
  virtual bool isPersistent() const { return false; }
  // Its id in the database (null for a drawable that is not stored).
  virtual OdDbObjectId id() const { return OdDbObjectId(); }
  virtual DrawableType drawableType() const { return kGeometry; }
  // The graphics node a model keeps for the drawable.
  // Drawables that never keep a node (transient ones) override both.
  virtual OdGsCache* gsNode() const { return m_gsNode; }
  virtual void setGsNode(OdGsCache* pGsNode) const { m_gsNode = pGsNode; }
  // Extents the drawable knows without drawing; false when it does not.
  virtual bool bounds(OdGeExtents3d& extents) const { return false; }

 private:
  mutable OdGsCache* m_gsNode = nullptr;
};
typedef OdSmartPtr<OdGiDrawable> OdGiDrawablePtr;

// An object that draws itself through the GDI into a device context: the
// rectangle is in device pixels.
class OdGiSelfGdiDrawable : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGiSelfGdiDrawable);
  virtual void draw(void* hdc, const int rect[4]) const = 0;
};

// A recorded picture (a Windows metafile) drawn into a rectangle.
class OdGiMetafile : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGiMetafile);
  virtual void play(void* hdc, const int rect[4]) const = 0;
};
