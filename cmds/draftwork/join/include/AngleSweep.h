// Angles compared and swept counter-clockwise after both are brought into
// one turn (the dimension commands place angular and arc-length
// dimensions with them). Radians.
#pragma once

// The counter-clockwise sweep from a to b, in (0, 2π); 0 when the two are
// the same angle (within 5e-6).
double angleSweepCcw(double a, double b);
// Whether the two angles are the same within the tolerance, after each is
// brought into [0, 2π) (angles just below a full turn count as 0).
bool isSameAngle(double a, double b, double tolerance);
