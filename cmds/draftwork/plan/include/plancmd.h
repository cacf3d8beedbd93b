// PLAN: the plan view of the current UCS, a saved UCS or the world, fitted
// to the drawing extents; its UCS branch lists saved coordinate systems.
#pragma once

#include "DbUCSTable.h"
#include "RxCommand.h"

class PlanCmd : public RxCommand {
  DW_DECLARE_COMMAND(PlanCmd)
 public:
  OdUInt32 commandFlags() const override { return 0x10040; }
  const wchar_t* idString() const override { return L"PLANCMD"; }
  int execute() override;

  // The saved UCS of that name in the current drawing, open for read, or null.
  static OdDbUCSTableRecordPtr findUcs(const OdString& name);
  // One saved UCS: its name, origin and axes in the current UCS.
  void listUcs(const OdDbUCSTableRecord* record);
  // The current UCS name and every saved UCS.
  void listAllUcs();

 private:
  void printCurrentUcsName();
};

// How an answer to the UCS name prompt reads: a name, the list request
// ("?", blanks around it allowed) or invalid (another use of "?").
enum class PlanUcsAnswer { kName, kList, kInvalid };
PlanUcsAnswer classifyPlanUcsAnswer(const OdString& answer);
