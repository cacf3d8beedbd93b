// The corners of traces: square starts and ends, straight continuations and
// mitred turns.
#include <gtest/gtest.h>

#include "tracegeom.h"

namespace {

void expectPoint(const OdGePoint3d& p, double x, double y, const char* what) {
  EXPECT_NEAR(p.x, x, 1e-9) << what;
  EXPECT_NEAR(p.y, y, 1e-9) << what;
}

TEST(TraceGeometry, JointsAndEnds) {
  struct Case {
    const char* what;
    OdGePoint3d a, b, c;
    double h;
    double pl[2], pr[2], nl[2], nr[2];
  } const cases[] = {
      {"straight on", {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, 1, {0, 1}, {0, -1}, {10, 1}, {10, -1}},
      {"left turn", {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, 1, {0, 1}, {0, -1}, {9, 1}, {11, -1}},
      // Turning right the mitre runs the other way; the start corners are
      // swapped so that the sides do not cross.
      {"right turn", {0, 0, 0}, {10, 0, 0}, {10, -10, 0}, 1, {0, -1}, {0, 1}, {9, -1}, {11, 1}},
  };
  for (const Case& c : cases) {
    TraceCorners k;
    traceJointCorners(c.a, c.b, c.c, c.h, true, k);
    expectPoint(k.previousLeft, c.pl[0], c.pl[1], c.what);
    expectPoint(k.previousRight, c.pr[0], c.pr[1], c.what);
    expectPoint(k.newLeft, c.nl[0], c.nl[1], c.what);
    expectPoint(k.newRight, c.nr[0], c.nr[1], c.what);
  }
  TraceCorners k;
  traceEndCorners(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 5, 0), 0.5, true, k);
  expectPoint(k.previousLeft, -0.5, 0, "end start");
  expectPoint(k.newLeft, -0.5, 5, "end");
  expectPoint(k.newRight, 0.5, 5, "end");
}

}  // namespace
