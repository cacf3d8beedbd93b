// The calculator engine behind CAL: it evaluates one expression over real
// numbers, 3D points (which double as vectors) and names, and hands back
// a value or an error text. Calculator variables (names beginning with
// "$") live in the engine; other names are LISP symbols of the host.
#pragma once

#include <map>
#include <string>

#include "AtlStr.h"
#include "resbuf.h"

class CHxCalcEngine {
 public:
  // The module's engine; null before start-up and after unload.
  static CHxCalcEngine* instancePtr();

  CHxCalcEngine();
  ~CHxCalcEngine();
  CHxCalcEngine(const CHxCalcEngine&) = delete;
  CHxCalcEngine& operator=(const CHxCalcEngine&) = delete;

  // Evaluates an expression (any case). On success points result at a
  // value owned by the engine (valid until the next evaluation): a real
  // (5001), a point (5009) or an integer (5003, 5010) taken from a LISP
  // symbol. Refuses while an evaluation runs, an empty expression and one
  // holding "~", "#", "%" or "?" (the last two with an empty error text).
  bool evaluate(const CString& expression, resbuf*& result);
  // The same with the engine's own name.
  bool getResult(const std::wstring& expression, resbuf*& result);
  // Evaluates and writes the result text ("1,2,3\n") or the wrapped error
  // text into output; true for a real or point result.
  bool execute(const std::wstring& expression, std::wstring& output);
  // The text of the last failure (empty when none).
  const std::wstring& getErrStr() const { return m_error; }

  // A built-in function: its arguments in order, its result (a new buffer
  // the engine owns) or false with a message in error.
  typedef bool (*Function)(const resbuf* args, resbuf*& result, std::wstring& error);
  void addFunction(const std::wstring& name, Function fn);
  bool hasFunction(const std::wstring& name) const;

 private:
  friend class CHxCalcParser;
  void reset();
  std::map<std::wstring, Function> m_functions;
  std::map<std::wstring, resbuf*> m_variables;
  std::wstring m_error;
  resbuf* m_result = nullptr;
  bool m_busy = false;
};

// The CAL function registry of the module start-up: the engine with every
// built-in function record entered (mode 2).
void createCalFunctionRegistry();
void deleteCalFunctionRegistry();

// The expression-function table of QuickCalc: built at start-up unless
// marked built, emptied at unload.
bool isQuickCalcFunctionTableBuilt();
void buildQuickCalcFunctionTable();
void clearQuickCalcFunctionTable();

// "QCSTATE": 1 while the QuickCalc palette exists and is visible.
resbuf* quickCalcStateVar();
