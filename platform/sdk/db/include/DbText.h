// Single-line text.
#pragma once

#include "DbEntity.h"
#include "GePoint2d.h"

class OdDbText : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbText);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbText();

  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  OdGePoint3d alignmentPoint() const { return m_alignment; }
  void setAlignmentPoint(const OdGePoint3d& p);
  bool isDefaultAlignment() const { return m_hmode == OdDb::kTextLeft && m_vmode == OdDb::kTextBase; }
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  double oblique() const { return m_oblique; }
  void setOblique(double a);
  double rotation() const { return m_rotation; }
  void setRotation(double a);
  double height() const { return m_height; }
  void setHeight(double h);
  double widthFactor() const { return m_widthFactor; }
  void setWidthFactor(double f);
  bool isMirroredInX() const { return (m_genFlags & 2) != 0; }
  void mirrorInX(bool on);
  bool isMirroredInY() const { return (m_genFlags & 4) != 0; }
  void mirrorInY(bool on);
  OdDb::TextHorzMode horizontalMode() const { return m_hmode; }
  void setHorizontalMode(OdDb::TextHorzMode m);
  OdDb::TextVertMode verticalMode() const { return m_vmode; }
  void setVerticalMode(OdDb::TextVertMode m);
  OdString textString() const { return m_text; }
  virtual void setTextString(const OdString& text);
  OdDbObjectId textStyle() const { return m_styleId; }
  void setTextStyle(const OdDbObjectId& id);
  // Recomputes the alignment point from the position (or back) for the
  // justification.
  void adjustAlignment(OdDbDatabase* pDb = nullptr);

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  void subSetDatabaseDefaults(OdDbDatabase* pDb) override;

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 protected:
  // After a mirroring: reflected back within its box (the transformed
  // reading and up directions given) unless the drawing's MIRRTEXT is on.
  void keepReadableAfterMirroring(const OdGeVector3d& dir, const OdGeVector3d& up);
  // The groups of the text subclass, and the vertical mode group.
  void writeTextFields(OdDbDxfFiler* pFiler, bool r12) const;
  bool readTextItem(OdDbDxfFiler* pFiler, int code, OdGePoint3d& ocsPos, OdGePoint3d& ocsAlign, bool& haveAlign);
  void finishRead(OdDbDxfFiler* pFiler, const OdGePoint3d& ocsPos, const OdGePoint3d& ocsAlign, bool haveAlign);
  // The text groups up to the next subclass (or the end), item by item.
  void readTextItems(OdDbDxfFiler* pFiler, OdGePoint3d& ocsPos, OdGePoint3d& ocsAlign, bool& haveAlign);
  // The whole text subclass: its marker, groups and the final placement.
  void readTextSubclass(OdDbDxfFiler* pFiler);
  // Vertical mode group: 73 for text, 74 for attributes.
  virtual int verticalModeCode() const { return 73; }

  OdGePoint3d m_position;
  OdGePoint3d m_alignment;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_thickness = 0.0;
  double m_oblique = 0.0;
  double m_rotation = 0.0;
  double m_height = 2.5;
  double m_widthFactor = 1.0;
  OdInt16 m_genFlags = 0;
  OdDb::TextHorzMode m_hmode = OdDb::kTextLeft;
  OdDb::TextVertMode m_vmode = OdDb::kTextBase;
  OdString m_text;
  OdDbObjectId m_styleId;
};
typedef OdSmartPtr<OdDbText> OdDbTextPtr;
