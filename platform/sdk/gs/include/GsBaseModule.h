// A graphics module: makes the devices and views of one device kind
// through its class creator, and is started and stopped with the module.
#pragma once

#include "GsBaseVectorizeDevice.h"
#include "GsBaseVectorizeView.h"
#include "RxModule.h"

// The four object-creation operations a module hands to its creator.
class OdGsClassCreator {
 public:
  virtual ~OdGsClassCreator() = default;
  virtual OdSmartPtr<OdGsBaseVectorizeDevice> createDevice() = 0;
  virtual OdSmartPtr<OdGsViewImpl> createView() = 0;
  virtual OdSmartPtr<OdGsBaseVectorizeDevice> createBitmapDevice() { return createDevice(); }
  virtual OdSmartPtr<OdGsViewImpl> createBitmapView() { return createView(); }
};

class OdGsModule : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGsModule);
  virtual OdGsDevicePtr createDevice() = 0;
  virtual OdGsDevicePtr createBitmapDevice() = 0;
};
typedef OdSmartPtr<OdGsModule> OdGsModulePtr;

class OdGsBaseModule : public OdGsModule {
 public:
  ODRX_DECLARE_MEMBERS(OdGsBaseModule);
  OdGsBaseModule();
  ~OdGsBaseModule() override;
  // The creator the module makes its objects with (not owned).
  void setCreator(OdGsClassCreator* pCreator) { m_creator = pCreator; }
  OdGsClassCreator* creator() const { return m_creator; }
  OdGsDevicePtr createDevice() override;
  OdGsDevicePtr createBitmapDevice() override;
  // Views of this module's devices (through the creator).
  virtual OdSmartPtr<OdGsViewImpl> createViewObject(bool bitmap);
  // Start and stop: registers and removes the graphics classes.
  virtual void initApp();
  virtual void uninitApp();

 protected:
  virtual OdSmartPtr<OdGsBaseVectorizeDevice> createDeviceObject();
  virtual OdSmartPtr<OdGsBaseVectorizeDevice> createBitmapDeviceObject();
  OdGsClassCreator* m_creator = nullptr;
};
typedef OdSmartPtr<OdGsBaseModule> OdGsBaseModulePtr;

// Registers the classes of the graphics interfaces and the graphics system
// base (idempotent).
void odgsInitialize();
// Entities whose drawing depends on the viewport (regions, solids …): their
// class names, added and removed by a graphics module.
void odgsAddForceViewportDepenceClass(OdRxClass* pClass);
void odgsRemoveForceViewportDepenceClass(OdRxClass* pClass);
bool odgsIsForceViewportDepenceClass(const OdRxClass* pClass);
