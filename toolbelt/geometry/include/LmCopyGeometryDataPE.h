// Protocol extension that copies the geometry of one curve entity onto
// another of the same class, leaving everything else of the destination
// (layer, colour, linetype, handle, extended data, normal, thickness,
// widths) as it was. Attached to ten curve classes by RegCopyGDFromPE.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "RxObject.h"
#include "SmartPtr.h"

class OdDbEntity;

class LmCopyGeometryDataPE : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(LmCopyGeometryDataPE);
  LmCopyGeometryDataPE() = default;
  // Extensions live from registration to unregistration.
  void addRef() override {}
  void release() override {}
  // The destination must be open for write. False, with nothing changed,
  // when either entity is not of the extension's class.
  virtual bool copyGeometry(OdDbEntity* destination, OdDbEntity* source) = 0;
};
typedef OdSmartPtr<LmCopyGeometryDataPE> LmCopyGeometryDataPEPtr;

#define LM_COPY_GEOMETRY_CLASS(Name)                                     \
  class Name : public LmCopyGeometryDataPE {                             \
   public:                                                               \
    bool copyGeometry(OdDbEntity* destination, OdDbEntity* source) override; \
  };
LM_COPY_GEOMETRY_CLASS(LmLineCopyGeometry)
LM_COPY_GEOMETRY_CLASS(LmXLineCopyGeometry)
LM_COPY_GEOMETRY_CLASS(LmRayCopyGeometry)
LM_COPY_GEOMETRY_CLASS(LmArcCopyGeometry)
LM_COPY_GEOMETRY_CLASS(LmCircleCopyGeometry)
LM_COPY_GEOMETRY_CLASS(LmEllipseCopyGeometry)
LM_COPY_GEOMETRY_CLASS(LmSplineCopyGeometry)
LM_COPY_GEOMETRY_CLASS(LmPolylineCopyGeometry)
LM_COPY_GEOMETRY_CLASS(Lm2dPolylineCopyGeometry)
LM_COPY_GEOMETRY_CLASS(Lm3dPolylineCopyGeometry)
#undef LM_COPY_GEOMETRY_CLASS

// Registers the class and attaches one extension to each of line, xline,
// ray, arc, circle, ellipse, spline, lightweight, 2D and 3D polyline.
void RegCopyGDFromPE();
// Detaches and deletes them, then the class.
void UnregCopyGDFromPE();

#pragma GCC visibility pop
