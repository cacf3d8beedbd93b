#include "Win32Module.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "OdString.h"
#include "RxModule.h"

namespace {

thread_local DWORD t_lastError = 0;

std::string mappedFileName(LPCWSTR name) { return odrxMapModuleFileName(OdString(name)).utf8(); }

std::string baseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string exeFolder() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  buf[n] = 0;
  return folderOf(buf);
}

std::string win32Folder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&LoadLibraryW), &info) && info.dli_fname) return folderOf(info.dli_fname);
  return exeFolder();
}

std::string pathOfHandle(void* handle) {
  if (!handle) {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return std::string();
    buf[n] = 0;
    return buf;
  }
  struct link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) return std::string();
  std::string name = map->l_name ? map->l_name : "";
  if (name.empty()) return pathOfHandle(nullptr);  // the program itself
  if (name[0] != '/') {
    char real[4096];
    if (realpath(name.c_str(), real)) name = real;
  }
  return name;
}

// Sorted copy of each string table, built on first lookup.
struct Table {
  std::vector<HxResString> entries;
};

std::mutex g_tablesMutex;
std::map<const HxResString*, Table> g_tables;

const Table* tableOf(HINSTANCE instance) {
  void* handle = instance;
  void* self = nullptr;
  if (!handle) handle = self = dlopen(nullptr, RTLD_NOW);
  auto fn = reinterpret_cast<HxResourceStringsFn>(dlsym(handle, "hxResourceStrings"));
  if (self) dlclose(self);
  if (!fn) return nullptr;
  UINT count = 0;
  const HxResString* raw = fn(&count);
  if (!raw) return nullptr;
  std::lock_guard<std::mutex> lock(g_tablesMutex);
  auto it = g_tables.find(raw);
  if (it == g_tables.end()) {
    Table t;
    t.entries.assign(raw, raw + count);
    std::stable_sort(t.entries.begin(), t.entries.end(),
                     [](const HxResString& a, const HxResString& b) { return a.id < b.id; });
    it = g_tables.emplace(raw, std::move(t)).first;
  }
  return &it->second;
}

}  // namespace

void forgetStringTable(HMODULE module) {
  auto fn = reinterpret_cast<HxResourceStringsFn>(dlsym(module, "hxResourceStrings"));
  if (!fn) return;
  UINT count = 0;
  const HxResString* raw = fn(&count);
  std::lock_guard<std::mutex> lock(g_tablesMutex);
  g_tables.erase(raw);
}

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD error) { t_lastError = error; }

