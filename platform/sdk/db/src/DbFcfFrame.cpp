// The dimension-style values and the frame layout of feature control
// frames.
#include "DbFcf.h"

#include <algorithm>
#include <vector>

#include "DbDimStyleTableRecord.h"
#include "DbImpl.h"

void OdDbFcf::getDimstyleData(OdDbDimStyleTableRecord* rec) const { oddbGetDimOverrides(this, m_styleId, rec); }

void OdDbFcf::setDimstyleData(const OdDbDimStyleTableRecord* rec) { oddbSetDimOverrides(this, m_styleId, rec); }

double OdDbFcf::dimscale() const {
  OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
  getDimstyleData(values.get());
  return values->dimscale();
}

void OdDbFcf::setDimscale(double scale) {
  OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
  getDimstyleData(values.get());
  values->setDimscale(scale);
  setDimstyleData(values.get());
}

namespace {

// Characters a field shows: a symbol-font switch "{\Fgdt;x}" shows one.
int shownCharacters(const OdString& field) {
  int n = 0;
  const wchar_t* s = field.c_str();
  for (size_t i = 0; s[i];) {
    if (s[i] == L'{' && s[i + 1] == L'\\' && (s[i + 2] == L'F' || s[i + 2] == L'f')) {
      const wchar_t* close = wcschr(s + i, L'}');
      if (close) {
        const wchar_t* semi = wcschr(s + i, L';');
        n += semi && semi < close ? int(close - semi - 1) : 0;
        i = size_t(close - s) + 1;
        continue;
      }
    }
    ++n;
    ++i;
  }
  return n;
}

std::vector<OdString> split(const OdString& text, const wchar_t* separator) {
  std::vector<OdString> out;
  const size_t step = wcslen(separator);
  std::wstring t = text.c_str();
  size_t start = 0;
  for (;;) {
    size_t at = t.find(separator, start);
    if (at == std::wstring::npos) {
      out.push_back(OdString(t.substr(start).c_str()));
      return out;
    }
    out.push_back(OdString(t.substr(start, at - start).c_str()));
    start = at + step;
  }
}

}  // namespace

void OdDbFcf::getBoundingPoints(OdGePoint3dArray& points) const {
  points.clear();
  OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
  getDimstyleData(values.get());
  double scale = values->dimscale() > 0 ? values->dimscale() : 1.0;
  double height = std::abs(values->dimtxt()) * scale;
  double gap = std::abs(values->dimgap()) * scale;
  if (height <= 0) height = 1.0;
  // Character cells as the standard font draws them.
  const double charWidth = height * (2.0 / 3.0) + height / 6.0;
  double width = 0.0;
  int rows = 0;
  for (const OdString& line : split(m_text, L"\n")) {
    double w = 0.0;
    for (const OdString& field : split(line, L"%%v")) {
      int n = shownCharacters(field);
      if (n > 0) w += n * charWidth + 2 * gap;
    }
    if (w <= 0.0 && line.isEmpty()) continue;
    width = std::max(width, w);
    ++rows;
  }
  if (rows == 0) return;
  const double rowHeight = 2 * height;
  OdGeVector3d x = m_direction.isZeroLength() ? OdGeVector3d::kXAxis : m_direction.normal();
  OdGeVector3d y = m_normal.crossProduct(x);
  if (y.isZeroLength()) y = OdGeVector3d::kYAxis;
  else y.normalize();
  OdGePoint3d top = m_location + y * (rowHeight / 2);
  OdGePoint3d bottom = top - y * (rowHeight * rows);
  points.append(top);
  points.append(top + x * width);
  points.append(bottom + x * width);
  points.append(bottom);
}
