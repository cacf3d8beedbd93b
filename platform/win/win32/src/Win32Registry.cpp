#include "Win32Registry.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "OdString.h"

namespace {

std::wstring fold(const std::wstring& s) {
  OdString o(s);
  o.makeUpper();
  return o.str();
}

struct Value {
  std::wstring name;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

struct Node {
  std::wstring name;
  std::map<std::wstring, std::unique_ptr<Node>> children;  // by folded name
  std::vector<Value> values;                               // insertion order

  Value* findValue(const std::wstring& n) {
    std::wstring f = fold(n);
    for (auto& v : values)
      if (fold(v.name) == f) return &v;
    return nullptr;
  }
};

struct RootInfo {
  ULONG_PTR id;
  const wchar_t* name;
};
const RootInfo kRoots[] = {
    {0x80000000u, L"HKEY_CLASSES_ROOT"}, {0x80000001u, L"HKEY_CURRENT_USER"},
    {0x80000002u, L"HKEY_LOCAL_MACHINE"}, {0x80000003u, L"HKEY_USERS"},
    {0x80000005u, L"HKEY_CURRENT_CONFIG"},
};

// An open key: its root and the path below it, resolved on each use so
// that a key deleted meanwhile is reported instead of touched.
struct OpenKey {
  uint32_t magic = 0x52454B59;  // "REKY"
  int root = -1;
  std::vector<std::wstring> path;
};


// A file in the configuration folder is read and replaced only when it is
// ours: missing, or a regular file that we own and no one else can write.
bool fileIsOurs(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode) && st.st_uid == geteuid() && !(st.st_mode & (S_IWGRP | S_IWOTH));
}

std::string envValue(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string();
}

std::string passwordHome() {
  struct passwd pw;
  struct passwd* found = nullptr;
  std::vector<char> buf(16384);
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found || !pw.pw_dir) return std::string();
  struct stat st;
  std::string home = pw.pw_dir;
  if (home.empty() || home == "/" || stat(home.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::string();
  return home;
}

class Registry {
 public:
  std::recursive_mutex mutex;

  Node* root(int i) {
    load();
    return &m_roots[size_t(i)];
  }

  void changed() { save(); }

  void reload() {
    m_loaded = false;
    // The place of the file is looked up again too: a caller that moved
    // HXAD_CONFIG_DIR must not go on writing into the old folder.
    m_file.clear();
    m_dir.clear();
    m_problem.clear();
    for (auto& r : m_roots) {
      r.children.clear();
      r.values.clear();
    }
  }

  const std::string& filePath() {
    if (m_file.empty()) {
      m_dir = hxConfigFolderPath();
      m_file = m_dir + "/registry.txt";
      m_problem = hxConfigFolderProblem(m_dir);
      if (m_problem.empty() && !fileIsOurs(m_file)) m_problem = "holds a registry file that is not ours alone";
      if (!m_problem.empty())
        std::fprintf(stderr, "The configuration folder %s %s: its settings are not used.\n", m_dir.c_str(),
                     m_problem.c_str());
    }
    return m_file;
  }

 private:
  void load();
  void save();
  void parseLine(const std::string& line, int& curRoot, Node*& cur);
  void seedClasses();

  bool m_loaded = false;
  Node m_roots[5];
  std::string m_file, m_dir;
  // Why the folder may not be used (another user could write it); the
  // registry then lives in memory only.
  std::string m_problem;
};

Registry& reg() {
  static Registry* r = new Registry();  // lives for the whole process
  return *r;
}

// ---- text form ------------------------------------------------------------

std::string escape(const std::wstring& s) {
  std::string out;
  for (wchar_t c : s) {
    switch (c) {
      case L'\\': out += "\\\\"; break;
      case L'"': out += "\\\""; break;
      case L'\n': out += "\\n"; break;
      case L'\r': out += "\\r"; break;
      case L'\t': out += "\\t"; break;
      case 0: out += "\\0"; break;
      default:
        if (c < 32) {
          char buf[16];
          std::snprintf(buf, sizeof buf, "\\x%02x", unsigned(c));
          out += buf;
        } else {
          out += odToUtf8(std::wstring(1, c));
        }
    }
  }
  return out;
}

// Reads a quoted string starting at s[pos] == '"'; pos ends after the
// closing quote. False when the text is malformed.
bool unescape(const std::string& s, size_t& pos, std::wstring& out) {
  if (pos >= s.size() || s[pos] != '"') return false;
  std::string raw;
  ++pos;
  while (pos < s.size() && s[pos] != '"') {
    char c = s[pos++];
    if (c != '\\') {
      raw += c;
      continue;
    }
    if (pos >= s.size()) return false;
    char e = s[pos++];
    switch (e) {
      case 'n': raw += '\n'; break;
      case 'r': raw += '\r'; break;
      case 't': raw += '\t'; break;
      case '0': raw += '\0'; break;
      case 'x': {
        if (pos + 2 > s.size()) return false;
        raw += char(std::strtol(s.substr(pos, 2).c_str(), nullptr, 16));
        pos += 2;
        break;
      }
      default: raw += e;
    }
  }
  if (pos >= s.size()) return false;
  ++pos;
  out = odFromUtf8(raw);
  return true;
}

bool isStringType(DWORD t) { return t == REG_SZ || t == REG_EXPAND_SZ || t == REG_MULTI_SZ; }

std::wstring bytesToWide(const std::vector<BYTE>& d) {
  std::wstring w(d.size() / sizeof(wchar_t), 0);
  if (!w.empty()) std::memcpy(w.data(), d.data(), w.size() * sizeof(wchar_t));
  return w;
}

void writeNode(std::ostream& os, const std::wstring& path, const Node& n) {
  os << "[" << escape(path) << "]\n";
  for (const auto& v : n.values) {
    os << "\"" << escape(v.name) << "\"=" << v.type << ":";
    if (isStringType(v.type) && v.data.size() % sizeof(wchar_t) == 0) {
      os << "\"" << escape(bytesToWide(v.data)) << "\"";
    } else {
      os << "hex:";
      char buf[4];
      for (BYTE b : v.data) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        os << buf;
      }
    }
    os << "\n";
  }
  for (const auto& c : n.children) writeNode(os, path + L"\\" + c.second->name, *c.second);
}

void Registry::save() {
  const std::string& file = filePath();
  if (!m_problem.empty()) return;
  // Created private; checked again, as someone may have made it meanwhile.
  if (!hxMakePrivateFolder(m_dir) || !hxConfigFolderProblem(m_dir).empty() || !fileIsOurs(file)) return;
  std::ostringstream os;
  os << "HXREG 1\n";
  for (size_t i = 0; i < 5; ++i)
    if (!m_roots[i].children.empty() || !m_roots[i].values.empty()) writeNode(os, kRoots[i].name, m_roots[i]);
  std::string tmp = file + ".tmp." + std::to_string(getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out << os.str();
    out.flush();
    if (!out) {
      out.close();
      std::remove(tmp.c_str());
      return;
    }
  }
  if (chmod(tmp.c_str(), 0600) != 0 || std::rename(tmp.c_str(), file.c_str()) != 0) std::remove(tmp.c_str());
}

void Registry::parseLine(const std::string& line, int& curRoot, Node*& cur) {
  if (line.empty()) return;
  if (line[0] == '[') {
    size_t pos = 0;
    std::string inner = line.substr(1, line.size() >= 2 && line.back() == ']' ? line.size() - 2 : std::string::npos);
    std::string quoted = "\"" + inner + "\"";
    std::wstring path;
    if (!unescape(quoted, pos, path)) {
      cur = nullptr;
      return;
    }
    std::vector<std::wstring> parts;
    size_t start = 0;
    for (;;) {
      size_t bs = path.find(L'\\', start);
      parts.push_back(path.substr(start, bs == std::wstring::npos ? std::wstring::npos : bs - start));
      if (bs == std::wstring::npos) break;
      start = bs + 1;
    }
    curRoot = -1;
    for (int i = 0; i < 5; ++i)
      if (fold(parts[0]) == kRoots[i].name) curRoot = i;
    if (curRoot < 0) {
      cur = nullptr;
      return;
    }
    cur = &m_roots[curRoot];
    for (size_t i = 1; i < parts.size(); ++i) {
      if (parts[i].empty()) continue;
      auto& slot = cur->children[fold(parts[i])];
      if (!slot) {
        slot = std::make_unique<Node>();
        slot->name = parts[i];
      }
      cur = slot.get();
    }
    return;
  }
  if (line[0] != '"' || !cur) return;
  size_t pos = 0;
  Value v;
  if (!unescape(line, pos, v.name)) return;
  if (pos >= line.size() || line[pos] != '=') return;
  ++pos;
  size_t colon = line.find(':', pos);
  if (colon == std::string::npos) return;
  v.type = DWORD(std::strtoul(line.substr(pos, colon - pos).c_str(), nullptr, 10));
  pos = colon + 1;
  if (line.compare(pos, 4, "hex:") == 0) {
    pos += 4;
    while (pos + 1 < line.size()) {
      v.data.push_back(BYTE(std::strtoul(line.substr(pos, 2).c_str(), nullptr, 16)));
      pos += 2;
    }
  } else {
    std::wstring w;
    if (!unescape(line, pos, w)) return;
    v.data.resize(w.size() * sizeof(wchar_t));
    if (!w.empty()) std::memcpy(v.data.data(), w.data(), v.data.size());
  }
  if (Value* old = cur->findValue(v.name)) *old = std::move(v);
  else cur->values.push_back(std::move(v));
}

namespace {

void setDefaultText(Node* n, const wchar_t* text) {
  if (n->findValue(L"")) return;
  Value v;
  v.type = REG_SZ;
  const std::wstring t(text);
  const BYTE* b = reinterpret_cast<const BYTE*>(t.c_str());
  v.data.assign(b, b + (t.size() + 1) * sizeof(wchar_t));
  n->values.push_back(std::move(v));
}

}  // namespace

// The file classes the system knows without a registry of its own: web
// pages open with the desktop's opener (xdg-open), the association
// BROWSER looks up. A registry that names its own keeps them.
void Registry::seedClasses() {
  Node* classes = root(0);
  auto child = [](Node* n, const wchar_t* name) {
    auto it = n->children.find(fold(name));
    if (it != n->children.end()) return it->second.get();
    auto node = std::make_unique<Node>();
    node->name = name;
    Node* raw = node.get();
    n->children.emplace(fold(name), std::move(node));
    return raw;
  };
  if (classes->children.count(fold(L".html")) || classes->children.count(fold(L"htmlfile"))) return;
  setDefaultText(child(classes, L".html"), L"htmlfile");
  setDefaultText(child(classes, L".htm"), L"htmlfile");
  setDefaultText(child(child(child(child(classes, L"htmlfile"), L"shell"), L"open"), L"command"), L"xdg-open \"%1\"");
}

void Registry::load() {
  if (m_loaded) return;
  m_loaded = true;
  struct Seed {
    Registry* r;
    ~Seed() { r->seedClasses(); }
  } seed{this};
  filePath();  // looks up the folder and whether it may be used
  if (!m_problem.empty()) return;
  std::ifstream in(m_file, std::ios::binary);
  if (!in) return;
  std::string line;
  if (!std::getline(in, line) || line.rfind("HXREG", 0) != 0) return;  // not ours: start empty
  int curRoot = -1;
  Node* cur = nullptr;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    parseLine(line, curRoot, cur);
  }
}

