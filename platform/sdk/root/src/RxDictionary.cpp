#include "RxDictionary.h"

#include "RxDispatchImpl.h"

#include <map>
#include <vector>

#include "RxClass.h"
#include "RxModule.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxIterator, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxDictionaryIterator, OdRxIterator)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxDictionary, OdRxObject)

namespace {

// Entries keep their id (insertion slot) for their lifetime; a removed
// entry leaves a hole so the ids of the others stay valid.
class RxDictionaryImpl : public OdRxDictionary {
 public:
  explicit RxDictionaryImpl(bool caseSensitive = true) : m_caseSensitive(caseSensitive) {}

  OdRxObjectPtr getAt(const OdString& key) const override {
    auto it = m_index.find(fold(key));
    return it == m_index.end() ? OdRxObjectPtr() : m_entries[it->second].object;
  }
  OdRxObjectPtr getAt(OdUInt32 id) const override {
    return id < m_entries.size() ? m_entries[id].object : OdRxObjectPtr();
  }
  OdRxObjectPtr putAt(const OdString& key, OdRxObject* pObject, OdUInt32* pRetId) override {
    OdString k = fold(key);
    auto it = m_index.find(k);
    if (it != m_index.end()) {
      Entry& e = m_entries[it->second];
      OdRxObjectPtr previous = e.object;
      e.object = pObject;
      if (pRetId) *pRetId = it->second;
      return previous;
    }
    OdUInt32 id = OdUInt32(m_entries.size());
    m_entries.push_back(Entry{key, OdRxObjectPtr(pObject), true});
    m_index[k] = id;
    if (pRetId) *pRetId = id;
    return OdRxObjectPtr();
  }
  OdRxObjectPtr remove(const OdString& key) override {
    auto it = m_index.find(fold(key));
    if (it == m_index.end()) return OdRxObjectPtr();
    return remove(it->second);
  }
  OdRxObjectPtr remove(OdUInt32 id) override {
    if (id >= m_entries.size() || !m_entries[id].used) return OdRxObjectPtr();
    Entry& e = m_entries[id];
    OdRxObjectPtr previous = e.object;
    m_index.erase(fold(e.key));
    e.used = false;
    e.object = nullptr;
    e.key.empty();
    while (!m_entries.empty() && !m_entries.back().used) m_entries.pop_back();
    return previous;
  }
  bool has(const OdString& key) const override { return m_index.count(fold(key)) != 0; }
  bool has(OdUInt32 id) const override { return id < m_entries.size() && m_entries[id].used; }
  OdUInt32 idAt(const OdString& key) const override {
    auto it = m_index.find(fold(key));
    return it == m_index.end() ? OdUInt32(-1) : it->second;
  }
  OdString keyAt(OdUInt32 id) const override {
    return id < m_entries.size() ? m_entries[id].key : OdString();
  }
  OdUInt32 numEntries() const override { return OdUInt32(m_index.size()); }
  OdRxDictionaryIteratorPtr newIterator() override;
  bool isCaseSensitive() const override { return m_caseSensitive; }

  struct Entry {
    OdString key;
    OdRxObjectPtr object;
    bool used;
  };
  std::vector<Entry> m_entries;

 private:
  OdString fold(const OdString& key) const {
    if (m_caseSensitive) return key;
    OdString k(key);
    return k.makeUpper();
  }
  bool m_caseSensitive;
  std::map<OdString, OdUInt32> m_index;
};

// Walks a snapshot of the entries, so that changing the dictionary while
// iterating is safe.
class RxDictionaryIteratorImpl : public OdRxDictionaryIterator {
 public:
  void init(const std::vector<RxDictionaryImpl::Entry>& entries) {
    for (OdUInt32 i = 0; i < entries.size(); ++i)
      if (entries[i].used) m_items.push_back(Item{entries[i].key, entries[i].object, i});
  }
  bool done() const override { return m_pos >= m_items.size(); }
  bool next() override {
    if (m_pos < m_items.size()) ++m_pos;
    return !done();
  }
  OdRxObjectPtr object() const override { return done() ? OdRxObjectPtr() : m_items[m_pos].object; }
  OdString getKey() const override { return done() ? OdString() : m_items[m_pos].key; }
  OdUInt32 id() const override { return done() ? OdUInt32(-1) : m_items[m_pos].id; }

