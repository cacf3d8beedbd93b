// Chain of curves in space. The parameters of the pieces follow one another:
// piece i covers its own interval shifted to start where piece i-1 ends,
// the first starting at 0 (a chain of segments runs 0..1, 1..2, ...).
#pragma once

#include <memory>
#include <vector>

#include "GeCurve3d.h"
#include "OdArray.h"

class OdGeCompositeCurve3d : public OdGeCurve3d {
 public:
  OdGeCompositeCurve3d();
  // Copies the curves.
  explicit OdGeCompositeCurve3d(const OdGeCurve3dPtrArray& curveList);
  // Takes over the curves whose flag is non-zero (the composite deletes
  // them) and copies the others.
  OdGeCompositeCurve3d(const OdGeCurve3dPtrArray& curveList, const OdIntArray& isOwnerOfCurves);
  OdGeCompositeCurve3d(const OdGeCompositeCurve3d& other);
  OdGeCompositeCurve3d& operator=(const OdGeCompositeCurve3d& other);
  ~OdGeCompositeCurve3d() override;

  OdGe::EntityId type() const override { return OdGe::kCompositeCrv3d; }
  OdGeEntity3d* copy() const override { return new OdGeCompositeCurve3d(*this); }
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  void getInterval(OdGeInterval& interval) const override;
  OdGeCurve3d& reverseParam() override;
  OdGePoint3d evaluate(double param, int numDeriv, OdGeVector3d* derivatives) const override;

  // The pieces (owned by the composite; valid until it changes).
  void getCurveList(OdGeCurve3dPtrArray& curveList) const;
  OdGeCompositeCurve3d& setCurveList(const OdGeCurve3dPtrArray& curveList);
  OdGeCompositeCurve3d& setCurveList(const OdGeCurve3dPtrArray& curveList, const OdIntArray& isOwnerOfCurves);
  int numCurves() const { return int(m_curves.size()); }
  const OdGeCurve3d* curveAt(int i) const { return m_curves[size_t(i)].get(); }
  // The piece holding the parameter and the piece's own parameter there.
  double globalToLocalParam(double param, int& segNum) const;
  double localToGlobalParam(double param, int segNum) const;

 private:
  void rebuildOffsets();

  std::vector<std::unique_ptr<OdGeCurve3d>> m_curves;
  std::vector<double> m_start;  // composite parameter where each piece starts
};
