#include "lmutadsFileName.h"

#include <cwchar>
#include <cwctype>
#include <string>

#include "AtlStr.h"
#include "ToolbeltTexts.h"
#include "Win32File.h"
#include "Win32String.h"

namespace lmutads {

namespace {

constexpr size_t kPathSize = 260;

// Writes a message, cut to the caller's buffer.
void putMessage(wchar_t* message, size_t size, const CString& text) {
  if (!message || size == 0) return;
  size_t n = std::min(size_t(text.GetLength()), size - 1);
  std::wmemcpy(message, text.GetString(), n);
  message[n] = 0;
}

void say(wchar_t* message, size_t size, unsigned id, const wchar_t* a = nullptr, const wchar_t* b = nullptr) {
  CString text;
  text.Format(tbLoadText(id).c_str(), a ? a : L"", b ? b : L"");
  putMessage(message, size, text);
}

void putPath(wchar_t* path, const std::wstring& text) {
  if (!path) return;
  size_t n = std::min(text.size(), kPathSize - 1);
  std::wmemcpy(path, text.c_str(), n);
  path[n] = 0;
}

bool exists(const std::wstring& path) { return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool endsWithSep(const std::wstring& s) { return !s.empty() && (s.back() == L'\\' || s.back() == L'/'); }

// folder + a backslash when it has no separator at its end.
std::wstring withSep(const std::wstring& folder) { return endsWithSep(folder) ? folder : folder + L'\\'; }

bool currentDir(std::wstring& out) {
  wchar_t buf[kPathSize] = {0};
  DWORD n = GetCurrentDirectoryW(kPathSize, buf);
  if (n == 0 || n >= kPathSize) return false;
  out = buf;
  return true;
}

struct Check {
  const wchar_t* name;
  wchar_t* path;
  wchar_t* message;
  size_t messageSize;
  const OdArray<OdString>& extensions;
  const wchar_t* shownExtension;
  const wchar_t* folder;  // null or empty: the current folder

  CheckFileResult refuse(CheckFileResult r, unsigned id, const wchar_t* a = nullptr, const wchar_t* b = nullptr) {
    say(message, messageSize, id, a, b);
    return r;
  }

  // A path being built must leave room for three more characters.
  bool fits(const std::wstring& built) const { return built.size() + 3 <= kPathSize; }

  CheckFileResult run() {
    if (!name || !*name) {
      putMessage(message, messageSize, CString(tbLoadText(20033).c_str()));
      return kFileNameEmpty;
    }
    if (name[0] == L'~') return refuse(kFileNameTilde, 20029, name);

    std::wstring work(name);
    size_t first = 0;
    while (first < work.size() && std::iswspace(work[first])) ++first;
    size_t last = work.size();
    while (last > first && std::iswspace(work[last - 1])) --last;
    work = work.substr(first, last - first);
    if (work.empty() || work.size() > kPathSize - 1) return refuse(kFileNameInvalid, 20029, name);

    for (size_t i = 0; i < work.size(); ++i) {
      wchar_t& c = work[i];
      if (c == L'/') c = L'\\';
      bool bad = std::wcschr(L"*?\"<>|", c) != nullptr || (c == L':' && (i != 1 || work[0] == L'\\'));
      if (bad) {
        for (size_t j = i + 1; j < work.size(); ++j)
          if (work[j] == L'/') work[j] = L'\\';
        return refuse(kFileNameInvalid, 20029, work.c_str());
      }
    }
    if (work.back() == L'\\') return refuse(kFileNameInvalid, 20030, work.c_str(), shownExtension);

    std::wstring base;
    if (folder && *folder) base = folder;
    else if (!currentDir(base)) return kFileSystemError;

    size_t cut = work.rfind(L'\\');
    std::wstring dir = cut == std::wstring::npos ? std::wstring() : work.substr(0, cut + 1);
    std::wstring file = cut == std::wstring::npos ? work : work.substr(cut + 1);
    size_t dot = file.rfind(L'.');
    std::wstring stem = dot == std::wstring::npos ? file : file.substr(0, dot);
    std::wstring ext = dot == std::wstring::npos ? file : file.substr(dot);
    if (stem.empty())
      for (const OdString& e : extensions)
        if (_wcsicmp(e.c_str(), ext.c_str()) == 0) return refuse(kFileNameInvalid, 20029, work.c_str());

    if (exists(dir)) {
      putPath(path, work);
      return kFileNameValid;
    }

    if (work[0] == L'\\') {
      // A folder on the base folder's drive: the base's first component.
      size_t sep = base.find_first_of(L"\\/");
      if (sep == std::wstring::npos) return kFileSystemError;
      std::wstring drive = base.substr(0, sep);
      std::wstring tried = drive + dir;
      if (!fits(tried)) return refuse(kFileNameInvalid, 20029, dir.c_str());
      if (!exists(tried)) {
        putPath(path, tried);
        return refuse(kFileFolderMissing, 20031, tried.c_str());
      }
      std::wstring full = drive + work;
      if (!fits(full)) return refuse(kFileNameInvalid, 20029, work.c_str());
      putPath(path, full);
      return kFileNameValid;
    }

    if (work.find(L':') == std::wstring::npos) {
      if (dir.empty()) {
        std::wstring full = withSep(base) + work;
        if (!fits(full)) return refuse(kFileNameInvalid, 20029, work.c_str());
        putPath(path, full);
        return kFileNameValid;
      }
      std::wstring tried = withSep(base) + dir;
      if (!fits(tried)) return refuse(kFileNameInvalid, 20029, dir.c_str());
      if (!exists(tried)) {
        putPath(path, tried);
        return refuse(kFileFolderMissing, 20031, tried.c_str());
      }
      std::wstring full = withSep(base) + work;
      if (!fits(full)) return refuse(kFileNameInvalid, 20029, work.c_str());
      putPath(path, full);
      return kFileNameValid;
    }

    // A drive: "R" is "X:", "T" the rest.
    std::wstring drive = work.substr(0, 2);
    std::wstring rest = work.substr(2);
    if (rest.empty() || rest == L"\\") return refuse(kFileNameInvalid, 20032, drive.c_str(), shownExtension);
    if (rest[0] == L'\\') return refuse(kFileFolderMissing, 20031, dir.c_str());
    size_t sep = rest.find(L'\\');
    std::wstring sub = sep == std::wstring::npos ? std::wstring() : rest.substr(0, sep + 1);
    std::wstring remembered;
    bool haveRemembered = currentDir(remembered);
    if (!SetCurrentDirectoryW(drive.c_str())) {
      std::wstring tried = drive + L'\\' + sub;
      if (!fits(tried)) return refuse(kFileNameInvalid, 20029, sub.c_str());
      putPath(path, tried);
      return refuse(kFileFolderMissing, 20031, tried.c_str());
    }
    std::wstring driveFolder;
    bool haveDriveFolder = currentDir(driveFolder);
    if (haveRemembered) SetCurrentDirectoryW(remembered.c_str());
    if (!haveDriveFolder) return kFileSystemError;
    std::wstring tried = withSep(driveFolder) + sub;
    if (!fits(tried)) return refuse(kFileNameInvalid, 20029, sub.c_str());
    if (!exists(tried)) {
      putPath(path, tried);
      return refuse(kFileFolderMissing, 20031, tried.c_str());
    }
    std::wstring full = withSep(driveFolder) + rest;
    if (!fits(full)) return refuse(kFileNameInvalid, 20029, rest.c_str());
    putPath(path, full);
    return kFileNameValid;
  }
};

}  // namespace

CheckFileResult HxEdCheckFileName(const wchar_t* name, wchar_t* path, wchar_t* message,
                                  const OdArray<OdString>& extensions, const wchar_t* extension, size_t messageSize) {
  Check check{name, path, message, messageSize, extensions, extension ? extension : L"", nullptr};
  return check.run();
}

CheckFileResult HxEdCheckFileName2(const wchar_t* name, wchar_t* path, OdArray<OdString>& extensions,
                                   const wchar_t* folder, wchar_t* message, size_t messageSize) {
  OdString shown = extensions.isEmpty() ? OdString() : extensions[0];
  Check check{name, path, message, messageSize, extensions, shown.c_str(), folder};
  return check.run();
}

}  // namespace lmutads
