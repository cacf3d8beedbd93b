#include "toleranceframe.h"

#include <string>
#include <vector>

namespace {

const wchar_t kSymbolLetters[] = L"jrifbagceudkht";  // symbols 0 to 13
const wchar_t kMaterialLetters[] = L"mls";

OdString codeOf(wchar_t letter) {
  OdString s = L"{\\Fgdt;";
  s += letter;
  s += L"}";
  return s;
}

std::vector<std::wstring> split(const std::wstring& text, const std::wstring& separator) {
  std::vector<std::wstring> out;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    if (at == std::wstring::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

// Cuts the first material code found (m, then l, then s) and what follows
// it; the material index or 14.
int takeMaterial(std::wstring& field) {
  for (int i = 0; i < 3; ++i) {
    std::wstring code = codeOf(kMaterialLetters[i]).c_str();
    size_t at = field.find(code);
    if (at != std::wstring::npos) {
      field.erase(at);
      return i;
    }
  }
  return 14;
}

void loadRow(ToleranceRow& row, const std::vector<std::wstring>& pieces) {
  row.symbol = toleranceCodeIndex(OdString(pieces[0].c_str()));
  const std::wstring diameter = codeOf(L'n').c_str();
  for (int t = 0; t < 2; ++t) {
    std::wstring field = pieces[size_t(1 + t)];
    if (field.compare(0, diameter.size(), diameter) == 0) {
      field.erase(0, diameter.size());
      row.diameter[t] = 0;
    } else {
      row.diameter[t] = 14;
    }
    row.toleranceMaterial[t] = takeMaterial(field);
    row.tolerance[t] = field.c_str();
  }
  for (int d = 0; d < 3; ++d) {
    std::wstring field = pieces[size_t(3 + d)];
    row.datumMaterial[d] = takeMaterial(field);
    row.datum[d] = field.c_str();
  }
}

OdString rowText(const ToleranceRow& row) {
  OdString s = toleranceCode(kSymbolBox, row.symbol);
  for (int t = 0; t < 2; ++t) {
    s += L"%%v";
    s += toleranceCode(kDiameterBox, row.diameter[t]);
    s += row.tolerance[t];
    s += toleranceCode(kMaterialBox, row.toleranceMaterial[t]);
  }
  for (int d = 0; d < 3; ++d) {
    s += L"%%v";
    s += row.datum[d];
    s += toleranceCode(kMaterialBox, row.datumMaterial[d]);
  }
  return s;
}

void addLine(OdString& text, const OdString& line) {
  if (!text.isEmpty()) text += L"\n";
  text += line;
}

}  // namespace

OdString toleranceCode(int kind, int value) {
  switch (kind) {
    case kSymbolBox:
      return value >= 0 && value <= 13 ? codeOf(kSymbolLetters[value]) : OdString();
    case kMaterialBox:
      return value >= 0 && value <= 2 ? codeOf(kMaterialLetters[value]) : OdString();
    case kDiameterBox:
      return value == 0 ? codeOf(L'n') : OdString();
    case kProjectedBox:
      return value == 0 ? codeOf(L'p') : OdString();
    default:
      return OdString();
  }
}

int toleranceCodeIndex(const OdString& code) {
  if (code.getLength() != 9) return 14;
  const wchar_t letter = code.c_str()[7];
  for (int i = 0; kSymbolLetters[i]; ++i)
    if (kSymbolLetters[i] == letter) return i;
  for (int i = 0; kMaterialLetters[i]; ++i)
    if (kMaterialLetters[i] == letter) return i;
  return 14;
}

int tolerancePicture(int kind, int value) {
  switch (kind) {
    case kSymbolBox:
      return value >= 0 && value <= 14 ? 307 + value : 321;
    case kMaterialBox:
      return value == 0 ? 324 : value == 1 ? 323 : value == 2 ? 322 : 321;
    case kDiameterBox:
      return value == 0 ? 325 : 321;
    case kProjectedBox:
      return value == 0 ? 326 : 321;
    default:
      return 321;
  }
}

OdString buildToleranceText(const ToleranceFrame& frame) {
  OdString text;
  for (const ToleranceRow& row : frame.rows) {
    OdString line = rowText(row);
    if (line.getLength() > 15) addLine(text, line);
  }
  OdString height = frame.height + toleranceCode(kProjectedBox, frame.projected);
  if (!height.isEmpty()) addLine(text, height);
  if (!frame.datumIdentifier.isEmpty()) addLine(text, frame.datumIdentifier);
  return text;
}

ToleranceFrame parseToleranceText(const OdString& text) {
  ToleranceFrame frame;
  int rows = 0;
  const std::wstring projected = codeOf(L'p').c_str();
  for (const std::wstring& line : split(text.c_str(), L"\n")) {
    std::vector<std::wstring> pieces = split(line, L"%%v");
    if (pieces.size() == 6) {
      loadRow(frame.rows[rows == 0 ? 0 : 1], pieces);
      ++rows;
      continue;
    }
    size_t at = line.find(projected);
    if (at != std::wstring::npos) {
      frame.height = line.substr(0, at).c_str();
      frame.projected = 0;
    } else {
      frame.datumIdentifier = line.c_str();
    }
  }
  return frame;
}
