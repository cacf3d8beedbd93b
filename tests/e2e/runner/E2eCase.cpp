#include "E2eCase.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace hxe2e {

namespace {

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return std::string();
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

bool parseInt(const std::string& s, long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (!end || *end) return false;
  out = v;
  return true;
}

bool parseNumber(const std::string& s, double& out) {
  std::string t = trim(s);
  if (t.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (!end || *end) return false;
  out = v;
  return true;
}

std::vector<std::string> splitCommas(const std::string& s) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : s) {
    if (c == ',') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  return parts;
}

// Splits a line into words; "..." keeps blanks (and \" a quote) inside one
// word. A word may continue after a closing quote (1="a b").
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::string cur;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
        cur += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cur += c;
      }
    } else if (c == '"') {
      quoted = true;
      inWord = true;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(cur);
      cur.clear();
      inWord = false;
    } else {
      cur += c;
      inWord = true;
    }
  }
  if (quoted) {
    error = "a quote is not closed";
    return false;
  }
  if (inWord) words.push_back(cur);
  return true;
}

bool parseGroupCheck(const std::string& word, GroupCheck& check, std::string& error) {
  check = GroupCheck();
  if (word.rfind("children=", 0) == 0) {
    long n = 0;
    if (!parseInt(word.substr(9), n) || n < 0) {
      error = "children= needs a count: " + word;
      return false;
    }
    check.children = true;
    check.value = word.substr(9);
    return true;
  }
  if (!word.empty() && word[0] == '!') {
    long code = 0;
    if (!parseInt(word.substr(1), code)) {
      error = "!CODE needs a group code: " + word;
      return false;
    }
    check.code = int(code);
    check.absent = true;
    return true;
  }
  size_t eq = word.find('=');
  if (eq == std::string::npos) {
    error = "a group check is CODE=VALUE, CODE#K=VALUE or !CODE: " + word;
    return false;
  }
  std::string lhs = word.substr(0, eq);
  size_t hash = lhs.find('#');
  long code = 0, occurrence = 1;
  if (!parseInt(lhs.substr(0, hash), code) ||
      (hash != std::string::npos && (!parseInt(lhs.substr(hash + 1), occurrence) || occurrence < 1))) {
    error = "a group check is CODE=VALUE, CODE#K=VALUE or !CODE: " + word;
    return false;
  }
  check.code = int(code);
  check.occurrence = int(occurrence);
  check.value = word.substr(eq + 1);
  return true;
}

