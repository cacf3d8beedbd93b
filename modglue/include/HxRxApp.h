// Application templates every module's application object derives from:
// HxRxDbxApp handles the host's messages, HxRxArxApp adds the tables of
// run-time classes, commands and LISP functions registered at start-up.
#pragma once

#include "HxModuleGlue.h"

class HxRxDbxApp {
 public:
  HxRxDbxApp() = default;
  virtual ~HxRxDbxApp() = default;

  // Handlers of messages 1 to 15, then of message 0; each answers 0 unless
  // overridden.
  virtual int onInitApp(void* pkt);
  virtual int onUnloadApp(void* pkt) { return 0; }
  virtual int onLoadDwg(void* pkt) { return 0; }
  virtual int onUnloadDwg(void* pkt) { return 0; }
  virtual int onInvokeSubr(void* pkt) { return 0; }
  virtual int onCfg(void* pkt) { return 0; }
  virtual int onEnd(void* pkt) { return 0; }
  virtual int onQuit(void* pkt) { return 0; }
  virtual int onSave(void* pkt) { return 0; }
  virtual int onDependency(void* pkt) { return 0; }
  virtual int onNoDependency(void* pkt) { return 0; }
  virtual int onOleUnloadApp(void* pkt) { return 0; }
  virtual int onPreQuit(void* pkt) { return 0; }
  virtual int onInitDialog(void* pkt) { return 0; }
  virtual int onEndDialog(void* pkt) { return 0; }
  virtual int onNullMsg(void* pkt) { return 0; }
  virtual void onRegisterComponents() = 0;

  // Dispatch of the module's hxrxEntryPoint: 0 and 1 to 15 reach their
  // handler, anything else answers 0.
  int dispatch(OdUInt32 msg, void* pkt);

  void* resourceInstance() const { return m_hInstance; }

 protected:
  void* m_hInstance = nullptr;
  bool m_bUnlockOnStart = true;
  bool m_bMDIAware = true;
};

struct HxRxClassEntry {
  void (*rxInit)();            // registers the class
  OdRxClass* (*desc)();        // the class's descriptor
  void (*rxUninit)();          // deletes the class description
  bool registered;
};

struct HxRxCommandEntry {
  const wchar_t* group;
  const wchar_t* globalName;
  const wchar_t* localName;    // null: text localNameId of the resources
  unsigned int localNameId;
  OdUInt32 flags;
  void (*function)();
};

struct HxRxLispEntry {
  const wchar_t* name;         // null: text nameId of the resources
  unsigned int nameId;
  int (*function)();
  int regFunc;                 // 1: registered as a function with the host
};

class HxRxArxApp : public HxRxDbxApp {
 public:
  static const int kTableSize = 64;

  int onInitApp(void* pkt) override;
  int onUnloadApp(void* pkt) override;
  int onLoadDwg(void* pkt) override;
  int onUnloadDwg(void* pkt) override;
  int onInvokeSubr(void* pkt) override;

  // Table entries; a full table refuses more (false).
  bool addClassEntry(const HxRxClassEntry& entry);
  bool addCommandEntry(const HxRxCommandEntry& entry);
  bool addLispEntry(const HxRxLispEntry& entry);

 protected:
  HxRxClassEntry m_classes[kTableSize] = {};
  HxRxCommandEntry m_commands[kTableSize] = {};
  HxRxLispEntry m_lisp[kTableSize] = {};

 private:
  OdString entryText(const wchar_t* name, unsigned int id, size_t capacity) const;
};

// The module's instance handle as recorded at load (what DllMain stores).
void* hxRxAppModuleInstance();
