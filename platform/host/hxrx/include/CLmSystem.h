// The host's registry object: named services, named functions and objects,
// computed system variables, the palette-set list and the application-wide
// settings and hooks that modules reach through CLmSystem::instance().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resbuf.h"

// Root of every service interface published in the registry. The registry
// keeps pointers only: the publishing module deletes its own objects.
class CLmUnknown {
 public:
  virtual ~CLmUnknown() = default;
};

// Named function and object pointers, keyed by wide strings.
class CLmFunctionTable {
 public:
  bool has(const wchar_t* key) const;
  // Registers (or replaces) a pointer; false for a null or empty key.
  bool add(const wchar_t* key, void* pointer);
  // False when absent.
  bool remove(const wchar_t* key);
  // Fills out with the pointer; leaves out null and answers false when the
  // key is absent.
  bool get(const wchar_t* key, void*& out) const;
  template <class T>
  bool get(const wchar_t* key, T*& out) const {
    void* p = nullptr;
    bool ok = get(key, p);
    out = reinterpret_cast<T*>(p);
    return ok;
  }
  size_t size() const;

 private:
  std::vector<std::pair<std::wstring, void*>> m_items;
};

// The script runner the document manager hands out: runs a file of
// command-line input, restarts it, stops and resumes it.
class CLmScriptRunner {
 public:
  virtual ~CLmScriptRunner() = default;
  virtual bool run(const wchar_t* path) = 0;
  virtual bool restart() = 0;
  virtual void stop() = 0;
  virtual void resume() = 0;
  virtual bool isRunning() const = 0;
};

class CLmPlotStyleService;
class CLmGsService;

// What the host knows of one application file it loaded.
struct CLmAppRecord {
  std::wstring path;
  bool loaded = false;
  int kind = 0;  // 0 for the files of the application loader
};

// The host's application loader: module files and LISP files loaded on
// request (APPLOAD, the startup suite), with the list of what is loaded.
class CLmAppLoader {
 public:
  virtual ~CLmAppLoader() = default;
  // Loads every file; afterwards the list holds the files that loaded.
  virtual void loadApps(std::vector<std::wstring>& files) = 0;
  // Unloads every file; afterwards the list holds the files that unloaded.
  virtual void unloadApps(std::vector<std::wstring>& files) = 0;
  // The names of the loaded applications and the record of one.
  virtual std::vector<std::wstring> appNames() const = 0;
  virtual bool appRecord(const std::wstring& name, CLmAppRecord& record) const = 0;
  // The LISP files the interpreter loaded, and a text it evaluates.
  virtual int lispFileCount() const = 0;
  virtual std::wstring lispFileAt(int index) const = 0;
  virtual bool evaluateLisp(const wchar_t* text) = 0;
  // Application kinds the host does not load ("HXM", "LSP" ... in one
  // text); empty when it loads every kind.
  virtual std::wstring appTypeExclusion() const { return std::wstring(); }
};

// Services that the general command library publishes in the registry:
// the slide service ("CLmSlide") and the options service ("CLmOptions").
// Their operations come with the commands that use them.
class CLmSlide {
 public:
  virtual ~CLmSlide() = default;
};
class CLmOptions {
 public:
  virtual ~CLmOptions() = default;
};

// The in-place text editor the host edits text objects with; a module
// installs one in the host's slot and deletes it when it unloads.
class CLmTextEditor {
 public:
  virtual ~CLmTextEditor() = default;
};

// The in-place table editor the host edits table cells with: the table
// being edited, the selected cell range and the paste state, which the
// clipboard commands read; a module installs one in the host's slot.
class CLmTableEditor {
 public:
  virtual ~CLmTableEditor() = default;
  // Closes the cell window when one is open and ends the editing: the cell
  // range becomes empty.
  virtual void endEdit() { setCellRange(-1, -1, -1, -1); }
  // The table's object id as an old id (0: none).
  OdUInt32 tableId() const { return m_tableId; }
  void setTableId(OdUInt32 id) { m_tableId = id; }
  // The selected cells: top row, left column, bottom row, right column
  // (-1: none).
  void cellRange(int& top, int& left, int& bottom, int& right) const {
    top = m_range[0];
    left = m_range[1];
    bottom = m_range[2];
    right = m_range[3];
  }
  void setCellRange(int top, int left, int bottom, int right) {
    m_range[0] = top;
    m_range[1] = left;
    m_range[2] = bottom;
    m_range[3] = right;
  }
  // Set by a paste into cells whose data comes from a table copy.
  unsigned char pasteFromTableCopy = 0;

