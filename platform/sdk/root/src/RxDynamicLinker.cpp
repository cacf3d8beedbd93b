#include "RxModule.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "RxClass.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxModule, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxExtendModule, OdRxModule)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxDynamicLinker, OdRxObject)

OdString odrxMapModuleFileName(const OdString& name) {
  std::wstring s = name.str();
  for (auto& c : s)
    if (c == L'\\') c = L'/';
  size_t slash = s.rfind(L'/');
  std::wstring dir = slash == std::wstring::npos ? L"" : s.substr(0, slash + 1);
  std::wstring file = slash == std::wstring::npos ? s : s.substr(slash + 1);
  auto endsWithNoCase = [](const std::wstring& a, const wchar_t* suffix) {
    std::wstring b(suffix);
    if (a.size() < b.size()) return false;
    return OdString(a.substr(a.size() - b.size())).compareNoCase(b.c_str()) == 0;
  };
  if (endsWithNoCase(file, L".dll")) {
    file = file.substr(0, file.size() - 4);
    if (file.rfind(L"lib", 0) != 0) file = L"lib" + file;
    file += L".so";
  } else if (endsWithNoCase(file, L".exe")) {
    file = file.substr(0, file.size() - 4);
  }
  return OdString(dir + file);
}

namespace {

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string exeFolder() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  buf[n] = 0;
  return folderOf(buf);
}

std::string rootFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&odrxMapModuleFileName), &info) && info.dli_fname)
    return folderOf(info.dli_fname);
  return exeFolder();
}

std::string baseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

OdRxModule* g_initialising = nullptr;

