#include "EdVarHelpers.h"

#include <cwchar>

#include "hxdbUnits.h"
#include "hxed.h"
#include "lmutadsSysVar.h"
#include "VarBuffers.h"
#include "resbuf.h"

namespace {

// Reads into a zeroed buffer; answers its type, or 0 after a failure.
int readVar(const wchar_t* name, resbuf& rb) {
  rb = resbuf{};
  if (!name || hxedGetVar(name, &rb) != RTNORM) {
    if (rb.restype == RTSTR && rb.resval.rstring) odutDelString(rb.resval.rstring);
    rb = resbuf{};
    return 0;
  }
  return rb.restype;
}

void drop(resbuf& rb) {
  if (rb.restype == RTSTR && rb.resval.rstring) odutDelString(rb.resval.rstring);
}

int write(const wchar_t* name, resbuf rb) {
  if (!name) return RTERROR;
  return hxedSetVar(name, &rb) == RTNORM ? RTNORM : RTERROR;
}

// Sets DIMZIN for the span of one conversion when it can be read; the
// value read is written back by the destructor.
class DimzinScope {
 public:
  explicit DimzinScope(short value) {
    m_read = edGetVarShort(L"DIMZIN", m_old) == RTNORM;
    if (m_read) edSetVarShort(L"DIMZIN", value);
  }
  ~DimzinScope() {
    if (m_read) edSetVarShort(L"DIMZIN", m_old);
  }

 private:
  short m_old = 0;
  bool m_read = false;
};

}  // namespace

int edGetVarShort(const wchar_t* name, short& value) {
  resbuf rb;
  if (readVar(name, rb) != RTSHORT) return drop(rb), RTERROR;
  value = rb.resval.rint;
  return RTNORM;
}

int edGetVarReal(const wchar_t* name, double& value) {
  resbuf rb;
  int t = readVar(name, rb);
  if (t != RTREAL && t != RTANG && t != RTORINT) return drop(rb), RTERROR;
  value = rb.resval.rreal;
  return RTNORM;
}

int edGetVarPoint2d(const wchar_t* name, double& x, double& y) {
  resbuf rb;
  if (readVar(name, rb) != RTPOINT) return drop(rb), RTERROR;
  x = rb.resval.rpoint[0];
  y = rb.resval.rpoint[1];
  return RTNORM;
}

int edGetVarPoint3d(const wchar_t* name, OdGePoint3d& value) {
  resbuf rb;
  if (readVar(name, rb) != RT3DPOINT) return drop(rb), RTERROR;
  value.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  return RTNORM;
}

int edGetVarVector(const wchar_t* name, OdGeVector3d& value) {
  resbuf rb;
  if (readVar(name, rb) != RT3DPOINT) return drop(rb), RTERROR;
  value.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  return RTNORM;
}

int edGetVarText(const wchar_t* name, wchar_t* buffer, size_t size) {
  if (!buffer || size == 0) return RTERROR;
  resbuf rb;
  if (readVar(name, rb) != RTSTR) return drop(rb), RTERROR;
  const wchar_t* text = rb.resval.rstring ? rb.resval.rstring : L"";
  wcsncpy(buffer, text, size - 1);
  buffer[size - 1] = 0;
  drop(rb);
  return RTNORM;
}

int edGetHpOrigin(double origin[3]) {
  resbuf rb;
  int t = readVar(L"HPORIGIN", rb);
  if (t != RTPOINT && t != RT3DPOINT) return drop(rb), RTERROR;
  origin[0] = rb.resval.rpoint[0];
  origin[1] = rb.resval.rpoint[1];
  origin[2] = t == RT3DPOINT ? rb.resval.rpoint[2] : 0.0;
  return RTNORM;
}

double edGetAngBase() {
  double v = 0.0;
  return edGetVarReal(L"ANGBASE", v) == RTNORM ? v : 0.0;
}

bool edLastErrorIs7() {
  short v = 0;
  return edGetVarShort(L"ERRNO", v) == RTNORM && v == 7;
}

int edSetVarShort(const wchar_t* name, short value) { return write(name, dwvar::shortValue(value)); }

int edSetVarReal(const wchar_t* name, double value) { return write(name, dwvar::realValue(value)); }

int edSetVarPoint3d(const wchar_t* name, const OdGePoint3d& value) {
  return write(name, dwvar::pointValue(RT3DPOINT, value.x, value.y, value.z));
}

int edSetHpName(const wchar_t* name) { return write(L"HPNAME", dwvar::textValue(name ? name : L"")); }

int edRealToString(const double* value, wchar_t* buffer, size_t length, int unitMode, int precision) {
  if (!buffer) return RTNONE;
  DimzinScope dimzin(1);
  return hxdbRToS(value ? *value : 0.0, unitMode, precision, buffer, length);
}

int edDistanceToString(const double* value, wchar_t* buffer) {
  if (!buffer) return RTNONE;
  short lunits = 2;
  if (edGetVarShort(L"LUNITS", lunits) != RTNORM) lunits = 2;
  double limit = 1e10;
  if (lunits == 2 || lunits == 4) limit = 1e11;
  if (lunits == 3) limit = 1e9;
  if (lunits == 5) limit = 1e12;
  double v = value ? *value : 0.0;
  int mode = (v >= limit && lunits > 1) ? 1 : -1;
  DimzinScope dimzin(1);
  return hxdbRToS(v, mode, -1, buffer, 260);
}

int edAngleToString(const double* value, wchar_t* buffer, size_t length, int unitMode, int precision) {
  if (!buffer) return RTNONE;
  DimzinScope dimzin(0);
  return hxdbAngToS(value ? *value : 0.0, unitMode, precision, buffer, length);
}

CString currentDrawingPath() {
  CString prefix, name;
  lmutads::getVar(L"DWGPREFIX", prefix, true);
  lmutads::getVar(L"DWGNAME", name, true);
  // Either separator ends a folder; a prefix written with forward slashes
  // gets one of its own kind.
  wchar_t last = prefix.IsEmpty() ? 0 : prefix.GetAt(prefix.GetLength() - 1);
  if (last != L'\\' && last != L'/') prefix += prefix.Find(L'/') >= 0 ? L"/" : L"\\";
  return prefix + name;
}
