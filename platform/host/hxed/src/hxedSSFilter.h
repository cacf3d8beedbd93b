// Selection filters: a result-buffer list of group codes and values, with
// the -4 relational operators ("<", "<=", "=", "!=", "/=", "<>", ">=",
// ">", "*", "&", "&=") and the -4 logical groups ("<AND" "AND>", "<OR"
// "OR>", "<XOR" "XOR>", "<NOT" "NOT>"), matched against an object's data
// as the same kind of list (0 or RTDXF0 type, 8 layer, 62 colour ...; -3 and 1001 for
// the applications of its extended data).
#pragma once

#include "resbuf.h"

// False for unbalanced groups, a NOT without exactly one operand, an XOR
// without two, or an unknown operator.
bool hxFilterIsValid(const resbuf* filter);
// Whether the object's data pass the filter (an empty filter passes all).
bool hxFilterMatches(const resbuf* filter, const resbuf* data);
