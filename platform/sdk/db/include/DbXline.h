// Construction lines (unbounded both ways).
#pragma once

#include "DbRay.h"

class OdDbXline : public OdDbRay {
 public:
  ODRX_DECLARE_MEMBERS(OdDbXline);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbXline();
  OdResult getStartParam(double& p) const override { p = -1e300; return eOk; }
  OdResult getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdResult setFromOdGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* normal = nullptr,
                            const OdGeTol& tol = OdGeContext::gTol) override;

 protected:
  const wchar_t* marker() const override { return L"AcDbXline"; }
};
typedef OdSmartPtr<OdDbXline> OdDbXlinePtr;