 private:
  struct Item {
    OdString key;
    OdRxObjectPtr object;
    OdUInt32 id;
  };
  std::vector<Item> m_items;
  size_t m_pos = 0;
};

OdRxDictionaryIteratorPtr RxDictionaryImpl::newIterator() {
  auto p = OdRxObjectImpl<RxDictionaryIteratorImpl>::createObject();
  p->init(m_entries);
  return OdRxDictionaryIteratorPtr(p.get());
}

OdRxDictionary* g_sysRegistry = nullptr;
bool g_initializing = false;

}  // namespace

OdRxDictionaryPtr odrxCreateRxDictionary(bool caseSensitive) {
  return OdRxDictionaryPtr(new OdRxObjectImpl<RxDictionaryImpl>(caseSensitive), kOdRxObjAttach);
}

void odrxInitialize() {
  if (g_sysRegistry || g_initializing) return;
  g_initializing = true;
  g_sysRegistry = odrxCreateRxDictionary().detach();
  OdRxDictionaryPtr classes = odrxCreateRxDictionary();
  g_sysRegistry->putAt(ODRX_CLASS_DICTIONARY, classes.get());
  g_sysRegistry->putAt(ODRX_SERVICE_DICTIONARY, odrxCreateRxDictionary().get());
  OdRxObject::g_pDesc = newOdRxClass(L"OdRxObject", nullptr);
  OdRxClass::rxInit();
  OdRxIterator::rxInit();
  OdRxDictionaryIterator::rxInit();
  OdRxDictionary::rxInit();
  OdRxModule::rxInit();
  OdRxExtendModule::rxInit();
  OdRxDynamicLinker::rxInit();
  OdRxVariantValue::rxInit();
  OdRxPropDesc::rxInit();
  // Objects made before their class existed point at the right class now.
  odrxBuildClassHierarchy();
  g_initializing = false;
}

void odrxUninitialize() {
  if (!g_sysRegistry) return;
  odrxDynamicLinker()->unloadAll();
  OdRxPropDesc::rxUninit();
  OdRxVariantValue::rxUninit();
  OdRxDynamicLinker::rxUninit();
  OdRxExtendModule::rxUninit();
  OdRxModule::rxUninit();
  OdRxDictionary::rxUninit();
  OdRxDictionaryIterator::rxUninit();
  OdRxIterator::rxUninit();
  OdRxClass::rxUninit();
  OdRxObject::g_pDesc = nullptr;
  OdRxDictionary* reg = g_sysRegistry;
  g_sysRegistry = nullptr;
  reg->release();
}

OdRxDictionaryPtr odrxSysRegistry() {
  if (!g_sysRegistry) odrxInitialize();
  return OdRxDictionaryPtr(g_sysRegistry);
}

OdRxDictionaryPtr odrxClassDictionary() {
  if (!g_sysRegistry) odrxInitialize();
  return OdRxDictionaryPtr(static_cast<OdRxDictionary*>(g_sysRegistry->getAt(ODRX_CLASS_DICTIONARY).get()));
}

OdRxDictionaryPtr odrxServiceDictionary() {
  if (!g_sysRegistry) odrxInitialize();
  return OdRxDictionaryPtr(static_cast<OdRxDictionary*>(g_sysRegistry->getAt(ODRX_SERVICE_DICTIONARY).get()));
}

OdRxObjectPtr odrxService(const OdString& name) {
  OdRxObjectPtr p = odrxSysRegistry()->getAt(name);
  if (p.isNull()) p = odrxServiceDictionary()->getAt(name);
  return p;
}
