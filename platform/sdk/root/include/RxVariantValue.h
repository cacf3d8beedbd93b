// A value of one of a few plain types, and the run-time object that carries
// one: what property dictionaries give out and take (a device's settings
// read and set by name).
#pragma once

#include "OdString.h"
#include "SmartPtr.h"

class OdVariant {
 public:
  enum Type { kVoid, kBool, kInt32, kInt64, kDouble, kString };
  OdVariant() = default;
  OdVariant(bool v) : m_type(kBool), m_int(v ? 1 : 0) {}
  OdVariant(OdInt32 v) : m_type(kInt32), m_int(v) {}
  OdVariant(OdInt64 v) : m_type(kInt64), m_int(v) {}
  OdVariant(double v) : m_type(kDouble), m_double(v) {}
  OdVariant(const OdString& v) : m_type(kString), m_string(v) {}
  Type type() const { return m_type; }
  // The value read as each type (numbers convert; a string reads as 0).
  bool getBool() const { return m_type == kDouble ? m_double != 0.0 : m_int != 0; }
  OdInt32 getInt32() const { return m_type == kDouble ? OdInt32(m_double) : OdInt32(m_int); }
  OdInt64 getInt64() const { return m_type == kDouble ? OdInt64(m_double) : m_int; }
  OdIntPtr getIntPtr() const { return OdIntPtr(getInt64()); }
  double getDouble() const { return m_type == kDouble ? m_double : double(m_int); }
  const OdString& getString() const { return m_string; }

 private:
  Type m_type = kVoid;
  OdInt64 m_int = 0;
  double m_double = 0.0;
  OdString m_string;
};

// A run-time object holding a variant.
class OdRxVariantValue : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdRxVariantValue);
  OdVariant& value() { return m_value; }
  const OdVariant& value() const { return m_value; }
  // A new value object (reference count 1 in the smart pointer).
  static OdSmartPtr<OdRxVariantValue> make(const OdVariant& v);
  // The variant of an object that carries one; OdError_NotThatKindOfClass
  // for null or any other object.
  static const OdVariant& of(const OdRxObject* pObj);

 private:
  OdVariant m_value;
};
typedef OdSmartPtr<OdRxVariantValue> OdRxVariantValuePtr;
