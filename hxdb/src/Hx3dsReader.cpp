#include "Hx3dsReader.h"

#include <cstring>

namespace hxdb {

namespace {

uint16_t u16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
float f32(const uint8_t* p) {
  uint32_t bits = u32(p);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

struct Walker {
  const uint8_t* data;
  std::vector<Mesh3ds>& meshes;

  // Visits the sub-chunks in [begin, end); calls fn(id, dataBegin, chunkEnd).
  template <class Fn>
  void walk(size_t begin, size_t end, Fn fn) {
    size_t at = begin;
    while (at + 6 <= end) {
      uint16_t id = u16(data + at);
      uint32_t len = u32(data + at + 2);
      if (len < 6 || len > end - at) return;
      if (!fn(id, at + 6, at + len)) return;
      at += len;
    }
  }

  void vertexList(size_t begin, size_t end, std::vector<std::array<double, 3>>& vertices) {
    vertices.clear();
    if (end - begin < 2) return;
    size_t count = u16(data + begin);
    size_t fit = (end - begin - 2) / 12;
    if (count > fit) count = fit;
    const uint8_t* p = data + begin + 2;
    for (size_t i = 0; i < count; ++i, p += 12) vertices.push_back({f32(p), f32(p + 4), f32(p + 8)});
  }

  void faceList(size_t begin, size_t end, const std::vector<std::array<double, 3>>& vertices, Mesh3ds& mesh) {
    mesh.faces.clear();
    if (end - begin < 2) return;
    size_t count = u16(data + begin);
    size_t fit = (end - begin - 2) / 8;
    if (count > fit) count = fit;
    const uint8_t* p = data + begin + 2;
    for (size_t i = 0; i < count; ++i, p += 8) {
      size_t a = u16(p), b = u16(p + 2), c = u16(p + 4);
      if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
      mesh.faces.push_back({vertices[a], vertices[b], vertices[c]});
    }
  }

  void triangleMesh(size_t begin, size_t end) {
    Mesh3ds mesh;
    std::vector<std::array<double, 3>> vertices;
    walk(begin, end, [&](uint16_t id, size_t b, size_t e) {
      if (id == 0x4110) vertexList(b, e, vertices);
      else if (id == 0x4120) faceList(b, e, vertices, mesh);
      return true;
    });
    meshes.push_back(std::move(mesh));
  }

  void namedObject(size_t begin, size_t end) {
    size_t at = begin;
    while (at < end && data[at] != 0) ++at;
    if (at >= end) return;  // the name runs past the chunk
    walk(at + 1, end, [&](uint16_t id, size_t b, size_t e) {
      if (id == 0x4100) triangleMesh(b, e);
      return true;
    });
  }
};

}  // namespace

bool read3ds(const uint8_t* data, size_t size, std::vector<Mesh3ds>& meshes) {
  if (!data || size < 2 || u16(data) != 0x4D4D) return false;
  if (size < 6) return true;
  size_t mainEnd = u32(data + 2);
  if (mainEnd > size) mainEnd = size;
  Walker w{data, meshes};
  w.walk(6, mainEnd, [&](uint16_t id, size_t b, size_t e) {
    if (id == 0xFFFF) return false;
    if (id == 0x3D3D)
      w.walk(b, e, [&](uint16_t sub, size_t sb, size_t se) {
        if (sub == 0x4000) w.namedObject(sb, se);
        return true;
      });
    return true;
  });
  return true;
}

}  // namespace hxdb
