// String-keyed dictionary of run-time objects, and the system registry.
#pragma once

#include <map>
#include <vector>

#include "SmartPtr.h"

class OdRxDictionaryIterator;
typedef OdSmartPtr<OdRxDictionaryIterator> OdRxDictionaryIteratorPtr;

class OdRxIterator : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdRxIterator);
  virtual bool done() const = 0;
  virtual bool next() = 0;
  virtual OdRxObjectPtr object() const = 0;
};

class OdRxDictionaryIterator : public OdRxIterator {
 public:
  ODRX_DECLARE_MEMBERS(OdRxDictionaryIterator);
  virtual OdString getKey() const = 0;
  virtual OdUInt32 id() const = 0;
};

class OdRxDictionary : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdRxDictionary);

  virtual OdRxObjectPtr getAt(const OdString& key) const = 0;
  virtual OdRxObjectPtr getAt(OdUInt32 id) const = 0;
  // Puts pObject under key; gives back what was there before. The id of the
  // entry comes back through pRetId.
  virtual OdRxObjectPtr putAt(const OdString& key, OdRxObject* pObject, OdUInt32* pRetId = nullptr) = 0;
  virtual OdRxObjectPtr remove(const OdString& key) = 0;
  virtual OdRxObjectPtr remove(OdUInt32 id) = 0;
  virtual bool has(const OdString& key) const = 0;
  virtual bool has(OdUInt32 id) const = 0;
  virtual OdUInt32 idAt(const OdString& key) const = 0;
  virtual OdString keyAt(OdUInt32 id) const = 0;
  virtual OdUInt32 numEntries() const = 0;
  virtual OdRxDictionaryIteratorPtr newIterator() = 0;
  virtual bool isCaseSensitive() const = 0;
};
typedef OdSmartPtr<OdRxDictionary> OdRxDictionaryPtr;

// A new empty dictionary (keys case-sensitive unless caseSensitive is false).
OdRxDictionaryPtr odrxCreateRxDictionary(bool caseSensitive = true);

// The process-wide system registry. It holds, among others, the class
// dictionary under ODRX_CLASS_DICTIONARY and the service dictionary.
OdRxDictionaryPtr odrxSysRegistry();
OdRxDictionaryPtr odrxClassDictionary();
OdRxDictionaryPtr odrxServiceDictionary();
// Looks up a service object by name in the system registry.
OdRxObjectPtr odrxService(const OdString& name);

#define ODRX_CLASS_DICTIONARY L"ClassDictionary"
#define ODRX_SERVICE_DICTIONARY L"ServiceDictionary"
#define ODRX_DYNAMIC_LINKER L"DynamicLinker"

// Initialises the run-time system (the registry and the root classes); safe
// to call more than once. odrxUninitialize releases the registry.
void odrxInitialize();
void odrxUninitialize();
