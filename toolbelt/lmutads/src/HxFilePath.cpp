#include "HxFilePath.h"

#include <vector>

#include "AfxColl.h"
#include "AfxFileFind.h"
#include "HxApDocManager.h"
#include "HxEdRegistry.h"
#include "ToolbeltTexts.h"
#include "Win32File.h"
#include "Win32Module.h"
#include "Win32String.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

namespace {

bool appendOnce(OdArray<OdString>& out, const OdString& folder) {
  if (out.contains(folder)) return false;
  out.append(folder);
  return true;
}

// The part of the name after the last backslash.
CString namePart(const CString& path) {
  int cut = path.ReverseFind(L'\\');
  return cut < 0 ? path : path.Mid(cut + 1);
}

// Reads a host environment setting into a buffer of size characters.
OdString envSetting(const wchar_t* name, size_t size) {
  std::vector<wchar_t> buf(size, 0);
  if (hxedGetEnv(name, buf.data(), size) != RTNORM) return OdString();
  buf[size - 1] = 0;
  return OdString(buf.data());
}

}  // namespace

CString HxGetDirNameByFilePathName(CString path) {
  int cut = path.ReverseFind(L'\\');
  return cut < 0 ? CString() : path.Left(cut);
}

CString HxGetFileNameByFilePathName(CString path) { return namePart(path); }

BOOL HxIsExistFileExt(CString path) {
  CString name = namePart(path);
  int dot = name.ReverseFind(L'.');
  return dot >= 0 && dot + 1 < name.GetLength() ? TRUE : FALSE;
}

CString HxGetFileExt(CString path) {
  if (!HxIsExistFileExt(path)) return CString();
  CString ext = path.Mid(path.ReverseFind(L'.') + 1);
  return ext.Find(L'\\') >= 0 ? CString() : ext;
}

CString HxTrimExtOfInputFileName(CString name) {
  if (!HxIsExistFileExt(name)) return name;
  return name.Left(name.ReverseFind(L'.'));
}

CString HxGetFilePathName(CString folder, CString name) {
  CString result = folder;
  bool folderEnds = !folder.IsEmpty() && folder[folder.GetLength() - 1] == L'\\';
  bool nameStarts = !name.IsEmpty() && name[0] == L'\\';
  if (folderEnds && nameStarts) result = result.Left(result.GetLength() - 1);
  else if (!folderEnds && !nameStarts) result += L'\\';
  result += name;
  return result;
}

CString HxGetLastChildDirOrFileName(CString path) {
  auto lastSep = [](const CString& s) {
    int cut = s.ReverseFind(L'\\');
    return cut >= 0 ? cut : s.ReverseFind(L'/');
  };
  int cut = lastSep(path);
  if (cut < 0) return path;
  if (cut == path.GetLength() - 1) {
    path = path.Left(cut);
    cut = lastSep(path);
    if (cut < 0) return CString();
  }
  return path.Mid(cut + 1);
}

BOOL HxIsFileExist(CString path) {
  CFileFind finder;
  return finder.FindFile(path) ? TRUE : FALSE;
}

BOOL HxIsPathExist(CString path) {
  if (path.IsEmpty()) return FALSE;
  return HxIsFileExist(HxGetFilePathName(path, L"*.*"));
}

BOOL HxCreateMultiDir(CString path) {
  if (path.IsEmpty()) return FALSE;
  if (HxIsPathExist(path)) return TRUE;
  path.TrimRight(L'\\');
  path += L'\\';
  std::vector<CString> prefixes;
  for (int i = 0; i < path.GetLength(); ++i)
    if (path[i] == L'\\' && i > 0) prefixes.push_back(path.Left(i));
  BOOL made = FALSE;
  for (const CString& prefix : prefixes)
    if (!HxIsPathExist(prefix)) made = CreateDirectoryW(prefix, nullptr);
  return made;
}

