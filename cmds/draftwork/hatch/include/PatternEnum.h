// The pattern list of the command-line hatch commands: the headers of the
// main and user pattern files (predefined) and of every pattern file in the
// support directories (custom), the "?" listing and the test of a typed
// name.
#pragma once

#include <string>
#include <vector>

#include "OdString.h"

struct _SiglePattern {
  std::wstring name;
  std::wstring description;
  bool hasDescription = false;
};

class CHxPatternEnum {
 public:
  virtual ~CHxPatternEnum() = default;
  void loadAll();
  // Prints the predefined list, or its part matching the wildcard; 5100,
  // or -5001 when the wildcard matched nothing.
  int listPatterns(const wchar_t* wildcard);
  // The header lines of a pattern file's text added to a list (lines end
  // at CR, LF or CRLF; a header is a line whose first character is "*").
  static void addHeaders(const std::wstring& text, std::vector<_SiglePattern>& list);

  std::vector<_SiglePattern> m_predefined;
  std::vector<_SiglePattern> m_custom;
};

// The support directories of the current profile ("General", "HXAD"),
// each ending in a separator; false when the setting cannot be read.
bool readPatternSupportPaths(std::vector<std::wstring>& dirs);
// True when the typed name (maybe behind "*", "_", "_*" or "*_") is one of
// the list's names, compared without regard to case.
bool isPatternNameIn(const std::vector<_SiglePattern>& list, const wchar_t* typed);
// 0 when the answer is a prefix of the keyword (or of it behind "*", "_",
// "_*" or "*_"), compared without regard to case over the answer's length;
// 1 otherwise.
int matchesPatternKeyword(const wchar_t* answer, const wchar_t* keyword);