// ---- handles ----------------------------------------------------------------

int rootIndex(HKEY key) {
  ULONG_PTR v = reinterpret_cast<ULONG_PTR>(key);
  for (int i = 0; i < 5; ++i)
    if (v == ULONG_PTR(LONG_PTR(LONG(kRoots[i].id)))) return i;
  return -1;
}

// The root index and path of a key handle, or false for an invalid handle.
bool keyPath(HKEY key, int& root, std::vector<std::wstring>& path) {
  root = rootIndex(key);
  path.clear();
  if (root >= 0) return true;
  if (!key) return false;
  auto* ok = reinterpret_cast<OpenKey*>(key);
  if (ok->magic != 0x52454B59) return false;
  root = ok->root;
  path = ok->path;
  return true;
}

void splitSubKey(LPCWSTR subKey, std::vector<std::wstring>& path) {
  if (!subKey) return;
  std::wstring s(subKey);
  size_t start = 0;
  while (start <= s.size()) {
    size_t bs = s.find(L'\\', start);
    std::wstring part = s.substr(start, bs == std::wstring::npos ? std::wstring::npos : bs - start);
    if (!part.empty()) path.push_back(part);
    if (bs == std::wstring::npos) break;
    start = bs + 1;
  }
}

Node* resolve(int root, const std::vector<std::wstring>& path, bool create, bool* created = nullptr) {
  Node* n = reg().root(root);
  for (const auto& p : path) {
    auto it = n->children.find(fold(p));
    if (it == n->children.end()) {
      if (!create) return nullptr;
      auto node = std::make_unique<Node>();
      node->name = p;
      Node* raw = node.get();
      n->children.emplace(fold(p), std::move(node));
      if (created) *created = true;
      n = raw;
    } else {
      n = it->second.get();
    }
  }
  return n;
}