HMODULE LoadLibraryExW(LPCWSTR fileName, HANDLE, DWORD) {
  if (!fileName || !*fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // A bare module name without an extension means a .dll, as the loader
  // has always read it; a trailing dot asks for the name exactly as given.
  std::wstring name(fileName);
  size_t slash = name.find_last_of(L"/\\");
  std::wstring base = slash == std::wstring::npos ? name : name.substr(slash + 1);
  if (base.find(L'.') == std::wstring::npos) name += L".dll";
  else if (!base.empty() && base.back() == L'.') name.pop_back();
  std::string file = mappedFileName(name.c_str());
  std::vector<std::string> candidates;
  if (file.find('/') != std::string::npos) {
    candidates.push_back(file);
  } else {
    candidates.push_back(exeFolder() + "/" + file);
    candidates.push_back(win32Folder() + "/" + file);
    std::string paths = odrxDynamicLinker()->modulePath().utf8();
    size_t start = 0;
    while (start < paths.size()) {
      size_t semi = paths.find(';', start);
      std::string dir = paths.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
      if (!dir.empty()) candidates.push_back(dir + "/" + file);
      if (semi == std::string::npos) break;
      start = semi + 1;
    }
  }
  for (const auto& c : candidates) {
    if (access(c.c_str(), F_OK) != 0) continue;
    if (void* h = dlopen(c.c_str(), RTLD_NOW | RTLD_LOCAL)) return h;
  }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

HMODULE LoadLibraryW(LPCWSTR fileName) { return LoadLibraryExW(fileName, nullptr, 0); }

void forgetStringTable(HMODULE module);

BOOL FreeLibrary(HMODULE module) {
  if (!module) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The copy of the library's strings may point into the library; a later
  // library at the same address must not find it.
  forgetStringTable(module);
  return dlclose(module) == 0 ? TRUE : FALSE;
}

namespace {

// Finds a symbol that the object itself defines and exports, from its own
// dynamic symbol table. Unlike dlsym this neither searches the libraries the
// object links nor needs a lookup scope, which a library linked at program
// start does not have while its constructors run.
void* findOwnExport(const struct link_map* map, const char* name) {
  if (!map || !map->l_ld) return nullptr;
  const ElfW(Sym)* symtab = nullptr;
  const char* strtab = nullptr;
  const uint32_t* gnuHash = nullptr;
  const uint32_t* sysvHash = nullptr;
  auto addr = [map](ElfW(Addr) p) -> ElfW(Addr) { return p < map->l_addr ? p + map->l_addr : p; };
  for (const ElfW(Dyn)* d = map->l_ld; d->d_tag != DT_NULL; ++d) {
    switch (d->d_tag) {
      case DT_SYMTAB: symtab = reinterpret_cast<const ElfW(Sym)*>(addr(d->d_un.d_ptr)); break;
      case DT_STRTAB: strtab = reinterpret_cast<const char*>(addr(d->d_un.d_ptr)); break;
      case DT_GNU_HASH: gnuHash = reinterpret_cast<const uint32_t*>(addr(d->d_un.d_ptr)); break;
      case DT_HASH: sysvHash = reinterpret_cast<const uint32_t*>(addr(d->d_un.d_ptr)); break;
      default: break;
    }
  }
  if (!symtab || !strtab) return nullptr;
  auto accept = [&](const ElfW(Sym)& sym) -> void* {
    if (sym.st_shndx == SHN_UNDEF || sym.st_value == 0) return nullptr;
    int type = ELF64_ST_TYPE(sym.st_info);
    if (type != STT_FUNC && type != STT_OBJECT && type != STT_GNU_IFUNC) return nullptr;
    if (ELF64_ST_BIND(sym.st_info) == STB_LOCAL) return nullptr;
    if (ELF64_ST_VISIBILITY(sym.st_other) == STV_HIDDEN) return nullptr;
    return reinterpret_cast<void*>(map->l_addr + sym.st_value);
  };
  if (gnuHash) {
    const uint32_t nbuckets = gnuHash[0], symoffset = gnuHash[1], bloomSize = gnuHash[2];
    if (nbuckets == 0) return nullptr;
    const ElfW(Addr)* bloom = reinterpret_cast<const ElfW(Addr)*>(gnuHash + 4);
    const uint32_t* buckets = reinterpret_cast<const uint32_t*>(bloom + bloomSize);
    const uint32_t* chain = buckets + nbuckets;
    uint32_t h = 5381;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(name); *c; ++c) h = h * 33 + *c;
    uint32_t i = buckets[h % nbuckets];
    if (i < symoffset) return nullptr;
    for (;; ++i) {
      uint32_t h2 = chain[i - symoffset];
      if ((h | 1) == (h2 | 1) && std::strcmp(name, strtab + symtab[i].st_name) == 0)
        if (void* p = accept(symtab[i])) return p;
      if (h2 & 1) break;
    }
    return nullptr;
  }
  if (sysvHash) {
    const uint32_t nchain = sysvHash[1];
    for (uint32_t i = 0; i < nchain; ++i)
      if (std::strcmp(name, strtab + symtab[i].st_name) == 0)
        if (void* p = accept(symtab[i])) return p;
  }
  return nullptr;
}

}  // namespace

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  if (!procName) return nullptr;
  const struct link_map* map = nullptr;
  if (module) {
    // A module handle is the loader's handle for the file: its link map.
    map = static_cast<const struct link_map*>(module);
  } else {
    void* self = dlopen(nullptr, RTLD_NOW);
    struct link_map* m = nullptr;
    if (self && dlinfo(self, RTLD_DI_LINKMAP, &m) == 0) map = m;
    if (self) dlclose(self);
  }
  void* p = findOwnExport(map, procName);
  if (!p) SetLastError(ERROR_PROC_NOT_FOUND);
  return p;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
  if (!fileName || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::string path = pathOfHandle(module);
  if (path.empty()) {
    fileName[0] = 0;
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  std::wstring w = odFromUtf8(path);
  DWORD n = DWORD(std::min<size_t>(w.size(), size - 1));
  std::wmemcpy(fileName, w.c_str(), n);
  fileName[n] = 0;
  if (n < w.size()) SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return n;
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  if (!moduleName) {
    void* self = dlopen(nullptr, RTLD_NOW);
    if (self) dlclose(self);  // the program's handle stays valid
    return self;
  }
  std::string wanted = mappedFileName(moduleName);
  bool hasFolder = wanted.find('/') != std::string::npos;
  struct Search {
    std::string wanted;
    bool hasFolder;
    std::string found;
  } search{wanted, hasFolder, std::string()};
  dl_iterate_phdr(
      [](struct dl_phdr_info* info, size_t, void* data) -> int {
        auto* s = static_cast<Search*>(data);
        if (!info->dlpi_name || !*info->dlpi_name) return 0;
        std::string name = info->dlpi_name;
        if (s->hasFolder ? name == s->wanted : baseName(name) == s->wanted) {
          s->found = name;
          return 1;
        }
        return 0;
      },
      &search);
  if (search.found.empty()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  void* h = dlopen(search.found.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (h) dlclose(h);  // a module handle does not hold a load reference
  return h;
}

const wchar_t* hxFindResourceString(HINSTANCE instance, UINT id) {
  const Table* t = tableOf(instance);
  if (!t) return nullptr;
  auto it = std::lower_bound(t->entries.begin(), t->entries.end(), id,
                             [](const HxResString& e, UINT v) { return e.id < v; });
  if (it == t->entries.end() || it->id != id || !it->text) return nullptr;
  return it->text;
}

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size) {
  if (!buffer) return 0;
  const wchar_t* s = hxFindResourceString(instance, id);
  if (size == 0) {
    *reinterpret_cast<const wchar_t**>(buffer) = s;
    return s ? int(std::wcslen(s)) : 0;
  }
  if (size < 0) return 0;
  if (!s) {
    buffer[0] = 0;
    return 0;
  }
  size_t n = std::min<size_t>(std::wcslen(s), size_t(size) - 1);
  std::wmemcpy(buffer, s, n);
  buffer[n] = 0;
  return int(n);
}
