#include "LoopNesting.h"

#include "BoundLoop.h"
#include "GeExtents3d.h"
#include "GeHatchBuilder.h"
#include "GeTol.h"

CHxLoopNesting::CHxLoopNesting(const OdGeVector3d& normal, const std::vector<CHxBoundLoop*>& loops)
    : m_loops(loops), m_normal(normal) {}

CHxLoopNesting::~CHxLoopNesting() {
  for (OdGeHatchLoop* l : m_geLoops) delete l;
}

bool CHxLoopNesting::boxContains(int a, int b) const {
  const OdGeHatchLoop* la = m_geLoops[size_t(a)];
  const OdGeHatchLoop* lb = m_geLoops[size_t(b)];
  if (!la || !lb) return false;
  OdGeExtents3d A = la->boundBlock(), B = lb->boundBlock();
  double t = OdGeContext::gTol.equalPoint();
  const OdGePoint3d &amin = A.minPoint(), &amax = A.maxPoint(), &bmin = B.minPoint(), &bmax = B.maxPoint();
  return amin.x <= bmin.x + t && amin.y <= bmin.y + t && amin.z <= bmin.z + t && amax.x >= bmax.x - t &&
         amax.y >= bmax.y - t && amax.z >= bmax.z - t;
}

bool CHxLoopNesting::boxesTouch(int a, int b) const {
  const OdGeHatchLoop* la = m_geLoops[size_t(a)];
  const OdGeHatchLoop* lb = m_geLoops[size_t(b)];
  if (!la || !lb) return false;
  OdGeExtents3d A = la->boundBlock(), B = lb->boundBlock();
  double t = OdGeContext::gTol.equalPoint();
  const OdGePoint3d &amin = A.minPoint(), &amax = A.maxPoint(), &bmin = B.minPoint(), &bmax = B.maxPoint();
  return bmin.x - t <= amax.x && amin.x <= bmax.x + t && bmin.y - t <= amax.y && amin.y <= bmax.y + t &&
         bmin.z - t <= amax.z && amin.z <= bmax.z + t;
}

bool CHxLoopNesting::sort() {
  m_external.clear();
  m_outermost.clear();
  m_other.clear();
  for (OdGeHatchLoop* l : m_geLoops) delete l;
  m_geLoops.assign(m_loops.size(), nullptr);
  for (size_t i = 0; i < m_loops.size(); ++i) m_geLoops[i] = m_loops[i]->toHatchLoop(m_normal);
  OdIntArray ext, outer, other;
  // A loop that gave no geometry takes part as an empty loop.
  std::vector<OdGeHatchLoop*> geo;
  std::vector<int> index;
  for (size_t i = 0; i < m_geLoops.size(); ++i)
    if (m_geLoops[i]) {
      geo.push_back(m_geLoops[i]);
      index.push_back(int(i));
    }
  bool r = OdGeHatchBuilder::sortLoops(geo, ext, outer, other);
  for (int k : ext) m_external.insert(index[size_t(k)]);
  for (int k : outer) m_outermost.insert(index[size_t(k)]);
  for (int k : other) m_other.insert(index[size_t(k)]);
  std::vector<int> texts;
  for (int e : m_external)
    if (m_loops[size_t(e)]->m_loopType & 8) texts.push_back(e);
  std::vector<int> marked;
  for (int t : texts)
    for (int e : m_external)
      if (e != t && boxContains(e, t)) {
        marked.push_back(t);
        break;
      }
  for (int t : marked) {
    m_external.erase(t);
    m_outermost.insert(t);
  }
  return r;
}

bool CHxLoopNesting::nestAll(std::vector<CHxBoundLoop*>& out) {
  bool allText = true;
  for (int e : m_external)
    if (!(m_loops[size_t(e)]->m_loopType & 8)) allText = false;
  if (allText) return false;
  size_t before = out.size();
  for (int e : m_external) {
    CHxBoundLoop* l = m_loops[size_t(e)];
    l->m_loopType = (l->m_loopType & ~16) | 1;
    out.push_back(l);
  }
  for (int e : m_outermost) {
    CHxBoundLoop* l = m_loops[size_t(e)];
    l->m_loopType = (l->m_loopType & ~1) | 16;
    out.push_back(l);
  }
  for (int e : m_other) {
    CHxBoundLoop* l = m_loops[size_t(e)];
    l->m_loopType &= ~(1 | 16);
    out.push_back(l);
  }
  return out.size() > before;
}

bool CHxLoopNesting::nestOne(int position, std::vector<CHxBoundLoop*>& out) {
  if (position < 0 || position >= externalCount()) return false;
  auto it = m_external.begin();
  std::advance(it, position);
  int e = *it;
  CHxBoundLoop* L = m_loops[size_t(e)];
  if (L->m_loopType & 8) return false;
  L->m_loopType = (L->m_loopType & ~16) | 1;
  out.push_back(L);
  for (int k : m_outermost)
    if (boxesTouch(e, k)) {
      CHxBoundLoop* l = m_loops[size_t(k)];
      l->m_loopType = (l->m_loopType & ~1) | 16;
      out.push_back(l);
    }
  for (int k : m_other)
    if (boxesTouch(e, k)) {
      CHxBoundLoop* l = m_loops[size_t(k)];
      l->m_loopType &= ~(1 | 16);
      out.push_back(l);
    }
  for (int k : m_external) {
    CHxBoundLoop* l = m_loops[size_t(k)];
    if (!(l->m_loopType & 8) || !l->m_active || !boxesTouch(e, k)) continue;
    l->m_loopType = (l->m_loopType & ~16) | 1;
    out.push_back(l);
    l->m_active = 0;
  }
  return true;
}
