// The command manager of draftwork.hxm: registers the module's commands on
// the SDK command stack, runs a command each time the host invokes it, and
// owns the running command objects, filed per document while they run.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "EdCommandStack.h"
#include "HxApDocManager.h"
#include "OdString.h"

class RxCommand;

typedef RxCommand* (*RxCommandFactory)();

class RxCmdManager : public HxApDocManagerReactor {
 public:
  // The module-wide instance (null outside start-up and unload).
  static RxCmdManager* instance() { return s_pInstance; }

  RxCmdManager();
  ~RxCmdManager() override;

  // The manager lives on the SDK heap.
  static void* operator new(size_t size);
  static void operator delete(void* p);

  // Registers one command; 3 (invalid input) for a null factory, else the
  // command stack's result. Only commands the stack took are remembered,
  // to be removed again by the destructor.
  OdResult addCommand(RxCommandFactory factory, OdEdCommandFunction entry, const wchar_t* group,
                      const wchar_t* globalName, const wchar_t* localName, OdUInt32 flags);
  // Creates, files, executes, takes off and destroys one command object.
  // A command that ends by an exception is taken off its list and
  // destroyed as well, and ends as failed in the host (hxedCommandFailed):
  // the exception never leaves the module.
  static void runCommand(RxCommandFactory factory);
  // Files an object under the current document / takes it off whichever
  // document's list holds it, without destroying it.
  void pushCommand(RxCommand* command);
  void popCommand(RxCommand* command);
  // The newest command object filed under the current document, or null.
  RxCommand* currentCommand() const;

  const std::vector<std::pair<OdString, OdString>>& registeredNames() const { return m_names; }
  size_t runningCount() const;

 private:
  static RxCmdManager* s_pInstance;
  std::vector<std::pair<OdString, OdString>> m_names;
  std::map<HxApDocument*, std::vector<RxCommand*>> m_running;
};
