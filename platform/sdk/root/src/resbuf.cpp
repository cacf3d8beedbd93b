#include "resbuf.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cwchar>

OdResBufValueKind odutRbValueKind(int t) {
  switch (t) {
    case RTREAL: case RTANG: case RTORINT: return kRbReal;
    case RTPOINT: case RT3DPOINT: return kRbPoint;
    case RTSHORT: return kRbInt16;
    case RTLONG: return kRbInt32;
    case RTINT64: return kRbInt64;
    case RTLONG_PTR: return kRbInt64;
    case RTSTR: return kRbString;
    case RTENAME: case RTPICKS: return kRbName;
    case RTDXF0: return kRbString;  // group 0 (the type name) inside a DXF list
    case RTNONE: case RTVOID: case RTLB: case RTLE: case RTDOTE: case RTNIL: case RTT:
      return kRbNone;
    default: break;
  }
  // DXF group codes.
  if (t == -1 || t == -2 || t == -5) return kRbName;
  if (t == -3) return kRbNone;
  if (t == -4) return kRbString;
  if (t < 0) return kRbNone;
  if (t <= 4 || (t >= 6 && t <= 9)) return kRbString;
  if (t == 5 || t == 105) return kRbHandle;
  if (t >= 10 && t <= 19) return kRbPoint;
  if (t >= 20 && t <= 59) return kRbReal;
  if (t >= 60 && t <= 79) return kRbInt16;
  if (t >= 90 && t <= 99) return kRbInt32;
  if (t == 100 || t == 101 || t == 102) return kRbString;
  if (t >= 110 && t <= 112) return kRbPoint;
  if (t >= 113 && t <= 149) return kRbReal;
  if (t >= 160 && t <= 169) return kRbInt64;
  if (t >= 170 && t <= 179) return kRbInt16;
  if (t >= 210 && t <= 219) return kRbPoint;
  if (t >= 220 && t <= 239) return kRbReal;
  if (t >= 270 && t <= 289) return kRbInt16;
  if (t >= 290 && t <= 299) return kRbBool;
  if (t >= 300 && t <= 309) return kRbString;
  if (t >= 310 && t <= 319) return kRbBinary;
  if (t >= 320 && t <= 329) return kRbHandle;
  if (t >= 330 && t <= 369) return kRbName;
  if (t >= 370 && t <= 389) return kRbInt16;
  if (t >= 390 && t <= 399) return kRbName;
  if (t >= 400 && t <= 409) return kRbInt16;
  if (t >= 410 && t <= 419) return kRbString;
  if (t >= 420 && t <= 429) return kRbInt32;
  if (t >= 430 && t <= 439) return kRbString;
  if (t >= 440 && t <= 459) return kRbInt32;
  if (t >= 460 && t <= 469) return kRbReal;
  if (t >= 470 && t <= 479) return kRbString;
  if (t >= 480 && t <= 481) return kRbName;
  if (t == 999) return kRbString;
  if (t >= 1000 && t <= 1003) return kRbString;
  if (t == 1004) return kRbBinary;
  if (t == 1005) return kRbHandle;
  if (t >= 1006 && t <= 1009) return kRbString;
  if (t >= 1010 && t <= 1013) return kRbPoint;
  if (t >= 1014 && t <= 1059) return kRbReal;
  if (t >= 1060 && t <= 1070) return kRbInt16;
  if (t == 1071) return kRbInt32;
  return kRbNone;
}

resbuf* odutNewRb(int restype) {
  resbuf* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
  if (rb) rb->restype = OdInt16(restype);
  return rb;
}

namespace {
void freeValue(resbuf* rb) {
  switch (odutRbValueKind(rb->restype)) {
    case kRbString:
    case kRbHandle:
      std::free(rb->resval.rstring);
      rb->resval.rstring = nullptr;
      break;
    case kRbBinary:
      std::free(rb->resval.rbinary.buf);
      rb->resval.rbinary.buf = nullptr;
      break;
    default:
      break;
  }
}
}  // namespace

void odutRelRb(resbuf* rb) {
  while (rb) {
    resbuf* next = rb->rbnext;
    freeValue(rb);
    std::free(rb);
    rb = next;
  }
}

wchar_t* odutNewString(const wchar_t* s) {
  if (!s) s = L"";
  size_t n = std::wcslen(s) + 1;
  wchar_t* p = static_cast<wchar_t*>(std::malloc(n * sizeof(wchar_t)));
  if (p) std::wmemcpy(p, s, n);
  return p;
}

