// The reader against its fuzz property: the seed corpus replays here so
// that every build checks it, and a few inputs that must never crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ReaderCheck.h"

namespace {

std::string check(const std::string& text) {
  return hxlispCheckReader(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(LispReaderCorpus, EverySeedHoldsTheProperty) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(HX_LISP_CORPUS_DIR)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(check(data), "") << entry.path();
    ++seeds;
  }
  EXPECT_GT(seeds, 0);
}

TEST(LispReaderCorpus, HostileInputsAreRefusedOrRead) {
  const std::string cases[] = {
      std::string(100000, '('),
      std::string(100000, ')'),
      std::string(50000, '\''),
      "(" + std::string(900, '(') + std::string(901, ')'),
      std::string("\"\\"),
      std::string("\0(\0)\0", 5),
      "\xff\xfe(a . b)\xc3",
      "1e999999 -1e999999 1e-999999 99999999999999999999",
      ";|never closed",
      "(a . b . c)",
  };
  for (const auto& c : cases) EXPECT_EQ(check(c), "") << c.substr(0, 40);
}

}  // namespace
