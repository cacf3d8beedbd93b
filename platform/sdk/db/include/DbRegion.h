// Bodies of the solid modeller: regions (bounded planar areas), 3D solids
// and bodies (any other boundary representation). Their geometry lives in
// the modeller library; what the drawing file holds of them (the ACIS data)
// is kept as read while the body is unchanged, so it is written back as it
// came.
#pragma once

#include <memory>

#include "DbEntity.h"
#include "GeDoubleArray.h"
#include "GePoint2d.h"
#include "GeVector2d.h"

class OdGePlane;
class OdGeExtents3d;
class OdDbRegion;
class OdDb3dSolid;
class OdMdBody;
struct OdDbModelerData;
typedef OdSmartPtr<OdDbRegion> OdDbRegionPtr;
typedef OdSmartPtr<OdDb3dSolid> OdDb3dSolidPtr;
typedef OdArray<OdDbEntityPtr> OdDbEntityPtrArray;

namespace OdDb {
enum BoolOperType { kBoolUnite = 0, kBoolIntersect = 1, kBoolSubtract = 2 };
}  // namespace OdDb

class OdDbModelerGeometryEntity : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbModelerGeometryEntity);
  OdDbModelerGeometryEntity();
  ~OdDbModelerGeometryEntity() override;

  // True when the entity holds no body.
  bool isNull() const;
  // The body; the ACIS data as read is mapped on first use. Null when the
  // data holds nothing the modeller can map.
  const OdMdBody& body() const;
  // Replaces the body (the data as read is dropped).
  void setBody(const OdMdBody& body);
  // Whether the data as read is mapped completely (a body that is only
  // partly mapped draws and measures what is mapped, and refuses changes
  // that would lose the rest).
  bool isFullyMapped() const;
  // The modeller data as the drawing file holds it: ACIS text lines (SAT)
  // for the releases 2000 to 2010, binary data (SAB) from release 2013;
  // either form is made from the other or from the body when needed.
  OdResult getSatLines(OdArray<OdString>& lines) const;
  OdResult getSab(OdBinaryData& data) const;
  // Takes a SAT text or SAB image (eInvalidInput when it cannot be read).
  OdResult setAcisData(const OdBinaryData& satOrSab);

  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  bool isPlanar() const override;
  OdResult subTransformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  // Solids and bodies break into regions (planar faces) and bodies (the
  // others); a region of one face into its boundary curves, a region of
  // several faces into one region per face.
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;

  OdResult getSubentPathsAtGsMarker(OdDb::SubentType type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                    const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& subentPaths,
                                    const OdDbObjectIdArray* pEntAndInsertStack = nullptr) const override;
  OdResult getGsMarkersAtSubentPath(const OdDbFullSubentPath& subPath, OdGsMarkerArray& gsMarkers) const override;
  OdDbEntityPtr subentPtr(const OdDbFullSubentPath& path) const override;

  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

  // ---- for the modeller's own sources
  OdDbModelerData& modelerData() const;

 protected:
  std::unique_ptr<OdDbModelerData> m_md;
};

class OdDbRegion : public OdDbModelerGeometryEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbRegion);
  OdDbRegion();

  // One region per closed loop of the curves (lines, arcs, circles,
  // ellipses, splines, polylines): closed curves are loops of their own,
  // open ones are joined end to end in the order given. Curves that form
  // no closed loop are passed over. eOk with the regions (none when no loop
  // closes); eInvalidInput for an object that is not a curve;
  // eNotPlanar for a loop out of plane; eGeneralModelingFailure for a loop
  // that crosses itself.
  static OdResult createFromCurves(const OdRxObjectPtrArray& curveSegments, OdRxObjectPtrArray& regions);

  OdResult getArea(double& area) const;
  OdResult getPerimeter(double& perimeter) const;
  // Area properties in the coordinate system of the origin and axes, which
  // must lie in the region's plane (eInvalidInput otherwise).
  OdResult getAreaProp(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                       double& perimeter, double& area, OdGePoint2d& centroid, double momInertia[2],
                       double& prodInertia, double prinMoments[2], OdGeVector2d prinAxes[2], double radiiGyration[2],
                       OdGePoint2d& extentsLow, OdGePoint2d& extentsHigh) const;
  OdResult getNormal(OdGeVector3d& normal) const;
  using OdDbModelerGeometryEntity::getPlane;
  OdResult getPlane(OdGePlane& plane) const;
  // Combines the other region (of the same plane) into this one; the other
  // region is left empty.
  OdResult booleanOper(OdDb::BoolOperType operation, OdDbRegion* otherRegion);
  int numFaces() const;
};

