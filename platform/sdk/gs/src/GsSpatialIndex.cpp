#include "GsSpatialIndex.h"

#include <algorithm>
#include <cmath>

namespace {
const size_t kMax = 16;
const size_t kMin = 6;
}  // namespace

struct OdGsSpatialIndex::Node {
  bool leaf = true;
  OdGsBox2d box;
  std::vector<OdGsBox2d> boxes;
  std::vector<Key> keys;                      // leaf entries
  std::vector<std::unique_ptr<Node>> kids;    // inner entries
  size_t count() const { return boxes.size(); }
  void recompute() {
    box = OdGsBox2d();
    for (auto& b : boxes) box.add(b);
  }
};

OdGsSpatialIndex::OdGsSpatialIndex() : m_root(new Node) {}
OdGsSpatialIndex::~OdGsSpatialIndex() = default;

void OdGsSpatialIndex::clear() {
  m_root.reset(new Node);
  m_size = 0;
}

OdGsBox2d OdGsSpatialIndex::bounds() const { return m_root->box; }

namespace {

double enlargement(const OdGsBox2d& a, const OdGsBox2d& b) {
  OdGsBox2d u = a;
  u.add(b);
  return u.area() - a.area();
}

}  // namespace

void OdGsSpatialIndex::bulkLoad(const std::vector<std::pair<OdGsBox2d, Key>>& entries) {
  clear();
  if (entries.empty()) return;
  // Sort-tile-recursive packing: leaves of kMax entries tiled by x then y,
  // then each level above the same way.
  std::vector<std::unique_ptr<Node>> level;
  {
    std::vector<std::pair<OdGsBox2d, Key>> e(entries);
    size_t leaves = (e.size() + kMax - 1) / kMax;
    size_t slices = size_t(std::ceil(std::sqrt(double(leaves))));
    auto cx = [](const OdGsBox2d& b) { return b.minX + b.maxX; };
    auto cy = [](const OdGsBox2d& b) { return b.minY + b.maxY; };
    std::sort(e.begin(), e.end(), [&](auto& a, auto& b) { return cx(a.first) < cx(b.first); });
    size_t perSlice = slices * kMax;
    for (size_t s = 0; s < e.size(); s += perSlice) {
      size_t end = std::min(e.size(), s + perSlice);
      std::sort(e.begin() + long(s), e.begin() + long(end), [&](auto& a, auto& b) { return cy(a.first) < cy(b.first); });
      for (size_t i = s; i < end; i += kMax) {
        std::unique_ptr<Node> n(new Node);
        for (size_t k = i; k < std::min(end, i + kMax); ++k) {
          n->boxes.push_back(e[k].first);
          n->keys.push_back(e[k].second);
        }
        n->recompute();
        level.push_back(std::move(n));
      }
    }
  }
  while (level.size() > 1) {
    std::vector<std::unique_ptr<Node>> up;
    size_t parents = (level.size() + kMax - 1) / kMax;
    size_t slices = size_t(std::ceil(std::sqrt(double(parents))));
    std::sort(level.begin(), level.end(),
              [](auto& a, auto& b) { return a->box.minX + a->box.maxX < b->box.minX + b->box.maxX; });
    size_t perSlice = slices * kMax;
    for (size_t s = 0; s < level.size(); s += perSlice) {
      size_t end = std::min(level.size(), s + perSlice);
      std::sort(level.begin() + long(s), level.begin() + long(end),
                [](auto& a, auto& b) { return a->box.minY + a->box.maxY < b->box.minY + b->box.maxY; });
      for (size_t i = s; i < end; i += kMax) {
        std::unique_ptr<Node> n(new Node);
        n->leaf = false;
        for (size_t k = i; k < std::min(end, i + kMax); ++k) {
          n->boxes.push_back(level[k]->box);
          n->kids.push_back(std::move(level[k]));
        }
        n->recompute();
        up.push_back(std::move(n));
      }
    }
    level.swap(up);
  }
  m_root = std::move(level.front());
  m_size = entries.size();
}

namespace {

// Quadratic split of an over-full node into itself and a new sibling.
template <class N>
std::unique_ptr<N> splitNode(N& n) {
  size_t cnt = n.count();
  size_t s1 = 0, s2 = 1;
  double worst = -1;
  for (size_t i = 0; i < cnt; ++i)
    for (size_t j = i + 1; j < cnt; ++j) {
      OdGsBox2d u = n.boxes[i];
      u.add(n.boxes[j]);
      double d = u.area() - n.boxes[i].area() - n.boxes[j].area();
      if (d > worst) worst = d, s1 = i, s2 = j;
    }
  std::vector<size_t> a{s1}, b{s2};
  OdGsBox2d ba = n.boxes[s1], bb = n.boxes[s2];
  std::vector<bool> used(cnt, false);
  used[s1] = used[s2] = true;
  size_t left = cnt - 2;
  while (left > 0) {
    if (a.size() + left == kMin) {
      for (size_t i = 0; i < cnt; ++i)
        if (!used[i]) a.push_back(i), used[i] = true;
      break;
    }
    if (b.size() + left == kMin) {
      for (size_t i = 0; i < cnt; ++i)
        if (!used[i]) b.push_back(i), used[i] = true;
      break;
    }
    size_t pick = 0;
    double best = -1;
    for (size_t i = 0; i < cnt; ++i) {
      if (used[i]) continue;
      double d = std::fabs(enlargement(ba, n.boxes[i]) - enlargement(bb, n.boxes[i]));
      if (d > best) best = d, pick = i;
    }
    used[pick] = true;
    --left;
    if (enlargement(ba, n.boxes[pick]) < enlargement(bb, n.boxes[pick])) a.push_back(pick), ba.add(n.boxes[pick]);
    else b.push_back(pick), bb.add(n.boxes[pick]);
  }
  std::unique_ptr<N> sib(new N);
  sib->leaf = n.leaf;
  N keep;
  keep.leaf = n.leaf;
  auto move = [&](N& dst, const std::vector<size_t>& idx) {
    for (size_t i : idx) {
      dst.boxes.push_back(n.boxes[i]);
      if (n.leaf) dst.keys.push_back(n.keys[i]);
      else dst.kids.push_back(std::move(n.kids[i]));
    }
    dst.recompute();
  };
  move(keep, a);
  move(*sib, b);
  n.boxes.swap(keep.boxes);
  n.keys.swap(keep.keys);
  n.kids.swap(keep.kids);
  n.box = keep.box;
  return sib;
}

}  // namespace

