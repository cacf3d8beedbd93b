// The plain functions the module exports for other programs: move, copy,
// rotate and scale the objects of a host selection set without running
// the commands, or run the interactive parts of COPY and MOVE on a set the
// caller holds. The set stays the caller's, except that procTCYD frees it
// once a base point was given.
#pragma once

#include "resbuf.h"

#define HX_TRANSFORM_EXPORT extern "C" __attribute__((visibility("default")))

// By to - from (WCS, no conversion).
HX_TRANSFORM_EXPORT void mocoroMove(const OdInt32* selectionSet, const double* from, const double* to);
// Copies by to - from into the current space.
HX_TRANSFORM_EXPORT void mocoroCopy(const OdInt32* selectionSet, const double* from, const double* to);
// About the UCS Z axis through the base point (UCS, overwritten with its
// WCS coordinates).
HX_TRANSFORM_EXPORT void mocoroRotate(const OdInt32* selectionSet, double* base, double angle);
// Uniformly about the base point (UCS, overwritten with its WCS
// coordinates).
HX_TRANSFORM_EXPORT void mocoroScale(const OdInt32* selectionSet, double* base, double factor);
// COPY's base-point prompt loop on the set.
HX_TRANSFORM_EXPORT void procNCopy(const OdInt32* selectionSet);
// MOVE's base point and second point on the set; 5100 after the base
// point (the set is then freed), else the status of the base-point input.
HX_TRANSFORM_EXPORT int procTCYD(const OdInt32* selectionSet);