Node* nodeOf(HKEY key, LONG& err) {
  int root;
  std::vector<std::wstring> path;
  if (!keyPath(key, root, path)) {
    err = ERROR_INVALID_HANDLE;
    return nullptr;
  }
  Node* n = resolve(root, path, false);
  err = n ? ERROR_SUCCESS : ERROR_KEY_DELETED;
  return n;
}

LONG openOrCreate(HKEY key, LPCWSTR subKey, PHKEY result, bool create, LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  std::lock_guard<std::recursive_mutex> lock(reg().mutex);
  int root;
  std::vector<std::wstring> path;
  if (!keyPath(key, root, path)) return ERROR_INVALID_HANDLE;
  splitSubKey(subKey, path);
  bool created = false;
  Node* n = resolve(root, path, create, &created);
  if (!n) return ERROR_FILE_NOT_FOUND;
  if (created) reg().changed();
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  auto* ok = new OpenKey();
  ok->root = root;
  ok->path = std::move(path);
  *result = reinterpret_cast<HKEY>(ok);
  return ERROR_SUCCESS;
}

}  // namespace

const char* hxRegistryFilePath() { return reg().filePath().c_str(); }

std::string hxConfigFolderPath() {
  if (std::string c = envValue("HXAD_CONFIG_DIR"); !c.empty()) return c;
  if (std::string x = envValue("XDG_CONFIG_HOME"); !x.empty()) return x + "/hxad";
  std::string home = envValue("HOME");
  if (home.empty()) home = passwordHome();
  if (!home.empty()) return home + "/.config/hxad";
  // No home at all: a folder of our own among the temporary files, which
  // hxConfigFolderProblem refuses if someone else made it first.
  std::string tmp = envValue("TMPDIR");
  if (tmp.empty()) tmp = "/tmp";
  return tmp + "/hxad-config-" + std::to_string(getuid());
}

