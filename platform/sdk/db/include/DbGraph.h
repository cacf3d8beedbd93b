// Directed graphs of nodes that stand for database objects, with a search
// for cycles. A graph holds one reference to each of its nodes and
// releases them when it is reset or destroyed.
#pragma once

#include "OdArray.h"
#include "RxObject.h"

class OdDbGraph;

class OdDbGraphNode : public OdRxObject {
 public:
  enum Flags {
    kNone = 0x00,
    kVisited = 0x01,
    kOutsideRefed = 0x02,
    kSelected = 0x04,
    kInList = 0x08,
    kListAll = 0x0E,
    kFirstLevel = 0x10,
    kUnresolved = 0x20,
    kAll = 0x2F
  };

  OdDbGraphNode() = default;
  ~OdDbGraphNode() override;

  void addRef() override { ++m_refs; }
  void release() override;
  long numRefs() const override { return m_refs; }

  OdRxObject* data() const { return m_data; }
  void setData(OdRxObject* data) { m_data = data; }

  int numOut() const { return int(m_out.size()); }
  int numIn() const { return int(m_in.size()); }
  OdDbGraphNode* out(int index) const { return m_out[unsigned(index)]; }
  OdDbGraphNode* in(int index) const { return m_in[unsigned(index)]; }
  bool isOutRefed(const OdDbGraphNode* node) const;

  OdDbGraph* owner() const { return m_owner; }

  OdUInt8 markFlags() const { return m_flags; }
  bool isMarkedAs(OdUInt8 flags) const { return (m_flags & flags) != 0; }
  void markAs(OdUInt8 flags) { m_flags |= flags; }
  void clear(OdUInt8 flags) { m_flags &= OdUInt8(~flags); }
  bool isCycleNode() const { return m_inCycle; }

 private:
  friend class OdDbGraph;
  long m_refs = 1;
  OdRxObject* m_data = nullptr;
  OdArray<OdDbGraphNode*> m_out, m_in;
  OdDbGraph* m_owner = nullptr;
  OdUInt8 m_flags = 0;
  bool m_inCycle = false;
};

class OdDbGraph {
 public:
  OdDbGraph() = default;
  virtual ~OdDbGraph();
  OdDbGraph(const OdDbGraph&) = delete;
  OdDbGraph& operator=(const OdDbGraph&) = delete;

  // The first node added is the root.
  OdDbGraphNode* rootNode() const { return m_nodes.isEmpty() ? nullptr : m_nodes[0]; }
  int numNodes() const { return int(m_nodes.size()); }
  OdDbGraphNode* node(int index) const { return m_nodes[unsigned(index)]; }
  bool isEmpty() const { return m_nodes.isEmpty(); }

  // The graph takes over the caller's reference of the node. A node of
  // another graph, a node already in this one or none: eInvalidInput.
  OdResult addNode(OdDbGraphNode* node);
  // An edge from one node of this graph to another (repeated edges are
  // kept once). eInvalidInput when either node is not in this graph.
  OdResult addEdge(OdDbGraphNode* from, OdDbGraphNode* to);
  // Takes the node and its edges out of the graph and releases it.
  OdResult delNode(OdDbGraphNode* node);
  // Releases every node.
  void reset();

  void clearAll(OdUInt8 flags);
  // Whether a cycle can be reached from start (every node when start is
  // null); the nodes on the cycles found are marked (isCycleNode) and
  // listed in cycleNodes.
  bool findCycles(OdDbGraphNode* start = nullptr);
  const OdArray<OdDbGraphNode*>& cycleNodes() const { return m_cycleNodes; }

 private:
  OdArray<OdDbGraphNode*> m_nodes;
  OdArray<OdDbGraphNode*> m_cycleNodes;
};
