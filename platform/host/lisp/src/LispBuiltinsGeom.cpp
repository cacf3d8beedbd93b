// Point geometry in the plane and in space. Points are lists of two or
// three reals; a result is 3D when an argument is.
#include <cmath>

#include "LispInterp.h"

namespace hxlisp {

namespace {

Ref fPolar(Interp&, Args& a) {
  double p[3];
  bool is3d = a.point(0, p);
  double ang = a.number(1), dist = a.number(2);
  double r[3] = {p[0] + dist * std::cos(ang), p[1] + dist * std::sin(ang), p[2]};
  return pointValue(r, is3d);
}

Ref fDistance(Interp&, Args& a) {
  double p[3], q[3];
  bool p3 = a.point(0, p), q3 = a.point(1, q);
  double dz = (p3 && q3) ? q[2] - p[2] : 0.0;
  return mkReal(std::sqrt((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) + dz * dz));
}

Ref fAngle(Interp&, Args& a) {
  double p[3], q[3];
  a.point(0, p);
  a.point(1, q);
  double ang = std::atan2(q[1] - p[1], q[0] - p[0]);
  if (ang < 0) ang += 2 * M_PI;
  return mkReal(ang);
}

void sub(const double* a, const double* b, double* r) {
  for (int i = 0; i < 3; ++i) r[i] = a[i] - b[i];
}
void crossp(const double* a, const double* b, double* r) {
  r[0] = a[1] * b[2] - a[2] * b[1];
  r[1] = a[2] * b[0] - a[0] * b[2];
  r[2] = a[0] * b[1] - a[1] * b[0];
}
double dotp(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Intersection of the lines p1-p2 and p3-p4; with onSeg only within both
// segments. Nil for parallel, skew or degenerate lines.
Ref fInters(Interp&, Args& a) {
  double p[4][3];
  bool any3d = false;
  for (size_t i = 0; i < 4; ++i) any3d = a.point(i, p[i]) || any3d;
  bool onSeg = !a.has(4) || a[4];
  double d1[3], d2[3], w[3], n[3], c[3];
  sub(p[1], p[0], d1);
  sub(p[3], p[2], d2);
  sub(p[2], p[0], w);
  crossp(d1, d2, n);
  double nn = dotp(n, n);
  double scale = std::max(dotp(d1, d1), dotp(d2, d2));
  if (scale == 0 || nn <= 1e-20 * scale * scale) return Ref();
  // Lines that do not share a plane do not meet.
  if (std::fabs(dotp(w, n)) > 1e-10 * std::sqrt(nn) * (std::sqrt(dotp(w, w)) + 1.0)) return Ref();
  crossp(w, d2, c);
  double t = dotp(c, n) / nn;
  crossp(w, d1, c);
  double u = dotp(c, n) / nn;
  const double eps = 1e-10;
  if (onSeg && (t < -eps || t > 1 + eps || u < -eps || u > 1 + eps)) return Ref();
  double r[3] = {p[0][0] + t * d1[0], p[0][1] + t * d1[1], p[0][2] + t * d1[2]};
  return pointValue(r, any3d);
}

const Builtin kGeom[] = {
    {L"POLAR", fPolar, 3, 3},
    {L"DISTANCE", fDistance, 2, 2},
    {L"ANGLE", fAngle, 2, 2},
    {L"INTERS", fInters, 4, 5},
};

}  // namespace

void addGeomBuiltins(Interp& in) { in.addBuiltins(kGeom, sizeof kGeom / sizeof kGeom[0]); }

}  // namespace hxlisp
