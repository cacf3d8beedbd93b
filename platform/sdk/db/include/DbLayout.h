// Plot settings and layouts (the model tab and the paper tabs).
#pragma once

#include "DbObject.h"
#include "GePoint2d.h"
#include "GePoint3d.h"

class OdDbPlotSettings : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbPlotSettings);
  OdDbPlotSettings();

  enum PlotPaperUnits { kInches = 0, kMillimeters = 1, kPixels = 2 };
  enum PlotRotation { k0degrees = 0, k90degrees = 1, k180degrees = 2, k270degrees = 3 };
  enum PlotType { kDisplay = 0, kExtents = 1, kLimits = 2, kView = 3, kWindow = 4, kLayout = 5 };
  enum StdScaleType { kScaleToFit = 0, k1_1 = 16, k1000_1 = 34 };

  OdString getPlotSettingsName() const { return m_name; }
  void setPlotSettingsName(const OdString& name) { assertWriteEnabled(); m_name = name; }
  OdString getPlotCfgName() const { return m_cfgName; }
  OdString getCanonicalMediaName() const { return m_media; }
  OdString getCurrentStyleSheet() const { return m_styleSheet; }
  void setCurrentStyleSheet(const OdString& name) { assertWriteEnabled(); m_styleSheet = name; }
  OdString getPlotViewName() const { return m_viewName; }
  void getPlotPaperMargins(double& left, double& bottom, double& right, double& top) const;
  void getPlotPaperSize(double& width, double& height) const { width = m_paperW; height = m_paperH; }
  void getPlotOrigin(double& x, double& y) const { x = m_originX; y = m_originY; }
  void getPlotWindowArea(double& xmin, double& ymin, double& xmax, double& ymax) const;
  void getCustomPrintScale(double& numerator, double& denominator) const { numerator = m_scaleNum; denominator = m_scaleDen; }
  PlotPaperUnits plotPaperUnits() const { return PlotPaperUnits(m_paperUnits); }
  PlotRotation plotRotation() const { return PlotRotation(m_rotation); }
  PlotType plotType() const { return PlotType(m_plotType); }
  StdScaleType stdScaleType() const { return StdScaleType(m_stdScaleType); }
  double getStdScale() const { return m_stdScale; }
  bool useStandardScale() const { return (m_flags & 16) != 0; }
  bool plotPlotStyles() const { return (m_flags & 32) != 0; }
  bool modelType() const { return (m_flags & 1024) != 0; }
  OdInt16 plotLayoutFlags() const { return m_flags; }
  void setPlotLayoutFlags(OdInt16 f) { assertWriteEnabled(); m_flags = f; }
  void setModelType(bool on);

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 protected:
  OdString m_name, m_cfgName = L"none_device", m_media, m_viewName, m_styleSheet;
  double m_margins[4] = {0, 0, 0, 0};
  double m_paperW = 0, m_paperH = 0, m_originX = 0, m_originY = 0;
  double m_window[4] = {0, 0, 0, 0};
  double m_scaleNum = 1, m_scaleDen = 1, m_stdScale = 1, m_imageOrigin[2] = {0, 0};
  OdInt16 m_flags = 688, m_paperUnits = 0, m_rotation = 0, m_plotType = 5, m_stdScaleType = 16;
  OdInt16 m_shadeMode = 0, m_shadeRes = 2, m_shadeDpi = 300;
};
typedef OdSmartPtr<OdDbPlotSettings> OdDbPlotSettingsPtr;

class OdDbLayout : public OdDbPlotSettings {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLayout);
  OdDbLayout();

  OdString getLayoutName() const { return m_layoutName; }
  OdResult setLayoutName(const OdString& name);
  int getTabOrder() const { return m_tabOrder; }
  void setTabOrder(int order) { assertWriteEnabled(); m_tabOrder = order; }
  OdDbObjectId getBlockTableRecordId() const { return m_blockId; }
  void setBlockTableRecordId(const OdDbObjectId& id) { assertWriteEnabled(); m_blockId = id; }
  // Viewports of the layout; the first is the paper viewport.
  OdDbObjectIdArray getViewportArray() const;
  OdDbObjectId activeViewportId() const { return m_activeVp; }
  void setActiveViewportId(const OdDbObjectId& id) { assertWriteEnabled(); m_activeVp = id; }
  OdDbObjectId overallVportId() const;
  OdGePoint2d getLimMin() const { return m_limMin; }
  OdGePoint2d getLimMax() const { return m_limMax; }
  void setLimits(const OdGePoint2d& mn, const OdGePoint2d& mx) { assertWriteEnabled(); m_limMin = mn; m_limMax = mx; }
  OdGePoint3d getINSBASE() const { return m_insBase; }
  OdGePoint3d getEXTMIN() const { return m_extMin; }
  OdGePoint3d getEXTMAX() const { return m_extMax; }

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdString m_layoutName;
  OdInt16 m_layoutFlags = 1;
  int m_tabOrder = 0;
  OdGePoint2d m_limMin;
  OdGePoint2d m_limMax = OdGePoint2d(420.0, 297.0);
  OdGePoint3d m_insBase;
  OdGePoint3d m_extMin = OdGePoint3d(1e20, 1e20, 1e20);
  OdGePoint3d m_extMax = OdGePoint3d(-1e20, -1e20, -1e20);
  double m_elevation = 0.0;
  OdGePoint3d m_ucsOrigin;
  OdGeVector3d m_ucsX = OdGeVector3d::kXAxis;
  OdGeVector3d m_ucsY = OdGeVector3d::kYAxis;
  OdInt16 m_ucsOrtho = 0;
  OdDbObjectId m_blockId;
  OdDbObjectId m_activeVp;
};
typedef OdSmartPtr<OdDbLayout> OdDbLayoutPtr;
