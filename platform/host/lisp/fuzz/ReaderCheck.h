// The property the reader's fuzz target checks, shared with the test that
// replays the seed corpus: any input reads without crashing, and what is
// read prints to text that reads back to the same printed form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when the property holds for the input, otherwise what failed.
std::string hxlispCheckReader(const uint8_t* data, size_t size);
