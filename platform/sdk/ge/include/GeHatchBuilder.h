// Planar arrangement of tagged curves into boundary loops: gaps closed
// within a tolerance, curves split where they meet, faces found and their
// loops classified by nesting. Curves stay curves (arcs, ellipses, splines
// are split, never turned into polygons).
#pragma once

#include <memory>
#include <vector>

#include "GeCurve2dPtrArray.h"
#include "GeCurve3dPtrArray.h"
#include "GeDoubleArray.h"
#include "GeExtents2d.h"
#include "GeExtents3d.h"
#include "GeKnotVector.h"
#include "GePoint2dArray.h"
#include "OdArray.h"

typedef OdArray<void*, OdMemoryAllocator<void*>> OdVoidPtrArray;

// Polled while a builder evaluates; a true answer stops it.
class OdGeHatchInterrupt {
 public:
  virtual ~OdGeHatchInterrupt() = default;
  virtual bool isInterrupted() = 0;
};

// One closed loop of plane curves, for containment queries.
class OdGeHatchLoop {
 public:
  // Takes copies of the curves, which must chain end to start.
  explicit OdGeHatchLoop(const OdGeCurve2dPtrArray& curves);
  ~OdGeHatchLoop();
  OdGeHatchLoop(const OdGeHatchLoop&) = delete;
  OdGeHatchLoop& operator=(const OdGeHatchLoop&) = delete;

  // Box of the loop (z = 0).
  OdGeExtents3d boundBlock() const;
  // The other loop lies inside this one (touching allowed).
  bool contains(const OdGeHatchLoop& other) const;
  // 0 inside, 1 outside, 2 on the loop; distance is the distance from the
  // point to the loop.
  int pointLocation(const OdGePoint2d& point, double& distance) const;
  // Signed area, counter-clockwise positive.
  double area() const { return m_area; }
  const OdGePoint2dArray& polygon() const { return m_polygon; }
  int numCurves() const { return int(m_curves.size()); }
  const OdGeCurve2d* curveAt(int i) const { return m_curves[size_t(i)].get(); }

 private:
  std::vector<std::unique_ptr<OdGeCurve2d>> m_curves;
  OdGePoint2dArray m_polygon;  // fine polygon of the loop, for inside tests
  OdGeExtents2d m_box;
  double m_area;
};

class OdGeHatchBuilder {
 public:
  // For pointOnFace only.
  OdGeHatchBuilder();
  // hatchMode: loops for hatching (open chains are dropped); otherwise
  // open chains are reported too, with their closed flag clear.
  // gapTolerance: free ends closer than this are joined. tolerance: points
  // closer than this are one point.
  OdGeHatchBuilder(bool hatchMode, double gapTolerance, double tolerance);
  ~OdGeHatchBuilder();
  OdGeHatchBuilder(const OdGeHatchBuilder&) = delete;
  OdGeHatchBuilder& operator=(const OdGeHatchBuilder&) = delete;

  // ---- feeding (each curve carries the tag given)
  void addLineSeg(const OdGePoint2d& start, const OdGePoint2d& end, void* tag = nullptr);
  void addRay(const OdGePoint2d& base, const OdGeVector2d& direction, void* tag = nullptr);
  void addLine(const OdGePoint2d& base, const OdGeVector2d& direction, void* tag = nullptr);
  // Circular arc through three points.
  void addCirArc(const OdGePoint2d& start, const OdGePoint2d& middle, const OdGePoint2d& end, void* tag = nullptr);
  void addCircle(const OdGePoint2d& center, double radius, void* tag = nullptr);
  void addEllipArc(const OdGePoint2d& center, const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis,
                   double majorRadius, double minorRadius, double startAngle, double endAngle, void* tag = nullptr);
  void addNurb(int degree, bool rational, bool closed, bool periodic, const OdGePoint2dArray& controlPoints,
               const OdGeDoubleArray& weights, const OdGeKnotVector& knots, void* tag = nullptr);
  // Vertices with bulges (empty: all straight); a closed outline repeats
  // its first point.
  void addPolyline(const OdGePoint2dArray& points, const OdGeDoubleArray& bulges, void* tag = nullptr);
  // Any plane curve (copied).
  void addCurve(const OdGeCurve2d& curve, void* tag = nullptr);
  // Ready loops of space curves (their XY forms are used), one tag per
  // curve. The builder keeps copies; the caller deletes its curves.
  void addLoops(const std::vector<OdGeCurve3dPtrArray>& loops, const std::vector<OdVoidPtrArray>& tags);
  void addLoops(const OdArray<OdGeCurve3dPtrArray>& loops, const OdArray<OdVoidPtrArray>& tags);

  void setInterruptCallback(OdGeHatchInterrupt* interrupt) { m_interrupt = interrupt; }

  // ---- evaluation
  bool evaluateHatch();
  // Evaluation in steps: begin, more loops with addLoops, end.
  bool beginEvaluateHatch();
  bool endEvaluateHatch();
  // After a failed evaluation: true when it was interrupted.
  bool isBadHatch() const { return m_interrupted; }

  // ---- results (the caller deletes the curves)
  // All loops: per loop its curves, their tags, its type (0 external,
  // 1 outermost, 2 and more deeper islands) and whether it is closed.
  // Loops alternate in direction by nesting (external counter-clockwise).
  void getLoops(OdArray<OdGeCurve2dPtrArray>& loops, OdArray<OdVoidPtrArray>& tags, OdIntArray& types,
                OdBoolArray& closedFlags) const;
  // The same with every loop counter-clockwise.
  void getCountClockWiseLoops(OdArray<OdGeCurve2dPtrArray>& loops, OdArray<OdVoidPtrArray>& tags,
                              OdIntArray& types, OdBoolArray& closedFlags) const;
  // The loops of the face around the point: its outer loop first (type 0),
  // then its islands (type 1). 0 found, 1 outside every loop, 2 on a
  // curve, 3 failure. Only find method 0 exists.
  int getLoops(const OdGePoint2d& point, OdArray<OdGeCurve2dPtrArray>& loops, OdArray<OdVoidPtrArray>& tags,
               OdIntArray& types, int method = 0) const;
  // Extents of everything fed.
  void getGeoExtents(OdGeExtents2d& extents) const;

  // 0 inside the closed loop of curves, 2 on it, 1 outside.
  int pointOnFace(const OdGePoint2d& point, const OdGeCurve2dPtrArray& curves) const;

  static OdGeHatchLoop* createLoopFromCurve2ds(const OdGeCurve2dPtrArray& curves);
  // Sorts loop indices by nesting: loops inside no other (external), inside
  // exactly one (outermost), deeper (other). False when no loop is given.
  static bool sortLoops(const std::vector<OdGeHatchLoop*>& loops, OdIntArray& external, OdIntArray& outermost,
                        OdIntArray& other);
  static bool sortLoops(const OdArray<OdGeHatchLoop*>& loops, OdIntArray& external, OdIntArray& outermost,
                        OdIntArray& other);

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
  OdGeHatchInterrupt* m_interrupt;
  bool m_interrupted;
};
