// Viewports of paper space layouts.
#pragma once

#include "DbDxfItem.h"
#include "DbEnums.h"
#include "DbEntity.h"
#include "GePoint2d.h"

class OdDbViewport : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbViewport);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbViewport();

  OdGePoint3d centerPoint() const { return m_center; }
  void setCenterPoint(const OdGePoint3d& p);
  double width() const { return m_width; }
  void setWidth(double w);
  double height() const { return m_height; }
  void setHeight(double h);
  // Status: 0 off, -1 on but outside the screen, n > 0 on (stack order).
  OdInt16 status() const { return m_status; }
  bool isOn() const { return m_status != 0 && (m_flags & 0x20000) == 0; }
  void setOn();
  void setOff();
  OdInt16 number() const { return m_id; }
  OdGePoint2d viewCenter() const { return m_viewCenter; }
  void setViewCenter(const OdGePoint2d& p);
  double viewHeight() const { return m_viewHeight; }
  void setViewHeight(double h);
  OdGePoint3d viewTarget() const { return m_target; }
  void setViewTarget(const OdGePoint3d& p);
  OdGeVector3d viewDirection() const { return m_direction; }
  void setViewDirection(const OdGeVector3d& v);
  double twistAngle() const { return m_twist; }
  void setTwistAngle(double a);
  double lensLength() const { return m_lens; }
  void setLensLength(double l);
  OdInt32 viewportFlags() const { return m_flags; }
  bool isLocked() const { return (m_flags & 0x4000) != 0; }
  void setLocked();
  void setUnlocked();
  // Paper units per model unit.
  double customScale() const { return m_viewHeight > 0 ? m_height / m_viewHeight : 1.0; }
  void setCustomScale(double scale);
  OdInt16 standardScale() const { return m_stdScale; }
  void setStandardScale(OdInt16 s);
  void freezeLayersInViewport(const OdDbObjectIdArray& ids);
  void thawLayersInViewport(const OdDbObjectIdArray& ids);
  bool isLayerFrozenInViewport(const OdDbObjectId& id) const { return m_frozen.contains(id); }
  void getFrozenLayerList(OdDbObjectIdArray& ids) const { ids = m_frozen; }
  OdDbObjectId nonRectClipEntityId() const { return m_clipId; }
  void setNonRectClipEntityId(const OdDbObjectId& id);
  bool isNonRectClipOn() const { return (m_flags & 0x10000) != 0; }
  void setNonRectClipOn();
  void setNonRectClipOff();
  OdString annotationScaleName() const { return m_annoScale; }
  void setAnnotationScaleName(const OdString& name);
  // Legacy render mode (OdDbAbstractViewTableRecord::RenderMode) and the
  // visual style the viewport shows the drawing with.
  OdInt16 renderMode() const;
  void setRenderMode(OdInt16 mode);
  OdDbObjectId visualStyle() const;
  void setVisualStyle(const OdDbObjectId& id);

  // The viewport's own coordinate system: origin and axes in world
  // coordinates, one of the six orthographic systems of the base UCS, or a
  // named UCS record; the elevation; and whether the system is saved with
  // the viewport (it becomes the current one when the viewport does).
  void getUcs(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const;
  // eInvalidInput for axes of zero length or not at right angles.
  OdResult setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);
  // eInvalidInput for kNonOrthoView, a value out of range or a base UCS
  // that does not open.
  OdResult setUcs(OdDb::OrthographicView view);
  // The open error, or eInvalidInput for an id that is no UCS record.
  OdResult setUcs(const OdDbObjectId& ucsId);
  OdResult setUcsToWorld();
  bool isUcsOrthographic(OdDb::OrthographicView& view) const;
  OdDbObjectId ucsName() const { return m_ucsName; }
  OdDbObjectId baseUcs() const { return m_baseUcs; }
  void setBaseUcs(const OdDbObjectId& ucsId);
  double elevation() const { return m_elevation; }
  void setElevation(double elevation);
  bool isUcsSavedWithViewport() const { return m_ucsPerViewport; }
  void setUcsPerViewport(bool on);

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdGePoint3d m_center;
  double m_width = 0.0, m_height = 0.0;
  OdInt16 m_status = 1, m_id = 2;
  OdGePoint2d m_viewCenter;
  double m_viewHeight = 1.0;
  OdGePoint3d m_target;
  OdGeVector3d m_direction = OdGeVector3d::kZAxis;
  double m_twist = 0.0, m_lens = 50.0;
  OdInt32 m_flags = 0;
  OdInt16 m_stdScale = 0;
  OdDbObjectIdArray m_frozen;
  OdDbObjectId m_clipId;
  OdString m_annoScale;
  OdGePoint3d m_ucsOrigin;
  OdGeVector3d m_ucsX = OdGeVector3d::kXAxis;
  OdGeVector3d m_ucsY = OdGeVector3d::kYAxis;
  OdInt16 m_orthoType = 0;
  OdDbObjectId m_ucsName;
  OdDbObjectId m_baseUcs;
  double m_elevation = 0.0;
  bool m_ucsPerViewport = true;
  OdDbDxfItemArray m_extra;  // further view settings, kept as read
};
typedef OdSmartPtr<OdDbViewport> OdDbViewportPtr;
