// The tangent-tangent-radius construction of a circle: the interactive
// level picks two curves with the tangent object snap and asks for the
// radius; the computing level turns two curves, two picks and a radius into
// the circle's centre and the normal of its plane.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "GeVector3d.h"
#include "OdArray.h"

class OdDbCurve;
class OdDbPolyline;
class OdDb2dPolyline;
class OdRxClass;

namespace CircleCommon {

// Chooses only the failure message: circle, sphere, torus.
enum TTR_TipType { kCircle = 0, kSphere = 1, kTorus = 2 };

int drawTtrCircle(double defaultRadius, OdGePoint3d& centre, double& radius, OdGeVector3d& normal,
                  const wchar_t* const* prompts, TTR_TipType kind, bool flatCheck);
// Picked curves are copies (one reference each; release them with
// lmutads::releaseAcdbVoidPtrArray). The message and class list are not
// consulted.
int pickTtrCurves(const wchar_t* const* prompts, const wchar_t* message, int count,
                  const OdArray<OdRxClass*>& classes, OdArray<void*>& curves, OdGePoint3dArray& points,
                  bool flatCheck);
int getTTRInfor2(const OdDbCurve* c1, const OdGePoint3d& p1, const OdDbCurve* c2, const OdGePoint3d& p2,
                 double radius, OdGePoint3d& centre, OdGeVector3d& normal);
int getTTRInfor(const OdDbCurve* c1, const OdGePoint3d& p1, const OdDbCurve* c2, const OdGePoint3d& p2,
                double radius, OdGePoint3d& centre, OdGeVector3d& normal);
int getPolylineTTRInfor(const OdDbPolyline* polyline, const OdGePoint3d& p1, const OdDbCurve* c2,
                        const OdGePoint3d& p2, double radius, OdGePoint3d& centre, OdGeVector3d& normal);
int getPolylineTTRInfor(const OdDb2dPolyline* polyline, const OdGePoint3d& p1, const OdDbCurve* c2,
                        const OdGePoint3d& p2, double radius, OdGePoint3d& centre, OdGeVector3d& normal);

}  // namespace CircleCommon

#pragma GCC visibility pop
