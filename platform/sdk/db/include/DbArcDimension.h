// Arc length dimensions: the length along an arc between two points of it.
// The class is known so that commands can tell it from other dimensions; an
// arc length dimension read from a file is kept as read (see the library's
// README).
#pragma once

#include "DbDimension.h"

class OdDbArcDimension : public OdDbDimension {
 public:
  ODRX_DECLARE_MEMBERS(OdDbArcDimension);
  OdDbArcDimension();
  OdString dxfClassName() const override { return OdString(L"ARC_DIMENSION"); }

  OdGePoint3d xLine1Point() const { return pt(13); }
  void setXLine1Point(const OdGePoint3d& p) { setPt(13, p); }
  OdGePoint3d xLine2Point() const { return pt(14); }
  void setXLine2Point(const OdGePoint3d& p) { setPt(14, p); }
  OdGePoint3d centerPoint() const { return pt(15); }
  void setCenterPoint(const OdGePoint3d& p) { setPt(15, p); }
  OdGePoint3d arcPoint() const { return pt(16); }
  void setArcPoint(const OdGePoint3d& p) { setPt(16, p); }
  int dimensionType() const override { return 5; }

 protected:
  void writeKind(OdDbDxfFiler* pFiler, bool r12) const override;
};
typedef OdSmartPtr<OdDbArcDimension> OdDbArcDimensionPtr;
