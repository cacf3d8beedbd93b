// Dimensions: the common dimension protocol and the dimension kinds.
// Points are kept as the drawing format defines them (definition points
// 10 and 13..16 in world coordinates, text and arc points in the
// dimension's plane).
#pragma once

#include "CmColor.h"
#include "DbDimStyleTable.h"
#include "DbDxfItem.h"
#include "DbEntity.h"

struct OdDbDimGraphics;

class OdDbDimension : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbDimension);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbDimension();
  OdString dxfClassName() const override { return OdString(L"DIMENSION"); }

  OdDbObjectId dimBlockId() const { return m_blockId; }
  void setDimBlockId(const OdDbObjectId& id);
  OdGePoint3d dimBlockPosition() const { return m_p[2]; }
  void setDimBlockPosition(const OdGePoint3d& p);
  OdGePoint3d textPosition() const { return m_p[1]; }
  void setTextPosition(const OdGePoint3d& p);
  bool isUsingDefaultTextPosition() const { return (m_typeFlags & 128) == 0; }
  void useDefaultTextPosition();
  void useSetTextPosition();
  OdDbObjectId dimensionStyle() const { return m_styleId; }
  void setDimensionStyle(const OdDbObjectId& id);
  OdString dimensionText() const { return m_text; }
  void setDimensionText(const OdString& text);
  double textRotation() const { return m_textRotation; }
  void setTextRotation(double a);
  double horizontalRotation() const { return m_horizRotation; }
  void setHorizontalRotation(double a);
  OdInt16 textAttachment() const { return m_attachment; }
  void setTextAttachment(OdInt16 a);
  OdInt16 textLineSpacingStyle() const { return m_spacingStyle; }
  void setTextLineSpacingStyle(OdInt16 s);
  double textLineSpacingFactor() const { return m_spacingFactor; }
  void setTextLineSpacingFactor(double f);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  double elevation() const { return m_p[1].z; }
  // The measured value (as last computed or read).
  double measurement() const { return m_measurement; }
  OdResult measurement(double& value) const { value = m_measurement; return eOk; }
  void setMeasurement(double v);
  // The style's values with this dimension's overrides applied.
  void getDimstyleData(OdDbDimStyleTableRecord* pRecord) const;
  // Overrides: the values that differ from the dimension's style.
  void setDimstyleData(const OdDbDimStyleTableRecord* pRecord);
  void setDimstyleData(const OdDbObjectId& recordId);
  // Dimension kind code of the drawing format (0 rotated .. 6 ordinate).
  virtual int dimensionType() const = 0;
  // Makes the block that shows the dimension (extension and dimension
  // lines or arcs, arrowheads, the text) again from its points and style
  // values, and updates the measurement. A changed dimension does this
  // when it is closed.
  OdResult recomputeDimensionBlock(bool forceUpdate = true);

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  void subSetDatabaseDefaults(OdDbDatabase* pDb) override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 protected:
  void subClose() override;
  // What the kind draws, in the dimension's plane.
  virtual void buildGraphics(OdDbDimGraphics& g) const;
  // Points by their group code 10..16.
  OdGePoint3d m_p[7];
  bool m_has[7] = {true, true, false, false, false, false, false};
  OdGePoint3d& pt(int code) { return m_p[code - 10]; }
  const OdGePoint3d& pt(int code) const { return m_p[code - 10]; }
  void setPt(int code, const OdGePoint3d& p);
  // Subclass marker(s) and groups of a kind.
  virtual void writeKind(OdDbDxfFiler* pFiler, bool r12) const = 0;
  virtual bool readKindItem(OdDbDxfFiler* pFiler, int code);
  // Codes of the points held in the dimension's plane (not world).
  virtual bool isOcsPoint(int code) const { return code == 11 || code == 12; }

  OdDbObjectId m_blockId;
  OdString m_blockName;
  OdDbObjectId m_styleId;
  OdString m_text;
  OdInt16 m_typeFlags = 0;
  OdInt16 m_attachment = 5;
  OdInt16 m_spacingStyle = 1;
  double m_spacingFactor = 1.0;
  double m_measurement = 0.0;
  double m_textRotation = 0.0;
  double m_horizRotation = 0.0;
  double m_oblique = 0.0;
  double m_rotation = 0.0;
  double m_leaderLength = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdDbDxfItemArray m_extra;
  bool m_hasOblique = false;

 private:
  OdResult readFields(OdDbDxfFiler* pFiler, bool r12);
};
typedef OdSmartPtr<OdDbDimension> OdDbDimensionPtr;