 private:
  OdUInt32 m_tableId = 0;
  int m_range[4] = {-1, -1, -1, -1};
};

class CLmScriptService {
 public:
  virtual ~CLmScriptService() = default;
  virtual CLmScriptRunner* currentRunner() = 0;
};

// Answers a message box: (caption, text, Windows message-box type) → the
// button id pressed. The console installs one that prints and answers the
// default button; tests install their own.
typedef std::function<int(const wchar_t* caption, const wchar_t* text, unsigned int type)> CLmMessageBoxHandler;

class CLmSystem {
 public:
  // The host's instance; null before the host is up and after it has shut
  // down (see hxrxStartup/hxrxShutdown).
  static CLmSystem* instance();

  // Service table: one object per interface name.
  bool registerService(const wchar_t* interfaceName, CLmUnknown* service);
  CLmUnknown* getService(const wchar_t* interfaceName) const;
  bool removeService(const wchar_t* interfaceName);
  template <class T>
  T* service(const wchar_t* interfaceName) const {
    return dynamic_cast<T*>(getService(interfaceName));
  }

  // Function table (never null while the host is up).
  CLmFunctionTable* functionTable() { return &m_functions; }

  // Computed system variables: the callback answers a new result buffer
  // (owned by the caller) with the variable's current value.
  typedef resbuf* (*SysVarCallback)();
  bool registerSysVar(const wchar_t* name, SysVarCallback callback);
  bool removeSysVar(const wchar_t* name);
  SysVarCallback sysVarCallback(const wchar_t* name) const;

  // Palette sets of the modules: add (flag 1) or remove (flag 0).
  void paletteSet(void* paletteSet, int add);
  const std::vector<void*>& paletteSets() const { return m_paletteSets; }

  // In-place editor slots (the registry keeps the pointers only).
  CLmTextEditor* textEditor() const { return m_textEditor; }
  void setTextEditor(CLmTextEditor* editor) { m_textEditor = editor; }
  CLmTableEditor* tableEditor() const { return m_tableEditor; }
  void setTableEditor(CLmTableEditor* editor) { m_tableEditor = editor; }

  // Resource module for dialogs, menus and icons; answers the previous one.
  void* setResourceModule(void* module);
  void* resourceModule() const { return m_resourceModule; }
  // The same around code that loads a module's resources: push makes the
  // module current, pop restores the one current before the last push
  // (nothing when no push is open).
  void pushResourceModule(void* module);
  void popResourceModule();

  // Application information.
  const wchar_t* title() const { return L"hxad"; }
  const wchar_t* productName() const { return L"hxad"; }
  const wchar_t* editionName() const { return L"Standard"; }
  const wchar_t* versionText() const { return L"1.0"; }
  // The notices the about box shows.
  const wchar_t* copyrightText() const { return L"Built from its own sources."; }
  const wchar_t* licenceText() const { return L"For use as its licence allows."; }
  // The profile's registry key below HKEY_CURRENT_USER.
  std::wstring productKey() const;
  std::wstring profileName() const;

