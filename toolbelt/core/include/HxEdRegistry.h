// Access to the host profile in the registry: the current profile's key,
// the fixed profile's key and the dialogs' key, subkeys, and typed values
// addressed by a value path ("Dialogs\\Options\\Width": subkeys, then the
// value name) relative to the accessor's key.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AtlStr.h"
#include "Win32Registry.h"

// Scope object kept by every accessor. The process locale is never changed
// here: text comparisons and case folding work on wide characters, so the
// guard has nothing to save or restore.
class CHxAutoSetLocale {
 public:
  CHxAutoSetLocale() = default;
  virtual ~CHxAutoSetLocale() = default;
  CHxAutoSetLocale(const CHxAutoSetLocale&) = delete;
  CHxAutoSetLocale& operator=(const CHxAutoSetLocale&) = delete;
};

class CHxEdRegistry {
 public:
  CHxEdRegistry();
  // Takes over the source's open key (the source no longer holds it).
  CHxEdRegistry(CHxEdRegistry& source);
  virtual ~CHxEdRegistry();

  static CHxEdRegistry REG_HKEY_CLASSES_ROOT();
  static CHxEdRegistry REG_HKEY_CURRENT_USER();
  static CHxEdRegistry REG_HKEY_LOCAL_MACHINE();
  static CHxEdRegistry REG_HKEY_USERS();
  static CHxEdRegistry REG_HKEY_CURRENT_CONFIG();

  // The current profile's key below HKEY_CURRENT_USER (created when
  // missing) into out; 0 or the system's error.
  static int GetCurrentProfileKey(CHxEdRegistry& out);
  static int GetCurrentProfileKeyEx(CHxEdRegistry& out);
  static int GetCurrentFixedProfileKey(CHxEdRegistry& out);
  // The current profile's name; empty when not found.
  static CString GetCurrentConfig();
  // The current profile's "Dialogs" key (created when missing).
  static CHxEdRegistry RegDialogSettingRoot();
  // The current profile's key path below HKEY_CURRENT_USER.
  static bool getRegProfileKey(CString& path);

  // Opens subkey below the root key (not below the open key).
  int open(const wchar_t* subkey);
  // Opens or creates subkey below the open key into out.
  int openSubKey(const wchar_t* subkey, CHxEdRegistry& out);
  int close();

  // Reads a text into buffer (size characters with the terminator); the
  // default when it cannot be read. A leading environment variable
  // ("%NAME%\\rest") is expanded. Never writes past size characters.
  wchar_t* GetValueS(const wchar_t* path, wchar_t* buffer, const wchar_t* defaultText, DWORD size);
  // Reads a text as it is stored; 1 when read, 0 (text unchanged) otherwise.
  int GetValueS(const wchar_t* path, CString& text);
  int GetValueI(const wchar_t* path, int defaultValue);
  DWORD GetValueDW(const wchar_t* path, DWORD defaultValue, DWORD minValue, DWORD maxValue);
  int GetValueB(const wchar_t* path, int defaultValue);
  double GetValueF(const wchar_t* path, double defaultValue);
  double GetValueD(const wchar_t* path, double defaultValue, DWORD size);

  // Writes; 0, the system's error, 2 or 3 for a path that does not split,
  // 13 for a null text.
  int SetValueS(const wchar_t* path, const wchar_t* text);
  int SetValueI(const wchar_t* path, int value);
  int SetValueB(const wchar_t* path, int value);
  int SetValueF(const wchar_t* path, double value);
  int SetValueD(const wchar_t* path, double value, DWORD size);

  LONG DeleteValue(const wchar_t* name);
  LONG DeleteSubKey(const wchar_t* name);

  HKEY key() const { return m_key; }
  HKEY root() const { return m_root; }
  const wchar_t* path() const { return m_path; }

 private:
  explicit CHxEdRegistry(HKEY predefined);
  CHxEdRegistry& operator=(CHxEdRegistry& source);

  int createSubKey(const wchar_t* subkey, HKEY& out);
  // Splits a value path: 0 valid, 2 an empty component before the value
  // name, 3 an empty path. Both results are new texts the caller frees.
  static int parseValuePath(const wchar_t* path, wchar_t*& valueName, wchar_t*& subkeyPath);
  // Reads a text value of key (REG_SZ or REG_EXPAND_SZ, terminated, fitting
  // in size characters); false otherwise.
  static bool readText(HKEY key, const wchar_t* valueName, wchar_t* buffer, DWORD size);
  void freePath();

  HKEY m_key = nullptr;
  DWORD m_viewFlags = 0;
  void* m_transaction = nullptr;
  HKEY m_root = nullptr;
  wchar_t* m_path = nullptr;
  CHxAutoSetLocale m_locale;
};

#pragma GCC visibility pop
