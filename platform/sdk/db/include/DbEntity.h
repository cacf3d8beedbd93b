// Entities: drawing objects with geometry and the common properties
// (layer, colour, linetype, lineweight, plot style, transparency,
// visibility, material).
#pragma once

#include <memory>

#include "CmColor.h"
#include "DbObject.h"
#include "DbSubentId.h"
#include "Ge.h"
#include "GePoint3dArray.h"

class OdGeMatrix3d;
class OdGeExtents3d;
class OdGePlane;
class OdDbBlockTableRecord;
class OdDbEntity;
class OdGiWorldDraw;
class OdGiViewportDraw;
typedef OdSmartPtr<OdDbEntity> OdDbEntityPtr;
typedef OdArray<OdDbFullSubentPath> OdDbFullSubentPathArray;
#ifndef OD_RXOBJECTPTRARRAY_DEFINED
#define OD_RXOBJECTPTRARRAY_DEFINED
typedef OdArray<OdRxObjectPtr> OdRxObjectPtrArray;
#endif

class OdDbEntity : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbEntity);
  OdDbEntity();

  // Block table record that owns the entity.
  OdDbObjectId blockId() const { return ownerId(); }

  // ---- colour
  OdCmColor color() const { return m_color; }
  virtual OdResult setColor(const OdCmColor& color, bool doSubents = true);
  OdInt16 colorIndex() const { return m_color.colorIndex(); }
  virtual OdResult setColorIndex(OdUInt16 colorIndex, bool doSubents = true);
  OdCmEntityColor entityColor() const { return m_color.entityColor(); }

  // ---- layer
  OdString layer() const;
  OdDbObjectId layerId() const { return m_layerId; }
  // By name: the layer must exist (eKeyNotFound otherwise).
  virtual OdResult setLayer(const OdString& layerName, bool doSubents = true, bool allowHidden = false);
  virtual OdResult setLayer(OdDbObjectId layerId, bool doSubents = true, bool allowHidden = false);

  // ---- linetype
  OdString linetype() const;
  OdDbObjectId linetypeId() const { return m_linetypeId; }
  virtual OdResult setLinetype(const OdString& linetypeName, bool doSubents = true);
  virtual OdResult setLinetype(OdDbObjectId linetypeId, bool doSubents = true);
  double linetypeScale() const { return m_ltScale; }
  virtual OdResult setLinetypeScale(double scale, bool doSubents = true);

  // ---- lineweight, plot style, material, transparency, visibility
  OdDb::LineWeight lineWeight() const { return m_lineWeight; }
  virtual OdResult setLineWeight(OdDb::LineWeight weight, bool doSubents = true);
  OdString plotStyleName() const;
  OdDb::PlotStyleNameType getPlotStyleNameId(OdDbObjectId& id) const { id = m_plotStyleId; return m_plotStyleType; }
  virtual OdResult setPlotStyleName(const OdString& name, bool doSubents = true);
  virtual OdResult setPlotStyleName(OdDb::PlotStyleNameType type, OdDbObjectId id = OdDbObjectId::kNull,
                                    bool doSubents = true);
  OdString material() const;
  OdDbObjectId materialId() const { return m_materialId; }
  virtual OdResult setMaterial(const OdString& name, bool doSubents = true);
  virtual OdResult setMaterial(OdDbObjectId materialId, bool doSubents = true);
  OdCmTransparency transparency() const { return m_transparency; }
  virtual OdResult setTransparency(const OdCmTransparency& transparency, bool doSubents = true);
  OdDb::Visibility visibility() const { return m_visibility; }
  virtual OdResult setVisibility(OdDb::Visibility visibility, bool doSubents = true);
  bool castShadows() const { return m_shadows == OdDb::kShadowsCastAndReceive || m_shadows == OdDb::kShadowsCastOnly; }
  void setCastShadows(bool cast);
  bool receiveShadows() const { return m_shadows == OdDb::kShadowsCastAndReceive || m_shadows == OdDb::kShadowsReceiveOnly; }
  void setReceiveShadows(bool receive);

  // The database's current properties (CLAYER, CECOLOR, CELTYPE, CELTSCALE,
  // CELWEIGHT, CPLOTSTYLE, CMATERIAL, CETRANSPARENCY); the working database
  // when none is given.
  void setDatabaseDefaults(OdDbDatabase* pDb = nullptr, bool doSubents = false);
  virtual void subSetDatabaseDefaults(OdDbDatabase* pDb) {}
  // The common properties of another entity.
  void setPropertiesFrom(const OdDbEntity* pEntity, bool doSubents = true);

  // ---- geometry protocol
  // Transforms the entity; the base hands the matrix to subTransformBy.
  virtual OdResult transformBy(const OdGeMatrix3d& xform);
  virtual OdResult subTransformBy(const OdGeMatrix3d& xform);
  // A transformed copy; the default copies and transforms the copy.
  virtual OdResult getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const;
  virtual OdResult getGeomExtents(OdGeExtents3d& extents) const;
  // The entities this one breaks into (new objects, not in a database).
  virtual OdResult explode(OdRxObjectPtrArray& entitySet) const;
  virtual OdResult explodeToBlock(OdDbBlockTableRecord* pBlockRecord, OdDbObjectIdArray* pIds = nullptr);
  // Object-snap points of the mode (OdDb::OsnapMode) in world coordinates.
  // The selection marker is not used: every point of the entity for the
  // mode is given. Perpendicular and tangent points are seen from the last
  // point, nearest points from the pick point.
  virtual OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                                  const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                                  OdGePoint3dArray& snapPoints) const;
  // The same, with the ids of the geometry the points come from (none are
  // kept here: the list is left as it is).
  virtual OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                                  const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                                  OdGePoint3dArray& snapPoints, OdIntArray& geomIds) const;
  virtual OdResult getGripPoints(OdGePoint3dArray& gripPoints) const;
  virtual OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset);
  virtual OdResult getStretchPoints(OdGePoint3dArray& stretchPoints) const;
  virtual OdResult moveStretchPointsAt(const OdIntArray& indices, const OdGeVector3d& offset);
  // Points where this entity meets another, in world coordinates.
  virtual OdResult intersectWith(const OdDbEntity* pEntity, OdDb::Intersect intType, OdGePoint3dArray& points,
                                 OdInt32 thisGsMarker = 0, OdInt32 otherGsMarker = 0) const;
  virtual OdResult intersectWith(const OdDbEntity* pEntity, OdDb::Intersect intType, const OdGePlane& projPlane,
                                 OdGePoint3dArray& points, OdInt32 thisGsMarker = 0, OdInt32 otherGsMarker = 0) const;
  virtual OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const;
  virtual bool isPlanar() const;
  // Object coordinate system to world.
  virtual void getEcs(OdGeMatrix3d& ecs) const;
  // Prints the description through the class's OdDbEntityPE (DbEntityPE.h);
  // nothing without one.
  virtual void list() const;
  // ---- drawing
  // The entity's traits for drawing (colour, layer, linetype and scale,
  // lineweight, transparency, plot style, material); answers that it is an
  // entity, and invisible when it is.
  OdUInt32 setAttributes(OdGiDrawableTraits* pTraits) const override;
  // The world pass: nothing for an invisible entity; otherwise the traits
  // take the entity's properties and subWorldDraw draws it.
  bool worldDraw(OdGiWorldDraw* pWd) const override;
  void viewportDraw(OdGiViewportDraw* pVd) const override;
  bool isPersistent() const override { return isDBRO(); }
  // Draws the geometry in the entity's own terms (each kind overrides it);
  // a kind without a drawing of its own draws the pieces it explodes into.
  // Answers true when nothing is left for the viewport pass.
  virtual bool subWorldDraw(OdGiWorldDraw* pWd) const;
  virtual void subViewportDraw(OdGiViewportDraw* pVd) const;
  // Whether a drag may draw a copy of the entity instead of the entity
  // itself.
  virtual bool cloneMeForDragging() { return true; }
  void highlight(bool doIt = true) const { m_highlighted = doIt; }
  void unhighlight() const { m_highlighted = false; }
  bool isHighlighted() const { return m_highlighted; }

  // ---- subentities: faces, edges and vertices, named by paths and drawn
  // with graphics markers (the marker rules are in DbSubentId.h)
  // The paths of the subentities of the type at the marker, the pick point
  // (world) and the view's world-to-display matrix deciding where the
  // marker alone does not. With an insert stack (the ids from the
  // outermost block reference to the entity) the paths run through it.
  // eInvalidInput when nothing of the type is there.
  virtual OdResult getSubentPathsAtGsMarker(OdDb::SubentType type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                            const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& subentPaths,
                                            const OdDbObjectIdArray* pEntAndInsertStack = nullptr) const;
  // The markers the subentity draws with.
  virtual OdResult getGsMarkersAtSubentPath(const OdDbFullSubentPath& subPath, OdGsMarkerArray& gsMarkers) const;
  // The subentity as a new entity (a face as a region or body, an edge as
  // a curve, a vertex as a point), in world coordinates; null when the
  // path names none.
  virtual OdDbEntityPtr subentPtr(const OdDbFullSubentPath& path) const;
  // Highlights a subentity (the whole entity for OdDbFullSubentPath::kNull).
  void highlight(const OdDbFullSubentPath& subId, bool highlightAll = false) const;
  void unhighlight(const OdDbFullSubentPath& subId, bool highlightAll = false) const;
  // The subentities highlighted now, for the graphics to draw on top.
  OdDbFullSubentPathArray highlightedSubentPaths() const;

  // ---- filing
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;
  void copyFrom(const OdRxObject* pSource) override;
  OdResult audit(OdDbAuditInfo* pAuditInfo) override;

 protected:
  // Reads one common-property group; false when the code is not one.
  bool dxfInCommonItem(OdDbDxfFiler* pFiler, int code);
  // The colour index filed with the colour (see m_fileAci).
  OdInt16 fileColorIndex() const;

 private:
  OdCmColor m_color;
  OdDbObjectId m_layerId;
  OdDbObjectId m_linetypeId;
  OdDbObjectId m_materialId;
  OdDbObjectId m_plotStyleId;
  OdDb::PlotStyleNameType m_plotStyleType = OdDb::kPlotStyleNameByLayer;
  double m_ltScale = 1.0;
  OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLayer;
  OdDb::Visibility m_visibility = OdDb::kVisible;
  OdCmTransparency m_transparency;
  OdDb::ShadowFlags m_shadows = OdDb::kShadowsCastAndReceive;
  mutable bool m_highlighted = false;
  mutable std::shared_ptr<OdDbFullSubentPathArray> m_subentHighlight;
  // The colour index a file gave beside a true colour, for that true colour
  // (the nearest index of the true colour may differ from it).
  OdUInt8 m_fileAci = 0;
  OdUInt32 m_fileAciColor = 0;
  friend struct OdDbEntityInternals;
};

