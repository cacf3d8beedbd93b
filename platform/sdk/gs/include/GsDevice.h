// A graphics device: an output surface of some size with its views, a
// palette and background colour, properties by name, and update.
#pragma once

#include "Gs.h"
#include "GsView.h"
#include "RxDictionary.h"

class OdGsModel;
typedef OdSmartPtr<OdGsModel> OdGsModelPtr;

class OdGsDevice : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGsDevice);
  // The device's settings by name (null when it has none).
  virtual OdRxDictionaryPtr properties() = 0;
  virtual OdGiContext* userGiContext() const = 0;
  virtual void setUserGiContext(OdGiContext* pUserGiContext) = 0;
  virtual void invalidate() = 0;
  virtual void invalidate(const OdGsDCRect& screenRect) = 0;
  virtual bool isValid() const = 0;
  // Draws what is invalid; pUpdatedRect, when given, receives what was drawn.
  virtual void update(OdGsDCRect* pUpdatedRect = nullptr) = 0;
  virtual void onSize(const OdGsDCRect& outputRect) = 0;
  virtual void onSize(const OdGsDCRectDouble& outputRect) = 0;
  virtual void getSize(OdGsDCRect& outputRect) const = 0;
  virtual void onRealizeForegroundPalette() {}
  virtual void onRealizeBackgroundPalette() {}
  virtual void onDisplayChange(int bitsPerPixel, int xPixels, int yPixels) {}
  virtual OdGsViewPtr createView(const OdGsClientViewInfo* pViewInfo = nullptr,
                                 bool enableLayerVisibilityPerView = false) = 0;
  virtual void add(OdGsView* pView) = 0;
  virtual OdGsModelPtr createModel() = 0;
  virtual bool isModelCompatible(OdGsModel* pModel) const { return true; }
  virtual void insertView(int viewIndex, OdGsView* pView) = 0;
  virtual bool eraseView(OdGsView* pView) = 0;
  virtual bool eraseView(int viewIndex) = 0;
  virtual void eraseAllViews() = 0;
  // The same under the names the graphics system's devices override.
  virtual bool erase(OdGsView* pView) { return eraseView(pView); }
  virtual void eraseAll() { eraseAllViews(); }
  virtual int numViews() const = 0;
  virtual OdGsView* viewAt(int viewIndex) = 0;
  virtual bool setBackgroundColor(ODCOLORREF backgroundColor) = 0;
  virtual ODCOLORREF getBackgroundColor() = 0;
  virtual void setLogicalPalette(const ODCOLORREF* logicalPalette, int numColors) = 0;
  virtual const ODCOLORREF* getLogicalPalette(int& numColors) const = 0;
};
typedef OdSmartPtr<OdGsDevice> OdGsDevicePtr;
