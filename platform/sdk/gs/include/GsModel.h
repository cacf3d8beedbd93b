// A graphics model: what the graphics system keeps of the drawables of one
// database between updates (their nodes, extents and validity), told of
// changes by the database.
#pragma once

#include "GeMatrix3d.h"
#include "GiDrawable.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdGsView;
class OdGsModel;

// The node a model keeps for a drawable (stored in the drawable's gsNode).
class OdGsCache : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGsCache);
  virtual OdGsModel* model() const = 0;
  virtual void reset() = 0;
  virtual const OdGiDrawable* underlyingDrawable() const = 0;
  virtual bool extents(OdGeExtents3d& extents) const = 0;
};

class OdGsModel : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGsModel);
  enum InvalidationHint {
    kInvalidateAll = 0,
    kInvalidateIsolines = 1,
    kInvalidateViewportCache = 2,
    kInvalidateAllStatic = 3,
    kInvalidateMaterials = 4,
    kInvalidateLinetypes = 5,
    kInvalidateFacets = 6,
    kInvalidateFills = 7,
    kInvalidateLayers = 8
  };
  enum RenderType { kMain = 0, kSprite = 1, kDirect = 2, kHighlighted = 3, kHighlightedTop = 4, kContrast = 5 };

  // Told by the database (through the model's reactor) or by the host.
  virtual void onAdded(OdGiDrawable* pAdded, OdGiDrawable* pParent) = 0;
  virtual void onAdded(OdGiDrawable* pAdded, const OdDbObjectId& parentId) = 0;
  virtual void onModified(OdGiDrawable* pModified, OdGiDrawable* pParent) = 0;
  virtual void onModified(OdGiDrawable* pModified, const OdDbObjectId& parentId) = 0;
  virtual void onErased(OdGiDrawable* pErased, OdGiDrawable* pParent) = 0;
  virtual void onErased(OdGiDrawable* pErased, const OdDbObjectId& parentId) = 0;
  virtual void invalidate(InvalidationHint hint) = 0;
  virtual void invalidate(OdGsView* pView) = 0;
  virtual void setTransform(const OdGeMatrix3d& xForm) = 0;
  virtual OdGeMatrix3d transform() const = 0;
  virtual void setRenderType(RenderType renderType) = 0;
  virtual RenderType renderType() const = 0;
};
typedef OdSmartPtr<OdGsModel> OdGsModelPtr;
