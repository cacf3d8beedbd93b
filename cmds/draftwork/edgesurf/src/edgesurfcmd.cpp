#include "edgesurfcmd.h"

#include <cwchar>

#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPolygonMesh.h"
#include "DbVertex.h"
#include "GeMatrix3d.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "RxSelectSet.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

namespace {

short tableValue(const wchar_t* name, short fallback) {
  short v = fallback;
  if (lmutads::getVar(name, v, true) != RTNORM) v = fallback;
  return v;
}

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// The points of an edge run from `from`, its division points between.
OdGePoint3dArray runFrom(const EdgesurfCmd::Edge& e, const OdGePoint3d& from) {
  OdGePoint3dArray pts;
  pts.append(e.start);
  for (const OdGePoint3d& p : e.division) pts.append(p);
  pts.append(e.end);
  if (!from.isEqualTo(e.start)) pts.reverse();
  return pts;
}

bool touches(const EdgesurfCmd::Edge& e, const OdGePoint3d& p) { return e.start.isEqualTo(p) || e.end.isEqualTo(p); }

}  // namespace

bool edgesFormClosedLoop(const OdArray<EdgesurfCmd::Edge>& edges) {
  if (edges.isEmpty() || edges.size() % 2 != 0) return false;
  OdGePoint3dArray points;
  OdArray<int> counts;
  auto add = [&](const OdGePoint3d& p) {
    for (unsigned i = 0; i < points.size(); ++i)
      if (points[i].isEqualTo(p)) {
        ++counts[i];
        return;
      }
    points.append(p);
    counts.append(1);
  };
  for (const auto& e : edges) {
    add(e.start);
    add(e.end);
  }
  for (int c : counts)
    if (c != 2) return false;
  return true;
}

bool EdgesurfCmd::pairOppositeEdges() {
  if (m_edges.size() < 4) return false;
  Edge& first = m_edges.begin()->second;
  Edge* opposite = nullptr;
  for (auto& [id, e] : m_edges) {
    if (&e == &first) continue;
    if (!touches(first, e.start) && !touches(first, e.end)) {
      opposite = &e;
      break;
    }
  }
  if (!opposite) return false;
  first.opposite = opposite->id;
  opposite->opposite = first.id;
  Edge* rest[2] = {nullptr, nullptr};
  int k = 0;
  for (auto& [id, e] : m_edges)
    if (&e != &first && &e != opposite && k < 2) rest[k++] = &e;
  if (k != 2) return false;
  rest[0]->opposite = rest[1]->id;
  rest[1]->opposite = rest[0]->id;
  return true;
}

bool EdgesurfCmd::divideEdges() {
  m_surftab1 = tableValue(L"SURFTAB1", 6);
  m_surftab2 = tableValue(L"SURFTAB2", 6);
  auto it = m_indexes.find(0);
  if (it == m_indexes.end()) return false;
  Edge& e0 = m_edges[it->second];
  Edge& e1 = m_edges[e0.opposite];
  OdArray<Edge*> order;
  order.append(&e0);
  order.append(&e1);
  for (auto& [id, e] : m_edges)
    if (&e != &e0 && &e != &e1) order.append(&e);
  for (unsigned k = 0; k < order.size(); ++k) {
    Edge& e = *order[k];
    OdDbLinePtr line = OdDbLine::cast(e.id.openObject().get());
    if (line.isNull()) return false;
    const int n = k < 2 ? m_surftab2 : m_surftab1;
    double end = 0.0, length = 0.0;
    line->getEndParam(end);
    line->getDistAtParam(end, length);
    e.division.clear();
    for (int j = 1; j < n; ++j) {
      OdGePoint3d p;
      if (line->getPointAtDist(j * length / n, p) == eOk) e.division.append(p);
    }
  }
  return true;
}

