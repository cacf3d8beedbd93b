#include "HxEdRegistry.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "CLmSystem.h"
#include "OdString.h"

namespace {

// Read and write access on every key this class opens or creates.
const REGSAM kAccess = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

wchar_t* dupText(const wchar_t* s, size_t n) {
  wchar_t* r = new wchar_t[n + 1];
  if (n) std::wmemcpy(r, s, n);
  r[n] = 0;
  return r;
}
wchar_t* dupText(const wchar_t* s) { return dupText(s ? s : L"", s ? std::wcslen(s) : 0); }

bool isBlank(const wchar_t* s) {
  for (; s && *s; ++s)
    if (!std::iswspace(*s)) return false;
  return true;
}

// Copies text into a buffer of size characters, cut to fit.
void copyBounded(wchar_t* buffer, DWORD size, const wchar_t* text) {
  if (!buffer || size == 0) return;
  size_t n = text ? std::wcslen(text) : 0;
  if (n > size - 1) n = size - 1;
  if (n) std::wmemmove(buffer, text, n);
  buffer[n] = 0;
}

std::wstring trimmed(const std::wstring& s, const wchar_t* set) {
  size_t a = s.find_first_not_of(set);
  if (a == std::wstring::npos) return std::wstring();
  size_t b = s.find_last_not_of(set);
  return s.substr(a, b - a + 1);
}

// A variable of the process environment, at most 260 characters.
bool environmentValue(const std::wstring& name, std::wstring& value) {
  if (name.empty()) return false;
  const char* v = std::getenv(odToUtf8(name).c_str());
  if (!v) return false;
  value = odFromUtf8(v);
  return value.size() <= 260;
}

// The host's profiles: the subkeys of the product's "Profiles" key, the
// host's current profile when there is none; each with its full key text.
std::vector<std::wstring> profileNames() {
  std::vector<std::wstring> names;
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return names;
  std::wstring path = sys->productKey() + L"\\Profiles";
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
      DWORD n = 256;
      if (RegEnumKeyExW(key, i, name, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      names.push_back(name);
    }
    RegCloseKey(key);
  }
  if (names.empty()) names.push_back(sys->profileName());
  return names;
}

bool profileKeyText(const std::wstring& name, std::wstring& text) {
  CLmSystem* sys = CLmSystem::instance();
  if (!sys || name.empty()) return false;
  text = L"HKEY_CURRENT_USER\\" + sys->productKey() + L"\\Profiles\\" + name;
  return true;
}

std::wstring productKey() {
  CLmSystem* sys = CLmSystem::instance();
  return sys ? sys->productKey() : std::wstring();
}

}  // namespace

CHxEdRegistry::CHxEdRegistry() = default;

CHxEdRegistry::CHxEdRegistry(HKEY predefined) : m_key(predefined), m_root(predefined) {}

CHxEdRegistry::CHxEdRegistry(CHxEdRegistry& source)
    : m_key(source.m_key), m_viewFlags(source.m_viewFlags), m_root(source.m_root),
      m_path(source.m_path ? dupText(source.m_path) : nullptr) {
  source.m_key = nullptr;
}

CHxEdRegistry& CHxEdRegistry::operator=(CHxEdRegistry& source) {
  if (this == &source) return *this;
  close();
  m_root = source.m_root;
  m_key = source.m_key;
  m_viewFlags = source.m_viewFlags;
  source.m_key = nullptr;
  m_path = source.m_path ? dupText(source.m_path) : nullptr;
  return *this;
}

CHxEdRegistry::~CHxEdRegistry() { close(); }

CHxEdRegistry CHxEdRegistry::REG_HKEY_CLASSES_ROOT() { return CHxEdRegistry(HKEY_CLASSES_ROOT); }
CHxEdRegistry CHxEdRegistry::REG_HKEY_CURRENT_USER() { return CHxEdRegistry(HKEY_CURRENT_USER); }
CHxEdRegistry CHxEdRegistry::REG_HKEY_LOCAL_MACHINE() { return CHxEdRegistry(HKEY_LOCAL_MACHINE); }
CHxEdRegistry CHxEdRegistry::REG_HKEY_USERS() { return CHxEdRegistry(HKEY_USERS); }
CHxEdRegistry CHxEdRegistry::REG_HKEY_CURRENT_CONFIG() { return CHxEdRegistry(HKEY_CURRENT_CONFIG); }

void CHxEdRegistry::freePath() {
  delete[] m_path;
  m_path = nullptr;
}

static bool isPredefinedKey(HKEY k) {
  return k == HKEY_CLASSES_ROOT || k == HKEY_CURRENT_USER || k == HKEY_LOCAL_MACHINE || k == HKEY_USERS ||
         k == HKEY_CURRENT_CONFIG;
}

