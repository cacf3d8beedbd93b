#include "breakcmd.h"

#include <algorithm>
#include <cmath>

namespace {
const double kTol = 1e-7;
const double kPi = 3.141592653589793;
bool near(double a, double b) { return std::fabs(a - b) < kTol; }
}  // namespace

int breakParameters(int kind, bool closed, bool periodic, double start, double end, double t1, double t2,
                    OdGeDoubleArray& params, int& pieceIndex, int& message) {
  params.clear();
  pieceIndex = -1;
  message = 0;
  const bool polyline = kind == 3 || kind == 4;
  if (std::fabs(t1 - t2) < kTol) {
    if (!polyline && closed && periodic) {
      message = kind == 1 ? 25828 : 25842;
      return RTFAIL;
    }
    params.append(t1);
    return RTNORM;
  }
  const double lo = std::min(t1, t2), hi = std::max(t1, t2);
  if (closed) {
    if (kind == 1) {
      params.append(lo);
      params.append(hi);
      pieceIndex = t1 < t2 ? 0 : 1;
    } else if (kind == 2) {
      params.append(lo);
      params.append(hi);
      pieceIndex = (t1 > t2 && std::fabs(t1 - t2 - kPi) < 1e-9) ? 1 : 0;
    } else if (near(t1, end) || near(t1, start)) {
      params.append(start);
      params.append(t2);
      pieceIndex = 0;
    } else if (near(t2, end) || near(t2, start)) {
      params.append(start);
      params.append(t1);
      pieceIndex = 0;
    } else {
      params.append(lo);
      params.append(hi);
      pieceIndex = kind == 3 ? 0 : 1;
    }
    return RTNORM;
  }
  if (near(lo, start)) {
    if (near(hi, end)) {
      pieceIndex = 2;
    } else {
      params.append(hi);
      pieceIndex = 0;
    }
  } else if (near(hi, end)) {
    params.append(lo);
    pieceIndex = 1;
  } else {
    params.append(lo);
    params.append(hi);
    pieceIndex = 1;
  }
  return RTNORM;
}
