// The host's own texts: every prompt and message the editor prints by
// itself, kept in one place.
#pragma once

namespace hxed::text {

// The command prompt always starts a line of its own.
inline constexpr const wchar_t* kCommandPrompt = L"\nCommand: ";
inline constexpr const wchar_t* kUnknownCommand =
    L"Unknown command \"%s\".  Type a command name, a system variable name or a LISP expression in parentheses.\n";
inline constexpr const wchar_t* kCancel = L"*Cancel*\n";
inline constexpr const wchar_t* kLispUnavailable = L"LISP is not available: %s\n";
inline constexpr const wchar_t* kNotInModelTab = L"** Command not allowed in Model Tab **\n";
inline constexpr const wchar_t* kNotTransparent = L"** That command may not be invoked transparently **\n";
inline constexpr const wchar_t* kCommandFailed = L"Command %s failed: %s\n";
inline constexpr const wchar_t* kEndOfInputLoop = L"hxad: input ended but the command %s keeps asking\n";

// Default prompts of input functions called with a null prompt.
inline constexpr const wchar_t* kPointPrompt = L"Specify a point: ";
inline constexpr const wchar_t* kCornerPrompt = L"Specify opposite corner: ";
inline constexpr const wchar_t* kSecondPointPrompt = L"Specify second point: ";
inline constexpr const wchar_t* kSelectObjects = L"Select objects: ";
inline constexpr const wchar_t* kRemoveObjects = L"Remove objects: ";
inline constexpr const wchar_t* kSelectObject = L"Select object: ";
inline constexpr const wchar_t* kSnapOf = L"of ";
inline constexpr const wchar_t* kSelectNestedObjects = L"\nSelect nested objects: ";

// Messages of refused answers; the prompt is shown again after them.
inline constexpr const wchar_t* kNeedPoint = L"Point or option keyword required.\n";
inline constexpr const wchar_t* kInvalidPoint = L"Invalid point.\n";
inline constexpr const wchar_t* kNeedDistance = L"Requires numeric distance or two points.\n";
inline constexpr const wchar_t* kNeedAngle = L"Requires valid numeric angle or second point.\n";
inline constexpr const wchar_t* kNeedInteger = L"Requires an integer value.\n";
inline constexpr const wchar_t* kNeedIntegerRange = L"Requires an integer between %d and %d.\n";
inline constexpr const wchar_t* kNeedReal = L"Requires numeric value.\n";
inline constexpr const wchar_t* kNeedKeyword = L"Invalid option keyword.\n";
inline constexpr const wchar_t* kNoNull = L"A value is required.\n";
inline constexpr const wchar_t* kNoZero = L"Value must be nonzero.\n";
inline constexpr const wchar_t* kNoNegative = L"Value must be positive.\n";
inline constexpr const wchar_t* kNoSnapPoint = L"No %s snap point found.\n";
inline constexpr const wchar_t* kNothingFound = L"Nothing found.\n";

// Files asked for on the command line.
inline constexpr const wchar_t* kFileNotFound = L"Cannot find the file \"%s\".\n";
inline constexpr const wchar_t* kFileExists = L"%s already exists.\nDo you want to replace it?";
inline constexpr const wchar_t* kOpenDrawing = L"Enter name of drawing to open";
inline constexpr const wchar_t* kRecoverDrawing = L"Enter name of drawing to recover";
inline constexpr const wchar_t* kImportDxf = L"Enter name of DXF file to import";
inline constexpr const wchar_t* kSaveDrawing = L"Save drawing as";
inline constexpr const wchar_t* kSaveDxf = L"Save DXF file as";
inline constexpr const wchar_t* kFileFormat =
    L"\nEnter file format [R12/2000/2004/2007/2010/2013/2018] <%s>: ";
inline constexpr const wchar_t* kFileFormatKeywords = L"R12 2000 2004 2007 2010 2013 2018 _R12 2000 2004 2007 2010 2013 2018";

// Selection.
inline constexpr const wchar_t* kFound = L"%d found\n";
inline constexpr const wchar_t* kFoundDuplicates = L"%d found (%d duplicate), %d total\n";
inline constexpr const wchar_t* kFoundTotal = L"%d found, %d total\n";
inline constexpr const wchar_t* kRemoved = L"%d found, %d removed, %d total\n";
inline constexpr const wchar_t* kOnLockedLayer = L"%d was on a locked layer.\n";
inline constexpr const wchar_t* kNotInSpace = L"%d was not in current space.\n";
inline constexpr const wchar_t* kFilteredOut = L"%d was filtered out.\n";
inline constexpr const wchar_t* kFirstPolygonPoint = L"First polygon point: ";
inline constexpr const wchar_t* kPolygonPoint = L"Specify endpoint of line or [Undo]: ";
inline constexpr const wchar_t* kFirstFencePoint = L"Specify first fence point: ";
inline constexpr const wchar_t* kFirstCorner = L"Specify first corner: ";
inline constexpr const wchar_t* kNeedSelection = L"Expects a point or Window/Last/Crossing/BOX/ALL/Fence/WPolygon/CPolygon/Add/Remove/Previous/Undo/AUto/SIngle\n";
inline constexpr const wchar_t* kSelectionKeywords =
    L"Window Last Crossing BOX ALL Fence WPolygon CPolygon Add Remove Previous Undo AUto SIngle";
inline constexpr const wchar_t* kNoPrevious = L"No previous selection set.\n";

// System variables at the command prompt.
inline constexpr const wchar_t* kVarNewValue = L"Enter new value for %s <%s>: ";
inline constexpr const wchar_t* kVarReadOnly = L"%s = %s (read only)\n";
inline constexpr const wchar_t* kVarOutOfRange = L"Requires a value between %s and %s.\n";
inline constexpr const wchar_t* kVarBadValue = L"Invalid value for %s.\n";

// Documents.
inline constexpr const wchar_t* kSaveChanges = L"Save changes to %s?";
inline constexpr const wchar_t* kAlert = L"** %s **\n";

}  // namespace hxed::text