int EdgesurfCmd::execute() {
  for (int i = 1; i <= 4; ++i) {
    const OdString prompt = odFormatWide(ResText(26763, L"选择用作曲面边界的对象 %d:").load(), i).c_str();
    RxSelectSet picked;
    picked.setSingleOnly(true, false);
    if (picked.userSelect(prompt.c_str(), L"", nullptr) != RxSelectSet::kSelSetNormal) break;
    OdDbObjectIdArray ids;
    picked.asIdArray(ids);
    m_picked.append(ids);
  }
  if (m_picked.size() != 4) return RTCAN;
  OdArray<Edge> list;
  for (unsigned i = 0; i < m_picked.size(); ++i) {
    OdDbLinePtr line = OdDbLine::cast(m_picked[i].openObject().get());
    if (line.isNull()) return RTCAN;
    Edge e;
    e.start = line->startPoint();
    e.end = line->endPoint();
    e.id = m_picked[i];
    e.index = OdInt32(i);
    list.append(e);
  }
  if (!edgesFormClosedLoop(list)) return RTCAN;
  hxutPrintf(L"%s", ResText(26762, L"\n闭合回路\n").load());
  for (const Edge& e : list) {
    m_edges[e.id] = e;
    m_indexes[e.index] = e.id;
  }
  if (!pairOppositeEdges() || !divideEdges()) return RTCAN;
  if (tableValue(L"MESHTYPE", 0) != 0) return RTNORM;

  // Corners: A-B along the first edge, C-D along its opposite, A-C and
  // B-D along the other two; the mesh is the blend of the four divided
  // edges (exact on every edge), given in the UCS before its transform.
  // An edge of n segments has n + 1 points: the mesh has SURFTAB2 + 1 by
  // SURFTAB1 + 1 vertices, so that it runs through every division point.
  const Edge& bottomEdge = m_edges[m_indexes[0]];
  const Edge& topEdge = m_edges[bottomEdge.opposite];
  const Edge* sides[2] = {nullptr, nullptr};
  int k = 0;
  for (auto& [id, e] : m_edges)
    if (&e != &bottomEdge && &e != &topEdge && k < 2) sides[k++] = &e;
  const OdGePoint3d a = bottomEdge.start, b = bottomEdge.end;
  const Edge& leftEdge = touches(*sides[0], a) ? *sides[0] : *sides[1];
  const Edge& rightEdge = &leftEdge == sides[0] ? *sides[1] : *sides[0];
  const OdGePoint3d c = leftEdge.start.isEqualTo(a) ? leftEdge.end : leftEdge.start;
  const OdGePoint3dArray bottom = runFrom(bottomEdge, a), top = runFrom(topEdge, c);
  const OdGePoint3dArray left = runFrom(leftEdge, a), right = runFrom(rightEdge, b);
  const OdGePoint3d d = right[right.size() - 1];
  const int m = int(bottom.size()), n = int(left.size());
  if (int(top.size()) != m || int(right.size()) != n) return RTCAN;

  OdDbDatabase* db = currentDatabase();
  OdGeMatrix3d ucs;
  if (!hxdbUcsMatrix(ucs, db)) ucs.setToIdentity();
  const OdGeMatrix3d toUcs = ucs.inverse();
  OdDbPolygonMeshPtr mesh = OdDbPolygonMesh::createObject();
  if (db) mesh->setDatabaseDefaults(db);
  mesh->setMSize(OdInt16(m));
  mesh->setNSize(OdInt16(n));
  for (int i = 0; i < m; ++i) {
    const double u = double(i) / (m - 1);
    for (int j = 0; j < n; ++j) {
      const double v = double(j) / (n - 1);
      const OdGeVector3d p = bottom[i].asVector() * (1 - v) + top[i].asVector() * v + left[j].asVector() * (1 - u) +
                             right[j].asVector() * u -
                             (a.asVector() * ((1 - u) * (1 - v)) + b.asVector() * (u * (1 - v)) +
                              c.asVector() * ((1 - u) * v) + d.asVector() * (u * v));
      OdDbPolygonMeshVertexPtr vertex = OdDbPolygonMeshVertex::createObject();
      vertex->setPropertiesFrom(mesh.get());
      vertex->setPosition(toUcs * OdGePoint3d(p.x, p.y, p.z));
      mesh->appendVertex(vertex.get());
    }
  }
  mesh->transformBy(ucs);
  OdSmartPtr<OdDbEntity> entity = mesh.get();
  appendToCurrentSpace(entity, db, true);
  return RTNORM;
}
