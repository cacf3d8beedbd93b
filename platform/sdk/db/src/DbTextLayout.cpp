#include "DbTextLayout.h"

#include <cmath>
#include <cwctype>

#include "DbDatabase.h"
#include "DbMText.h"
#include "DbText.h"
#include "DbTextStyleTable.h"
#include "GeMatrix3d.h"

OdTextFontSpec oddbFontSpecOf(const OdDbObjectId& styleId) {
  OdTextFontSpec spec;
  OdDbTextStyleTableRecordPtr rec = OdDbTextStyleTableRecord::cast(styleId.openObject().get());
  if (rec.isNull()) {
    spec.fontFile = L"txt";
    return spec;
  }
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  rec->font(typeface, bold, italic, charset, pitch);
  spec.typeface = typeface;
  spec.bold = bold;
  spec.italic = italic;
  spec.fontFile = rec->fileName();
  spec.bigFontFile = rec->bigFontFileName();
  if (spec.fontFile.isEmpty() && spec.typeface.isEmpty()) spec.fontFile = L"txt";
  return spec;
}

void oddbTextLayout(const OdDbObjectId& styleId, const OdString& text, OdTextLayout& layout, bool wantContours) {
  OdTextParams params;
  odTextLayout(oddbFontSpecOf(styleId), text.c_str(), text.getLength(), params, layout, wantContours);
}

void oddbPlaceText(const OdDbText* t, OdDbTextPlacement& out) {
  OdTextLayout layout;
  oddbTextLayout(t->textStyle(), t->textString(), layout);
  out.normal = t->normal().isZeroLength() ? OdGeVector3d::kZAxis : t->normal().normal();
  OdGeMatrix3d ecs = OdGeMatrix3d::planeToWorld(out.normal);
  out.direction = ecs * OdGeVector3d(std::cos(t->rotation()), std::sin(t->rotation()), 0);
  out.height = t->height() > 0 ? t->height() : 1.0;
  out.widthFactor = t->widthFactor() > 0 ? t->widthFactor() : 1.0;
  out.advance = layout.advance;
  out.minX = layout.minPoint.x;
  out.maxX = layout.maxPoint.x;
  out.minY = layout.empty ? 0.0 : layout.minPoint.y;
  out.maxY = layout.empty ? 1.0 : layout.maxPoint.y;
  OdDb::TextHorzMode h = t->horizontalMode();
  OdDb::TextVertMode v = t->verticalMode();
  OdGePoint3d p1 = t->position(), p2 = t->alignmentPoint();
  double sx = t->isMirroredInX() ? -1.0 : 1.0;
  double sy = t->isMirroredInY() ? -1.0 : 1.0;
  if ((h == OdDb::kTextAlign || h == OdDb::kTextFit) && !p1.isEqualTo(p2)) {
    // Both points given: the text spans them.
    OdGeVector3d span = p2 - p1;
    double d = span.length();
    out.direction = span / d;
    if (t->isMirroredInX()) out.direction = -out.direction;
    double adv = out.advance > 0 ? out.advance : 1.0;
    if (h == OdDb::kTextAlign) out.height = d / (adv * out.widthFactor);
    else out.widthFactor = d / (adv * out.height);
    out.start = p1;
    return;
  }
  if (h == OdDb::kTextLeft && v == OdDb::kTextBase) {
    out.start = p1;
    return;
  }
  OdGeVector3d up = out.normal.crossProduct(out.direction);
  double w = out.advance * out.height * out.widthFactor;
  double dx = 0, dy = 0;
  switch (h) {
    case OdDb::kTextCenter: dx = -w / 2; break;
    case OdDb::kTextRight: dx = -w; break;
    case OdDb::kTextMid: dx = -w / 2; break;
    case OdDb::kTextAlign:
    case OdDb::kTextFit: dx = -w / 2; break;
    default: break;
  }
  if (h == OdDb::kTextMid) {
    dy = -(out.minY + out.maxY) / 2 * out.height;
  } else {
    switch (v) {
      case OdDb::kTextBottom: dy = -out.minY * out.height; break;
      case OdDb::kTextVertMid: dy = -out.height / 2; break;
      case OdDb::kTextTop: dy = -out.height; break;
      default: break;
    }
  }
  out.start = p2 + out.direction * (dx * sx) + up * (dy * sy);
}

