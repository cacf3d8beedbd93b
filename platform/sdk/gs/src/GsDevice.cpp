#include "GsBaseVectorizeDevice.h"

#include <cmath>
#include <mutex>
#include <set>

#include "CmColor.h"
#include "DbVisualSelection.h"
#include "GsBaseModel.h"
#include "GsBaseModule.h"
#include "GsBaseVectorizeView.h"
#include "GsLayoutHelper.h"
#include "OdError.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGsDevice, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGsView, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGsBaseVectorizeDevice, OdGsDevice)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGsModule, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGsBaseModule, OdGsModule)

void odgiInitialize();
void odgsInitSelectionClasses();

void odgsInitialize() {
  static std::mutex m;
  odgiInitialize();
  std::lock_guard<std::mutex> lock(m);
  if (OdGsBaseVectorizeView::g_pDesc && OdDbSelectionSet::g_pDesc) return;
  {
    OdGsCache::rxInit();
    OdGsModel::rxInit();
    OdGsBaseModel::rxInit();
    OdGsDevice::rxInit();
    OdGsView::rxInit();
    OdGsViewImpl::rxInit();
    OdGsBaseVectorizeView::rxInit();
    OdGsBaseVectorizeDevice::rxInit();
    OdGsModule::rxInit();
    OdGsBaseModule::rxInit();
    OdGsLayoutHelper::rxInit();
    OdGsModelLayoutHelper::rxInit();
    OdGsPaperLayoutHelper::rxInit();
    OdDbLayoutPaperPE::rxInit();
    odgsInitSelectionClasses();
  }
}

// ---- palettes --------------------------------------------------------------------------

const ODCOLORREF* odcmAcadPalette(ODCOLORREF background) {
  static ODCOLORREF dark[256], light[256];
  static std::once_flag once;
  std::call_once(once, [] {
    for (int i = 0; i < 256; ++i) {
      OdUInt32 rgb = OdCmEntityColor::lookUpRGB(OdUInt8(i));
      dark[i] = ODRGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
      light[i] = dark[i];
    }
    // The foreground colour is white on a dark background and black on a
    // light one.
    dark[7] = ODRGB(255, 255, 255);
    light[7] = ODRGB(0, 0, 0);
  });
  double lum = 0.299 * ODGETRED(background) + 0.587 * ODGETGREEN(background) + 0.114 * ODGETBLUE(background);
  return lum > 127 ? light : dark;
}

int odcmLookupACI(ODCOLORREF color, const ODCOLORREF* palette) {
  if (!palette) palette = odcmAcadPalette(0);
  int best = 1;
  long bestD = -1;
  for (int i = 1; i < 256; ++i) {
    long dr = long(ODGETRED(palette[i])) - ODGETRED(color), dg = long(ODGETGREEN(palette[i])) - ODGETGREEN(color),
         db = long(ODGETBLUE(palette[i])) - ODGETBLUE(color);
    long d = dr * dr + dg * dg + db * db;
    if (bestD < 0 || d < bestD) bestD = d, best = i;
  }
  return best;
}

// ---- device --------------------------------------------------------------------------

OdGsBaseVectorizeDevice::OdGsBaseVectorizeDevice() {
  odgsInitialize();
  const ODCOLORREF* p = odcmAcadPalette(m_background);
  m_palette.resize(256);
  for (int i = 0; i < 256; ++i) m_palette[unsigned(i)] = p[i];
}

OdGsBaseVectorizeDevice::~OdGsBaseVectorizeDevice() {
  for (auto& v : m_views)
    if (OdGsViewImpl* impl = dynamic_cast<OdGsViewImpl*>(v.get())) impl->init(nullptr);
}

OdRxDictionaryPtr OdGsBaseVectorizeDevice::properties() {
  if (m_properties.isNull()) m_properties = odrxCreateRxDictionary();
  return m_properties;
}

void OdGsBaseVectorizeDevice::setUserGiContext(OdGiContext* pUserGiContext) {
  m_pUserContext = pUserGiContext;
  for (auto& v : m_views) v->setUserGiContext(pUserGiContext);
}