std::string hxConfigFolderProblem(const std::string& folder) {
  char real[PATH_MAX];
  if (!realpath(folder.c_str(), real)) return std::string();  // not there: nothing to read
  std::string p = real;
  const uid_t me = geteuid();
  for (bool last = true;; last = false) {
    struct stat st;
    if (stat(p.c_str(), &st) != 0) return "cannot be checked";
    if (!S_ISDIR(st.st_mode)) return "is not a folder";
    if (st.st_uid != me && st.st_uid != 0) return "belongs to another user";
    // A folder above may be shared if, like /tmp, only owners may remove
    // or rename what is in it.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && (last || !(st.st_mode & S_ISVTX)))
      return last ? "can be written by other users" : "is in a folder that other users can write";
    if (p == "/") break;
    size_t slash = p.rfind('/');
    p = slash == 0 ? std::string("/") : p.substr(0, slash);
  }
  return std::string();
}

bool hxMakePrivateFolder(const std::string& folder) {
  if (folder.empty()) return false;
  for (size_t pos = 1;; ++pos) {
    pos = folder.find('/', pos);
    std::string part = folder.substr(0, pos);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (pos == std::string::npos) break;
  }
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string hxConfigFolder() {
  std::string dir = hxConfigFolderPath();
  hxMakePrivateFolder(dir);
  return dir;
}

void hxRegistryReload() {
  std::lock_guard<std::recursive_mutex> lock(reg().mutex);
  reg().reload();
}

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, PHKEY result) {
  return openOrCreate(key, subKey, result, false, nullptr);
}

