// Handle of a drawing object: a 64-bit number unique within its database,
// written as upper-case hexadecimal text.
#pragma once

#include "OdString.h"

class OdDbHandle {
 public:
  OdDbHandle() = default;
  OdDbHandle(OdUInt64 value) : m_value(value) {}
  // Parses hexadecimal text; text that is not a handle gives the null handle.
  explicit OdDbHandle(const OdString& hex) { *this = hex; }
  explicit OdDbHandle(const OdChar* hex) { *this = OdString(hex); }

  OdDbHandle& operator=(OdUInt64 value) { m_value = value; return *this; }
  OdDbHandle& operator=(const OdString& hex);
  operator OdUInt64() const { return m_value; }

  bool isNull() const { return m_value == 0; }
  OdUInt64 value() const { return m_value; }
  // Upper-case hexadecimal text without leading zeros ("0" for null).
  OdString ascii() const;
  // The same text written into a buffer of at least 17 characters.
  void getIntoAsciiBuffer(OdChar* pBuf) const;
  void getIntoAsciiBuffer(char* pBuf) const;

  OdDbHandle& operator++() { ++m_value; return *this; }
  OdDbHandle operator++(int) { OdDbHandle h(*this); ++m_value; return h; }
  OdDbHandle operator+(OdUInt64 n) const { return OdDbHandle(m_value + n); }
  bool operator==(const OdDbHandle& h) const { return m_value == h.m_value; }
  bool operator!=(const OdDbHandle& h) const { return m_value != h.m_value; }
  bool operator<(const OdDbHandle& h) const { return m_value < h.m_value; }
  bool operator>(const OdDbHandle& h) const { return m_value > h.m_value; }

  // Parses hexadecimal text strictly: false (and no change) for empty text,
  // text with other characters, or more than 16 digits.
  static bool parse(const OdChar* text, OdDbHandle& out);
  static bool parse(const char* text, size_t len, OdDbHandle& out);

 private:
  OdUInt64 m_value = 0;
};
