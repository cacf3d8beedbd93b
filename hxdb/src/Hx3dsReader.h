// The chunk walk of 3D Studio files, apart from the entities it feeds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hxdb {

struct Mesh3ds {
  // Each face as its three corner positions (faces whose indices lie
  // outside the vertex list read so far are left out).
  std::vector<std::array<std::array<double, 3>, 3>> faces;
};

// Walks the data; false when it does not start with the main chunk.
// Chunk lengths and record counts are checked against their parent chunk
// and the data: a chunk that does not fit ends the walk of its parent, a
// count is cut to the records that fit.
bool read3ds(const uint8_t* data, size_t size, std::vector<Mesh3ds>& meshes);

}  // namespace hxdb
