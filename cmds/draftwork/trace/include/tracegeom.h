// The corners of wide-line traces: each segment's corners lie half the
// width to both sides of it, and consecutive segments meet in a mitred
// joint that is cut across at turns sharper than 135 degrees. All points
// are in one plane coordinate system (the UCS).
#pragma once

#include "GePoint3d.h"

struct TraceCorners {
  OdGePoint3d previousLeft, previousRight;  // start corners of the segment
  OdGePoint3d newLeft, newRight;            // its far corners
};

// The joint at b of segments a-b and b-c (half width h). With start the
// previous corners are first made the square start corners at a.
// previousLeft/Right come in (unless start) and go out after the crossing
// check, in the order a trace takes them.
void traceJointCorners(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, double h, bool start,
                       TraceCorners& corners);
// The square end at b of the last segment a-b; with start, also its square
// start at a.
void traceEndCorners(const OdGePoint3d& a, const OdGePoint3d& b, double h, bool start, TraceCorners& corners);
