#include "LispInterp.h"

#include <cmath>

#include "LispResbuf.h"
#include "hxed.h"
#include "hxedLisp.h"

namespace hxlisp {

namespace {

const int kMaxDepth = 100000;

// Restores dynamically bound symbols when a call or loop ends, also when
// an error unwinds through it.
class Bindings {
 public:
  ~Bindings() {
    for (size_t i = saved_.size(); i-- > 0;) saved_[i].first->value = std::move(saved_[i].second);
  }
  void bind(SymObj* s, Ref value) {
    saved_.emplace_back(s, s->value);
    s->value = std::move(value);
  }

 private:
  std::vector<std::pair<SymObj*, Ref>> saved_;
};

class DepthGuard {
 public:
  explicit DepthGuard(int& d) : d_(d) {
    if (++d_ > kMaxDepth) {
      --d_;
      throw LispError(L"internal stack limit reached");
    }
    checkStack();
  }
  ~DepthGuard() { --d_; }

 private:
  int& d_;
};

class LispActive {
 public:
  LispActive() { hxedLispEnter(); }
  ~LispActive() { hxedLispLeave(); }
};

// The break key (Ctrl-C at a terminal) ends a loop that would not end.
void checkBreak() {
  if (hxedUsrBrk()) throw LispError(L"Function cancelled");
}

SymObj* settable(const Ref& v) {
  if (!v.is(Type::Sym)) badType(L"symbolp", v);
  SymObj* s = v.as<SymObj>();
  if (s->constant) fail(L"attempt to set constant: " + s->name);
  return s;
}

// Forms of a special form, checked to be a proper list.
std::vector<Ref> formArgs(const Ref& x) {
  std::vector<Ref> out;
  Ref p = cdr(x);
  for (; p.is(Type::Cons); p = cdr(p)) out.push_back(car(p));
  if (p) fail(L"bad list: " + toText(x, true));
  return out;
}

void needArgs(const std::vector<Ref>& a, size_t min, size_t max) {
  if (a.size() < min) fail(L"too few arguments");
  if (a.size() > max) fail(L"too many arguments");
}

}  // namespace

void fail(const std::wstring& message) { throw LispError(message); }

void badType(const wchar_t* predicate, const Ref& value) {
  fail(std::wstring(L"bad argument type: ") + predicate + L": " + toText(value, true));
}

// ---- Args --------------------------------------------------------------

void Args::badType(const wchar_t* predicate, size_t i) const {
  hxlisp::badType(predicate, i < v.size() ? v[i] : Ref());
}

void Args::badValue(size_t i) const {
  fail(L"bad argument value: " + toText(i < v.size() ? v[i] : Ref(), true));
}

int32_t Args::integer(size_t i) const {
  if (!v[i].is(Type::Int)) badType(L"fixnump", i);
  return v[i].as<IntObj>()->value;
}

double Args::number(size_t i) const {
  if (!isNumber(v[i])) badType(L"numberp", i);
  return numValue(v[i]);
}

const std::wstring& Args::string(size_t i) const {
  if (!v[i].is(Type::Str)) badType(L"stringp", i);
  return v[i].as<StrObj>()->value;
}

SymObj* Args::symbol(size_t i) const {
  if (!v[i].is(Type::Sym)) badType(L"symbolp", i);
  return v[i].as<SymObj>();
}

const Ref& Args::list(size_t i) const {
  if (v[i] && !v[i].is(Type::Cons)) badType(L"listp", i);
  return v[i];
}

bool Args::point(size_t i, double pt[3]) const {
  bool is3d = false;
  if (!valueToPoint(v[i], pt, &is3d)) badType(L"2D/3D point", i);
  return is3d;
}

const int32_t* Args::ename(size_t i) const {
  if (!v[i].is(Type::Ename)) badType(L"lentityp", i);
  return v[i].as<NameObj>()->name;
}

const int32_t* Args::pickset(size_t i) const {
  if (!v[i].is(Type::Pickset)) badType(L"lselsetp", i);
  return v[i].as<NameObj>()->name;
}

bool valueToPoint(const Ref& v, double pt[3], bool* is3d) {
  int n = 0;
  pt[2] = 0.0;
  Ref p = v;
  for (; p.is(Type::Cons) && n < 4; p = cdr(p), ++n) {
    if (!isNumber(car(p))) return false;
    if (n < 3) pt[n] = numValue(car(p));
  }
  if (p || n < 2 || n > 3) return false;
  if (is3d) *is3d = n == 3;
  return true;
}

Ref pointValue(const double pt[3], bool is3d) {
  ListBuilder b;
  b.add(mkReal(pt[0]));
  b.add(mkReal(pt[1]));
  if (is3d) b.add(mkReal(pt[2]));
  return b.take();
}

// ---- the interpreter -------------------------------------------------------

Interp& Interp::instance() {
  static Interp in;
  return in;
}

Interp::Interp() { installBase(); }

Interp::~Interp() {
  // Symbol values may refer to other symbols; empty them before the table
  // goes.
  for (auto& s : symbols_) s.second.as<SymObj>()->value.reset();
  symbols_.clear();
}

Ref Interp::intern(const std::wstring& name) {
  auto it = symbols_.find(name);
  if (it != symbols_.end()) return it->second;
  Ref s(new SymObj(name));
  symbols_.emplace(name, s);
  return s;
}

void Interp::addBuiltins(const Builtin* table, size_t n) {
  builtins_.emplace_back(table, n);
  for (size_t i = 0; i < n; ++i) {
    SymObj* s = symbol(table[i].name);
    s->value = Ref(new SubrObj(&table[i]));
  }
}

void Interp::installBase() {
  t_ = intern(L"T");
  t_.as<SymObj>()->value = t_;
  t_.as<SymObj>()->constant = true;
  void_ = Ref(new SymObj(L""));
  lambda_ = intern(L"LAMBDA");
  static const std::pair<const wchar_t*, Special> kSpecials[] = {
      {L"QUOTE", Special::Quote},     {L"SETQ", Special::Setq},     {L"DEFUN", Special::Defun},
      {L"LAMBDA", Special::Lambda},   {L"IF", Special::If},         {L"COND", Special::Cond},
      {L"WHILE", Special::While},     {L"REPEAT", Special::Repeat}, {L"FOREACH", Special::Foreach},
      {L"PROGN", Special::Progn},     {L"AND", Special::And},       {L"OR", Special::Or},
      {L"FUNCTION", Special::Function}};
  static const Builtin kSpecialDefs[] = {
      {L"QUOTE", nullptr, 1, 1},     {L"SETQ", nullptr, 0, -1},   {L"DEFUN", nullptr, 2, -1},
      {L"LAMBDA", nullptr, 1, -1},   {L"IF", nullptr, 2, 3},      {L"COND", nullptr, 0, -1},
      {L"WHILE", nullptr, 1, -1},    {L"REPEAT", nullptr, 1, -1}, {L"FOREACH", nullptr, 2, -1},
      {L"PROGN", nullptr, 0, -1},    {L"AND", nullptr, 0, -1},    {L"OR", nullptr, 0, -1},
      {L"FUNCTION", nullptr, 1, 1}};
  for (size_t i = 0; i < sizeof kSpecials / sizeof kSpecials[0]; ++i) {
    SymObj* s = symbol(kSpecials[i].first);
    s->special = kSpecials[i].second;
    s->value = Ref(new SubrObj(&kSpecialDefs[i]));
  }
  symbol(L"PI")->value = mkReal(M_PI);
  symbol(L"PAUSE")->value = mkStr(L"\\");
  addListBuiltins(*this);
  addMathBuiltins(*this);
  addStringBuiltins(*this);
  addIoBuiltins(*this);
  addGeomBuiltins(*this);
  addHostBuiltins(*this);
  addDbBuiltins(*this);
}

void Interp::reset() {
  removeLispCommands();
  for (auto& s : symbols_) s.second.as<SymObj>()->value.reset();
  symbols_.clear();
  builtins_.clear();
  installBase();
}

void Interp::out(const std::wstring& text) {
  if (!text.empty()) hxedPrompt(text.c_str());
}

Ref Interp::eval(const Ref& x) {
  if (x.nil()) return Ref();
  switch (x.get()->type) {
    case Type::Sym: {
      SymObj* s = x.as<SymObj>();
      if (s->value.nil() && hxedIsLispFunction(s->name.c_str())) return Ref(new ExsubrObj(s->name));
      return s->value;
    }
    case Type::Cons: {
      DepthGuard guard(depth_);
      return evalCons(x);
    }
    default:
      return x;
  }
}

Ref Interp::evalBody(Ref forms) {
  Ref result;
  for (; forms.is(Type::Cons); forms = cdr(forms)) result = eval(car(forms));
  return result;
}

Ref Interp::functionOf(const Ref& head) {
  if (head.is(Type::Sym)) {
    SymObj* s = head.as<SymObj>();
    if (s->value.nil()) {
      if (hxedIsLispFunction(s->name.c_str())) return Ref(new ExsubrObj(s->name));
      fail(L"no function definition: " + s->name);
    }
    return s->value;
  }
  if (head.is(Type::Cons)) return eval(head);
  fail(L"bad function: " + toText(head, true));
}

Ref Interp::evalCons(const Ref& x) {
  const Ref& head = car(x);
  if (head.is(Type::Sym) && head.as<SymObj>()->special != Special::None)
    return evalSpecial(head.as<SymObj>()->special, x);
  Ref f = functionOf(head);
  std::vector<Ref> args;
  Ref p = cdr(x);
  for (; p.is(Type::Cons); p = cdr(p)) args.push_back(eval(car(p)));
  if (p) fail(L"bad list: " + toText(x, true));
  return apply(f, args);
}

Ref Interp::apply(const Ref& f, std::vector<Ref>& args) {
  if (f.nil()) fail(L"bad function: nil");
  switch (f.get()->type) {
    case Type::Subr: {
      const Builtin* b = f.as<SubrObj>()->def;
      if (!b->fn) {
        // A special form applied to values: quote each value and evaluate.
        ListBuilder form;
        form.add(intern(b->name));
        for (auto& a : args) form.add(cons(intern(L"QUOTE"), cons(a, Ref())));
        Ref x = form.take();
        return eval(x);
      }
      if (args.size() < size_t(b->minArgs)) fail(L"too few arguments");
      if (b->maxArgs >= 0 && args.size() > size_t(b->maxArgs)) fail(L"too many arguments");
      Args a(*b, args);
      DepthGuard guard(depth_);
      return b->fn(*this, a);
    }
    case Type::Usubr: {
      Ref keep = f;  // the function may redefine itself while it runs
      DepthGuard guard(depth_);
      return applyUsubr(f.as<UsubrObj>(), args);
    }
    case Type::Exsubr:
      return applyExsubr(f.as<ExsubrObj>(), args);
    case Type::Sym: {
      SymObj* s = f.as<SymObj>();
      if (s->value.nil() || s->value.is(Type::Sym)) {
        if (hxedIsLispFunction(s->name.c_str())) {
          Ref ex(new ExsubrObj(s->name));
          return apply(ex, args);
        }
        fail(L"no function definition: " + s->name);
      }
      Ref fn = s->value;
      return apply(fn, args);
    }
    case Type::Cons:
      if (car(f) == lambda_) {
        Ref fn = makeLambda(f, L"");
        return apply(fn, args);
      }
      [[fallthrough]];
    default:
      fail(L"bad function: " + toText(f, true));
  }
}

Ref Interp::applyUsubr(UsubrObj* f, std::vector<Ref>& args) {
  if (args.size() < f->params.size()) fail(L"too few arguments");
  if (args.size() > f->params.size()) fail(L"too many arguments");
  Bindings b;
  for (size_t i = 0; i < f->params.size(); ++i) b.bind(f->params[i].as<SymObj>(), std::move(args[i]));
  for (auto& l : f->locals) b.bind(l.as<SymObj>(), Ref());
  // Loops written as calls of one's own functions end on a break too.
  checkBreak();
  return evalBody(f->body);
}

Ref Interp::applyExsubr(const ExsubrObj* f, std::vector<Ref>& args) {
  ResbufChain in;
  for (auto& a : args) appendArgument(in, a);
  resbuf* result = nullptr;
  int status = hxedInvokeLispFunction(f->name.c_str(), in.head(), &result);
  ResbufChain out(result);
  if (status == RTFAIL) fail(L"no function definition: " + f->name);
  if (status != RTNORM) fail(L"function cancelled");
  return firstValue(*this, out.head());
}

Ref Interp::makeLambda(const Ref& form, const std::wstring& name) {
  // form: (LAMBDA params body...) or (DEFUN name params body...)
  Ref rest = cdr(form);
  if (!name.empty()) rest = cdr(rest);
  if (!rest.is(Type::Cons)) fail(L"too few arguments");
  const Ref& params = car(rest);
  if (params && !params.is(Type::Cons)) badType(L"listp", params);
  Ref u(new UsubrObj);
  UsubrObj* f = u.as<UsubrObj>();
  f->name = name;
  bool locals = false;
  Ref p = params;
  for (; p.is(Type::Cons); p = cdr(p)) {
    const Ref& s = car(p);
    if (s.is(Type::Sym) && s.as<SymObj>()->name == L"/") {
      if (locals) fail(L"bad formal argument list: " + toText(params, true));
      locals = true;
      continue;
    }
    settable(s);
    (locals ? f->locals : f->params).push_back(s);
  }
  if (p) fail(L"bad formal argument list: " + toText(params, true));
  f->body = cdr(rest);
  return u;
}

Ref Interp::evalSpecial(Special s, const Ref& x) {
  std::vector<Ref> a = formArgs(x);
  switch (s) {
    case Special::Quote:
      needArgs(a, 1, 1);
      return a[0];
    case Special::Function:
      needArgs(a, 1, 1);
      if (a[0].is(Type::Cons) && car(a[0]) == lambda_) return makeLambda(a[0], L"");
      return functionOf(a[0]);
    case Special::Setq: {
      if (a.size() % 2 != 0) fail(L"too few arguments");
      Ref v;
      for (size_t i = 0; i < a.size(); i += 2) {
        SymObj* sym = settable(a[i]);
        v = eval(a[i + 1]);
        sym->value = v;
      }
      return v;
    }
    case Special::Defun: {
      needArgs(a, 2, size_t(-1));
      SymObj* sym = settable(a[0]);
      sym->value = makeLambda(x, sym->name);
      registerLispCommand(sym->name);
      return a[0];
    }
    case Special::Lambda:
      needArgs(a, 1, size_t(-1));
      return makeLambda(x, L"");
    case Special::If:
      needArgs(a, 2, 3);
      if (eval(a[0])) return eval(a[1]);
      return a.size() == 3 ? eval(a[2]) : Ref();
    case Special::Cond:
      for (auto& clause : a) {
        if (!clause.is(Type::Cons)) badType(L"listp", clause);
        Ref test = eval(car(clause));
        if (test) return cdr(clause) ? evalBody(cdr(clause)) : test;
      }
      return Ref();
    case Special::While: {
      needArgs(a, 1, size_t(-1));
      Ref result;
      Ref body = cdr(cdr(x));
      while (eval(a[0])) {
        checkBreak();
        result = evalBody(body);
      }
      return result;
    }
    case Special::Repeat: {
      needArgs(a, 1, size_t(-1));
      Ref n = eval(a[0]);
      if (!n.is(Type::Int)) badType(L"fixnump", n);
      Ref result;
      Ref body = cdr(cdr(x));
      for (int32_t i = n.as<IntObj>()->value; i > 0; --i) {
        checkBreak();
        result = evalBody(body);
      }
      return result;
    }
    case Special::Foreach: {
      needArgs(a, 2, size_t(-1));
      SymObj* var = settable(a[0]);
      Ref list = eval(a[1]);
      if (list && !list.is(Type::Cons)) badType(L"listp", list);
      Bindings b;
      b.bind(var, Ref());
      Ref result;
      Ref body = cdr(cdr(cdr(x)));
      for (Ref p = list; p.is(Type::Cons); p = cdr(p)) {
        checkBreak();
        var->value = car(p);
        result = evalBody(body);
      }
      return result;
    }
    case Special::Progn:
      return evalBody(cdr(x));
    case Special::And:
      for (auto& e : a)
        if (!eval(e)) return Ref();
      return t_;
    case Special::Or:
      for (auto& e : a)
        if (eval(e)) return t_;
      return Ref();
    case Special::None:
      break;
  }
  return Ref();
}

Ref Interp::readFirst(std::wstring_view text) {
  Reader r(text, [this](const std::wstring& n) { return intern(n); });
  Ref v;
  if (!r.next(v)) return Ref();
  return v;
}

Ref Interp::evalText(std::wstring_view text) {
  Reader r(text, [this](const std::wstring& n) { return intern(n); });
  Ref v, result;
  while (r.next(v)) result = eval(v);
  return result;
}

void Interp::reportError(const LispError& e, std::wstring* error) {
  if (error) *error = e.message();
  // A user error handler gets the message; an error inside it falls back
  // to the default report.
  SymObj* handler = symbol(L"*ERROR*");
  if (handler->value.is(Type::Usubr) || handler->value.is(Type::Subr)) {
    try {
      Ref fn = handler->value;
      std::vector<Ref> args{mkStr(e.message())};
      apply(fn, args);
      return;
    } catch (const LispError& inner) {
      out(L"; error: " + inner.message() + L"\n");
      return;
    }
  }
  out(L"; error: " + e.message() + L"\n");
}

// One top-level step: a failure is reported and answered false, and the
// nesting depth is put back as it was.
template <class Step>
bool Interp::runTopLevel(Step step, std::wstring* error) {
  LispActive active;
  StackScope scope;
  int depth = depth_;
  bool ok = true;
  try {
    step();
  } catch (const LispError& e) {
    depth_ = depth;
    try {
      reportError(e, error);
    } catch (const LispError&) {
    }
    ok = false;
  } catch (const std::exception&) {
    // Memory ran out outside the values' own budget.
    depth_ = depth;
    reportError(LispError(L"insufficient memory"), error);
    ok = false;
  }
  return ok;
}

bool Interp::evalTopLevel(std::wstring_view text, Ref* value, std::wstring* error) {
  return runTopLevel(
      [&] {
        Ref v = evalText(text);
        if (value) *value = std::move(v);
      },
      error);
}

bool Interp::callTopLevel(const Ref& f, std::wstring* error) {
  return runTopLevel(
      [&] {
        std::vector<Ref> args;
        apply(f, args);
      },
      error);
}

}  // namespace hxlisp
