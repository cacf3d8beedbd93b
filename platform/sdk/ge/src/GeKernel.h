// Numerical kernel shared by the curve classes: evaluation adapters,
// closest points, lengths, sampling and root polishing. Internal.
#pragma once

#include <vector>

#include "GeCurve3d.h"
#include "GeInterval.h"
#include "GePoint3d.h"

namespace gek {

// Magnitude-aware point tolerance: near 1e6 a difference of 1e-10 is below
// what a double can tell apart, so the tolerance grows with the
// coordinates involved.
double effTol(double tol, double magnitude);
double magnitudeOf(const OdGePoint3d& p);

// A curve restricted to a finite parameter range, possibly projected along
// a direction onto the plane through the origin perpendicular to it.
struct Eval {
  const OdGeCurve3d* curve = nullptr;
  double lo = 0.0;
  double hi = 1.0;
  bool projected = false;
  OdGeVector3d dir;  // unit projection direction when projected

  OdGePoint3d eval(double t, int nd = 0, OdGeVector3d* d = nullptr) const;
};

// Finite working range of a curve: its interval, with unbounded sides
// clipped to a generous span around `focus` (a point the query is about).
void workRange(const OdGeCurve3d& c, const OdGePoint3d* focus, double& lo, double& hi);

// Parameters where the curve may not be smooth or changes character
// (knots, joints of pieces, quadrant points of conics), including lo and
// hi, sorted. `minPerSpan` subdivides every span further.
void breaks(const OdGeCurve3d& c, double lo, double hi, int minPerSpan, std::vector<double>& out);

// Parameter of the point of e nearest to p.
double closestParam(const Eval& e, const OdGePoint3d& p);
// Newton polish of a closest-point parameter within [a, b].
double polishClosest(const Eval& e, const OdGePoint3d& p, double t, double a, double b);

// Arc length of e between a and b (a < b) by adaptive Gauss-Legendre.
double arcLength(const Eval& e, double a, double b, double tol);

// Adaptive sampling by chord deviation.
void sample(const OdGeCurve3d& c, double a, double b, double eps, std::vector<double>& params);

// Points of a curve good enough to decide planarity and linearity: the
// control points of splines and polylines, else samples.
void shapePoints(const OdGeCurve3d& c, std::vector<OdGePoint3d>& pts);

// Best line / plane through points: returns 0 when all points coincide
// (within tol), 1 when they are colinear (dir set), 2 when they span a
// plane (normal set) and 3 when they are not planar.
int fitShape(const std::vector<OdGePoint3d>& pts, double tol, OdGePoint3d& origin, OdGeVector3d& dir,
             OdGeVector3d& normal);

// Normalises an angle into [base, base + 2 pi).
double normAngle(double a, double base);

// The sweep of an arc from two angles: an end below the start is read as
// reached counter-clockwise, and the sweep is at most one turn.
void arcSweep(double& startAng, double& endAng);

// An orthonormal pair from two directions: `first`
// normalised (fallback when it has no length), `second` made perpendicular
// to it (any perpendicular when it is parallel) and normalised.
void orthonormalPair(const OdGeVector3d& first, const OdGeVector3d& second, const OdGeVector3d& fallback,
                     OdGeVector3d& outFirst, OdGeVector3d& outSecond);

}  // namespace gek
