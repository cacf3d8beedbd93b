#include "hxmdTexts.h"

#include <cwchar>

#include "CLmSystem.h"
#include "Win32Module.h"
#include "hxmdModule.h"

namespace {

// Loaded by static initialisation, as the library is mapped. The names
// carry the extension that the host's original platform adds by itself.
void* g_resourceLibrary = LoadLibraryW(L"hxadres.dll");
void* g_keywordLibrary = LoadLibraryW(L"hxadkwlres.dll");

}  // namespace

void*& hxmdResourceLibrary() { return g_resourceLibrary; }
void*& hxmdKeywordLibrary() { return g_keywordLibrary; }

const wchar_t* ResText::loadFrom(void* module) {
  int n = LoadStringW(static_cast<HINSTANCE>(module), UINT(m_id), m_chars, kCapacity);
  if (n > 0) {
    if (m_chars[n - 1] != 0 && n < kCapacity) m_chars[n] = 0;
    return m_chars;
  }
  if (m_default) {
    // Every default of the code is shorter than the buffer; a longer one is
    // cut rather than overrun it.
    std::wcsncpy(m_chars, m_default, kCapacity - 1);
    m_chars[kCapacity - 1] = 0;
  } else {
    m_chars[0] = 0;
  }
  return m_chars;
}

const wchar_t* ResText::load() { return loadFrom(g_resourceLibrary); }

const wchar_t* KwlText::load() { return loadFrom(g_keywordLibrary); }

void pushResourceOverride(void* module) {
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return;
  sys->pushResourceModule(module ? module : hxmdResourceModuleOfDllMain());
}

void popResourceOverride() {
  if (CLmSystem* sys = CLmSystem::instance()) sys->popResourceModule();
}
