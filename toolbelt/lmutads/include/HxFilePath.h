// Path names of the file system: splitting and joining names with the
// backslash separator, tests for files, folders and extensions, making and
// deleting folder trees, listing subfolders, the host's search folders, and
// the message that a file is not on the search path.
//
// Folder lists (OdArray of OdString) hold each folder once (exact,
// case-sensitive comparison), every entry ending with a backslash.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AtlStr.h"
#include "OdArray.h"
#include "OdString.h"

class CStringArray;

// The text before the last backslash; empty when there is none.
CString HxGetDirNameByFilePathName(CString path);
// The text after the last backslash; the whole path when there is none.
CString HxGetFileNameByFilePathName(CString path);
// Non-zero when the name after the last backslash has a dot with at least
// one character after it.
BOOL HxIsExistFileExt(CString path);
// The extension without its dot; empty when there is none.
CString HxGetFileExt(CString path);
// The name without its extension.
CString HxTrimExtOfInputFileName(CString name);
// Folder and name joined by exactly one backslash.
CString HxGetFilePathName(CString folder, CString name);
// The last folder or file name of a path ("\" or "/" separators); a path
// that ends with a separator gives the folder before it.
CString HxGetLastChildDirOrFileName(CString path);
// Whether a search for the path (wildcards allowed) finds a file or folder.
BOOL HxIsFileExist(CString path);
// Whether the folder exists.
BOOL HxIsPathExist(CString path);
// Makes the folder and every missing folder above it.
BOOL HxCreateMultiDir(CString path);
// Deletes the folder with everything in it (read-only files included).
void HxDeleteDirectory(CString folder);
// Appends every subfolder at any depth, depth first.
void HxGetAllPathNameInDir(CString folder, CStringArray& out);

// Splits a semicolon-separated folder list into out (each folder with a
// trailing backslash, each once); the number of entries read.
int SplitPahtUseSemicolon(const wchar_t* list, OdArray<OdString>& out);
void GetCurrentDir(OdArray<OdString>& out);
// The folder of the current drawing; false for a drawing never saved.
bool GetCurrentDocPath(OdArray<OdString>& out);
void GetExePath(OdArray<OdString>& out);
// The support search path ("HXAD"), the driver path ("HXADDRV") and the
// colour-book folders; each gives the number of entries read.
int GetSearchFilePath(OdArray<OdString>& out);
int GetDirPath(OdArray<OdString>& out);
int GetColorBookPath(OdArray<OdString>& out);
// Appends the whole search list, one folder per line, the first marked as
// the current folder.
void GetAllSearchFilePath(OdString& text);
// Tells the user that a file was not found on the search path: on the
// command line in a script, from LISP or with FILEDIA off, else in a
// message box.
void HxShowSearchFilePath(const OdString& fileName);

#pragma GCC visibility pop
