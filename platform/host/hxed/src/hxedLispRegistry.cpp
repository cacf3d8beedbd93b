// The registry of LISP functions that modules publish, the calls into them
// and the values they hand back, and the editor's side of the interpreter
// link (symbols, module messages, LISP evaluation state).
#include "hxedLisp.h"

#include <dlfcn.h>
#include <link.h>

#include <map>
#include <string>
#include <vector>

#include "RxModule.h"
#include "hxed.h"

namespace {

typedef int (*EntryPointFn)(OdUInt32 msg, void* pkt);
const int kNoEntryPoint = 3;
const unsigned int kInvokeMsg = 5;

struct LispFunction {
  short code = 0;
  OdRxModule* module = nullptr;  // checked against the loaded modules before use
  void* handle = nullptr;
  EntryPointFn entry = nullptr;
  int (*direct)() = nullptr;
};

// One call in progress; calls nest when a module function evaluates LISP
// that calls another.
struct CallFrame {
  int code;
  resbuf* args;
  resbuf* result;
};

struct Registry {
  std::map<std::wstring, LispFunction> functions;
  std::vector<OdRxModule*> messageModules;  // modules whose message is being sent
  std::vector<CallFrame*> calls;
  HxedLispInterpreter interp{};
  bool hasInterp = false;
  int lispDepth = 0;
  std::map<std::wstring, std::pair<std::wstring, std::wstring>> help;
  bool reactorAdded = false;
};

Registry& reg() {
  static Registry r;
  return r;
}

std::wstring key(const wchar_t* name) {
  std::wstring s(name);
  for (auto& c : s)
    if (c >= L'a' && c <= L'z') c = wchar_t(c - L'a' + L'A');
  return s;
}

struct link_map* linkMapOf(void* handle) {
  struct link_map* lm = nullptr;
  if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &lm) != 0) return nullptr;
  return lm;
}

// The module's own export only, not one of a library it links.
EntryPointFn entryPointOf(void* handle) {
  struct link_map* mine = linkMapOf(handle);
  if (!mine) return nullptr;
  for (const char* name : {"hxrxEntryPoint", "acrxEntryPoint"}) {
    void* p = dlsym(handle, name);
    Dl_info info{};
    struct link_map* owner = nullptr;
    if (p && dladdr1(p, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) && owner == mine)
      return reinterpret_cast<EntryPointFn>(p);
  }
  return nullptr;
}

// The loaded module whose file holds the address, or null.
OdRxModule* moduleAt(const void* address) {
  Dl_info info{};
  struct link_map* lm = nullptr;
  if (!dladdr1(address, &info, reinterpret_cast<void**>(&lm), RTLD_DL_LINKMAP) || !lm) return nullptr;
  OdRxDynamicLinker* linker = odrxDynamicLinker();
  for (OdUInt32 i = 0; i < linker->getModuleCount(); ++i) {
    OdRxModulePtr m = linker->getModuleAt(i);
    if (!m.isNull() && linkMapOf(m->sysData()) == lm) return m.get();
  }
  return nullptr;
}

bool isLoaded(const OdRxModule* module, void* handle) {
  OdRxDynamicLinker* linker = odrxDynamicLinker();
  for (OdUInt32 i = 0; i < linker->getModuleCount(); ++i) {
    OdRxModulePtr m = linker->getModuleAt(i);
    if (m.get() == module && m->sysData() == handle) return true;
  }
  return false;
}

void notifyRemoved(const std::wstring& name) {
  if (reg().hasInterp && reg().interp.functionRemoved) reg().interp.functionRemoved(name.c_str());
}

// A module that goes away takes its functions along, whether or not it
// undefined them.
class UnloadReactor : public OdRxDLinkerReactor {
 public:
  void rxAppWillBeUnloaded(OdRxModule* module) override {
    auto& fns = reg().functions;
    for (auto it = fns.begin(); it != fns.end();) {
      if (it->second.module == module) {
        std::wstring name = it->first;
        it = fns.erase(it);
        notifyRemoved(name);
      } else {
        ++it;
      }
    }
  }
};

