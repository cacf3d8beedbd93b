#include "Win32Clipboard.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <fstream>
#include <map>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "OdString.h"
#include "Win32File.h"
#include "Win32Gdi.h"

namespace {

// ---- global memory ------------------------------------------------------------------

struct GlobalBlock {
  static const uint32_t kMagic = 0x474C4231;  // "GLB1"
  uint32_t magic = kMagic;
  int locks = 0;
  std::vector<unsigned char> bytes;
};


GlobalBlock* blockOf(HGLOBAL h) {
  if (!h) return nullptr;
  GlobalBlock* b = static_cast<GlobalBlock*>(h);
  return b->magic == GlobalBlock::kMagic ? b : nullptr;
}

// ---- the clipboard ------------------------------------------------------------------

struct ClipboardState {
  std::mutex mutex;
  bool open = false;
  HWND opener = nullptr;
  HWND owner = nullptr;
  std::vector<std::pair<UINT, HANDLE>> items;
  std::map<std::wstring, UINT> registered;  // upper-case name -> id
  std::map<UINT, std::wstring> names;
  UINT nextFormat = 0xC000;
  DWORD sequence = 1;
  HxClipboardDataRelease release = nullptr;
  // Text converted on request, freed with the contents.
  std::vector<HGLOBAL> synthesized;
};

ClipboardState& clip() {
  static ClipboardState* s = new ClipboardState();
  return *s;
}

bool isGlobalFormat(UINT format) { return format != CF_BITMAP && format != CF_ENHMETAFILE; }

void releaseItem(ClipboardState& s, UINT format, HANDLE data) {
  if (!data) return;
  if (isGlobalFormat(format)) {
    if (blockOf(data)) GlobalFree(data);
  } else if (format == CF_BITMAP) {
    DeleteObject(static_cast<HBITMAP>(data));
  } else if (s.release) {
    s.release(format, data);
  }
}

void freeContents(ClipboardState& s) {
  for (auto& item : s.items) releaseItem(s, item.first, item.second);
  s.items.clear();
  for (HGLOBAL h : s.synthesized) GlobalFree(h);
  s.synthesized.clear();
  ++s.sequence;
}

HANDLE findItem(const ClipboardState& s, UINT format) {
  for (const auto& item : s.items)
    if (item.first == format) return item.second;
  return nullptr;
}

std::wstring upper(const wchar_t* name) {
  std::wstring u = name ? name : L"";
  for (auto& c : u) c = wchar_t(std::towupper(c));
  return u;
}

HGLOBAL globalOfBytes(const void* data, size_t size) {
  HGLOBAL h = GlobalAlloc(GHND, size);
  if (!h) return nullptr;
  std::memcpy(GlobalLock(h), data, size);
  GlobalUnlock(h);
  return h;
}

// The text of a text format as wide characters.
bool textOf(UINT format, HANDLE data, std::wstring& text) {
  GlobalBlock* b = blockOf(data);
  if (!b) return false;
  const auto& bytes = b->bytes;
  if (format == CF_UNICODETEXT) {
    // Stored as the program's own wide characters.
    size_t n = bytes.size() / sizeof(wchar_t);
    const wchar_t* w = reinterpret_cast<const wchar_t*>(bytes.data());
    size_t len = 0;
    while (len < n && w[len]) ++len;
    text.assign(w, len);
    return true;
  }
  size_t len = 0;
  while (len < bytes.size() && bytes[len]) ++len;
  text = odFromUtf8(std::string(reinterpret_cast<const char*>(bytes.data()), len));
  return true;
}

// ---- processes -------------------------------------------------------------------------

struct Snapshot {
  static const uint32_t kMagic = 0x534E5031;  // "SNP1"
  uint32_t magic = kMagic;
  std::vector<std::pair<DWORD, std::wstring>> processes;
  size_t next = 0;
};

Snapshot* snapshotOf(HANDLE h) {
  Snapshot* s = static_cast<Snapshot*>(h);
  return s && s->magic == Snapshot::kMagic ? s : nullptr;
}

bool fill(Snapshot* s, PROCESSENTRY32W* entry) {
  if (!s || !entry || s->next >= s->processes.size()) return false;
  const auto& p = s->processes[s->next++];
  DWORD size = entry->dwSize;
  std::memset(entry, 0, sizeof *entry);
  entry->dwSize = size;
  entry->th32ProcessID = p.first;
  entry->cntThreads = 1;
  size_t n = std::min<size_t>(p.second.size(), MAX_PATH - 1);
  std::wmemcpy(entry->szExeFile, p.second.c_str(), n);
  entry->szExeFile[n] = 0;
  return true;
}

}  // namespace

