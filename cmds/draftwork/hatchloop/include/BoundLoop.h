// One closed boundary found or loaded by the loop builders: its shape (2D
// curves, a polyline, or the outline of a text-like object), the hatch loop
// type it gets, the objects it was made from, the entities that show it in
// the drawing, and its seed point.
#pragma once

#include <vector>

#include "DbObjectId.h"
#include "GeCurve2dPtrArray.h"
#include "GeDoubleArray.h"
#include "GePoint2d.h"
#include "GePoint2dArray.h"
#include "GeVector3d.h"
#include "OdArray.h"

class OdDbEntity;
class OdDbHatch;
class OdGeHatchLoop;
class CHxHatchLoopBuilder;
struct BLDeferredEntity;
class OdRxObject;
template <class T> class OdSmartPtr;
typedef OdSmartPtr<OdRxObject> OdRxObjectPtr;

class CHxBoundLoop {
 public:
  // Each form takes over the pointers it is given.
  CHxBoundLoop(OdInt32 loopType, OdGeCurve2dPtrArray* edges, OdIntArray* edgeTypes);
  CHxBoundLoop(OdInt32 loopType, BLDeferredEntity* textSource);
  CHxBoundLoop(OdInt32 loopType, OdGePoint2dArray* vertices, OdGeDoubleArray* bulges);
  ~CHxBoundLoop();
  CHxBoundLoop(const CHxBoundLoop&) = delete;
  CHxBoundLoop& operator=(const CHxBoundLoop&) = delete;

  bool isSameAs(const CHxBoundLoop* other) const;
  // New curves for the loop's shape, appended; true when out is not empty.
  bool getCurves(const OdGeVector3d& normal, OdGeCurve2dPtrArray& out) const;
  OdGeHatchLoop* toHatchLoop(const OdGeVector3d& normal) const;
  // The loop as new entities in the plane of the normal at the elevation:
  // separate curves, or one polyline with asPolyline.
  bool makeBoundaryEntities(const OdGeVector3d& normal, bool asPolyline, OdArray<OdDbEntity*>& out,
                            double elevation) const;
  // Writes the loop into the hatch at index (negative: appended). mode is
  // what the loop is associated with (0 its sources, 1 boundary polylines,
  // 2 a region; lowered when those cannot be made); ids collects the
  // associated ids.
  bool writeToHatch(OdDbHatch* hatch, CHxHatchLoopBuilder* builder, int index, int* mode, OdDbObjectIdArray& ids);

  OdInt32 m_loopType;
  OdGeCurve2dPtrArray* m_edges = nullptr;
  OdIntArray* m_edgeTypes = nullptr;
  OdGePoint2dArray* m_vertices = nullptr;
  OdGeDoubleArray* m_bulges = nullptr;
  BLDeferredEntity* m_textSource = nullptr;
  OdDbObjectIdArray m_assocIds;
  OdDbObjectIdArray m_boundaryEntityIds;
  OdGePoint2d m_seedPoint;
  OdInt32 m_active = 1;
  OdInt32 m_closed = 1;

  bool hasEdges() const { return m_edges && !m_edges->isEmpty(); }
  bool isTextBox() const { return (m_loopType & 8) != 0; }
};

// Positions of the active loops equal to the loop, in vector order.
int findEqualLoops(const std::vector<CHxBoundLoop*>& loops, const CHxBoundLoop* loop, std::vector<size_t>& positions);

// An angle reduced into [0, 2π].
double normalizeLoopAngle(double angle);
