// The interpreter's values: reference-counted objects behind a small
// handle. nil is the empty handle; T is a symbol whose value is itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace hxlisp {

enum class Type : uint8_t { Int, Real, Str, Sym, Cons, Ename, Pickset, Subr, Usubr, Exsubr };

struct Obj;
class Ref;

// Frees an object whose count dropped to zero, and everything only it held,
// without recursion: long and deeply nested lists free in constant stack.
void destroyObject(Obj* o);

struct Obj {
  explicit Obj(Type t);
  Obj(const Obj&) = delete;
  Obj& operator=(const Obj&) = delete;
  virtual ~Obj();
  // Hands the references this object holds to the release work list.
  virtual void detachChildren(std::vector<Obj*>& pending);

  Type type;
  uint32_t refs = 0;
};

class Ref {
 public:
  Ref() = default;
  Ref(Obj* o) : p_(o) { if (p_) ++p_->refs; }  // NOLINT: implicit by design
  Ref(const Ref& r) : p_(r.p_) { if (p_) ++p_->refs; }
  Ref(Ref&& r) noexcept : p_(r.p_) { r.p_ = nullptr; }
  ~Ref() { reset(); }
  Ref& operator=(Ref r) noexcept {
    std::swap(p_, r.p_);
    return *this;
  }
  void reset() {
    if (!p_) return;
    Obj* o = p_;
    p_ = nullptr;
    if (--o->refs == 0) destroyObject(o);
  }
  // Gives up the reference without releasing it (the release work list
  // takes it over).
  Obj* detach() {
    Obj* o = p_;
    p_ = nullptr;
    return o;
  }
  Obj* get() const { return p_; }
  bool nil() const { return p_ == nullptr; }
  explicit operator bool() const { return p_ != nullptr; }
  bool is(Type t) const { return p_ && p_->type == t; }
  template <class T>
  T* as() const { return static_cast<T*>(p_); }
  bool operator==(const Ref& r) const { return p_ == r.p_; }

 private:
  Obj* p_ = nullptr;
};

// An error raised while reading or evaluating; it unwinds to the prompt.
class LispError : public std::exception {
 public:
  explicit LispError(std::wstring message, bool quit = false) : message_(std::move(message)), quit_(quit) {}
  const char* what() const noexcept override { return "LISP error"; }
  const std::wstring& message() const { return message_; }
  // (exit) and (quit): not reported to *error* as an ordinary fault.
  bool quit() const { return quit_; }

 private:
  std::wstring message_;
  bool quit_;
};

struct IntObj : Obj {
  explicit IntObj(int32_t v) : Obj(Type::Int), value(v) {}
  int32_t value;
};

struct RealObj : Obj {
  explicit RealObj(double v) : Obj(Type::Real), value(v) {}
  double value;
};

struct StrObj : Obj {
  explicit StrObj(std::wstring v);
  ~StrObj() override;
  std::wstring value;
};

enum class Special : uint8_t {
  None, Quote, Setq, Defun, Lambda, If, Cond, While, Repeat, Foreach, Progn, And, Or, Function
};

struct SymObj : Obj {
  explicit SymObj(std::wstring n) : Obj(Type::Sym), name(std::move(n)) {}
  void detachChildren(std::vector<Obj*>& pending) override;
  std::wstring name;
  Ref value;
  Special special = Special::None;
  bool constant = false;  // T, nil's stand-ins: cannot be set
};

struct ConsObj : Obj {
  ConsObj(Ref a, Ref d) : Obj(Type::Cons), car(std::move(a)), cdr(std::move(d)) {}
  void detachChildren(std::vector<Obj*>& pending) override;
  Ref car;
  Ref cdr;
};

// Entity and selection-set names: the two 32-bit words the host hands out.
struct NameObj : Obj {
  NameObj(Type t, int32_t a, int32_t b) : Obj(t), name{a, b} {}
  ~NameObj() override;
  int32_t name[2];
};

class Interp;
class Args;
typedef Ref (*BuiltinFn)(Interp& in, Args& args);

struct Builtin {
  const wchar_t* name;
  BuiltinFn fn;      // null for the special forms
  int16_t minArgs;
  int16_t maxArgs;   // -1: any number
};

struct SubrObj : Obj {
  explicit SubrObj(const Builtin* b) : Obj(Type::Subr), def(b) {}
  const Builtin* def;
};

// A function defined with defun or lambda: parameters and local variables
// are bound dynamically for the duration of a call.
struct UsubrObj : Obj {
  UsubrObj() : Obj(Type::Usubr) {}
  void detachChildren(std::vector<Obj*>& pending) override;
  std::wstring name;  // empty for lambda
  std::vector<Ref> params;
  std::vector<Ref> locals;
  Ref body;           // list of forms
};

// A function a module published with hxedDefun, found again by name when
// called so that an undefined function is never reached.
struct ExsubrObj : Obj {
  explicit ExsubrObj(std::wstring n) : Obj(Type::Exsubr), name(std::move(n)) {}
  std::wstring name;
};

// Memory budget of all live values, so that runaway programs end in an
// error instead of exhausting the host.
size_t liveBytes();
// Refuses (with "insufficient memory") an allocation of that many more
// bytes that would exceed the budget.
void checkMemory(size_t bytes);
void setMemoryLimit(size_t bytes);
size_t memoryLimit();

// Selection sets are freed with the host once no value refers to them.
typedef void (*PicksetFreeFn)(const int32_t name[2]);
void setPicksetFree(PicksetFreeFn fn);

// Constructors (they check the memory budget).
Ref mkInt(int32_t v);
Ref mkReal(double v);
Ref mkStr(std::wstring v);
Ref cons(Ref a, Ref d);
Ref mkName(Type t, const int32_t name[2]);

// Accessors.
inline const Ref& car(const Ref& r) { return r.as<ConsObj>()->car; }
inline const Ref& cdr(const Ref& r) { return r.as<ConsObj>()->cdr; }
inline bool isNumber(const Ref& r) { return r.is(Type::Int) || r.is(Type::Real); }
inline double numValue(const Ref& r) {
  return r.is(Type::Int) ? double(r.as<IntObj>()->value) : r.as<RealObj>()->value;
}

// Builds a list in order.
class ListBuilder {
 public:
  void add(Ref v);
  // Ends the list with a non-nil tail (a dotted pair).
  void setTail(Ref v);
  Ref take();
  bool empty() const { return head_.nil(); }

 private:
  Ref head_;
  ConsObj* last_ = nullptr;
};

}  // namespace hxlisp