// ---- global memory ------------------------------------------------------------------

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
  auto* b = new (std::nothrow) GlobalBlock();
  if (!b) return nullptr;
  try {
    // Blocks always start zeroed: reading an unwritten byte finds 0.
    b->bytes.assign(bytes, 0);
  } catch (...) {
    delete b;
    return nullptr;
  }
  return b;
}

HGLOBAL GlobalReAlloc(HGLOBAL memory, SIZE_T bytes, UINT) {
  GlobalBlock* b = blockOf(memory);
  if (!b || b->locks > 0) return nullptr;
  try {
    b->bytes.resize(bytes, 0);
  } catch (...) {
    return nullptr;
  }
  return memory;
}

LPVOID GlobalLock(HGLOBAL memory) {
  GlobalBlock* b = blockOf(memory);
  if (!b) return nullptr;
  ++b->locks;
  // An empty block still locks to a valid address.
  if (b->bytes.empty()) b->bytes.reserve(1);
  return b->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL memory) {
  GlobalBlock* b = blockOf(memory);
  if (!b || b->locks == 0) return FALSE;
  return --b->locks > 0;
}

SIZE_T GlobalSize(HGLOBAL memory) {
  GlobalBlock* b = blockOf(memory);
  return b ? b->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
  GlobalBlock* b = blockOf(memory);
  if (!b) return memory;
  b->magic = 0;
  delete b;
  return nullptr;
}

// ---- the clipboard ------------------------------------------------------------------

UINT RegisterClipboardFormatW(LPCWSTR name) {
  if (!name || !*name) return 0;
  ClipboardState& s = clip();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::wstring key = upper(name);
  auto it = s.registered.find(key);
  if (it != s.registered.end()) return it->second;
  if (s.nextFormat > 0xFFFF) return 0;
  UINT id = s.nextFormat++;
  s.registered[key] = id;
  s.names[id] = name;
  return id;
}

int GetClipboardFormatNameW(UINT format, LPWSTR name, int maxCount) {
  ClipboardState& s = clip();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.names.find(format);
  if (it == s.names.end() || !name || maxCount <= 0) return 0;
  int n = std::min<int>(int(it->second.size()), maxCount - 1);
  std::wmemcpy(name, it->second.c_str(), size_t(n));
  name[n] = 0;
  return n;
}

BOOL OpenClipboard(HWND owner) {
  ClipboardState& s = clip();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.open && s.opener != owner) return FALSE;
  s.open = true;
  s.opener = owner;
  return TRUE;
}

BOOL CloseClipboard() {
  ClipboardState& s = clip();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.open) return FALSE;
  s.open = false;
  s.opener = nullptr;
  return TRUE;
}

BOOL EmptyClipboard() {
  ClipboardState& s = clip();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.open) return FALSE;
  freeContents(s);
  s.owner = s.opener;
  return TRUE;
}

HWND GetClipboardOwner() { return clip().owner; }
HWND GetOpenClipboardWindow() { return clip().open ? clip().opener : nullptr; }

HANDLE SetClipboardData(UINT format, HANDLE data) {
  ClipboardState& s = clip();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.open || format == 0 || !data) return nullptr;
  if (isGlobalFormat(format) && !blockOf(data)) return nullptr;
  for (auto& item : s.items)
    if (item.first == format) {
      if (item.second != data) releaseItem(s, format, item.second);
      item.second = data;
      ++s.sequence;
      return data;
    }
  s.items.emplace_back(format, data);
  ++s.sequence;
  return data;
}

