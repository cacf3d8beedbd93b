// The host's plot-style service: the list of plot style tables found in
// the folders of the environment value "PrinterStyleSheetDir" (";" between
// folders), and a loader that reads the style names of one table.
//
// A table file ends in ".ctb" (colour-dependent) or ".stb" (named styles).
// Its contents are UTF-8 text; every line of the form name="…" (quotes
// optional) names one style, in file order:
//
//   description="Office"
//   plot_style{
//    0{
//     name="Normal"
//    }
//    1{
//     name="Draft"
//    }
//   }
#pragma once

#include <string>
#include <vector>

// One table of the list: its full path and its flag (set for a
// colour-dependent table).
struct CLmPlotStyleTableEntry {
  std::wstring path;
  bool flag = false;
};

// A loaded table; released by its user with release().
class CLmPlotStyleTable {
 public:
  int styleCount() const { return int(m_names.size()); }
  // The name of the style at an index; null outside the table.
  const wchar_t* styleName(int index) const;
  // Set for a colour-dependent table.
  bool isColorDependent() const { return m_colorDependent; }
  const std::wstring& path() const { return m_path; }
  void release() { delete this; }

  // Reads the style names of table text (for the loader and its tests).
  static std::vector<std::wstring> parseStyleNames(const std::string& utf8Text);

 private:
  friend class CLmPlotStyleService;
  CLmPlotStyleTable() = default;
  ~CLmPlotStyleTable() = default;
  std::wstring m_path;
  std::vector<std::wstring> m_names;
  bool m_colorDependent = false;
};

class CLmPlotStyleService {
 public:
  // Scans the folders again: tables of the first folder first, each
  // folder's tables in file-name order, a folder named twice scanned once.
  void refreshList();
  int tableCount() const { return int(m_entries.size()); }
  // The entry at an index; null outside the list.
  const CLmPlotStyleTableEntry* tableAt(int index) const;
  // The table at a full path; null when the file cannot be read or is no
  // plot style table.
  CLmPlotStyleTable* loadTable(const wchar_t* path) const;
  // The table of a file name (with extension) from the list, found without
  // regard to case; null when the list has none or it cannot be read.
  CLmPlotStyleTable* loadTableByName(const wchar_t* fileName) const;
  // The folders of PrinterStyleSheetDir in order.
  std::vector<std::wstring> folders() const;

 private:
  std::vector<CLmPlotStyleTableEntry> m_entries;
};
