// Text laid out along an arc: its own centre, radius and angles, and the
// id of the arc it follows (null when it follows none).
#pragma once

#include "DbEntity.h"

class OdDbArcAlignedText : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbArcAlignedText);
  OdDbArcAlignedText();

  OdString textString() const { return m_text; }
  void setTextString(const OdString& text);
  OdGePoint3d center() const { return m_center; }
  void setCenter(const OdGePoint3d& center);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& normal);
  double radius() const { return m_radius; }
  void setRadius(double radius);
  double startAngle() const { return m_startAngle; }
  void setStartAngle(double angle);
  double endAngle() const { return m_endAngle; }
  void setEndAngle(double angle);
  double textSize() const { return m_textSize; }
  void setTextSize(double size);
  double xScale() const { return m_xScale; }
  void setXScale(double scale);
  double charSpacing() const { return m_charSpacing; }
  void setCharSpacing(double spacing);
  double offsetFromArc() const { return m_offsetFromArc; }
  void setOffsetFromArc(double offset);
  double leftOffset() const { return m_leftOffset; }
  void setLeftOffset(double offset);
  double rightOffset() const { return m_rightOffset; }
  void setRightOffset(double offset);
  OdString font() const { return m_font; }
  void setFont(const OdString& font);
  bool isShxFont() const { return m_shx; }
  void setShxFont(bool shx);
  OdDbObjectId arcId() const { return m_arcId; }
  void setArcId(const OdDbObjectId& arcId);

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdString m_text;
  OdString m_font;
  OdString m_bigFont;
  OdGePoint3d m_center;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_radius = 1.0;
  double m_startAngle = 0.0;
  double m_endAngle = 0.0;
  double m_textSize = 1.0;
  double m_xScale = 1.0;
  double m_charSpacing = 0.0;
  double m_offsetFromArc = 0.0;
  double m_leftOffset = 0.0;
  double m_rightOffset = 0.0;
  OdInt16 m_reversed = 0;
  OdInt16 m_direction = 1;
  OdInt16 m_alignment = 2;
  OdInt16 m_side = 1;
  bool m_shx = false;
  OdInt32 m_color = 0;
  OdDbObjectId m_arcId;
};
typedef OdSmartPtr<OdDbArcAlignedText> OdDbArcAlignedTextPtr;
