#include "GeLinearEnt2d.h"

#include "Ge2dConv.h"
#include "GeLine2d.h"
#include "GeMatrix2d.h"
#include "GeLineSeg2d.h"
#include "GeRay2d.h"

using ge2d::P;
using ge2d::V;

bool OdGeLinearEnt2d::isKindOf(OdGe::EntityId entType) const {
  return entType == OdGe::kLinearEnt2d || OdGeCurve2d::isKindOf(entType);
}

OdGePoint2d OdGeLinearEnt2d::pointOnLine() const { return P(lin3d().pointOnLine()); }
OdGeVector2d OdGeLinearEnt2d::direction() const { return V(lin3d().direction()); }
OdGeVector2d OdGeLinearEnt2d::paramVector() const { return V(lin3d().paramVector()); }
void OdGeLinearEnt2d::getLine(OdGeLine2d& line) const { line.set(pointOnLine(), paramVector()); }

bool OdGeLinearEnt2d::isParallelTo(const OdGeLinearEnt2d& line, const OdGeTol& tol) const {
  return lin3d().isParallelTo(line.lin3d(), tol);
}
bool OdGeLinearEnt2d::isPerpendicularTo(const OdGeLinearEnt2d& line, const OdGeTol& tol) const {
  return lin3d().isPerpendicularTo(line.lin3d(), tol);
}
bool OdGeLinearEnt2d::isColinearTo(const OdGeLinearEnt2d& line, const OdGeTol& tol) const {
  return lin3d().isColinearTo(line.lin3d(), tol);
}

bool OdGeLinearEnt2d::intersectWith(const OdGeLinearEnt2d& line, OdGePoint2d& intPnt, const OdGeTol& tol) const {
  OdGePoint3d p;
  if (!lin3d().intersectWith(line.lin3d(), p, tol)) return false;
  intPnt = P(p);
  return true;
}

bool OdGeLinearEnt2d::overlap(const OdGeLinearEnt2d& line, OdGeLinearEnt2d*& overlap, const OdGeTol& tol) const {
  overlap = nullptr;
  OdGeLinearEnt3d* o = nullptr;
  if (!lin3d().overlap(line.lin3d(), o, tol)) return false;
  overlap = static_cast<OdGeLinearEnt2d*>(OdGeCurve2d::fromCurve3d(*o));
  delete o;
  return overlap != nullptr;
}

const OdGeLine2d OdGeLine2d::kXAxis(OdGePoint2d(0, 0), OdGeVector2d(1, 0));
const OdGeLine2d OdGeLine2d::kYAxis(OdGePoint2d(0, 0), OdGeVector2d(0, 1));

OdGeLine2d& OdGeLine2d::set(const OdGePoint2d& point, const OdGeVector2d& vect) {
  m_3d.set(P(point), V(vect));
  return *this;
}
OdGeLine2d& OdGeLine2d::set(const OdGePoint2d& point1, const OdGePoint2d& point2) {
  m_3d.set(P(point1), P(point2));
  return *this;
}

OdGeRay2d& OdGeRay2d::set(const OdGePoint2d& point, const OdGeVector2d& vect) {
  m_3d.set(P(point), V(vect));
  return *this;
}
OdGeRay2d& OdGeRay2d::set(const OdGePoint2d& point1, const OdGePoint2d& point2) {
  m_3d.set(P(point1), P(point2));
  return *this;
}

OdGeLineSeg2d& OdGeLineSeg2d::set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint) {
  m_3d.set(P(startPoint), P(endPoint));
  return *this;
}
OdGeLineSeg2d& OdGeLineSeg2d::set(const OdGePoint2d& point, const OdGeVector2d& vect) {
  m_3d.set(P(point), V(vect));
  return *this;
}
OdGePoint2d OdGeLineSeg2d::startPoint() const { return P(m_3d.startPoint()); }
OdGePoint2d OdGeLineSeg2d::endPoint() const { return P(m_3d.endPoint()); }
OdGePoint2d OdGeLineSeg2d::midPoint() const { return P(m_3d.midPoint()); }
OdGePoint2d OdGeLineSeg2d::baryComb(double blendCoeff) const { return P(m_3d.baryComb(blendCoeff)); }
void OdGeLineSeg2d::getBisector(OdGeLine2d& line) const { line.set(midPoint(), direction().perpVector()); }

OdGePoint2d& OdGePoint2d::mirror(const OdGeLine2d& line) { return transformBy(OdGeMatrix2d::mirroring(line)); }
