// Hatch pattern definitions as pattern files (.pat) give them: a header
// line "*NAME[,description]" and one line per family of parallel lines,
// "angle, x-origin, y-origin, delta-x, delta-y[, dash, ...]" (degrees and
// drawing units; a negative dash is a gap, 0 a dot).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DbHatch.h"
#include "OdString.h"

struct OdHatchPatternLine {
  double angle = 0.0;  // radians
  double baseX = 0.0, baseY = 0.0, offsetX = 0.0, offsetY = 0.0;
  std::vector<double> dashes;
};

struct OdHatchPatternDef {
  OdString name;
  OdString description;
  std::vector<OdHatchPatternLine> lines;
};

// The patterns of a file's text (lines ending at CR, LF or CRLF), keyed by
// the upper-case name; the first definition of a name wins. The number of
// headers read. A line that is neither a header, a comment nor a line
// family of at least five numbers is left out; with problems given, each
// such line is described there ("line N: ...").
int oddbParsePatternText(const std::wstring& text, std::map<std::wstring, OdHatchPatternDef>& out,
                         std::vector<std::wstring>* problems = nullptr);
// A pattern file read (UTF-8, or code page 936 when it is not UTF-8) and
// kept until it changes on disk.
bool oddbReadPatternFile(const OdString& path, std::map<std::wstring, OdHatchPatternDef>& out,
                         std::vector<std::wstring>* problems = nullptr);
// The path of a pattern file: the host's file search, then the support
// folder beside the program and the folders of HXAD_SUPPORT_PATH.
OdString oddbFindPatternFile(const OdString& fileName, OdDbDatabase* db);
// A pattern of a type by name (leading "*" and "_" dropped): predefined in
// the main files, custom in NAME.pat or the user file.
bool oddbFindPattern(OdDbHatch::HatchPatternType type, const OdString& name, OdDbDatabase* db,
                     OdHatchPatternDef& def);
