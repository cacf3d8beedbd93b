// The command records of the general command library. Each command is
// declared by one static record; the records form a list in registration
// order, which the load step walks to register the commands with the SDK
// command stack and the unload step walks to remove them.
#pragma once

#include <cstddef>

#include "EdCommandStack.h"
#include "OdString.h"

class HxmdCommandRecord {
 public:
  // Appends the record to the module's list (static initialisation).
  HxmdCommandRecord(const wchar_t* group, const wchar_t* globalName, OdInt32 stringId, const wchar_t* localName,
                    OdUInt32 flags, OdEdCommandFunction function);
  HxmdCommandRecord(const HxmdCommandRecord&) = delete;
  HxmdCommandRecord& operator=(const HxmdCommandRecord&) = delete;

  // The first record of the list.
  static HxmdCommandRecord* head();

  const wchar_t* group() const { return m_group; }
  const wchar_t* globalName() const { return m_globalName; }
  const OdString& localName() const { return m_localName; }
  OdEdCommandFunction function() const { return m_function; }
  OdUInt32 flags() const { return m_flags; }
  const wchar_t* resourceModule() const { return m_resourceModule; }
  const HxmdCommandRecord* next() const { return m_next; }
  // Id of the localised name in the keyword library; -1 when there is none
  // to read, from the start or because it was read already.
  OdInt32 stringId() const { return m_stringId; }

 private:
  friend void registerCommandTable();
  friend void removeCommandTable();

  const wchar_t* m_group;
  const wchar_t* m_globalName;
  OdString m_localName;
  OdEdCommandFunction m_function;
  OdUInt32 m_flags;
  const wchar_t* m_resourceModule;
  HxmdCommandRecord* m_next;
  OdInt32 m_stringId;
};

// Registers every record, head first: the localised name is read from the
// keyword library once (the compiled-in name stays when the library has no
// such id), then the command goes to the command stack. A command the
// stack refuses stays unregistered, without a message.
void registerCommandTable();
// Removes every record's command from the command stack by group and
// global name, head first.
void removeCommandTable();
// The number of records.
size_t hxmdCommandRecordCount();
