// Jogged radius dimensions of large arcs: a radius shown from an
// overridden centre with a jog. The class is known so that commands can
// tell it from other dimensions; one read from a file is kept as read (see
// the library's README).
#pragma once

#include "DbDimension.h"

class OdDbRadialDimensionLarge : public OdDbDimension {
 public:
  ODRX_DECLARE_MEMBERS(OdDbRadialDimensionLarge);
  OdDbRadialDimensionLarge();
  OdString dxfClassName() const override { return OdString(L"LARGE_RADIAL_DIMENSION"); }

  OdGePoint3d center() const { return pt(10); }
  void setCenter(const OdGePoint3d& p) { setPt(10, p); }
  OdGePoint3d chordPoint() const { return pt(13); }
  void setChordPoint(const OdGePoint3d& p) { setPt(13, p); }
  OdGePoint3d overrideCenter() const { return pt(14); }
  void setOverrideCenter(const OdGePoint3d& p) { setPt(14, p); }
  OdGePoint3d jogPoint() const { return pt(15); }
  void setJogPoint(const OdGePoint3d& p) { setPt(15, p); }
  int dimensionType() const override { return 9; }

 protected:
  void writeKind(OdDbDxfFiler* pFiler, bool r12) const override;
};
typedef OdSmartPtr<OdDbRadialDimensionLarge> OdDbRadialDimensionLargePtr;
