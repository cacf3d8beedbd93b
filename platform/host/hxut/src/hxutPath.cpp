#include "hxut.h"

#include <unistd.h>

#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <filesystem>

#include "OdString.h"
#include "Win32Registry.h"

namespace fs = std::filesystem;

namespace {

bool isSep(wchar_t c) { return c == L'/' || c == L'\\'; }

std::wstring normal(const std::wstring& p) {
  std::wstring out = p;
  for (auto& c : out)
    if (c == L'\\') c = L'/';
  return out;
}

fs::path toPath(const wchar_t* p) { return fs::path(odToUtf8(normal(p ? p : L""))); }

bool copyOut(const std::wstring& s, wchar_t* buffer, size_t size) {
  if (!buffer || size == 0) return false;
  if (s.size() >= size) {
    buffer[0] = 0;
    return false;
  }
  std::wmemcpy(buffer, s.c_str(), s.size() + 1);
  return true;
}

std::wstring envDir(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? odFromUtf8(v) : std::wstring();
}

}  // namespace

std::wstring hxutCombinePath(const std::wstring& folder, const std::wstring& name) {
  if (folder.empty()) return normal(name);
  if (name.empty()) return normal(folder);
  if (!name.empty() && isSep(name[0])) return normal(name);
  std::wstring f = normal(folder);
  if (f.back() != L'/') f += L'/';
  return f + normal(name);
}

bool hxutCombinePath(wchar_t* result, const wchar_t* folder, const wchar_t* name, size_t size) {
  return copyOut(hxutCombinePath(folder ? folder : L"", name ? name : L""), result, size);
}

std::wstring hxutPathFolder(const std::wstring& path) {
  size_t i = path.size();
  while (i > 0 && !isSep(path[i - 1])) --i;
  return normal(path.substr(0, i));
}

std::wstring hxutPathFileName(const std::wstring& path) {
  size_t i = path.size();
  while (i > 0 && !isSep(path[i - 1])) --i;
  return path.substr(i);
}

bool hxutSplitPath(const wchar_t* path, wchar_t* folder, wchar_t* fileName, size_t size) {
  if (!path) return false;
  bool ok = true;
  if (folder) ok = copyOut(hxutPathFolder(path), folder, size) && ok;
  if (fileName) ok = copyOut(hxutPathFileName(path), fileName, size) && ok;
  return ok;
}

std::wstring hxutPathFindExtension(const std::wstring& path) {
  std::wstring name = hxutPathFileName(path);
  size_t dot = name.rfind(L'.');
  if (dot == std::wstring::npos || dot == 0) return L"";
  return name.substr(dot);
}

std::wstring hxutPathRenameExtension(const std::wstring& path, const std::wstring& extension) {
  std::wstring ext = hxutPathFindExtension(path);
  std::wstring base = path.substr(0, path.size() - ext.size());
  if (extension.empty()) return base;
  return base + (extension[0] == L'.' ? extension : L"." + extension);
}

bool hxutPathExists(const wchar_t* path) {
  if (!path || !*path) return false;
  std::error_code ec;
  return fs::exists(toPath(path), ec);
}

bool hxutDirectoryExists(const wchar_t* path) {
  if (!path || !*path) return false;
  std::error_code ec;
  return fs::is_directory(toPath(path), ec);
}

bool hxutPathIsRelative(const wchar_t* path) {
  if (!path || !*path) return true;
  if (isSep(path[0])) return false;
  // A drive letter counts as absolute, as drawings written elsewhere use it.
  if (std::iswalpha(path[0]) && path[1] == L':') return false;
  return true;
}

bool hxutPathIsSame(const wchar_t* a, const wchar_t* b) {
  if (!a || !b) return false;
  std::error_code ec;
  fs::path pa = fs::weakly_canonical(toPath(a), ec);
  if (ec) pa = toPath(a);
  fs::path pb = fs::weakly_canonical(toPath(b), ec);
  if (ec) pb = toPath(b);
  return pa == pb;
}

bool hxutEnsurePathExist(const wchar_t* folder) {
  if (!folder || !*folder) return false;
  std::error_code ec;
  fs::create_directories(toPath(folder), ec);
  return fs::is_directory(toPath(folder), ec);
}

bool hxutFindOnPath(const wchar_t* name, const wchar_t* folders, wchar_t* result, size_t size) {
  if (!name || !*name) return false;
  if (!hxutPathIsRelative(name)) {
    if (!hxutPathExists(name)) return false;
    return result ? copyOut(normal(name), result, size) : true;
  }
  std::wstring list = folders ? folders : L"";
  size_t start = 0;
  while (start <= list.size()) {
    size_t semi = list.find(L';', start);
    if (semi == std::wstring::npos) semi = list.size();
    std::wstring folder = hxutTrimWhiteSpace(list.substr(start, semi - start));
    if (!folder.empty()) {
      std::wstring full = hxutCombinePath(folder, name);
      if (hxutPathExists(full.c_str())) return result ? copyOut(full, result, size) : true;
    }
    start = semi + 1;
  }
  return false;
}

std::wstring hxutGetCurrentDir() {
  std::error_code ec;
  fs::path p = fs::current_path(ec);
  return ec ? std::wstring() : odFromUtf8(p.string());
}

std::wstring hxutGetAppDataDir(bool) {
  // The registry's folder: one place for the user's settings, created
  // private, with the same fallbacks when HOME is not set.
  return odFromUtf8(hxConfigFolder());
}

bool hxutGetAppDataDir(wchar_t* buffer, bool roaming, size_t size) {
  return copyOut(hxutGetAppDataDir(roaming), buffer, size);
}

std::wstring hxutGetUserDocumentDir() {
  std::wstring dir = envDir("HXAD_DOCUMENTS_DIR");
  if (!dir.empty()) return dir;
  std::wstring home = envDir("HOME");
  std::wstring docs = hxutCombinePath(home, L"Documents");
  return hxutDirectoryExists(docs.c_str()) ? docs : home;
}

bool hxutGetUserDocumentDir(wchar_t* buffer, size_t size) { return copyOut(hxutGetUserDocumentDir(), buffer, size); }

std::wstring hxutGetHxadAppDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return hxutGetCurrentDir();
  return odFromUtf8(exe.parent_path().string());
}
