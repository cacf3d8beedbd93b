#include "DimSelectionHelpers.h"

#include <vector>

#include "Db3dPolyline.h"
#include "DbEntity.h"
#include "DbVertex.h"
#include "GePlane.h"
#include "GeVector3d.h"
#include "hxed.h"

namespace {

// The view direction in world coordinates (the world Z axis when VIEWDIR
// cannot be read).
OdGeVector3d viewDirection() {
  resbuf rb;
  OdGeVector3d dir = OdGeVector3d::kZAxis;
  if (hxedGetVar(L"VIEWDIR", &rb) != RTNORM || (rb.restype != RT3DPOINT && rb.restype != RTPOINT)) return dir;
  ads_point in = {rb.resval.rpoint[0], rb.resval.rpoint[1], rb.restype == RT3DPOINT ? rb.resval.rpoint[2] : 0};
  ads_point out = {in[0], in[1], in[2]};
  resbuf from, to;
  from.restype = to.restype = RTSHORT;
  from.resval.rint = 1;
  to.resval.rint = 0;
  from.rbnext = to.rbnext = nullptr;
  if (hxedTrans(in, &from, &to, 1, out) != RTNORM) return dir;
  OdGeVector3d v(out[0], out[1], out[2]);
  return v.isZeroLength() ? dir : v.normal();
}

// Where the member crosses the closed outline through the four corners.
void windowCrossings(const ads_name member, const std::vector<OdGePoint3d>& corners, OdGePoint3dArray& points) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, member) != eOk) return;
  OdSmartPtr<OdDbEntity> ent = OdDbEntity::cast(id.openObject().get());
  if (ent.isNull()) return;
  OdDb3dPolylinePtr outline = OdDb3dPolyline::createObject();
  for (const auto& c : corners) {
    OdSmartPtr<OdDb3dPolylineVertex> v = OdDb3dPolylineVertex::createObject();
    v->setPosition(c);
    outline->appendVertex(v.get());
  }
  outline->setClosed(true);
  OdGePlane plane(corners.front(), viewDirection());
  ent->intersectWith(outline.get(), OdDb::kOnBothOperands, plane, points);
}

}  // namespace

void getSelectionPickPoints(const ads_name set, long index, OdGePoint3dArray& points, int& method) {
  method = 0;
  resbuf* list = nullptr;
  if (hxedSSNameX(&list, set, OdInt32(index), 0) != RTNORM || !list) return;
  const resbuf* rb = list;
  if (rb->restype == RTSHORT) method = rb->resval.rint;
  ads_name member = {0, 0};
  for (const resbuf* r = rb; r; r = r->rbnext)
    if (r->restype == RTENAME) {
      member[0] = r->resval.rlname[0];
      member[1] = r->resval.rlname[1];
      break;
    }
  // The description after the header (method, name, nested flag, marker):
  // groups that start with a short (0 a point, -1 a polygon, 3 a transform).
  std::vector<OdGePoint3d> described;
  bool afterZero = false;
  int header = 0;
  for (const resbuf* r = rb; r; r = r->rbnext) {
    if (header < 4) {
      ++header;
      continue;
    }
    if (r->restype == RTSHORT) {
      if (r->resval.rint == 3) break;  // the transform of a nested pick follows
      afterZero = r->resval.rint == 0;
      continue;
    }
    if (r->restype == RT3DPOINT && afterZero) {
      described.emplace_back(r->resval.rpoint[0], r->resval.rpoint[1], r->resval.rpoint[2]);
      afterZero = false;
    }
  }
  switch (method) {
    case 1:
      if (!described.empty()) points.append(described.front());
      break;
    case 4:
      for (const auto& p : described) points.append(p);
      break;
    case 2:
    case 3:
      if (described.size() == 4) windowCrossings(member, described, points);
      break;
    default:
      break;
  }
  odutRelRb(list);
}
