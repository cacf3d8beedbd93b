// Modeller bodies: the boundary representation behind regions, 3D solids
// and bodies. A body is an immutable value: every operation makes a new
// body and leaves the old one as it was, so an entity can keep its body
// for undo and share it with copies.
//
// Faces, edges and vertices are numbered from 1 in a fixed order of the
// body (the order of its boundary traversal); the numbers hold until the
// body changes. The kernel types stay behind this header.
#pragma once

#include <memory>
#include <vector>

#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GeVector2d.h"
#include "GeVector3d.h"
#include "OdResult.h"

class OdGeCurve3d;

// Area properties of a region in a coordinate system of its plane.
// Moments and the product of inertia are taken about the system's axes;
// principal moments and axes about the centroid.
struct OdMdAreaProps {
  double area = 0.0;
  double perimeter = 0.0;
  OdGePoint2d centroid;
  double momInertia[2] = {0.0, 0.0};  // about the x axis (integral of y^2), about the y axis
  double prodInertia = 0.0;           // integral of x*y
  double prinMoments[2] = {0.0, 0.0};
  OdGeVector2d prinAxes[2];
  double radiiGyration[2] = {0.0, 0.0};
  OdGePoint2d extentsLow, extentsHigh;
};

// Mass properties of a solid of density 1 in world coordinates. Moments
// and products about the world axes through the origin; principal moments
// and axes about the centroid.
struct OdMdMassProps {
  double volume = 0.0;
  OdGePoint3d centroid;
  double momInertia[3] = {0.0, 0.0, 0.0};
  double prodInertia[3] = {0.0, 0.0, 0.0};  // xy, yz, zx
  double prinMoments[3] = {0.0, 0.0, 0.0};
  OdGeVector3d prinAxes[3];
  double radiiGyration[3] = {0.0, 0.0, 0.0};
  OdGeExtents3d extents;
};

// Triangles of one face for shaded display.
struct OdMdMesh {
  std::vector<OdGePoint3d> points;
  std::vector<OdGeVector3d> normals;  // one per point
  std::vector<int> triangles;         // three point indexes each, counter-clockwise seen from outside
};

class OdMdBody {
 public:
  enum Kind {
    kEmpty = 0,
    kRegion = 1,  // planar faces in one plane
    kSolid = 2,   // closed volumes
    kSheet = 3,   // faces that bound no volume
    kWire = 4     // edges only
  };
  enum BoolOp { kUnion = 0, kIntersect = 1, kSubtract = 2 };
  enum SubentKind { kFace = 1, kEdge = 2, kVertex = 3 };

  OdMdBody();
  ~OdMdBody();
  OdMdBody(const OdMdBody&);
  OdMdBody& operator=(const OdMdBody&);

  bool isNull() const;
  Kind kind() const;
  // A number that changes with every new body (not with copies).
  unsigned long long serial() const;

  // ---- making
  // One region per closed loop: each loop is its curves in order, end to
  // end. eNotPlanar when a loop does not lie in one plane,
  // eCurveEndsMustBeAttached when its curves do not meet end to end,
  // eDegenerateGeometry for a loop that encloses no area. The normal, when
  // given, orients the regions (else the loop's own plane normal is
  // turned towards positive z, x, y).
  static OdResult regionFromLoop(const std::vector<const OdGeCurve3d*>& loop, const OdGeVector3d* normal,
                                 OdMdBody& region);
  // Regions from curves in any order and direction: every closed chain of
  // them (the curves meeting end to end) becomes a region; curves that
  // close no chain are passed over. Errors as above, for the first loop
  // that fails.
  static OdResult regionsFromCurves(const std::vector<const OdGeCurve3d*>& curves, const OdGeVector3d* normal,
                                    std::vector<OdMdBody>& regions);
  static OdResult box(double xLen, double yLen, double zLen, OdMdBody& body);
  // A frustum about the z axis from z = -height/2 to height/2: an
  // elliptical base of radii (xRadius, yRadius) and a top whose x radius
  // is topXRadius (the y radius in proportion). Equal radii make a
  // cylinder, a zero top a cone.
  static OdResult frustum(double height, double xRadius, double yRadius, double topXRadius, OdMdBody& body);
  static OdResult sphere(double radius, OdMdBody& body);
  // A torus about the z axis; a tube radius above the major radius makes
  // the self-touching form, a negative major radius the lemon form.
  static OdResult torus(double majorRadius, double minorRadius, OdMdBody& body);
  // A wedge over the box of the sizes about the origin, sloping from the
  // top of the -x side down to the bottom of the +x side.
  static OdResult wedge(double xLen, double yLen, double zLen, OdMdBody& body);
  // A pyramid about the z axis, from z = -height/2 to height/2, with the
  // number of sides, the radius of the base's circumscribed circle and the
  // top's (0 for a point).
  static OdResult pyramid(double height, int sides, double radius, double topRadius, OdMdBody& body);
  // A region swept along its normal by height, the sides tapered by the
  // angle (radians, positive narrows).
  static OdResult extrude(const OdMdBody& region, double height, double taperAngle, OdMdBody& solid);
  // A region swept along a direction.
  static OdResult extrudeAlong(const OdMdBody& region, const OdGeVector3d& direction, OdMdBody& solid);
  // A region turned about an axis by the angle (radians).
  static OdResult revolve(const OdMdBody& region, const OdGePoint3d& axisPoint, const OdGeVector3d& axisDir,
                          double angle, OdMdBody& solid);

