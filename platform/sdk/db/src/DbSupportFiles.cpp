// Linetype and multiline-style definition files.
#include <cmath>
#include <fstream>
#include <sstream>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDxfText.h"
#include "DbImpl.h"
#include "DbLinetypeTable.h"
#include "DbMlineStyle.h"
#include "DbTextStyleTable.h"

namespace {

bool readText(const OdString& path, std::string& out) {
  std::ifstream in(path.utf8(), std::ios::binary);
  if (!in) return false;
  out.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return true;
}

OdString decodeLine(const std::string& s) {
  // Files are UTF-8, or a code page when they are not valid UTF-8.
  std::wstring w = odFromUtf8(s);
  if (w.find(L'\xFFFD') != std::wstring::npos) return oddb::decodeDxfString(s.data(), s.size(), false, "ANSI_1252");
  return OdString(w);
}

std::vector<std::string> splitFields(const std::string& s) {
  // Commas split fields except inside [...] groups.
  std::vector<std::string> out;
  std::string cur;
  int depth = 0;
  for (char c : s) {
    if (c == '[') ++depth;
    if (c == ']') --depth;
    if (c == ',' && depth == 0) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  for (auto& f : out) {
    size_t b = f.find_first_not_of(" \t"), e = f.find_last_not_of(" \t\r");
    f = b == std::string::npos ? std::string() : f.substr(b, e - b + 1);
  }
  return out;
}

struct LinetypeDef {
  OdString name;
  OdString description;
  std::vector<OdDbLinetypeTableRecord::Dash> dashes;
  bool scaledToFit = false;
};

double num(const std::string& s, bool& ok) {
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  ok = end && end != s.c_str() && *end == 0;
  return v;
}

// Parses a complex element: ["TEXT",STYLE,S=.1,R=0,X=-.1,Y=-.05] or
// [SHAPE,file.shx,...].
bool parseComplex(const std::string& body, OdDbLinetypeTableRecord::Dash& d, OdDbDatabase* db) {
  std::vector<std::string> f = splitFields(body);
  if (f.size() < 2) return false;
  bool isText = !f[0].empty() && f[0][0] == '"';
  if (isText) {
    std::string t = f[0].substr(1, f[0].size() >= 2 ? f[0].size() - 2 : 0);
    d.text = decodeLine(t);
    d.complexType = 2;
    d.styleId = oddbRecordByName(db->getTextStyleTableId(), decodeLine(f[1]));
    if (d.styleId.isNull()) d.styleId = db->getTextStyleStandardId();
  } else {
    d.complexType = 4;
    // The shape file becomes a text style of shape kind.
    OdString file = decodeLine(f[1]);
    OdDbObjectId style;
    OdDbTextStyleTable* table = oddbRaw<OdDbTextStyleTable>(db->getTextStyleTableId());
    OdDbObjectIdArray ids;
    table->getRecordIds(ids);
    for (const auto& id : ids) {
      auto* r = oddbRaw<OdDbTextStyleTableRecord>(id);
      if (r && r->isShapeFile() && r->fileName().compareNoCase(file.c_str()) == 0) style = id;
    }
    if (style.isNull()) {
      OdDbTextStyleTableRecordPtr r = OdDbTextStyleTableRecord::createObject();
      r->setIsShapeFile(true);
      r->setFileName(file);
      OdDbInternalWrite w(table);
      // Shape styles have no name of their own.
      r->setName(OdString(L"SHAPE_") + odFormatWide(L"%u", unsigned(ids.size())));
      style = table->add(r);
    }
    d.styleId = style;
    d.shapeNumber = 0;
  }
  for (size_t i = 2; i < f.size(); ++i) {
    const std::string& kv = f[i];
    size_t eq = kv.find('=');
    if (eq == std::string::npos) continue;
    char key = char(std::toupper(static_cast<unsigned char>(kv[0])));
    std::string v = kv.substr(eq + 1);
    bool ok;
    bool absolute = false;
    if (key == 'A' || key == 'U' || key == 'R') {
      if (!v.empty() && (v.back() == 'd' || v.back() == 'D')) v.pop_back();
      if (key == 'A') absolute = true;
    }
    double x = num(v, ok);
    if (!ok) return false;
    switch (key) {
      case 'S': d.scale = x; break;
      case 'R': case 'U': d.rotation = x * 3.14159265358979323846 / 180.0; break;
      case 'A': d.rotation = x * 3.14159265358979323846 / 180.0; if (absolute) d.complexType |= 1; break;
      case 'X': d.offset.x = x; break;
      case 'Y': d.offset.y = x; break;
      default: break;
    }
  }
  return true;
}

bool parseLinFile(const std::string& text, std::vector<LinetypeDef>& defs, OdDbDatabase* db) {
  std::istringstream in(text);
  std::string line;
  LinetypeDef* cur = nullptr;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos) continue;
    line = line.substr(b);
    if (line.compare(0, 2, ";;") == 0) continue;
    if (line[0] == '*') {
      defs.emplace_back();
      cur = &defs.back();
      size_t comma = line.find(',');
      cur->name = decodeLine(line.substr(1, comma == std::string::npos ? std::string::npos : comma - 1));
      cur->name.trim();
      if (comma != std::string::npos) cur->description = decodeLine(line.substr(comma + 1));
      continue;
    }
    if (!cur || (line[0] != 'A' && line[0] != 'a')) continue;
    std::vector<std::string> f = splitFields(line);
    cur->scaledToFit = false;
    for (size_t i = 1; i < f.size(); ++i) {
      if (f[i].empty()) continue;
      if (f[i][0] == '[') {
        if (cur->dashes.empty()) return false;
        std::string body = f[i].substr(1, f[i].size() >= 2 ? f[i].size() - 2 : 0);
        if (!parseComplex(body, cur->dashes.back(), db)) return false;
        continue;
      }
      bool ok;
      OdDbLinetypeTableRecord::Dash d;
      d.length = num(f[i], ok);
      if (!ok) return false;
      cur->dashes.push_back(d);
      if (cur->dashes.size() > 12) return false;
    }
  }
  return true;
}

}  // namespace