LONG RegOpenKeyW(HKEY key, LPCWSTR subKey, PHKEY result) { return openOrCreate(key, subKey, result, false, nullptr); }

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, SECURITY_ATTRIBUTES*, PHKEY result,
                     LPDWORD disposition) {
  return openOrCreate(key, subKey, result, true, disposition);
}

LONG RegCreateKeyW(HKEY key, LPCWSTR subKey, PHKEY result) {
  return openOrCreate(key, subKey, result, true, nullptr);
}

LONG RegCloseKey(HKEY key) {
  if (rootIndex(key) >= 0) return ERROR_SUCCESS;
  if (!key) return ERROR_INVALID_HANDLE;
  auto* ok = reinterpret_cast<OpenKey*>(key);
  if (ok->magic != 0x52454B59) return ERROR_INVALID_HANDLE;
  ok->magic = 0;
  delete ok;
  return ERROR_SUCCESS;
}

LONG RegFlushKey(HKEY key) {
  std::lock_guard<std::recursive_mutex> lock(reg().mutex);
  LONG err;
  if (!nodeOf(key, err)) return err;
  reg().changed();
  return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD cbData) {
  std::lock_guard<std::recursive_mutex> lock(reg().mutex);
  LONG err;
  Node* n = nodeOf(key, err);
  if (!n) return err;
  Value* v = n->findValue(valueName ? valueName : L"");
  if (!v) return ERROR_FILE_NOT_FOUND;
  if (type) *type = v->type;
  DWORD size = DWORD(v->data.size());
  if (data) {
    if (!cbData) return ERROR_INVALID_PARAMETER;
    if (*cbData < size) {
      *cbData = size;
      return ERROR_MORE_DATA;
    }
    if (size) std::memcpy(data, v->data.data(), size);
  }
  if (cbData) *cbData = size;
  return ERROR_SUCCESS;
}

LONG RegGetValueW(HKEY key, LPCWSTR subKey, LPCWSTR valueName, DWORD flags, LPDWORD type, PVOID data,
                  LPDWORD cbData) {
  HKEY k = nullptr;
  LONG r = RegOpenKeyExW(key, subKey, 0, KEY_READ, &k);
  if (r != ERROR_SUCCESS) return r;
  DWORD t = 0;
  r = RegQueryValueExW(k, valueName, nullptr, &t, static_cast<LPBYTE>(data), cbData);
  RegCloseKey(k);
  if (r != ERROR_SUCCESS) return r;
  if (type) *type = t;
  DWORD allowed = flags & RRF_RT_ANY;
  bool ok = allowed == RRF_RT_ANY || (t == REG_SZ && (allowed & RRF_RT_REG_SZ)) ||
            (t == REG_DWORD && (allowed & RRF_RT_REG_DWORD)) || (t == REG_BINARY && (allowed & RRF_RT_REG_BINARY));
  return ok ? ERROR_SUCCESS : ERROR_INVALID_DATA;
}