class OdDbAlignedDimension : public OdDbDimension {
 public:
  ODRX_DECLARE_MEMBERS(OdDbAlignedDimension);
  OdDbAlignedDimension();
  OdGePoint3d xLine1Point() const { return pt(13); }
  void setXLine1Point(const OdGePoint3d& p) { setPt(13, p); }
  OdGePoint3d xLine2Point() const { return pt(14); }
  void setXLine2Point(const OdGePoint3d& p) { setPt(14, p); }
  OdGePoint3d dimLinePoint() const { return pt(10); }
  void setDimLinePoint(const OdGePoint3d& p) { setPt(10, p); }
  double oblique() const { return m_oblique; }
  void setOblique(double a);
  int dimensionType() const override { return 1; }

 protected:
  void buildGraphics(OdDbDimGraphics& g) const override;
  void writeKind(OdDbDxfFiler* pFiler, bool r12) const override;
};
typedef OdSmartPtr<OdDbAlignedDimension> OdDbAlignedDimensionPtr;

class OdDbRotatedDimension : public OdDbDimension {
 public:
  ODRX_DECLARE_MEMBERS(OdDbRotatedDimension);
  OdDbRotatedDimension();
  OdGePoint3d xLine1Point() const { return pt(13); }
  void setXLine1Point(const OdGePoint3d& p) { setPt(13, p); }
  OdGePoint3d xLine2Point() const { return pt(14); }
  void setXLine2Point(const OdGePoint3d& p) { setPt(14, p); }
  OdGePoint3d dimLinePoint() const { return pt(10); }
  void setDimLinePoint(const OdGePoint3d& p) { setPt(10, p); }
  double oblique() const { return m_oblique; }
  void setOblique(double a);
  double rotation() const { return m_rotation; }
  void setRotation(double a);
  int dimensionType() const override { return 0; }

 protected:
  void buildGraphics(OdDbDimGraphics& g) const override;
  void writeKind(OdDbDxfFiler* pFiler, bool r12) const override;
};
typedef OdSmartPtr<OdDbRotatedDimension> OdDbRotatedDimensionPtr;

class OdDbRadialDimension : public OdDbDimension {
 public:
  ODRX_DECLARE_MEMBERS(OdDbRadialDimension);
  OdDbRadialDimension();
  OdGePoint3d center() const { return pt(10); }
  void setCenter(const OdGePoint3d& p) { setPt(10, p); }
  OdGePoint3d chordPoint() const { return pt(15); }
  void setChordPoint(const OdGePoint3d& p) { setPt(15, p); }
  double leaderLength() const { return m_leaderLength; }
  void setLeaderLength(double l);
  int dimensionType() const override { return 4; }

 protected:
  void buildGraphics(OdDbDimGraphics& g) const override;
  void writeKind(OdDbDxfFiler* pFiler, bool r12) const override;
};
typedef OdSmartPtr<OdDbRadialDimension> OdDbRadialDimensionPtr;

class OdDbDiametricDimension : public OdDbDimension {
 public:
  ODRX_DECLARE_MEMBERS(OdDbDiametricDimension);
  OdDbDiametricDimension();
  OdGePoint3d chordPoint() const { return pt(15); }
  void setChordPoint(const OdGePoint3d& p) { setPt(15, p); }
  OdGePoint3d farChordPoint() const { return pt(10); }
  void setFarChordPoint(const OdGePoint3d& p) { setPt(10, p); }
  double leaderLength() const { return m_leaderLength; }
  void setLeaderLength(double l);
  int dimensionType() const override { return 3; }

