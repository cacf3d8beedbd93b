// The settings table of the command-line hatch.
#include "HatchSysVarManager.h"

#include <cwchar>

#include "AtlStr.h"
#include "EdVarHelpers.h"
#include "HxGlobalVarManager.h"
#include "hxed.h"

namespace {

short readShort(const wchar_t* name, short fallback) {
  resbuf rb{};
  if (hxedGetVar(name, &rb) == RTNORM && rb.restype == RTSHORT) return rb.resval.rint;
  return fallback;
}

double readReal(const wchar_t* name, double fallback) {
  resbuf rb{};
  if (hxedGetVar(name, &rb) == RTNORM && (rb.restype == RTREAL || rb.restype == RTANG || rb.restype == RTORINT))
    return rb.resval.rreal;
  return fallback;
}

// A per-document (or application) value, registered with its default the
// first time it is asked for.
short readGlobal(const wchar_t* key, short fallback, int mode) {
  HxGlobalVarManager* m = HxGlobalVarManager::instance();
  short v = fallback;
  if (m->getMode(key) != mode) {
    m->reg(mode, key);
    m->set(key, fallback);
    return fallback;
  }
  if (m->get(key, v) != 0) {
    m->set(key, fallback);
    return fallback;
  }
  return v;
}

void writeGlobal(const wchar_t* key, short value, int mode) {
  HxGlobalVarManager* m = HxGlobalVarManager::instance();
  if (m->getMode(key) != mode) m->reg(mode, key);
  m->set(key, value);
}

}  // namespace

void CHxBHatchSysVarManager::load() {
  m_table.assign(kHpSlotCount, _BHatchSysVar());
  const int doc = HxGlobalVarManager::kModeDoc, app = HxGlobalVarManager::kModeApp;
  {
    resbuf rb{};
    _BHatchSysVar& r = m_table[kHpName];
    if (hxedGetVar(L"HPNAME", &rb) == RTNORM && rb.restype == RTSTR && rb.resval.rstring) {
      // The field holds 259 characters and its end.
      std::wcsncpy(r.text, rb.resval.rstring, 259);
      r.text[259] = 0;
    } else {
      std::wcscpy(r.text, L"ANGLE");
    }
    if (rb.restype == RTSTR && rb.resval.rstring) odutDelString(rb.resval.rstring);
  }
  m_table[kHpRetain].value = readGlobal(L"HPRETAIN", 0, doc);
  m_table[kHpLand].value = readGlobal(L"HPLAND", 1, doc);
  m_table[kHpLand].value2 = readGlobal(L"HPLANDMODE", 0, doc);
  m_table[kHpStyle].value = readGlobal(L"HPSTYLE", 1, doc);
  m_table[kHpAssoc].value = readShort(L"HPASSOC", 0);
  m_table[kHpGapTol].real = readReal(L"HPGAPTOL", 0.0);
  m_table[kHpSeparate].value = readShort(L"HPSEPARATE", 0);
  m_table[kHpDrawOrder].value = readShort(L"HPDRAWORDER", 0);
  m_table[kHpInherit].value = readShort(L"HPINHERIT", 0);
  {
    resbuf rb{};
    _BHatchSysVar& r = m_table[kHpOrigin];
    if (hxedGetVar(L"HPORIGIN", &rb) == RTNORM && (rb.restype == RTPOINT || rb.restype == RT3DPOINT)) {
      for (int i = 0; i < 3; ++i) r.point[i] = r.point2[i] = i < 2 || rb.restype == RT3DPOINT ? rb.resval.rpoint[i] : 0.0;
    }
  }
  m_table[kHpOriginMode].value = readShort(L"HPORIGINMODE", 0);
  m_table[kHpChangePnt].value = readGlobal(L"HPCHANGEPNT", 0, app);
  m_table[kHpAnnotative].value = readGlobal(L"HPANNOTATIVE", 0, doc);
  m_table[kHpType].value = readGlobal(L"HPTYPE", 1, doc);
  m_table[kHpAng].real = readReal(L"HPANG", 0.0);
  m_table[kHpDouble].value = readShort(L"HPDOUBLE", 0);
  m_table[kHpSpace].real = readReal(L"HPSPACE", 0.0);
  m_table[kHpScale].real = readReal(L"HPSCALE", 0.0);
}

_BHatchSysVar CHxBHatchSysVarManager::getEntry(int slot) const {
  if (slot < 0 || slot >= int(m_table.size())) return _BHatchSysVar();
  return m_table[size_t(slot)];
}

int CHxBHatchSysVarManager::setEntry(int slot, const _BHatchSysVar& record, bool applyNow) {
  if (slot < 0 || slot >= int(m_table.size())) return 0;
  m_table[size_t(slot)] = record;
  if (applyNow) apply(slot);
  return 1;
}

int CHxBHatchSysVarManager::apply(int slot) {
  if (slot < 0 || slot >= int(m_table.size())) return RTNONE;
  const _BHatchSysVar& r = m_table[size_t(slot)];
  switch (slot) {
    case kHpName: {
      resbuf rb{};
      rb.restype = RTSTR;
      rb.resval.rstring = const_cast<wchar_t*>(r.text);
      hxedSetVar(L"HPNAME", &rb);
      break;
    }
    case kHpGapTol: edSetVarReal(L"HPGAPTOL", r.real); break;
    case kHpAng: edSetVarReal(L"HPANG", r.real); break;
    case kHpSpace: edSetVarReal(L"HPSPACE", r.real); break;
    case kHpScale: edSetVarReal(L"HPSCALE", r.real); break;
    case kHpSeparate: edSetVarShort(L"HPSEPARATE", r.value); break;
    case kHpDouble: edSetVarShort(L"HPDOUBLE", r.value); break;
    case kHpChangePnt: writeGlobal(L"HPCHANGEPNT", r.value, HxGlobalVarManager::kModeApp); break;
    case kHpAnnotative: writeGlobal(L"HPANNOTATIVE", r.value, HxGlobalVarManager::kModeDoc); break;
    case kHpType: writeGlobal(L"HPTYPE", r.value, HxGlobalVarManager::kModeDoc); break;
    default: break;
  }
  return RTNONE;
}

void CHxBHatchSysVarManager::commit() {
  if (m_table.size() < size_t(kHpSlotCount)) return;
  const int doc = HxGlobalVarManager::kModeDoc;
  writeGlobal(L"HPRETAIN", m_table[kHpRetain].value, doc);
  writeGlobal(L"HPLAND", m_table[kHpLand].value, doc);
  writeGlobal(L"HPLANDMODE", m_table[kHpLand].value2, doc);
  writeGlobal(L"HPSTYLE", m_table[kHpStyle].value, doc);
  edSetVarShort(L"HPASSOC", m_table[kHpAssoc].value);
  edSetVarShort(L"HPDRAWORDER", m_table[kHpDrawOrder].value);
  edSetVarShort(L"HPINHERIT", m_table[kHpInherit].value);
  edSetVarShort(L"HPORIGINMODE", m_table[kHpOriginMode].value);
}
