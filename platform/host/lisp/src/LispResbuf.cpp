#include "LispResbuf.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "LispInterp.h"

namespace hxlisp {

ResbufChain::ResbufChain(resbuf* chain) : head_(chain), tail_(chain) {
  while (tail_ && tail_->rbnext) tail_ = tail_->rbnext;
}

ResbufChain::~ResbufChain() { odutRelRb(head_); }

resbuf* ResbufChain::add(int restype) {
  resbuf* rb = odutNewRb(restype);
  if (!rb) throw LispError(L"insufficient memory");
  if (tail_) tail_->rbnext = rb;
  else head_ = rb;
  tail_ = rb;
  return rb;
}

resbuf* ResbufChain::release() {
  resbuf* h = head_;
  head_ = tail_ = nullptr;
  return h;
}

namespace {

void setString(resbuf* rb, const std::wstring& s) {
  // Text with an embedded zero ends there, as the host's strings do.
  rb->resval.rstring = odutNewString(s.c_str());
  if (!rb->resval.rstring) throw LispError(L"insufficient memory");
}

void setName(resbuf* rb, const Ref& v) {
  rb->resval.rlname[0] = v.as<NameObj>()->name[0];
  rb->resval.rlname[1] = v.as<NameObj>()->name[1];
}

int32_t clampToInt(int64_t v, bool* fits) {
  *fits = v >= INT32_MIN && v <= INT32_MAX;
  return int32_t(v);
}

Ref intOrReal(int64_t v) {
  bool fits = false;
  int32_t i = clampToInt(v, &fits);
  return fits ? mkInt(i) : mkReal(double(v));
}

std::wstring hexOf(const ads_binary& b) {
  static const wchar_t kDigits[] = L"0123456789ABCDEF";
  std::wstring s;
  for (int i = 0; i < b.clen && b.buf; ++i) {
    unsigned char c = static_cast<unsigned char>(b.buf[i]);
    s += kDigits[c >> 4];
    s += kDigits[c & 15];
  }
  return s;
}

int hexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  return -1;
}

// The value of one DXF-coded group, without its code.
Ref dxfValue(const resbuf* rb) {
  switch (odutRbValueKind(rb->restype)) {
    case kRbPoint: return pointValue(rb->resval.rpoint, true);
    case kRbReal: return mkReal(rb->resval.rreal);
    case kRbInt16:
    case kRbBool: return mkInt(rb->resval.rint);
    case kRbInt32: return mkInt(rb->resval.rlong);
    case kRbInt64: return intOrReal(rb->resval.mnInt64);
    case kRbString:
    case kRbHandle: return mkStr(rb->resval.rstring ? rb->resval.rstring : L"");
    case kRbName: return mkName(Type::Ename, rb->resval.rlname);
    case kRbBinary: return mkStr(hexOf(rb->resval.rbinary));
    case kRbNone: break;
  }
  return Ref();
}

Ref dxfPair(const resbuf* rb) {
  Ref v = dxfValue(rb);
  // A point's coordinates follow the code: (10 x y z).
  return cons(mkInt(rb->restype), std::move(v));
}

Ref parseValue(Interp& in, const resbuf*& p) {
  checkStack();
  const resbuf* rb = p;
  p = p->rbnext;
  switch (rb->restype) {
    case RTLB: {
      ListBuilder b;
      bool dotted = false;
      while (p && p->restype != RTLE) {
        if (p->restype == RTDOTE) {
          p = p->rbnext;
          if (p && p->restype != RTLE && !dotted && !b.empty()) {
            b.setTail(parseValue(in, p));
            dotted = true;
          }
          continue;
        }
        Ref v = parseValue(in, p);
        if (!dotted) b.add(std::move(v));
      }
      if (p) p = p->rbnext;
      return b.take();
    }
    case RTREAL:
    case RTANG:
    case RTORINT: return mkReal(rb->resval.rreal);
    case RTPOINT: return pointValue(rb->resval.rpoint, false);
    case RT3DPOINT: return pointValue(rb->resval.rpoint, true);
    case RTSHORT: return mkInt(rb->resval.rint);
    case RTLONG: return mkInt(rb->resval.rlong);
    case RTINT64:
    case RTLONG_PTR: return intOrReal(rb->resval.mnInt64);
    case RTSTR: return mkStr(rb->resval.rstring ? rb->resval.rstring : L"");
    case RTENAME: return mkName(Type::Ename, rb->resval.rlname);
    case RTPICKS: return mkName(Type::Pickset, rb->resval.rlname);
    case RTT: return in.t();
    case RTVOID:
    case RTNONE: return in.voidValue();
    case RTNIL:
    case RTLE:
    case RTDOTE: return Ref();
    default: return dxfPair(rb);
  }
}

}  // namespace