int odutNewString(const wchar_t* s, wchar_t** pDest) {
  if (!pDest) return RTERROR;
  *pDest = odutNewString(s);
  return *pDest ? RTNORM : RTERROR;
}

void odutDelString(wchar_t* s) { std::free(s); }

void odutUpdString(const wchar_t* s, wchar_t** pDest) {
  if (!pDest) return;
  wchar_t* n = odutNewString(s);
  std::free(*pDest);
  *pDest = n;
}

void* odutNewBuffer(size_t bytes) { return std::calloc(1, bytes ? bytes : 1); }

void odutDelBuffer(void* p) { std::free(p); }

int odutCopyRb(resbuf* dest, const resbuf* src) {
  if (!dest || !src) return RTERROR;
  if (dest == src) return RTNORM;
  freeValue(dest);
  dest->restype = src->restype;
  switch (odutRbValueKind(src->restype)) {
    case kRbString:
    case kRbHandle:
      dest->resval.rstring = src->resval.rstring ? odutNewString(src->resval.rstring) : nullptr;
      break;
    case kRbBinary: {
      short n = src->resval.rbinary.clen;
      dest->resval.rbinary.clen = n;
      dest->resval.rbinary.buf = nullptr;
      if (n > 0 && src->resval.rbinary.buf) {
        dest->resval.rbinary.buf = static_cast<char*>(std::malloc(size_t(n)));
        std::memcpy(dest->resval.rbinary.buf, src->resval.rbinary.buf, size_t(n));
      }
      break;
    }
    default:
      dest->resval = src->resval;
  }
  return RTNORM;
}

resbuf* odutDupOdRbChain(const resbuf* rb) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (; rb; rb = rb->rbnext) {
    resbuf* n = odutNewRb(rb->restype);
    if (!n) {
      odutRelRb(head);
      return nullptr;
    }
    odutCopyRb(n, rb);
    *tail = n;
    tail = &n->rbnext;
  }
  return head;
}

resbuf* odutDupAcRbChain(const resbuf* rb) { return odutDupOdRbChain(rb); }

int odutRbLength(const resbuf* rb) {
  int n = 0;
  for (; rb; rb = rb->rbnext) ++n;
  return n;
}

namespace {
resbuf* buildListV(int restype, va_list args) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (int t = restype; t != 0; t = va_arg(args, int)) {
    resbuf* n = odutNewRb(t);
    if (!n) break;
    switch (odutRbValueKind(t)) {
      case kRbReal: n->resval.rreal = va_arg(args, double); break;
      case kRbPoint: {
        const double* p = va_arg(args, const double*);
        if (p) {
          n->resval.rpoint[0] = p[0];
          n->resval.rpoint[1] = p[1];
          n->resval.rpoint[2] = (t == RTPOINT) ? 0.0 : p[2];
        }
        break;
      }
      case kRbInt16: n->resval.rint = OdInt16(va_arg(args, int)); break;
      case kRbBool: n->resval.rint = OdInt16(va_arg(args, int)); break;
      case kRbInt32: n->resval.rlong = va_arg(args, OdInt32); break;
      case kRbInt64: n->resval.mnInt64 = va_arg(args, OdInt64); break;
      case kRbString:
      case kRbHandle: n->resval.rstring = odutNewString(va_arg(args, const wchar_t*)); break;
      case kRbName: {
        const OdInt32* nm = va_arg(args, const OdInt32*);
        if (nm) {
          n->resval.rlname[0] = nm[0];
          n->resval.rlname[1] = nm[1];
        }
        break;
      }
      case kRbBinary: {
        // (length, bytes)
        int len = va_arg(args, int);
        const char* bytes = va_arg(args, const char*);
        n->resval.rbinary.clen = OdInt16(len);
        if (len > 0 && bytes) {
          n->resval.rbinary.buf = static_cast<char*>(std::malloc(size_t(len)));
          std::memcpy(n->resval.rbinary.buf, bytes, size_t(len));
        }
        break;
      }
      case kRbNone: break;
    }
    *tail = n;
    tail = &n->rbnext;
  }
  return head;
}
}  // namespace

resbuf* odutBuildList(int restype, ...) {
  va_list args;
  va_start(args, restype);
  resbuf* r = buildListV(restype, args);
  va_end(args);
  return r;
}

resbuf* odutNewRbList(int restype, ...) {
  va_list args;
  va_start(args, restype);
  resbuf* r = buildListV(restype, args);
  va_end(args);
  return r;
}