OdResult OdDbDatabase::loadLineTypeFile(const OdString& ltName, const OdString& fileName,
                                        OdDb::DuplicateRecordCloning dlt) {
  OdString path = appServices()->findFile(fileName, this);
  std::string text;
  if (path.isEmpty() || !readText(path, text)) return eFileNotFound;
  std::vector<LinetypeDef> defs;
  if (!parseLinFile(text, defs, this)) return eInvalidInput;
  bool all = ltName == L"*" || ltName.isEmpty();
  bool found = false;
  OdDbLinetypeTable* table = oddbRaw<OdDbLinetypeTable>(getLinetypeTableId());
  for (const auto& d : defs) {
    if (!all && d.name.compareNoCase(ltName.c_str()) != 0) continue;
    found = true;
    OdDbObjectId existing = table->getAt(d.name, false);
    OdDbLinetypeTableRecordPtr rec;
    if (!existing.isNull()) {
      if (dlt != OdDb::kDrcReplace) {
        if (!all) return eDuplicateRecordName;
        continue;
      }
      rec = OdDbLinetypeTableRecord::cast(existing.safeOpenObject(OdDb::kForWrite).get());
    } else {
      rec = OdDbLinetypeTableRecord::createObject();
      rec->setName(d.name);
    }
    rec->setComments(d.description);
    rec->setNumDashes(int(d.dashes.size()));
    double length = 0.0;
    for (size_t i = 0; i < d.dashes.size(); ++i) {
      const auto& x = d.dashes[i];
      int k = int(i);
      rec->setDashLengthAt(k, x.length);
      length += std::fabs(x.length);
      if (x.complexType & 6) {
        rec->setShapeStyleAt(k, x.styleId);
        rec->setShapeScaleAt(k, x.scale);
        rec->setShapeRotationAt(k, x.rotation);
        rec->setShapeOffsetAt(k, x.offset);
        if (x.complexType & 2) rec->setTextAt(k, x.text);
        else rec->setShapeNumberAt(k, x.shapeNumber ? x.shapeNumber : 1);
        rec->setShapeIsUcsOrientedAt(k, (x.complexType & 1) != 0);
      }
    }
    rec->setPatternLength(length);
    if (existing.isNull()) {
      OdDbInternalWrite w(table);
      table->add(rec);
    }
  }
  return found ? eOk : eKeyNotFound;
}

OdResult odDbLoadMlineStyleFile(OdDbDatabase* pDb, const OdString& styleName, const OdString& fileName,
                                OdDb::DuplicateRecordCloning drc) {
  if (!pDb) return eNoDatabase;
  OdString path = pDb->appServices()->findFile(fileName, pDb);
  std::string text;
  if (path.isEmpty() || !readText(path, text)) return eFileNotFound;
  // The file: "MLSTYLE" lines each followed by DXF groups of one style.
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
  }
  OdDbObjectId dictId = pDb->getMLStyleDictionaryId(true);
  OdDbDictionary* dict = oddbRaw<OdDbDictionary>(dictId);
  bool found = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string head = lines[i];
    head.erase(0, head.find_first_not_of(" \t"));
    if (head.compare(0, 7, "MLSTYLE") != 0) continue;
    std::string body;
    size_t j = i + 1;
    for (; j < lines.size(); ++j) {
      std::string t = lines[j];
      t.erase(0, t.find_first_not_of(" \t"));
      if (t.compare(0, 7, "MLSTYLE") == 0) break;
      body += lines[j] + "\n";
    }
    std::vector<oddb::DxfGroup> groups;
    std::string err;
    if (!oddb::parseDxfGroups(body.data(), body.size(), groups, err)) return eInvalidInput;
    OdDbMlineStylePtr style = OdDbMlineStyle::createObject();
    oddb::DxfTextReader reader(pDb, groups, 0, groups.size(), OdDb::vAC12, false, "ANSI_1252");
    if (style->dxfInFields(&reader) != eOk || !reader.valueError().empty()) return eInvalidInput;
    i = j - 1;
    if (!styleName.isEmpty() && styleName != L"*" && style->name().compareNoCase(styleName.c_str()) != 0) continue;
    found = true;
    OdDbObjectId existing = dict->getAt(style->name());
    if (!existing.isNull()) {
      if (drc != OdDb::kDrcReplace) {
        if (styleName != L"*") return eDuplicateRecordName;
        continue;
      }
      OdDbObjectPtr old = existing.safeOpenObject(OdDb::kForWrite);
      old->copyFrom(style);
      continue;
    }
    OdDbInternalWrite w(dict);
    dict->setAt(style->name(), style);
  }
  return found ? eOk : eKeyNotFound;
}
