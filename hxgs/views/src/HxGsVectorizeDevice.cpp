#include "HxGsVectorizeDevice.h"

#include "HxGiBaseGeometry.h"
#include "HxGsBaseView.h"
#include "OdError.h"

ODRX_NO_CONS_DEFINE_MEMBERS(HxGsVectorizeDevice, HxGsBaseDevice)

HxGsVectorizeDevice::HxGsVectorizeDevice() {
  rxInit();
  m_flags |= 0x02 | 0x08 | 0x40;
}

HxGsVectorizeDevice::~HxGsVectorizeDevice() = default;

const ODCOLORREF* HxGsVectorizeDevice::palette(int* count) const {
  int n = 0;
  const ODCOLORREF* p = getLogicalPalette(n);
  if (count) *count = n;
  return p;
}

OdRxDictionaryPtr HxGsVectorizeDevice::properties() {
  HxGsCommonDevice* inner = innerDevice();
  return inner ? OdRxDictionaryPtr(inner) : OdGsBaseVectorizeDevice::properties();
}

HDC HxGsVectorizeDevice::outputDC() const {
  HxGsCommonDevice* d = const_cast<HxGsVectorizeDevice*>(this)->primaryInnerDevice();
  return d ? d->drawingDc() : nullptr;
}

void HxGsVectorizeDevice::releaseOutput() {
  if (m_holdCount <= 0) return;
  if (--m_holdCount == 0) present();
}

void HxGsVectorizeDevice::present() {
  HxGsCommonDevice* primary = primaryInnerDevice();
  if (!primary) return;
  HxGsWin32Device* w = dynamic_cast<HxGsWin32Device*>(primary);
  if (!w || !presentWithOverlay(primary->drawingDc(), w->windowDc())) primary->presentTo(this, nullptr);
}

void HxGsVectorizeDevice::beginUpdate(int kind) {
  m_updateKind = kind;
  HxGsCommonDevice* primary = primaryInnerDevice();
  HxGsCommonDevice* secondary = secondaryInnerDevice();
  if (primary) primary->ensureUpdate(this);
  if (secondary) secondary->ensureUpdate(this);
  if (m_lockCount > 0 && !m_locked && primary) {
    m_locked = primary->saveBuffer(true);
    if (secondary) secondary->saveBuffer(true);
  }
  if (m_locked) {
    if (kind == 2) {
      if (primary) primary->restoreBuffer();
      if (secondary) secondary->restoreBuffer();
    }
  } else if (kind == 1) {
    present();
    if (primary) primary->setDrawToBuffer(false);
    if (secondary) secondary->setDrawToBuffer(false);
  }
  if (primary) {
    primary->syncFlags(this);
    if (HxGiBaseGeometry* g = primaryGeometry()) {
      g->beginDraw(this, primary);
      g->setDeviceRect(m_hxOutputRect);
    }
  }
  if (secondary) {
    secondary->syncFlags(this);
    if (HxGiBaseGeometry* g = secondaryGeometry()) g->beginDraw(this, secondary);
  }
}

void HxGsVectorizeDevice::endUpdate() {
  HxGsCommonDevice* primary = primaryInnerDevice();
  HxGsCommonDevice* secondary = secondaryInnerDevice();
  if (secondary) {
    secondary->endFrame();
    if (HxGiBaseGeometry* g = secondaryGeometry()) g->endDraw();
  }
  if (primary) {
    primary->endFrame();
    if (HxGiBaseGeometry* g = primaryGeometry()) g->endDraw();
  }
  if (!m_locked) {
    if (m_updateKind == 1) {
      if (primary) primary->setDrawToBuffer(true);
      if (secondary) secondary->setDrawToBuffer(true);
    } else if (m_holdCount == 0) {
      present();
    }
  } else if (m_updateKind == 2) {
    if (primary) primary->saveBuffer(false);
    if (secondary) secondary->saveBuffer(false);
  }
  // The draw devices' update ends with the bracket.
  if (primary) primary->detach();
  if (secondary) secondary->detach();
  m_updateKind = -1;
}

void HxGsVectorizeDevice::unlockBuffer() {
  if (m_lockCount <= 0) return;
  if (--m_lockCount == 0) releaseLock(true);
}

void HxGsVectorizeDevice::releaseLock(bool presentIt) {
  if (!m_locked) return;
  HxGsCommonDevice* primary = primaryInnerDevice();
  HxGsCommonDevice* secondary = secondaryInnerDevice();
  if (secondary) secondary->restoreBuffer();
  if (presentIt) present();
  if (primary) primary->restoreBuffer();
  m_locked = false;
}