void watchUnloads() {
  if (reg().reactorAdded) return;
  static UnloadReactor* reactor = new UnloadReactor;
  odrxDynamicLinker()->addReactor(reactor);
  reg().reactorAdded = true;
}

// The module whose message is being sent, for the length of the message.
class MessageScope {
 public:
  explicit MessageScope(OdRxModule* module) { reg().messageModules.push_back(module); }
  ~MessageScope() { reg().messageModules.pop_back(); }
  MessageScope(const MessageScope&) = delete;
  MessageScope& operator=(const MessageScope&) = delete;
};

OdRxModule* definingModule(const void* caller) {
  if (!reg().messageModules.empty()) return reg().messageModules.back();
  return moduleAt(caller);
}

int setResult(resbuf* rb) {
  if (reg().calls.empty() || !rb) {
    odutRelRb(rb);
    return RTERROR;
  }
  CallFrame* f = reg().calls.back();
  odutRelRb(f->result);
  f->result = rb;
  return RTNORM;
}

}  // namespace

__attribute__((noinline)) int hxedDefun(const wchar_t* name, short code) {
  if (!name || !*name || code < 0) return RTERROR;
  LispFunction f;
  f.code = code;
  f.module = definingModule(__builtin_return_address(0));
  if (f.module) {
    f.handle = f.module->sysData();
    f.entry = entryPointOf(f.handle);
    watchUnloads();
  }
  std::wstring k = key(name);
  reg().functions[k] = f;
  if (reg().hasInterp && reg().interp.functionDefined) reg().interp.functionDefined(k.c_str());
  return RTNORM;
}

int hxedUndef(const wchar_t* name, short code) {
  if (!name || !*name) return RTERROR;
  auto& fns = reg().functions;
  auto it = fns.find(key(name));
  if (it == fns.end() || it->second.code != code) return RTERROR;
  std::wstring k = it->first;
  fns.erase(it);
  notifyRemoved(k);
  return RTNORM;
}

__attribute__((noinline)) int hxedRegFunc(int (*fn)(), short code) {
  OdRxModule* module = definingModule(__builtin_return_address(0));
  bool found = false;
  for (auto& f : reg().functions)
    if (f.second.code == code && f.second.module == module) {
      f.second.direct = fn;
      found = true;
    }
  return found ? RTNORM : RTERROR;
}

int hxedSetFunHelp(const wchar_t* name, const wchar_t* helpFile, const wchar_t* topic, int) {
  if (!name || !*name) return RTERROR;
  reg().help[key(name)] = {helpFile ? helpFile : L"", topic ? topic : L""};
  return RTNORM;
}

bool hxedGetFunHelp(const wchar_t* name, const wchar_t** helpFile, const wchar_t** topic) {
  if (!name) return false;
  auto it = reg().help.find(key(name));
  if (it == reg().help.end()) return false;
  if (helpFile) *helpFile = it->second.first.c_str();
  if (topic) *topic = it->second.second.c_str();
  return true;
}

int hxedGetFunCode() { return reg().calls.empty() ? -1 : reg().calls.back()->code; }

resbuf* hxedGetArgs() { return reg().calls.empty() ? nullptr : reg().calls.back()->args; }

int hxedRetNil() { return setResult(odutNewRb(RTNIL)); }
int hxedRetT() { return setResult(odutNewRb(RTT)); }
int hxedRetVoid() { return setResult(odutNewRb(RTVOID)); }

int hxedRetReal(double value) {
  resbuf* rb = odutNewRb(RTREAL);
  if (rb) rb->resval.rreal = value;
  return setResult(rb);
}

int hxedRetInt(int value) {
  resbuf* rb = odutNewRb(RTLONG);
  if (rb) rb->resval.rlong = value;
  return setResult(rb);
}

int hxedRetPoint(const ads_point pt) {
  if (!pt) return RTERROR;
  resbuf* rb = odutNewRb(RT3DPOINT);
  if (rb)
    for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = pt[i];
  return setResult(rb);
}

int hxedRetStr(const wchar_t* text) {
  resbuf* rb = odutNewRb(RTSTR);
  if (rb) rb->resval.rstring = odutNewString(text ? text : L"");
  return setResult(rb);
}

