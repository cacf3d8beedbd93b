#include "ComBase.h"

#include <cwchar>
#include <mutex>
#include <string>
#include <vector>

#include "Win32String.h"

const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace {

struct ClassEntry {
  CLSID clsid;
  std::wstring progId;
  HxComFactory factory;
};

struct ClassStore {
  std::mutex mutex;
  std::vector<ClassEntry> classes;
};

ClassStore& store() {
  static ClassStore s;
  return s;
}

}  // namespace

HRESULT CoInitialize(void*) { return S_OK; }
HRESULT CoInitializeEx(void*, DWORD) { return S_OK; }
void CoUninitialize() {}

bool hxComRegisterClass(REFCLSID clsid, LPCOLESTR progId, HxComFactory factory) {
  if (!factory) return false;
  ClassStore& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  for (ClassEntry& e : s.classes)
    if (e.clsid == clsid) {
      e.progId = progId ? progId : L"";
      e.factory = factory;
      return true;
    }
  s.classes.push_back(ClassEntry{clsid, progId ? progId : L"", factory});
  return true;
}

bool hxComUnregisterClass(REFCLSID clsid) {
  ClassStore& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  for (auto it = s.classes.begin(); it != s.classes.end(); ++it)
    if (it->clsid == clsid) {
      s.classes.erase(it);
      return true;
    }
  return false;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD, REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  HxComFactory factory = nullptr;
  {
    ClassStore& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const ClassEntry& e : s.classes)
      if (e.clsid == clsid) factory = e.factory;
  }
  if (!factory) return REGDB_E_CLASSNOTREG;
  return factory(riid, object);
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid) {
  if (!progId || !clsid) return E_INVALIDARG;
  ClassStore& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  for (const ClassEntry& e : s.classes)
    if (!e.progId.empty() && _wcsicmp(e.progId.c_str(), progId) == 0) {
      *clsid = e.clsid;
      return S_OK;
    }
  return CO_E_CLASSSTRING;
}

HRESULT OleRun(IUnknown* object) { return object ? S_OK : E_INVALIDARG; }
