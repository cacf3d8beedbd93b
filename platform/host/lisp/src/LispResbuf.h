// Conversions between LISP values and the host's result-buffer chains:
// arguments and results of module functions, symbol values exchanged with
// modules, and the DXF-coded entity lists of the database functions.
#pragma once

#include "LispValue.h"
#include "resbuf.h"

namespace hxlisp {

class Interp;

// Owns a chain and appends to its end.
class ResbufChain {
 public:
  ResbufChain() = default;
  explicit ResbufChain(resbuf* chain);
  ~ResbufChain();
  ResbufChain(const ResbufChain&) = delete;
  ResbufChain& operator=(const ResbufChain&) = delete;
  resbuf* add(int restype);  // the new last buffer
  resbuf* head() const { return head_; }
  resbuf* release();

 private:
  resbuf* head_ = nullptr;
  resbuf* tail_ = nullptr;
};

// A value as module arguments see it: integers as RTSHORT (16-bit range) or
// RTLONG, reals, strings, entity names, selection sets, T and nil, a list
// of two or three numbers as a point, other lists between RTLB and RTLE with
// RTDOTE before the tail of a dotted list. Functions cannot be passed.
void appendArgument(ResbufChain& out, const Ref& v);

// The first value of a chain (RTLB ... RTLE as a list); nil for an empty
// chain. DXF-coded buffers give (code . value) pairs.
Ref firstValue(Interp& in, const resbuf* chain);
// Every value of a chain as one list.
Ref valuesList(Interp& in, const resbuf* chain);

// An entity list read from the database: one (code . value) pair per
// group, (code x y z) for points, and the extended data after -3 as
// (-3 ("APP" (1000 . "text") ...) ...).
Ref dxfToList(Interp& in, const resbuf* chain);
// The reverse, for entmod and entmake; raises "bad DXF group" errors.
void listToDxf(ResbufChain& out, const Ref& list);

}  // namespace hxlisp
