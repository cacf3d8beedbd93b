#include "DbGraph.h"

#include <map>
#include <vector>

OdDbGraphNode::~OdDbGraphNode() = default;

void OdDbGraphNode::release() {
  if (--m_refs == 0) delete this;
}

bool OdDbGraphNode::isOutRefed(const OdDbGraphNode* node) const {
  for (const OdDbGraphNode* n : m_out)
    if (n == node) return true;
  return false;
}

OdDbGraph::~OdDbGraph() { reset(); }

OdResult OdDbGraph::addNode(OdDbGraphNode* node) {
  if (!node || node->m_owner) return eInvalidInput;
  node->m_owner = this;
  m_nodes.append(node);
  return eOk;
}

OdResult OdDbGraph::addEdge(OdDbGraphNode* from, OdDbGraphNode* to) {
  if (!from || !to || from->m_owner != this || to->m_owner != this) return eInvalidInput;
  if (from->isOutRefed(to)) return eOk;
  from->m_out.append(to);
  to->m_in.append(from);
  return eOk;
}

OdResult OdDbGraph::delNode(OdDbGraphNode* node) {
  if (!node || node->m_owner != this) return eInvalidInput;
  for (OdDbGraphNode* n : m_nodes) {
    n->m_out.remove(node);
    n->m_in.remove(node);
  }
  m_nodes.remove(node);
  m_cycleNodes.remove(node);
  node->m_owner = nullptr;
  node->m_out.clear();
  node->m_in.clear();
  node->release();
  return eOk;
}

void OdDbGraph::reset() {
  // Edges go first: a node may be freed while others still point at it.
  OdArray<OdDbGraphNode*> nodes = m_nodes;
  m_nodes.clear();
  m_cycleNodes.clear();
  for (OdDbGraphNode* n : nodes) {
    n->m_out.clear();
    n->m_in.clear();
    n->m_owner = nullptr;
  }
  for (OdDbGraphNode* n : nodes) n->release();
}

void OdDbGraph::clearAll(OdUInt8 flags) {
  for (OdDbGraphNode* n : m_nodes) n->clear(flags);
}

bool OdDbGraph::findCycles(OdDbGraphNode* start) {
  if (start && start->m_owner != this) return false;
  for (OdDbGraphNode* n : m_nodes) n->m_inCycle = false;
  m_cycleNodes.clear();
  // Depth first without recursion: 0 not seen, 1 on the current path, 2
  // done. A back edge to a node on the path closes a cycle: the path from
  // that node to the top is the cycle.
  std::map<OdDbGraphNode*, int> state;
  bool found = false;
  auto search = [&](OdDbGraphNode* root) {
    struct Frame {
      OdDbGraphNode* node;
      int next;
    };
    std::vector<Frame> stack{{root, 0}};
    state[root] = 1;
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next >= top.node->numOut()) {
        state[top.node] = 2;
        stack.pop_back();
        continue;
      }
      OdDbGraphNode* to = top.node->out(top.next++);
      int s = state[to];
      if (s == 0) {
        state[to] = 1;
        stack.push_back({to, 0});
      } else if (s == 1) {
        found = true;
        bool onCycle = false;
        for (const Frame& f : stack) {
          if (f.node == to) onCycle = true;
          if (onCycle && !f.node->m_inCycle) {
            f.node->m_inCycle = true;
            m_cycleNodes.append(f.node);
          }
        }
      }
    }
  };
  if (start) {
    search(start);
  } else {
    for (OdDbGraphNode* n : m_nodes)
      if (state[n] == 0) search(n);
  }
  return found;
}
