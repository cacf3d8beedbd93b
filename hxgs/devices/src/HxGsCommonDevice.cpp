#include "HxGsCommonDevice.h"

#include <mutex>

#include "HxGsBaseDevice.h"

HxGsCommonDevice::~HxGsCommonDevice() = default;

namespace {

template <bool HxGsCommonDevice::*Field>
OdVariant getFlag(const HxGsCommonDevice& d) {
  return OdVariant(d.*Field);
}
template <bool HxGsCommonDevice::*Field>
void putFlag(HxGsCommonDevice& d, const OdVariant& v) {
  d.*Field = v.getBool();
}

}  // namespace

OdRxDictionaryPtr HxGsCommonDevice::propertyMap() const {
  // One map for the class, made once per process and kept to its end.
  static OdRxDictionaryPtr s_map;
  static std::once_flag s_once;
  std::call_once(s_once, [this] {
    OdRxDictionaryPtr map = odrxCreateRxDictionary();
    HxGsCommonDevice::generatePropMap(map.get());
    s_map = map;
  });
  return s_map;
}

void HxGsCommonDevice::generatePropMap(OdRxDictionary* map) const {
  hxgsAddProp<HxGsCommonDevice>(map, L"DrawDragging", &getFlag<&HxGsCommonDevice::drawDragging>,
                                &putFlag<&HxGsCommonDevice::drawDragging>);
  hxgsAddProp<HxGsCommonDevice>(map, L"RtDisplaying", &getFlag<&HxGsCommonDevice::rtDisplaying>,
                                &putFlag<&HxGsCommonDevice::rtDisplaying>);
  hxgsAddProp<HxGsCommonDevice>(map, L"DoubleBufferEnabled", &getFlag<&HxGsCommonDevice::doubleBufferEnabled>,
                                &putFlag<&HxGsCommonDevice::doubleBufferEnabled>);
  hxgsAddProp<HxGsCommonDevice>(map, L"ClearScreen", &getFlag<&HxGsCommonDevice::clearScreen>,
                                &putFlag<&HxGsCommonDevice::clearScreen>);
  hxgsAddProp<HxGsCommonDevice>(map, L"DiscardBackFaces", &getFlag<&HxGsCommonDevice::discardBackFaces>,
                                &putFlag<&HxGsCommonDevice::discardBackFaces>);
  hxgsAddProp<HxGsCommonDevice>(map, L"HardwareAccelerated", &getFlag<&HxGsCommonDevice::hardwareAccelerated>,
                                &putFlag<&HxGsCommonDevice::hardwareAccelerated>);
}

void HxGsCommonDevice::beginDeviceUpdate(HxGsBaseDevice* device) {
  if (!device) return;
  drawDragging = device->drawDragging;
  rtDisplaying = device->rtDisplaying;
  clearScreen = device->clearScreen;
  discardBackFaces = device->discardBackFaces;
  hardwareAccelerated = device->hardwareAccelerated;
}
