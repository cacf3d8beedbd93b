// Self-registration of what a command family adds to draftwork.hxm: its
// start-up and unload steps, the services, published functions and
// computed state variables it makes, and its LISP functions. A family
// writes the registration beside its own code; the module assembly finds
// everything here and runs it in the order of ModuleSteps.h, so adding to
// the module edits only the family's own files.
//
//   DW_ON_START(kStartHatchWatchers, attachHatchWatchers)
//   DW_ON_UNLOAD(kUnloadHatchWatchers, detachHatchWatchers)
//   DW_DEFINE_SERVICE(L"CLmTableService", CLmTableServiceImpl, kStartServices + 3, kUnloadServices + 1)
//   DW_DEFINE_FUNCTION(L"CreateBoundaryFun", createBoundaryService, kStartFunctions + 2, kUnloadFunctions + 2)
//   DW_DEFINE_STATE_VARIABLE(L"TPSTATE", toolPaletteStateValue, kStartStateVariables, kUnloadStateVariables + 3)
//   DW_DEFINE_LISP_FUNCTION(0, L"CAL", lispCal)
//
// Commands register with DW_DEFINE_COMMAND_ENTRY (CommandTable.h).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ModuleSteps.h"
#include "resbuf.h"

class CLmUnknown;

// ---- start-up and unload steps ---------------------------------------------

enum class DwStepKind { kCall, kService, kFunction, kStateVariable };

struct DwModuleStep {
  int slot = 0;
  DwStepKind kind = DwStepKind::kCall;
  const wchar_t* name = nullptr;  // what the step is (a service or function key, a variable)
  void (*call)() = nullptr;                  // kCall
  CLmUnknown* (*makeService)() = nullptr;    // kService, start-up
  void* function = nullptr;                  // kFunction, start-up
  resbuf* (*stateValue)() = nullptr;         // kStateVariable, start-up
};

// Adds a step to the start-up or the unload; false (and nothing added)
// when its slot is taken already or the step does nothing.
bool registerStartStep(const DwModuleStep& step);
bool registerUnloadStep(const DwModuleStep& step);

// The registered steps in the order they run.
std::vector<DwModuleStep> startSteps();
std::vector<DwModuleStep> unloadSteps();
// Registrations refused because their slot was taken (a wrong build).
const std::vector<std::wstring>& refusedModuleSteps();

// Runs the steps; the unload frees each service it removes.
void runStartSteps();
void runUnloadSteps();

// ---- LISP functions --------------------------------------------------------

typedef int (*DwLispFunction)(resbuf* args);

struct DwLispRow {
  const wchar_t* name;
  DwLispFunction function;
  short code;  // the function code the application object defines it with
};

// Registers a LISP function under its function code (its row in the
// module's table); false when the code or the name is taken.
bool registerLispFunction(short code, const wchar_t* name, DwLispFunction function);
// The table in code order, ended by a row with a null name.
const DwLispRow* draftworkLispTable();

// Prints the request error of the module's LISP functions: "; 错误: "
// then "ADS 请求错误".
void printLispRequestError();

// ---- registration macros -----------------------------------------------------

#define DW_REG_CAT2(a, b) a##b
#define DW_REG_CAT(a, b) DW_REG_CAT2(a, b)
#define DW_REG_NAME(prefix) DW_REG_CAT(prefix, __COUNTER__)

