// The host's product information: a list of texts taken in pairs, a
// label and its value ("Product: ", "hxad" ...), as RTSTR buffers the
// caller releases with odutRelRb.
#pragma once

#include "resbuf.h"

resbuf* hxapProductInfo();
