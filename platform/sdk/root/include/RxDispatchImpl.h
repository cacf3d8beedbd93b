// Property dictionaries: an object whose settings are read and written by
// name through the dictionary interface. Each class keeps one map of
// property descriptors (name to OdRxPropDesc); reading an entry asks the
// descriptor for the current value (an OdRxVariantValue), writing one hands
// the value to the descriptor.
#pragma once

#include "RxDictionary.h"
#include "RxVariantValue.h"

class OdRxPropDesc : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdRxPropDesc);
  virtual OdString name() const = 0;
  // The value of the property on an object of the class (a new value
  // object).
  virtual OdRxObjectPtr prop_get(const OdRxObject* pThis) const = 0;
  // Sets the property from a value object; OdError_NotThatKindOfClass when
  // it carries no variant.
  virtual void prop_put(OdRxObject* pThis, OdRxObject* pValue) = 0;
};
typedef OdSmartPtr<OdRxPropDesc> OdRxPropDescPtr;

template <class TBase = OdRxDictionary>
class OdRxDispatchImpl : public TBase {
 public:
  // The class's property map (descriptors by name).
  virtual OdRxDictionaryPtr propertiesMap() const = 0;

  OdRxObjectPtr getAt(const OdString& key) const override {
    OdRxPropDescPtr d = OdRxPropDesc::cast(propertiesMap()->getAt(key).get());
    return d.isNull() ? OdRxObjectPtr() : d->prop_get(this);
  }
  OdRxObjectPtr getAt(OdUInt32 id) const override { return getAt(keyAt(id)); }
  OdRxObjectPtr putAt(const OdString& key, OdRxObject* pObject, OdUInt32* pRetId = nullptr) override {
    OdRxDictionaryPtr map = propertiesMap();
    OdRxPropDescPtr d = OdRxPropDesc::cast(map->getAt(key).get());
    if (d.isNull()) return OdRxObjectPtr();
    if (pRetId) *pRetId = map->idAt(key);
    d->prop_put(this, pObject);
    return OdRxObjectPtr();
  }
  // Properties are not removed.
  OdRxObjectPtr remove(const OdString&) override { return OdRxObjectPtr(); }
  OdRxObjectPtr remove(OdUInt32) override { return OdRxObjectPtr(); }
  bool has(const OdString& key) const override { return propertiesMap()->has(key); }
  bool has(OdUInt32 id) const override { return propertiesMap()->has(id); }
  OdUInt32 idAt(const OdString& key) const override { return propertiesMap()->idAt(key); }
  OdString keyAt(OdUInt32 id) const override { return propertiesMap()->keyAt(id); }
  OdUInt32 numEntries() const override { return propertiesMap()->numEntries(); }
  // Iterates the property descriptors.
  OdRxDictionaryIteratorPtr newIterator() override { return propertiesMap()->newIterator(); }
  bool isCaseSensitive() const override { return propertiesMap()->isCaseSensitive(); }
};
