// Named views and viewport configurations.
#pragma once

#include "DbEnums.h"
#include "DbSymbolTable.h"
#include "GePoint2d.h"
#include "GePoint3d.h"

// What views and viewport records share: the view and its coordinate system.
class OdDbAbstractViewTableRecord : public OdDbSymbolTableRecord {
 public:
  ODRX_DECLARE_MEMBERS(OdDbAbstractViewTableRecord);
  OdDbAbstractViewTableRecord();

  OdGePoint2d centerPoint() const { return m_center; }
  void setCenterPoint(const OdGePoint2d& p);
  double height() const { return m_height; }
  void setHeight(double h);
  double width() const { return m_width; }
  void setWidth(double w);
  OdGePoint3d target() const { return m_target; }
  void setTarget(const OdGePoint3d& p);
  OdGeVector3d viewDirection() const { return m_viewDir; }
  void setViewDirection(const OdGeVector3d& v);
  double viewTwist() const { return m_twist; }
  void setViewTwist(double a);
  double lensLength() const { return m_lens; }
  void setLensLength(double l);
  double frontClipDistance() const { return m_front; }
  void setFrontClipDistance(double d);
  double backClipDistance() const { return m_back; }
  void setBackClipDistance(double d);
  bool perspectiveEnabled() const { return (m_viewMode & 1) != 0; }
  void setPerspectiveEnabled(bool on);
  bool frontClipEnabled() const { return (m_viewMode & 2) != 0; }
  bool backClipEnabled() const { return (m_viewMode & 4) != 0; }
  OdInt16 viewMode() const { return m_viewMode; }
  void setViewMode(OdInt16 mode);
  // Legacy render modes, kept in step with the visual style.
  enum RenderMode { k2DOptimized = 0, kWireframe = 1, kHiddenLine = 2, kFlatShaded = 3, kGouraudShaded = 4,
                    kFlatShadedWithWireframe = 5, kGouraudShadedWithWireframe = 6 };
  OdInt16 renderMode() const { return m_renderMode; }
  void setRenderMode(OdInt16 mode);
  // The visual style (DbVisualStyle.h) the view shows the drawing with.
  OdDbObjectId visualStyle() const { return m_visualStyle; }
  void setVisualStyle(const OdDbObjectId& id);
  // The coordinate system the view carries: origin and axes (world), one of
  // the six orthographic systems of the base UCS, or a named UCS record.
  void getUcs(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const;
  void setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);
  // OdError(eInvalidInput) for kNonOrthoView or a value out of range.
  void setUcs(OdDb::OrthographicView view, const OdDbDatabase* pDb = nullptr);
  // OdError when the id does not open as a UCS record.
  void setUcs(const OdDbObjectId& ucsId);
  void setUcsToWorld();
  // Whether the UCS is orthographic, and which one.
  bool isUcsOrthographic(OdDb::OrthographicView& view, const OdDbDatabase* pDb = nullptr) const;
  // The named UCS record, or the null id.
  OdDbObjectId ucsName() const { return m_ucsName; }
  // The UCS the orthographic systems are taken from (null: the world).
  OdDbObjectId baseUcs() const { return m_baseUcs; }
  double elevation() const { return m_elevation; }
  void setElevation(double e);

 protected:
  OdGePoint2d m_center;
  double m_height = 1.0;
  double m_width = 1.0;
  OdGePoint3d m_target;
  OdGeVector3d m_viewDir = OdGeVector3d::kZAxis;
  double m_twist = 0.0;
  double m_lens = 50.0;
  double m_front = 0.0;
  double m_back = 0.0;
  OdInt16 m_viewMode = 0;
  OdInt16 m_renderMode = 0;
  OdGePoint3d m_ucsOrigin;
  OdGeVector3d m_ucsX = OdGeVector3d::kXAxis;
  OdGeVector3d m_ucsY = OdGeVector3d::kYAxis;
  OdInt16 m_orthoType = 0;
  double m_elevation = 0.0;
  bool m_hasUcs = false;
  OdDbObjectId m_visualStyle;
  OdDbObjectId m_ucsName;
  OdDbObjectId m_baseUcs;
  // Reads one group of the shared fields; false when the code is not one.
  bool readViewItem(OdDbDxfFiler* pFiler, int code);
  void writeUcs(OdDbDxfFiler* pFiler) const;
};

