// Reading LISP text into values, and printing values back as text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "LispValue.h"

namespace hxlisp {

// Turns an upper-case name into its symbol.
typedef std::function<Ref(const std::wstring&)> Interner;

// Deepest list nesting the reader accepts.
const int kMaxReadDepth = 1000;

class Reader {
 public:
  Reader(std::wstring_view text, Interner intern);
  // Reads the next expression into out; false when only blanks and
  // comments are left. Throws LispError on malformed input.
  bool next(Ref& out);
  size_t position() const { return pos_; }

 private:
  bool skipBlanks();  // false at end
  Ref read(int depth);
  Ref readList(int depth);
  Ref readString();
  Ref readAtom();
  bool atDot() const;

  std::wstring_view text_;
  size_t pos_ = 0;
  Interner intern_;
  Ref quote_;
};

// Whether typed text holds complete expressions, so that a host collecting
// a multi-line expression knows when to stop.
enum class InputState { Complete, Incomplete, ExtraParen };
InputState scanInput(std::wstring_view text);

// Parses a number token; false when the token is not a number.
bool parseNumber(std::wstring_view token, Ref& out);

// Printed forms: prin1 (escape = true, strings quoted) or princ.
std::wstring toText(const Ref& v, bool escape);
// Reals: up to six significant digits, always with a decimal point.
std::wstring formatReal(double v);

// Structural equality (numbers compare by value within fuzz).
bool equalValues(const Ref& a, const Ref& b, double fuzz);

// Limits the native stack the interpreter may use below the outermost
// entry, so that deep recursion becomes an error and never a crash.
class StackScope {
 public:
  StackScope();
  ~StackScope();
  StackScope(const StackScope&) = delete;
  StackScope& operator=(const StackScope&) = delete;

 private:
  bool outermost_;
};
void checkStack();
void setStackBudget(size_t bytes);

}  // namespace hxlisp
