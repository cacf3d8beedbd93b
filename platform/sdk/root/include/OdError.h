// Exception thrown by SDK operations that fail.
#pragma once

#include "OdResult.h"
#include "OdString.h"

class OdError {
 public:
  explicit OdError(OdResult code) : m_code(code) {}
  OdError(OdResult code, const OdString& description) : m_code(code), m_description(description) {}
  explicit OdError(const OdString& description) : m_code(eExtendedError), m_description(description) {}
  virtual ~OdError() = default;
  OdResult code() const { return m_code; }
  OdString description() const;

 private:
  OdResult m_code;
  OdString m_description;
};

class OdError_NotThatKindOfClass : public OdError {
 public:
  OdError_NotThatKindOfClass() : OdError(eNotThatKindOfClass) {}
};

class OdError_InvalidIndex : public OdError {
 public:
  OdError_InvalidIndex() : OdError(eInvalidIndex) {}
};
