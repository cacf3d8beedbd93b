// U, UNDO, REDO and MREDO: step the working drawing's undo history back and
// forth, keep the undo control modes in UNDOCTL, open and close undo
// groups, set marks and undo back to a mark. The history belongs to the
// database; the commands drive it, keep UNDOCTL in step with the user's
// choices, tell the editor's reactors and refresh the host.
#pragma once

#include "OdaCommon.h"

class OdDbDatabase;

// Prompt states of UNDO.
enum UndoPromptState {
  kUndoLeave = 0,        // the command ends
  kUndoFinished = 1,     // done
  kUndoAskNumber = 2,    // number of operations or an option
  kUndoAskAuto = 3,      // the Auto mode
  kUndoAskControl = 4,   // the Control option
  kUndoAskCombine = 5,   // whether zoom and pan are combined
  kUndoAskLayer = 6      // whether layer dialog operations are combined
};

// UNDO for one run.
class CLmCmdUndo {
 public:
  explicit CLmCmdUndo(OdDbDatabase* db);
  virtual ~CLmCmdUndo() = default;

  // The prompt loop.
  void run();
  // State 2 and state 3; each answers the next state.
  int askStepsOrOption();
  int askAutoMode();
  // Writes UNDOCTL (clearing the history first when undo goes off); the
  // setting itself never becomes an undo step.
  void storeUndoCtl(OdInt16 value);

  OdInt16 undoCtl() const { return m_undoCtl; }

 private:
  int askControl();
  int askYesNo(OdInt16 bit, const wchar_t* prompt, int sameState);
  int undoNumber(int count);
  int undoBack();
  void showSettings();

  OdInt16 m_undoCtl;
  int m_state;
  OdDbDatabase* m_db;
};

// MREDO for one run.
class CLmCmdMRedo {
 public:
  explicit CLmCmdMRedo(OdDbDatabase* db) : m_db(db) {}
  virtual ~CLmCmdMRedo() = default;
  void run();

 private:
  OdInt32 m_count = 1;   // -1: everything
  bool m_last = false;
  int m_state = 2;       // 0 leave, 1 redo now, 2 ask
  OdDbDatabase* m_db;
};

// The undo number and control notifications to the editor's reactors.
void fireUndoNumber(int count);
void fireUndoControl(int option);

// The command functions.
void hxmdCmdU();
void hxmdCmdUndo();
void hxmdCmdRedo();
void hxmdCmdMredo();
