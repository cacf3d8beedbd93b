// The seed corpus of the ACIS fuzz target, replayed in every build: each
// file reads or is refused with a reason, and what reads writes in both
// forms and reads back, and maps to bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MdAcis.h"

namespace fs = std::filesystem;

TEST(AcisCorpus, EveryFileReadsWritesAndMaps) {
  int read = 0;
  for (const auto& entry : fs::directory_iterator(std::string(HX_TEST_SOURCE_DIR) + "/fuzz/corpus")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string bytes = ss.str();
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    bool binary = bytes.size() >= 15 && (bytes.compare(0, 15, "ACIS BinaryFile") == 0 || bytes.compare(0, 15, "ASM BinaryFile4") == 0);
    OdMdAcisData d;
    std::string err;
    OdResult r = binary ? odmdReadSab(p, bytes.size(), d, &err) : odmdReadSat(bytes, d, &err);
    if (r != eOk) {
      EXPECT_FALSE(err.empty()) << entry.path();
      continue;
    }
    ++read;
    std::string text;
    for (const std::string& l : odmdWriteSat(d)) text += l + "\n";
    OdMdAcisData t, s;
    ASSERT_EQ(odmdReadSat(text, t, &err), eOk) << entry.path() << ": " << err;
    EXPECT_EQ(t.records.size(), d.records.size()) << entry.path();
    std::vector<std::uint8_t> sab = odmdWriteSab(d);
    ASSERT_EQ(odmdReadSab(sab.data(), sab.size(), s, &err), eOk) << entry.path() << ": " << err;
    EXPECT_EQ(s.records.size(), d.records.size()) << entry.path();
    std::vector<OdMdBody> bodies;
    bool complete = false;
    EXPECT_EQ(odmdBodiesFromAcis(d, OdMdBody::kEmpty, bodies, complete), eOk) << entry.path();
  }
  EXPECT_GE(read, 5);
}
