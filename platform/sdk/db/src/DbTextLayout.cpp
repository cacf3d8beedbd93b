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

OdString OdDbMTextLine::text() const {
  OdString s;
  for (const OdDbMTextRun& r : runs) s += r.text;
  return s;
}

namespace {

// The format in force while the contents are read.
struct MFormat {
  OdTextFontSpec font;
  double height = 1.0;
  double widthFactor = 1.0;
  double oblique = 0.0;
  double tracking = 1.0;
  bool hasColor = false;
  OdCmEntityColor color;
  bool underline = false;
  bool overline = false;
};

// A paragraph as runs of text in one format, and a break between paragraphs.
struct MPiece {
  std::wstring text;
  MFormat fmt;
  bool newParagraph = false;
};

std::wstring valueUpTo(const std::wstring& s, size_t& i) {
  // The value after a code letter, up to ';' (i stands on the letter).
  size_t end = s.find(L';', i + 1);
  std::wstring v = s.substr(i + 1, end == std::wstring::npos ? std::wstring::npos : end - i - 1);
  i = end == std::wstring::npos ? s.size() : end;
  return v;
}

void parseContents(const std::wstring& s, const MFormat& base, std::vector<MPiece>& out) {
  std::vector<MFormat> stack;
  MFormat cur = base;
  std::wstring text;
  auto flush = [&]() {
    if (!text.empty()) out.push_back({text, cur, false});
    text.clear();
  };
  for (size_t i = 0; i < s.size(); ++i) {
    wchar_t c = s[i];
    if (c == L'{') {
      flush();
      stack.push_back(cur);
      continue;
    }
    if (c == L'}') {
      flush();
      if (!stack.empty()) cur = stack.back(), stack.pop_back();
      continue;
    }
    if (c != L'\\' || i + 1 >= s.size()) {
      text += c;
      continue;
    }
    wchar_t k = s[++i];
    switch (k) {
      case L'P':
        flush();
        out.push_back({std::wstring(), cur, true});
        break;
      case L'~': text += L'\x00A0'; break;
      case L'\\': case L'{': case L'}': text += k; break;
      case L'L': flush(); cur.underline = true; break;
      case L'l': flush(); cur.underline = false; break;
      case L'O': flush(); cur.overline = true; break;
      case L'o': flush(); cur.overline = false; break;
      case L'K': case L'k': break;
      case L'U':
        if (i + 5 < s.size() && s[i + 1] == L'+') {
          text += wchar_t(std::wcstol(s.substr(i + 2, 4).c_str(), nullptr, 16));
          i += 5;
        }
        break;
      case L'f':
      case L'F': {
        flush();
        std::wstring v = valueUpTo(s, i);
        std::wstring name = v.substr(0, v.find(L'|'));
        bool bold = v.find(L"|b1") != std::wstring::npos, italic = v.find(L"|i1") != std::wstring::npos;
        std::wstring lower = name;
        for (auto& ch : lower) ch = wchar_t(std::towlower(ch));
        if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, L".shx") == 0) {
          // A shape font, with its big font after a comma.
          size_t comma = name.find(L',');
          cur.font = OdTextFontSpec();
          cur.font.fontFile = OdString(name.substr(0, comma));
          if (comma != std::wstring::npos) cur.font.bigFontFile = OdString(name.substr(comma + 1));
        } else if (!name.empty()) {
          cur.font = OdTextFontSpec();
          cur.font.typeface = OdString(name);
          cur.font.bold = bold;
          cur.font.italic = italic;
        }
        break;
      }
      case L'H': {
        flush();
        std::wstring v = valueUpTo(s, i);
        double h = std::wcstod(v.c_str(), nullptr);
        if (h > 0) cur.height = (!v.empty() && (v.back() == L'x' || v.back() == L'X')) ? cur.height * h : h;
        break;
      }
      case L'W': {
        flush();
        std::wstring v = valueUpTo(s, i);
        double w = std::wcstod(v.c_str(), nullptr);
        if (w > 0) cur.widthFactor = (!v.empty() && (v.back() == L'x' || v.back() == L'X')) ? cur.widthFactor * w : w;
        break;
      }
      case L'Q': flush(); cur.oblique = std::wcstod(valueUpTo(s, i).c_str(), nullptr) * M_PI / 180.0; break;
      case L'T': {
        flush();
        double t = std::wcstod(valueUpTo(s, i).c_str(), nullptr);
        if (t > 0) cur.tracking = t;
        break;
      }
      case L'C': {
        flush();
        int aci = int(std::wcstol(valueUpTo(s, i).c_str(), nullptr, 10));
        if (aci >= 0 && aci <= 257) {
          cur.hasColor = aci != 256;
          cur.color.setColorIndex(OdInt16(aci));
        }
        break;
      }
      case L'c': {
        flush();
        unsigned long v = std::wcstoul(valueUpTo(s, i).c_str(), nullptr, 10);
        cur.hasColor = true;
        // Stored as 0x00BBGGRR.
        cur.color.setRGB(OdUInt8(v & 0xFF), OdUInt8((v >> 8) & 0xFF), OdUInt8((v >> 16) & 0xFF));
        break;
      }
      case L'S': {
        // Stacked text: top and bottom shown side by side.
        std::wstring v = valueUpTo(s, i);
        for (wchar_t& ch : v)
          if (ch == L'^' || ch == L'#') ch = L'/';
        text += v;
        break;
      }
      default:
        // Codes with a value up to ';' that change nothing drawn here
        // (\A alignment, \p paragraph settings, \X …).
        valueUpTo(s, i);
        break;
    }
  }
  flush();
}