void HxDeleteDirectory(CString folder) {
  CFileFind finder;
  BOOL more = finder.FindFile(HxGetFilePathName(folder, L"*.*"));
  while (more) {
    more = finder.FindNextFile();
    if (finder.IsDots()) continue;
    CString entry = finder.GetFilePath();
    if (finder.IsDirectory()) {
      HxDeleteDirectory(entry);
    } else {
      if (finder.IsReadOnly()) SetFileAttributesW(entry, FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(entry);
    }
  }
  finder.Close();
  SetFileAttributesW(folder, FILE_ATTRIBUTE_NORMAL);
  RemoveDirectoryW(folder);
}

void HxGetAllPathNameInDir(CString folder, CStringArray& out) {
  CFileFind finder;
  BOOL more = finder.FindFile(HxGetFilePathName(folder, L"*.*"));
  while (more) {
    more = finder.FindNextFile();
    if (!finder.IsDirectory() || finder.IsDots()) continue;
    CString sub = finder.GetFilePath();
    out.Add(sub);
    HxGetAllPathNameInDir(sub, out);
  }
}

int SplitPahtUseSemicolon(const wchar_t* list, OdArray<OdString>& out) {
  if (!list || !*list) return 0;
  int count = 0;
  OdString entry;
  wchar_t previous = 0;
  for (const wchar_t* p = list; *p; ++p) {
    if (*p == L';') {
      if (previous != L'\\') entry += L'\\';
      appendOnce(out, entry);
      ++count;
      entry.empty();
    } else {
      entry += *p;
    }
    previous = *p;
  }
  if (previous != L';') {
    if (entry.isEmpty() || entry[entry.getLength() - 1] != L'\\') entry += L'\\';
    appendOnce(out, entry);
    ++count;
  }
  return count;
}

void GetCurrentDir(OdArray<OdString>& out) {
  wchar_t buf[260] = {0};
  DWORD n = GetCurrentDirectoryW(260, buf);
  if (n == 0 || n >= 260) return;
  OdString folder(buf);
  folder += L'\\';
  appendOnce(out, folder);
}

bool GetCurrentDocPath(OdArray<OdString>& out) {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  if (!doc) return false;
  OdString full = doc->fileName();
  OdString title = doc->docTitle();
  if (full.isEmpty() || title.isEmpty() || _wcsicmp(full.c_str(), title.c_str()) == 0) return false;
  int at = full.find(title.c_str());
  if (at < 0) return false;
  appendOnce(out, full.left(at));
  return true;
}

void GetExePath(OdArray<OdString>& out) {
  wchar_t buf[260] = {0};
  GetModuleFileNameW(nullptr, buf, 260);
  wchar_t drive[_MAX_DRIVE], dir[_MAX_DIR], name[_MAX_FNAME], ext[_MAX_EXT];
  _wsplitpath(buf, drive, dir, name, ext);
  OdString folder(drive);
  folder += dir;
  appendOnce(out, folder);
}

int GetSearchFilePath(OdArray<OdString>& out) {
  return SplitPahtUseSemicolon(envSetting(L"HXAD", 1024).c_str(), out);
}

int GetDirPath(OdArray<OdString>& out) { return SplitPahtUseSemicolon(envSetting(L"HXADDRV", 260).c_str(), out); }

int GetColorBookPath(OdArray<OdString>& out) {
  // The host keeps the colour-book folders in the profile's "General" key.
  CHxEdRegistry profile;
  if (CHxEdRegistry::GetCurrentProfileKeyEx(profile) != 0) return 0;
  CHxEdRegistry general;
  if (profile.openSubKey(L"General", general) != 0) return 0;
  CString value;
  if (!general.GetValueS(L"ColorBookLocation", value)) return 0;
  return SplitPahtUseSemicolon(value, out);
}

void GetAllSearchFilePath(OdString& text) {
  OdArray<OdString> folders;
  GetCurrentDir(folders);
  bool haveDoc = GetCurrentDocPath(folders);
  GetSearchFilePath(folders);
  if (haveDoc) GetColorBookPath(folders);
  else GetDirPath(folders);
  GetExePath(folders);
  if (folders.isEmpty()) return;
  folders[0] += tbLoadText(20016);
  for (unsigned i = 0; i < folders.size(); ++i) {
    if (i) text += L"\n  ";
    text += folders[i];
  }
}

void HxShowSearchFilePath(const OdString& fileName) {
  resbuf rb{};
  short filedia = 1;
  if (hxedGetVar(L"FILEDIA", &rb) == RTNORM && rb.restype == RTSHORT) filedia = rb.resval.rint;
  int dialogRequested = hxedInitDialog(1);
  hxedInitDialog(dialogRequested);
  OdString list;
  GetAllSearchFilePath(list);
  CString message;
  if (filedia == 0 || lmutads::isCalledLispOrArx() || dialogRequested) {
    message.Format(tbLoadText(20018).c_str(), fileName.c_str());
    message += list.c_str();
    hxutPrintf(L"\n%s\n", message.GetString());
    hxedTextScr();
  } else {
    message.Format(tbLoadText(20017).c_str(), fileName.c_str());
    message += list.c_str();
    hxedAlert(message);
  }
}
