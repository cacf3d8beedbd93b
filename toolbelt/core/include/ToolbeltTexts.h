// Texts of the utility library: every prompt and message is read by string
// id from the resource library toolbeltres (beside the library), with a
// default text compiled in; keyword lists come from the host's keyword
// resource library hxadkwlres.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "OdString.h"

// Module handle of toolbeltres, loaded on first demand from the folder of
// the utility library and kept; null (after printing "Error: Cannot load
// toolbeltres.dll!") when it cannot be loaded; the next call tries again.
void* loadToolbeltResources();

// String id of the resource library into a buffer of 1000 characters; the
// compiled default text when the library or the id is missing.
OdString tbLoadText(unsigned int id);
// The same with an explicit default (for ids outside the library's table).
OdString tbLoadText(unsigned int id, const wchar_t* defaultText);
// The compiled default text of an id (empty when the table has none).
const wchar_t* tbDefaultText(unsigned int id);

// Handle of the host's keyword resource library (null when absent), loaded
// once when the library is loaded; and a keyword list by id from it.
void* tbKeywordResources();
OdString tbLoadKeywords(unsigned int id, const wchar_t* defaultText);

// For tests: the folder in which loadToolbeltResources looks (empty: the
// folder of the utility library), and forgetting a loaded handle.
void tbSetResourceFolder(const wchar_t* folder);
void tbForgetResources();

#pragma GCC visibility pop
