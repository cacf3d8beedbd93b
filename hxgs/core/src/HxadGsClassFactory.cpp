#include "HxadGsClassFactory.h"

#include "RxClass.h"

#include <vector>

#include "DbObject.h"
#include "GsBaseModel.h"
#include "HxGiContexts.h"
#include "HxGsBaseDevice.h"
#include "HxGsModule.h"
#include "OdError.h"
#include "RxObjectImpl.h"
#include "WinGdi.h"

ODCOLORREF (*HxadGsClassFactory::hostBackground)() = []() -> ODCOLORREF { return ODRGB(0, 0, 0); };

namespace {

// Opens a drawable of a model by id (null when it does not open).
OdGiDrawablePtr openDrawable(const OdDbObjectId& id) {
  try {
    OdDbObjectPtr o = id.openObject(OdDb::kForRead, true);
    return OdGiDrawablePtr(o.get());
  } catch (const OdError&) {
    return OdGiDrawablePtr();
  }
}

}  // namespace

OdGsModelPtr HxadGsClassFactory::createModelPtr(int kind, bool) {
  if (kind != 0 && kind != 2) return OdGsModelPtr();
  // The SDK's model opens drawables by their ids itself.
  OdSmartPtr<OdGsBaseModel> m(new OdRxObjectImpl<OdGsBaseModel>, kOdRxObjAttach);
  (void)&openDrawable;
  return OdGsModelPtr(m.get());
}

OdGsModel* HxadGsClassFactory::createModel(int kind, int, OdIntPtr a, OdIntPtr b) {
  return createModelPtr(kind, a != 0 && b != 0).detach();
}

OdGsModel* HxadGsClassFactory::createModel(int kind) { return createModelPtr(kind, false).detach(); }

void HxadGsClassFactory::releaseModel(OdGsModel* model) {
  if (model) model->release();
}

OdGsViewPtr HxadGsClassFactory::createViewPtr(const OdGsClientViewInfo* info, bool perView) {
  OdSmartPtr<OdGsViewImpl> v = m_module->createViewObject(false);
  if (v.isNull()) throw OdError_NotThatKindOfClass();
  v->init(nullptr, info, perView);
  return OdGsViewPtr(v.get());
}

OdGsView* HxadGsClassFactory::createView(const OdGsClientViewInfo* info, bool perView) {
  return createViewPtr(info, perView).detach();
}

void HxadGsClassFactory::releaseView(OdGsView* view) {
  if (view) view->release();
}

void HxadGsClassFactory::setUpBackgroundAndPalette(OdGsDevice* device) {
  ODCOLORREF bg = hostBackground ? hostBackground() : 0;
  device->setBackgroundColor(bg);
  const ODCOLORREF* base = odcmAcadPalette(device->getBackgroundColor());
  std::vector<ODCOLORREF> palette(base, base + 256);
  palette[0] = bg;
  device->setLogicalPalette(palette.data(), 256);
}

OdGsDevicePtr HxadGsClassFactory::createDevicePtr(HWND window, int kind) {
  if (kind == 1) return createBitmapDevicePtr();
  if (kind == 2) return OdGsDevicePtr();
  OdGsDevicePtr device = m_module->createDevice();
  if (device.isNull()) return device;
  if (HxGsBaseDevice* d = dynamic_cast<HxGsBaseDevice*>(device.get())) (void)d;
  if (window) {
    OdRxDictionaryPtr props = device->properties();
    if (!props.isNull()) {
      if (props->has(L"WindowHWND"))
        props->putAt(L"WindowHWND", OdRxVariantValue::make(OdVariant(OdInt64(OdIntPtr(window)))).get());
      if (props->has(L"OdaDevice")) props->putAt(L"OdaDevice", OdRxVariantValue::make(OdVariant(true)).get());
    }
    RECT rc{};
    GetClientRect(window, &rc);
    device->onSize(OdGsDCRect(0, rc.right - rc.left, rc.bottom - rc.top, 0));
  }
  setUpBackgroundAndPalette(device.get());
  return device;
}

OdGsDevice* HxadGsClassFactory::createDevice(HWND window, int kind) { return createDevicePtr(window, kind).detach(); }

OdGsDevicePtr HxadGsClassFactory::createBitmapDevicePtr() {
  OdGsDevicePtr device = m_module->createBitmapDevice();
  if (!device.isNull()) setUpBackgroundAndPalette(device.get());
  return device;
}

OdGsDevice* HxadGsClassFactory::createBitmapDevice() { return createBitmapDevicePtr().detach(); }

void HxadGsClassFactory::releaseDevice(OdGsDevice* device) {
  if (device) device->release();
}

OdSmartPtr<HxGiDefaultContext> HxadGsClassFactory::createContext() {
  OdRxClassPtr cls = OdRxClass::cast(odrxClassDictionary()->getAt(L"HxGiDefaultContext").get());
  if (cls.isNull()) throw OdError(eNotInitializedYet);
  OdRxObjectPtr obj = cls->create();
  HxGiDefaultContext* ctx = dynamic_cast<HxGiDefaultContext*>(obj.get());
  if (!ctx) throw OdError_NotThatKindOfClass();
  return OdSmartPtr<HxGiDefaultContext>(ctx);
}
