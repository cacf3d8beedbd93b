// Fuzz target of the ACIS readers: any bytes must read as SAT or SAB data
// or be refused with a reason; what reads must write in both forms and
// read back, and must map to bodies (or to nothing) without failing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "MdAcis.h"

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OdMdAcisData d;
  bool binary = size >= 15 && (std::memcmp(data, "ACIS BinaryFile", 15) == 0 || std::memcmp(data, "ASM BinaryFile4", 15) == 0);
  std::string err;
  OdResult r = binary ? odmdReadSab(data, size, d, &err)
                      : odmdReadSat(std::string(reinterpret_cast<const char*>(data), size), d, &err);
  if (r != eOk) {
    check(!err.empty());
    return 0;
  }
  std::string text;
  for (const std::string& l : odmdWriteSat(d)) text += l + "\n";
  OdMdAcisData t;
  check(odmdReadSat(text, t) == eOk);
  check(t.records.size() == d.records.size());
  std::vector<std::uint8_t> sab = odmdWriteSab(d);
  OdMdAcisData s;
  check(odmdReadSab(sab.data(), sab.size(), s) == eOk);
  check(s.records.size() == d.records.size());
  if (d.records.size() <= 400) {
    std::vector<OdMdBody> bodies;
    bool complete = false;
    odmdBodiesFromAcis(d, OdMdBody::kEmpty, bodies, complete);
    for (const OdMdBody& b : bodies) {
      OdMdMassProps m;
      b.massProps(m);
      b.area();
      OdGeExtents3d ext;
      b.extents(ext);
    }
  }
  return 0;
}
