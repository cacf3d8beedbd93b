// The device the graphics system hands out for a window or a bitmap. It
// draws no pixels itself: it drives one or two draw devices (GDI,
// self-drawing or OpenGL), which render into a back buffer and copy it to
// the window. It is the bracket around every update: it starts and ends the
// update on its draw devices, binds and unbinds their output geometries,
// hands on the output rectangle, palette and background, and holds the
// buffer lock that lets callers keep the last frame while they draw
// transient graphics over it.
#pragma once

#include "HxGsBaseDevice.h"

class HxGsVectorizeDevice : public HxGsBaseDevice, public HxGsDeviceProps {
 public:
  ODRX_DECLARE_MEMBERS(HxGsVectorizeDevice);
  HxGsVectorizeDevice();
  ~HxGsVectorizeDevice() override;

  // ---- HxGsDeviceProps
  const ODCOLORREF* palette(int* count = nullptr) const override;
  OdGsDCRect outputRect() const override { return m_hxOutputRect; }
  HxGsCommonDevice* secondaryInnerDevice() override { return nullptr; }
  HxGsCommonDevice* openGLDeviceFor(HWND) override { return secondaryInnerDevice(); }
  HxGsCommonDevice* openGLBitmapDeviceFor(HDC) override { return nullptr; }
  bool hasOpenGLDevice() const override { return false; }

  // ---- the SDK device
  OdRxDictionaryPtr properties() override;
  void update(OdGsDCRect* pUpdatedRect = nullptr) override;
  void onSize(int width, int height);
  void onSize(const OdGsDCRect& rect) override;
  void onSize(const OdGsDCRectDouble& rect) override { HxGsBaseDevice::onSize(rect); }
  bool setBackgroundColor(ODCOLORREF color) override;
  void setLogicalPalette(const ODCOLORREF* colors, int count) override;
  bool supportsTwoPassUpdate() const override { return m_capability; }
  HDC outputDC() const override;
  void holdOutput() override { ++m_holdCount; }
  void releaseOutput() override;
  int holdCount() const { return m_holdCount; }
  bool updateView(OdGsView* view) override;
  void redrawViews() override;

  // ---- the update bracket and the buffer lock
  void beginUpdate(int kind);
  void endUpdate();
  int updateKind() const { return m_updateKind; }
  void lockBuffer() { ++m_lockCount; }
  void unlockBuffer();
  int lockCount() const { return m_lockCount; }
  bool isLocked() const { return m_locked; }
  // Draws the frames of views marked for it into a target DC; 0 without one
  // or while an update runs.
  int redrawViewportFrames(HDC targetDc);
  // The layouts' update hook: the vectorizing devices ignore it.
  void updateForwarder(OdGsDCRect*) {}

  // The output geometries of the primary and secondary draw devices.
  virtual HxGiBaseGeometry* primaryGeometry() { return outputGeometry(); }
  virtual HxGiBaseGeometry* secondaryGeometry() { return nullptr; }
  // The two-dimensional and three-dimensional output geometries.
  virtual HxGiBaseGeometry* geometry2d() { return outputGeometry(); }
  virtual HxGiBaseGeometry* geometry3d() { return nullptr; }

 protected:
  void releaseLock(bool present);
  void present();
  bool m_locked = false;
  int m_lockCount = 0;
  bool m_capability = true;
  int m_holdCount = 0;
  int m_updateKind = -1;
  OdRxObjectPtr m_attached;
};
typedef OdSmartPtr<HxGsVectorizeDevice> HxGsVectorizeDevicePtr;