int CHxEdRegistry::close() {
  freePath();
  LONG r = ERROR_SUCCESS;
  if (m_key && !isPredefinedKey(m_key)) r = RegCloseKey(m_key);
  m_key = nullptr;
  m_viewFlags = 0;
  return int(r);
}

bool CHxEdRegistry::getRegProfileKey(CString& path) {
  std::vector<std::wstring> names = profileNames();
  if (names.empty()) return false;
  std::wstring text;
  if (!profileKeyText(names.front(), text)) return false;
  size_t first = text.find(L'\\');
  if (first == std::wstring::npos) return false;
  text = text.substr(first + 1);
  path = text.c_str();
  size_t last = text.rfind(L'\\');
  if (last == std::wstring::npos) return false;
  std::wstring holder = text.substr(0, last);
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, holder.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return true;
  wchar_t current[260] = {0};
  bool have = readText(key, L"", current, 260) && current[0];
  RegCloseKey(key);
  if (!have) return true;
  std::wstring currentText;
  if (!profileKeyText(current, currentText)) return true;
  first = currentText.find(L'\\');
  if (first == std::wstring::npos) return false;
  path = currentText.substr(first + 1).c_str();
  return true;
}

int CHxEdRegistry::GetCurrentProfileKey(CHxEdRegistry& out) {
  CString path;
  getRegProfileKey(path);
  CHxEdRegistry user(HKEY_CURRENT_USER);
  return user.openSubKey(path, out);
}

int CHxEdRegistry::GetCurrentProfileKeyEx(CHxEdRegistry& out) { return GetCurrentProfileKey(out); }

int CHxEdRegistry::GetCurrentFixedProfileKey(CHxEdRegistry& out) {
  CHxEdRegistry user(HKEY_CURRENT_USER);
  std::wstring fixed = productKey() + L"\\FixedProfile";
  int r = user.open(fixed.c_str());
  if (r != 0) return r;
  wchar_t name[260] = {0};
  user.GetValueS(L" ", name, L"", 260);
  return user.openSubKey(name, out);
}

CString CHxEdRegistry::GetCurrentConfig() {
  CHxEdRegistry user(HKEY_CURRENT_USER);
  wchar_t name[260] = {0};
  std::wstring profiles = productKey() + L"\\Profiles";
  if (user.open(profiles.c_str()) == 0) user.GetValueS(L" ", name, L"", 260);
  return CString(name);
}

CHxEdRegistry CHxEdRegistry::RegDialogSettingRoot() {
  CString path;
  getRegProfileKey(path);
  path += L"\\Dialogs";
  CHxEdRegistry result;
  CHxEdRegistry user(HKEY_CURRENT_USER);
  user.openSubKey(path, result);
  return result;
}

int CHxEdRegistry::open(const wchar_t* subkey) {
  freePath();
  if (m_key && !isPredefinedKey(m_key)) RegCloseKey(m_key);
  m_key = nullptr;
  m_path = dupText(subkey);
  if (!m_root) return ERROR_INVALID_HANDLE;
  HKEY k = nullptr;
  LONG r = RegOpenKeyExW(m_root, subkey ? subkey : L"", 0, kAccess, &k);
  if (r == ERROR_SUCCESS) {
    m_key = k;
    m_viewFlags = kAccess & (KEY_WOW64_64KEY | KEY_WOW64_32KEY);
  }
  return int(r);
}

int CHxEdRegistry::createSubKey(const wchar_t* subkey, HKEY& out) {
  if (!m_key) return ERROR_INVALID_HANDLE;
  HKEY k = nullptr;
  LONG r = RegCreateKeyExW(m_key, subkey ? subkey : L"", 0, nullptr, REG_OPTION_NON_VOLATILE, kAccess, nullptr, &k,
                           nullptr);
  if (r != ERROR_SUCCESS) return int(r);
  if (out && !isPredefinedKey(out)) RegCloseKey(out);
  out = k;
  return 0;
}

int CHxEdRegistry::openSubKey(const wchar_t* subkey, CHxEdRegistry& out) {
  HKEY k = nullptr;
  int r = createSubKey(subkey, k);
  if (r != 0) return r;
  out.close();
  out.m_key = k;
  out.m_root = m_root;
  std::wstring p = m_path && m_path[0] ? std::wstring(m_path) + L"\\" + (subkey ? subkey : L"")
                                       : std::wstring(subkey ? subkey : L"");
  out.m_path = dupText(p.c_str());
  return 0;
}