LONG RegQueryValueW(HKEY key, LPCWSTR subKey, LPWSTR data, PLONG cbData) {
  HKEY k = nullptr;
  LONG r = RegOpenKeyExW(key, subKey, 0, KEY_READ, &k);
  if (r != ERROR_SUCCESS) return r;
  DWORD t = 0;
  DWORD size = cbData ? DWORD(*cbData) : 0;
  r = RegQueryValueExW(k, nullptr, nullptr, &t, reinterpret_cast<LPBYTE>(data), cbData ? &size : nullptr);
  RegCloseKey(k);
  if (r == ERROR_SUCCESS && t != REG_SZ && t != REG_EXPAND_SZ) r = ERROR_INVALID_DATA;
  if (cbData) *cbData = LONG(size);
  return r;
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD cbData) {
  std::lock_guard<std::recursive_mutex> lock(reg().mutex);
  LONG err;
  Node* n = nodeOf(key, err);
  if (!n) return err;
  if (!data && cbData) return ERROR_INVALID_PARAMETER;
  std::wstring name = valueName ? valueName : L"";
  Value* v = n->findValue(name);
  if (!v) {
    n->values.push_back(Value{name, type, {}});
    v = &n->values.back();
  }
  v->type = type;
  v->data.assign(data, data + cbData);
  reg().changed();
  return ERROR_SUCCESS;
}

LONG RegDeleteValueW(HKEY key, LPCWSTR valueName) {
  std::lock_guard<std::recursive_mutex> lock(reg().mutex);
  LONG err;
  Node* n = nodeOf(key, err);
  if (!n) return err;
  std::wstring f = fold(valueName ? valueName : L"");
  for (auto it = n->values.begin(); it != n->values.end(); ++it)
    if (fold(it->name) == f) {
      n->values.erase(it);
      reg().changed();
      return ERROR_SUCCESS;
    }
  return ERROR_FILE_NOT_FOUND;
}

static LONG deleteKey(HKEY key, LPCWSTR subKey, bool tree) {
  std::lock_guard<std::recursive_mutex> lock(reg().mutex);
  int root;
  std::vector<std::wstring> path;
  if (!keyPath(key, root, path)) return ERROR_INVALID_HANDLE;
  splitSubKey(subKey, path);
  if (path.empty()) {
    if (!tree) return ERROR_ACCESS_DENIED;  // a root cannot be deleted
  }
  Node* target = resolve(root, path, false);
  if (!target) return ERROR_FILE_NOT_FOUND;
  if (tree && (!subKey || !*subKey)) {
    // Only what lies below key.
    target->children.clear();
    target->values.clear();
    reg().changed();
    return ERROR_SUCCESS;
  }
  if (!tree && !target->children.empty()) return ERROR_ACCESS_DENIED;
  std::vector<std::wstring> parentPath(path.begin(), path.end() - 1);
  Node* parent = resolve(root, parentPath, false);
  parent->children.erase(fold(path.back()));
  reg().changed();
  return ERROR_SUCCESS;
}

LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
  if (!subKey) return ERROR_INVALID_PARAMETER;
  return deleteKey(key, subKey, false);
}

LONG RegDeleteTreeW(HKEY key, LPCWSTR subKey) { return deleteKey(key, subKey, true); }

DWORD SHDeleteKeyW(HKEY key, LPCWSTR subKey) {
  if (!subKey || !*subKey) return ERROR_INVALID_PARAMETER;
  return DWORD(deleteKey(key, subKey, true));
}

