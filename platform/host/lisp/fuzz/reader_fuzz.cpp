// libFuzzer target for the LISP reader: arbitrary bytes as typed text.
#include <cstdio>
#include <cstdlib>

#include "ReaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string failure = hxlispCheckReader(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
