// The vectorizing device: its views, output rectangle, invalid areas,
// palette and background, properties by name, and the update that
// vectorizes every invalid view. A device kind derives from it and gives
// its views the geometry they draw into.
#pragma once

#include "GiConveyorGeometry.h"
#include "GsDevice.h"
#include "OdArray.h"

class OdGsBaseVectorizeView;
class OdGsBaseModule;

class OdGsBaseVectorizeDevice : public OdGsDevice {
 public:
  ODRX_DECLARE_MEMBERS(OdGsBaseVectorizeDevice);
  OdGsBaseVectorizeDevice();
  ~OdGsBaseVectorizeDevice() override;

  OdRxDictionaryPtr properties() override;
  OdGiContext* userGiContext() const override { return m_pUserContext; }
  void setUserGiContext(OdGiContext* pUserGiContext) override;
  void invalidate() override;
  void invalidate(const OdGsDCRect& screenRect) override;
  bool isValid() const override { return m_valid; }
  void update(OdGsDCRect* pUpdatedRect = nullptr) override;
  void onSize(const OdGsDCRect& outputRect) override;
  void onSize(const OdGsDCRectDouble& outputRect) override;
  void getSize(OdGsDCRect& outputRect) const override { outputRect = m_outputRect; }
  OdGsViewPtr createView(const OdGsClientViewInfo* pViewInfo = nullptr,
                         bool enableLayerVisibilityPerView = false) override;
  void add(OdGsView* pView) override;
  OdGsModelPtr createModel() override;
  void insertView(int viewIndex, OdGsView* pView) override;
  bool eraseView(OdGsView* pView) override;
  bool eraseView(int viewIndex) override;
  void eraseAllViews() override;
  int numViews() const override { return int(m_views.size()); }
  OdGsView* viewAt(int viewIndex) override;
  bool setBackgroundColor(ODCOLORREF backgroundColor) override;
  ODCOLORREF getBackgroundColor() override { return m_background; }
  void setLogicalPalette(const ODCOLORREF* logicalPalette, int numColors) override;
  const ODCOLORREF* getLogicalPalette(int& numColors) const override;

  // ---- for device kinds and views
  // Vectorizes the views' geometry, then shows it (two passes when the
  // device supports them: a device that caches geometry).
  virtual void updateGeometry();
  virtual void updateScreen();
  virtual bool supportPartialUpdate() const { return false; }
  // The output rectangle (normalised: left <= right, top <= bottom).
  const OdGsDCRect& outputRect() const { return m_outputRect; }
  long width() const { return m_outputRect.width(); }
  long height() const { return m_outputRect.height(); }
  // The invalid areas (empty when the whole device is invalid or valid).
  const OdArray<OdGsDCRect>& invalidRects() const { return m_invalidRects; }
  // The geometry a view of this device draws into (null: the view draws
  // into nothing).
  virtual OdGiConveyorGeometry* viewOutputGeometry(OdGsBaseVectorizeView* pView) { return nullptr; }
  // Makes the views of this device kind (the module's creator when one is set).
  virtual OdGsViewPtr createViewObject();
  void setModule(OdGsBaseModule* module) { m_module = module; }
  OdGsBaseModule* module() const { return m_module; }
  // Colour of a colour index through the palette (0x00BBGGRR).
  ODCOLORREF paletteColor(int index) const;
  // Caches share geometry among compatible views (none here).
  virtual bool enableCompatibleCacheViewport() { return false; }
  virtual OdGsView* findCompatibleCacheViewport(OdGsView* pView) { return nullptr; }
  // Flags word: bit 0 marks the whole device invalid.
  OdUInt32 deviceFlags() const { return m_flags; }

 protected:
  OdArray<OdGsViewPtr> m_views;
  OdGiContext* m_pUserContext = nullptr;
  OdGsDCRect m_outputRect;
  OdArray<OdGsDCRect> m_invalidRects;
  bool m_valid = false;
  OdUInt32 m_flags = 1;
  ODCOLORREF m_background = 0;
  OdArray<ODCOLORREF> m_palette;
  OdRxDictionaryPtr m_properties;
  OdGsBaseModule* m_module = nullptr;
};
typedef OdSmartPtr<OdGsBaseVectorizeDevice> OdGsBaseVectorizeDevicePtr;
