// ACET-LAYTRANS: applies the layer translation mappings stored in a
// standards drawing (extended data "ACLAYTRANS" on its layers) to the
// current drawing.
#pragma once

#include "resbuf.h"

// The body of the LISP function: 5100 with T or nil, or -5001 when the
// file cannot be read as a drawing.
int translateLayersFromLisp(const resbuf* args);