int CHxEdRegistry::parseValuePath(const wchar_t* path, wchar_t*& valueName, wchar_t*& subkeyPath) {
  valueName = nullptr;
  subkeyPath = nullptr;
  if (!path || !path[0]) return 3;
  std::wstring p(path);
  size_t last = p.rfind(L'\\');
  if (last == std::wstring::npos) {
    valueName = dupText(path);
    return 0;
  }
  std::wstring keys = p.substr(0, last);
  // Every component before the value name must be non-empty.
  size_t start = 0;
  for (;;) {
    size_t next = keys.find(L'\\', start);
    size_t len = (next == std::wstring::npos ? keys.size() : next) - start;
    if (len == 0) return 2;
    if (next == std::wstring::npos) break;
    start = next + 1;
  }
  valueName = dupText(p.c_str() + last + 1);
  subkeyPath = dupText(keys.c_str());
  return 0;
}

bool CHxEdRegistry::readText(HKEY key, const wchar_t* valueName, wchar_t* buffer, DWORD size) {
  if (!key || !buffer || size == 0) return false;
  DWORD type = 0, bytes = 0;
  if (RegQueryValueExW(key, valueName, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) return false;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
  if (bytes % sizeof(wchar_t) != 0 || bytes > size * sizeof(wchar_t)) return false;
  std::vector<wchar_t> tmp(bytes / sizeof(wchar_t) + 1, 0);
  DWORD got = bytes;
  if (RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<LPBYTE>(tmp.data()), &got) != ERROR_SUCCESS)
    return false;
  size_t n = got / sizeof(wchar_t);
  if (n == 0 || tmp[n - 1] != 0) return false;  // not terminated
  std::wmemcpy(buffer, tmp.data(), n);
  return true;
}

wchar_t* CHxEdRegistry::GetValueS(const wchar_t* path, wchar_t* buffer, const wchar_t* defaultText, DWORD size) {
  if (!buffer || size == 0) return buffer;
  wchar_t* name = nullptr;
  wchar_t* keys = nullptr;
  if (parseValuePath(path, name, keys) != 0) {
    copyBounded(buffer, size, defaultText);
    return buffer;
  }
  bool ok = false;
  if (keys) {
    HKEY k = nullptr;
    if (m_key && RegOpenKeyExW(m_key, keys, 0, kAccess, &k) == ERROR_SUCCESS) {
      ok = readText(k, isBlank(name) ? L"" : name, buffer, size);
      RegCloseKey(k);
    }
  } else {
    ok = readText(m_key, isBlank(name) ? L"" : name, buffer, size);
  }
  delete[] name;
  delete[] keys;
  if (!ok) {
    copyBounded(buffer, size, defaultText);
    return buffer;
  }
  // A leading environment variable between percent signs is expanded.
  std::wstring text = trimmed(buffer, L" \t\r\n");
  size_t first = text.find(L'%');
  size_t last = text.rfind(L'%');
  if (first != std::wstring::npos && last != first) {
    std::wstring var = trimmed(text.substr(0, last + 1), L"%");
    std::wstring tail = text.substr(last + 1);
    std::wstring value;
    if (var.find(L'%') == std::wstring::npos && environmentValue(var, value))
      copyBounded(buffer, size, (value + tail).c_str());
  }
  return buffer;
}

namespace {
// Reads one value through a subkey path or from the open key: read is
// given the key (null when none is open) and the value name. Nothing is
// read for a bad path or a subkey that cannot be opened.
template <class Read>
void readValue(HKEY open, const wchar_t* path, int (*split)(const wchar_t*, wchar_t*&, wchar_t*&), Read read) {
  wchar_t* name = nullptr;
  wchar_t* keys = nullptr;
  if (split(path, name, keys) != 0) return;
  HKEY k = open;
  bool opened = false;
  if (keys) {
    if (!open || RegOpenKeyExW(open, keys, 0, kAccess, &k) != ERROR_SUCCESS) {
      delete[] name;
      delete[] keys;
      return;
    }
    opened = true;
  }
  read(k, name);
  if (opened) RegCloseKey(k);
  delete[] name;
  delete[] keys;
}
}  // namespace

