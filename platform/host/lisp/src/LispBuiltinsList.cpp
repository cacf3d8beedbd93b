// List functions, predicates and the functions that treat code as data.
#include "LispInterp.h"
#include "hxedLisp.h"

namespace hxlisp {

namespace {

// car/cdr of a value that may be nil; anything else is an error.
Ref step(const Ref& v, bool first) {
  if (v.nil()) return Ref();
  if (!v.is(Type::Cons)) badType(L"consp", v);
  return first ? car(v) : cdr(v);
}

// path read right to left: "ad" is (car (cdr x)).
Ref walk(Args& a, const char* path) {
  Ref v = a[0];
  if (v && !v.is(Type::Cons)) a.badType(L"consp", 0);
  for (size_t i = std::char_traits<char>::length(path); i-- > 0;) v = step(v, path[i] == 'a');
  return v;
}

#define HX_CXR(fname, path) \
  Ref fname(Interp&, Args& a) { return walk(a, path); }
HX_CXR(fCar, "a")
HX_CXR(fCdr, "d")
HX_CXR(fCaar, "aa")
HX_CXR(fCadr, "ad")
HX_CXR(fCdar, "da")
HX_CXR(fCddr, "dd")
HX_CXR(fCaaar, "aaa")
HX_CXR(fCaadr, "aad")
HX_CXR(fCadar, "ada")
HX_CXR(fCaddr, "add")
HX_CXR(fCdaar, "daa")
HX_CXR(fCdadr, "dad")
HX_CXR(fCddar, "dda")
HX_CXR(fCdddr, "ddd")
#undef HX_CXR

Ref fCons(Interp&, Args& a) { return cons(a[0], a[1]); }

Ref fList(Interp&, Args& a) {
  Ref r;
  for (size_t i = a.size(); i-- > 0;) r = cons(a[i], r);
  return r;
}

Ref fAppend(Interp&, Args& a) {
  ListBuilder b;
  for (size_t i = 0; i < a.size(); ++i) {
    Ref p = a.list(i);
    for (; p.is(Type::Cons); p = cdr(p)) b.add(car(p));
    if (p) a.badType(L"listp", i);
  }
  return b.take();
}

Ref fNth(Interp&, Args& a) {
  int32_t n = a.integer(0);
  Ref p = a.list(1);
  if (n < 0) return Ref();
  for (; n > 0 && p.is(Type::Cons); --n) p = cdr(p);
  return p.is(Type::Cons) ? car(p) : Ref();
}

Ref fLength(Interp&, Args& a) {
  int32_t n = 0;
  Ref p = a.list(0);
  for (; p.is(Type::Cons); p = cdr(p)) ++n;
  if (p) a.badType(L"listp", 0);
  return mkInt(n);
}

Ref fReverse(Interp&, Args& a) {
  Ref r;
  Ref p = a.list(0);
  for (; p.is(Type::Cons); p = cdr(p)) r = cons(car(p), r);
  if (p) a.badType(L"listp", 0);
  return r;
}

Ref fLast(Interp&, Args& a) {
  Ref p = a.list(0);
  Ref last;
  for (; p.is(Type::Cons); p = cdr(p)) last = car(p);
  return last;
}

Ref fAssoc(Interp&, Args& a) {
  for (Ref p = a.list(1); p.is(Type::Cons); p = cdr(p)) {
    const Ref& item = car(p);
    if (item.is(Type::Cons) && equalValues(car(item), a[0], 0.0)) return item;
  }
  return Ref();
}

Ref fMember(Interp&, Args& a) {
  for (Ref p = a.list(1); p.is(Type::Cons); p = cdr(p))
    if (equalValues(car(p), a[0], 0.0)) return p;
  return Ref();
}

Ref substIn(const Ref& newItem, const Ref& oldItem, const Ref& list) {
  checkStack();
  if (equalValues(list, oldItem, 0.0)) return newItem;
  if (!list.is(Type::Cons)) return list;
  ListBuilder b;
  Ref p = list;
  for (; p.is(Type::Cons); p = cdr(p)) b.add(substIn(newItem, oldItem, car(p)));
  if (p) b.setTail(p);
  return b.take();
}

Ref fSubst(Interp&, Args& a) {
  if (!a[2].is(Type::Cons)) return a[2];
  return substIn(a[0], a[1], a[2]);
}

Ref fMapcar(Interp& in, Args& a) {
  std::vector<Ref> lists;
  for (size_t i = 1; i < a.size(); ++i) lists.push_back(a.list(i));
  ListBuilder b;
  for (;;) {
    std::vector<Ref> args;
    for (auto& l : lists) {
      if (!l.is(Type::Cons)) return b.take();
      args.push_back(car(l));
      l = cdr(l);
    }
    b.add(in.apply(a[0], args));
  }
}

Ref fApply(Interp& in, Args& a) {
  std::vector<Ref> args;
  for (Ref p = a.list(1); p.is(Type::Cons); p = cdr(p)) args.push_back(car(p));
  return in.apply(a[0], args);
}

Ref fEval(Interp& in, Args& a) { return in.eval(a[0]); }

Ref fSet(Interp&, Args& a) {
  SymObj* s = a.symbol(0);
  if (s->constant) fail(L"attempt to set constant: " + s->name);
  s->value = a[1];
  return a[1];
}

Ref fEq(Interp& in, Args& a) {
  // Small numbers and identical objects are the same thing.
  if (a[0] == a[1]) return in.t();
  if (a[0].is(Type::Int) && a[1].is(Type::Int)) return in.truth(a[0].as<IntObj>()->value == a[1].as<IntObj>()->value);
  if (a[0].is(Type::Ename) || a[0].is(Type::Pickset)) return in.truth(equalValues(a[0], a[1], 0.0));
  return Ref();
}

Ref fEqual(Interp& in, Args& a) {
  double fuzz = a.has(2) ? a.number(2) : 0.0;
  return in.truth(equalValues(a[0], a[1], fuzz < 0 ? 0.0 : fuzz));
}

Ref fNull(Interp& in, Args& a) { return in.truth(a[0].nil()); }
Ref fAtom(Interp& in, Args& a) { return in.truth(!a[0].is(Type::Cons)); }
Ref fListp(Interp& in, Args& a) { return in.truth(a[0].nil() || a[0].is(Type::Cons)); }
Ref fNumberp(Interp& in, Args& a) { return in.truth(isNumber(a[0])); }

Ref fBoundp(Interp& in, Args& a) {
  SymObj* s = a.symbol(0);
  return in.truth(s->value || hxedIsLispFunction(s->name.c_str()));
}

Ref fType(Interp& in, Args& a) {
  if (a[0].nil()) return Ref();
  static const wchar_t* const kNames[] = {L"INT",  L"REAL",    L"STR",  L"SYM",   L"LIST",
                                          L"ENAME", L"PICKSET", L"SUBR", L"USUBR", L"EXRXSUBR"};
  return in.intern(kNames[int(a[0].get()->type)]);
}

Ref fQuit(Interp&, Args&) { throw LispError(L"quit / exit abort", true); }

const Builtin kList[] = {
    {L"CAR", fCar, 1, 1},       {L"CDR", fCdr, 1, 1},       {L"CAAR", fCaar, 1, 1},
    {L"CADR", fCadr, 1, 1},     {L"CDAR", fCdar, 1, 1},     {L"CDDR", fCddr, 1, 1},
    {L"CAAAR", fCaaar, 1, 1},   {L"CAADR", fCaadr, 1, 1},   {L"CADAR", fCadar, 1, 1},
    {L"CADDR", fCaddr, 1, 1},   {L"CDAAR", fCdaar, 1, 1},   {L"CDADR", fCdadr, 1, 1},
    {L"CDDAR", fCddar, 1, 1},   {L"CDDDR", fCdddr, 1, 1},   {L"CONS", fCons, 2, 2},
    {L"LIST", fList, 0, -1},    {L"APPEND", fAppend, 0, -1}, {L"NTH", fNth, 2, 2},
    {L"LENGTH", fLength, 1, 1}, {L"REVERSE", fReverse, 1, 1}, {L"LAST", fLast, 1, 1},
    {L"ASSOC", fAssoc, 2, 2},   {L"MEMBER", fMember, 2, 2}, {L"SUBST", fSubst, 3, 3},
    {L"MAPCAR", fMapcar, 2, -1}, {L"APPLY", fApply, 2, 2},  {L"EVAL", fEval, 1, 1},
    {L"SET", fSet, 2, 2},       {L"EQ", fEq, 2, 2},         {L"EQUAL", fEqual, 2, 3},
    {L"NULL", fNull, 1, 1},     {L"NOT", fNull, 1, 1},      {L"ATOM", fAtom, 1, 1},
    {L"LISTP", fListp, 1, 1},   {L"NUMBERP", fNumberp, 1, 1},
    {L"BOUNDP", fBoundp, 1, 1}, {L"TYPE", fType, 1, 1},     {L"EXIT", fQuit, 0, 0},
    {L"QUIT", fQuit, 0, 0},
};

}  // namespace

void addListBuiltins(Interp& in) { in.addBuiltins(kList, sizeof kList / sizeof kList[0]); }

}  // namespace hxlisp
