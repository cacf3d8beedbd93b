// Sorts boundary loops by nesting before they are written into hatches:
// outer loops get the external bit, the islands directly inside them the
// outermost bit, deeper loops neither; text boxes lying inside another
// loop count as islands.
#pragma once

#include <set>
#include <vector>

#include "GeVector3d.h"

class CHxBoundLoop;
class OdGeHatchLoop;

class CHxLoopNesting {
 public:
  CHxLoopNesting(const OdGeVector3d& normal, const std::vector<CHxBoundLoop*>& loops);
  ~CHxLoopNesting();
  CHxLoopNesting(const CHxLoopNesting&) = delete;
  CHxLoopNesting& operator=(const CHxLoopNesting&) = delete;

  bool sort();
  int externalCount() const { return int(m_external.size()); }
  // All loops in nesting order with their bits set; false when every outer
  // loop is a text box.
  bool nestAll(std::vector<CHxBoundLoop*>& out);
  // The outer loop at a position of the external set with what touches it.
  bool nestOne(int position, std::vector<CHxBoundLoop*>& out);

  const std::set<int>& externalSet() const { return m_external; }
  const std::set<int>& outermostSet() const { return m_outermost; }
  const std::set<int>& otherSet() const { return m_other; }

 private:
  bool boxContains(int a, int b) const;
  bool boxesTouch(int a, int b) const;
  std::vector<CHxBoundLoop*> m_loops;
  std::set<int> m_external;
  std::set<int> m_outermost;
  std::set<int> m_other;
  OdGeVector3d m_normal;
  std::vector<OdGeHatchLoop*> m_geLoops;
};
