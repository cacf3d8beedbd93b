// The one place where the library makes graphics models, views, devices and
// drawing contexts for everybody else: the graphics manager forwards all its
// creating to it, and other deliverables reach it through the manager.
// Raw creating operations hand the caller exactly one reference, which the
// matching release operation takes back.
#pragma once

#include "GsDevice.h"
#include "GsModel.h"
#include "GsView.h"
#include "Win32Types.h"

class HxGsModule;
class HxGiDefaultContext;
class OdGsReactor;

class HxGsClassFactory {
 public:
  virtual ~HxGsClassFactory() = default;
  virtual OdGsModel* createModel(int kind, int unused, OdIntPtr a, OdIntPtr b) { return nullptr; }
  virtual OdGsModel* createModel(int kind) = 0;
  virtual void releaseModel(OdGsModel* model) = 0;
  virtual OdGsView* createView(const OdGsClientViewInfo* info, bool layerVisibilityPerView) = 0;
  virtual void releaseView(OdGsView* view) = 0;
  virtual OdGsDevice* createDevice(HWND window, int kind) = 0;
  virtual OdGsDevice* createBitmapDevice() = 0;
  virtual void releaseDevice(OdGsDevice* device) = 0;
  virtual OdSmartPtr<HxGiDefaultContext> createContext() = 0;
  virtual int reserved11() = 0;
  virtual void reserved12(void*) = 0;
  virtual void addReactor(OdGsReactor* reactor) = 0;
  virtual void removeReactor(OdGsReactor* reactor) = 0;
};

class HxadGsClassFactory : public HxGsClassFactory {
 public:
  explicit HxadGsClassFactory(HxGsModule* module) : m_module(module) {}
  OdGsModel* createModel(int kind, int unused, OdIntPtr a, OdIntPtr b) override;
  OdGsModel* createModel(int kind) override;
  void releaseModel(OdGsModel* model) override;
  OdGsView* createView(const OdGsClientViewInfo* info, bool layerVisibilityPerView) override;
  void releaseView(OdGsView* view) override;
  // Kind 1 a bitmap device, 2 none, any other a window device.
  OdGsDevice* createDevice(HWND window, int kind) override;
  OdGsDevice* createBitmapDevice() override;
  void releaseDevice(OdGsDevice* device) override;
  OdSmartPtr<HxGiDefaultContext> createContext() override;
  int reserved11() override { return 0; }
  void reserved12(void*) override {}
  void addReactor(OdGsReactor* reactor) override {}
  void removeReactor(OdGsReactor* reactor) override {}

  // Kinds 0 and 2 make a model; with the flag it opens drawables by id.
  virtual OdGsModelPtr createModelPtr(int kind, bool openDrawableFn);
  virtual OdGsViewPtr createViewPtr(const OdGsClientViewInfo* info, bool layerVisibilityPerView);
  virtual OdGsDevicePtr createDevicePtr(HWND window, int kind);
  virtual OdGsDevicePtr createBitmapDevicePtr();

  // The background colour window and bitmap devices start with (the host's
  // colour settings give it; tests set it).
  static ODCOLORREF (*hostBackground)();

 private:
  void setUpBackgroundAndPalette(OdGsDevice* device);
  HxGsModule* m_module;
};
