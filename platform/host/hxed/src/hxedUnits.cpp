// Typed values in the drawing's units, environment settings and file
// search.
#include <cmath>
#include <cstdlib>
#include <cwchar>

#include "CLmSystem.h"
#include "OdString.h"
#include "hxed.h"
#include "hxedInternal.h"
#include "hxedParse.h"
#include "hxut.h"

namespace {
const HxDbHelperTable* g_table = nullptr;

int copyOut(const std::wstring& s, wchar_t* text, size_t size) {
  if (!text || size == 0) return RTERROR;
  size_t n = s.size() < size ? s.size() : size - 1;
  s.copy(text, n);
  text[n] = 0;
  return n == s.size() ? RTNORM : RTERROR;
}
}  // namespace

const HxDbHelperTable* hxedSetDbHelperTable(const HxDbHelperTable* table) {
  const HxDbHelperTable* old = g_table;
  g_table = table;
  return old;
}

const HxDbHelperTable* hxedDbHelperTable() { return g_table; }

// The host's own readings are the fallback until the database helper
// library installs its table; they cover the decimal, scientific,
// feet-and-inch and fraction forms and the five angle units.
int hxedDisToF(const wchar_t* text, int unit, double* value) {
  if (!text || !value) return RTERROR;
  if (g_table && g_table->disToF) return g_table->disToF(text, unit, value);
  if (unit < 1 || unit > 5) unit = hxed::varShort(L"LUNITS", 2);
  return hxParseDistance(text, unit, *value) ? RTNORM : RTERROR;
}

int hxedAngToF(const wchar_t* text, int unit, double* value) {
  if (!text || !value) return RTERROR;
  if (g_table && g_table->angToF) return g_table->angToF(text, unit, value);
  if (unit < 0 || unit > 4) unit = hxed::varShort(L"AUNITS", 0);
  // The figure as typed, in radians; ANGBASE and ANGDIR are not applied.
  bool absolute = false;
  return hxParseAngle(text, unit, *value, absolute) ? RTNORM : RTERROR;
}

int hxedRToS(double value, int unit, int precision, wchar_t* text, size_t size) {
  if (g_table && g_table->rToS) return g_table->rToS(value, unit, precision, text, size);
  if (unit < 1 || unit > 5) unit = hxed::varShort(L"LUNITS", 2);
  if (precision < 0) precision = hxed::varShort(L"LUPREC", 4);
  return copyOut(hxFormatDistance(value, unit, precision), text, size);
}

int hxedAngToS(double value, int unit, int precision, wchar_t* text, size_t size) {
  if (g_table && g_table->angToS) return g_table->angToS(value, unit, precision, text, size);
  if (unit < 0 || unit > 4) unit = hxed::varShort(L"AUNITS", 0);
  if (precision < 0) precision = hxed::varShort(L"AUPREC", 0);
  return copyOut(hxFormatAngle(value, unit, precision), text, size);
}

// Environment settings live in the profile's "General" section.
namespace {

// Settings the host answers with a built-in value while the profile has
// none of its own: the largest number of objects an array command may
// make.
const wchar_t* builtInEnvDefault(const wchar_t* name) {
  if (OdString(name).iCompare(L"MaxArray") == 0) return L"100000";
  return nullptr;
}

}  // namespace

int hxedGetEnv(const wchar_t* name, wchar_t* value, size_t size) {
  if (!name || !*name || !value || size == 0) return RTERROR;
  value[0] = 0;
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return RTERROR;
  const wchar_t* kMissing = L"\x01";
  std::wstring v = sys->getProfileString(L"General", name, kMissing);
  if (v == kMissing) {
    const wchar_t* builtIn = builtInEnvDefault(name);
    if (!builtIn) return RTERROR;
    v = builtIn;
  }
  return copyOut(v, value, size);
}

int hxedGetEnv(const wchar_t* name, wchar_t* value) { return hxedGetEnv(name, value, 512); }

int hxedSetEnv(const wchar_t* name, const wchar_t* value) {
  CLmSystem* sys = CLmSystem::instance();
  if (!sys || !name || !*name) return RTERROR;
  return sys->writeProfileString(L"General", name, value ? value : L"") ? RTNORM : RTERROR;
}

int hxedFindFile(const wchar_t* name, wchar_t* result, size_t size) {
  if (!name || !*name || !result || size == 0) return RTERROR;
  result[0] = 0;
  std::wstring n = name;
  if (!hxutPathIsRelative(name)) return hxutPathExists(name) ? copyOut(n, result, size) : RTERROR;
  std::wstring folders;
  std::wstring doc = hxed::documentFileName();
  if (!doc.empty()) folders += hxutPathFolder(doc) + L";";
  folders += hxutGetCurrentDir() + L";";
  folders += std::wstring(hxedGetVarS(L"ACADPREFIX").c_str()) + L";";
  folders += hxutGetHxadAppDir() + L"/support;";
  if (const char* env = std::getenv("HXAD_SUPPORT_PATH")) folders += odFromUtf8(env);
  wchar_t found[4096];
  if (!hxutFindOnPath(name, folders.c_str(), found, 4096)) return RTERROR;
  return copyOut(found, result, size);
}