void appendArgument(ResbufChain& out, const Ref& v) {
  checkStack();
  if (v.nil()) {
    out.add(RTNIL);
    return;
  }
  switch (v.get()->type) {
    case Type::Int: {
      int32_t i = v.as<IntObj>()->value;
      if (i >= INT16_MIN && i <= INT16_MAX) out.add(RTSHORT)->resval.rint = int16_t(i);
      else out.add(RTLONG)->resval.rlong = i;
      return;
    }
    case Type::Real: out.add(RTREAL)->resval.rreal = v.as<RealObj>()->value; return;
    case Type::Str: setString(out.add(RTSTR), v.as<StrObj>()->value); return;
    case Type::Sym: {
      const SymObj* s = v.as<SymObj>();
      if (s->name == L"T") out.add(RTT);
      else if (s->name.empty()) out.add(RTVOID);
      else setString(out.add(RTSTR), s->name);
      return;
    }
    case Type::Ename: setName(out.add(RTENAME), v); return;
    case Type::Pickset: setName(out.add(RTPICKS), v); return;
    case Type::Cons: {
      double pt[3];
      bool is3d = false;
      if (valueToPoint(v, pt, &is3d)) {
        resbuf* rb = out.add(is3d ? RT3DPOINT : RTPOINT);
        for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = pt[i];
        return;
      }
      out.add(RTLB);
      Ref p = v;
      for (; p.is(Type::Cons); p = cdr(p)) appendArgument(out, car(p));
      if (p) {
        out.add(RTDOTE);
        appendArgument(out, p);
      }
      out.add(RTLE);
      return;
    }
    default:
      badType(L"not a function", v);
  }
}

Ref firstValue(Interp& in, const resbuf* chain) {
  if (!chain) return Ref();
  const resbuf* p = chain;
  return parseValue(in, p);
}

Ref valuesList(Interp& in, const resbuf* chain) {
  ListBuilder b;
  for (const resbuf* p = chain; p;) b.add(parseValue(in, p));
  return b.take();
}

Ref dxfToList(Interp& in, const resbuf* chain) {
  ListBuilder b;
  const resbuf* p = chain;
  while (p) {
    if (p->restype != -3) {
      b.add(dxfPair(p));
      p = p->rbnext;
      continue;
    }
    // Extended data: one list per application, its groups inside.
    p = p->rbnext;
    ListBuilder apps;
    ListBuilder app;
    bool open = false;
    for (; p; p = p->rbnext) {
      if (p->restype == 1001) {
        if (open) apps.add(app.take());
        app.add(mkStr(p->resval.rstring ? p->resval.rstring : L""));
        open = true;
      } else if (open) {
        app.add(dxfPair(p));
      }
    }
    if (open) apps.add(app.take());
    b.add(cons(mkInt(-3), apps.take()));
  }
  return b.take();
}

namespace {

void appendGroup(ResbufChain& out, const Ref& item) {
  if (!item.is(Type::Cons) || !car(item).is(Type::Int)) fail(L"bad DXF group: " + toText(item, true));
  int code = car(item).as<IntObj>()->value;
  const Ref& v = cdr(item);
  auto bad = [&]() { fail(L"bad DXF group: " + toText(item, true)); };
  if (code < INT16_MIN || code > INT16_MAX) bad();
  OdResBufValueKind kind = odutRbValueKind(code);
  if (kind == kRbNone) bad();
  resbuf* rb = out.add(code);
  switch (kind) {
    case kRbPoint: {
      double pt[3];
      if (!valueToPoint(v, pt)) bad();
      for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = pt[i];
      break;
    }
    case kRbReal:
      if (!isNumber(v)) bad();
      rb->resval.rreal = numValue(v);
      break;
    case kRbInt16:
    case kRbBool:
      if (!v.is(Type::Int) || v.as<IntObj>()->value < INT16_MIN || v.as<IntObj>()->value > INT16_MAX) bad();
      rb->resval.rint = int16_t(v.as<IntObj>()->value);
      break;
    case kRbInt32:
      if (!v.is(Type::Int)) bad();
      rb->resval.rlong = v.as<IntObj>()->value;
      break;
    case kRbInt64:
      if (v.is(Type::Int)) rb->resval.mnInt64 = v.as<IntObj>()->value;
      else if (v.is(Type::Real) && std::fabs(v.as<RealObj>()->value) < 9.2e18)
        rb->resval.mnInt64 = int64_t(v.as<RealObj>()->value);
      else bad();
      break;
    case kRbString:
    case kRbHandle:
      if (!v.is(Type::Str)) bad();
      setString(rb, v.as<StrObj>()->value);
      break;
    case kRbName:
      if (!v.is(Type::Ename)) bad();
      setName(rb, v);
      break;
    case kRbBinary: {
      if (!v.is(Type::Str)) bad();
      const std::wstring& hex = v.as<StrObj>()->value;
      if (hex.size() % 2 != 0 || hex.size() / 2 > 32767) bad();
      size_t n = hex.size() / 2;
      char* buf = static_cast<char*>(odutNewBuffer(n));
      if (!buf) throw LispError(L"insufficient memory");
      rb->resval.rbinary.buf = buf;
      rb->resval.rbinary.clen = int16_t(n);
      for (size_t i = 0; i < n; ++i) {
        int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) bad();
        buf[i] = char((hi << 4) | lo);
      }
      break;
    }
    case kRbNone:
      break;
  }
}

}  // namespace

void listToDxf(ResbufChain& out, const Ref& list) {
  Ref p = list;
  for (; p.is(Type::Cons); p = cdr(p)) {
    const Ref& item = car(p);
    if (item.is(Type::Cons) && car(item).is(Type::Int) && car(item).as<IntObj>()->value == -3) {
      out.add(-3);
      for (Ref a = cdr(item); a.is(Type::Cons); a = cdr(a)) {
        const Ref& app = car(a);
        if (!app.is(Type::Cons) || !car(app).is(Type::Str)) fail(L"bad DXF group: " + toText(item, true));
        setString(out.add(1001), car(app).as<StrObj>()->value);
        for (Ref g = cdr(app); g.is(Type::Cons); g = cdr(g)) appendGroup(out, car(g));
      }
      continue;
    }
    appendGroup(out, item);
  }
  if (p) badType(L"listp", list);
}

}  // namespace hxlisp