 protected:
  void buildGraphics(OdDbDimGraphics& g) const override;
  void writeKind(OdDbDxfFiler* pFiler, bool r12) const override;
};
typedef OdSmartPtr<OdDbDiametricDimension> OdDbDiametricDimensionPtr;

class OdDb2LineAngularDimension : public OdDbDimension {
 public:
  ODRX_DECLARE_MEMBERS(OdDb2LineAngularDimension);
  OdDb2LineAngularDimension();
  OdGePoint3d xLine1Start() const { return pt(13); }
  void setXLine1Start(const OdGePoint3d& p) { setPt(13, p); }
  OdGePoint3d xLine1End() const { return pt(14); }
  void setXLine1End(const OdGePoint3d& p) { setPt(14, p); }
  OdGePoint3d xLine2Start() const { return pt(15); }
  void setXLine2Start(const OdGePoint3d& p) { setPt(15, p); }
  OdGePoint3d xLine2End() const { return pt(10); }
  void setXLine2End(const OdGePoint3d& p) { setPt(10, p); }
  OdGePoint3d arcPoint() const { return pt(16); }
  void setArcPoint(const OdGePoint3d& p) { setPt(16, p); }
  int dimensionType() const override { return 2; }

 protected:
  void buildGraphics(OdDbDimGraphics& g) const override;
  void writeKind(OdDbDxfFiler* pFiler, bool r12) const override;
  bool isOcsPoint(int code) const override { return code == 11 || code == 12 || code == 16; }
};
typedef OdSmartPtr<OdDb2LineAngularDimension> OdDb2LineAngularDimensionPtr;

class OdDb3PointAngularDimension : public OdDbDimension {
 public:
  ODRX_DECLARE_MEMBERS(OdDb3PointAngularDimension);
  OdDb3PointAngularDimension();
  OdGePoint3d centerPoint() const { return pt(15); }
  void setCenterPoint(const OdGePoint3d& p) { setPt(15, p); }
  OdGePoint3d xLine1Point() const { return pt(13); }
  void setXLine1Point(const OdGePoint3d& p) { setPt(13, p); }
  OdGePoint3d xLine2Point() const { return pt(14); }
  void setXLine2Point(const OdGePoint3d& p) { setPt(14, p); }
  OdGePoint3d arcPoint() const { return pt(10); }
  void setArcPoint(const OdGePoint3d& p) { setPt(10, p); }
  int dimensionType() const override { return 5; }

 protected:
  void buildGraphics(OdDbDimGraphics& g) const override;
  void writeKind(OdDbDxfFiler* pFiler, bool r12) const override;
};
typedef OdSmartPtr<OdDb3PointAngularDimension> OdDb3PointAngularDimensionPtr;

class OdDbOrdinateDimension : public OdDbDimension {
 public:
  ODRX_DECLARE_MEMBERS(OdDbOrdinateDimension);
  OdDbOrdinateDimension();
  OdGePoint3d origin() const { return pt(10); }
  void setOrigin(const OdGePoint3d& p) { setPt(10, p); }
  OdGePoint3d definingPoint() const { return pt(13); }
  void setDefiningPoint(const OdGePoint3d& p) { setPt(13, p); }
  OdGePoint3d leaderEndPoint() const { return pt(14); }
  void setLeaderEndPoint(const OdGePoint3d& p) { setPt(14, p); }
  bool isUsingXAxis() const { return (m_typeFlags & 64) != 0; }
  bool isUsingYAxis() const { return !isUsingXAxis(); }
  void useXAxis();
  void useYAxis();
  int dimensionType() const override { return 6; }

 protected:
  void buildGraphics(OdDbDimGraphics& g) const override;
  void writeKind(OdDbDxfFiler* pFiler, bool r12) const override;
};
typedef OdSmartPtr<OdDbOrdinateDimension> OdDbOrdinateDimensionPtr;
