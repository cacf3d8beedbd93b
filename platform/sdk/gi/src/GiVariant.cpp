#include "GiVariant.h"

#include "OdError.h"
#include "RxClass.h"

ODRX_CONS_DEFINE_MEMBERS(OdGiVariant, OdRxObject, OdGiVariant::create())

OdGiVariantPtr OdGiVariant::create() { return OdGiVariantPtr(new OdGiVariant); }

OdGiVariantPtr OdGiVariant::create(bool value) {
  OdGiVariantPtr v = create();
  v->set(value);
  return v;
}
OdGiVariantPtr OdGiVariant::create(OdInt32 value) {
  OdGiVariantPtr v = create();
  v->set(value);
  return v;
}
OdGiVariantPtr OdGiVariant::create(double value) {
  OdGiVariantPtr v = create();
  v->set(value);
  return v;
}
OdGiVariantPtr OdGiVariant::create(const OdCmEntityColor& value) {
  OdGiVariantPtr v = create();
  v->set(value);
  return v;
}
OdGiVariantPtr OdGiVariant::create(const OdString& value) {
  OdGiVariantPtr v = create();
  v->set(value);
  return v;
}

void OdGiVariant::release() {
  if (--m_refs <= 0) delete this;
}

bool OdGiVariant::asBoolean() const {
  switch (m_type) {
    case kBoolean: return m_bool;
    case kLong: return m_long != 0;
    case kDouble: return m_double != 0.0;
    default: return false;
  }
}

OdInt32 OdGiVariant::asLong() const {
  switch (m_type) {
    case kBoolean: return m_bool ? 1 : 0;
    case kLong: return m_long;
    case kDouble: return OdInt32(m_double);
    default: return 0;
  }
}

double OdGiVariant::asDouble() const {
  switch (m_type) {
    case kBoolean: return m_bool ? 1.0 : 0.0;
    case kLong: return m_long;
    case kDouble: return m_double;
    default: return 0.0;
  }
}

OdCmEntityColor OdGiVariant::asColor() const { return m_type == kColor ? m_color : OdCmEntityColor(); }

OdString OdGiVariant::asString() const { return m_type == kString ? m_string : OdString(); }

void OdGiVariant::set(bool value) {
  m_table.clear();
  m_type = kBoolean;
  m_bool = value;
}
void OdGiVariant::set(OdInt32 value) {
  m_table.clear();
  m_type = kLong;
  m_long = value;
}
void OdGiVariant::set(double value) {
  m_table.clear();
  m_type = kDouble;
  m_double = value;
}
void OdGiVariant::set(const OdCmEntityColor& value) {
  m_table.clear();
  m_type = kColor;
  m_color = value;
}
void OdGiVariant::set(const OdString& value) {
  m_table.clear();
  m_type = kString;
  m_string = value;
}

void OdGiVariant::setElem(const OdString& name, const OdGiVariant& value) {
  if (m_type != kTable) {
    m_table.clear();
    m_type = kTable;
  }
  OdGiVariantPtr copy = create();
  *copy = value;
  for (auto& e : m_table)
    if (e.first == name) {
      e.second = copy;
      return;
    }
  m_table.emplace_back(name, copy);
}

OdGiVariantPtr OdGiVariant::getElem(const OdString& name) const {
  for (const auto& e : m_table)
    if (e.first == name) return e.second;
  return OdGiVariantPtr();
}

void OdGiVariant::deleteElem(const OdString& name) {
  for (auto it = m_table.begin(); it != m_table.end(); ++it)
    if (it->first == name) {
      m_table.erase(it);
      return;
    }
}

bool OdGiVariant::isEquivalent(const OdGiVariant* other) const {
  if (!other || other->m_type != m_type) return false;
  switch (m_type) {
    case kUndefined: return true;
    case kBoolean: return m_bool == other->m_bool;
    case kLong: return m_long == other->m_long;
    case kDouble: return m_double == other->m_double;
    case kColor: return m_color.color() == other->m_color.color();
    case kString: return m_string == other->m_string;
    case kTable:
      if (m_table.size() != other->m_table.size()) return false;
      for (size_t i = 0; i < m_table.size(); ++i)
        if (m_table[i].first != other->m_table[i].first || !m_table[i].second->isEquivalent(other->m_table[i].second.get()))
          return false;
      return true;
  }
  return false;
}

OdGiVariant& OdGiVariant::operator=(const OdGiVariant& other) {
  if (this == &other) return *this;
  m_type = other.m_type;
  m_bool = other.m_bool;
  m_long = other.m_long;
  m_double = other.m_double;
  m_color = other.m_color;
  m_string = other.m_string;
  m_table.clear();
  for (const auto& e : other.m_table) {
    OdGiVariantPtr copy = create();
    *copy = *e.second;
    m_table.emplace_back(e.first, copy);
  }
  return *this;
}

void OdGiVariant::copyFrom(const OdRxObject* source) {
  const OdGiVariant* v = dynamic_cast<const OdGiVariant*>(source);
  if (!v) throw OdError(eNotApplicable);
  *this = *v;
}
