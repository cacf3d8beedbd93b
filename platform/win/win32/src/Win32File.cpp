#include "Win32File.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cwctype>
#include <vector>

#include "OdString.h"

namespace {


bool hasDrive(const std::wstring& p) { return p.size() >= 2 && p[1] == L':' && std::iswalpha(p[0]); }

void setErrorFromErrno() {
  switch (errno) {
    case ENOENT: SetLastError(ERROR_FILE_NOT_FOUND); break;
    case ENOTDIR: SetLastError(ERROR_PATH_NOT_FOUND); break;
    case EACCES:
    case EPERM:
    case ENOTEMPTY: SetLastError(ERROR_ACCESS_DENIED); break;
    case EEXIST: SetLastError(ERROR_ALREADY_EXISTS); break;
    default: SetLastError(ERROR_INVALID_PARAMETER); break;
  }
}

// Windows wildcard match: '*' any run, '?' one character; "*.*" and "*"
// match every name.
bool wildMatch(const wchar_t* pattern, const wchar_t* name) {
  if (std::wcscmp(pattern, L"*.*") == 0) return true;
  const wchar_t* star = nullptr;
  const wchar_t* resume = nullptr;
  while (*name) {
    if (*pattern == L'*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == L'?' || std::towlower(*pattern) == std::towlower(*name)) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == L'*') ++pattern;
  return *pattern == 0;
}

struct FindState {
  std::string folder;  // native, with trailing '/'
  std::vector<std::string> names;
  size_t next = 0;
};

bool fillFindData(const std::string& folder, const std::string& name, LPWIN32_FIND_DATAW data) {
  struct stat st {};
  std::string full = folder + name;
  if (stat(full.c_str(), &st) != 0 && lstat(full.c_str(), &st) != 0) return false;
  *data = WIN32_FIND_DATAW{};
  DWORD attr = 0;
  if (S_ISDIR(st.st_mode)) attr |= FILE_ATTRIBUTE_DIRECTORY;
  if (!(st.st_mode & S_IWUSR)) attr |= FILE_ATTRIBUTE_READONLY;
  if (!name.empty() && name[0] == '.' && name != "." && name != "..") attr |= FILE_ATTRIBUTE_HIDDEN;
  if (attr == 0) attr = FILE_ATTRIBUTE_NORMAL;
  data->dwFileAttributes = attr;
  uint64_t size = S_ISDIR(st.st_mode) ? 0 : uint64_t(st.st_size);
  data->nFileSizeHigh = DWORD(size >> 32);
  data->nFileSizeLow = DWORD(size & 0xFFFFFFFFu);
  // Seconds since 1601 in 100 ns units.
  uint64_t t = (uint64_t(st.st_mtime) + 11644473600ull) * 10000000ull;
  data->ftLastWriteTime = {DWORD(t & 0xFFFFFFFFu), DWORD(t >> 32)};
  data->ftCreationTime = data->ftLastWriteTime;
  data->ftLastAccessTime = data->ftLastWriteTime;
  std::wstring w = odFromUtf8(name);
  size_t n = std::min(w.size(), size_t(MAX_PATH - 1));
  std::wmemcpy(data->cFileName, w.c_str(), n);
  data->cFileName[n] = 0;
  return true;
}

}  // namespace

std::string hxWin32NativePath(const wchar_t* path) {
  if (!path) return std::string();
  std::wstring p(path);
  for (wchar_t& c : p)
    if (c == L'\\') c = L'/';
  if (hasDrive(p)) {
    p.erase(0, 2);
    if (p.empty()) p = L".";
  }
  return odToUtf8(p);
}

DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer) {
  std::vector<char> cwd(4096);
  if (!getcwd(cwd.data(), cwd.size())) {
    setErrorFromErrno();
    return 0;
  }
  std::wstring w = odFromUtf8(cwd.data());
  if (!buffer || size < w.size() + 1) return DWORD(w.size() + 1);
  std::wmemcpy(buffer, w.c_str(), w.size() + 1);
  return DWORD(w.size());
}

BOOL SetCurrentDirectoryW(LPCWSTR path) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (chdir(hxWin32NativePath(path).c_str()) != 0) {
    setErrorFromErrno();
    return FALSE;
  }
  return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR path) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_FILE_ATTRIBUTES;
  }
  std::string native = hxWin32NativePath(path);
  struct stat st {};
  if (stat(native.c_str(), &st) != 0) {
    setErrorFromErrno();
    return INVALID_FILE_ATTRIBUTES;
  }
  DWORD attr = 0;
  if (S_ISDIR(st.st_mode)) attr |= FILE_ATTRIBUTE_DIRECTORY;
  if (!(st.st_mode & S_IWUSR)) attr |= FILE_ATTRIBUTE_READONLY;
  return attr ? attr : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string native = hxWin32NativePath(path);
  struct stat st {};
  if (stat(native.c_str(), &st) != 0) {
    setErrorFromErrno();
    return FALSE;
  }
  mode_t mode = st.st_mode & 07777;
  mode = (attributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~mode_t(S_IWUSR)) : (mode | S_IWUSR);
  if (chmod(native.c_str(), mode) != 0) {
    setErrorFromErrno();
    return FALSE;
  }
  return TRUE;
}

