// The interpreter's place in the host editor.
#pragma once

#include "hxed.h"

namespace hxlisp {

// Makes evaluator the one the command line calls for input starting with
// "(" (null: none).
void installHostEvaluator(HxLispEvaluator evaluator);

}  // namespace hxlisp
