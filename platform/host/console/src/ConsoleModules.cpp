#include "ConsoleModules.h"

#include <dirent.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "CLmSystem.h"
#include "OdString.h"
#include "RxModule.h"
#include "Win32Registry.h"

namespace {

// The libraries of the system that the host loads as modules, by the name
// the module list gives them.
const wchar_t* const kLibraryModules[] = {L"hxmd.dll", L"protoplex.dll"};

const char kTestSection[] = ".hxtestmodule";

bool readAt(int fd, off_t at, void* out, size_t size) {
  char* p = static_cast<char*>(out);
  while (size > 0) {
    ssize_t n = ::pread(fd, p, size, at);
    if (n <= 0) return false;
    p += n;
    at += n;
    size -= size_t(n);
  }
  return true;
}

bool isRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool endsWith(const std::string& s, const char* tail) {
  size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

std::wstring modulesKey() {
  CLmSystem* s = CLmSystem::instance();
  if (!s) return std::wstring();
  return s->productKey() + L"\\Profiles\\" + s->profileName() + L"\\Modules";
}

}  // namespace

bool hxIsTestModule(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  bool marked = false;
  Elf64_Ehdr eh;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readAt(fd, 0, &eh, sizeof eh) &&
      std::memcmp(eh.e_ident, ELFMAG, SELFMAG) == 0 && eh.e_ident[EI_CLASS] == ELFCLASS64 &&
      eh.e_shentsize == sizeof(Elf64_Shdr) && eh.e_shnum > 0 && eh.e_shnum < 0xff00 && eh.e_shstrndx < eh.e_shnum &&
      eh.e_shoff < uint64_t(st.st_size)) {
    std::vector<Elf64_Shdr> sections(eh.e_shnum);
    Elf64_Shdr* names = nullptr;
    if (readAt(fd, off_t(eh.e_shoff), sections.data(), sections.size() * sizeof(Elf64_Shdr)))
      names = &sections[eh.e_shstrndx];
    // The section names are short; a table beyond the file is damage.
    if (names && names->sh_size < (1u << 20) && names->sh_offset + names->sh_size <= uint64_t(st.st_size)) {
      std::string table(names->sh_size, '\0');
      if (readAt(fd, off_t(names->sh_offset), table.data(), table.size())) {
        table.push_back('\0');  // a last name without its end stays inside
        for (const auto& sh : sections) {
          if (sh.sh_name < table.size() && std::strcmp(table.c_str() + sh.sh_name, kTestSection) == 0) {
            marked = true;
            break;
          }
        }
      }
    }
  }
  ::close(fd);
  return marked;
}

std::vector<std::wstring> hxSystemModules(const std::string& folder) {
  std::vector<std::wstring> out;
  if (!hxConfigFolderProblem(folder).empty()) return out;
  for (const wchar_t* lib : kLibraryModules) {
    std::string file = folder + "/" + odrxMapModuleFileName(OdString(lib)).utf8();
    if (isRegularFile(file) && !hxIsTestModule(file)) out.push_back(lib);
  }
  std::vector<std::string> plugins;
  if (DIR* d = ::opendir(folder.c_str())) {
    while (dirent* e = ::readdir(d)) {
      std::string name = e->d_name;
      if (name.size() <= 4 || name[0] == '.' || !endsWith(name, ".hxm")) continue;
      std::string file = folder + "/" + name;
      if (isRegularFile(file) && !hxIsTestModule(file)) plugins.push_back(name);
    }
    ::closedir(d);
  }
  std::sort(plugins.begin(), plugins.end());
  for (const auto& p : plugins) out.push_back(odFromUtf8(p));
  return out;
}

bool hxProfileModules(std::vector<std::wstring>& modules) {
  modules.clear();
  std::wstring path = modulesKey();
  HKEY key = nullptr;
  if (path.empty() || RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD cchName = 256;
    DWORD type = 0;
    wchar_t data[1024];
    DWORD cbData = sizeof data - sizeof(wchar_t);
    LONG r = RegEnumValueW(key, i, name, &cchName, nullptr, &type, reinterpret_cast<BYTE*>(data), &cbData);
    if (r == ERROR_NO_MORE_ITEMS) break;
    if (r != ERROR_SUCCESS || type != REG_SZ) continue;
    data[cbData / sizeof(wchar_t)] = 0;
    if (data[0]) modules.push_back(data);
  }
  RegCloseKey(key);
  return true;
}

bool hxSetProfileModules(const std::vector<std::wstring>& modules) {
  std::wstring path = modulesKey();
  HKEY key = nullptr;
  if (path.empty() || RegCreateKeyW(HKEY_CURRENT_USER, path.c_str(), &key) != ERROR_SUCCESS) return false;
  bool ok = true;
  for (const auto& m : modules) {
    // Each module is a value named after its file.
    DWORD bytes = DWORD((m.size() + 1) * sizeof(wchar_t));
    if (RegSetValueExW(key, m.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(m.c_str()), bytes) != ERROR_SUCCESS)
      ok = false;
  }
  RegCloseKey(key);
  return ok;
}
