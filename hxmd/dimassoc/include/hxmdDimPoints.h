// The defining points of an associated dimension or leader, one per
// association point index: read out, written back keeping the
// dimension's layout (a common displacement moves the whole dimension),
// and the chord points of radial and diametric dimensions taken from the
// circle they measure.
#pragma once

#include "GePoint3d.h"

class OdDbDimAssoc;
class OdDbEntity;

struct DimPointSet {
  OdGePoint3d points[4];
  OdGePoint3d& operator[](int i) { return points[i]; }
  const OdGePoint3d& operator[](int i) const { return points[i]; }
};

void captureDimPoints(const OdDbDimAssoc* association, DimPointSet& points);
// The same from an object (a dimension or leader; zeros for any other).
void captureDimPointsOf(const OdDbEntity* object, DimPointSet& points);
void applyDimPoints(const DimPointSet& points, const OdDbDimAssoc* association);
// Writes the points into an object open for write.
void applyDimPointsTo(const DimPointSet& points, OdDbEntity* object);
void recomputeRadialChords(DimPointSet& points, const OdDbDimAssoc* association);