// [in BLOCK] KIND[checks]@N | #HANDLE, from words[at]; at moves past it.
bool parseSelector(const std::vector<std::string>& words, size_t& at, Selector& sel, std::string& error) {
  sel = Selector();
  if (at < words.size() && words[at] == "in") {
    if (at + 1 >= words.size()) {
      error = "\"in\" needs a block name";
      return false;
    }
    sel.block = words[at + 1];
    at += 2;
  }
  if (at >= words.size()) {
    error = "an entity selector is missing";
    return false;
  }
  std::string w = words[at++];
  sel.text = (sel.block.empty() ? std::string() : "in " + sel.block + " ") + w;
  if (!w.empty() && w[0] == '#') {
    sel.handle = w.substr(1);
    if (sel.handle.empty()) {
      error = "#HANDLE needs a handle";
      return false;
    }
    return true;
  }
  size_t atSign = w.rfind('@');
  size_t close = w.rfind(']');
  if (atSign != std::string::npos && (close == std::string::npos || atSign > close)) {
    long n = 0;
    if (!parseInt(w.substr(atSign + 1), n) || n < 1) {
      error = "@N needs a number from 1: " + w;
      return false;
    }
    sel.nth = int(n);
    w = w.substr(0, atSign);
  }
  size_t open = w.find('[');
  if (open == std::string::npos) {
    sel.kind = w;
  } else {
    if (w.back() != ']') {
      error = "a filter ends with ]: " + w;
      return false;
    }
    sel.kind = w.substr(0, open);
    std::string inner = w.substr(open + 1, w.size() - open - 2);
    std::vector<std::string> parts;
    std::string cur;
    for (char c : inner) {
      if (c == ';') {
        parts.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    parts.push_back(cur);
    for (const std::string& p : parts) {
      GroupCheck g;
      if (!parseGroupCheck(trim(p), g, error)) return false;
      sel.where.push_back(g);
    }
  }
  if (sel.kind.empty()) {
    error = "an entity kind is missing: " + w;
    return false;
  }
  return true;
}

bool isPointCode(int code) {
  return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) || (code >= 1010 && code <= 1013);
}

// The value of the K-th group with that code, or nothing.
const DxfTag* findTag(const std::vector<DxfTag>& tags, int code, int occurrence) {
  int seen = 0;
  for (const DxfTag& t : tags)
    if (t.code == code && ++seen == occurrence) return &t;
  return nullptr;
}

// For a point check: the group after the K-th one with the code plus
// 10 * axis.
const DxfTag* findAxis(const std::vector<DxfTag>& tags, int code, int occurrence, int axis) {
  int seen = 0;
  for (size_t i = 0; i < tags.size(); ++i) {
    if (tags[i].code != code || ++seen != occurrence) continue;
    for (size_t j = i + 1; j < tags.size() && j <= i + 3; ++j)
      if (tags[j].code == code + 10 * axis) return &tags[j];
    return nullptr;
  }
  return nullptr;
}

// Empty when the groups hold the check, else what differs.
std::string checkGroups(const std::vector<DxfTag>& tags, size_t childCount, const GroupCheck& check) {
  if (check.children) {
    long n = 0;
    parseInt(check.value, n);
    if (long(childCount) == n) return std::string();
    return "children=" + std::to_string(childCount) + ", expected " + check.value;
  }
  std::string name = std::to_string(check.code) + (check.occurrence > 1 ? "#" + std::to_string(check.occurrence) : "");
  const DxfTag* tag = findTag(tags, check.code, check.occurrence);
  if (check.absent) return tag ? "group " + name + " is there (" + tag->value + ")" : std::string();
  if (!tag) return "no group " + name + " (expected " + check.value + ")";
  std::vector<std::string> axes = splitCommas(check.value);
  if (axes.size() > 1 && isPointCode(check.code)) {
    std::string got = tag->value;
    bool same = sameValue(tag->value, axes[0]);
    for (size_t a = 1; a < axes.size(); ++a) {
      const DxfTag* t = findAxis(tags, check.code, check.occurrence, int(a));
      got += "," + (t ? t->value : std::string("?"));
      if (!t || !sameValue(t->value, axes[a])) same = false;
    }
    return same ? std::string() : name + "=" + got + ", expected " + check.value;
  }
  return sameValue(tag->value, check.value) ? std::string() : name + "=" + tag->value + ", expected " + check.value;
}

bool matches(const DxfEntity& e, const Selector& sel) {
  if (!sel.handle.empty()) return e.handle() == sel.handle;
  if (sel.kind != "*" && e.kind != sel.kind) return false;
  for (const GroupCheck& g : sel.where)
    if (!checkGroups(e.tags, e.children.size(), g).empty()) return false;
  return true;
}

std::vector<const DxfEntity*> select(const DxfDrawing& d, const Selector& sel, std::string& error) {
  std::vector<const DxfEntity*> out;
  const std::vector<DxfEntity>* pool = &d.entities;
  if (!sel.block.empty()) {
    auto it = d.blocks.find(sel.block);
    if (it == d.blocks.end()) {
      error = "the drawing has no block " + sel.block;
      return out;
    }
    pool = &it->second;
  }
  for (const DxfEntity& e : *pool) {
    if (sel.block.empty() && e.paperSpace()) continue;
    if (matches(e, sel)) out.push_back(&e);
  }
  if (sel.nth > 0) {
    if (size_t(sel.nth) > out.size()) {
      error = std::to_string(out.size()) + " entities match " + sel.text;
      out.clear();
      return out;
    }
    out = {out[size_t(sel.nth - 1)]};
  }
  return out;
}

std::string prefix(const Expectation& x) { return "line " + std::to_string(x.line) + ": " + x.source + ": "; }

// Group codes whose values are texts (blanks in them count).
bool isTextCode(int code) {
  return (code >= 0 && code <= 9) || code == 100 || code == 102 || code == 105 || (code >= 300 && code <= 369) ||
         (code >= 390 && code <= 399) || (code >= 410 && code <= 419) || (code >= 430 && code <= 439) ||
         (code >= 470 && code <= 481) || code == 999 || (code >= 1000 && code <= 1009);
}

// The file's lines as group pairs.
bool readTags(const std::string& text, std::vector<DxfTag>& tags, std::string& error) {
  std::istringstream in(text);
  std::string codeLine, value;
  long lineNo = 0;
  while (std::getline(in, codeLine)) {
    ++lineNo;
    std::string c = trim(codeLine);
    if (c.empty() && in.peek() == EOF) break;
    long code = 0;
    if (!parseInt(c, code)) {
      error = "line " + std::to_string(lineNo) + ": not a group code: " + c;
      return false;
    }
    if (!std::getline(in, value)) {
      error = "line " + std::to_string(lineNo) + ": the group has no value";
      return false;
    }
    ++lineNo;
    if (!value.empty() && value.back() == '\r') value.pop_back();
    // Texts keep their blanks; numbers lose the blanks of the layout.
    tags.push_back(DxfTag{int(code), isTextCode(int(code)) ? value : trim(value)});
  }
  return true;
}

// Splits the tags of a section into entities at each 0 group; VERTEX,
// ATTRIB and SEQEND go with the POLYLINE or INSERT before them.
std::vector<DxfEntity> entitiesOf(const std::vector<DxfTag>& tags, size_t from, size_t to) {
  std::vector<DxfEntity> out;
  bool inComplex = false;
  for (size_t i = from; i < to; ++i) {
    if (tags[i].code != 0) {
      if (out.empty()) continue;
      DxfEntity* target = &out.back();
      if (inComplex && !target->children.empty()) target = &target->children.back();
      target->tags.push_back(tags[i]);
      continue;
    }
    const std::string& kind = tags[i].value;
    if (inComplex && (kind == "VERTEX" || kind == "ATTRIB")) {
      out.back().children.push_back(DxfEntity{kind, {}, {}});
      continue;
    }
    if (inComplex && kind == "SEQEND") {
      inComplex = false;
      // Its groups (handle, owner) are of no interest: skip them.
      while (i + 1 < to && tags[i + 1].code != 0) ++i;
      continue;
    }
    inComplex = false;
    out.push_back(DxfEntity{kind, {}, {}});
    if (kind == "POLYLINE") inComplex = true;
    if (kind == "INSERT") {
      // An INSERT has children when its 66 group is 1.
      for (size_t j = i + 1; j < to && tags[j].code != 0; ++j)
        if (tags[j].code == 66 && trim(tags[j].value) == "1") inComplex = true;
    }
  }
  return out;
}

}  // namespace

