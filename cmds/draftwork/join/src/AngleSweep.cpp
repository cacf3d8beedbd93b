#include "AngleSweep.h"

#include <cmath>

#include "lmutadsFormat.h"

namespace {

const double kTwoPi = 6.283185307179586476925286766559;

double normalize(double x) {
  x = std::fmod(x, kTwoPi);
  if (x < 0) x += kTwoPi;
  if (lmutads::IsEqual(x, kTwoPi, 1e-5)) x = 0;
  return x;
}

}  // namespace

bool isSameAngle(double a, double b, double tolerance) {
  a = normalize(a);
  b = normalize(b);
  return lmutads::IsEqual(a, b, tolerance);
}

double angleSweepCcw(double a, double b) {
  if (isSameAngle(a, b, 5e-6)) return 0;
  a = normalize(a);
  b = normalize(b);
  return b > a ? b - a : kTwoPi - (a - b);
}
