#include "CLmPlotStyles.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CLmSystem.h"
#include "OdString.h"

namespace fs = std::filesystem;

namespace {

std::wstring lower(std::wstring s) {
  for (wchar_t& c : s) c = wchar_t(std::towlower(c));
  return s;
}

// ".ctb" and ".stb" only, in any letter case.
bool tableKind(const fs::path& p, bool& colorDependent) {
  std::wstring ext = lower(p.extension().wstring());
  colorDependent = ext == L".ctb";
  return colorDependent || ext == L".stb";
}

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return std::string();
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

}  // namespace

const wchar_t* CLmPlotStyleTable::styleName(int index) const {
  if (index < 0 || index >= styleCount()) return nullptr;
  return m_names[size_t(index)].c_str();
}

std::vector<std::wstring> CLmPlotStyleTable::parseStyleNames(const std::string& text) {
  std::vector<std::wstring> names;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.compare(0, 5, "name=") != 0) continue;
    std::string value = trim(line.substr(5));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty()) names.push_back(odFromUtf8(value));
  }
  return names;
}

std::vector<std::wstring> CLmPlotStyleService::folders() const {
  std::vector<std::wstring> out;
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return out;
  std::wstring value = sys->getProfileString(L"General", L"PrinterStyleSheetDir", L"");
  size_t start = 0;
  while (start <= value.size()) {
    size_t end = value.find(L';', start);
    if (end == std::wstring::npos) end = value.size();
    std::wstring folder = value.substr(start, end - start);
    while (!folder.empty() && (folder.back() == L'/' || folder.back() == L'\\') && folder.size() > 1) folder.pop_back();
    if (!folder.empty() && std::find(out.begin(), out.end(), folder) == out.end()) out.push_back(folder);
    start = end + 1;
  }
  return out;
}

void CLmPlotStyleService::refreshList() {
  m_entries.clear();
  for (const std::wstring& folder : folders()) {
    std::error_code ec;
    std::vector<CLmPlotStyleTableEntry> found;
    for (fs::directory_iterator it(fs::path(folder), ec), end; !ec && it != end; it.increment(ec)) {
      bool colorDependent = false;
      if (!it->is_regular_file(ec) || !tableKind(it->path(), colorDependent)) continue;
      found.push_back({it->path().wstring(), colorDependent});
    }
    std::sort(found.begin(), found.end(), [](const CLmPlotStyleTableEntry& a, const CLmPlotStyleTableEntry& b) {
      return lower(fs::path(a.path).filename().wstring()) < lower(fs::path(b.path).filename().wstring());
    });
    m_entries.insert(m_entries.end(), found.begin(), found.end());
  }
}

const CLmPlotStyleTableEntry* CLmPlotStyleService::tableAt(int index) const {
  if (index < 0 || index >= tableCount()) return nullptr;
  return &m_entries[size_t(index)];
}

CLmPlotStyleTable* CLmPlotStyleService::loadTable(const wchar_t* path) const {
  if (!path || !*path) return nullptr;
  fs::path p(path);
  bool colorDependent = false;
  if (!tableKind(p, colorDependent)) return nullptr;
  std::ifstream in(p, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream text;
  text << in.rdbuf();
  CLmPlotStyleTable* table = new CLmPlotStyleTable;
  table->m_path = path;
  table->m_colorDependent = colorDependent;
  table->m_names = CLmPlotStyleTable::parseStyleNames(text.str());
  return table;
}

CLmPlotStyleTable* CLmPlotStyleService::loadTableByName(const wchar_t* fileName) const {
  if (!fileName || !*fileName) return nullptr;
  std::wstring wanted = lower(fileName);
  for (const CLmPlotStyleTableEntry& e : m_entries)
    if (lower(fs::path(e.path).filename().wstring()) == wanted) return loadTable(e.path.c_str());
  return nullptr;
}
