#include "HxGsModule.h"

#include "RxClass.h"

#include <mutex>

#include "DbLayout.h"
#include "HxGiContexts.h"
#include "HxGiTransientDrawable.h"
#include "HxGsInnerDevices.h"
#include "HxGsLayout.h"
#include "HxGsLayoutReactors.h"
#include "HxGsVectorizeView.h"
#include "HxadGraphicsManager.h"
#include "HxadGsModel.h"
#include "OdError.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(HxGsModule, OdGsBaseModule)
ODRX_NO_CONS_DEFINE_MEMBERS(HxadGraphicSystemService, OdRxObject)
ODRX_CONS_DEFINE_MEMBERS(HxadGraphicSystemServiceImpl, HxadGraphicSystemService,
                         RXIMPL_CONSTR(HxadGraphicSystemServiceImpl))

namespace {

HxPlotInterface* (*g_plottorFactory)() = nullptr;

// The plot entry object until the plot path provides its own.
class HxGsPlottorPlaceholder : public HxPlotInterface {};

}  // namespace

void hxgsSetPlottorFactory(HxPlotInterface* (*factory)()) { g_plottorFactory = factory; }

HxadGraphicSystemServiceImpl::HxadGraphicSystemServiceImpl()
    : m_plottor(g_plottorFactory ? g_plottorFactory() : new HxGsPlottorPlaceholder) {}

HxadGraphicSystemServiceImpl::~HxadGraphicSystemServiceImpl() { delete m_plottor; }

// ---- class registration ------------------------------------------------------------------------------

// The module's classes, parents first; registering a class whose
// descriptor exists already leaves it as it is. Made sure whenever a class
// of the library is first made, as well as by the module's start.
void hxgsRegisterModuleClasses() {
  static std::mutex s_lock;
  std::lock_guard<std::mutex> lock(s_lock);
  odgsInitialize();
  HxGsModule::rxInit();
  HxadGraphicSystemService::rxInit();
  HxadGraphicSystemServiceImpl::rxInit();
  HxGsBaseView::rxInit();
  HxGsVectorizeView::rxInit();
  HxGsVisualView::rxInit();
  HxGsBaseDevice::rxInit();
  HxGsVectorizeDevice::rxInit();
  HxadGraphicsManager::rxInit();
  HxGsLayout::rxInit();
  HxGsModelSpaceLayout::rxInit();
  HxGsPaperSpaceLayout::rxInit();
  HxGsLayoutManagerReactor::rxInit();
  HxGsLayoutReactor::rxInit();
  HxGsViewportReactor::rxInit();
  HxGsPSViewportReactor::rxInit();
  HxGsMSViewportReactor::rxInit();
  hxgsRegisterDrawableClasses();
  HxGiDefaultContext::rxInit();
  HxGiGraphicContext::rxInit();
  HxadGsModel::rxInit();
}

namespace {

void unregisterModuleClasses() {
  HxadGsModel::rxUninit();
  HxGiGraphicContext::rxUninit();
  HxGiDefaultContext::rxUninit();
  hxgsUnregisterDrawableClasses();
  HxGsMSViewportReactor::rxUninit();
  HxGsPSViewportReactor::rxUninit();
  HxGsViewportReactor::rxUninit();
  HxGsLayoutReactor::rxUninit();
  HxGsLayoutManagerReactor::rxUninit();
  HxGsPaperSpaceLayout::rxUninit();
  HxGsModelSpaceLayout::rxUninit();
  HxGsLayout::rxUninit();
  HxadGraphicsManager::rxUninit();
  HxGsVectorizeDevice::rxUninit();
  HxGsBaseDevice::rxUninit();
  HxGsVisualView::rxUninit();
  HxGsVectorizeView::rxUninit();
  HxGsBaseView::rxUninit();
  HxadGraphicSystemServiceImpl::rxUninit();
  HxadGraphicSystemService::rxUninit();
  HxGsModule::rxUninit();
}

}  // namespace

// ---- the module ---------------------------------------------------------------------------------------

HxGsModule::HxGsModule() : m_factory(this), m_innerCreator(&HxGsInnerCreator::instance()) {
  setCreator(m_innerCreator);
}

HxGsModule* HxGsModule::instance() {
  // Made on first use, destroyed with the library.
  static OdStaticRxObject<HxGsModule> s_module;
  return &s_module;
}

void* HxGsModule::sysData() { return m_libraryModule; }

OdString HxGsModule::moduleName() const {
  static const OdString s_name(L"HXAD_GIGS_MODULE");
  return s_name;
}

OdSmartPtr<OdGsBaseVectorizeDevice> HxGsModule::createDeviceObject() { return m_innerCreator->createDevice(); }

OdSmartPtr<OdGsBaseVectorizeDevice> HxGsModule::createBitmapDeviceObject() {
  return m_innerCreator->createBitmapDevice();
}

void HxGsModule::initApp() {
  OdGsBaseModule::initApp();
  hxgsRegisterModuleClasses();
  // The layout-paper extension of layouts.
  m_layoutPaper = new HxGsLayoutPaper;
  if (OdRxClass* layoutClass = OdDbLayout::desc()) layoutClass->addX(OdDbLayoutPaperPE::desc(), m_layoutPaper);
  // The service object: the registry keeps the only reference.
  OdRxObjectPtr service = HxadGraphicSystemServiceImpl::desc()->create();
  if (!dynamic_cast<HxadGraphicSystemServiceImpl*>(service.get())) throw OdError_NotThatKindOfClass();
  odrxSysRegistry()->putAt(HX_GRAPHICS_SYSTEM_SERVICE, service.get());
  m_started = true;
}

void HxGsModule::uninitApp() {
  odrxSysRegistry()->remove(HX_GRAPHICS_SYSTEM_SERVICE);
  if (OdRxClass* layoutClass = OdDbLayout::desc())
    if (OdDbLayoutPaperPE::desc()) layoutClass->delX(OdDbLayoutPaperPE::desc());
  delete m_layoutPaper;
  m_layoutPaper = nullptr;
  unregisterModuleClasses();
  OdGsBaseModule::uninitApp();
  m_started = false;
}
