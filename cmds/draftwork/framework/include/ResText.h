// Localized texts of the command module: a text is loaded by string id
// from the module's resource library draftworkres.dll, and keyword lists
// and localized command names from the keyword library hxadkwlres.dll;
// each with a default compiled in for when the library lacks the id.
//
// A caller fills a ResText on its stack and uses the loaded text at once:
//
//   hxutPrintf(L"%s", ResText(25455, L"\n命令已全部放弃。").load());
//
// Write the id and its default as one literal on one line: the resource
// libraries are gathered from these call sites at build time.
#pragma once

// Handle of the resource library draftworkres.dll, loaded from the folder
// of draftwork.hxm on first use; null (after printing an error line) when
// it cannot be loaded, and the next call tries again.
void* loadDraftworkRes();
// Handle of the keyword library hxadkwlres.dll, loaded once from beside
// the module; null when it cannot be loaded (no message: the compiled
// defaults then serve).
void* loadKeywordRes();

class ResText {
 public:
  static const int kCapacity = 1000;

  ResText() = default;
  ResText(int id, const wchar_t* defaultText) : m_default(defaultText), m_id(id) {}

  // Fills the text from draftworkres.dll, or with the default (empty
  // without one); answers the text.
  const wchar_t* load();
  // The same from the keyword library.
  const wchar_t* loadKeyword();

  const wchar_t* text() const { return m_text; }
  operator const wchar_t*() const { return m_text; }

  wchar_t m_text[kCapacity] = {0};
  const wchar_t* m_default = nullptr;
  int m_id = 0;

 private:
  const wchar_t* fill(void* module);
};

// The keyword twin: load() reads the keyword library.
class ResKeyword : public ResText {
 public:
  ResKeyword(int id, const wchar_t* defaultText) : ResText(id, defaultText) {}
  const wchar_t* load() { return loadKeyword(); }
};
