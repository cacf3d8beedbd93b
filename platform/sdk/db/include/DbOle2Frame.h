// OLE frames: an object of another program embedded in (or linked to) the
// drawing, shown in a rectangle. Nothing here runs the other program: the
// frame keeps the object's data as read and writes it back unchanged, with
// the rectangle it is shown in and the object's natural size in HIMETRIC
// units (0.01 mm).
#pragma once

#include "DbEntity.h"
#include "GePoint3d.h"
#include "OdArray.h"

// The four corners of a frame's rectangle.
struct OdRectangle3d {
  OdGePoint3d upLeft, upRight, lowLeft, lowRight;
};

class OdDbOle2Frame : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbOle2Frame);
  OdDbOle2Frame();
  // How the object is held: linked to a file, embedded, or a static
  // picture.
  enum Type { kUnknown = 0, kLink = 1, kEmbedded = 2, kStatic = 3 };

  bool subWorldDraw(OdGiWorldDraw* pWd) const override;

  Type getType() const { return Type(m_type); }
  void setType(Type type);
  // The object's kind as its program names it ("Paintbrush Picture").
  OdString getUserType() const { return m_userType; }
  void setUserType(const OdString& name);
  // The object's data as read (the compound document); written back as is.
  const OdBinaryData& compoundDocument() const { return m_data; }
  void setCompoundDocument(const OdBinaryData& data);
  // 0 in model space, 1 in paper space.
  OdInt16 tileModeDescriptor() const { return m_tileMode; }

  void position(OdRectangle3d& rect) const { rect = m_rect; }
  void setPosition(const OdRectangle3d& rect);
  // The upper left corner; setLocation moves the whole rectangle there.
  void getLocation(OdGePoint3d& point) const { point = m_rect.upLeft; }
  void setLocation(const OdGePoint3d& point);
  // Width along the upper edge, height along the left edge; setting one
  // keeps the upper left corner and the edges' directions.
  double wcsWidth() const;
  double wcsHeight() const;
  void setWcsWidth(double width);
  void setWcsHeight(double height);

  // The object's natural size in HIMETRIC units as last stored (0 when not
  // known).
  OdUInt16 unhandled_himetricWidth() const { return m_himetricWidth; }
  OdUInt16 unhandled_himetricHeight() const { return m_himetricHeight; }
  void unhandled_setHimetricSize(OdUInt16 width, OdUInt16 height);

  OdUInt8 outputQuality() const { return m_quality; }
  void setOutputQuality(OdUInt8 quality);
  // The frame shows its object anew (its rectangle is drawn again).
  void reset(bool redraw = true);
  // A linked object's link path is read from its data when it is shown;
  // nothing is kept apart from the data here.
  void updateLinkPath() {}

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdRectangle3d m_rect;
  OdInt16 m_version = 2;
  OdInt16 m_type = kEmbedded;
  OdInt16 m_tileMode = 0;
  OdString m_userType;
  OdBinaryData m_data;
  OdUInt16 m_himetricWidth = 0, m_himetricHeight = 0;
  OdUInt8 m_quality = 0;
};
typedef OdSmartPtr<OdDbOle2Frame> OdDbOle2FramePtr;