void HxGsVectorizeDevice::update(OdGsDCRect* rect) {
  if (m_updateKind >= 0) return;
  if (m_lockCount > 0 && m_locked) {
    if (HxGsCommonDevice* s = secondaryInnerDevice()) s->restoreBuffer();
    if (HxGsCommonDevice* p = primaryInnerDevice()) p->restoreBuffer();
    m_locked = false;
  }
  int lockCount = m_lockCount;
  m_lockCount = 0;
  try {
    beginUpdate(0);
    if (!skipInvalidation) invalidate();
    HxGsBaseDevice::update(rect);
    endUpdate();
  } catch (...) {
    if (m_updateKind >= 0) endUpdate();
    m_lockCount = lockCount;
    throw;
  }
  m_lockCount = lockCount;
}

bool HxGsVectorizeDevice::updateView(OdGsView* view) {
  if (m_updateKind >= 0 || m_immediateDrawMode >= 0) return HxGsBaseDevice::updateView(view);
  int lockCount = m_lockCount;
  m_lockCount = 0;
  bool r = false;
  try {
    beginUpdate(0);
    if (HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(view))
      if (!keepValid) v->invalidate();
    r = HxGsBaseDevice::updateView(view);
    endUpdate();
  } catch (...) {
    if (m_updateKind >= 0) endUpdate();
    m_lockCount = lockCount;
    throw;
  }
  m_lockCount = lockCount;
  return r;
}

void HxGsVectorizeDevice::redrawViews() {
  if (m_immediateDrawMode >= 0) return;
  HxGsBaseDevice::redrawViews();
}

void HxGsVectorizeDevice::onSize(int width, int height) { onSize(OdGsDCRect(0, width, height, 0)); }

void HxGsVectorizeDevice::onSize(const OdGsDCRect& rectIn) {
  HxGsBaseDevice::onSize(rectIn);
  if (HxGsCommonDevice* p = primaryInnerDevice()) p->setOutputRect(m_hxOutputRect);
  if (HxGiBaseGeometry* g = primaryGeometry()) g->setDeviceRect(m_hxOutputRect);
  if (HxGsCommonDevice* s = secondaryInnerDevice()) s->setOutputRect(m_hxOutputRect);
  if (HxGiBaseGeometry* g = secondaryGeometry()) g->setDeviceRect(m_hxOutputRect);
}

bool HxGsVectorizeDevice::setBackgroundColor(ODCOLORREF color) {
  bool r = HxGsBaseDevice::setBackgroundColor(color & 0xFFFFFF);
  OdRxDictionaryPtr props = properties();
  if (!props.isNull() && props->has(L"OdaDevice") &&
      OdRxVariantValue::of(props->getAt(L"OdaDevice").get()).getBool()) {
    // The views clear to the background themselves.
    for (auto& v : m_views) v->invalidate();
  }
  return r;
}

void HxGsVectorizeDevice::setLogicalPalette(const ODCOLORREF* colors, int count) {
  HxGsBaseDevice::setLogicalPalette(colors, count);
  for (unsigned i = 0; i < m_palette.size() && int(i) < count; ++i) m_palette[i] &= 0x00FFFFFF;
  int n = 0;
  const ODCOLORREF* p = getLogicalPalette(n);
  if (HxGsCommonDevice* d = primaryInnerDevice()) d->applyPalette(p, n);
  if (HxGiBaseGeometry* g = primaryGeometry()) g->setPalette(p);
  if (HxGsCommonDevice* d = secondaryInnerDevice()) d->applyPalette(p, n);
  if (HxGiBaseGeometry* g = secondaryGeometry()) g->setPalette(p);
}

int HxGsVectorizeDevice::redrawViewportFrames(HDC targetDc) {
  if (!targetDc || m_updateKind >= 0) return 0;
  m_updateKind = 0;
  HxGsCommonDevice* primary = primaryInnerDevice();
  HxGsCommonDevice* secondary = secondaryInnerDevice();
  for (HxGsCommonDevice* d : {primary, secondary}) {
    if (!d) continue;
    d->ensureUpdate(this);
    d->syncFlags(this);
    HxGiBaseGeometry* g = d == primary ? primaryGeometry() : secondaryGeometry();
    if (g) g->beginDraw(this, d);
  }
  try {
    HxGsBaseDevice::redrawViewportFrames();
  } catch (...) {
    m_updateKind = -1;
    throw;
  }
  for (HxGsCommonDevice* d : {secondary, primary}) {
    if (!d) continue;
    d->endFrame();
    HxGiBaseGeometry* g = d == primary ? primaryGeometry() : secondaryGeometry();
    if (g) g->endDraw();
  }
  int r = primary && primary->presentTo(this, targetDc) ? 1 : 0;
  if (primary) primary->detach();
  if (secondary) secondary->detach();
  m_updateKind = -1;
  return r;
}
