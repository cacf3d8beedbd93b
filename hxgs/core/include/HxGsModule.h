// The graphics-system module: the library's one factory of devices and
// views for the SDK's graphics framework. Its start registers every
// run-time class of the library, installs the layout-paper extension on
// layouts and publishes the graphics-system service object in the SDK's
// system registry under "HxadGraphicsSystemService"; its stop undoes all of
// it in the reverse order.
#pragma once

#include "GsBaseModule.h"
#include "HxadGsClassFactory.h"

class HxGsInnerCreator;
class HxGsLayoutPaper;
class HxGsPlottor;

class HxGsModule : public OdGsBaseModule {
 public:
  ODRX_DECLARE_MEMBERS(HxGsModule);
  // The one module (made on first use; never null).
  static HxGsModule* instance();

  void addRef() override {}
  void release() override {}
  void* sysData();
  void deleteModuleObject() {}
  void initApp() override;
  void uninitApp() override;
  OdString moduleName() const;
  bool isStarted() const { return m_started; }

  HxadGsClassFactory* classFactory() { return &m_factory; }
  HxGsInnerCreator* innerCreator() const { return m_innerCreator; }
  HxGsLayoutPaper* layoutPaper() const { return m_layoutPaper; }
  // The library's own SDK module object (the module glue's), not owned.
  void setLibraryModule(void* module) { m_libraryModule = module; }

 protected:
  OdSmartPtr<OdGsBaseVectorizeDevice> createDeviceObject() override;
  OdSmartPtr<OdGsBaseVectorizeDevice> createBitmapDeviceObject() override;

 protected:
  HxGsModule();

 private:
  void* m_libraryModule = nullptr;
  HxadGsClassFactory m_factory;
  HxGsInnerCreator* m_innerCreator = nullptr;
  HxGsLayoutPaper* m_layoutPaper = nullptr;
  bool m_started = false;
};

// What plotworks reaches through the service: the plot entry object.
class HxPlotInterface {
 public:
  virtual ~HxPlotInterface() = default;
};

// The service object other libraries find in the system registry under
// "HxadGraphicsSystemService".
class HxadGraphicSystemService : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(HxadGraphicSystemService);
  virtual HxPlotInterface* plotInterface() = 0;
  virtual HxGsModule* gsModule() = 0;
};

class HxadGraphicSystemServiceImpl : public HxadGraphicSystemService {
 public:
  ODRX_DECLARE_MEMBERS(HxadGraphicSystemServiceImpl);
  HxadGraphicSystemServiceImpl();
  ~HxadGraphicSystemServiceImpl() override;
  HxPlotInterface* plotInterface() override { return m_plottor; }
  HxGsModule* gsModule() override { return HxGsModule::instance(); }

 private:
  HxPlotInterface* m_plottor = nullptr;
};

// Makes the plot entry object of the service (the plot path provides it).
void hxgsSetPlottorFactory(HxPlotInterface* (*factory)());

#define HX_GRAPHICS_SYSTEM_SERVICE L"HxadGraphicsSystemService"