class OdDbViewTableRecord : public OdDbAbstractViewTableRecord {
 public:
  ODRX_DECLARE_MEMBERS(OdDbViewTableRecord);
  OdDbViewTableRecord();
  bool isPaperspaceView() const { return (m_flags & 1) != 0; }
  void setIsPaperspaceView(bool on);
  bool isUcsAssociatedToView() const { return m_hasUcs; }
  void disassociateUcsFromView();
  OdString getLayerState() const { return m_layerState; }
  void setLayerState(const OdString& name);
  OdString annotationScaleName() const { return m_annoScale; }
  void setAnnotationScaleName(const OdString& name);
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdString m_layerState;
  OdString m_annoScale;
  OdResult readFields(OdDbDxfFiler* pFiler);
};
typedef OdSmartPtr<OdDbViewTableRecord> OdDbViewTableRecordPtr;

class OdDbViewTable : public OdDbSymbolTable {
 public:
  ODRX_DECLARE_MEMBERS(OdDbViewTable);
  OdDbViewTable();
};
typedef OdSmartPtr<OdDbViewTable> OdDbViewTablePtr;

class OdDbViewportTableRecord : public OdDbAbstractViewTableRecord {
 public:
  ODRX_DECLARE_MEMBERS(OdDbViewportTableRecord);
  OdDbViewportTableRecord();
  OdGePoint2d lowerLeftCorner() const { return m_ll; }
  void setLowerLeftCorner(const OdGePoint2d& p);
  OdGePoint2d upperRightCorner() const { return m_ur; }
  void setUpperRightCorner(const OdGePoint2d& p);
  bool snapEnabled() const { return m_snapOn; }
  void setSnapEnabled(bool on);
  bool gridEnabled() const { return m_gridOn; }
  void setGridEnabled(bool on);
  bool isometricSnapEnabled() const { return m_snapStyle != 0; }
  void setIsometricSnapEnabled(bool on);
  OdInt16 snapPair() const { return m_snapPair; }
  void setSnapPair(OdInt16 pair);
  double snapAngle() const { return m_snapAngle; }
  void setSnapAngle(double a);
  OdGePoint2d snapBase() const { return m_snapBase; }
  void setSnapBase(const OdGePoint2d& p);
  OdGeVector2d snapIncrements() const { return m_snapInc; }
  void setSnapIncrements(const OdGeVector2d& v);
  OdGeVector2d gridIncrements() const { return m_gridInc; }
  void setGridIncrements(const OdGeVector2d& v);
  OdUInt16 circleSides() const { return m_circleSides; }
  void setCircleSides(OdUInt16 n);
  bool fastZoomsEnabled() const { return true; }
  bool iconEnabled() const { return (m_ucsIcon & 1) != 0; }
  void setIconEnabled(bool on);
  bool iconAtOrigin() const { return (m_ucsIcon & 2) != 0; }
  void setIconAtOrigin(bool on);
  bool isUcsSavedWithViewport() const { return m_ucsVp; }
  void setUcsPerViewport(bool on);
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdGePoint2d m_ll;
  OdGePoint2d m_ur = OdGePoint2d(1.0, 1.0);
  OdGePoint2d m_snapBase;
  OdGeVector2d m_snapInc = OdGeVector2d(10.0, 10.0);
  OdGeVector2d m_gridInc = OdGeVector2d(10.0, 10.0);
  double m_snapAngle = 0.0;
  OdUInt16 m_circleSides = 1000;
  OdInt16 m_ucsIcon = 3;
  OdInt16 m_snapStyle = 0;
  OdInt16 m_snapPair = 0;
  bool m_snapOn = false;
  bool m_gridOn = false;
  bool m_ucsVp = true;
  OdResult readFields(OdDbDxfFiler* pFiler);
};
typedef OdSmartPtr<OdDbViewportTableRecord> OdDbViewportTableRecordPtr;

class OdDbViewportTable : public OdDbSymbolTable {
 public:
  ODRX_DECLARE_MEMBERS(OdDbViewportTable);
  OdDbViewportTable();
  // Viewport records may share a name ("*Active").
  OdDbObjectId add(OdDbSymbolTableRecord* pRecord) override;
};
typedef OdSmartPtr<OdDbViewportTable> OdDbViewportTablePtr;