void OdGsBaseVectorizeDevice::invalidate() {
  m_valid = false;
  m_flags |= 1;
  m_invalidRects.clear();
  for (auto& v : m_views) v->invalidate();
}

void OdGsBaseVectorizeDevice::invalidate(const OdGsDCRect& screenRect) {
  if (screenRect.is_null()) return;
  m_valid = false;
  if (!(m_flags & 1)) m_invalidRects.append(screenRect);
  for (auto& v : m_views) {
    OdGsDCRect r;
    v->getViewport(r);
    r.normalize();
    if (r.intersects(screenRect)) v->invalidate(screenRect);
  }
}

void OdGsBaseVectorizeDevice::updateGeometry() {}

void OdGsBaseVectorizeDevice::updateScreen() {
  for (auto& v : m_views) {
    OdGsBaseVectorizeView* view = dynamic_cast<OdGsBaseVectorizeView*>(v.get());
    if (!view || !view->isVisible()) continue;
    if (m_pUserContext && m_pUserContext->regenAbort()) return;
    if (!view->isValid() || (m_flags & 1)) view->update();
  }
}

void OdGsBaseVectorizeDevice::update(OdGsDCRect* pUpdatedRect) {
  OdGsDCRect area;
  if (m_flags & 1) area = m_outputRect;
  else
    for (const OdGsDCRect& r : m_invalidRects) area |= r;
  if (supportPartialUpdate()) updateGeometry();
  updateScreen();
  if (m_pUserContext && m_pUserContext->regenAbort()) return;
  if (pUpdatedRect) *pUpdatedRect = area;
  m_valid = true;
  m_flags &= ~1u;
  m_invalidRects.clear();
}

void OdGsBaseVectorizeDevice::onSize(const OdGsDCRect& outputRect) {
  OdGsDCRect r = outputRect;
  r.normalize();
  if (r == m_outputRect) return;
  m_outputRect = r;
  invalidate();
}

void OdGsBaseVectorizeDevice::onSize(const OdGsDCRectDouble& rect) {
  auto round = [](double v) {
    double r = v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
    if (r > 2147483647.0 || r < -2147483648.0) throw OdError(eInvalidInput);
    return long(r);
  };
  onSize(OdGsDCRect(round(rect.m_min.x), round(rect.m_max.x), round(rect.m_min.y), round(rect.m_max.y)));
}

OdGsViewPtr OdGsBaseVectorizeDevice::createViewObject() {
  if (m_module) return OdGsViewPtr(m_module->createViewObject(false).get());
  return OdGsViewPtr(OdRxObjectImpl<OdGsBaseVectorizeView>::createObject().get());
}

OdGsViewPtr OdGsBaseVectorizeDevice::createView(const OdGsClientViewInfo* pViewInfo, bool perView) {
  OdGsViewPtr v = createViewObject();
  if (OdGsViewImpl* impl = dynamic_cast<OdGsViewImpl*>(v.get())) impl->init(this, pViewInfo, perView);
  if (!v.isNull()) v->setUserGiContext(m_pUserContext);
  return v;
}

void OdGsBaseVectorizeDevice::add(OdGsView* pView) { insertView(numViews(), pView); }

OdGsModelPtr OdGsBaseVectorizeDevice::createModel() { return OdGsModelPtr(OdGsBaseModelPtr(new OdGsBaseModel).get()); }

void OdGsBaseVectorizeDevice::insertView(int viewIndex, OdGsView* pView) {
  OdGsViewImpl* impl = dynamic_cast<OdGsViewImpl*>(pView);
  if (!impl) throw OdError_NotThatKindOfClass();
  if (impl->device() && impl->device() != this) throw OdError(eInvalidInput);
  if (!impl->device()) impl->init(this, &impl->clientViewInfo());
  viewIndex = std::max(0, std::min(viewIndex, numViews()));
  m_views.insertAt(unsigned(viewIndex), OdGsViewPtr(pView));
  invalidate();
}

