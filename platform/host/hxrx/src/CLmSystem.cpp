#include "CLmSystem.h"

#include <algorithm>
#include <memory>

#include "CLmPlotStyles.h"
#include "OdString.h"
#include "Win32Registry.h"

namespace {

bool sameKey(const std::wstring& a, const wchar_t* b) { return OdString(a).compareNoCase(b) == 0; }

template <class V>
typename std::vector<std::pair<std::wstring, V>>::iterator findKey(std::vector<std::pair<std::wstring, V>>& v,
                                                                   const wchar_t* key) {
  return std::find_if(v.begin(), v.end(), [&](const auto& e) { return sameKey(e.first, key); });
}
template <class V>
typename std::vector<std::pair<std::wstring, V>>::const_iterator findKey(
    const std::vector<std::pair<std::wstring, V>>& v, const wchar_t* key) {
  return std::find_if(v.begin(), v.end(), [&](const auto& e) { return sameKey(e.first, key); });
}

bool validKey(const wchar_t* key) { return key && *key; }

std::unique_ptr<CLmSystem>& theSystem() {
  static std::unique_ptr<CLmSystem> s;
  return s;
}
bool g_shutDown = false;

const wchar_t kProductKey[] = L"Software\\Hxad\\R21.0";
const wchar_t kDefaultProfile[] = L"<<Unnamed Profile>>";

}  // namespace

// Function table: keys compare without regard to case, as the host's
// registry keys do.
bool CLmFunctionTable::has(const wchar_t* key) const {
  return validKey(key) && findKey(m_items, key) != m_items.end();
}

bool CLmFunctionTable::add(const wchar_t* key, void* pointer) {
  if (!validKey(key)) return false;
  auto it = findKey(m_items, key);
  if (it != m_items.end())
    it->second = pointer;
  else
    m_items.emplace_back(key, pointer);
  return true;
}

bool CLmFunctionTable::remove(const wchar_t* key) {
  if (!validKey(key)) return false;
  auto it = findKey(m_items, key);
  if (it == m_items.end()) return false;
  m_items.erase(it);
  return true;
}

bool CLmFunctionTable::get(const wchar_t* key, void*& out) const {
  out = nullptr;
  if (!validKey(key)) return false;
  auto it = findKey(m_items, key);
  if (it == m_items.end()) return false;
  out = it->second;
  return true;
}

size_t CLmFunctionTable::size() const { return m_items.size(); }

CLmSystem* CLmSystem::instance() {
  if (!theSystem() && !g_shutDown) theSystem().reset(new CLmSystem);
  return theSystem().get();
}

void hxrxStartup() {
  g_shutDown = false;
  CLmSystem::instance();
}

void hxrxShutdown() {
  theSystem().reset();
  g_shutDown = true;
}

bool CLmSystem::registerService(const wchar_t* name, CLmUnknown* service) {
  if (!validKey(name) || !service) return false;
  auto it = findKey(m_services, name);
  if (it != m_services.end())
    it->second = service;
  else
    m_services.emplace_back(name, service);
  return true;
}

CLmUnknown* CLmSystem::getService(const wchar_t* name) const {
  if (!validKey(name)) return nullptr;
  auto it = findKey(m_services, name);
  return it == m_services.end() ? nullptr : it->second;
}

bool CLmSystem::removeService(const wchar_t* name) {
  if (!validKey(name)) return false;
  auto it = findKey(m_services, name);
  if (it == m_services.end()) return false;
  m_services.erase(it);
  return true;
}

bool CLmSystem::registerSysVar(const wchar_t* name, SysVarCallback callback) {
  if (!validKey(name) || !callback) return false;
  auto it = findKey(m_sysVars, name);
  if (it != m_sysVars.end())
    it->second = callback;
  else
    m_sysVars.emplace_back(OdString(name).makeUpper().str(), callback);
  return true;
}

bool CLmSystem::removeSysVar(const wchar_t* name) {
  if (!validKey(name)) return false;
  auto it = findKey(m_sysVars, name);
  if (it == m_sysVars.end()) return false;
  m_sysVars.erase(it);
  return true;
}

CLmSystem::SysVarCallback CLmSystem::sysVarCallback(const wchar_t* name) const {
  if (!validKey(name)) return nullptr;
  auto it = findKey(m_sysVars, name);
  return it == m_sysVars.end() ? nullptr : it->second;
}

void CLmSystem::paletteSet(void* ps, int add) {
  if (!ps) return;
  auto it = std::find(m_paletteSets.begin(), m_paletteSets.end(), ps);
  if (add) {
    if (it == m_paletteSets.end()) m_paletteSets.push_back(ps);
  } else if (it != m_paletteSets.end()) {
    m_paletteSets.erase(it);
  }
}

void* CLmSystem::setResourceModule(void* module) {
  void* old = m_resourceModule;
  m_resourceModule = module;
  return old;
}

void CLmSystem::quitAbandoned() {
  ++m_quitsAbandoned;
  messageBox(title(), L"Quitting stopped: a drawing is still open.", kHxMbOk);
}

void CLmSystem::pushResourceModule(void* module) { m_resourceStack.push_back(setResourceModule(module)); }

void CLmSystem::popResourceModule() {
  if (m_resourceStack.empty()) return;
  setResourceModule(m_resourceStack.back());
  m_resourceStack.pop_back();
}