OdString oddbMTextPlain(const OdString& contents) {
  std::wstring out;
  const std::wstring s = contents.c_str();
  for (size_t i = 0; i < s.size(); ++i) {
    wchar_t c = s[i];
    if (c == L'{' || c == L'}') continue;
    if (c != L'\\' || i + 1 >= s.size()) {
      out += c;
      continue;
    }
    wchar_t k = s[i + 1];
    switch (k) {
      case L'P': out += L'\n'; ++i; break;
      case L'~': out += L'\x00A0'; ++i; break;
      case L'\\': case L'{': case L'}': out += k; ++i; break;
      case L'L': case L'l': case L'O': case L'o': case L'K': case L'k': ++i; break;
      case L'U':
        if (i + 6 < s.size() + 0 && s[i + 2] == L'+') {
          out += wchar_t(std::wcstol(s.substr(i + 3, 4).c_str(), nullptr, 16));
          i += 6;
        } else {
          ++i;
        }
        break;
      case L'S': {
        // Stacked text: top and bottom shown side by side.
        size_t end = s.find(L';', i);
        std::wstring stack = s.substr(i + 2, end == std::wstring::npos ? std::wstring::npos : end - i - 2);
        for (wchar_t& ch : stack)
          if (ch == L'^' || ch == L'#') ch = L'/';
        out += stack;
        i = end == std::wstring::npos ? s.size() : end;
        break;
      }
      default: {
        // Codes with a value up to ';' (\f, \H, \W, \Q, \T, \A, \C, \c, \p).
        size_t end = s.find(L';', i);
        i = end == std::wstring::npos ? s.size() : end;
        break;
      }
    }
  }
  return OdString(out);
}

void oddbMTextLines(const OdDbMText* m, std::vector<OdDbMTextLine>& lines, double& totalWidth, double& totalHeight) {
  lines.clear();
  OdString plain = oddbMTextPlain(m->contents());
  double h = m->textHeight() > 0 ? m->textHeight() : 1.0;
  double maxW = m->width();
  OdTextFontSpec spec = oddbFontSpecOf(m->textStyle());
  OdTextParams params;
  auto widthOf = [&](const std::wstring& text) {
    OdTextLayout l;
    odTextLayout(spec, text.c_str(), int(text.size()), params, l, false);
    return l.advance * h;
  };
  std::vector<std::wstring> out;
  std::wstring all = plain.c_str();
  size_t start = 0;
  while (start <= all.size()) {
    size_t nl = all.find(L'\n', start);
    std::wstring para = all.substr(start, nl == std::wstring::npos ? std::wstring::npos : nl - start);
    if (maxW <= 0 || widthOf(para) <= maxW) {
      out.push_back(para);
    } else {
      // Wrap at spaces; ideographs may break anywhere.
      std::wstring line;
      size_t i = 0;
      while (i < para.size()) {
        size_t j = i;
        if (para[i] >= 0x2E80) j = i + 1;
        else {
          while (j < para.size() && para[j] != L' ' && para[j] < 0x2E80) ++j;
          if (j < para.size() && para[j] == L' ') ++j;
          if (j == i) j = i + 1;
        }
        std::wstring word = para.substr(i, j - i);
        std::wstring trial = line + word;
        std::wstring trimmed = trial;
        while (!trimmed.empty() && trimmed.back() == L' ') trimmed.pop_back();
        if (!line.empty() && widthOf(trimmed) > maxW) {
          while (!line.empty() && line.back() == L' ') line.pop_back();
          out.push_back(line);
          line = word;
        } else {
          line = trial;
        }
        i = j;
      }
      while (!line.empty() && line.back() == L' ') line.pop_back();
      out.push_back(line);
    }
    if (nl == std::wstring::npos) break;
    start = nl + 1;
  }
  double spacing = h * 5.0 / 3.0 * (m->lineSpacingFactor() > 0 ? m->lineSpacingFactor() : 1.0);
  totalWidth = 0;
  for (const std::wstring& l : out) totalWidth = std::max(totalWidth, widthOf(l));
  totalHeight = h + spacing * double(out.size() > 0 ? out.size() - 1 : 0);
  int att = int(m->attachment());
  if (att < 1 || att > 9) att = 1;
  int col = (att - 1) % 3, row = (att - 1) / 3;
  double boxW = maxW > 0 ? maxW : totalWidth;
  // The first line's top is at y = 0 for top attachment.
  double top = row == 0 ? 0.0 : row == 1 ? totalHeight / 2 : totalHeight;
  for (size_t i = 0; i < out.size(); ++i) {
    OdDbMTextLine line;
    line.text = OdString(out[i]);
    line.width = widthOf(out[i]);
    double x0 = col == 0 ? 0.0 : col == 1 ? -boxW / 2 : -boxW;
    double align = col == 0 ? 0.0 : col == 1 ? (boxW - line.width) / 2 : boxW - line.width;
    line.x = x0 + align;
    line.y = top - h - spacing * double(i);
    lines.push_back(line);
  }
}
