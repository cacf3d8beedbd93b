#include "HxDbCustomOsnap.h"

#include "RxModule.h"
#include "hxdbHostApp.h"
#include "hxdbInternal.h"

HxDbCustomOsnapMode::HxDbCustomOsnapMode() = default;
HxDbCustomOsnapMode::HxDbCustomOsnapMode(const HxDbCustomOsnapMode&) = default;
HxDbCustomOsnapMode& HxDbCustomOsnapMode::operator=(const HxDbCustomOsnapMode&) = default;
HxDbCustomOsnapMode::~HxDbCustomOsnapMode() = default;
HxDbCustomOsnapManager::HxDbCustomOsnapManager() = default;
HxDbCustomOsnapManager::HxDbCustomOsnapManager(const HxDbCustomOsnapManager&) = default;
HxDbCustomOsnapManager& HxDbCustomOsnapManager::operator=(const HxDbCustomOsnapManager&) = default;
HxDbCustomOsnapManagerImpl::HxDbCustomOsnapManagerImpl() = default;
HxDbCustomOsnapManagerImpl::HxDbCustomOsnapManagerImpl(const HxDbCustomOsnapManagerImpl&) = default;
HxDbCustomOsnapManagerImpl& HxDbCustomOsnapManagerImpl::operator=(const HxDbCustomOsnapManagerImpl&) = default;
HxDbCustomOsnapManagerImpl::~HxDbCustomOsnapManagerImpl() = default;

OdResult HxDbCustomOsnapManagerImpl::addCustomOsnapMode(HxDbCustomOsnapMode* pMode) {
  for (const auto& e : m_entries)
    if (e.mode == pMode) return eInvalidIndex;
  m_entries.push_back({pMode, false});
  return eOk;
}

OdResult HxDbCustomOsnapManagerImpl::removeCustomOsnapMode(HxDbCustomOsnapMode* pMode) {
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
    if (it->mode == pMode) {
      m_entries.erase(it);
      return eOk;
    }
  return eDuplicateKey;
}

HxDbCustomOsnapManagerImpl::Entry* HxDbCustomOsnapManagerImpl::find(const OdChar* keyword) {
  if (!keyword) return nullptr;
  for (auto& e : m_entries) {
    if (!e.mode) continue;
    if (hxdb::equalsNoCase(keyword, e.mode->localModeString()) || hxdb::equalsNoCase(keyword, e.mode->globalModeString()))
      return &e;
  }
  return nullptr;
}

OdResult HxDbCustomOsnapManagerImpl::activateOsnapMode(const OdChar* keyword) {
  Entry* e = find(keyword);
  if (!e) return eDuplicateKey;
  e->active = true;
  return eOk;
}

OdResult HxDbCustomOsnapManagerImpl::deactivateOsnapMode(const OdChar* keyword) {
  Entry* e = find(keyword);
  if (!e) return eDuplicateKey;
  e->active = false;
  return eOk;
}

bool HxDbCustomOsnapManagerImpl::modeIsActive(const OdChar* keyword) {
  Entry* e = find(keyword);
  return e && e->active;
}

int HxDbCustomOsnapManagerImpl::osnapGlyphSize() const {
  HxDbHostApplication* app = hxdbHostApplication();
  return app ? app->osnapMarkerSize() : 6;
}

namespace {
HxDbCustomOsnapManagerImpl& manager() {
  static HxDbCustomOsnapManagerImpl m;
  return m;
}

// Depth of the save-veto guards alive; the host's check is switched off
// by the first and back on by the last.
int g_saveVetoDepth = 0;
bool g_dgnAttempted = false;
}  // namespace

HxDbCustomOsnapManager* hxdbCustomOsnapManager() { return &manager(); }

int hxdbCustomOsnapModeSize() { return int(manager().entries().size()); }

const OdRxClass* hxdbFindCustomOsnapMode(int index, HxDbCustomOsnapMode** mode) {
  const auto& entries = manager().entries();
  if (index < 0 || index >= int(entries.size()) || !entries[size_t(index)].mode) return nullptr;
  if (mode) *mode = entries[size_t(index)].mode;
  return entries[size_t(index)].mode->getProtocolClass();
}

HxDbDisableCheckSaveVeto::HxDbDisableCheckSaveVeto() {
  if (g_saveVetoDepth++ == 0)
    if (HxDbHostApplication* app = hxdbHostApplication()) app->setCheckSaveVeto(0);
}

HxDbDisableCheckSaveVeto::~HxDbDisableCheckSaveVeto() {
  if (--g_saveVetoDepth == 0)
    if (HxDbHostApplication* app = hxdbHostApplication()) app->setCheckSaveVeto(1);
}

void* hxdbGetCurrentDgnHost() {
  // The SDK keeps no DGN underlay host of its own here; the underlay module
  // provides it when it loads.
  if (!g_dgnAttempted) {
    g_dgnAttempted = true;
    try {
      OdRxModulePtr m = odrxDynamicLinker()->loadModule(OdString(L"TD_DgnUnderlay"), true);
    } catch (const OdError&) {
    }
  }
  return nullptr;
}