static LONG copyName(const std::wstring& s, LPWSTR out, LPDWORD cch) {
  if (!out || !cch) return ERROR_INVALID_PARAMETER;
  if (*cch <= s.size()) {
    *cch = DWORD(s.size() + 1);
    return ERROR_MORE_DATA;
  }
  std::wmemcpy(out, s.c_str(), s.size() + 1);
  *cch = DWORD(s.size());
  return ERROR_SUCCESS;
}

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD cchName, LPDWORD, LPWSTR keyClass, LPDWORD cchClass,
                   FILETIME* lastWrite) {
  std::lock_guard<std::recursive_mutex> lock(reg().mutex);
  LONG err;
  Node* n = nodeOf(key, err);
  if (!n) return err;
  if (index >= n->children.size()) return ERROR_NO_MORE_ITEMS;
  auto it = n->children.begin();
  std::advance(it, index);
  if (keyClass && cchClass && *cchClass) keyClass[0] = 0;
  if (cchClass) *cchClass = 0;
  if (lastWrite) *lastWrite = FILETIME{0, 0};
  return copyName(it->second->name, name, cchName);
}

LONG RegEnumKeyW(HKEY key, DWORD index, LPWSTR name, DWORD cchName) {
  DWORD cch = cchName;
  return RegEnumKeyExW(key, index, name, &cch, nullptr, nullptr, nullptr, nullptr);
}

LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD cchValueName, LPDWORD, LPDWORD type, LPBYTE data,
                   LPDWORD cbData) {
  std::lock_guard<std::recursive_mutex> lock(reg().mutex);
  LONG err;
  Node* n = nodeOf(key, err);
  if (!n) return err;
  if (index >= n->values.size()) return ERROR_NO_MORE_ITEMS;
  const Value& v = n->values[index];
  LONG r = copyName(v.name, valueName, cchValueName);
  if (r != ERROR_SUCCESS) return r;
  if (type) *type = v.type;
  DWORD size = DWORD(v.data.size());
  if (data) {
    if (!cbData) return ERROR_INVALID_PARAMETER;
    if (*cbData < size) {
      *cbData = size;
      return ERROR_MORE_DATA;
    }
    if (size) std::memcpy(data, v.data.data(), size);
  }
  if (cbData) *cbData = size;
  return ERROR_SUCCESS;
}

LONG RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD cchClass, LPDWORD, LPDWORD subKeys, LPDWORD maxSubKeyLen,
                      LPDWORD maxClassLen, LPDWORD values, LPDWORD maxValueNameLen, LPDWORD maxValueLen,
                      LPDWORD securityDescriptor, FILETIME* lastWrite) {
  std::lock_guard<std::recursive_mutex> lock(reg().mutex);
  LONG err;
  Node* n = nodeOf(key, err);
  if (!n) return err;
  if (keyClass && cchClass && *cchClass) keyClass[0] = 0;
  if (cchClass) *cchClass = 0;
  if (subKeys) *subKeys = DWORD(n->children.size());
  if (maxSubKeyLen) {
    DWORD m = 0;
    for (auto& c : n->children) m = std::max<DWORD>(m, DWORD(c.second->name.size()));
    *maxSubKeyLen = m;
  }
  if (maxClassLen) *maxClassLen = 0;
  if (values) *values = DWORD(n->values.size());
  if (maxValueNameLen || maxValueLen) {
    DWORD mn = 0, mv = 0;
    for (auto& v : n->values) {
      mn = std::max<DWORD>(mn, DWORD(v.name.size()));
      mv = std::max<DWORD>(mv, DWORD(v.data.size()));
    }
    if (maxValueNameLen) *maxValueNameLen = mn;
    if (maxValueLen) *maxValueLen = mv;
  }
  if (securityDescriptor) *securityDescriptor = 0;
  if (lastWrite) *lastWrite = FILETIME{0, 0};
  return ERROR_SUCCESS;
}
