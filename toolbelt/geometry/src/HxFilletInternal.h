// Shared pieces of the fillet family.
#pragma once

#include <memory>

#include "GeCircArc3d.h"
#include "GeTol.h"

class OdDbCurve;

namespace hxfillet {

const double kPi = 3.141592653589793;
const double kTwoPi = 6.283185307179586;
// 3°: the window around a right angle in which a curve counts as tangent.
const double kAngleWindow = 0.05235987755982988;
// 2^63: the initial best distance of a candidate search.
const double kNoCandidate = 9.223372036854776e18;
extern const OdGeTol kTangentTol;

bool nearRightAngle(const OdGeVector3d& a, const OdGeVector3d& b);
OdGeVector3d unit(const OdGeVector3d& v);
void wrapPair(double& m, double& o);
OdGeCircArc3d fullCircleOf(const OdGePoint3d& c, const OdGeVector3d& n, double r);
bool isCircular(const OdDbCurve* c);
bool isStraight(const OdDbCurve* c);
int convertPair(const OdDbCurve* a, const OdDbCurve* b, std::unique_ptr<OdGeCurve3d>& ga,
                std::unique_ptr<OdGeCurve3d>& gb);

}  // namespace hxfillet
