// The draw devices: what owns a drawing target (a window's buffer, a
// bitmap) beneath a vectorizing device. HxGsCommonDevice is their root, a
// property dictionary with the six display settings; HxGsDeviceProps is
// what a draw device sees of the vectorizing device that drives it (its
// update context).
#pragma once

#include "Gs.h"
#include "RxDispatchImpl.h"
#include "RxObjectImpl.h"
#include "Win32Types.h"

class HxGsBaseDevice;
class HxGsCommonDevice;

// The vectorizing device as its draw devices see it.
class HxGsDeviceProps {
 public:
  virtual ~HxGsDeviceProps() = default;
  // The logical palette (256 colours 0x00BBGGRR) and its length.
  virtual const ODCOLORREF* palette(int* count = nullptr) const = 0;
  // The normalised output rectangle (minimum x and y, maximum x and y).
  virtual OdGsDCRect outputRect() const = 0;
  // 0 a screen window, 3 a bitmap.
  virtual int targetKind() const = 0;
  virtual HxGsCommonDevice* primaryInnerDevice() = 0;
  virtual HxGsCommonDevice* secondaryInnerDevice() = 0;
  virtual HxGsCommonDevice* openGLDeviceFor(HWND window) = 0;
  virtual HxGsCommonDevice* openGLBitmapDeviceFor(HDC dc) = 0;
  virtual bool hasOpenGLDevice() const = 0;
};

class HxGsCommonDevice : public OdRxDispatchImpl<OdRxDictionary> {
 public:
  HxGsCommonDevice() = default;
  ~HxGsCommonDevice() override;

  // ---- the property dictionary
  OdRxDictionaryPtr propertiesMap() const override { return propertyMap(); }
  // The class's property map (one per class, made on first use).
  virtual OdRxDictionaryPtr propertyMap() const;
  // Adds this class's property descriptors to a map.
  virtual void generatePropMap(OdRxDictionary* map) const;

  // ---- what every draw device implements
  virtual bool keepsViewImages() const = 0;
  // Copies the display flags of the vectorizing device at each update.
  virtual void beginDeviceUpdate(HxGsBaseDevice* device);
  virtual void endDeviceUpdate() {}
  // Brings the drawing target up for an update (0 when it could not).
  virtual int attach(HxGsDeviceProps* target) = 0;
  virtual void detach() = 0;
  // Shows the drawn image: in the window without a device context, else
  // copied into the given one.
  virtual bool presentTo(HxGsDeviceProps* target, HDC dc) = 0;
  virtual void ensureAttached(HxGsDeviceProps* target) = 0;
  virtual bool isAttached() const = 0;
  // Whether drawing goes into the back buffer; answers the previous state.
  virtual bool setBackBufferInUse(bool on) { return false; }
  // Copies part of the drawn image into a device context.
  virtual bool copyTo(HDC dc, int x, int y, int width, int height) { return false; }
  // Keeps a copy of the back buffer (true) or lets it go (false); answers
  // whether it could.
  virtual bool useScratchBuffer(bool on) = 0;
  // Puts the kept copy back as the back buffer.
  virtual void restoreBackBuffer() = 0;
  virtual void realizePalette(const ODCOLORREF* colors, int count) = 0;
  virtual void resizeBackBuffer(const OdGsDCRect& rect) = 0;
  virtual bool hasDrawingTarget() const = 0;
  // The device context drawing goes to (the back buffer's while double
  // buffering, else the window's).
  virtual HDC drawingDc() const { return nullptr; }

  // The same operations under the names the vectorizing device's update
  // bracket uses.
  void syncFlags(HxGsBaseDevice* device) { beginDeviceUpdate(device); }
  void endFrame() { endDeviceUpdate(); }
  void ensureUpdate(HxGsDeviceProps* target) { ensureAttached(target); }
  bool setDrawToBuffer(bool on) { return setBackBufferInUse(on); }
  bool saveBuffer(bool on) { return useScratchBuffer(on); }
  void restoreBuffer() { restoreBackBuffer(); }
  void applyPalette(const ODCOLORREF* colors, int count) { realizePalette(colors, count); }
  void setOutputRect(const OdGsDCRect& rect) { resizeBackBuffer(rect); }
  bool blitTo(HDC dc, int x, int y, int width, int height) { return copyTo(dc, x, y, width, height); }

  // ---- the six display settings
  bool drawDragging = false;
  bool rtDisplaying = false;
  bool doubleBufferEnabled = false;
  bool clearScreen = false;
  bool discardBackFaces = false;
  bool hardwareAccelerated = false;
};

// A property descriptor that reads and writes through two functions of a
// device class (the value object carries a variant).
template <class TDevice>
class HxGsPropDesc : public OdRxPropDesc {
 public:
  typedef OdVariant (*Getter)(const TDevice&);
  typedef void (*Setter)(TDevice&, const OdVariant&);
  void init(const wchar_t* name, Getter get, Setter put) {
    m_name = name;
    m_get = get;
    m_put = put;
  }
  OdString name() const override { return m_name; }
  OdRxObjectPtr prop_get(const OdRxObject* pThis) const override {
    const TDevice* d = dynamic_cast<const TDevice*>(pThis);
    if (!d) throw OdError_NotThatKindOfClass();
    return OdRxObjectPtr(OdRxVariantValue::make(m_get(*d)).get());
  }
  void prop_put(OdRxObject* pThis, OdRxObject* pValue) override {
    TDevice* d = dynamic_cast<TDevice*>(pThis);
    if (!d) throw OdError_NotThatKindOfClass();
    // The value is read before anything changes: a bad value leaves the
    // setting as it was.
    const OdVariant& v = OdRxVariantValue::of(pValue);
    m_put(*d, v);
  }

 private:
  OdString m_name;
  Getter m_get = nullptr;
  Setter m_put = nullptr;
};

// Puts a new descriptor into a map.
template <class TDevice>
void hxgsAddProp(OdRxDictionary* map, const wchar_t* name, typename HxGsPropDesc<TDevice>::Getter get,
                 typename HxGsPropDesc<TDevice>::Setter put) {
  OdSmartPtr<HxGsPropDesc<TDevice>> d = OdRxObjectImpl<HxGsPropDesc<TDevice>>::createObject();
  d->init(name, get, put);
  map->putAt(OdString(name), d.get());
}
