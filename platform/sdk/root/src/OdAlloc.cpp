#include "OdAlloc.h"

#include <cstdlib>

void* odrxAlloc(size_t size) { return std::malloc(size ? size : 1); }

void* odrxRealloc(void* p, size_t newSize, size_t /*oldSize*/) { return std::realloc(p, newSize ? newSize : 1); }

void odrxFree(void* p) { std::free(p); }
