// Conversions in the drawing's units and entity access, through the
// database helper functions the console installs.
#include "LispInterp.h"
#include "LispResbuf.h"
#include "hxed.h"
#include "hxlispDb.h"

namespace {
HxLispDbApi g_api{};
}  // namespace

void hxlispSetDbApi(const HxLispDbApi* api) { g_api = api ? *api : HxLispDbApi{}; }

namespace hxlisp {

namespace {

const size_t kTextSize = 256;

template <class Fn>
Fn need(Args& a, Fn fn) {
  if (!fn) fail(L"function not available: " + std::wstring(a.fn.name));
  return fn;
}

const HxDbHelperTable* hostTable() { return hxedDbHelperTable(); }

using NumberToText = int (*)(double, int, int, wchar_t*, size_t);
using TextToNumber = int (*)(const wchar_t*, int, double*);

// (rtos n [unit [prec]]) and (angtos a [unit [prec]]): the text, or nil.
Ref numberToText(Args& a, NumberToText fn) {
  double v = a.number(0);
  int unit = a.has(1) && a[1] ? a.integer(1) : -1;
  int prec = a.has(2) && a[2] ? a.integer(2) : -1;
  wchar_t buf[kTextSize] = {0};
  if (need(a, fn)(v, unit, prec, buf, kTextSize) != RTNORM) return Ref();
  buf[kTextSize - 1] = 0;
  return mkStr(buf);
}

// (distof s [unit]) and (angtof s [unit]): the number, or nil.
Ref textToNumber(Args& a, TextToNumber fn) {
  const std::wstring& s = a.string(0);
  int unit = a.has(1) && a[1] ? a.integer(1) : -1;
  double v = 0;
  if (need(a, fn)(s.c_str(), unit, &v) != RTNORM) return Ref();
  return mkReal(v);
}

Ref fRtos(Interp&, Args& a) {
  return numberToText(a, g_api.rToS ? g_api.rToS : (hostTable() ? hostTable()->rToS : nullptr));
}

Ref fAngtos(Interp&, Args& a) {
  return numberToText(a, g_api.angToS ? g_api.angToS : (hostTable() ? hostTable()->angToS : nullptr));
}

Ref fDistof(Interp&, Args& a) {
  return textToNumber(a, g_api.disToF ? g_api.disToF : (hostTable() ? hostTable()->disToF : nullptr));
}

Ref fAngtof(Interp&, Args& a) {
  return textToNumber(a, g_api.angToF ? g_api.angToF : (hostTable() ? hostTable()->angToF : nullptr));
}

Ref nameOrNil(int status, const ads_name n) {
  if (status != RTNORM || (n[0] == 0 && n[1] == 0)) return Ref();
  return mkName(Type::Ename, n);
}

Ref fEntget(Interp& in, Args& a) {
  auto fn = need(a, g_api.entGetX);
  const int32_t* e = a.ename(0);
  ResbufChain apps;
  if (a.has(1))
    for (Ref p = a.list(1); p.is(Type::Cons); p = cdr(p)) {
      if (!car(p).is(Type::Str)) badType(L"stringp", car(p));
      resbuf* rb = apps.add(RTSTR);
      rb->resval.rstring = odutNewString(car(p).as<StrObj>()->value.c_str());
    }
  ResbufChain list(fn(e, apps.head()));
  return list.head() ? dxfToList(in, list.head()) : Ref();
}

Ref fEntmod(Interp&, Args& a) {
  auto fn = need(a, g_api.entMod);
  ResbufChain list;
  listToDxf(list, a.list(0));
  return fn(list.head()) == RTNORM ? a[0] : Ref();
}

Ref fEntmake(Interp&, Args& a) {
  auto fn = need(a, g_api.entMakeX);
  ResbufChain list;
  if (a.has(0)) listToDxf(list, a.list(0));
  ads_name made = {0, 0};
  int r = fn(list.head(), made);
  return r == RTNORM && a.has(0) ? a[0] : Ref();
}

Ref fEntdel(Interp&, Args& a) {
  auto fn = need(a, g_api.entDel);
  return fn(a.ename(0)) == RTNORM ? a[0] : Ref();
}

Ref fEntupd(Interp&, Args& a) {
  auto fn = need(a, g_api.entUpd);
  return fn(a.ename(0)) == RTNORM ? a[0] : Ref();
}

Ref fEntlast(Interp&, Args& a) {
  auto fn = need(a, g_api.entLast);
  ads_name n = {0, 0};
  return nameOrNil(fn(n), n);
}

Ref fEntnext(Interp&, Args& a) {
  auto fn = need(a, g_api.entNext);
  const int32_t* from = a.has(0) && a[0] ? a.ename(0) : nullptr;
  ads_name n = {0, 0};
  return nameOrNil(fn(from, n), n);
}

Ref fHandent(Interp&, Args& a) {
  auto fn = need(a, g_api.handEnt);
  ads_name n = {0, 0};
  return nameOrNil(fn(a.string(0).c_str(), n), n);
}

Ref fTblsearch(Interp& in, Args& a) {
  auto fn = need(a, g_api.tblSearch);
  const std::wstring& table = a.string(0);
  const std::wstring& name = a.string(1);
  int setNext = a.has(2) && a[2] ? 1 : 0;
  ResbufChain list(fn(table.c_str(), name.c_str(), setNext));
  return list.head() ? dxfToList(in, list.head()) : Ref();
}

Ref fTblnext(Interp& in, Args& a) {
  auto fn = need(a, g_api.tblNext);
  const std::wstring& table = a.string(0);
  int rewind = a.has(1) && a[1] ? 1 : 0;
  ResbufChain list(fn(table.c_str(), rewind));
  return list.head() ? dxfToList(in, list.head()) : Ref();
}

Ref fTblobjname(Interp&, Args& a) {
  auto fn = need(a, g_api.tblObjName);
  ads_name n = {0, 0};
  return nameOrNil(fn(a.string(0).c_str(), a.string(1).c_str(), n), n);
}

Ref fRegapp(Interp&, Args& a) {
  auto fn = need(a, g_api.regApp);
  return fn(a.string(0).c_str()) == RTNORM ? a[0] : Ref();
}

// (snvalid name [flag]): a flag of 1 allows the vertical bar inside.
Ref fSnvalid(Interp& in, Args& a) {
  auto fn = need(a, g_api.snValid);
  int bar = a.has(1) && a[1] ? a.integer(1) : 0;
  return fn(a.string(0).c_str(), bar == 1 ? 1 : 0) == RTNORM ? in.t() : Ref();
}

Ref fXdroom(Interp&, Args& a) {
  auto fn = need(a, g_api.xdRoom);
  int32_t room = 0;
  return fn(a.ename(0), &room) == RTNORM ? mkInt(room) : Ref();
}

bool isMinus3(const Ref& v) { return v.is(Type::Int) && v.as<IntObj>()->value == -3; }

// (xdsize list): the list as entget gives it under -3, that group itself,
// or the application lists alone.
Ref fXdsize(Interp&, Args& a) {
  auto fn = need(a, g_api.xdSize);
  Ref list = a.list(0);
  if (!list) return Ref();
  Ref groups;
  if (isMinus3(car(list)))
    groups = cons(list, Ref());
  else if (car(list).is(Type::Cons) && isMinus3(car(car(list))))
    groups = list;
  else
    groups = cons(cons(mkInt(-3), list), Ref());
  ResbufChain chain;
  listToDxf(chain, groups);
  int32_t size = 0;
  return fn(chain.head(), &size) == RTNORM ? mkInt(size) : Ref();
}

const Builtin kDb[] = {
    {L"RTOS", fRtos, 1, 3},         {L"ANGTOS", fAngtos, 1, 3},   {L"DISTOF", fDistof, 1, 2},
    {L"ANGTOF", fAngtof, 1, 2},     {L"ENTGET", fEntget, 1, 2},   {L"ENTMOD", fEntmod, 1, 1},
    {L"ENTMAKE", fEntmake, 0, 1},   {L"ENTDEL", fEntdel, 1, 1},   {L"ENTUPD", fEntupd, 1, 1},
    {L"ENTLAST", fEntlast, 0, 0},   {L"ENTNEXT", fEntnext, 0, 1}, {L"HANDENT", fHandent, 1, 1},
    {L"TBLSEARCH", fTblsearch, 2, 3}, {L"TBLNEXT", fTblnext, 1, 2}, {L"TBLOBJNAME", fTblobjname, 2, 2},
    {L"REGAPP", fRegapp, 1, 1},     {L"SNVALID", fSnvalid, 1, 2}, {L"XDROOM", fXdroom, 1, 1},
    {L"XDSIZE", fXdsize, 1, 1},
};

}  // namespace

void addDbBuiltins(Interp& in) { in.addBuiltins(kDb, sizeof kDb / sizeof kDb[0]); }

}  // namespace hxlisp