HANDLE GetClipboardData(UINT format) {
  ClipboardState& s = clip();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.open) return nullptr;
  if (HANDLE h = findItem(s, format)) return h;
  // The text formats stand in for each other.
  if (format == CF_UNICODETEXT || format == CF_TEXT || format == CF_OEMTEXT) {
    for (UINT other : {UINT(CF_UNICODETEXT), UINT(CF_TEXT), UINT(CF_OEMTEXT)}) {
      HANDLE h = findItem(s, other);
      std::wstring text;
      if (!h || !textOf(other, h, text)) continue;
      HGLOBAL made = nullptr;
      if (format == CF_UNICODETEXT) {
        made = globalOfBytes(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
      } else {
        std::string narrow = odToUtf8(text);
        made = globalOfBytes(narrow.c_str(), narrow.size() + 1);
      }
      if (made) s.synthesized.push_back(made);
      return made;
    }
  }
  return nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  ClipboardState& s = clip();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (findItem(s, format)) return TRUE;
  if (format == CF_UNICODETEXT || format == CF_TEXT || format == CF_OEMTEXT)
    return findItem(s, CF_UNICODETEXT) || findItem(s, CF_TEXT) || findItem(s, CF_OEMTEXT);
  return FALSE;
}

UINT EnumClipboardFormats(UINT format) {
  ClipboardState& s = clip();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.open) return 0;
  if (format == 0) return s.items.empty() ? 0 : s.items.front().first;
  for (size_t i = 0; i + 1 < s.items.size(); ++i)
    if (s.items[i].first == format) return s.items[i + 1].first;
  return 0;
}

int CountClipboardFormats() {
  ClipboardState& s = clip();
  std::lock_guard<std::mutex> lock(s.mutex);
  return int(s.items.size());
}

DWORD GetClipboardSequenceNumber() { return clip().sequence; }

void hxResetClipboard() {
  ClipboardState& s = clip();
  std::lock_guard<std::mutex> lock(s.mutex);
  freeContents(s);
  s.open = false;
  s.opener = nullptr;
  s.owner = nullptr;
}

void hxSetClipboardDataRelease(HxClipboardDataRelease release) { clip().release = release; }

void hxReleaseClipboardData(UINT format, HANDLE data) { releaseItem(clip(), format, data); }

// ---- dropped files ------------------------------------------------------------------

HGLOBAL hxMakeFileDrop(const std::wstring* names, size_t count) {
  std::vector<wchar_t> list;
  for (size_t i = 0; i < count; ++i) {
    list.insert(list.end(), names[i].begin(), names[i].end());
    list.push_back(0);
  }
  list.push_back(0);
  size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
  HGLOBAL h = GlobalAlloc(GHND, bytes);
  if (!h) return nullptr;
  auto* p = static_cast<unsigned char*>(GlobalLock(h));
  DROPFILES header{};
  header.pFiles = sizeof(DROPFILES);
  header.fWide = TRUE;
  std::memcpy(p, &header, sizeof header);
  std::memcpy(p + sizeof header, list.data(), list.size() * sizeof(wchar_t));
  GlobalUnlock(h);
  return h;
}

UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR file, UINT count) {
  GlobalBlock* b = blockOf(drop);
  if (!b || b->bytes.size() < sizeof(DROPFILES)) return 0;
  DROPFILES header{};
  std::memcpy(&header, b->bytes.data(), sizeof header);
  if (header.pFiles > b->bytes.size()) return 0;
  std::vector<std::wstring> names;
  const unsigned char* p = b->bytes.data() + header.pFiles;
  size_t left = b->bytes.size() - header.pFiles;
  if (header.fWide) {
    const wchar_t* w = reinterpret_cast<const wchar_t*>(p);
    size_t n = left / sizeof(wchar_t), at = 0;
    while (at < n && w[at]) {
      size_t end = at;
      while (end < n && w[end]) ++end;
      names.emplace_back(w + at, end - at);
      at = end + 1;
    }
  } else {
    size_t at = 0;
    while (at < left && p[at]) {
      size_t end = at;
      while (end < left && p[end]) ++end;
      names.push_back(odFromUtf8(std::string(reinterpret_cast<const char*>(p + at), end - at)));
      at = end + 1;
    }
  }
  if (index == 0xFFFFFFFFu) return UINT(names.size());
  if (index >= names.size()) return 0;
  const std::wstring& name = names[index];
  if (file && count > 0) {
    size_t n = std::min<size_t>(name.size(), count - 1);
    std::wmemcpy(file, name.c_str(), n);
    file[n] = 0;
  }
  return UINT(name.size());
}