BOOL CreateDirectoryW(LPCWSTR path, void*) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (mkdir(hxWin32NativePath(path).c_str(), 0777) != 0) {
    setErrorFromErrno();
    return FALSE;
  }
  return TRUE;
}

BOOL RemoveDirectoryW(LPCWSTR path) {
  if (!path || !*path || rmdir(hxWin32NativePath(path).c_str()) != 0) {
    if (path && *path) setErrorFromErrno();
    else SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TRUE;
}

BOOL DeleteFileW(LPCWSTR path) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string native = hxWin32NativePath(path);
  struct stat st {};
  // A read-only file refuses deletion, as on the original platform.
  if (stat(native.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || !(st.st_mode & S_IWUSR))) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (unlink(native.c_str()) != 0) {
    setErrorFromErrno();
    return FALSE;
  }
  return TRUE;
}

HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data) {
  if (!pattern || !*pattern || !data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::wstring p(pattern);
  size_t cut = p.find_last_of(L"\\/");
  std::wstring folderPart = cut == std::wstring::npos ? std::wstring() : p.substr(0, cut + 1);
  std::wstring namePart = cut == std::wstring::npos ? p : p.substr(cut + 1);
  if (cut == std::wstring::npos && hasDrive(p)) {
    folderPart = p.substr(0, 2);
    namePart = p.substr(2);
  }
  if (namePart.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::string folder = folderPart.empty() ? std::string("./") : hxWin32NativePath(folderPart.c_str());
  if (folder.empty() || folder.back() != '/') folder += '/';
  auto* state = new FindState;
  state->folder = folder;
  if (namePart.find_first_of(L"*?") == std::wstring::npos) {
    std::string name = odToUtf8(namePart);
    struct stat st {};
    if (stat((folder + name).c_str(), &st) == 0) state->names.push_back(name);
  } else if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* e = readdir(dir)) {
      std::wstring w = odFromUtf8(e->d_name);
      if (wildMatch(namePart.c_str(), w.c_str())) state->names.push_back(e->d_name);
    }
    closedir(dir);
    std::sort(state->names.begin(), state->names.end());
  }
  while (state->next < state->names.size()) {
    if (fillFindData(state->folder, state->names[state->next++], data)) return state;
  }
  delete state;
  SetLastError(ERROR_FILE_NOT_FOUND);
  return INVALID_HANDLE_VALUE;
}

BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data) {
  if (!find || find == INVALID_HANDLE_VALUE || !data) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  auto* state = static_cast<FindState*>(find);
  while (state->next < state->names.size()) {
    if (fillFindData(state->folder, state->names[state->next++], data)) return TRUE;
  }
  SetLastError(ERROR_NO_MORE_FILES);
  return FALSE;
}

BOOL FindClose(HANDLE find) {
  if (!find || find == INVALID_HANDLE_VALUE) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  delete static_cast<FindState*>(find);
  return TRUE;
}

DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size) {
  if (!source) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::wstring in(source), out;
  size_t i = 0;
  while (i < in.size()) {
    if (in[i] == L'%') {
      size_t close = in.find(L'%', i + 1);
      if (close != std::wstring::npos && close > i + 1) {
        std::string name = odToUtf8(in.substr(i + 1, close - i - 1));
        if (const char* value = std::getenv(name.c_str())) {
          out += odFromUtf8(value);
          i = close + 1;
          continue;
        }
      }
    }
    out += in[i++];
  }
  DWORD needed = DWORD(out.size() + 1);
  if (destination && size >= needed) std::wmemcpy(destination, out.c_str(), needed);
  return needed;
}

DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size) {
  if (!name || !*name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const char* value = std::getenv(odToUtf8(name).c_str());
  if (!value) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  std::wstring w = odFromUtf8(value);
  if (!buffer || size < w.size() + 1) return DWORD(w.size() + 1);
  std::wmemcpy(buffer, w.c_str(), w.size() + 1);
  return DWORD(w.size());
}

BOOL SetEnvironmentVariableW(LPCWSTR name, LPCWSTR value) {
  if (!name || !*name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string n = odToUtf8(name);
  int r = value ? setenv(n.c_str(), odToUtf8(value).c_str(), 1) : unsetenv(n.c_str());
  return r == 0 ? TRUE : FALSE;
}

void _wsplitpath(const wchar_t* path, wchar_t* drive, wchar_t* dir, wchar_t* fname, wchar_t* ext) {
  std::wstring p(path ? path : L"");
  std::wstring d, folder, name, extension;
  if (hasDrive(p)) {
    d = p.substr(0, 2);
    p.erase(0, 2);
  }
  size_t cut = p.find_last_of(L"\\/");
  if (cut != std::wstring::npos) {
    folder = p.substr(0, cut + 1);
    p.erase(0, cut + 1);
  }
  size_t dot = p.rfind(L'.');
  if (dot != std::wstring::npos) {
    extension = p.substr(dot);
    p.erase(dot);
  }
  name = p;
  auto put = [](wchar_t* out, const std::wstring& s, size_t limit) {
    if (!out) return;
    size_t n = std::min(s.size(), limit - 1);
    std::wmemcpy(out, s.c_str(), n);
    out[n] = 0;
  };
  put(drive, d, _MAX_DRIVE);
  put(dir, folder, _MAX_DIR);
  put(fname, name, _MAX_FNAME);
  put(ext, extension, _MAX_EXT);
}
