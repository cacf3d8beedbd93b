// EXPORTLAYOUT: the current layout written as a new drawing with
// everything in model space at paper scale: the layout's own objects, an
// outline of each rectangular viewport, and what each viewport shows,
// brought from its view onto the sheet with annotation sizes corrected by
// the viewport's scale.
#pragma once

#include <string>

#include "OdString.h"

// A request for an output file.
struct FileAskOptions {
  const wchar_t* prompt = nullptr;
  const wchar_t* extension = L".dxf";        // with the dot
  const wchar_t* filterDescription = nullptr;
  const wchar_t* defaultPath = nullptr;      // null: the current document's file name
  const wchar_t* caption = nullptr;          // null: the prompt
  const wchar_t* dialogName = L"";
  bool creatingFile = false;                 // asks before replacing a file
};

// Asks for an output file on the command line or in the file dialog; false
// when cancelled or when replacing was declined.
bool askOutputFileName(const FileAskOptions& ask, OdString& path);
// Whether the name is one the command line accepts (at most 252
// characters, none of * ? " < > |).
bool hxmdIsAcceptableFileName(const std::wstring& name);

