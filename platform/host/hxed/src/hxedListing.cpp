// Long listings on the command line (paged output and its cancel), the
// variable SETVAR worked on last, and the dictionary of system-variable
// names that the SDK's registry offers to anyone listing variables.
#include <cwchar>

#include "RxDictionary.h"
#include "RxObjectImpl.h"
#include "hxed.h"
#include "hxedInternal.h"
#include "hxedSysVar.h"

namespace {

struct ListingState {
  bool pageMode = false;
  bool cancelled = false;
  OdString lastVar;
  bool lastVarSkip = false;
};

ListingState& listing() {
  static ListingState s;
  return s;
}

// The value of an entry of the variable dictionary: the table's entry.
class SysVarEntry : public OdRxObject {
 public:
  const HxSysVarDef* def = nullptr;
};

}  // namespace

int hxedSetPrintfPageMode(bool on) {
  ListingState& s = listing();
  bool was = s.pageMode;
  s.pageMode = on;
  // A new listing starts uncancelled.
  if (on && !was) s.cancelled = false;
  return RTNORM;
}

bool hxedPrintfPageMode() { return listing().pageMode; }

bool hxedListCancelled() {
  ListingState& s = listing();
  // The console shows every page at once; a break key pressed while a
  // listing runs ends it, and it stays ended until paging is switched off.
  if (!s.cancelled && hxedUsrBrk()) s.cancelled = true;
  return s.cancelled;
}

int hxedGetLastVar(OdString& name, bool& skip) {
  name = listing().lastVar;
  skip = listing().lastVarSkip;
  return RTNORM;
}

int hxedSetLastVar(const wchar_t* name, bool skip) {
  listing().lastVar = name ? name : L"";
  listing().lastVarSkip = skip;
  return RTNORM;
}

namespace hxed {
void resetListing() { listing() = ListingState(); }
}  // namespace hxed

void hxedRegisterSysVarDictionary() {
  OdRxDictionaryPtr registry = odrxSysRegistry();
  if (registry.isNull() || registry->has(ODDB_SYSVARDICT)) return;
  OdRxDictionaryPtr dict = odrxCreateRxDictionary(false);
  size_t count = 0;
  const HxSysVarDef* table = hxedSysVarTable(&count);
  for (size_t i = 0; i < count; ++i) {
    OdSmartPtr<SysVarEntry> entry = OdRxObjectImpl<SysVarEntry>::createObject();
    entry->def = table + i;
    dict->putAt(table[i].name, entry.get());
  }
  registry->putAt(ODDB_SYSVARDICT, dict.get());
}

bool hxedIsDialogInteractive() {
  // Scripts (4), LISP (32) and code (64) answer on the command line.
  return (hxedGetVarI(L"CMDACTIVE", 0) & (4 | 32 | 64)) == 0;
}

int hxedFunHelp(const wchar_t*, const wchar_t* topic, int) {
  if (topic && *topic)
    hxutPrintf(L"\nHelp is not available in the console (topic %s).\n", topic);
  else
    hxutPrintf(L"\nHelp is not available in the console.\n");
  return RTERROR;
}
