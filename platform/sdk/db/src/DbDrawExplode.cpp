#include "DbDrawExplode.h"

#include "DbHatch.h"
#include "DbMline.h"
#include "DbPolygonMesh.h"
#include "DbSolid.h"
#include "DbVertex.h"

namespace {
OdDbDrawExplodeFn g_drawExplode = nullptr;
}  // namespace

void oddbSetDrawExplode(OdDbDrawExplodeFn fn) { g_drawExplode = fn; }
OdDbDrawExplodeFn oddbDrawExplode() { return g_drawExplode; }

OdResult OdDbMline::explode(OdRxObjectPtrArray& set) const {
  if (!g_drawExplode) return eNotApplicable;
  return g_drawExplode(this, set);
}

// A polygon mesh explodes into one 3D face per cell, the closed
// directions wrapping round.
OdResult OdDbPolygonMesh::explode(OdRxObjectPtrArray& set) const {
  std::vector<OdGePoint3d> pts;
  for (OdDbObjectIteratorPtr it = vertexIterator(); !it->done(); it->step()) {
    OdDbVertex* v = OdDbVertex::cast(it->entity().get()).get();
    if (v) pts.push_back(v->position());
  }
  const int m = mSize(), n = nSize();
  if (m < 2 || n < 2 || pts.size() < size_t(m) * size_t(n)) return eNotApplicable;
  const int rows = isMClosed() ? m : m - 1, cols = isNClosed() ? n : n - 1;
  auto at = [&](int i, int j) { return pts[size_t(i % m) * size_t(n) + size_t(j % n)]; };
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      OdDbFacePtr face = OdDbFace::createObject();
      face->setPropertiesFrom(this);
      face->setVertexAt(0, at(i, j));
      face->setVertexAt(1, at(i, j + 1));
      face->setVertexAt(2, at(i + 1, j + 1));
      face->setVertexAt(3, at(i + 1, j));
      set.append(OdRxObjectPtr(face.get()));
    }
  return eOk;
}
