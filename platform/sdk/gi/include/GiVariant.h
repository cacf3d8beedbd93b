// A value of the graphics interfaces that property panels and visual
// styles exchange: undefined, a boolean, an integer, a real, a colour, a
// text, or a table of named elements.
#pragma once

#include <utility>
#include <vector>

#include "CmColor.h"
#include "OdString.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdGiVariant;
typedef OdSmartPtr<OdGiVariant> OdGiVariantPtr;

class OdGiVariant : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGiVariant);
  enum VariantType { kUndefined = 0, kBoolean = 1, kLong = 2, kInt = 2, kDouble = 3, kColor = 4, kString = 5, kTable = 6 };

  OdGiVariant() = default;
  // A new variant (usable before the class is registered).
  static OdGiVariantPtr create();
  static OdGiVariantPtr create(bool value);
  static OdGiVariantPtr create(OdInt32 value);
  static OdGiVariantPtr create(double value);
  static OdGiVariantPtr create(const OdCmEntityColor& value);
  static OdGiVariantPtr create(const OdString& value);

  VariantType type() const { return m_type; }
  // The value as its type holds it; another type gives the natural
  // conversion between numbers (a text or a colour gives 0 or false).
  bool asBoolean() const;
  OdInt32 asLong() const;
  OdInt32 asInt() const { return asLong(); }
  double asDouble() const;
  OdCmEntityColor asColor() const;
  OdString asString() const;

  void set(bool value);
  void set(OdInt32 value);
  void set(double value);
  void set(const OdCmEntityColor& value);
  void set(const OdString& value);
  void set(const wchar_t* value) { set(OdString(value)); }

  // Table elements: a name and a value each.
  int getElemCount() const { return int(m_table.size()); }
  // Adds or replaces the element of that name; the variant becomes a table.
  void setElem(const OdString& name, const OdGiVariant& value);
  // The element of that name (null when there is none).
  OdGiVariantPtr getElem(const OdString& name) const;
  void deleteElem(const OdString& name);

  // Same type and same value (tables: the same elements in the same order).
  bool isEquivalent(const OdGiVariant* other) const;
  bool operator==(const OdGiVariant& other) const { return isEquivalent(&other); }
  void copyFrom(const OdRxObject* source) override;
  OdGiVariant& operator=(const OdGiVariant& other);
  OdGiVariant(const OdGiVariant& other) : OdRxObject() { *this = other; }

  void addRef() override { ++m_refs; }
  void release() override;
  long numRefs() const override { return m_refs; }

 private:
  VariantType m_type = kUndefined;
  bool m_bool = false;
  OdInt32 m_long = 0;
  double m_double = 0.0;
  OdCmEntityColor m_color;
  OdString m_string;
  std::vector<std::pair<OdString, OdGiVariantPtr>> m_table;
  long m_refs = 0;
};
