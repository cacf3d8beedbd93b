// Internal helpers shared by the conveyor nodes.
#pragma once

#include <vector>

#include "GeMatrix3d.h"
#include "GiConveyorGeometry.h"
#include "GiHLRemover.h"
#include "GiLinetyper.h"
#include "GiOrthoClipper.h"
#include "GiPerspectivePreprocessor.h"
#include "GiXform.h"

// A point through a matrix, divided by w when the matrix has a perspective row.
OdGePoint3d odgiTransformPoint(const OdGeMatrix3d& m, const OdGePoint3d& p, bool perspective);
OdGiXformPtr odgiCreateXform();
OdGiLinetyperPtr odgiCreateLinetyper();

// Points along a curve so no chord strays more than dev from it (at least
// minSegs segments).
void odgiTessellateCurve(const OdGeCurve3d& curve, double t0, double t1, double dev, std::vector<OdGePoint3d>& out,
                         int minSegs = 1);
// Number of chords for an arc of this radius and sweep to stay within dev.
int odgiArcSegments(double radius, double sweep, double dev);
// A deviation a node uses: its deviation object's, else the context's eye
// deviation, else fallback.
double odgiNodeDeviation(const OdGiDeviation* dev, const OdGiConveyorContext* ctx, OdGiDeviationType type,
                         const OdGePoint3d& p, double fallback);
