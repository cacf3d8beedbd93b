#include "DbAudit.h"

#include "DbObject.h"

void OdDbAuditInfo::printError(const OdString& name, const OdString& value, const OdString& validation,
                               const OdString& defaultValue) {
  m_messages.push_back({name, value, validation, defaultValue, true});
}

void OdDbAuditInfo::printError(const OdDbObject* pObject, const OdString& value, const OdString& validation,
                               const OdString& defaultValue) {
  OdString name;
  if (pObject) name = pObject->dxfClassName() + L"(" + pObject->getDbHandle().ascii() + L")";
  printError(name, value, validation, defaultValue);
}

void OdDbAuditInfo::printInfo(const OdString& info) { m_messages.push_back({info, OdString(), OdString(), OdString(), false}); }

OdString OdDbAuditInfo::report() const {
  OdString out;
  for (const auto& m : m_messages) {
    out += m.name;
    if (!m.value.isEmpty()) out += L" " + m.value;
    if (!m.validation.isEmpty()) out += L": " + m.validation;
    if (!m.defaultValue.isEmpty()) out += L" -> " + m.defaultValue;
    out += L"\n";
  }
  return out;
}
