#include "lmutadsSysVar.h"

#include <cwchar>

#include "HxApDocManager.h"
#include "HxApEditorContext.h"
#include "HxApRefEdit.h"
#include "HxEdRegistry.h"
#include "hxed.h"
#include "resbuf.h"

namespace lmutads {

namespace {

bool badName(const wchar_t* name) { return !name || !name[0]; }

// Reads one value; RTNORM with the buffer filled when the type is one of
// the accepted ones.
int readVar(const wchar_t* name, resbuf& rb, std::initializer_list<int> types) {
  rb.rbnext = nullptr;
  rb.restype = RTNONE;
  if (hxedGetVar(name, &rb) != RTNORM) return RTERROR;
  for (int t : types)
    if (rb.restype == t) return RTNORM;
  if (rb.restype == RTSTR && rb.resval.rstring) {
    odutDelString(rb.resval.rstring);
    rb.resval.rstring = nullptr;
  }
  return RTERROR;
}

}  // namespace

int getVar(const wchar_t* name, short& value, bool flag) {
  if (badName(name) || !flag) return RTERROR;
  resbuf rb;
  if (readVar(name, rb, {RTSHORT}) != RTNORM) return RTERROR;
  value = rb.resval.rint;
  return RTNORM;
}

int getVar(const wchar_t* name, double& value, bool) {
  if (badName(name)) return RTERROR;
  resbuf rb;
  if (readVar(name, rb, {RTREAL, RTANG, RTORINT}) != RTNORM) return RTERROR;
  value = rb.resval.rreal;
  return RTNORM;
}

int getVar(const wchar_t* name, CString& value, bool flag) {
  if (badName(name) || !flag) return RTERROR;
  resbuf* rb = odutNewRb(RTSTR);
  int r = RTERROR;
  if (hxedGetVar(name, rb) == RTNORM && rb->restype == RTSTR) {
    value.Format(L"%s", rb->resval.rstring ? rb->resval.rstring : L"");
    r = RTNORM;
  }
  odutRelRb(rb);
  return r;
}

int getVar(const wchar_t* name, OdGePoint2d& value, bool flag) {
  if (badName(name) || !flag) return RTERROR;
  resbuf rb;
  if (readVar(name, rb, {RTPOINT}) != RTNORM) return RTERROR;
  value.set(rb.resval.rpoint[0], rb.resval.rpoint[1]);
  return RTNORM;
}

int getVar(const wchar_t* name, OdGePoint3d& value, bool flag) {
  if (badName(name) || !flag) return RTERROR;
  resbuf rb;
  if (readVar(name, rb, {RT3DPOINT}) != RTNORM) return RTERROR;
  value.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  return RTNORM;
}

int getVar(const wchar_t* name, OdGeVector3d& value, bool flag) {
  if (badName(name) || !flag) return RTERROR;
  resbuf rb;
  if (readVar(name, rb, {RT3DPOINT}) != RTNORM) return RTERROR;
  value.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  return RTNORM;
}

int getVarS(const wchar_t* name, wchar_t* buffer, bool flag, size_t size) {
  if (badName(name) || !flag || !buffer || size == 0) return RTERROR;
  resbuf* rb = odutNewRb(RTSTR);
  int r = RTERROR;
  if (hxedGetVar(name, rb) == RTNORM && rb->restype == RTSTR) {
    const wchar_t* s = rb->resval.rstring ? rb->resval.rstring : L"";
    size_t n = std::wcslen(s);
    if (n < size) {
      std::wmemcpy(buffer, s, n + 1);
      r = RTNORM;
    }
  }
  odutRelRb(rb);
  return r;
}

int setVar(const wchar_t* name, short value, bool flag) {
  if (badName(name) || !flag) return RTERROR;
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = value;
  return hxedSetVar(name, &rb);
}

int setVar(const wchar_t* name, double value, bool flag) {
  if (badName(name) || !flag) return RTERROR;
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = value;
  return hxedSetVar(name, &rb);
}

int setVar(const wchar_t* name, CString& value, bool flag) {
  if (badName(name) || !flag) return RTERROR;
  resbuf rb{};
  rb.restype = RTSTR;
  rb.resval.rstring = const_cast<wchar_t*>(value.GetString());
  return hxedSetVar(name, &rb);
}

int setVar(const wchar_t* name, OdGePoint2d& value, bool flag) {
  if (badName(name) || !flag) return RTERROR;
  resbuf rb{};
  rb.restype = RTPOINT;
  rb.resval.rpoint[0] = value.x;
  rb.resval.rpoint[1] = value.y;
  rb.resval.rpoint[2] = 0.0;
  return hxedSetVar(name, &rb);
}

int setVar(const wchar_t* name, OdGePoint3d& value, bool flag) {
  if (badName(name) || !flag) return RTERROR;
  resbuf rb{};
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = value.x;
  rb.resval.rpoint[1] = value.y;
  rb.resval.rpoint[2] = value.z;
  return hxedSetVar(name, &rb);
}

bool isCalledLispOrArx() {
  resbuf rb{};
  if (hxedGetVar(L"CMDACTIVE", &rb) != RTNORM) return false;
  int value = rb.restype == RTLONG ? int(rb.resval.rlong) : int(rb.resval.rint);
  return (value & 0x64) != 0;
}

bool isModelSpace() {
  short tile = 0;
  if (getVar(L"TILEMODE", tile) == RTNORM && tile != 0) return true;
  short vport = 0;
  if (getVar(L"CVPORT", vport) == RTNORM && vport != 1) return true;
  return false;
}

bool isRefEditting() {
  // The current document's reference-edit working set, when an edit runs.
  HxApDocManager* docs = hxDocManagerPtr();
  HxApDocument* doc = docs ? docs->curDocument() : nullptr;
  HxApEditorContext* context = doc ? doc->editorContext() : nullptr;
  HxApRefEditWorkingSet* ws = context ? context->refEditWorkingSet(false) : nullptr;
  return ws && ws->isEditActive();
}

int HxedRegen() {
  hxedPostRegenAll();
  return RTNORM;
}

int HxedRegenAll() { return HxedRegen(); }

void GetValueFromReg(const wchar_t* name, unsigned long& value) {
  CHxEdRegistry profile;
  CHxEdRegistry::GetCurrentProfileKey(profile);
  CHxEdRegistry options;
  profile.openSubKey(L"Dialogs\\Options", options);
  value = options.GetValueDW(name, 0, 0, 1);
}

void SetValueFromReg(const wchar_t* name, unsigned long value) {
  CHxEdRegistry profile;
  CHxEdRegistry::GetCurrentProfileKey(profile);
  CHxEdRegistry options;
  profile.openSubKey(L"Dialogs\\Options", options);
  options.SetValueI(name, value ? 1 : 0);
}

}  // namespace lmutads
