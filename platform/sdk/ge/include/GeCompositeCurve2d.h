// Chain of curves in the plane, parametrised as the composite in space.
#pragma once

#include <memory>
#include <vector>

#include "GeCompositeCurve3d.h"
#include "GeCurve2d.h"

class OdGeCompositeCurve2d : public OdGeCurve2d {
 public:
  OdGeCompositeCurve2d();
  explicit OdGeCompositeCurve2d(const OdGeCurve2dPtrArray& curveList);
  // Takes over the curves whose flag is non-zero and copies the others.
  OdGeCompositeCurve2d(const OdGeCurve2dPtrArray& curveList, const OdIntArray& isOwnerOfCurves);
  OdGeCompositeCurve2d(const OdGeCompositeCurve2d& other);
  OdGeCompositeCurve2d& operator=(const OdGeCompositeCurve2d& other);
  ~OdGeCompositeCurve2d() override;

  OdGe::EntityId type() const override { return OdGe::kCompositeCrv2d; }
  OdGeEntity2d* copy() const override { return new OdGeCompositeCurve2d(*this); }
  const OdGeCurve3d& asCurve3d() const override { return m_3d; }
  OdGeEntity2d& transformBy(const OdGeMatrix2d& xfm) override;

  // The pieces (owned by the composite; valid until it changes).
  void getCurveList(OdGeCurve2dPtrArray& curveList) const;
  OdGeCompositeCurve2d& setCurveList(const OdGeCurve2dPtrArray& curveList);
  OdGeCompositeCurve2d& setCurveList(const OdGeCurve2dPtrArray& curveList, const OdIntArray& isOwnerOfCurves);
  int numCurves() const { return int(m_curves.size()); }
  double globalToLocalParam(double param, int& segNum) const { return m_3d.globalToLocalParam(param, segNum); }
  double localToGlobalParam(double param, int segNum) const { return m_3d.localToGlobalParam(param, segNum); }

 protected:
  OdGeCurve3d& curve3dForChange() override { return m_3d; }
  void curve3dChanged() override;

 private:
  void rebuild3d();

  std::vector<std::unique_ptr<OdGeCurve2d>> m_curves;
  OdGeCompositeCurve3d m_3d;
};
