// The evaluator: symbols, special forms, function application with
// dynamically bound parameters, errors and the top-level loop.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "LispReader.h"
#include "LispValue.h"

namespace hxlisp {

// The arguments of a built-in function, with typed accessors that raise
// the interpreter's "bad argument type" errors.
class Args {
 public:
  Args(const Builtin& fn, std::vector<Ref>& values) : fn(fn), v(values) {}
  size_t size() const { return v.size(); }
  bool has(size_t i) const { return i < v.size(); }
  const Ref& operator[](size_t i) const { return v[i]; }

  int32_t integer(size_t i) const;
  double number(size_t i) const;
  const std::wstring& string(size_t i) const;
  SymObj* symbol(size_t i) const;
  const Ref& list(size_t i) const;           // nil or a list
  bool point(size_t i, double pt[3]) const;  // true for a 3D point
  const int32_t* ename(size_t i) const;
  const int32_t* pickset(size_t i) const;
  [[noreturn]] void badType(const wchar_t* predicate, size_t i) const;
  [[noreturn]] void badValue(size_t i) const;

  const Builtin& fn;
  std::vector<Ref>& v;
};

[[noreturn]] void fail(const std::wstring& message);
[[noreturn]] void badType(const wchar_t* predicate, const Ref& value);

// True when v is a list of two or three numbers (a point); fills pt.
bool valueToPoint(const Ref& v, double pt[3], bool* is3d = nullptr);
Ref pointValue(const double pt[3], bool is3d);

class Interp {
 public:
  static Interp& instance();
  Interp();
  ~Interp();
  Interp(const Interp&) = delete;
  Interp& operator=(const Interp&) = delete;

  // Symbols; the name must already be upper-case.
  Ref intern(const std::wstring& name);
  SymObj* symbol(const wchar_t* name) { return intern(name).as<SymObj>(); }
  const Ref& t() const { return t_; }
  // The value of the blank symbol, what (princ) gives: prints as nothing.
  const Ref& voidValue() const { return void_; }
  Ref truth(bool b) const { return b ? t_ : Ref(); }
  void addBuiltins(const Builtin* table, size_t n);

  Ref eval(const Ref& x);
  Ref evalBody(Ref forms);
  // Calls a function value (a built-in, user or module function, a symbol
  // naming one, or a (lambda ...) list) with evaluated arguments.
  Ref apply(const Ref& f, std::vector<Ref>& args);
  Ref makeLambda(const Ref& form, const std::wstring& name);

  // Top level: evaluates every expression of text; the value of the last
  // is returned through value. Errors are reported (through *error* or the
  // default message) and give false.
  bool evalTopLevel(std::wstring_view text, Ref* value, std::wstring* error = nullptr);
  // Runs a function as the top level does (C: commands).
  bool callTopLevel(const Ref& f, std::wstring* error = nullptr);
  // Reads every expression of text and evaluates it (load, read-eval).
  Ref evalText(std::wstring_view text);
  Ref readFirst(std::wstring_view text);

  // Output on the command line.
  void out(const std::wstring& text);

  // Forgets every user definition and variable (tests and a new session).
  void reset();
  int depth() const { return depth_; }

 private:
  Ref evalCons(const Ref& x);
  Ref evalSpecial(Special s, const Ref& x);
  Ref applyUsubr(UsubrObj* f, std::vector<Ref>& args);
  Ref applyExsubr(const ExsubrObj* f, std::vector<Ref>& args);
  Ref functionOf(const Ref& head);
  void reportError(const LispError& e, std::wstring* error);
  template <class Step>
  bool runTopLevel(Step step, std::wstring* error);
  void installBase();

  std::unordered_map<std::wstring, Ref> symbols_;
  std::vector<std::pair<const Builtin*, size_t>> builtins_;
  Ref t_;
  Ref void_;
  Ref lambda_;
  int depth_ = 0;
};

// Commands typed by name for the functions C:NAME: registered on the
// SDK's command stack (group "HXLISP_COMMANDS", flag kCmdDefun) when
// defined, so that the command line finds them like any other command. A
// name that is a command already keeps that command.
void registerLispCommand(const std::wstring& symbolName);
void unregisterLispCommand(const std::wstring& symbolName);
void removeLispCommands();

// Registration of the built-in function families.
void addListBuiltins(Interp& in);
void addMathBuiltins(Interp& in);
void addStringBuiltins(Interp& in);
void addIoBuiltins(Interp& in);
void addGeomBuiltins(Interp& in);
void addHostBuiltins(Interp& in);
void addDbBuiltins(Interp& in);

}  // namespace hxlisp