int hxedRetName(const ads_name name, int type) {
  if (!name) return RTERROR;
  resbuf* rb = odutNewRb(type == RTPICKS ? RTPICKS : RTENAME);
  if (rb) {
    rb->resval.rlname[0] = name[0];
    rb->resval.rlname[1] = name[1];
  }
  return setResult(rb);
}

int hxedRetList(const resbuf* list) {
  resbuf* begin = odutNewRb(RTLB);
  resbuf* body = odutDupOdRbChain(list);
  resbuf* end = odutNewRb(RTLE);
  if (!begin || !end || (list && !body)) {
    odutRelRb(begin);
    odutRelRb(body);
    odutRelRb(end);
    return RTERROR;
  }
  begin->rbnext = body;
  resbuf* tail = begin;
  while (tail->rbnext) tail = tail->rbnext;
  tail->rbnext = end;
  return setResult(begin);
}

int hxedRetVal(const resbuf* value) {
  if (!value) return RTERROR;
  return setResult(odutDupOdRbChain(value));
}

int hxedGetSym(const wchar_t* name, resbuf** value) {
  if (!name || !value) return RTERROR;
  *value = nullptr;
  if (!reg().hasInterp || !reg().interp.getSym) return RTERROR;
  return reg().interp.getSym(name, value);
}

int hxedPutSym(const wchar_t* name, const resbuf* value) {
  if (!name || !reg().hasInterp || !reg().interp.putSym) return RTERROR;
  return reg().interp.putSym(name, value);
}

int hxedTerminalLsp(int) {
  resbuf rb{};
  bool lisp = false;
  if (hxedGetVar(L"CMDACTIVE", &rb) == RTNORM) {
    lisp = rb.restype == RTSHORT && (rb.resval.rint & 0x20) != 0;
    if (rb.restype == RTSTR) odutDelString(rb.resval.rstring);
  }
  if (!lisp) return RTERROR;
  return hxedEatCommandThroat();
}

// ---- the interpreter link ---------------------------------------------------

void hxedSetLispInterpreter(const HxedLispInterpreter* interp) {
  reg().hasInterp = interp != nullptr;
  reg().interp = interp ? *interp : HxedLispInterpreter{};
}

int hxedSendModuleMessage(OdRxModule* module, unsigned int msg, void* pkt) {
  if (!module) return kNoEntryPoint;
  EntryPointFn fn = entryPointOf(module->sysData());
  if (!fn) return kNoEntryPoint;
  MessageScope scope(module);
  return fn(msg, pkt);
}

bool hxedIsLispFunction(const wchar_t* name) {
  return name && reg().functions.count(key(name)) != 0;
}

int hxedInvokeLispFunction(const wchar_t* name, const resbuf* args, resbuf** result) {
  if (result) *result = nullptr;
  if (!name) return RTFAIL;
  auto it = reg().functions.find(key(name));
  if (it == reg().functions.end()) return RTFAIL;
  // A copy: the call may define or remove functions.
  LispFunction f = it->second;
  bool callable = f.direct || (f.module && f.entry && isLoaded(f.module, f.handle));
  if (!callable) return RTFAIL;

  CallFrame frame{f.code, odutDupOdRbChain(args), odutNewRb(RTNIL)};
  reg().calls.push_back(&frame);
  int status = RTNORM;
  try {
    if (f.direct) {
      int r = f.direct();
      if (r == RTERROR || r == RTCAN) status = RTERROR;
    } else {
      MessageScope scope(f.module);
      f.entry(kInvokeMsg, f.module);
    }
  } catch (...) {
    // Nothing a module throws may cross into the interpreter.
    status = RTERROR;
  }
  reg().calls.pop_back();
  odutRelRb(frame.args);
  if (result) *result = frame.result;
  else odutRelRb(frame.result);
  return status;
}

void hxedLispEnter() { ++reg().lispDepth; }

void hxedLispLeave() {
  if (reg().lispDepth > 0) --reg().lispDepth;
}

bool hxedLispActive() { return reg().lispDepth > 0; }
