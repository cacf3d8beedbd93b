#include "hxed.h"

#include <map>
#include <string>

#include "OdString.h"

// The registry of module LISP functions. The interpreter (when present)
// looks names up here and calls back into the defining module.
namespace {
struct LispFunction {
  short code = 0;
  int (*direct)() = nullptr;
};
std::map<std::wstring, LispFunction>& functions() {
  static std::map<std::wstring, LispFunction> m;
  return m;
}
std::wstring key(const wchar_t* name) {
  OdString s(name);
  return s.makeUpper().str();
}
int g_currentCode = -1;
resbuf* g_currentArgs = nullptr;
}  // namespace

int hxedDefun(const wchar_t* name, short code) {
  if (!name || !*name || code < 0) return RTERROR;
  functions()[key(name)].code = code;
  return RTNORM;
}

int hxedUndef(const wchar_t* name, short code) {
  if (!name || !*name) return RTERROR;
  auto it = functions().find(key(name));
  if (it == functions().end() || it->second.code != code) return RTERROR;
  functions().erase(it);
  return RTNORM;
}

int hxedRegFunc(int (*fn)(), short code) {
  bool found = false;
  for (auto& f : functions())
    if (f.second.code == code) {
      f.second.direct = fn;
      found = true;
    }
  return found ? RTNORM : RTERROR;
}

int hxedGetFunCode() { return g_currentCode; }

resbuf* hxedGetArgs() { return g_currentArgs; }
