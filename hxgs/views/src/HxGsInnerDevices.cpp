#include "HxGsInnerDevices.h"

#include "HxGsVectorizeView.h"
#include "RxObjectImpl.h"

namespace {
HxGsInnerWrapupDevice::OpenGlDeviceFactory g_glDevice = nullptr;
HxGsInnerWrapupDevice::OpenGlGeometryFactory g_glGeometry = nullptr;
}  // namespace

void HxGsInnerWrapupDevice::setOpenGlFactories(OpenGlDeviceFactory device, OpenGlGeometryFactory geometry) {
  g_glDevice = device;
  g_glGeometry = geometry;
}

// ---- the screen device ------------------------------------------------------------------------

HxGsInnerWrapupDevice::HxGsInnerWrapupDevice() {
  m_currentDrawDevice = &m_selfDrawDevice;
  m_currentGeometry = &m_selfDrawGeometry;
}

HxGsInnerWrapupDevice::~HxGsInnerWrapupDevice() {
  m_openGlGeometry.reset();
  m_openGlDevice = nullptr;
}

void HxGsInnerWrapupDevice::set3dOutput(bool on) {
  if (on == m_threeD) return;
  m_threeD = on;
  if (on) {
    if (m_openGlDevice.isNull() && g_glDevice) {
      m_openGlDevice = g_glDevice(false);
      if (HxGsWin32Device* w = dynamic_cast<HxGsWin32Device*>(m_openGlDevice.get())) {
        w->setWindow(m_selfDrawDevice.window());
        w->setWindowDC(m_selfDrawDevice.windowDc());
        w->resizeBackBuffer(OdGsDCRect(0, m_selfDrawDevice.width(), 0, m_selfDrawDevice.height()));
      }
      if (!m_openGlDevice.isNull()) {
        int n = 0;
        const ODCOLORREF* p = palette(&n);
        m_openGlDevice->realizePalette(p, n);
      }
    }
    if (!m_openGlGeometry && g_glGeometry) {
      m_openGlGeometry = g_glGeometry();
      if (m_openGlGeometry) {
        m_openGlGeometry->setDeviceRect(m_hxOutputRect);
        m_openGlGeometry->setPalette(palette());
      }
    }
    // Without the OpenGL path the device stays on its 2D output.
    if (!m_openGlDevice.isNull() && m_openGlGeometry) {
      m_currentDrawDevice = m_openGlDevice.get();
      m_currentGeometry = m_openGlGeometry.get();
    }
  } else {
    m_currentDrawDevice = &m_selfDrawDevice;
    m_currentGeometry = &m_selfDrawGeometry;
  }
}

HxGsCommonDevice* HxGsInnerWrapupDevice::openGLDeviceFor(HWND window) {
  if (!m_openGlDevice.isNull()) return m_openGlDevice.get();
  if (!g_glDevice) return nullptr;
  m_openGlDevice = g_glDevice(false);
  if (m_openGlDevice.isNull()) return nullptr;
  if (HxGsWin32Device* w = dynamic_cast<HxGsWin32Device*>(m_openGlDevice.get())) w->setWindow(window);
  int n = 0;
  const ODCOLORREF* p = palette(&n);
  m_openGlDevice->applyPalette(p, n);
  m_openGlCreated = true;
  return m_openGlDevice.get();
}

HxGsCommonDevice* HxGsInnerWrapupDevice::openGLBitmapDeviceFor(HDC dc) {
  if (!m_openGlDevice.isNull()) return m_openGlDevice.get();
  if (!g_glDevice) return nullptr;
  m_openGlDevice = g_glDevice(true);
  if (m_openGlDevice.isNull()) return nullptr;
  if (HxGsWin32Device* w = dynamic_cast<HxGsWin32Device*>(m_openGlDevice.get())) w->setWindowDC(dc);
  int n = 0;
  const ODCOLORREF* p = palette(&n);
  m_openGlDevice->applyPalette(p, n);
  m_openGlCreated = true;
  return m_openGlDevice.get();
}

// ---- the bitmap device ------------------------------------------------------------------------

HxGsInnerBitmapVectorizeDevice::HxGsInnerBitmapVectorizeDevice() { m_capability = false; }
HxGsInnerBitmapVectorizeDevice::~HxGsInnerBitmapVectorizeDevice() = default;

OdGsViewPtr HxGsInnerBitmapVectorizeDevice::createViewObject() {
  return OdGsViewPtr(HxGsInnerCreator::instance().createBitmapView().get());
}

// ---- the creator --------------------------------------------------------------------------------

HxGsInnerCreator& HxGsInnerCreator::instance() {
  static HxGsInnerCreator s_creator;
  return s_creator;
}

OdSmartPtr<OdGsBaseVectorizeDevice> HxGsInnerCreator::createDevice() {
  return OdSmartPtr<OdGsBaseVectorizeDevice>(new OdRxObjectImpl<HxGsInnerWrapupDevice>, kOdRxObjAttach);
}

OdSmartPtr<OdGsViewImpl> HxGsInnerCreator::createView() {
  OdSmartPtr<HxGsVisualView> v(new OdRxObjectImpl<HxGsVisualView>, kOdRxObjAttach);
  v->edgeKind = 2;
  v->modeSet = false;
  v->openGlImage = nullptr;
  return OdSmartPtr<OdGsViewImpl>(v.get());
}

OdSmartPtr<OdGsBaseVectorizeDevice> HxGsInnerCreator::createBitmapDevice() {
  return OdSmartPtr<OdGsBaseVectorizeDevice>(new OdRxObjectImpl<HxGsInnerBitmapVectorizeDevice>, kOdRxObjAttach);
}

OdSmartPtr<OdGsViewImpl> HxGsInnerCreator::createBitmapView() {
  return OdSmartPtr<OdGsViewImpl>(new OdRxObjectImpl<HxGsVectorizeView>, kOdRxObjAttach);
}
