// Layout helpers: a device wrapped with the views of a drawing's layout
// (the active viewports of model space; the sheet and its viewports in
// paper space) and the layout's graphics model; OdDbGsManager makes them.
#pragma once

#include "DbObjectId.h"
#include "GsBaseModel.h"
#include "GsDevice.h"

class OdDbDatabase;
class OdGiContextForDbDatabase;
class OdGiWorldDraw;

class OdGsLayoutHelper : public OdGsDevice {
 public:
  ODRX_DECLARE_MEMBERS(OdGsLayoutHelper);
  OdGsLayoutHelper();
  ~OdGsLayoutHelper() override;

  // The device wrapped, the layout, the graphics model and the view that is current.
  OdGsDevice* underlyingDevice() const { return m_device.get(); }
  OdDbObjectId layoutId() const { return m_layoutId; }
  OdGsModel* gsModel() const { return m_model.get(); }
  virtual OdGsView* activeView() const;
  virtual bool setActiveView(OdGsView* pView);
  // Reads the layout's viewports again into the views.
  virtual bool restoreGsViewProperties(OdGsView* pView, const OdDbObjectId& viewportId);

  // OdGsDevice: forwarded to the device.
  OdRxDictionaryPtr properties() override { return m_device->properties(); }
  OdGiContext* userGiContext() const override { return m_device->userGiContext(); }
  void setUserGiContext(OdGiContext* c) override { m_device->setUserGiContext(c); }
  void invalidate() override { m_device->invalidate(); }
  void invalidate(const OdGsDCRect& r) override { m_device->invalidate(r); }
  bool isValid() const override { return m_device->isValid(); }
  void update(OdGsDCRect* r = nullptr) override { m_device->update(r); }
  void onSize(const OdGsDCRect& r) override { m_device->onSize(r); }
  void onSize(const OdGsDCRectDouble& r) override { m_device->onSize(r); }
  void getSize(OdGsDCRect& r) const override { m_device->getSize(r); }
  OdGsViewPtr createView(const OdGsClientViewInfo* i = nullptr, bool e = false) override {
    return m_device->createView(i, e);
  }
  void add(OdGsView* v) override { m_device->add(v); }
  OdGsModelPtr createModel() override { return m_device->createModel(); }
  void insertView(int i, OdGsView* v) override { m_device->insertView(i, v); }
  bool eraseView(OdGsView* v) override { return m_device->eraseView(v); }
  bool eraseView(int i) override { return m_device->eraseView(i); }
  void eraseAllViews() override { m_device->eraseAllViews(); }
  int numViews() const override { return m_device->numViews(); }
  OdGsView* viewAt(int i) override { return m_device->viewAt(i); }
  bool setBackgroundColor(ODCOLORREF c) override { return m_device->setBackgroundColor(c); }
  ODCOLORREF getBackgroundColor() override { return m_device->getBackgroundColor(); }
  void setLogicalPalette(const ODCOLORREF* p, int n) override { m_device->setLogicalPalette(p, n); }
  const ODCOLORREF* getLogicalPalette(int& n) const override { return m_device->getLogicalPalette(n); }

  // Set-up (by OdDbGsManager).
  void setup(OdGsDevice* device, OdDbDatabase* db, const OdDbObjectId& layoutId, OdGsModel* model);

 protected:
  OdGsDevicePtr m_device;
  OdDbDatabase* m_db = nullptr;
  OdDbObjectId m_layoutId;
  OdGsModelPtr m_model;
  OdGsView* m_active = nullptr;
};
typedef OdSmartPtr<OdGsLayoutHelper> OdGsLayoutHelperPtr;

class OdGsModelLayoutHelper : public OdGsLayoutHelper {
 public:
  ODRX_DECLARE_MEMBERS(OdGsModelLayoutHelper);
};
typedef OdSmartPtr<OdGsModelLayoutHelper> OdGsModelLayoutHelperPtr;

class OdGsPaperLayoutHelper : public OdGsLayoutHelper {
 public:
  ODRX_DECLARE_MEMBERS(OdGsPaperLayoutHelper);
  // The view of the whole sheet.
  OdGsView* overallView() const { return m_overall; }
  void setOverallView(OdGsView* v) { m_overall = v; }

 private:
  OdGsView* m_overall = nullptr;
};
typedef OdSmartPtr<OdGsPaperLayoutHelper> OdGsPaperLayoutHelperPtr;

// The protocol extension of layouts that draws their paper sheet (a
// graphics system installs it on OdDbLayout).
class OdDbLayoutPaperPE : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLayoutPaperPE);
  // Draws the sheet of a layout into a viewport pass; false when it drew
  // nothing.
  virtual bool drawPaper(const OdRxObject* pLayout, OdGiWorldDraw* pWd) { return false; }
};
typedef OdSmartPtr<OdDbLayoutPaperPE> OdDbLayoutPaperPEPtr;

class OdDbGsManager {
 public:
  // The views of the active layout (model space when TILEMODE is on) set up
  // on the device for the context's database: a model layout helper with a
  // view per active viewport record, or a paper layout helper with the
  // sheet's view and a view per viewport entity that is on.
  static OdGsLayoutHelperPtr setupActiveLayoutViews(OdGsDevice* pDevice, OdGiContextForDbDatabase* pGiCtx);
  // The same for a given layout.
  static OdGsLayoutHelperPtr setupLayoutViews(const OdDbObjectId& layoutId, OdGsDevice* pDevice,
                                              OdGiContextForDbDatabase* pGiCtx);
  // Sets a view's camera from a viewport table record or viewport entity.
  static void setGsViewFromViewport(OdGsView* pView, const OdDbObjectId& viewportId);
};
