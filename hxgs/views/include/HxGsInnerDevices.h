// The two devices the graphics module makes, and the creator that makes
// them with their views:
//   "Default(OPT2d+OGL3d)"  HxGsInnerWrapupDevice, for screen windows: the
//                           self-drawing device and geometry in the 2D
//                           optimised mode, an OpenGL device and geometry
//                           while a view shows a 3D render mode;
//   "Preview(GDI)"          HxGsInnerBitmapVectorizeDevice, for bitmaps: a
//                           bitmap device with the GDI geometry, 2D only.
#pragma once

#include "GsBaseModule.h"
#include "HxGsGdiDevices.h"
#include "HxGsVectorizeDevice.h"

class HxGsInnerWrapupDevice : public HxGsVectorizeDevice {
 public:
  HxGsInnerWrapupDevice();
  ~HxGsInnerWrapupDevice() override;

  HxGiBaseGeometry* outputGeometry() override { return m_currentGeometry; }
  HxGsCommonDevice* drawDevice() override { return m_currentDrawDevice; }
  bool uses2dOutput() const override { return !m_threeD; }
  const wchar_t* deviceKindName() const override { return L"Default(OPT2d+OGL3d)"; }
  bool supports2dOptimizedMode() const override { return true; }
  bool supports3dModes() const override { return true; }
  bool is3dOutputActive() const override { return m_threeD; }
  void set3dOutput(bool on) override;
  bool supportsHiddenLines() const override { return true; }
  bool usesDepth() const override { return m_threeD; }

  HxGiBaseGeometry* geometry2d() override { return &m_selfDrawGeometry; }
  HxGiBaseGeometry* geometry3d() override { return m_openGlGeometry.get(); }
  HxGiBaseGeometry* secondaryGeometry() override { return nullptr; }

  int targetKind() const override { return 0; }
  HxGsCommonDevice* primaryInnerDevice() override { return &m_selfDrawDevice; }
  HxGsCommonDevice* secondaryInnerDevice() override { return m_openGlDevice.get(); }
  HxGsCommonDevice* openGLDeviceFor(HWND window) override;
  HxGsCommonDevice* openGLBitmapDeviceFor(HDC dc) override;
  bool hasOpenGLDevice() const override { return m_openGlCreated; }
  int rendererCode() const { return 0; }

  // How the OpenGL device and geometry are made (null while the OpenGL
  // path is not there: the device then stays on its 2D output).
  typedef OdSmartPtr<HxGsCommonDevice> (*OpenGlDeviceFactory)(bool bitmap);
  typedef std::shared_ptr<HxGiBaseGeometry> (*OpenGlGeometryFactory)();
  static void setOpenGlFactories(OpenGlDeviceFactory device, OpenGlGeometryFactory geometry);

  HxGsSelfDrawDevice& selfDrawDevice() { return m_selfDrawDevice; }
  HxGiSelfDrawGeometry& selfDrawGeometry() { return m_selfDrawGeometry; }

 private:
  OdStaticRxObject<HxGsSelfDrawDevice> m_selfDrawDevice;
  HxGiSelfDrawGeometry m_selfDrawGeometry;
  bool m_openGlCreated = false;
  bool m_threeD = false;
  HxGsCommonDevice* m_currentDrawDevice = nullptr;
  HxGiBaseGeometry* m_currentGeometry = nullptr;
  OdSmartPtr<HxGsCommonDevice> m_openGlDevice;
  std::shared_ptr<HxGiBaseGeometry> m_openGlGeometry;
};

class HxGsInnerBitmapVectorizeDevice : public HxGsVectorizeDevice {
 public:
  HxGsInnerBitmapVectorizeDevice();
  ~HxGsInnerBitmapVectorizeDevice() override;

  HxGiBaseGeometry* outputGeometry() override { return &m_gdiGeometry; }
  HxGsCommonDevice* drawDevice() override { return &m_bitmapDevice; }
  bool supportsTwoPassUpdate() const override { return false; }
  bool uses2dOutput() const override { return false; }
  const wchar_t* deviceKindName() const override { return L"Preview(GDI)"; }
  int targetKind() const override { return 3; }
  HxGsCommonDevice* primaryInnerDevice() override { return &m_bitmapDevice; }
  int rendererCode() const { return 3; }
  // Bitmap devices make the bitmap kind of views.
  OdGsViewPtr createViewObject() override;

  HxGsBitmapDevice& bitmapDevice() { return m_bitmapDevice; }
  HxGiGDIGeometry& gdiGeometry() { return m_gdiGeometry; }

 private:
  OdStaticRxObject<HxGsBitmapDevice> m_bitmapDevice;
  HxGiGDIGeometry m_gdiGeometry;
};

// The graphics module's one creator of devices and views.
class HxGsInnerCreator : public OdGsClassCreator {
 public:
  static HxGsInnerCreator& instance();
  OdSmartPtr<OdGsBaseVectorizeDevice> createDevice() override;
  OdSmartPtr<OdGsViewImpl> createView() override;
  OdSmartPtr<OdGsBaseVectorizeDevice> createBitmapDevice() override;
  OdSmartPtr<OdGsViewImpl> createBitmapView() override;
  // The same under the names of the creator's slots.
  OdSmartPtr<OdGsBaseVectorizeDevice> makeDevice() { return createDevice(); }
  OdSmartPtr<OdGsViewImpl> makeView() { return createView(); }
  OdSmartPtr<OdGsBaseVectorizeDevice> makeBitmapDevice() { return createBitmapDevice(); }
  OdSmartPtr<OdGsViewImpl> makeBitmapView() { return createBitmapView(); }
};
