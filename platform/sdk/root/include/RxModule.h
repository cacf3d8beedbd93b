// Loadable module of the SDK, and the dynamic linker that loads modules.
#pragma once

#include "RxDictionary.h"

class OdRxModule : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdRxModule);

  // Handle of the loaded file.
  virtual void* sysData() = 0;
  virtual void deleteModule() = 0;
  virtual void initApp() = 0;
  virtual void uninitApp() = 0;
  virtual OdString moduleName() const = 0;
};
typedef OdSmartPtr<OdRxModule> OdRxModulePtr;

// A module loaded from a file that remembers how often it was loaded.
class OdRxExtendModule : public OdRxModule {
 public:
  ODRX_DECLARE_MEMBERS(OdRxExtendModule);
  // Whether the module is a host plug-in extension (loaded from a ".hxm"
  // file; the dynamic linker marks it).
  virtual bool isHxmExtend() const { return m_hxm; }
  void setHxmExtend(bool on) { m_hxm = on; }
  virtual void addLoadReference() { ++m_loadRefs; }
  virtual void releaseLoadReference() { if (m_loadRefs > 0) --m_loadRefs; }
  virtual long loadReference() const { return m_loadRefs; }

 private:
  long m_loadRefs = 0;
  bool m_hxm = false;
};

class OdRxDLinkerReactor;

class OdRxDynamicLinker : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdRxDynamicLinker);

  // Loads a module by name or path ("x.dll" maps to libx.so, "x.hxm" stays),
  // creates its module object and initialises it. A module loaded already
  // is returned again. Null when the file cannot be loaded or does not
  // export odrxCreateModuleObject.
  virtual OdRxModulePtr loadModule(const OdString& moduleFileName, bool silent = true) = 0;
  virtual OdRxModulePtr loadApp(const OdString& appName, bool silent = true) = 0;
  // Uninitialises and unloads a module; false when it is not loaded.
  virtual bool unloadModule(const OdString& moduleFileName) = 0;
  // Unloads every module, newest first.
  virtual void unloadAll() = 0;
  virtual OdRxModulePtr getModule(const OdString& moduleFileName) const = 0;
  virtual OdUInt32 getModuleCount() const = 0;
  virtual OdRxModulePtr getModuleAt(OdUInt32 index) const = 0;

  // Modules that must not be unloaded while the host runs, and those that
  // follow the documents of a multiple-document host.
  virtual bool unlockApplication(void* appId) = 0;
  virtual bool lockApplication(void* appId) = 0;
  virtual bool isApplicationLocked(void* appId) const = 0;
  virtual bool registerAppMDIAware(void* appId) = 0;
  virtual bool registerAppNotMDIAware(void* appId) = 0;
  virtual bool isAppMDIAware(void* appId) const = 0;

  // Folders searched for modules after the host's own folder.
  virtual void setModulePath(const OdString& semicolonSeparatedFolders) = 0;
  virtual OdString modulePath() const = 0;
  // Last error text of a failed load.
  virtual OdString lastError() const = 0;

  virtual void addReactor(OdRxDLinkerReactor* pReactor) = 0;
  virtual void removeReactor(OdRxDLinkerReactor* pReactor) = 0;
};
typedef OdSmartPtr<OdRxDynamicLinker> OdRxDynamicLinkerPtr;

class OdRxDLinkerReactor {
 public:
  virtual ~OdRxDLinkerReactor() = default;
  virtual void rxAppLoaded(OdRxModule* pModule) {}
  virtual void rxAppWillBeUnloaded(OdRxModule* pModule) {}
  virtual void rxAppUnloaded(const OdString& moduleName) {}
};

OdRxDynamicLinker* odrxDynamicLinker();
// The module whose initialisation is running (classes registered now
// belong to it), or null.
OdRxModule* odrxModuleBeingInitialised();

// Maps a Windows module name to the file name of this platform:
// "x.dll" -> "libx.so", "x.exe" -> "x", others unchanged; folders kept.
OdString odrxMapModuleFileName(const OdString& name);

// Signatures of the functions every module exports.
extern "C" {
typedef OdRxModule* (*OdCreateModuleObjectFn)(void** pInstanceHandle);
typedef void (*OdGetAPIVersionFn)(int* major, int* minor, int* build1, int* build2);
}
