// How regions, 3D solids and bodies draw: their edges, lines over curved
// faces, and for shaded views their faces as triangles. Every part draws
// with its graphics marker (DbSubentId.h), so picks name faces and edges.
#include <vector>

#include "DbModelerData.h"
#include "DbRegion.h"
#include "GiWorldDraw.h"

namespace {

// Lines drawn over each curved face in each direction.
const int kIsolines = 4;

OdGsMarker markerOf(OdMdBody::SubentKind kind, int index) { return OdGsMarker(index) * 4 + int(kind); }

}  // namespace

bool OdDbModelerGeometryEntity::subWorldDraw(OdGiWorldDraw* pWd) const {
  const OdMdBody& b = body();
  if (b.isNull()) return true;
  OdGiWorldGeometry& g = pWd->geometry();
  OdGiSubEntityTraits& traits = pWd->subEntityTraits();
  OdGeExtents3d ext;
  double deviation = 0.0;
  if (b.extents(ext) == eOk) deviation = (ext.maxPoint() - ext.minPoint()).length() * 5e-4;
  OdGiRegenType regen = pWd->regenType();
  if (regen == kOdGiHideOrShadeCommand || regen == kOdGiRenderCommand) {
    OdGiFillType fill = traits.fillType();
    traits.setFillType(kOdGiFillAlways);
    for (int f = 1; f <= b.numFaces() && !pWd->regenAbort(); ++f) {
      OdMdMesh mesh;
      if (b.faceMesh(f, deviation, mesh) != eOk) continue;
      traits.setSelectionMarker(markerOf(OdMdBody::kFace, f));
      for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        OdGePoint3d tri[3] = {mesh.points[size_t(mesh.triangles[t])], mesh.points[size_t(mesh.triangles[t + 1])],
                              mesh.points[size_t(mesh.triangles[t + 2])]};
        g.polygon(3, tri);
      }
    }
    traits.setFillType(fill);
  }
  std::vector<OdGePoint3d> pts;
  for (int e = 1; e <= b.numEdges() && !pWd->regenAbort(); ++e) {
    if (b.edgePoints(e, deviation, pts) != eOk || pts.size() < 2) continue;
    traits.setSelectionMarker(markerOf(OdMdBody::kEdge, e));
    g.polyline(OdInt32(pts.size()), pts.data());
  }
  if (b.kind() != OdMdBody::kRegion) {
    std::vector<std::vector<OdGePoint3d>> lines;
    for (int f = 1; f <= b.numFaces() && !pWd->regenAbort(); ++f) {
      if (b.faceIsolines(f, kIsolines, lines) != eOk) continue;
      traits.setSelectionMarker(markerOf(OdMdBody::kFace, f));
      for (const auto& l : lines) g.polyline(OdInt32(l.size()), l.data());
    }
  }
  traits.setSelectionMarker(-1);
  return true;
}
