#include "HxadGraphicsManager.h"

#include "DbObject.h"
#include "GsBaseVectorizeView.h"
#include "GsLayoutHelper.h"
#include "HxApDocManager.h"
#include "HxGsModule.h"
#include "OdError.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(HxadGraphicsManager, OdRxObject)

HxadGraphicsManager::HxadGraphicsManager() : m_surface(new HxGsDrawingSurface(this)) {}

HxadGraphicsManager::~HxadGraphicsManager() {
  m_surface->detach();
  delete m_surface;
}

void HxadGraphicsManager::release() {
  if (--m_refs == 0) delete this;
}

OdGsModel* HxadGraphicsManager::createModel() { return classFactory()->createModelPtr(0, true).detach(); }

OdGsView* HxadGraphicsManager::createViewFrom(OdRxObject* source) {
  OdGsViewPtr v = classFactory()->createViewPtr(nullptr, false);
  OdDbObject* obj = dynamic_cast<OdDbObject*>(source);
  // A viewport (record or entity) gives the view its camera.
  if (!obj) throw OdError_NotThatKindOfClass();
  OdDbGsManager::setGsViewFromViewport(v.get(), obj->objectId());
  return v.detach();
}

OdGsView* HxadGraphicsManager::createViewFor(OdGiDrawable* drawable) {
  OdGsViewPtr v = classFactory()->createViewPtr(nullptr, false);
  v->add(drawable, nullptr);
  return v.detach();
}

OdGsDevice* HxadGraphicsManager::createDevice(HWND window) { return classFactory()->createDevice(window, 0); }
OdGsDevice* HxadGraphicsManager::createBitmapDevice() { return classFactory()->createBitmapDevice(); }

void HxadGraphicsManager::releaseModel(OdGsModel* model) {
  if (model) model->release();
}
void HxadGraphicsManager::releaseView(OdGsView* view) {
  if (view) view->release();
}
void HxadGraphicsManager::releaseDevice(OdGsDevice* device) {
  if (device) device->release();
}

HxadGsClassFactory* HxadGraphicsManager::classFactory() {
  return (module ? module : HxGsModule::instance())->classFactory();
}

OdGsModel* HxadGraphicsManager::activeModel() { return m_surface ? m_surface->activeModel() : nullptr; }
OdGsDevice* HxadGraphicsManager::activeDevice() { return m_surface ? m_surface->activeDevice() : nullptr; }

// ---- the host's graphics service --------------------------------------------------------------------

HxGsManager* CGsService::createGsManager(CLmHostView* hostView, HWND window) {
  HxGsModule* module = HxGsModule::instance();
  if (!hostView) return nullptr;
  HxadGraphicsManager* m = new HxadGraphicsManager;
  m->module = module;
  m->hostView = hostView;
  try {
    m->drawingSurface()->initialise(window, hostView->database());
  } catch (...) {
    m->release();
    throw;
  }
  return m;
}

void CGsService::releaseGsManager(HxGsManager* manager) {
  if (HxadGraphicsManager* m = hxgsManagerOf(manager)) m->release();
}

HxadGraphicsManager* hxgsManagerOf(HxGsManager* manager) { return static_cast<HxadGraphicsManager*>(manager); }

HxadGraphicsManager* hxgsCurrentManager() {
  HxApDocManager* docs = hxDocManagerPtr();
  HxApDocument* doc = docs ? docs->curDocument() : nullptr;
  if (!doc) return nullptr;
  return hxgsManagerOf(static_cast<HxGsManager*>(doc->userData(HX_GS_MANAGER_KEY)));
}