bool OdGsBaseVectorizeDevice::eraseView(OdGsView* pView) {
  for (unsigned i = 0; i < m_views.size(); ++i)
    if (m_views[i].get() == pView) return eraseView(int(i));
  return false;
}

bool OdGsBaseVectorizeDevice::eraseView(int viewIndex) {
  if (viewIndex < 0 || viewIndex >= numViews()) return false;
  m_views.removeAt(unsigned(viewIndex));
  invalidate();
  return true;
}

void OdGsBaseVectorizeDevice::eraseAllViews() {
  m_views.clear();
  invalidate();
}

OdGsView* OdGsBaseVectorizeDevice::viewAt(int viewIndex) {
  if (viewIndex < 0 || viewIndex >= numViews()) return nullptr;
  return m_views[unsigned(viewIndex)].get();
}

bool OdGsBaseVectorizeDevice::setBackgroundColor(ODCOLORREF backgroundColor) {
  m_background = backgroundColor;
  invalidate();
  return true;
}

void OdGsBaseVectorizeDevice::setLogicalPalette(const ODCOLORREF* logicalPalette, int numColors) {
  m_palette.clear();
  for (int i = 0; logicalPalette && i < numColors; ++i) m_palette.append(logicalPalette[i]);
  invalidate();
}

const ODCOLORREF* OdGsBaseVectorizeDevice::getLogicalPalette(int& numColors) const {
  numColors = int(m_palette.size());
  return m_palette.isEmpty() ? nullptr : m_palette.asArrayPtr();
}

ODCOLORREF OdGsBaseVectorizeDevice::paletteColor(int index) const {
  if (index >= 0 && unsigned(index) < m_palette.size()) return m_palette[unsigned(index)];
  return odcmAcadPalette(m_background)[index & 0xFF];
}

// ---- module --------------------------------------------------------------------------

OdGsBaseModule::OdGsBaseModule() { odgsInitialize(); }
OdGsBaseModule::~OdGsBaseModule() = default;

OdSmartPtr<OdGsBaseVectorizeDevice> OdGsBaseModule::createDeviceObject() {
  if (m_creator) return m_creator->createDevice();
  return OdSmartPtr<OdGsBaseVectorizeDevice>();
}

OdSmartPtr<OdGsBaseVectorizeDevice> OdGsBaseModule::createBitmapDeviceObject() {
  if (m_creator) return m_creator->createBitmapDevice();
  return OdSmartPtr<OdGsBaseVectorizeDevice>();
}

OdSmartPtr<OdGsViewImpl> OdGsBaseModule::createViewObject(bool bitmap) {
  if (m_creator) return bitmap ? m_creator->createBitmapView() : m_creator->createView();
  return OdSmartPtr<OdGsViewImpl>(OdRxObjectImpl<OdGsBaseVectorizeView>::createObject().get());
}

OdGsDevicePtr OdGsBaseModule::createDevice() {
  OdSmartPtr<OdGsBaseVectorizeDevice> d = createDeviceObject();
  if (!d.isNull()) d->setModule(this);
  return OdGsDevicePtr(d.get());
}

OdGsDevicePtr OdGsBaseModule::createBitmapDevice() {
  OdSmartPtr<OdGsBaseVectorizeDevice> d = createBitmapDeviceObject();
  if (!d.isNull()) d->setModule(this);
  return OdGsDevicePtr(d.get());
}

void OdGsBaseModule::initApp() { odgsInitialize(); }
void OdGsBaseModule::uninitApp() {}

namespace {
std::set<const OdRxClass*>& forcedClasses() {
  static std::set<const OdRxClass*> s;
  return s;
}
}  // namespace

void odgsAddForceViewportDepenceClass(OdRxClass* pClass) {
  if (pClass) forcedClasses().insert(pClass);
}
void odgsRemoveForceViewportDepenceClass(OdRxClass* pClass) { forcedClasses().erase(pClass); }
bool odgsIsForceViewportDepenceClass(const OdRxClass* pClass) { return forcedClasses().count(pClass) != 0; }