class OdDb3dSolid : public OdDbModelerGeometryEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDb3dSolid);
  OdDb3dSolid();

  // ---- primitives, centred on the origin (see the modeller for the shapes)
  virtual OdResult createBox(double xLen, double yLen, double zLen);
  virtual OdResult createFrustum(double height, double xRadius, double yRadius, double topXRadius);
  virtual OdResult createSphere(double radius);
  virtual OdResult createTorus(double majorRadius, double minorRadius);
  virtual OdResult createWedge(double xLen, double yLen, double zLen);
  virtual OdResult createPyramid(double height, int sides, double radius, double topRadius = 0.0);
  // ---- from profiles
  virtual OdResult extrude(const OdDbRegion* region, double height, double taperAngle = 0.0);
  virtual OdResult revolve(const OdDbRegion* region, const OdGePoint3d& axisPoint, const OdGeVector3d& axisDir,
                           double angleOfRevolution);

  // ---- changing
  // Combines the other solid into this one; the other solid is left empty.
  virtual OdResult booleanOper(OdDb::BoolOperType operation, OdDb3dSolid* solid);
  virtual OdResult checkInterference(const OdDb3dSolid* otherSolid, bool createNewSolid, bool& solidsInterfere,
                                     OdDb3dSolidPtr& commonVolumeSolid) const;
  // Rounds the edges with a radius each; the setbacks are taken and not
  // used (the fillets run the whole edge).
  virtual OdResult filletEdges(const OdArray<OdDbSubentId*>& edgeSubentIds, const OdGeDoubleArray& radius,
                               const OdGeDoubleArray& startSetback, const OdGeDoubleArray& endSetback);
  // Bevels the edges of the base face: baseDist on the base face,
  // otherDist on the other face of each edge.
  virtual OdResult chamferEdges(const OdArray<OdDbSubentId*>& edgeSubentIds, const OdDbSubentId& baseFaceSubentId,
                                double baseDist, double otherDist);

  // ---- measuring
  virtual OdResult getMassProp(double& volume, OdGePoint3d& centroid, double momInertia[3], double prodInertia[3],
                               double prinMoments[3], OdGeVector3d prinAxes[3], double radiiGyration[3],
                               OdGeExtents3d& extents) const;
  // The surface area.
  virtual OdResult getArea(double& area) const;

  // ---- creation history
  bool recordHistory() const { return m_recordHistory; }
  OdResult setRecordHistory(bool record);
  bool showHistory() const { return m_showHistory; }
  OdResult setShowHistory(bool show);
  // The solid's history object (group 350 of the drawing file).
  OdDbObjectId historyId() const { return m_historyId; }
  void setHistoryId(const OdDbObjectId& id);

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  bool m_recordHistory = false;
  bool m_showHistory = false;
  OdDbObjectId m_historyId;
};

// Drops the creation history of a 3D solid: its history object is erased
// and the solid records no history. eNotApplicable for other entities.
OdResult oddbClearHistory(OdDbEntity* pEntity);

class OdDbBody : public OdDbModelerGeometryEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbBody);
  OdDbBody();

  // Reads a SAT file: one region, 3D solid or body per body of the file
  // (new entities, not in a database).
  static OdResult acisIn(const OdString& fileName, OdDbEntityPtrArray& entities);
  // Writes the bodies of the entities (regions, solids, bodies; others are
  // passed over) as one SAT file of version 7.0.
  static OdResult acisOut(const OdString& fileName, const OdDbEntityPtrArray& entities, OdUInt32 typeVer = 0);
};
typedef OdSmartPtr<OdDbBody> OdDbBodyPtr;
