// A spatial index over boxes in the plane: an R-tree (quadratic split on
// insertion, sort-tile-recursive packing for bulk loads) answering which
// boxes meet a window, lie inside it, or contain a point. The graphics
// model keeps one per container for selection and for drawing only what a
// view can show.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct OdGsBox2d {
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  OdGsBox2d() = default;
  OdGsBox2d(double x0, double y0, double x1, double y1) : minX(x0), minY(y0), maxX(x1), maxY(y1) {}
  bool isValid() const { return minX <= maxX && minY <= maxY; }
  bool intersects(const OdGsBox2d& o) const {
    return !(o.maxX < minX || o.minX > maxX || o.maxY < minY || o.minY > maxY);
  }
  bool contains(const OdGsBox2d& o) const {
    return o.minX >= minX && o.maxX <= maxX && o.minY >= minY && o.maxY <= maxY;
  }
  void add(const OdGsBox2d& o) {
    minX = minX < o.minX ? minX : o.minX;
    minY = minY < o.minY ? minY : o.minY;
    maxX = maxX > o.maxX ? maxX : o.maxX;
    maxY = maxY > o.maxY ? maxY : o.maxY;
  }
  double area() const { return isValid() ? (maxX - minX) * (maxY - minY) : 0.0; }
};

class OdGsSpatialIndex {
 public:
  typedef std::uint64_t Key;
  OdGsSpatialIndex();
  ~OdGsSpatialIndex();
  OdGsSpatialIndex(const OdGsSpatialIndex&) = delete;
  OdGsSpatialIndex& operator=(const OdGsSpatialIndex&) = delete;

  // Replaces the whole index by these entries (packed, fastest to query).
  void bulkLoad(const std::vector<std::pair<OdGsBox2d, Key>>& entries);
  void insert(const OdGsBox2d& box, Key key);
  // Removes the entry of this key with this box; false when there is none.
  bool remove(const OdGsBox2d& box, Key key);
  void clear();
  size_t size() const { return m_size; }
  OdGsBox2d bounds() const;

  // Entries whose box meets the window (crossing) or lies wholly inside it
  // (window); the visitor answers false to stop.
  void queryIntersecting(const OdGsBox2d& window, const std::function<bool(Key, const OdGsBox2d&)>& visit) const;
  void queryInside(const OdGsBox2d& window, const std::function<bool(Key, const OdGsBox2d&)>& visit) const;
  // Convenience: the keys that meet the window.
  void intersecting(const OdGsBox2d& window, std::vector<Key>& keys) const;

 private:
  struct Node;
  std::unique_ptr<Node> m_root;
  size_t m_size = 0;
};
