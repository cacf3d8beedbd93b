// Multiline text with its formatting codes.
#pragma once

#include <vector>

#include "DbDxfItem.h"
#include "DbEntity.h"

// Columns of a text kept the way files before release 2018 keep them.
struct OdDbMTextColumns {
  int type = 0;  // 1 static, 2 dynamic
  int count = 0;
  bool autoHeight = false;
  bool reversed = false;
  double width = 0.0;
  double gutter = 0.0;
  std::vector<double> heights;
  std::vector<OdDbObjectId> linked;  // the texts of the further columns
};

class OdDbMText : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbMText);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbMText();

  enum AttachmentPoint {
    kTopLeft = 1, kTopCenter = 2, kTopRight = 3,
    kMiddleLeft = 4, kMiddleCenter = 5, kMiddleRight = 6,
    kBottomLeft = 7, kBottomCenter = 8, kBottomRight = 9
  };
  enum FlowDirection { kLtoR = 1, kRtoL = 2, kTtoB = 3, kBtoT = 4, kByStyle = 5 };
  enum ColumnType { kNoColumns = 0, kStaticColumns = 1, kDynamicColumns = 2 };

  OdGePoint3d location() const { return m_location; }
  void setLocation(const OdGePoint3d& p);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  // The x axis of the text in world coordinates.
  OdGeVector3d direction() const { return m_direction; }
  void setDirection(const OdGeVector3d& d);
  // Angle of the direction in the text's plane.
  double rotation() const;
  void setRotation(double a);
  double width() const { return m_width; }
  void setWidth(double w);
  double height() const { return m_definedHeight; }
  void setHeight(double h);
  double textHeight() const { return m_textHeight; }
  void setTextHeight(double h);
  AttachmentPoint attachment() const { return AttachmentPoint(m_attachment); }
  void setAttachment(AttachmentPoint a);
  // Changes the attachment and moves the location so the text stays put.
  void setAttachmentMovingLocation(AttachmentPoint a);
  FlowDirection flowDirection() const { return FlowDirection(m_flow); }
  void setFlowDirection(FlowDirection f);
  OdDbObjectId textStyle() const { return m_styleId; }
  void setTextStyle(const OdDbObjectId& id);
  // The text with its formatting codes.
  OdString contents() const { return m_contents; }
  const OdString& contentsConst() const { return m_contents; }
  void setContents(const OdString& text);
  // The text without formatting codes (paragraph breaks as new lines).
  OdString text() const;
  OdInt16 lineSpacingStyle() const { return m_spacingStyle; }
  void setLineSpacingStyle(OdInt16 s);
  double lineSpacingFactor() const { return m_spacingFactor; }
  void setLineSpacingFactor(double f);
  bool backgroundFillOn() const { return (m_bgFlags & 1) != 0; }
  void setBackgroundFill(bool on);
  OdCmColor getBackgroundFillColor() const { return m_bgColor; }
  void setBackgroundFillColor(const OdCmColor& c);
  double getBackgroundScaleFactor() const { return m_bgScale; }
  void setBackgroundScaleFactor(double f);
  bool useBackgroundColorOn() const { return (m_bgFlags & 2) != 0; }
  ColumnType getColumnType() const { return kNoColumns; }
  // Size of the text block (estimated without fonts).
  double actualHeight() const;
  double actualWidth() const;

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;
  void subSetDatabaseDefaults(OdDbDatabase* pDb) override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdGePoint3d m_location;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGeVector3d m_direction = OdGeVector3d::kXAxis;
  // How the direction is filed: 0 when default and unwritten, 1 as an
  // angle, 2 as a vector.
  OdInt16 m_dirForm = 0;
  double m_angle = 0.0;  // the angle as given, when filed as one
  double m_width = 0.0;
  double m_definedHeight = 0.0;
  bool m_definedHeightFiled = false;  // a file gave it (even as 0)
  double m_textHeight = 2.5;
  OdInt16 m_attachment = kTopLeft;
  OdInt16 m_flow = kLtoR;
  OdDbObjectId m_styleId;
  OdString m_contents;
  OdInt16 m_spacingStyle = 1;
  double m_spacingFactor = 1.0;
  OdInt32 m_bgFlags = 0;
  OdCmColor m_bgColor;
  // The colour index a file gave beside the background's true colour (-1:
  // none); the nearest index of that colour may be another one.
  OdInt16 m_bgFileAci = -1;
  double m_bgScale = 1.5;
  OdInt32 m_bgTransparency = 0;
  double m_actualHeight = 0.0;
  double m_actualWidth = 0.0;
  OdDbDxfItemArray m_extra;  // groups this class does not model, kept as read
  // The column data other programs embed in the text (after "101 Embedded
  // Object"): its own groups, kept apart from the text's and as read.
  OdDbDxfItemArray m_embedded;
};
typedef OdSmartPtr<OdDbMText> OdDbMTextPtr;

// The plain text of multiline-text contents.
OdString oddbMTextPlainText(const OdString& contents);

// The columns a text keeps in its extended data; false when it keeps none
// there.
bool oddbMTextColumnsOfXData(const OdDbMText* text, OdDbMTextColumns& columns);
