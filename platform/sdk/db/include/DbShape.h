// Shapes: one named symbol of a compiled shape file that the drawing has
// loaded as a shape-file text style, placed at a position with a size
// (its height), a rotation, a width factor and an obliquing angle.
#pragma once

#include "DbEntity.h"

class OdDbShape : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbShape);
  OdDbShape();

  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  double size() const { return m_size; }
  void setSize(double size);
  double rotation() const { return m_rotation; }
  void setRotation(double angle);
  double widthFactor() const { return m_widthFactor; }
  void setWidthFactor(double factor);
  double oblique() const { return m_oblique; }
  void setOblique(double angle);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

  // The shape's name as its file spells it (empty before one is set).
  OdString name() const { return m_name; }
  // Finds the shape among the drawing's shape-file styles (names compared
  // ignoring case) and takes its number and style. eNoDatabase outside a
  // drawing, eKeyNotFound when no loaded shape file holds the name.
  OdResult setName(const OdString& name);
  OdInt16 shapeNumber() const { return m_number; }
  void setShapeNumber(OdInt16 number);
  OdDbObjectId styleId() const { return m_styleId; }
  void setStyleId(const OdDbObjectId& id);

  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdResult readFields(OdDbDxfFiler* pFiler);
  void writeFields(OdDbDxfFiler* pFiler) const;
  // The shape's strokes in world coordinates (empty without its file).
  void strokes(std::vector<std::vector<OdGePoint3d>>& out) const;

  OdGePoint3d m_position;
  double m_size = 1.0;
  double m_rotation = 0.0;
  double m_widthFactor = 1.0;
  double m_oblique = 0.0;
  double m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdString m_name;
  OdInt16 m_number = 0;
  OdDbObjectId m_styleId;
};
typedef OdSmartPtr<OdDbShape> OdDbShapePtr;

// The shapes of a shape-file style: number and name in the file's order;
// false when the style is no shape file or its file cannot be found.
bool oddbShapeNames(const OdDbObjectId& styleId, std::vector<std::pair<int, OdString>>& names);
