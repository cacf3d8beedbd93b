// What the commands read of a selection the way the dimension commands do:
// the points at which a member of a selection set was selected, and the
// near parameter of a point on an entity.
#pragma once

#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "resbuf.h"

class OdDbEntity;

// How a member was selected (method: 0 non-graphical, 1 pick, 2 window or
// window polygon, 3 crossing or crossing polygon, 4 fence, 5 subentity) and
// the points of that selection appended in world coordinates: the picked
// point; for a fence the first point of each crossing; for a window or
// crossing given by four points the crossings of the member with that
// closed outline, seen along the view direction. Nothing is appended for
// other methods or when the selection cannot be read (method then 0).
void getSelectionPickPoints(const ads_name set, long index, OdGePoint3dArray& points, int& method);

// The curve parameter of the entity's point nearest to the point; for a
// line divided by its end parameter (0 at the start, 1 at the end); 0 when
// the entity is not a curve.
double nearParameterOnEntity(const OdGePoint3d& point, const OdDbEntity* entity);
