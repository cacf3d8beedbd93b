// The files the console is given on its command line: whether each can be
// used, and why not in plain words ("no such file", "is a directory" ...).
#pragma once

#include <string>

// Why a file cannot be read as input (a drawing, a script, dialog answers);
// empty when it can. Only a regular file can: a directory, a device such
// as /dev/zero or a FIFO is refused without being read.
std::string hxInputFileProblem(const std::string& path);

// As hxInputFileProblem, and a drawing in a format the host does not read
// (binary DXF, DWG) is refused from its first bytes.
std::string hxDrawingFileProblem(const std::string& path);

// The reason a drawing read failed, from the reader's result code and
// message: "not a DXF file (line N)" for text that is not DXF group
// structure, the reader's own words otherwise.
std::string hxDrawingReadProblem(int result, const std::string& readerMessage);

// Why the drawing cannot be saved to a file; empty when it can be tried.
// The file is replaced as a whole, so only a new file or a regular file is
// a place to save to, in a folder that exists.
std::string hxOutputFileProblem(const std::string& path);

// A failure of the host, in plain words: from a system error number, or
// from a result code when there is none.
std::string hxErrnoText(int error);
std::string hxResultText(int result);