void OdGsSpatialIndex::insert(const OdGsBox2d& box, Key key) {
  // Descend by least enlargement, remembering the path for splits.
  std::vector<std::pair<Node*, size_t>> path;
  Node* n = m_root.get();
  while (!n->leaf) {
    size_t best = 0;
    double bestE = 1e300, bestA = 1e300;
    for (size_t i = 0; i < n->count(); ++i) {
      double e = enlargement(n->boxes[i], box), a = n->boxes[i].area();
      if (e < bestE || (e == bestE && a < bestA)) bestE = e, bestA = a, best = i;
    }
    path.push_back({n, best});
    n->boxes[best].add(box);
    n->box.add(box);
    n = n->kids[best].get();
  }
  n->boxes.push_back(box);
  n->keys.push_back(key);
  n->box.add(box);
  ++m_size;
  // Split upwards while nodes overflow.
  std::unique_ptr<Node> sib;
  if (n->count() > kMax) sib = splitNode(*n);
  while (sib) {
    if (path.empty()) {
      std::unique_ptr<Node> root(new Node);
      root->leaf = false;
      root->boxes.push_back(m_root->box);
      root->kids.push_back(std::move(m_root));
      root->boxes.push_back(sib->box);
      root->kids.push_back(std::move(sib));
      root->recompute();
      m_root = std::move(root);
      break;
    }
    Node* parent = path.back().first;
    size_t idx = path.back().second;
    path.pop_back();
    parent->boxes[idx] = parent->kids[idx]->box;
    parent->boxes.push_back(sib->box);
    parent->kids.push_back(std::move(sib));
    parent->recompute();
    if (parent->count() > kMax) sib = splitNode(*parent);
  }
}

bool OdGsSpatialIndex::remove(const OdGsBox2d& box, Key key) {
  std::vector<std::pair<OdGsBox2d, Key>> orphans;
  std::function<bool(Node*)> walk = [&](Node* n) -> bool {
    if (n->leaf) {
      for (size_t i = 0; i < n->count(); ++i)
        if (n->keys[i] == key && n->boxes[i].intersects(box)) {
          n->boxes.erase(n->boxes.begin() + long(i));
          n->keys.erase(n->keys.begin() + long(i));
          n->recompute();
          return true;
        }
      return false;
    }
    for (size_t i = 0; i < n->count(); ++i) {
      if (!n->boxes[i].intersects(box)) continue;
      if (!walk(n->kids[i].get())) continue;
      Node* kid = n->kids[i].get();
      if (kid->count() < kMin) {
        // Too few left: its entries are inserted again.
        std::function<void(Node*)> collect = [&](Node* k) {
          if (k->leaf)
            for (size_t j = 0; j < k->count(); ++j) orphans.push_back({k->boxes[j], k->keys[j]});
          else
            for (auto& c : k->kids) collect(c.get());
        };
        collect(kid);
        n->boxes.erase(n->boxes.begin() + long(i));
        n->kids.erase(n->kids.begin() + long(i));
      } else {
        n->boxes[i] = kid->box;
      }
      n->recompute();
      return true;
    }
    return false;
  };
  if (!walk(m_root.get())) return false;
  --m_size;
  m_size -= orphans.size();
  while (!m_root->leaf && m_root->count() == 1) {
    std::unique_ptr<Node> kid = std::move(m_root->kids[0]);
    m_root = std::move(kid);
  }
  if (!m_root->leaf && m_root->count() == 0) m_root.reset(new Node);
  for (auto& o : orphans) insert(o.first, o.second);
  return true;
}

void OdGsSpatialIndex::queryIntersecting(const OdGsBox2d& window,
                                         const std::function<bool(Key, const OdGsBox2d&)>& visit) const {
  std::vector<const Node*> stack{m_root.get()};
  while (!stack.empty()) {
    const Node* n = stack.back();
    stack.pop_back();
    for (size_t i = 0; i < n->count(); ++i) {
      if (!window.intersects(n->boxes[i])) continue;
      if (n->leaf) {
        if (!visit(n->keys[i], n->boxes[i])) return;
      } else {
        stack.push_back(n->kids[i].get());
      }
    }
  }
}

void OdGsSpatialIndex::queryInside(const OdGsBox2d& window,
                                   const std::function<bool(Key, const OdGsBox2d&)>& visit) const {
  queryIntersecting(window, [&](Key k, const OdGsBox2d& b) { return window.contains(b) ? visit(k, b) : true; });
}

void OdGsSpatialIndex::intersecting(const OdGsBox2d& window, std::vector<Key>& keys) const {
  queryIntersecting(window, [&](Key k, const OdGsBox2d&) {
    keys.push_back(k);
    return true;
  });
}