int CHxEdRegistry::GetValueS(const wchar_t* path, CString& text) {
  int result = 0;
  readValue(m_key, path, &CHxEdRegistry::parseValuePath, [&](HKEY k, const wchar_t* name) {
    const wchar_t* valueName = isBlank(name) ? L"" : name;
    DWORD type = 0, bytes = 0;
    if (k && RegQueryValueExW(k, valueName, nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
      std::vector<wchar_t> tmp(bytes / sizeof(wchar_t) + 1, 0);
      DWORD got = bytes;
      if (RegQueryValueExW(k, valueName, nullptr, &type, reinterpret_cast<LPBYTE>(tmp.data()), &got) ==
          ERROR_SUCCESS) {
        text = tmp.data();
        result = 1;
      }
    }
  });
  return result;
}

int CHxEdRegistry::GetValueI(const wchar_t* path, int defaultValue) {
  int result = defaultValue;
  readValue(m_key, path, &CHxEdRegistry::parseValuePath, [&](HKEY k, const wchar_t* name) {
    DWORD type = 0, value = 0, bytes = sizeof value;
    if (k && RegQueryValueExW(k, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &bytes) == ERROR_SUCCESS &&
        type == REG_DWORD && bytes == 4)
      result = int(value);
  });
  return result;
}

DWORD CHxEdRegistry::GetValueDW(const wchar_t* path, DWORD defaultValue, DWORD minValue, DWORD maxValue) {
  DWORD v = DWORD(GetValueI(path, int(defaultValue)));
  return (v >= minValue && v <= maxValue) ? v : defaultValue;
}

int CHxEdRegistry::GetValueB(const wchar_t* path, int defaultValue) {
  wchar_t text[256] = {0};
  GetValueS(path, text, defaultValue ? L"True" : L"False", 256);
  return OdString(text).compareNoCase(L"True") == 0 ? 1 : 0;
}

double CHxEdRegistry::GetValueF(const wchar_t* path, double defaultValue) {
  wchar_t text[256] = {0};
  GetValueS(path, text, L"*ERROR*", 256);
  if (OdString(text).compareNoCase(L"*ERROR*") == 0) return defaultValue;
  return std::wcstod(text, nullptr);
}

double CHxEdRegistry::GetValueD(const wchar_t* path, double defaultValue, DWORD size) {
  if (size > sizeof(double)) size = sizeof(double);
  double result = defaultValue;
  readValue(m_key, path, &CHxEdRegistry::parseValuePath, [&](HKEY k, const wchar_t* name) {
    double value = 0.0;
    DWORD type = 0, bytes = size;
    if (k && RegQueryValueExW(k, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &bytes) == ERROR_SUCCESS &&
        type == REG_BINARY)
      result = value;
  });
  return result;
}

namespace {
// Writes one value through a subkey path (created when missing) or to the
// open key.
int writeValue(HKEY open, const wchar_t* path, DWORD type, const BYTE* data, DWORD bytes,
               int (*split)(const wchar_t*, wchar_t*&, wchar_t*&)) {
  wchar_t* name = nullptr;
  wchar_t* keys = nullptr;
  int s = split(path, name, keys);
  if (s != 0) return s;
  LONG r;
  if (keys) {
    HKEY k = nullptr;
    r = open ? RegCreateKeyExW(open, keys, 0, nullptr, REG_OPTION_NON_VOLATILE, kAccess, nullptr, &k, nullptr)
             : ERROR_INVALID_HANDLE;
    if (r == ERROR_SUCCESS) {
      r = RegSetValueExW(k, name, 0, type, data, bytes);
      RegCloseKey(k);
    }
  } else {
    r = open ? RegSetValueExW(open, name, 0, type, data, bytes) : ERROR_INVALID_HANDLE;
  }
  delete[] name;
  delete[] keys;
  return int(r);
}
}  // namespace

int CHxEdRegistry::SetValueS(const wchar_t* path, const wchar_t* text) {
  wchar_t* name = nullptr;
  wchar_t* keys = nullptr;
  int s = parseValuePath(path, name, keys);
  delete[] name;
  delete[] keys;
  if (s != 0) return s;
  if (!text) return ERROR_INVALID_DATA;
  return writeValue(m_key, path, REG_SZ, reinterpret_cast<const BYTE*>(text),
                    DWORD((std::wcslen(text) + 1) * sizeof(wchar_t)), &CHxEdRegistry::parseValuePath);
}

int CHxEdRegistry::SetValueI(const wchar_t* path, int value) {
  DWORD v = DWORD(value);
  return writeValue(m_key, path, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v,
                    &CHxEdRegistry::parseValuePath);
}

int CHxEdRegistry::SetValueB(const wchar_t* path, int value) { return SetValueS(path, value ? L"True" : L"False"); }

int CHxEdRegistry::SetValueF(const wchar_t* path, double value) {
  OdString text;
  text.format(L"%0.15f", value);
  return SetValueS(path, text.c_str());
}

int CHxEdRegistry::SetValueD(const wchar_t* path, double value, DWORD size) {
  if (size > sizeof(double)) size = sizeof(double);
  return writeValue(m_key, path, REG_BINARY, reinterpret_cast<const BYTE*>(&value), size,
                    &CHxEdRegistry::parseValuePath);
}

LONG CHxEdRegistry::DeleteValue(const wchar_t* name) {
  if (!m_key) return ERROR_INVALID_HANDLE;
  return RegDeleteValueW(m_key, name);
}

LONG CHxEdRegistry::DeleteSubKey(const wchar_t* name) {
  if (!m_key) return ERROR_INVALID_HANDLE;
  return RegDeleteKeyW(m_key, name);
}
