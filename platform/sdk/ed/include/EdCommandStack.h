// The SDK's command stack: the registry of commands the host can run.
#pragma once

#include "RxObject.h"
#include "SmartPtr.h"

// Command flags handed to the command stack with each command.
enum OdEdCommandFlags : OdUInt32 {
  kCmdModal = 0,
  kCmdTransparent = 1,
  kCmdUsePickSet = 2,
  kCmdRedraw = 4,
  kCmdNoPerspective = 8,
  kCmdNoMultiple = 16,
  kCmdNoTileMode = 32,
  kCmdNoPaperSpace = 64,
  kCmdPlotOnly = 128,
  kCmdNoOem = 256,
  kCmdUndefined = 512,
  kCmdInProgress = 1024,
  kCmdDefun = 2048,
  kCmdNoNewStack = 65536,
  kCmdNoInternalLock = 131072,
  kCmdDocReadLock = 524288,
  kCmdDocExclusiveLock = 1048576,
  kCmdSession = 2097152,
  kCmdInterruptible = 4194304,
  kCmdNoHistory = 8388608,
  kCmdNoUndoMarker = 16777216,
  kCmdNoBlockEditor = 33554432,
  kCmdNoActionRecording = 67108864,
  kCmdActionMacro = 134217728
};

typedef void (*OdEdCommandFunction)();

// One registered command.
class OdEdCommand : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdEdCommand);

  virtual const OdString& groupName() const = 0;
  virtual const OdString& globalName() const = 0;
  virtual const OdString& localName() const = 0;
  virtual OdUInt32 flags() const = 0;
  virtual OdEdCommandFunction function() const = 0;
  virtual void* uiContext() const = 0;
  virtual int functionCode() const = 0;
  virtual void* resourceModule() const = 0;
  // Runs the command's function.
  virtual void execute() = 0;
};
typedef OdSmartPtr<OdEdCommand> OdEdCommandPtr;

class OdEdCommandIterator : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdEdCommandIterator);
  virtual bool done() const = 0;
  virtual void next() = 0;
  virtual OdEdCommandPtr command() const = 0;
};
typedef OdSmartPtr<OdEdCommandIterator> OdEdCommandIteratorPtr;

class OdEdCommandStackReactor {
 public:
  virtual ~OdEdCommandStackReactor() = default;
  virtual void commandAdded(OdEdCommand* pCommand) {}
  virtual void commandWillBeRemoved(OdEdCommand* pCommand) {}
  virtual void commandWillStart(OdEdCommand* pCommand) {}
  virtual void commandEnded(OdEdCommand* pCommand) {}
};

class OdEdCommandStack : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdEdCommandStack);

  // Registers a command. A global or local name already registered in any
  // group is refused with eDuplicateKey; empty names with eInvalidInput.
  virtual OdResult addCommand(const OdChar* groupName, const OdChar* globalName, const OdChar* localName,
                              OdUInt32 flags, OdEdCommandFunction function, void* uiContext = nullptr,
                              int functionCode = -1, void* resourceModule = nullptr,
                              OdEdCommand** ppCommand = nullptr) = 0;
  // Removes one command by group and global name; eKeyNotFound when absent.
  virtual OdResult removeCmd(const OdString& groupName, const OdString& globalName) = 0;
  // Removes every command of a group.
  virtual OdResult removeGroup(const OdString& groupName) = 0;
  // Finds a command by global or local name (case-insensitive). A leading
  // "_" asks for the global name only, a leading "." is ignored.
  virtual OdEdCommandPtr lookupCmd(const OdString& name) const = 0;
  virtual OdEdCommandPtr lookupCmd(const OdString& name, const OdString& groupName) const = 0;
  virtual OdEdCommandPtr lookupGlobalCmd(const OdString& globalName) const = 0;
  virtual OdEdCommandPtr lookupLocalCmd(const OdString& localName) const = 0;
  // Every command, in registration order.
  virtual OdEdCommandIteratorPtr newIterator() const = 0;
  // Every command of a group, in registration order.
  virtual OdEdCommandIteratorPtr newGroupIterator(const OdString& groupName) const = 0;
  virtual OdUInt32 numCommands() const = 0;

  // Runs a command found by name; eKeyNotFound when there is none.
  virtual OdResult executeCommand(const OdString& name) = 0;
  // The command running now (innermost), or null.
  virtual OdEdCommand* currentCommand() const = 0;

  virtual void addReactor(OdEdCommandStackReactor* pReactor) = 0;
  virtual void removeReactor(OdEdCommandStackReactor* pReactor) = 0;
};
typedef OdSmartPtr<OdEdCommandStack> OdEdCommandStackPtr;

// The process-wide command stack.
OdEdCommandStackPtr odedRegCmds();
