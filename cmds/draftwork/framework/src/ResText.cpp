#include "ResText.h"

#include <cwchar>

#include "Win32Module.h"
#include "hxed.h"

namespace {

// The folder of the loaded draftwork.hxm with a trailing separator, or an
// empty text when the module is not loaded under that name (tests link the
// module's objects into their own program: then the folder of the
// program).
std::wstring moduleFolder() {
  wchar_t path[_MAX_PATH] = {0};
  HMODULE self = GetModuleHandleW(L"draftwork.hxm");
  GetModuleFileNameW(self, path, _MAX_PATH);
  std::wstring p(path);
  size_t cut = p.find_last_of(L"\\/");
  return cut == std::wstring::npos ? std::wstring() : p.substr(0, cut + 1);
}

HMODULE g_resModule = nullptr;
HMODULE g_kwModule = nullptr;
bool g_kwTried = false;

}  // namespace

void* loadDraftworkRes() {
  if (g_resModule) return g_resModule;
  std::wstring path = moduleFolder() + L"draftworkres.dll";
  g_resModule = LoadLibraryW(path.c_str());
  if (!g_resModule) hxutPrintf(L"Error: Cannot load draftworkres.dll!\n");
  return g_resModule;
}

void* loadKeywordRes() {
  if (g_kwModule || g_kwTried) return g_kwModule;
  g_kwTried = true;
  std::wstring path = moduleFolder() + L"hxadkwlres.dll";
  g_kwModule = LoadLibraryW(path.c_str());
  return g_kwModule;
}

const wchar_t* ResText::fill(void* module) {
  int n = module ? LoadStringW(static_cast<HINSTANCE>(module), UINT(m_id), m_text, kCapacity) : 0;
  if (n <= 0) {
    if (m_default) {
      wcsncpy(m_text, m_default, kCapacity - 1);
      m_text[kCapacity - 1] = 0;
    } else {
      m_text[0] = 0;
    }
  } else if (n < kCapacity) {
    m_text[n] = 0;
  } else {
    m_text[kCapacity - 1] = 0;
  }
  return m_text;
}

const wchar_t* ResText::load() { return fill(loadDraftworkRes()); }

const wchar_t* ResText::loadKeyword() { return fill(loadKeywordRes()); }