bool endsWith(const std::string& s, const char* tail) {
  size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Classes a module left registered no longer point to it once it is gone.
void forgetClassesOf(OdRxModule* module) {
  OdRxDictionaryPtr dict = odrxClassDictionary();
  for (OdRxDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
    OdRxClass* c = static_cast<OdRxClass*>(it->object().get());
    if (c && c->module() == module) c->setModule(nullptr);
  }
}

struct LoadedModule {
  std::string path;  // as loaded
  std::string base;  // file name
  void* handle = nullptr;
  OdRxModule* module = nullptr;  // one reference held here
};

class RxDynamicLinkerImpl : public OdRxDynamicLinker {
 public:
  OdRxModulePtr loadModule(const OdString& moduleFileName, bool silent) override {
    std::string file = odrxMapModuleFileName(moduleFileName).utf8();
    if (file.empty()) {
      m_lastError = L"empty module name";
      return OdRxModulePtr();
    }
    std::string base = baseName(file);
    for (auto& m : m_modules)
      if (m.base == base || m.path == file) return OdRxModulePtr(m.module);

    std::vector<std::string> candidates;
    if (file.find('/') != std::string::npos) {
      candidates.push_back(file);
    } else {
      candidates.push_back(exeFolder() + "/" + file);
      candidates.push_back(rootFolder() + "/" + file);
      std::string paths = m_path.utf8();
      size_t start = 0;
      while (start <= paths.size()) {
        size_t semi = paths.find(';', start);
        std::string dir = paths.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        if (!dir.empty()) candidates.push_back(dir + "/" + file);
        if (semi == std::string::npos) break;
        start = semi + 1;
      }
    }
    void* handle = nullptr;
    std::string loadedPath;
    std::string errors;
    for (const auto& c : candidates) {
      if (access(c.c_str(), F_OK) != 0) continue;
      handle = dlopen(c.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle) {
        loadedPath = c;
        break;
      }
      const char* e = dlerror();
      errors += e ? e : "cannot load";
    }
    if (!handle) {
      m_lastError = OdString((errors.empty() ? "module not found: " + file : errors).c_str());
      return OdRxModulePtr();
    }
    auto create = reinterpret_cast<OdCreateModuleObjectFn>(dlsym(handle, "odrxCreateModuleObject"));
    if (!create) {
      m_lastError = OdString(("not a module (no odrxCreateModuleObject): " + loadedPath).c_str());
      dlclose(handle);
      return OdRxModulePtr();
    }
    void* instance = handle;
    OdRxModule* module = create(&instance);
    if (!module) {
      m_lastError = OdString(("module object not created: " + loadedPath).c_str());
      dlclose(handle);
      return OdRxModulePtr();
    }
    module->addRef();
    m_modules.push_back(LoadedModule{loadedPath, baseName(loadedPath), handle, module});
    if (auto* ext = dynamic_cast<OdRxExtendModule*>(module)) ext->setHxmExtend(endsWith(loadedPath, ".hxm"));
    {
      // Classes registered while the module starts belong to it.
      OdRxModule* outer = g_initialising;
      g_initialising = module;
      module->initApp();
      g_initialising = outer;
    }
    for (auto* r : std::vector<OdRxDLinkerReactor*>(m_reactors)) r->rxAppLoaded(module);
    return OdRxModulePtr(module);
  }

  OdRxModulePtr loadApp(const OdString& appName, bool silent) override { return loadModule(appName, silent); }

  bool unloadModule(const OdString& moduleFileName) override {
    std::string file = odrxMapModuleFileName(moduleFileName).utf8();
    std::string base = baseName(file);
    for (size_t i = m_modules.size(); i-- > 0;) {
      if (m_modules[i].base == base || m_modules[i].path == file) {
        unloadAt(i);
        return true;
      }
    }
    return false;
  }

  void unloadAll() override {
    while (!m_modules.empty()) unloadAt(m_modules.size() - 1);
  }

  OdRxModulePtr getModule(const OdString& moduleFileName) const override {
    std::string file = odrxMapModuleFileName(moduleFileName).utf8();
    std::string base = baseName(file);
    for (const auto& m : m_modules)
      if (m.base == base || m.path == file) return OdRxModulePtr(m.module);
    return OdRxModulePtr();
  }
  OdUInt32 getModuleCount() const override { return OdUInt32(m_modules.size()); }
  OdRxModulePtr getModuleAt(OdUInt32 index) const override {
    return index < m_modules.size() ? OdRxModulePtr(m_modules[index].module) : OdRxModulePtr();
  }

  bool unlockApplication(void* appId) override { return appId && m_locked.erase(appId), appId != nullptr; }
  bool lockApplication(void* appId) override { return appId && m_locked.insert(appId).second; }
  bool isApplicationLocked(void* appId) const override { return m_locked.count(appId) != 0; }
  bool registerAppMDIAware(void* appId) override { return appId && (m_mdiAware.insert(appId), true); }
  bool registerAppNotMDIAware(void* appId) override { return appId && m_mdiAware.erase(appId) > 0; }
  bool isAppMDIAware(void* appId) const override { return m_mdiAware.count(appId) != 0; }

  void setModulePath(const OdString& folders) override { m_path = folders; }
  OdString modulePath() const override { return m_path; }
  OdString lastError() const override { return m_lastError; }

  void addReactor(OdRxDLinkerReactor* pReactor) override {
    if (pReactor) m_reactors.push_back(pReactor);
  }
  void removeReactor(OdRxDLinkerReactor* pReactor) override {
    for (auto it = m_reactors.begin(); it != m_reactors.end(); ++it)
      if (*it == pReactor) {
        m_reactors.erase(it);
        break;
      }
  }

 private:
  void unloadAt(size_t i) {
    LoadedModule m = m_modules[i];
    for (auto* r : std::vector<OdRxDLinkerReactor*>(m_reactors)) r->rxAppWillBeUnloaded(m.module);
    m.module->uninitApp();
    forgetClassesOf(m.module);
    m_modules.erase(m_modules.begin() + long(i));
    m_locked.erase(m.module);
    m_mdiAware.erase(m.module);
    OdString name = m.module->moduleName();
    m.module->release();
    m.module->deleteModule();
    dlclose(m.handle);
    for (auto* r : std::vector<OdRxDLinkerReactor*>(m_reactors)) r->rxAppUnloaded(name);
  }

  std::vector<LoadedModule> m_modules;
  std::set<void*> m_locked;
  std::set<void*> m_mdiAware;
  std::vector<OdRxDLinkerReactor*> m_reactors;
  OdString m_path;
  OdString m_lastError;
};

}  // namespace

OdRxDynamicLinker* odrxDynamicLinker() {
  static OdStaticRxObject<RxDynamicLinkerImpl> s_linker;
  return &s_linker;
}

OdRxModule* odrxModuleBeingInitialised() { return g_initialising; }
