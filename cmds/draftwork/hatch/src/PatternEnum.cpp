// The pattern list of the command-line hatch commands.
#include "PatternEnum.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cwctype>
#include <fstream>
#include <set>

#include "DbHatchUtils.h"
#include "HxEdRegistry.h"
#include "ResText.h"
#include "hxed.h"
#include "hxedHatch.h"
#include "hxut.h"

namespace {

std::wstring upper(std::wstring s) {
  for (wchar_t& c : s) c = wchar_t(std::towupper(c));
  return s;
}

bool sameNoCase(const std::wstring& a, const std::wstring& b) { return upper(a) == upper(b); }

std::string narrow(const std::wstring& s) {
  std::string out;
  for (wchar_t c : s) {
    if (c < 0x80) {
      out.push_back(char(c));
    } else if (c < 0x800) {
      out.push_back(char(0xC0 | (c >> 6)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else {
      out.push_back(char(0xE0 | ((c >> 12) & 0x0F)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::wstring widen(const std::string& s) {
  std::wstring out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out.push_back(wchar_t(c));
      ++i;
    } else if ((c >> 5) == 6 && i + 1 < s.size()) {
      out.push_back(wchar_t(((c & 0x1F) << 6) | (s[i + 1] & 0x3F)));
      i += 2;
    } else if ((c >> 4) == 14 && i + 2 < s.size()) {
      out.push_back(wchar_t(((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F)));
      i += 3;
    } else {
      out.push_back(wchar_t(c));
      ++i;
    }
  }
  return out;
}

// A faulty pattern file is named once per session with its faulty lines,
// which its patterns leave out.
void reportProblems(const std::wstring& path) {
  static std::set<std::wstring> reported;
  if (!reported.insert(path).second) return;
  std::vector<std::wstring> problems;
  if (!oddbPatternFileProblems(path.c_str(), problems) || problems.empty()) return;
  for (const std::wstring& p : problems) hxutPrintf(L"\n%s: %s", path.c_str(), p.c_str());
}

void readFile(const std::wstring& path, std::vector<_SiglePattern>& list) {
  std::ifstream in(narrow(path), std::ios::binary);
  if (!in) return;
  reportProblems(path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  CHxPatternEnum::addHeaders(widen(bytes), list);
}

bool findFile(const wchar_t* name, std::wstring& path) {
  wchar_t found[260];
  if (hxedFindFile(name, found, 260) != RTNORM) return false;
  path = found;
  return true;
}

}  // namespace

void CHxPatternEnum::addHeaders(const std::wstring& text, std::vector<_SiglePattern>& list) {
  size_t i = 0;
  while (i < text.size()) {
    // A line ends at a carriage return, a line feed, or both.
    size_t end = text.find_first_of(L"\r\n", i);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(i, end - i);
    i = end + 1;
    if (end < text.size() && text[end] == L'\r' && i < text.size() && text[i] == L'\n') ++i;
    if (line.empty() || line[0] != L'*') continue;
    std::wstring header = line.substr(1);
    while (!header.empty() && (header.back() == L' ' || header.back() == L'\t')) header.pop_back();
    if (header.empty()) continue;
    _SiglePattern p;
    size_t comma = header.find(L',');
    p.name = comma == std::wstring::npos ? header : header.substr(0, comma);
    if (comma != std::wstring::npos) {
      p.description = header.substr(comma + 1);
      p.hasDescription = true;
    }
    if (p.name.empty()) continue;
    bool known = std::any_of(list.begin(), list.end(), [&](const _SiglePattern& q) { return sameNoCase(q.name, p.name); });
    if (!known) list.push_back(p);
  }
}

bool readPatternSupportPaths(std::vector<std::wstring>& dirs) {
  CHxEdRegistry profile;
  if (CHxEdRegistry::GetCurrentProfileKey(profile) != 0) return false;
  CString value;
  if (!profile.GetValueS(L"General\\HXAD", value)) return false;
  std::wstring list = value.GetString();
  size_t start = 0;
  while (start <= list.size()) {
    size_t semi = list.find(L';', start);
    if (semi == std::wstring::npos) semi = list.size();
    std::wstring dir = list.substr(start, semi - start);
    if (!dir.empty()) {
      if (dir.back() != L'/' && dir.back() != L'\\') dir.push_back(L'/');
      dirs.push_back(dir);
    }
    start = semi + 1;
  }
  return true;
}

void CHxPatternEnum::loadAll() {
  OdString mainName;
  ADCHatchGetRegistryHPFileName(mainName);
  std::wstring path;
  if (findFile(mainName.c_str(), path)) readFile(path, m_predefined);
  if (findFile(L"hxadusr.pat", path)) readFile(path, m_predefined);
  std::vector<std::wstring> dirs;
  readPatternSupportPaths(dirs);
  for (const std::wstring& dir : dirs) {
    DIR* d = ::opendir(narrow(dir).c_str());
    if (!d) continue;
    std::vector<std::wstring> files;
    while (dirent* e = ::readdir(d)) {
      std::wstring name = widen(e->d_name);
      if (name == L"." || name == L"..") continue;
      if (name.size() < 4 || upper(name.substr(name.size() - 4)) != L".PAT") continue;
      struct stat st{};
      if (::stat(narrow(dir + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
      files.push_back(dir + name);
    }
    ::closedir(d);
    std::sort(files.begin(), files.end());
    for (const std::wstring& f : files) readFile(f, m_custom);
  }
}

int CHxPatternEnum::listPatterns(const wchar_t* wildcard) {
  size_t width = 15;
  for (const _SiglePattern& p : m_predefined) width = std::max(width, narrow(p.name).size() + 1);
  auto print = [&](const _SiglePattern& p) {
    std::wstring name = p.name;
    size_t bytes = narrow(name).size();
    if (bytes < width) name.append(width - bytes, L' ');
    std::wstring desc = p.description;
    size_t a = 0;
    while (a < desc.size() && std::iswspace(desc[a])) ++a;
    hxutPrintf(L"\n%s - %s", name.c_str(), desc.substr(a).c_str());
  };
  bool any = false;
  for (const _SiglePattern& p : m_predefined) {
    if (wildcard && *wildcard && hxutWcMatchEx(p.name.c_str(), wildcard, true) != RTNORM) continue;
    print(p);
    any = true;
  }
  if (wildcard && *wildcard && !any) {
    hxutPrintf(L"%s", ResText(20891, L"\n  找不到匹配的图案名。").load());
    return RTERROR;
  }
  return RTNORM;
}

bool isPatternNameIn(const std::vector<_SiglePattern>& list, const wchar_t* typed) {
  if (!typed || !*typed || list.empty()) return false;
  std::wstring t = upper(typed);
  for (const _SiglePattern& p : list) {
    std::wstring n = upper(p.name);
    for (const wchar_t* prefix : {L"", L"*", L"_", L"_*", L"*_"})
      if (t == prefix + n) return true;
  }
  return false;
}

int matchesPatternKeyword(const wchar_t* answer, const wchar_t* keyword) {
  if (!answer || !keyword) return 1;
  std::wstring a = upper(answer), k = upper(keyword);
  if (a.empty()) return 1;
  for (const wchar_t* prefix : {L"", L"*", L"_", L"_*", L"*_"}) {
    std::wstring full = prefix + k;
    if (a.size() <= full.size() && full.compare(0, a.size(), a) == 0) return 0;
  }
  return 1;
}
