// Associative dimensions: a dimension association object ties up to four
// definition points of a dimension to object-snap points of geometry
// (OdDbOsnapPointRef). It lives in the dimension's extension dictionary
// under "ACAD_DIMASSOC", is a persistent reactor of the dimension and of
// every object it refers to, and is filed as DIMASSOC.
#pragma once

#include "DbEnums.h"
#include "DbObject.h"
#include "DbSubentId.h"
#include "GePoint3d.h"

#define kOdDbDimAssocKey L"ACAD_DIMASSOC"

// A point of a dimension tied to an object snap of an entity.
class OdDbOsnapPointRef : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbOsnapPointRef);
  OdDbOsnapPointRef() = default;

  OdDb::OsnapMode osnapType() const { return m_osnapType; }
  void setOsnapType(OdDb::OsnapMode type) { m_osnapType = type; }
  // The entity the point snaps to (the last id) and its containers.
  void getIdPath(OdDbFullSubentPath& path) const { path = m_path; }
  void setIdPath(const OdDbFullSubentPath& path) { m_path = path; }
  // The second entity of an intersection snap.
  void getIntIdPath(OdDbFullSubentPath& path) const { path = m_intPath; }
  void setIntIdPath(const OdDbFullSubentPath& path) { m_intPath = path; }
  // Handles (hexadecimal) of the containers in an external reference.
  const OdStringArray& xrefHandles() const { return m_xrefHandles; }
  void setXrefHandles(const OdStringArray& handles) { m_xrefHandles = handles; }
  // Where a nearest snap lies on the curve: 0..1 along a line, the curve
  // parameter otherwise.
  double nearPointParam() const { return m_nearParam; }
  void setNearPointParam(double param) { m_nearParam = param; }
  // The point in world coordinates as last computed.
  OdGePoint3d point() const { return m_point; }
  void setPoint(const OdGePoint3d& point) { m_point = point; }
  bool hasLastPointRef() const { return m_hasLast; }
  void setHasLastPointRef(bool on) { m_hasLast = on; }

  // The snap point on the geometry now (nearest to the last point among
  // several); false when the entity does not open or gives no such point.
  bool evaluatePoint(OdGePoint3d& point) const;

  void copyFrom(const OdRxObject* source) override;

 private:
  OdDb::OsnapMode m_osnapType = OdDb::kOsModeEnd;
  OdDbFullSubentPath m_path;
  OdDbFullSubentPath m_intPath;
  OdStringArray m_xrefHandles;
  double m_nearParam = 0.0;
  OdGePoint3d m_point;
  bool m_hasLast = false;
};
typedef OdSmartPtr<OdDbOsnapPointRef> OdDbOsnapPointRefPtr;

class OdDbDimAssoc : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbDimAssoc);
  OdDbDimAssoc();

  // Which definition point a reference stands for, by dimension kind.
  enum PointType {
    kxline1Point = 0, kxline2Point = 1,                                        // aligned, rotated
    kOriginPoint = 0, kDefiningPoint = 1,                                      // ordinate
    kXline1Start = 0, kXline1End = 1, kXline2Start = 2, kXline2End = 3,        // two-line angular
    kVertexPoint = 2,                                                          // three-point angular
    kChordPoint = 0, kCenterPoint = 1, kFarChordPoint = 1,                     // radial, diametric
    kOverrideCenterPoint = 2, kAngLineStart = 2, kJogPoint = 3, kAngLineEnd = 3,
    kLeaderPoint = 0
  };
  enum AssocFlags { kFirstPointRef = 1, kSecondPointRef = 2, kThirdPointRef = 4, kFourthPointRef = 8 };
  enum RotatedDimType { kUnknown = 0, kParallel = 1, kPerpendicular = 2 };

  OdDbObjectId dimObjId() const { return m_dimId; }
  void setDimObjId(const OdDbObjectId& dimId);
  // Bits of the references held.
  int assocFlag() const;
  bool assocFlag(int pointIndex) const { return pointIndex >= 0 && pointIndex < 4 && !m_refs[pointIndex].isNull(); }
  // Keeps the references of the set bits (others are removed).
  void setAssocFlag(int flags);
  // A copy of the reference of a point (0..3), or null.
  OdDbOsnapPointRefPtr pointRef(int pointIndex) const;
  OdResult setPointRef(int pointIndex, const OdDbOsnapPointRef* pointRef);
  OdResult removePointRef(int pointIndex);
  RotatedDimType rotatedDimType() const { return m_rotatedType; }
  void setRotatedDimType(RotatedDimType type);
  bool isTransSpatial() const { return m_transSpatial; }
  void setTransSpatial(bool on);

  // Files this (new) association in the dimension's (or leader's) extension dictionary,
  // makes it a persistent reactor of the dimension and, when active, of
  // every object it refers to. An association the dimension had is
  // removed first. eNotThatKindOfClass when the id is neither a dimension nor a leader,
  // eAlreadyInDb when this association is in a drawing already.
  OdResult post(const OdDbObjectId& dimId, OdDbObjectId& dimAssocId, bool isActive = true);
  // The objects the references snap to (each once).
  void getDimAssocGeomIds(OdDbObjectIdArray& geomIds) const;
  bool isAllGeomErased() const;
  // Moves the dimension's definition points to the snap points of the
  // geometry (and the references' last points along, when this is open for
  // writing); with update the dimension's block is made again.
  OdResult updateDimension(bool update = true, bool skipReactors = false);
  // Unties the dimension: the reactor links go and the association is
  // erased (open for writing).
  OdResult removeAssociativity(bool force = true);

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdDbObjectId m_dimId;
  OdDbOsnapPointRefPtr m_refs[4];
  RotatedDimType m_rotatedType = kUnknown;
  bool m_transSpatial = false;
};
typedef OdSmartPtr<OdDbDimAssoc> OdDbDimAssocPtr;
