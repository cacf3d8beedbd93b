// Audit of a drawing: what was found wrong, what was repaired, and the
// report lines.
#pragma once

#include <vector>

#include "DbObjectId.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbObject;

class OdDbAuditInfo {
 public:
  enum PrintDest { kSilent = 0, kCmdLine = 1, kFile = 2, kBoth = 3 };
  struct Message {
    OdString name;
    OdString value;
    OdString validation;
    OdString defaultValue;
    bool isError;
  };

  OdDbAuditInfo() = default;
  virtual ~OdDbAuditInfo() = default;

  bool fixErrors() const { return m_fix; }
  void setFixErrors(bool fix) { m_fix = fix; }
  int numErrors() const { return m_errors; }
  int numFixes() const { return m_fixes; }
  void errorsFound(int count) { m_errors += count; }
  void errorsFixed(int count) { m_fixes += count; }
  void incNumEntities() { ++m_entities; }
  int numEntities() const { return m_entities; }
  PrintDest getPrintDest() const { return m_dest; }
  void setPrintDest(PrintDest d) { m_dest = d; }

  // One report line: the item, its value, what was wrong, what it was
  // set to.
  virtual void printError(const OdString& name, const OdString& value, const OdString& validation,
                          const OdString& defaultValue);
  void printError(const OdDbObject* pObject, const OdString& value, const OdString& validation,
                  const OdString& defaultValue);
  virtual void printInfo(const OdString& info);
  const std::vector<Message>& messages() const { return m_messages; }
  // The report as text, one line per message.
  OdString report() const;

 private:
  bool m_fix = true;
  int m_errors = 0;
  int m_fixes = 0;
  int m_entities = 0;
  PrintDest m_dest = kSilent;
  std::vector<Message> m_messages;
};
