#include "HxAdApplication.h"

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "HxApDocManager.h"
#include "hxed.h"
#include "hxut.h"

namespace fs = std::filesystem;

namespace {

std::wstring lower(std::wstring s) {
  for (auto& c : s) c = wchar_t(std::towlower(c));
  return s;
}

void splitFolders(const std::wstring& list, std::vector<std::wstring>& out) {
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(L';', start);
    if (end == std::wstring::npos) end = list.size();
    std::wstring f = list.substr(start, end - start);
    if (!f.empty() && std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    start = end + 1;
  }
}

// The folders fonts are looked for in: the support folders of the host.
std::vector<std::wstring> fontFolders() {
  std::vector<std::wstring> folders;
  splitFolders(hxedGetVarS(L"ACADPREFIX").str(), folders);
  const std::wstring app = hxutGetHxadAppDir();
  splitFolders(app + L"/support;" + app + L"/fonts", folders);
  if (const char* env = std::getenv("HXAD_SUPPORT_PATH")) splitFolders(odFromUtf8(env), folders);
  return folders;
}

// A shape font whose header names it a big font.
bool isBigFontFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  char head[64] = {};
  in.read(head, sizeof head - 1);
  std::string h(head, size_t(in.gcount()));
  std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return h.find("bigfont") != std::string::npos;
}

std::wstring baseName(const std::wstring& name) {
  std::wstring n = lower(name);
  size_t slash = n.find_last_of(L"/\\");
  if (slash != std::wstring::npos) n.erase(0, slash + 1);
  return n;
}

std::wstring withoutExtension(const std::wstring& n) {
  size_t dot = n.rfind(L'.');
  return dot == std::wstring::npos ? n : n.substr(0, dot);
}

bool sameFont(const std::wstring& a, const std::wstring& b) {
  std::wstring x = baseName(a), y = baseName(b);
  return x == y || withoutExtension(x) == withoutExtension(y);
}

class HostApplication : public HxAdApplication {
 public:
  void setCheckSaveVeto(int check) override { m_checkSaveVeto = check != 0; }
  bool checksSaveVeto() const { return m_checkSaveVeto; }

  bool fontTable(std::vector<HxAdFont>& fonts) const override {
    fonts.clear();
    for (const auto& folder : fontFolders()) {
      std::error_code ec;
      std::vector<fs::path> files;
      for (fs::directory_iterator it(odToUtf8(folder), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
      std::sort(files.begin(), files.end());
      for (const auto& f : files) {
        std::wstring ext = lower(odFromUtf8(f.extension().string()));
        bool shx = ext == L".shx";
        bool tt = ext == L".ttf" || ext == L".ttc" || ext == L".otf";
        if (!shx && !tt) continue;
        HxAdFont font;
        font.name = odFromUtf8(f.filename().string());
        if (std::any_of(fonts.begin(), fonts.end(),
                        [&](const HxAdFont& k) { return k.name.compareNoCase(font.name.c_str()) == 0; }))
          continue;
        font.trueType = tt;
        font.bigFont = shx && isBigFontFile(f);
        fonts.push_back(font);
      }
    }
    return true;
  }

  // The font mapping file (FONTMAP) maps a font to another for every kind;
  // a font that cannot be found is replaced by FONTALT when any font will
  // do (kind 5).
  OdString substituteFont(const OdString& fontName, int kind) const override {
    if (fontName.isEmpty()) return OdString();
    OdString mapped = mappedFont(fontName.str());
    if (!mapped.isEmpty()) return mapped;
    if (kind != 5) return OdString();
    wchar_t found[4096];
    if (hxedFindFile(fontName.c_str(), found, 4096) == RTNORM) return OdString();
    if (withoutExtension(baseName(fontName.str())) == baseName(fontName.str()) &&
        hxedFindFile((fontName + L".shx").c_str(), found, 4096) == RTNORM)
      return OdString();
    OdString alt = hxedGetVarS(L"FONTALT");
    if (alt.isEmpty() || sameFont(alt.str(), fontName.str())) return OdString();
    return alt;
  }

  bool hasCurrentDocumentWindow() const override {
    HxApDocManager* dm = hxDocManagerPtr();
    return dm && dm->curDocument();
  }
  void viewUpdate(int, const OdDbObjectIdArray&, int) override { hxedPostRegen(); }
  void viewBlockChanged(const OdString&) override { hxedPostRegen(); }
  void refreshView(int) override { hxedUpdateDisplay(); }
  OdDbDatabase* currentDatabase() const override {
    HxApDocManager* dm = hxDocManagerPtr();
    HxApDocument* doc = dm ? dm->curDocument() : nullptr;
    return doc ? doc->database() : nullptr;
  }

  // The console follows no cursor: no hatch preview unless the profile's
  // "HatchPreview" setting asks for one.
  OdInt16 hatchPreview() const override {
    wchar_t value[32];
    if (hxedGetEnv(L"HatchPreview", value, 32) != RTNORM) return 0;
    return OdInt16(std::wcstol(value, nullptr, 10));
  }

  // A support file of another product's naming (a pattern, linetype or
  // multiline style file the system does not have) is answered with the
  // system's own file of that kind: the metric one for a name ending in
  // "iso", the user file for one ending in "usr", else the main one.
  OdString productSubstitute(const OdString& category, const OdString& name) const override {
    if (category.iCompare(L"FILE") != 0 || name.isEmpty()) return OdString();
    std::wstring n = baseName(name.str());
    size_t dot = n.rfind(L'.');
    if (dot == std::wstring::npos) return OdString();
    std::wstring ext = n.substr(dot), stem = n.substr(0, dot);
    if (ext != L".pat" && ext != L".lin" && ext != L".mln") return OdString();
    if (stem.rfind(L"hxad", 0) == 0) return OdString();
    wchar_t found[4096];
    if (hxedFindFile(name.c_str(), found, 4096) == RTNORM) return OdString();
    auto endsWith = [&](const wchar_t* tail) {
      std::wstring t = tail;
      return stem.size() >= t.size() && stem.compare(stem.size() - t.size(), t.size(), t) == 0;
    };
    if (endsWith(L"iso")) return OdString((L"hxadiso" + ext).c_str());
    if (endsWith(L"usr")) return OdString((L"hxadusr" + ext).c_str());
    return OdString((L"hxad" + ext).c_str());
  }

 private:
  static OdString mappedFont(const std::wstring& font) {
    OdString mapFile = hxedGetVarS(L"FONTMAP");
    if (mapFile.isEmpty()) return OdString();
    wchar_t path[4096];
    if (hxedFindFile(mapFile.c_str(), path, 4096) != RTNORM) return OdString();
    std::ifstream in(odToUtf8(path), std::ios::binary);
    // One mapping a line: "font;replacement".
    for (std::string line; std::getline(in, line);) {
      std::wstring l = odFromUtf8(line);
      while (!l.empty() && (l.back() == L'\r' || l.back() == L' ')) l.pop_back();
      size_t semi = l.find(L';');
      if (semi == std::wstring::npos || semi == 0 || semi + 1 >= l.size()) continue;
      if (sameFont(l.substr(0, semi), font)) return OdString(l.substr(semi + 1));
    }
    return OdString();
  }

  bool m_checkSaveVeto = true;
};

HostApplication& theApplication() {
  static HostApplication s_app;
  return s_app;
}

}  // namespace

HxAdApplication* hxedHostApplication() { return &theApplication(); }

bool hxedChecksSaveVeto() { return theApplication().checksSaveVeto(); }
