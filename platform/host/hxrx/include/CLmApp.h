// The host application object: the callback table that the automation
// server (entries 1 to 8) and the VBA hooks (entries 9 and 10) fill, and
// the host's VBA component, which the console does not have.
#pragma once

class CLmApp {
 public:
  static const int kCallbackCount = 11;  // entries 1 to 10 are used

  // A callback entry (null when unset or the index is outside 1..10).
  void* callback(int index) const;
  // Sets an entry; false for an index outside 1..10.
  bool setCallback(int index, void* function);
  template <class F>
  F callbackAs(int index) const {
    return reinterpret_cast<F>(callback(index));
  }

  // VBA: the state is negative while VBA does not run; starting it fails
  // in the console, so the state stays -1.
  int vbaState() const { return -1; }
  bool startVba() { return false; }
  // Runs a macro: a negative result (no VBA).
  int runMacro(const wchar_t*) { return -1; }
  void* visualBasicEditor() const { return nullptr; }
  bool showVisualBasicEditor() { return false; }
  void setMacroSecurityWarning(bool on) { m_macroWarning = on; }
  bool macroSecurityWarning() const { return m_macroWarning; }
  // Tells the host that options changed (after the options dialog).
  void optionsChanged() { ++m_optionsChanges; }
  int optionsChanges() const { return m_optionsChanges; }

  void reset();

 private:
  void* m_callbacks[kCallbackCount] = {};
  bool m_macroWarning = true;
  int m_optionsChanges = 0;
};

// The host application object (never null while the host runs).
CLmApp* gLmApp();
