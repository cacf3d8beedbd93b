// Spreadsheet cells on the clipboard: the "Biff8" data is a compound file,
// whose true length is worked out from its header and allocation table
// before it is written to a temporary workbook for the spreadsheet program
// to open. Every header value and sector is checked against the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The length of the compound file held by data, from its header and its
// allocation table: 0 when the data is no compound file this reader takes
// (a sector shift other than 9 or 12, more than 109 allocation sectors, a
// sector or length outside the data). tooLarge is set when the file is
// refused for its size (extra allocation sectors, a length overflow).
size_t hxmdCompoundFileLength(const unsigned char* data, size_t size, bool& tooLarge);

class SpreadsheetClipReader {
 public:
  SpreadsheetClipReader() = default;
  virtual ~SpreadsheetClipReader() = default;
  // True when the clipboard held spreadsheet data and it was handed to
  // the spreadsheet program (whether or not cells came back).
  bool readExcelClipboard();
  bool hasCells() const { return m_hasCells; }

 private:
  bool readWorkbook(const std::wstring& path);
  bool m_hasCells = false;
};