double runWidth(const std::wstring& text, const MFormat& f) {
  OdTextLayout l;
  OdTextParams params;
  params.raw = true;
  params.tracking = f.tracking;
  odTextLayout(f.font, text.c_str(), int(text.size()), params, l, false);
  return l.advance * f.height * f.widthFactor;
}

}  // namespace

void oddbMTextLines(const OdDbMText* m, std::vector<OdDbMTextLine>& lines, double& totalWidth, double& totalHeight) {
  lines.clear();
  MFormat base;
  base.font = oddbFontSpecOf(m->textStyle());
  base.height = m->textHeight() > 0 ? m->textHeight() : 1.0;
  std::vector<MPiece> pieces;
  parseContents(m->contents().c_str(), base, pieces);
  double maxW = m->width();
  // Words (broken after spaces; every ideograph a word of its own) in their
  // formats, laid into lines no wider than the text's width.
  struct Word {
    std::wstring text;
    const MFormat* fmt;
    double width;
  };
  OdDbMTextLine line;
  auto endLine = [&]() {
    // Trailing spaces do not count.
    while (!line.runs.empty()) {
      OdDbMTextRun& r = line.runs.back();
      std::wstring t = r.text.c_str();
      size_t e = t.find_last_not_of(L' ');
      if (e == std::wstring::npos) {
        line.runs.pop_back();
        continue;
      }
      if (e + 1 < t.size()) {
        r.text = OdString(t.substr(0, e + 1));
        MFormat f;
        f.font = r.font, f.height = r.height, f.widthFactor = r.widthFactor, f.tracking = r.tracking;
        r.width = runWidth(r.text.c_str(), f);
      }
      break;
    }
    double w = 0, h = 0;
    for (OdDbMTextRun& r : line.runs) {
      r.x = w;
      w += r.width;
      h = std::max(h, r.height);
    }
    line.width = w;
    line.height = h > 0 ? h : base.height;
    lines.push_back(line);
    line = OdDbMTextLine();
  };
  auto addWord = [&](const Word& wd) {
    double used = 0;
    for (const OdDbMTextRun& r : line.runs) used += r.width;
    std::wstring trimmed = wd.text;
    while (!trimmed.empty() && trimmed.back() == L' ') trimmed.pop_back();
    if (maxW > 0 && !line.runs.empty() && used + runWidth(trimmed, *wd.fmt) > maxW * (1 + 1e-9)) endLine();
    if (!line.runs.empty() && line.runs.back().font.fontFile == wd.fmt->font.fontFile &&
        line.runs.back().font.typeface == wd.fmt->font.typeface && line.runs.back().height == wd.fmt->height &&
        line.runs.back().hasColor == wd.fmt->hasColor && line.runs.back().color == wd.fmt->color &&
        line.runs.back().widthFactor == wd.fmt->widthFactor && line.runs.back().underline == wd.fmt->underline &&
        line.runs.back().overline == wd.fmt->overline && line.runs.back().oblique == wd.fmt->oblique) {
      OdDbMTextRun& r = line.runs.back();
      r.text += OdString(wd.text);
      r.width = runWidth(r.text.c_str(), *wd.fmt);
      return;
    }
    OdDbMTextRun r;
    r.text = OdString(wd.text);
    r.font = wd.fmt->font;
    r.height = wd.fmt->height;
    r.widthFactor = wd.fmt->widthFactor;
    r.oblique = wd.fmt->oblique;
    r.tracking = wd.fmt->tracking;
    r.hasColor = wd.fmt->hasColor;
    r.color = wd.fmt->color;
    r.underline = wd.fmt->underline;
    r.overline = wd.fmt->overline;
    r.width = wd.width;
    line.runs.push_back(r);
  };
  for (const MPiece& p : pieces) {
    if (p.newParagraph) {
      endLine();
      continue;
    }
    size_t i = 0;
    while (i < p.text.size()) {
      size_t j = i;
      if (p.text[i] >= 0x2E80) j = i + 1;
      else {
        while (j < p.text.size() && p.text[j] != L' ' && p.text[j] < 0x2E80) ++j;
        while (j < p.text.size() && p.text[j] == L' ') ++j;
        if (j == i) j = i + 1;
      }
      std::wstring word = p.text.substr(i, j - i);
      addWord({word, &p.fmt, runWidth(word, p.fmt)});
      i = j;
    }
  }
  endLine();
  // Lines one below the other; the first line's top at y = 0 for a top
  // attachment.
  double factor = m->lineSpacingFactor() > 0 ? m->lineSpacingFactor() : 1.0;
  totalWidth = 0;
  double y = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    totalWidth = std::max(totalWidth, lines[i].width);
    y -= i == 0 ? lines[i].height : lines[i].height * 5.0 / 3.0 * factor;
    lines[i].y = y;
  }
  totalHeight = -y;
  int att = int(m->attachment());
  if (att < 1 || att > 9) att = 1;
  int col = (att - 1) % 3, row = (att - 1) / 3;
  double boxW = maxW > 0 ? maxW : totalWidth;
  double top = row == 0 ? 0.0 : row == 1 ? totalHeight / 2 : totalHeight;
  for (OdDbMTextLine& l : lines) {
    double x0 = col == 0 ? 0.0 : col == 1 ? -boxW / 2 : -boxW;
    double align = col == 0 ? 0.0 : col == 1 ? (boxW - l.width) / 2 : boxW - l.width;
    l.x = x0 + align;
    l.y += top;
  }
}