std::string DxfEntity::handle() const {
  for (const DxfTag& t : tags)
    if (t.code == 5 || t.code == 105) return trim(t.value);
  return std::string();
}

bool DxfEntity::paperSpace() const {
  for (const DxfTag& t : tags)
    if (t.code == 67) return trim(t.value) == "1";
  return false;
}

bool sameValue(const std::string& value, const std::string& expected) {
  double a = 0, b = 0;
  if (parseNumber(value, a) && parseNumber(expected, b)) {
    double scale = std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= 1e-6 * scale;
  }
  return value == expected;
}

bool parseDxf(const std::string& text, DxfDrawing& d, std::string& error) {
  d = DxfDrawing();
  std::vector<DxfTag> tags;
  if (!readTags(text, tags, error)) return false;
  size_t i = 0;
  bool sawEof = false;
  while (i < tags.size()) {
    if (tags[i].code == 0 && tags[i].value == "EOF") {
      sawEof = true;
      break;
    }
    if (!(tags[i].code == 0 && tags[i].value == "SECTION") || i + 1 >= tags.size() || tags[i + 1].code != 2) {
      error = "expected a SECTION at group " + std::to_string(i);
      return false;
    }
    std::string name = tags[i + 1].value;
    size_t start = i + 2, end = start;
    while (end < tags.size() && !(tags[end].code == 0 && tags[end].value == "ENDSEC")) ++end;
    if (end >= tags.size()) {
      error = "section " + name + " has no ENDSEC";
      return false;
    }
    d.sections[name] = std::vector<DxfTag>(tags.begin() + long(start), tags.begin() + long(end));
    if (name == "HEADER") {
      std::string var;
      for (size_t k = start; k < end; ++k) {
        if (tags[k].code == 9) {
          var = tags[k].value;
          d.header[var];
        } else if (!var.empty()) {
          d.header[var].push_back(tags[k]);
        }
      }
    } else if (name == "ENTITIES") {
      d.entities = entitiesOf(tags, start, end);
    } else if (name == "BLOCKS") {
      size_t k = start;
      while (k < end) {
        if (!(tags[k].code == 0 && tags[k].value == "BLOCK")) {
          ++k;
          continue;
        }
        std::string block;
        size_t body = k + 1;
        while (body < end && tags[body].code != 0) {
          if (tags[body].code == 2) block = tags[body].value;
          ++body;
        }
        size_t stop = body;
        while (stop < end && !(tags[stop].code == 0 && tags[stop].value == "ENDBLK")) ++stop;
        d.blocks[block] = entitiesOf(tags, body, stop);
        k = stop + 1;
      }
    } else if (name == "TABLES") {
      size_t k = start;
      std::string table;
      while (k < end) {
        if (tags[k].code == 0 && tags[k].value == "TABLE" && k + 1 < end && tags[k + 1].code == 2) {
          table = tags[k + 1].value;
          d.tables[table];
          k += 2;
          while (k < end && tags[k].code != 0) ++k;
          continue;
        }
        if (tags[k].code == 0 && tags[k].value == "ENDTAB") {
          table.clear();
          ++k;
          continue;
        }
        if (tags[k].code == 0 && !table.empty()) {
          DxfEntity record{tags[k].value, {}, {}};
          ++k;
          while (k < end && tags[k].code != 0) record.tags.push_back(tags[k++]);
          d.tables[table].push_back(record);
          continue;
        }
        ++k;
      }
    }
    i = end + 1;
  }
  if (!sawEof) {
    error = "the file ends without EOF";
    return false;
  }
  return true;
}

