// SDK allocator: memory handed between modules is allocated and freed here.
#pragma once

#include <cstddef>

void* odrxAlloc(size_t size);
void* odrxRealloc(void* p, size_t newSize, size_t oldSize);
void odrxFree(void* p);
