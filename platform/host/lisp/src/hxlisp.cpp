#include "hxlisp.h"

#include "EdCommandStack.h"
#include "LispBuiltinsHost.h"
#include "LispInterp.h"
#include "LispResbuf.h"
#include "hxed.h"

using namespace hxlisp;

namespace {

bool g_alive = false;

std::wstring upperName(const wchar_t* name) {
  std::wstring s(name ? name : L"");
  for (auto& c : s)
    if (c >= L'a' && c <= L'z') c = wchar_t(c - L'a' + L'A');
  return s;
}

// A name a program may set: not empty, no blanks or parentheses.
bool validName(const std::wstring& s) {
  if (s.empty()) return false;
  for (wchar_t c : s)
    if (c <= L' ' || c == L'(' || c == L')' || c == L'"' || c == L';' || c == L'\'') return false;
  return true;
}

int getSym(const wchar_t* name, resbuf** value) {
  if (!g_alive || !value) return RTERROR;
  std::wstring n = upperName(name);
  if (!validName(n)) return RTERROR;
  try {
    StackScope scope;
    Interp& in = Interp::instance();
    Ref v = in.eval(in.intern(n));
    ResbufChain chain;
    appendArgument(chain, v);
    *value = chain.release();
    return RTNORM;
  } catch (const LispError&) {
    return RTERROR;
  } catch (const std::bad_alloc&) {
    return RTERROR;
  }
}

int putSym(const wchar_t* name, const resbuf* value) {
  if (!g_alive) return RTERROR;
  std::wstring n = upperName(name);
  if (!validName(n)) return RTERROR;
  try {
    StackScope scope;
    Interp& in = Interp::instance();
    SymObj* s = in.symbol(n.c_str());
    if (s->constant || s->special != Special::None) return RTERROR;
    bool several = value && value->rbnext && value->restype != RTLB;
    s->value = several ? valuesList(in, value) : firstValue(in, value);
    return RTNORM;
  } catch (const LispError&) {
    return RTERROR;
  } catch (const std::bad_alloc&) {
    return RTERROR;
  }
}

void functionDefined(const wchar_t* name) {
  if (!g_alive) return;
  try {
    SymObj* s = Interp::instance().symbol(upperName(name).c_str());
    if (!s->constant && s->special == Special::None) s->value = Ref(new ExsubrObj(s->name));
    registerLispCommand(s->name);
  } catch (...) {
  }
}

void functionRemoved(const wchar_t* name) {
  if (!g_alive) return;
  SymObj* s = Interp::instance().symbol(upperName(name).c_str());
  if (s->value.is(Type::Exsubr) && s->value.as<ExsubrObj>()->name == s->name) {
    s->value.reset();
    unregisterLispCommand(s->name);
  }
}

void connect() {
  static const HxedLispInterpreter kLink = {&getSym, &putSym, &functionDefined, &functionRemoved};
  g_alive = true;
  hxedSetLispInterpreter(&kLink);
  installHostEvaluator(&hxlispEvaluate);
}

// Connects the interpreter with the editor when the library loads.
struct Connection {
  Connection() { connect(); }
  ~Connection() {
    removeLispCommands();
    g_alive = false;
    hxedSetLispInterpreter(nullptr);
    installHostEvaluator(nullptr);
  }
} g_connection;

Ref commandFunction(const std::wstring& name) {
  Interp& in = Interp::instance();
  std::wstring full = L"C:" + upperName(name.c_str());
  Ref v = in.symbol(full.c_str())->value;
  if (v.is(Type::Usubr) || v.is(Type::Subr) || v.is(Type::Exsubr)) return v;
  if (hxedIsLispFunction(full.c_str())) return Ref(new ExsubrObj(full));
  return Ref();
}

const wchar_t kCommandGroup[] = L"HXLISP_COMMANDS";

// Runs the LISP command the command stack is executing.
void runStackCommand() {
  OdEdCommand* c = odedRegCmds()->currentCommand();
  if (c) hxlispRunCommand(c->globalName().c_str());
}

}  // namespace

void hxlisp::registerLispCommand(const std::wstring& symbolName) {
  if (symbolName.size() <= 2 || symbolName.compare(0, 2, L"C:") != 0) return;
  std::wstring name = symbolName.substr(2);
  OdEdCommandStackPtr stack = odedRegCmds();
  if (!stack->lookupCmd(OdString(name)).isNull()) return;
  stack->addCommand(kCommandGroup, name.c_str(), name.c_str(), kCmdModal | kCmdDefun, &runStackCommand);
}

void hxlisp::unregisterLispCommand(const std::wstring& symbolName) {
  if (symbolName.size() <= 2 || symbolName.compare(0, 2, L"C:") != 0) return;
  odedRegCmds()->removeCmd(kCommandGroup, symbolName.substr(2));
}

void hxlisp::removeLispCommands() { odedRegCmds()->removeGroup(kCommandGroup); }

void hxlispInitialize() { connect(); }

int hxlispEvalLine(const std::wstring& text) {
  Interp& in = Interp::instance();
  std::wstring_view body = text;
  size_t first = body.find_first_not_of(L" \t");
  if (first != std::wstring_view::npos && body[first] == L'!') body = body.substr(first + 1);
  Ref value;
  if (!in.evalTopLevel(body, &value)) return RTERROR;
  try {
    StackScope scope;
    std::wstring printed = toText(value, true);
    if (!printed.empty()) in.out(printed + L"\n");
  } catch (const LispError& e) {
    in.out(L"; error: " + e.message() + L"\n");
    return RTERROR;
  }
  return RTNORM;
}

int hxlispEvaluate(const wchar_t* text) { return hxlispEvalLine(text ? text : L""); }

HxLispResult hxlispEval(const std::wstring& text) {
  Interp& in = Interp::instance();
  HxLispResult r;
  Ref value;
  r.ok = in.evalTopLevel(text, &value, &r.error);
  if (r.ok) {
    try {
      StackScope scope;
      r.value = toText(value, true);
    } catch (const LispError& e) {
      r.ok = false;
      r.error = e.message();
    }
  }
  return r;
}

bool hxlispIsCommand(const std::wstring& name) { return !commandFunction(name).nil(); }

int hxlispRunCommand(const std::wstring& name) {
  Ref f = commandFunction(name);
  if (f.nil()) return RTREJ;
  return Interp::instance().callTopLevel(f) ? RTNORM : RTERROR;
}

HxLispInput hxlispInputState(const std::wstring& text) {
  switch (scanInput(text)) {
    case InputState::Complete: return HxLispInput::Complete;
    case InputState::Incomplete: return HxLispInput::Incomplete;
    case InputState::ExtraParen: break;
  }
  return HxLispInput::ExtraParen;
}

int hxlispLoad(const std::wstring& path) {
  Interp& in = Interp::instance();
  std::wstring text = L"(load " + toText(mkStr(path), true) + L")";
  return in.evalTopLevel(text, nullptr) ? RTNORM : RTERROR;
}

void hxlispReset() { Interp::instance().reset(); }

void hxlispSetLimits(size_t stackBytes, size_t memoryBytes) {
  setStackBudget(stackBytes);
  setMemoryLimit(memoryBytes);
}
