#include "HxRxApp.h"

#include <cwchar>

#include "EdCommandStack.h"
#include "RxClass.h"
#include "Win32Module.h"
#include "hxed.h"

void* hxRxAppModuleInstance() { return hxModuleInstance(); }

int HxRxDbxApp::onInitApp(void* pkt) {
  m_hInstance = hxRxAppModuleInstance();
  if (m_bUnlockOnStart) odrxDynamicLinker()->unlockApplication(pkt);
  if (m_bMDIAware) odrxDynamicLinker()->registerAppMDIAware(pkt);
  onRegisterComponents();
  return 0;
}

int HxRxDbxApp::dispatch(OdUInt32 msg, void* pkt) {
  switch (msg) {
    case kNullMsg: return onNullMsg(pkt);
    case kInitAppMsg: return onInitApp(pkt);
    case kUnloadAppMsg: return onUnloadApp(pkt);
    case kLoadDwgMsg: return onLoadDwg(pkt);
    case kUnloadDwgMsg: return onUnloadDwg(pkt);
    case kInvkSubrMsg: return onInvokeSubr(pkt);
    case kCfgMsg: return onCfg(pkt);
    case kEndMsg: return onEnd(pkt);
    case kQuitMsg: return onQuit(pkt);
    case kSaveMsg: return onSave(pkt);
    case kDependencyMsg: return onDependency(pkt);
    case kNoDependencyMsg: return onNoDependency(pkt);
    case kOleUnloadAppMsg: return onOleUnloadApp(pkt);
    case kPreQuitMsg: return onPreQuit(pkt);
    case kInitDialogMsg: return onInitDialog(pkt);
    case kEndDialogMsg: return onEndDialog(pkt);
    default: return 0;
  }
}

OdString HxRxArxApp::entryText(const wchar_t* name, unsigned int id, size_t capacity) const {
  if (name) return OdString(name);
  std::wstring buf(capacity, L'\0');
  LoadStringW(m_hInstance, id, buf.data(), int(capacity));
  return OdString(buf.c_str());
}

bool HxRxArxApp::addClassEntry(const HxRxClassEntry& entry) {
  for (auto& e : m_classes)
    if (!e.rxInit) {
      e = entry;
      return true;
    }
  return false;
}

bool HxRxArxApp::addCommandEntry(const HxRxCommandEntry& entry) {
  for (auto& e : m_commands)
    if (!e.globalName) {
      e = entry;
      return true;
    }
  return false;
}

bool HxRxArxApp::addLispEntry(const HxRxLispEntry& entry) {
  for (auto& e : m_lisp)
    if (!e.function && !e.name && !e.nameId) {
      e = entry;
      return true;
    }
  return false;
}

int HxRxArxApp::onInitApp(void* pkt) {
  HxRxDbxApp::onInitApp(pkt);
  bool any = false;
  for (auto& e : m_classes) {
    if (!e.rxInit) continue;
    e.rxInit();
    e.registered = true;
    any = true;
  }
  if (any) odrxBuildClassHierarchy();
  OdEdCommandStackPtr stack = odedRegCmds();
  for (const auto& e : m_commands) {
    if (!e.globalName || !e.group) continue;
    OdString local = entryText(e.localName, e.localNameId, 132);
    stack->addCommand(e.group, e.globalName, local.c_str(), e.flags, e.function);
  }
  return 0;
}

int HxRxArxApp::onUnloadApp(void* pkt) {
  for (auto& e : m_classes) {
    if (!e.registered || !e.desc) continue;
    OdRxClass* base = e.desc();
    // Classes derived from this one go first.
    for (auto& d : m_classes) {
      if (&d == &e || !d.registered || !d.desc) continue;
      OdRxClass* c = d.desc();
      if (c && base && c != base && c->isDerivedFrom(base)) {
        if (d.rxUninit) d.rxUninit();
        d.registered = false;
      }
    }
    if (e.rxUninit) e.rxUninit();
    e.registered = false;
  }
  OdEdCommandStackPtr stack = odedRegCmds();
  for (const auto& e : m_commands) {
    if (!e.globalName || !e.group) continue;
    stack->removeCmd(e.group, e.globalName);
  }
  return 0;
}

int HxRxArxApp::onLoadDwg(void* pkt) {
  for (int i = 0; i < kTableSize; ++i) {
    const auto& e = m_lisp[i];
    if (!e.function && !e.name && !e.nameId) continue;
    OdString name = entryText(e.name, e.nameId, 132);
    hxedDefun(name.c_str(), short(i));
    if (e.regFunc == 1) hxedRegFunc(e.function, short(i));
  }
  return 0;
}

int HxRxArxApp::onUnloadDwg(void* pkt) {
  for (int i = 0; i < kTableSize; ++i) {
    const auto& e = m_lisp[i];
    if (!e.function && !e.name && !e.nameId) continue;
    OdString name = entryText(e.name, e.nameId, 132);
    hxedUndef(name.c_str(), short(i));
  }
  return 0;
}

int HxRxArxApp::onInvokeSubr(void* pkt) {
  int code = hxedGetFunCode();
  if (code >= 0 && code < kTableSize && m_lisp[code].function) m_lisp[code].function();
  return 0;
}
