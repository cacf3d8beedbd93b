// Graphs of nodes: edges, cycle search from a start node and over all
// nodes, node ownership and release.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "DbGraph.h"

namespace {

// Counts the nodes freed.
struct CountedNode : OdDbGraphNode {
  explicit CountedNode(int* freed) : m_freed(freed) {}
  ~CountedNode() override { ++*m_freed; }
  int* m_freed;
};

TEST(DbGraph, CyclesFromStartAndOverAllNodes) {
  struct Case {
    const char* name;
    int nodes;
    std::vector<std::pair<int, int>> edges;
    int start;  // -1: every node
    bool cycle;
    std::set<int> onCycle;
  } cases[] = {
      {"empty chain", 3, {{0, 1}, {1, 2}}, 0, false, {}},
      {"self loop", 2, {{0, 1}, {1, 1}}, 0, true, {1}},
      {"two nodes", 2, {{0, 1}, {1, 0}}, 0, true, {0, 1}},
      {"diamond is no cycle", 4, {{0, 1}, {0, 2}, {1, 3}, {2, 3}}, 0, false, {}},
      {"cycle below the root", 4, {{0, 1}, {1, 2}, {2, 3}, {3, 1}}, 0, true, {1, 2, 3}},
      {"cycle not reachable from start", 4, {{0, 1}, {2, 3}, {3, 2}}, 0, false, {}},
      {"cycle found over all nodes", 4, {{0, 1}, {2, 3}, {3, 2}}, -1, true, {2, 3}},
      {"two cycles", 5, {{0, 1}, {1, 0}, {0, 2}, {2, 3}, {3, 4}, {4, 2}}, 0, true, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    int freed = 0;
    {
      OdDbGraph graph;
      std::vector<OdDbGraphNode*> nodes;
      for (int i = 0; i < c.nodes; ++i) {
        nodes.push_back(new CountedNode(&freed));
        ASSERT_EQ(graph.addNode(nodes.back()), eOk) << c.name;
      }
      for (auto [a, b] : c.edges) ASSERT_EQ(graph.addEdge(nodes[a], nodes[b]), eOk) << c.name;
      EXPECT_EQ(graph.rootNode(), nodes[0]) << c.name;
      EXPECT_EQ(graph.findCycles(c.start < 0 ? nullptr : nodes[c.start]), c.cycle) << c.name;
      std::set<int> onCycle;
      for (int i = 0; i < c.nodes; ++i)
        if (nodes[i]->isCycleNode()) onCycle.insert(i);
      EXPECT_EQ(onCycle, c.onCycle) << c.name;
      EXPECT_EQ(int(graph.cycleNodes().size()), int(c.onCycle.size())) << c.name;
    }
    EXPECT_EQ(freed, c.nodes) << c.name;
  }
}

TEST(DbGraph, EdgesOnlyBetweenItsOwnNodes) {
  int freed = 0;
  OdDbGraph a, b;
  auto* x = new CountedNode(&freed);
  auto* y = new CountedNode(&freed);
  auto* loose = new CountedNode(&freed);
  ASSERT_EQ(a.addNode(x), eOk);
  ASSERT_EQ(b.addNode(y), eOk);
  struct Case {
    OdDbGraphNode *from, *to;
    OdResult result;
  } cases[] = {{x, x, eOk}, {x, y, eInvalidInput}, {y, x, eInvalidInput}, {x, loose, eInvalidInput},
               {nullptr, x, eInvalidInput}, {x, nullptr, eInvalidInput}};
  for (const Case& c : cases) EXPECT_EQ(a.addEdge(c.from, c.to), c.result);
  // A node belongs to one graph once.
  EXPECT_EQ(a.addNode(x), eInvalidInput);
  EXPECT_EQ(a.addNode(y), eInvalidInput);
  EXPECT_EQ(a.addNode(nullptr), eInvalidInput);
  // The repeated edge is kept once.
  EXPECT_EQ(a.addEdge(x, x), eOk);
  EXPECT_EQ(x->numOut(), 1);
  EXPECT_EQ(x->numIn(), 1);
  loose->release();
  EXPECT_EQ(freed, 1);
}

TEST(DbGraph, DeletingANodeTakesItsEdges) {
  int freed = 0;
  OdDbGraph graph;
  std::vector<OdDbGraphNode*> n;
  for (int i = 0; i < 3; ++i) {
    n.push_back(new CountedNode(&freed));
    graph.addNode(n.back());
  }
  graph.addEdge(n[0], n[1]);
  graph.addEdge(n[1], n[2]);
  graph.addEdge(n[2], n[1]);
  // A reference held elsewhere keeps the node alive after it leaves.
  n[1]->addRef();
  ASSERT_EQ(graph.delNode(n[1]), eOk);
  EXPECT_EQ(freed, 0);
  EXPECT_EQ(graph.numNodes(), 2);
  EXPECT_EQ(n[0]->numOut(), 0);
  EXPECT_EQ(n[2]->numIn(), 0);
  EXPECT_EQ(n[2]->numOut(), 0);
  EXPECT_FALSE(graph.findCycles());
  EXPECT_EQ(graph.delNode(n[1]), eInvalidInput);
  n[1]->release();
  EXPECT_EQ(freed, 1);
  graph.reset();
  EXPECT_EQ(freed, 3);
  EXPECT_TRUE(graph.isEmpty());
  EXPECT_EQ(graph.rootNode(), nullptr);
}

}  // namespace