void DragFinish(HDROP drop) { GlobalFree(drop); }

// ---- temporary files, threads, processes ------------------------------------------------

DWORD GetTempPathW(DWORD size, LPWSTR buffer) {
  const char* env = std::getenv("TMPDIR");
  std::wstring folder = odFromUtf8(env && *env ? env : "/tmp");
  if (folder.empty() || folder.back() != L'/') folder += L'/';
  DWORD needed = DWORD(folder.size() + 1);
  if (!buffer || size < needed) return needed;
  std::wmemcpy(buffer, folder.c_str(), folder.size() + 1);
  return DWORD(folder.size());
}

UINT GetTempFileNameW(LPCWSTR folder, LPCWSTR prefix, UINT unique, LPWSTR name) {
  if (!folder || !name) return 0;
  std::wstring base = folder;
  if (!base.empty() && base.back() != L'/' && base.back() != L'\\') base += L'/';
  std::wstring pre = prefix ? std::wstring(prefix).substr(0, 3) : std::wstring();
  auto make = [&](UINT number) {
    wchar_t hex[16];
    std::swprintf(hex, 16, L"%X", number & 0xFFFF);
    return base + pre + hex + L".tmp";
  };
  if (unique != 0) {
    std::wstring path = make(unique);
    if (path.size() >= MAX_PATH) return 0;
    std::wmemcpy(name, path.c_str(), path.size() + 1);
    return unique & 0xFFFF ? unique & 0xFFFF : unique;
  }
  static std::atomic<UINT> counter{0};
  UINT start = UINT(std::chrono::steady_clock::now().time_since_epoch().count() ^ GetCurrentProcessId());
  for (UINT tries = 0; tries < 0x10000; ++tries) {
    UINT number = ((start + counter++) & 0xFFFF);
    if (number == 0) continue;
    std::wstring path = make(number);
    if (path.size() >= MAX_PATH) return 0;
    std::string native = hxWin32NativePath(path.c_str());
    int fd = ::open(native.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return 0;
    }
    ::close(fd);
    std::wmemcpy(name, path.c_str(), path.size() + 1);
    return number;
  }
  return 0;
}

DWORD GetCurrentThreadId() {
  static std::atomic<DWORD> next{1};
  thread_local DWORD id = next++;
  return id;
}

DWORD GetCurrentProcessId() { return DWORD(::getpid()); }

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD) {
  if (!(flags & TH32CS_SNAPPROCESS)) return INVALID_HANDLE_VALUE;
  auto* s = new Snapshot();
  if (DIR* proc = ::opendir("/proc")) {
    while (dirent* e = ::readdir(proc)) {
      char* end = nullptr;
      long pid = std::strtol(e->d_name, &end, 10);
      if (!end || *end || pid <= 0) continue;
      std::ifstream comm(std::string("/proc/") + e->d_name + "/comm");
      std::string name;
      if (!std::getline(comm, name)) continue;
      s->processes.emplace_back(DWORD(pid), odFromUtf8(name));
    }
    ::closedir(proc);
  }
  return s;
}

BOOL Process32FirstW(HANDLE snapshot, PROCESSENTRY32W* entry) {
  Snapshot* s = snapshotOf(snapshot);
  if (!s) return FALSE;
  s->next = 0;
  return fill(s, entry);
}

BOOL Process32NextW(HANDLE snapshot, PROCESSENTRY32W* entry) { return fill(snapshotOf(snapshot), entry); }

// CloseHandle (Win32Process.cpp) hands process-list snapshots here.
BOOL hxCloseSnapshotHandle(HANDLE handle) {
  if (Snapshot* s = snapshotOf(handle)) {
    s->magic = 0;
    delete s;
    return TRUE;
  }
  return FALSE;
}
