// The graphics manager of one document drawing window and the host's
// graphics service that makes it. The manager owns the window's drawing
// surface; other deliverables build their own preview devices, views and
// models through it.
#pragma once

#include "CLmGsService.h"
#include "HxGsDrawingSurface.h"
#include "RxObject.h"

class HxGsModule;
class HxGsDrawingSurface;

class HxadGraphicsManager : public OdRxObject, public HxGsManager {
 public:
  ODRX_DECLARE_MEMBERS(HxadGraphicsManager);
  HxadGraphicsManager();
  ~HxadGraphicsManager() override;
  void addRef() override { ++m_refs; }
  void release() override;
  long numRefs() const override { return m_refs; }

  OdGsModel* createModel() override;
  OdGsView* createViewFrom(OdRxObject* source) override;
  OdGsView* createViewFor(OdGiDrawable* drawable) override;
  OdGsDevice* createDevice(HWND window) override;
  OdGsDevice* createBitmapDevice() override;
  void releaseModel(OdGsModel* model) override;
  void releaseView(OdGsView* view) override;
  void releaseDevice(OdGsDevice* device) override;
  HxadGsClassFactory* classFactory() override;
  OdGsModel* activeModel() override;
  OdGsDevice* activeDevice() override;
  HxGsDrawingSurface* drawingSurface() override { return m_surface; }

  HxGsModule* module = nullptr;
  CLmHostView* hostView = nullptr;

 private:
  HxGsDrawingSurface* m_surface = nullptr;
  long m_refs = 1;
};

// The host's graphics service: makes and releases the managers.
class CGsService : public CLmGsService {
 public:
  HxGsManager* createGsManager(CLmHostView* hostView, HWND window) override;
  void releaseGsManager(HxGsManager* manager) override;
};

// The manager behind a manager interface pointer.
HxadGraphicsManager* hxgsManagerOf(HxGsManager* manager);
// The graphics manager of the current document's drawing window (null when
// none).
HxadGraphicsManager* hxgsCurrentManager();