  // ---- changing (the result is a new body)
  // Union, intersection or subtraction; regions only with regions of the
  // same plane (eNotPlanar otherwise), solids with solids.
  OdResult booleanOper(BoolOp op, const OdMdBody& other, OdMdBody& result) const;
  // Whether two solids share volume; the common volume when asked.
  OdResult interferes(const OdMdBody& other, bool& interfere, OdMdBody* common) const;
  OdResult transformed(const OdGeMatrix3d& xform, OdMdBody& result) const;
  // Rounds the edges (numbers as above) with a radius each.
  OdResult filletEdges(const std::vector<int>& edges, const std::vector<double>& radii, OdMdBody& result) const;
  // Bevels the edges: the distance on the base face and on the other face.
  OdResult chamferEdges(const std::vector<int>& edges, int baseFace, double baseDist, double otherDist,
                        OdMdBody& result) const;

  // ---- topology
  int numFaces() const;
  int numEdges() const;
  int numVertices() const;
  // Edges bounding a face (outer boundary first); faces meeting at an
  // edge; edges ending at a vertex; the vertices of an edge.
  std::vector<int> faceEdges(int face) const;
  std::vector<int> edgeFaces(int edge) const;
  std::vector<int> vertexEdges(int vertex) const;
  std::vector<int> vertexFaces(int vertex) const;
  std::vector<int> edgeVertices(int edge) const;
  // The edge as a bounded curve the caller deletes (null for a
  // degenerate edge): line segments, circular and elliptical arcs, NURBS.
  OdGeCurve3d* edgeCurve(int edge) const;
  OdGePoint3d vertexPoint(int vertex) const;
  // A face alone as a body: a region when it is planar, a sheet otherwise.
  OdResult faceBody(int face, OdMdBody& body) const;
  // The faces of a body each as a body (explode of solids and multi-face
  // regions), and the edges as curves.
  OdResult separateFaces(std::vector<OdMdBody>& faces) const;
  // The separate pieces of a body (disjoint regions or lumps).
  OdResult separateLumps(std::vector<OdMdBody>& lumps) const;
  bool facePlane(int face, OdGePoint3d& origin, OdGeVector3d& normal) const;
  // Closest distance from a point to an edge, face or vertex.
  double distanceTo(SubentKind kind, int index, const OdGePoint3d& point) const;

  // ---- measuring
  // The plane of a region: a point on it and the normal.
  OdResult regionPlane(OdGePoint3d& origin, OdGeVector3d& normal) const;
  // eInvalidInput when the axes do not lie in the region's plane.
  OdResult areaProps(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                     OdMdAreaProps& props) const;
  double area() const;       // of all faces
  double perimeter() const;  // length of all edges
  OdResult massProps(OdMdMassProps& props) const;
  OdResult extents(OdGeExtents3d& ext) const;

  // ---- display
  // Points along an edge within the deviation of the curve.
  OdResult edgePoints(int edge, double deviation, std::vector<OdGePoint3d>& points) const;
  // Lines of constant parameter over a curved face, count in each
  // direction (none on planes).
  OdResult faceIsolines(int face, int count, std::vector<std::vector<OdGePoint3d>>& lines) const;
  OdResult faceMesh(int face, double deviation, OdMdMesh& mesh) const;

  // ---- kernel access for the modeller's own sources
  struct Impl;
  const Impl* impl() const { return m_impl.get(); }
  explicit OdMdBody(std::shared_ptr<const Impl> impl);

 private:
  std::shared_ptr<const Impl> m_impl;
};