std::wstring CLmSystem::productKey() const { return kProductKey; }

std::wstring CLmSystem::profileName() const {
  std::wstring name = kDefaultProfile;
  HKEY key = nullptr;
  std::wstring path = std::wstring(kProductKey) + L"\\Profiles";
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
    wchar_t buf[256] = {};
    DWORD size = sizeof buf - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key, L"", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size) == ERROR_SUCCESS &&
        type == REG_SZ && buf[0])
      name = buf;
    RegCloseKey(key);
  }
  return name;
}

namespace {
std::wstring sectionPath(const CLmSystem& s, const wchar_t* section) {
  return s.productKey() + L"\\Profiles\\" + s.profileName() + L"\\" + (section ? section : L"General");
}
}  // namespace

std::wstring CLmSystem::getProfileString(const wchar_t* section, const wchar_t* name,
                                         const wchar_t* defaultValue) const {
  std::wstring out = defaultValue ? defaultValue : L"";
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, sectionPath(*this, section).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return out;
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    std::wstring buf(size / sizeof(wchar_t) + 1, L'\0');
    DWORD cb = DWORD(buf.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &cb) == ERROR_SUCCESS)
      out = buf.c_str();
  } else if (type == REG_DWORD) {
    DWORD v = 0, cb = sizeof v;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&v), &cb) == ERROR_SUCCESS)
      out = std::to_wstring(v);
  }
  RegCloseKey(key);
  return out;
}

int CLmSystem::getProfileInt(const wchar_t* section, const wchar_t* name, int defaultValue) const {
  std::wstring s = getProfileString(section, name, L"");
  if (s.empty()) return defaultValue;
  try {
    return std::stoi(s);
  } catch (...) {
    return defaultValue;
  }
}

bool CLmSystem::writeProfileString(const wchar_t* section, const wchar_t* name, const wchar_t* value) {
  if (!validKey(name)) return false;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, sectionPath(*this, section).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return false;
  std::wstring v = value ? value : L"";
  LONG r = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(v.c_str()),
                          DWORD((v.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return r == ERROR_SUCCESS;
}

bool CLmSystem::writeProfileInt(const wchar_t* section, const wchar_t* name, int value) {
  if (!validKey(name)) return false;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, sectionPath(*this, section).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return false;
  DWORD v = DWORD(value);
  LONG r = RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v);
  RegCloseKey(key);
  return r == ERROR_SUCCESS;
}

int hxrxDefaultButton(unsigned int type) {
  static const int kButtons[][3] = {
      {kHxIdOk, kHxIdOk, kHxIdOk},             {kHxIdOk, kHxIdCancel, kHxIdCancel},
      {kHxIdAbort, kHxIdRetry, kHxIdIgnore},   {kHxIdYes, kHxIdNo, kHxIdCancel},
      {kHxIdYes, kHxIdNo, kHxIdNo},            {kHxIdRetry, kHxIdCancel, kHxIdCancel},
  };
  unsigned int kind = type & 0xF;
  if (kind > 5) kind = 0;
  unsigned int def = (type & 0xF00) >> 8;
  if (def > 2) def = 0;
  return kButtons[kind][def];
}

int CLmSystem::messageBox(const wchar_t* caption, const wchar_t* text, unsigned int type) {
  if (m_messageBox) return m_messageBox(caption ? caption : title(), text ? text : L"", type);
  return hxrxDefaultButton(type);
}

CLmMessageBoxHandler CLmSystem::setMessageBoxHandler(CLmMessageBoxHandler handler) {
  CLmMessageBoxHandler old = std::move(m_messageBox);
  m_messageBox = std::move(handler);
  return old;
}

bool CLmSystem::setUpdateHook(int index, Hook hook) {
  if (index < 0 || index >= 3) return false;
  m_updateHooks[index] = hook;
  return true;
}
CLmSystem::Hook CLmSystem::updateHook(int index) const {
  return index >= 0 && index < 3 ? m_updateHooks[index] : nullptr;
}
bool CLmSystem::setStartupCallback(int index, Hook hook) {
  if (index < 0 || index >= 2) return false;
  m_startupCallbacks[index] = hook;
  return true;
}
CLmSystem::Hook CLmSystem::startupCallback(int index) const {
  return index >= 0 && index < 2 ? m_startupCallbacks[index] : nullptr;
}

CLmPlotStyleService* CLmSystem::plotStyleService() {
  if (!m_plotStyles) m_plotStyles = std::make_shared<CLmPlotStyleService>();
  return m_plotStyles.get();
}

void CLmSystem::reset() {
  m_services.clear();
  m_functions = CLmFunctionTable();
  m_sysVars.clear();
  m_paletteSets.clear();
  m_textEditor = nullptr;
  m_tableEditor = nullptr;
  m_gsService = nullptr;
  m_resourceModule = nullptr;
  m_resourceStack.clear();
  m_messageBox = nullptr;
  m_commandLineShown = true;
  m_quitRequested = false;
  m_quitsAbandoned = 0;
  m_cleanScreen = false;
  m_scriptService = nullptr;
  m_appLoader = nullptr;
  m_plotStyles.reset();
  for (auto& h : m_updateHooks) h = nullptr;
  for (auto& h : m_startupCallbacks) h = nullptr;
}