#define DW_ON_START(slot_, fn_)                                                                        \
  namespace {                                                                                          \
  [[maybe_unused]] const bool DW_REG_NAME(dwStart_) = registerStartStep([] {                           \
    DwModuleStep s; s.slot = (slot_); s.name = L## #fn_; s.call = [] { fn_(); }; return s; }());       \
  }

#define DW_ON_UNLOAD(slot_, fn_)                                                                       \
  namespace {                                                                                          \
  [[maybe_unused]] const bool DW_REG_NAME(dwUnload_) = registerUnloadStep([] {                         \
    DwModuleStep s; s.slot = (slot_); s.name = L## #fn_; s.call = [] { fn_(); }; return s; }());       \
  }

// A service made with new at start-up and published under name_; the
// unload removes it and deletes it.
#define DW_DEFINE_SERVICE(name_, Class_, startSlot_, unloadSlot_)                                      \
  namespace {                                                                                          \
  [[maybe_unused]] const bool DW_REG_NAME(dwService_) = registerStartStep([] {                         \
    DwModuleStep s; s.slot = (startSlot_); s.kind = DwStepKind::kService; s.name = name_;              \
    s.makeService = []() -> CLmUnknown* { return new Class_(); }; return s; }());                     \
  [[maybe_unused]] const bool DW_REG_NAME(dwService_) = registerUnloadStep([] {                        \
    DwModuleStep s; s.slot = (unloadSlot_); s.kind = DwStepKind::kService; s.name = name_;             \
    return s; }());                                                                                    \
  }

// A function published in the host's function table under name_.
#define DW_DEFINE_FUNCTION(name_, fn_, startSlot_, unloadSlot_)                                        \
  namespace {                                                                                          \
  [[maybe_unused]] const bool DW_REG_NAME(dwFunction_) = registerStartStep([] {                        \
    DwModuleStep s; s.slot = (startSlot_); s.kind = DwStepKind::kFunction; s.name = name_;             \
    s.function = reinterpret_cast<void*>(&fn_); return s; }());                                        \
  [[maybe_unused]] const bool DW_REG_NAME(dwFunction_) = registerUnloadStep([] {                       \
    DwModuleStep s; s.slot = (unloadSlot_); s.kind = DwStepKind::kFunction; s.name = name_;            \
    return s; }());                                                                                    \
  }

// A computed system variable answered by fn_.
#define DW_DEFINE_STATE_VARIABLE(name_, fn_, startSlot_, unloadSlot_)                                  \
  namespace {                                                                                          \
  [[maybe_unused]] const bool DW_REG_NAME(dwVariable_) = registerStartStep([] {                        \
    DwModuleStep s; s.slot = (startSlot_); s.kind = DwStepKind::kStateVariable; s.name = name_;        \
    s.stateValue = &fn_; return s; }());                                                               \
  [[maybe_unused]] const bool DW_REG_NAME(dwVariable_) = registerUnloadStep([] {                       \
    DwModuleStep s; s.slot = (unloadSlot_); s.kind = DwStepKind::kStateVariable; s.name = name_;       \
    return s; }());                                                                                    \
  }

// A run-time class derived from OdDbObject, registered at start-up when it
// is missing and taken away at unload (the using file includes DbObject.h).
#define DW_DEFINE_OBJECT_CLASS(Class_, startSlot_, unloadSlot_)                                        \
  namespace {                                                                                          \
  [[maybe_unused]] const bool DW_REG_NAME(dwClass_) = registerStartStep([] {                           \
    DwModuleStep s; s.slot = (startSlot_); s.name = L## #Class_;                                       \
    s.call = [] { if (!OdDbObject::desc()) OdDbObject::rxInit(); if (!Class_::desc()) Class_::rxInit(); }; \
    return s; }());                                                                                    \
  [[maybe_unused]] const bool DW_REG_NAME(dwClass_) = registerUnloadStep([] {                          \
    DwModuleStep s; s.slot = (unloadSlot_); s.name = L## #Class_;                                      \
    s.call = [] { if (Class_::desc()) Class_::rxUninit(); }; return s; }());                           \
  }

// A LISP function under its function code (its row of the module's table).
#define DW_DEFINE_LISP_FUNCTION(code_, name_, fn_)                                                     \
  namespace {                                                                                          \
  [[maybe_unused]] const bool DW_REG_NAME(dwLisp_) = registerLispFunction(code_, name_, &fn_);         \
  }
