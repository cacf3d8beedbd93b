// The undo controller of a database: what the undo history holds, record
// by record, for the commands that walk it (UNDO with a number stops at a
// mark, MREDO counts what is left to redo).
//
// The history is a list of steps. A step begins with an undo record
// (OdDbDatabase::startUndoRecord) and takes every change until the next
// record begins. While an undo block is open (blockUndoRecording), records
// started inside it do not begin steps: they divide the block's step into
// sections, and an undo inside the open block takes back its last section only
// (a command's own undo option, or U inside an open BEgin group).
#pragma once

#include "OdString.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdDbDatabase;

class OdDbUndoController : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbUndoController);

  // Kinds of undo records.
  enum RecordKind {
    kNoRecord = 0,       // nothing to undo (or redo)
    kCommandRecord = 1,  // one command or operation
    kGroupRecord = 2,    // several records joined in an undo block (a BEgin group)
    kMarkRecord = 3      // a step that carries an undo mark (UNDO Mark)
  };

  // The kind and name of the record that OdDbDatabase::undo takes next.
  RecordKind nextUndoRecordKind(OdString& name) const;
  // The same for OdDbDatabase::redo.
  RecordKind nextRedoRecordKind(OdString& name) const;
  // Records that undo and redo can still take, one per call.
  int numUndoRecords() const;
  int numRedoRecords() const;
  // The database whose history this is; null once the database is gone.
  OdDbDatabase* database() const { return m_pDb; }

 protected:
  OdDbUndoController() = default;

 private:
  friend class OdDbDatabase;
  OdDbDatabase* m_pDb = nullptr;
};
typedef OdSmartPtr<OdDbUndoController> OdDbUndoControllerPtr;

// Bits of UNDOCTL, the undo control setting of a database. The database
// keeps it (it is not written to drawing files): bit 1 decides whether
// changes are recorded, bit 2 keeps one step only; the UNDO command keeps
// the others.
enum OdDbUndoCtlBits : OdInt16 {
  kUndoCtlOn = 1,           // undo is on
  kUndoCtlOneStep = 2,      // one-step mode
  kUndoCtlAuto = 4,         // Auto mode
  kUndoCtlGroupOpen = 8,    // a group opened by UNDO BEgin is open
  kUndoCtlCombineZoom = 16, // zoom and pan operations are combined
  kUndoCtlCombineLayer = 32 // layer dialog operations are combined
};
// UNDOCTL of a new database: on, Auto, zoom and pan combined.
const OdInt16 kUndoCtlDefault = kUndoCtlOn | kUndoCtlAuto | kUndoCtlCombineZoom;