  // Profile settings of a named section ("General", ...).
  std::wstring getProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* defaultValue) const;
  int getProfileInt(const wchar_t* section, const wchar_t* key, int defaultValue) const;
  bool writeProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* value);
  bool writeProfileInt(const wchar_t* section, const wchar_t* key, int value);

  // User interface.
  int messageBox(const wchar_t* caption, const wchar_t* text, unsigned int type);
  CLmMessageBoxHandler setMessageBoxHandler(CLmMessageBoxHandler handler);
  void showCommandLine(bool show) { m_commandLineShown = show; }
  bool isCommandLineShown() const { return m_commandLineShown; }
  // Asks the application to end once the current input is done.
  void quitApplication() { m_quitRequested = true; }
  bool isQuitRequested() const { return m_quitRequested; }
  void clearQuitRequest() { m_quitRequested = false; }
  // Tells the user that quitting stopped (a drawing was kept open).
  void quitAbandoned();
  int quitsAbandoned() const { return m_quitsAbandoned; }
  // The clean-screen controller: whether the clean screen (the drawing
  // without toolbars and palettes) is on.
  bool isCleanScreenOn() const { return m_cleanScreen; }
  void setCleanScreen(bool on) { m_cleanScreen = on; }

  // The application loader (set by the editor library); null without one.
  CLmAppLoader* appLoader() const { return m_appLoader; }
  void setAppLoader(CLmAppLoader* loader) { m_appLoader = loader; }

  // Script service of the document manager (set by the editor library).
  CLmScriptService* scriptService() const { return m_scriptService; }
  void setScriptService(CLmScriptService* service) { m_scriptService = service; }

  // The graphics service the graphics library installs while it is loaded
  // (CLmGsService.h); null without one. The registry keeps the pointer
  // only: the graphics library deletes its own service.
  CLmGsService* gsService() const { return m_gsService; }
  void setGsService(CLmGsService* service) { m_gsService = service; }

  // The plot-style service (CLmPlotStyles.h): the table list of the
  // plot-style folders and the table loader. Never null.
  CLmPlotStyleService* plotStyleService();

  // Hook slots: update hooks 0..2 and start-up-suite callbacks 0..1.
  typedef void (*Hook)();
  bool setUpdateHook(int index, Hook hook);
  Hook updateHook(int index) const;
  bool setStartupCallback(int index, Hook hook);
  Hook startupCallback(int index) const;

  // Empties every table (the host's shutdown, and tests).
  void reset();

 private:
  std::vector<std::pair<std::wstring, CLmUnknown*>> m_services;
  CLmFunctionTable m_functions;
  std::vector<std::pair<std::wstring, SysVarCallback>> m_sysVars;
  std::vector<void*> m_paletteSets;
  CLmTextEditor* m_textEditor = nullptr;
  CLmTableEditor* m_tableEditor = nullptr;
  void* m_resourceModule = nullptr;
  std::vector<void*> m_resourceStack;
  CLmMessageBoxHandler m_messageBox;
  bool m_commandLineShown = true;
  bool m_quitRequested = false;
  int m_quitsAbandoned = 0;
  bool m_cleanScreen = false;
  CLmScriptService* m_scriptService = nullptr;
  CLmAppLoader* m_appLoader = nullptr;
  CLmGsService* m_gsService = nullptr;
  std::shared_ptr<CLmPlotStyleService> m_plotStyles;
  Hook m_updateHooks[3] = {};
  Hook m_startupCallbacks[2] = {};
};

// Brings the registry up and down; the host calls these at start and exit.
// instance() answers the object between the two (it comes up on first use
// as well, so libraries used without the console find it).
void hxrxStartup();
void hxrxShutdown();

// Windows message-box types and answers used by the host.
enum : unsigned int {
  kHxMbOk = 0x0,
  kHxMbOkCancel = 0x1,
  kHxMbAbortRetryIgnore = 0x2,
  kHxMbYesNoCancel = 0x3,
  kHxMbYesNo = 0x4,
  kHxMbRetryCancel = 0x5,
  kHxMbDefButton2 = 0x100,
  kHxMbDefButton3 = 0x200
};
enum { kHxIdOk = 1, kHxIdCancel = 2, kHxIdAbort = 3, kHxIdRetry = 4, kHxIdIgnore = 5, kHxIdYes = 6, kHxIdNo = 7 };
// The button a message box of this type answers by default.
int hxrxDefaultButton(unsigned int type);
