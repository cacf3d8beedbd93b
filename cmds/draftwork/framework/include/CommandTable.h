// The command table of draftwork.hxm: every interactive command of the
// module registered on the SDK command stack in the group
// "HXAD_COMMAND_GROUP" with its global name, its localized name (loaded
// from the keyword library by id, with a compiled default) and its flags.
//
// A row names its command by the id string of the command class; aliases
// share it, and so share the factory and the entry function. A family
// builds a command by registering its class under that id string
// (DW_DEFINE_COMMAND_ENTRY in the family's source); a row whose command no
// family registered runs an object that says the command is not available
// yet.
#pragma once

#include <cstddef>

#include "EdCommandStack.h"
#include "RxCmdManager.h"

struct DwCommandRow {
  const wchar_t* globalName;
  int localNameId;             // 0: the localized name is the default itself
  const wchar_t* localDefault;
  OdUInt32 flags;
  const wchar_t* commandId;    // id string of the command class
};

// Row macro of the table (the build gathers the localized defaults into
// the keyword library from it).
#define DW_CMD(global, id, local, flags, command) DwCommandRow{global, id, local, flags, command}

// The whole table in registration order: the first row, the main block,
// the further block.
const DwCommandRow* draftworkCommandRows(size_t* count);
// The 33 names of other modules removed from the group after registration.
const wchar_t* const* overriddenCommandNames(size_t* count);

// Factory and entry function of a command, by the id string of its class.
struct DwCommandFns {
  RxCommandFactory factory;
  OdEdCommandFunction entry;
};
// A built command family declares its command classes here (through
// DW_DEFINE_COMMAND_ENTRY); false for an id registered twice.
bool registerBuiltCommand(const wchar_t* commandId, DwCommandFns fns);
// Whether a family registered the command class of that id string.
bool isBuiltCommand(const wchar_t* commandId);
// The functions a row uses: the built command's, else those of the
// not-available object of the first row naming the id; null functions for
// an id no row names.
DwCommandFns commandFunctions(const wchar_t* commandId);
// What a command that is not built yet prints: "\nNAME: this command is
// not available yet.\n".
void printCommandNotBuilt(const wchar_t* commandName);

// Registers the table with the command manager, then removes the
// overridden names from the group.
void registerDraftworkCommands();
void removeOverriddenCommands();

// For a command class: its factory and entry function, registered before
// start-up as a built command. Write it once in the family's source that
// defines the class:
//
//   DW_DEFINE_COMMAND_ENTRY(CHxConvertCmd, L"CONVERTCMD")
#define DW_DEFINE_COMMAND_ENTRY(ClassName, commandId)                                      \
  namespace {                                                                              \
  RxCommand* ClassName##_factory() { return new ClassName(); }                             \
  void ClassName##_entry() { RxCmdManager::runCommand(&ClassName##_factory); }             \
  const bool ClassName##_registered =                                                      \
      registerBuiltCommand(commandId, DwCommandFns{&ClassName##_factory, &ClassName##_entry}); \
  }
