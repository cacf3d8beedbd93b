// Feature control frames (geometric tolerances).
#pragma once

#include "DbEntity.h"

class OdDbDimStyleTableRecord;

class OdDbFcf : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbFcf);
  OdDbFcf();
  OdString text() const { return m_text; }
  void setText(const OdString& text);
  OdGePoint3d location() const { return m_location; }
  void setLocation(const OdGePoint3d& p);
  OdGeVector3d normal() const { return m_normal; }
  OdGeVector3d direction() const { return m_direction; }
  void setOrientation(const OdGeVector3d& normal, const OdGeVector3d& direction);
  OdDbObjectId dimensionStyle() const { return m_styleId; }
  void setDimensionStyle(const OdDbObjectId& id);
  // The style's values with this frame's overrides applied, and the
  // overrides set from the values that differ from the style.
  void getDimstyleData(OdDbDimStyleTableRecord* pRecord) const;
  void setDimstyleData(const OdDbDimStyleTableRecord* pRecord);
  // DIMSCALE as overridden here, and its override.
  double dimscale() const;
  void setDimscale(double scale);
  // Corners of the frame in world coordinates: top left, top right,
  // bottom right, bottom left of the whole frame. The location is the
  // middle of the left side of the first row; each row is twice the text
  // height (DIMTXT by DIMSCALE) high and each filled field as wide as its
  // text and the gap (DIMGAP) at both sides.
  void getBoundingPoints(OdGePoint3dArray& points) const;

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  void subSetDatabaseDefaults(OdDbDatabase* pDb) override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdString m_text;
  OdGePoint3d m_location;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGeVector3d m_direction = OdGeVector3d::kXAxis;
  bool m_hasNormal = false;
  OdDbObjectId m_styleId;
};
typedef OdSmartPtr<OdDbFcf> OdDbFcfPtr;