bool readDxf(const std::string& path, DxfDrawing& d, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  if (!parseDxf(s.str(), d, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool parseExpect(const std::string& text, CaseExpect& expect, std::vector<std::string>& errors) {
  expect = CaseExpect();
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&](const std::string& why) { errors.push_back("line " + std::to_string(lineNo) + ": " + why); };
    Expectation x;
    x.line = lineNo;
    x.source = line;
    // Transcript lines: the rest of the line as written (blanks kept).
    if (line.rfind("!>", 0) == 0 || line.rfind(">", 0) == 0) {
      bool lacks = line[0] == '!';
      std::string rest = raw.substr(raw.find('>') + 1);
      if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      if (trim(rest).empty()) {
        fail("a transcript check needs a text");
        continue;
      }
      x.kind = lacks ? Expectation::kLacks : Expectation::kContains;
      x.text = rest;
      expect.items.push_back(x);
      continue;
    }
    std::vector<std::string> w;
    std::string error;
    if (!splitWords(line, w, error)) {
      fail(error);
      continue;
    }
    const std::string& verb = w[0];
    long n = 0;
    if (verb == "exit") {
      if (w.size() != 2 || !parseInt(w[1], n)) {
        fail("exit needs a status");
        continue;
      }
      expect.exitStatus = int(n);
    } else if (verb == "nosave") {
      expect.save = false;
    } else if (verb == "module") {
      if (w.size() != 2) {
        fail("module needs a file name");
        continue;
      }
      expect.modules.push_back(w[1]);
    } else if (verb == "undo") {
      if (w.size() != 2 || !parseInt(w[1], n) || n < 0) {
        fail("undo needs the number of U to give");
        continue;
      }
      expect.undoSteps = int(n);
    } else if (verb == "count") {
      size_t at = 1;
      x.kind = Expectation::kCount;
      if (!parseSelector(w, at, x.selector, error)) {
        fail(error);
        continue;
      }
      if (at + 1 != w.size() || !parseInt(w[at], x.count) || x.count < 0) {
        fail("count ends with the number of entities");
        continue;
      }
      expect.items.push_back(x);
    } else if (verb == "entity") {
      size_t at = 1;
      x.kind = Expectation::kEntity;
      if (!parseSelector(w, at, x.selector, error)) {
        fail(error);
        continue;
      }
      bool ok = true;
      for (; at < w.size() && ok; ++at) {
        GroupCheck g;
        ok = parseGroupCheck(w[at], g, error);
        if (ok) x.checks.push_back(g);
      }
      if (!ok) {
        fail(error);
        continue;
      }
      expect.items.push_back(x);
    } else if (verb == "table") {
      if (w.size() < 3) {
        fail("table needs a table and a record name");
        continue;
      }
      x.kind = Expectation::kTable;
      x.text = w[1];
      x.name = w[2];
      if (w.size() == 4 && w[3] == "absent") {
        x.kind = Expectation::kTableAbsent;
      } else {
        bool ok = true;
        for (size_t at = 3; at < w.size() && ok; ++at) {
          GroupCheck g;
          ok = parseGroupCheck(w[at], g, error);
          if (ok) x.checks.push_back(g);
        }
        if (!ok) {
          fail(error);
          continue;
        }
      }
      expect.items.push_back(x);
    } else if (verb == "header") {
      if (w.size() != 3 || w[1].empty() || w[1][0] != '$') {
        fail("header needs a $NAME and a value");
        continue;
      }
      x.kind = Expectation::kHeader;
      x.text = w[1];
      x.name = w[2];
      expect.items.push_back(x);
    } else {
      fail("unknown check \"" + verb + "\"");
    }
  }
  if (!expect.save)
    for (const Expectation& x : expect.items)
      if (x.kind != Expectation::kContains && x.kind != Expectation::kLacks)
        errors.push_back("line " + std::to_string(x.line) + ": a check of the drawing in a case that saves none (nosave)");
  return errors.empty();
}

std::vector<std::string> checkTranscript(const CaseExpect& expect, const std::string& transcript) {
  std::vector<std::string> lines;
  std::istringstream in(transcript);
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  std::vector<std::string> out;
  size_t next = 0;  // the > checks are found in order
  for (const Expectation& x : expect.items) {
    if (x.kind == Expectation::kContains) {
      size_t i = next;
      while (i < lines.size() && lines[i].find(x.text) == std::string::npos) ++i;
      if (i == lines.size()) {
        bool earlier = false;
        for (size_t k = 0; k < next && !earlier; ++k) earlier = lines[k].find(x.text) != std::string::npos;
        out.push_back(prefix(x) + (earlier ? "found only before the line of the previous check" : "not in the transcript"));
      } else {
        next = i + 1;
      }
    } else if (x.kind == Expectation::kLacks) {
      for (const std::string& line : lines)
        if (line.find(x.text) != std::string::npos) {
          out.push_back(prefix(x) + "the transcript has it: " + line);
          break;
        }
    }
  }
  return out;
}

std::vector<std::string> checkDrawing(const CaseExpect& expect, const DxfDrawing& d) {
  std::vector<std::string> out;
  for (const Expectation& x : expect.items) {
    std::string error;
    switch (x.kind) {
      case Expectation::kCount: {
        std::vector<const DxfEntity*> found = select(d, x.selector, error);
        if (!error.empty() && x.selector.nth == 0)
          out.push_back(prefix(x) + error);
        else if (long(found.size()) != x.count)
          out.push_back(prefix(x) + std::to_string(found.size()) + " found");
        break;
      }
      case Expectation::kEntity: {
        std::vector<const DxfEntity*> found = select(d, x.selector, error);
        if (!error.empty()) {
          out.push_back(prefix(x) + error);
          break;
        }
        if (found.size() != 1) {
          out.push_back(prefix(x) + std::to_string(found.size()) + " entities match (give @N to pick one)");
          break;
        }
        for (const GroupCheck& g : x.checks) {
          std::string diff = checkGroups(found[0]->tags, found[0]->children.size(), g);
          if (!diff.empty()) out.push_back(prefix(x) + diff);
        }
        break;
      }
      case Expectation::kTable:
      case Expectation::kTableAbsent: {
        auto table = d.tables.find(x.text);
        const DxfEntity* record = nullptr;
        if (table != d.tables.end())
          for (const DxfEntity& r : table->second) {
            const DxfTag* name = findTag(r.tags, 2, 1);
            if (name && name->value == x.name) record = &r;
          }
        if (x.kind == Expectation::kTableAbsent) {
          if (record) out.push_back(prefix(x) + "the record is there");
          break;
        }
        if (!record) {
          out.push_back(prefix(x) + "no record " + x.name + " in table " + x.text);
          break;
        }
        for (const GroupCheck& g : x.checks) {
          std::string diff = checkGroups(record->tags, 0, g);
          if (!diff.empty()) out.push_back(prefix(x) + diff);
        }
        break;
      }
      case Expectation::kHeader: {
        auto var = d.header.find(x.text);
        if (var == d.header.end() || var->second.empty()) {
          out.push_back(prefix(x) + "no header variable " + x.text);
          break;
        }
        std::vector<std::string> parts = splitCommas(x.name);
        std::string got;
        bool same = parts.size() <= var->second.size();
        for (size_t k = 0; k < var->second.size() && k < std::max<size_t>(parts.size(), 1); ++k) {
          got += (k ? "," : "") + var->second[k].value;
          if (k < parts.size() && !sameValue(var->second[k].value, parts[k])) same = false;
        }
        if (!same) out.push_back(prefix(x) + x.text + " is " + got);
        break;
      }
      default: break;
    }
  }
  return out;
}

std::optional<std::string> compareContent(const DxfDrawing& a, const DxfDrawing& b) {
  for (const char* name : {"TABLES", "BLOCKS", "ENTITIES"}) {
    auto ia = a.sections.find(name), ib = b.sections.find(name);
    const std::vector<DxfTag> none;
    const std::vector<DxfTag>& ta = ia == a.sections.end() ? none : ia->second;
    const std::vector<DxfTag>& tb = ib == b.sections.end() ? none : ib->second;
    size_t n = std::min(ta.size(), tb.size());
    for (size_t i = 0; i < n; ++i) {
      if (ta[i].code != tb[i].code || !sameValue(ta[i].value, tb[i].value))
        return std::string(name) + ", group " + std::to_string(i) + ": " + std::to_string(ta[i].code) + " " +
               ta[i].value + " against " + std::to_string(tb[i].code) + " " + tb[i].value;
    }
    if (ta.size() != tb.size())
      return std::string(name) + ": " + std::to_string(ta.size()) + " groups against " + std::to_string(tb.size());
  }
  return std::nullopt;
}

}  // namespace hxe2e
