#include "ModuleRegistry.h"

#include <algorithm>
#include <cwchar>
#include <map>

#include "CLmSystem.h"
#include "ResText.h"
#include "hxed.h"

namespace {

// Registrations happen while the module's static objects are made, in
// whatever order the linker chose: the tables are function-local statics
// and are sorted by slot or code when read.
std::map<int, DwModuleStep>& startTable() {
  static std::map<int, DwModuleStep> s_steps;
  return s_steps;
}

std::map<int, DwModuleStep>& unloadTable() {
  static std::map<int, DwModuleStep> s_steps;
  return s_steps;
}

std::vector<std::wstring>& refused() {
  static std::vector<std::wstring> s_refused;
  return s_refused;
}

bool doesSomething(const DwModuleStep& step) {
  switch (step.kind) {
    case DwStepKind::kCall: return step.call != nullptr;
    case DwStepKind::kService:
    case DwStepKind::kFunction:
    case DwStepKind::kStateVariable: return step.name && *step.name;
  }
  return false;
}

bool addStep(std::map<int, DwModuleStep>& table, const DwModuleStep& step, const wchar_t* direction) {
  if (!doesSomething(step)) return false;
  if (!table.emplace(step.slot, step).second) {
    refused().push_back(std::wstring(direction) + L" slot " + std::to_wstring(step.slot) + L": " +
                        (step.name ? step.name : L"?"));
    return false;
  }
  return true;
}

std::vector<DwModuleStep> inOrder(const std::map<int, DwModuleStep>& table) {
  std::vector<DwModuleStep> steps;
  steps.reserve(table.size());
  for (const auto& e : table) steps.push_back(e.second);
  return steps;
}

struct LispEntry {
  std::wstring name;
  DwLispFunction function;
};

std::map<short, LispEntry>& lispEntries() {
  static std::map<short, LispEntry> s_entries;
  return s_entries;
}

// The table handed out: rebuilt when a registration changed the entries.
std::vector<DwLispRow>& lispTable() {
  static std::vector<DwLispRow> s_rows;
  return s_rows;
}

}  // namespace

bool registerStartStep(const DwModuleStep& step) { return addStep(startTable(), step, L"start-up"); }

bool registerUnloadStep(const DwModuleStep& step) { return addStep(unloadTable(), step, L"unload"); }

std::vector<DwModuleStep> startSteps() { return inOrder(startTable()); }

std::vector<DwModuleStep> unloadSteps() { return inOrder(unloadTable()); }

const std::vector<std::wstring>& refusedModuleSteps() { return refused(); }

void runStartSteps() {
  // A step refused at registration means a wrong build: say so at once,
  // or the module would start without it unnoticed.
  for (const std::wstring& r : refused()) hxutPrintf(L"\nA step of draftwork.hxm was refused, its slot is taken: %s\n", r.c_str());
  CLmSystem* sys = CLmSystem::instance();
  CLmFunctionTable* functions = sys ? sys->functionTable() : nullptr;
  for (const DwModuleStep& step : startSteps()) {
    switch (step.kind) {
      case DwStepKind::kCall: step.call(); break;
      case DwStepKind::kService:
        if (sys && step.makeService) sys->registerService(step.name, step.makeService());
        break;
      case DwStepKind::kFunction:
        if (functions) functions->add(step.name, step.function);
        break;
      case DwStepKind::kStateVariable:
        if (sys && step.stateValue) sys->registerSysVar(step.name, step.stateValue);
        break;
    }
  }
}

void runUnloadSteps() {
  for (const DwModuleStep& step : unloadSteps()) {
    // The host's registry may go before the module does.
    CLmSystem* sys = CLmSystem::instance();
    switch (step.kind) {
      case DwStepKind::kCall: step.call(); break;
      case DwStepKind::kService:
        if (sys) {
          // Every service this module made is freed with its removal.
          CLmUnknown* service = sys->getService(step.name);
          sys->removeService(step.name);
          delete service;
        }
        break;
      case DwStepKind::kFunction:
        if (sys) sys->functionTable()->remove(step.name);
        break;
      case DwStepKind::kStateVariable:
        if (sys) sys->removeSysVar(step.name);
        break;
    }
  }
}

bool registerLispFunction(short code, const wchar_t* name, DwLispFunction function) {
  if (code < 0 || !name || !*name || !function) return false;
  auto& entries = lispEntries();
  for (const auto& e : entries)
    if (e.second.name == name) return false;
  if (!entries.emplace(code, LispEntry{name, function}).second) return false;
  lispTable().clear();
  return true;
}

const DwLispRow* draftworkLispTable() {
  auto& rows = lispTable();
  if (rows.empty()) {
    for (const auto& e : lispEntries()) rows.push_back(DwLispRow{e.second.name.c_str(), e.second.function, e.first});
    rows.push_back(DwLispRow{nullptr, nullptr, -1});
  }
  return rows.data();
}

void printLispRequestError() {
  hxutPrintf(L"%s", ResText(52245, L"; 错误: ").load());
  hxutPrintf(L"%s", ResText(52244, L"ADS 请求错误").load());
}
