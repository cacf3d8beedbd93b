// The golden end-to-end cases: a case folder holds the script hxad runs
// (script.scr), the drawing it starts from (drawing.dxf, else a new
// drawing), answers for dialogs (dialogs.txt) and what must hold
// afterwards (expect.txt); README.md in tests/e2e describes the format.
// This is the reading of expect.txt, of the DXF the run saved, and the
// checks between them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hxe2e {

// ---- the saved drawing, as group codes and values ---------------------------

struct DxfTag {
  int code = 0;
  std::string value;
};

struct DxfEntity {
  std::string kind;              // the 0 group: LINE, LWPOLYLINE ...
  std::vector<DxfTag> tags;      // the groups after the 0 group
  std::vector<DxfEntity> children;  // VERTEX / ATTRIB after a POLYLINE or INSERT
  std::string handle() const;
  bool paperSpace() const;
};

struct DxfDrawing {
  std::map<std::string, std::vector<DxfTag>> header;      // $NAME -> its groups
  std::vector<DxfEntity> entities;                        // the ENTITIES section
  std::map<std::string, std::vector<DxfEntity>> blocks;   // block name -> its entities
  std::map<std::string, std::vector<DxfEntity>> tables;   // table name -> its records
  // The tags of each section, for comparing two drawings.
  std::map<std::string, std::vector<DxfTag>> sections;
};

// Reads an ASCII DXF file; false with a message when it is not one.
bool readDxf(const std::string& path, DxfDrawing& drawing, std::string& error);
bool parseDxf(const std::string& text, DxfDrawing& drawing, std::string& error);

// ---- what the case expects -------------------------------------------------

// One group check: CODE=VALUE, CODE#K=VALUE (the K-th such group), !CODE
// (no such group), children=N.
struct GroupCheck {
  int code = 0;
  int occurrence = 1;
  bool absent = false;
  bool children = false;
  std::string value;
};

// Which entities: a kind (* any) with group checks, the entities of a
// block, one handle, and the N-th of the matches.
struct Selector {
  std::string block;        // empty: model space
  std::string kind = "*";
  std::vector<GroupCheck> where;
  std::string handle;       // #HANDLE
  int nth = 0;              // @N, 0 when not given
  std::string text;         // as written
};

struct Expectation {
  enum Kind { kContains, kLacks, kCount, kEntity, kTable, kTableAbsent, kHeader } kind = kContains;
  int line = 0;             // in expect.txt
  std::string text;         // transcript text, header name, table name
  std::string name;         // table record name
  Selector selector;
  std::vector<GroupCheck> checks;
  long count = 0;
  std::string source;       // the line as written
};

struct CaseExpect {
  int exitStatus = 0;
  bool save = true;
  int undoSteps = -1;       // -1: no undo run
  std::vector<std::string> modules;  // besides draftwork.hxm
  std::vector<Expectation> items;
};

// Reads expect.txt; false with "line N: ..." messages for what it cannot
// read.
bool parseExpect(const std::string& text, CaseExpect& expect, std::vector<std::string>& errors);

// ---- checking ----------------------------------------------------------------

// Messages for every expectation that does not hold ("line N: ...").
std::vector<std::string> checkTranscript(const CaseExpect& expect, const std::string& transcript);
std::vector<std::string> checkDrawing(const CaseExpect& expect, const DxfDrawing& drawing);
// The first difference between two drawings in their tables, blocks and
// entities, or nothing when they are the same.
std::optional<std::string> compareContent(const DxfDrawing& a, const DxfDrawing& b);

// Whether value matches expected: numbers within a small tolerance, else
// the same text.
bool sameValue(const std::string& value, const std::string& expected);

}  // namespace hxe2e
