#include "FreeScaleFrames.h"

#include <cmath>

#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "DbHostAppServices.h"
#include "DbLine.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "GeMatrix3d.h"
#include "ResText.h"
#include "RxClass.h"
#include "RxSelectSet.h"
#include "hxdbUcs.h"
#include "hxed.h"

namespace {

const double kTol = 1e-7;
const double kSmall = 1e-8;
const double kPi = 3.14159265358979323846;

OdDbDatabase* workingDatabase() {
  OdDbHostAppServices* services = oddbHostApplicationServices();
  return services ? services->workingDatabase() : nullptr;
}

OdDbObjectId idOfName(const ads_name name) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, name) != eOk) return OdDbObjectId();
  return id;
}

// Exactly one of the kinds the free mode can map (copies of the others
// are dropped).
bool isSupportedKind(const OdDbObject* o) {
  OdRxClass* c = o->isA();
  return c == OdDbPoint::desc() || c == OdDbLine::desc() || c == OdDbArc::desc() || c == OdDbCircle::desc() ||
         c == OdDbEllipse::desc() || c == OdDbPolyline::desc();
}

void printUnsupported() {
  // clang-format off
  hxutPrintf(L"%s", ResText(55033, L"\nPrompt: Entities of select set which are not point,line,circle,arc,ellipse or polyline cannot be freescaled! ").load());
  // clang-format on
}

void printNoMapping() {
  hxutPrintf(L"%s",
             ResText(55037, L"\nThe reference frames give no usable mapping; nothing was changed. ").load());
}

struct Mat3 {
  double m[3][3];
};

bool invert(const Mat3& a, Mat3& out) {
  const double (&m)[3][3] = a.m;
  const double det = m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0] + m[0][2] * m[1][0] * m[2][1] -
                     m[0][2] * m[1][1] * m[2][0] - m[0][0] * m[1][2] * m[2][1] - m[0][1] * m[1][0] * m[2][2];
  if (std::fabs(det) < kSmall) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Cofactor (j, i) over the determinant: the adjugate is transposed.
      const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
      out.m[i][j] = (m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0]) / det;
    }
  return true;
}

Mat3 multiply(const Mat3& a, const Mat3& b) {
  Mat3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r.m[i][j] += a.m[i][k] * b.m[k][j];
  return r;
}

// B maps the homogeneous unit vectors onto q0, q1, q2 and (1, 1, 1) onto q3.
bool cornerBasis(const OdGePoint2dArray& q, Mat3& B) {
  Mat3 M{{{q[0].x, q[1].x, q[2].x}, {q[0].y, q[1].y, q[2].y}, {1, 1, 1}}};
  Mat3 inv;
  if (!invert(M, inv)) return false;
  double lambda[3];
  for (int i = 0; i < 3; ++i) lambda[i] = inv.m[i][0] * q[3].x + inv.m[i][1] * q[3].y + inv.m[i][2];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) B.m[r][c] = M.m[r][c] * lambda[c];
  return true;
}

// The plane of the current UCS through the WCS origin, as the frame of the
// point and line mapping.
OdGeMatrix3d ucsPlaneAlignment() {
  double in[3] = {0, 0, 1}, out[3];
  hxdbUcs2Wcs(in, out, true);
  OdGeVector3d z(out[0], out[1], out[2]);
  if (z.isZeroLength()) z = OdGeVector3d::kZAxis;
  return OdGeMatrix3d::worldToPlane(z.normal());
}

bool mapPlanar(const OdGePoint3d& p, const OdGeMatrix2d& H, const OdGeMatrix3d& A, OdGePoint3d& result) {
  const OdGePoint3d q = A * p;
  OdGePoint2d mapped;
  if (!mapPointProjective(OdGePoint2d(q.x, q.y), H, mapped)) return false;
  result = A.inverse() * OdGePoint3d(mapped.x, mapped.y, 0);
  return true;
}

// The polyline through the mapped samples of a curve (end to start), or
// null when there are none or one maps to infinity (failed set).
OdDbPolylinePtr mappedCurve(const OdDbCurve* curve, const OdGeMatrix2d& H, bool& failed) {
  OdGePoint3dArray samples;
  OdGeVector3d normal;
  sampleCurve(curve, samples, normal);
  if (samples.isEmpty()) return OdDbPolylinePtr();
  const OdGeMatrix3d toEcs = OdGeMatrix3d::worldToPlane(normal);
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  for (unsigned i = samples.size(); i-- > 0;) {
    const OdGePoint3d e = toEcs * samples[i];
    OdGePoint2d mapped;
    if (!mapPointProjective(OdGePoint2d(e.x, e.y), H, mapped)) {
      failed = true;
      return OdDbPolylinePtr();
    }
    pl->addVertexAt(pl->numVerts(), mapped, 0, -1, -1);
    if (i == samples.size() - 1) pl->setElevation(e.z);
  }
  pl->setNormal(normal);
  pl->setClosed(curve->isClosed());
  pl->setLayer(curve->layerId(), true);
  pl->setColorIndex(curve->colorIndex());
  pl->setLinetype(curve->linetypeId());
  pl->setTransparency(curve->transparency());
  if (const OdDbCircle* c = OdDbCircle::cast(curve).get()) pl->setThickness(c->thickness());
  else if (const OdDbArc* a = OdDbArc::cast(curve).get()) pl->setThickness(a->thickness());
  else if (const OdDbPolyline* p = OdDbPolyline::cast(curve).get()) pl->setThickness(p->thickness());
  return pl;
}

// Adds the steps from d0 while below d1 (and d1 itself when withEnd).
void sampleDistances(const OdDbCurve* curve, double d0, double d1, double step, OdGePoint3dArray& points) {
  if (step <= 0) return;
  for (double d = d0; d1 - d > kSmall * std::max(1.0, d1); d += step) {
    OdGePoint3d p;
    if (curve->getPointAtDist(d, p) == eOk) points.append(p);
  }
}

void appendEnd(const OdDbCurve* curve, OdGePoint3dArray& points) {
  OdGePoint3d end;
  if (curve->getEndPoint(end) == eOk && (points.isEmpty() || !points.last().isEqualTo(end))) points.append(end);
}

}  // namespace

bool isValidReferenceFrame(const OdDbObjectId& id, double tol) {
  if (id.isNull()) return false;
  OdDbPolylinePtr pl = OdDbPolyline::cast(id.openObject(OdDb::kForRead));
  if (pl.isNull() || pl->numVerts() != 4 || !pl->isOnlyLines() || !pl->isClosed()) return false;
  OdGePoint2d p[4];
  for (unsigned i = 0; i < 4; ++i) pl->getPointAt(i, p[i]);
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (!(p[i].distanceTo(p[j]) > tol)) return false;
  auto flat = [tol](const OdGePoint2d& a0, const OdGePoint2d& a1, const OdGePoint2d& a2) {
    const double a = a0.distanceTo(a1), b = a0.distanceTo(a2), c = a1.distanceTo(a2);
    return tol > std::fabs(std::fabs(c + b) - a) || tol > std::fabs(std::fabs(b - c) - a);
  };
  return !flat(p[0], p[1], p[2]) && !flat(p[0], p[1], p[3]);
}

bool orderFrameCorners(OdGePoint2dArray& pts) {
  if (pts.isEmpty()) return false;
  double minX = pts[0].x, minY = pts[0].y;
  for (const OdGePoint2d& p : pts) {
    if (minX - p.x > kSmall) minX = p.x;
    if (minY - p.y > kSmall) minY = p.y;
  }
  const OdGePoint2d reference(minX, minY);
  unsigned first = 0;
  for (unsigned i = 1; i < pts.size(); ++i)
    if (pts[i].distanceTo(reference) < pts[first].distanceTo(reference)) first = i;
  std::swap(pts[0], pts[first]);
  const OdGePoint2d p0 = pts[0];
  const int n = int(pts.size());
  for (int k = 1; k <= n - 2; ++k)
    for (int j = k + 1; j < n; ++j) {
      const OdGeVector2d vk = pts[unsigned(k)] - p0, vj = pts[unsigned(j)] - p0;
      const double cross = vk.x * vj.y - vk.y * vj.x;
      bool swap = cross < -kTol;
      if (!swap) {
        const double dk = vk.length(), dj = vj.length(), kj = pts[unsigned(k)].distanceTo(pts[unsigned(j)]);
        const bool inLine = dj <= kTol || kj <= kTol || std::fabs(kj + dj - dk) < kTol ||
                            std::fabs(std::fabs(dj - kj) - dk) < kTol;
        swap = dk > kTol && inLine && dk > dj;
      }
      if (swap) std::swap(pts[unsigned(k)], pts[unsigned(j)]);
    }
  return true;
}

bool projectiveMatrixFromCorners(const OdGePoint2dArray& src, const OdGePoint2dArray& dst, OdGeMatrix2d& H) {
  H = OdGeMatrix2d();
  if (src.size() != 4 || dst.size() != 4) return false;
  Mat3 bs, bd, bsInv;
  if (!cornerBasis(src, bs) || !cornerBasis(dst, bd) || !invert(bs, bsInv)) return false;
  const Mat3 h = multiply(bd, bsInv);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) H(unsigned(r), unsigned(c)) = h.m[r][c];
  return true;
}

bool mapPointProjective(const OdGePoint2d& p, const OdGeMatrix2d& H, OdGePoint2d& result) {
  const double w = H(2, 0) * p.x + H(2, 1) * p.y + H(2, 2);
  if (std::fabs(w) < kSmall) {
    result = OdGePoint2d(0, 0);
    return false;
  }
  result = OdGePoint2d((H(0, 0) * p.x + H(0, 1) * p.y + H(0, 2)) / w, (H(1, 0) * p.x + H(1, 1) * p.y + H(1, 2)) / w);
  return true;
}

void sampleCurve(const OdDbCurve* curve, OdGePoint3dArray& points, OdGeVector3d& normal) {
  points.clear();
  const double twoPi = 8.0 * std::atan(1.0);
  if (const OdDbArc* a = OdDbArc::cast(curve).get()) normal = a->normal().normal();
  else if (const OdDbCircle* c = OdDbCircle::cast(curve).get()) normal = c->normal().normal();
  else if (const OdDbEllipse* e = OdDbEllipse::cast(curve).get()) normal = e->normal().normal();
  else if (const OdDbPolyline* p = OdDbPolyline::cast(curve).get()) normal = p->normal().normal();
  else normal = OdGeVector3d::kZAxis;
  const bool closed = curve->isClosed();
  if (OdDbArc::cast(curve).get() || OdDbCircle::cast(curve).get()) {
    double endParam = 0, length = 0;
    if (curve->getEndParam(endParam) != eOk || curve->getDistAtParam(endParam, length) != eOk) return;
    const double r = OdDbArc::cast(curve).get() ? OdDbArc::cast(curve)->radius() : OdDbCircle::cast(curve)->radius();
    if (std::fabs(r) < kSmall) return;
    const double theta = length / r;
    if (std::fabs(theta) < kSmall) return;
    const int k = 1 - int(theta / twoPi * -35);
    if (k == 0) return;
    sampleDistances(curve, 0, length, length / k, points);
    // A closed curve needs no repeated start; an open one its end.
    if (!closed) appendEnd(curve, points);
    return;
  }
  if (OdDbEllipse::cast(curve).get()) {
    double s0 = 0, s1 = 0, d0 = 0, d1 = 0;
    curve->getStartParam(s0);
    curve->getEndParam(s1);
    if (std::fabs(s1 - s0) < kSmall) return;
    curve->getDistAtParam(s0, d0);
    curve->getDistAtParam(s1, d1);
    const double K = twoPi * d1 / std::fabs(s1 - s0);
    for (double d = d0; d1 - d > kSmall * std::max(1.0, d1);) {
      OdGePoint3d p;
      if (curve->getPointAtDist(d, p) == eOk) points.append(p);
      double param = 0;
      OdGeVector3d v;
      if (curve->getParamAtDist(d, param) != eOk || curve->getSecondDeriv(param, v) != eOk) break;
      const double m = std::sqrt(v.x * v.x + v.y * v.y);
      if (m < kSmall) break;
      const double h = K / m / twoPi;
      if (std::fabs(h) < kSmall) break;
      const int n = int(-35 / h);
      if (1 - n == 0) break;
      d += K / (1 - n);
    }
    if (!closed) appendEnd(curve, points);
    return;
  }
  if (const OdDbPolyline* pl = OdDbPolyline::cast(curve).get()) {
    double endParam = 0;
    curve->getEndParam(endParam);
    const int last = int(endParam);
    for (int i = 0; i <= last; ++i) {
      OdGeVector3d d2;
      if (curve->getSecondDeriv(double(i), d2) != eOk) {
        // The end of an open polyline has no segment after it.
        if (i == last) {
          OdGePoint3d p;
          if (curve->getPointAtParam(double(i), p) == eOk) points.append(p);
        }
        continue;
      }
      if (d2.length() < kSmall || i == last) {
        OdGePoint3d p;
        if (curve->getPointAtParam(double(i), p) == eOk) points.append(p);
        continue;
      }
      OdGeVector3d d1v;
      double from = 0, to = 0;
      if (curve->getFirstDeriv(double(i), d1v) != eOk) continue;
      if (curve->getDistAtParam(double(i), from) != eOk || curve->getDistAtParam(double(i + 1), to) != eOk) continue;
      const double m = std::sqrt(d1v.x * d1v.x + d1v.y * d1v.y);
      if (m < kSmall) continue;
      const int k = 1 - int(((to - from) / m) / twoPi * -35);
      if (k == 0) continue;
      sampleDistances(curve, from, to, (to - from) / k, points);
    }
    // A closed polyline needs no repeated start point.
    if (closed && points.size() > 1 && points.first().isEqualTo(points.last())) points.removeLast();
    (void)pl;
  }
}

bool mapEntitiesByFrames(OdDbObjectIdArray& ids, const OdGeMatrix2d& H) {
  if (ids.isEmpty()) return true;
  OdDbDatabase* db = ids[0].database();
  if (!db) return false;
  const OdGeMatrix3d A = ucsPlaneAlignment();
  bool leftAlone = false, failed = false;
  // One transaction: a point of any entity that maps to infinity takes
  // every change back.
  db->startTransaction();
  for (unsigned i = 0; i < ids.size() && !failed; ++i) {
    OdDbObjectPtr object = ids[i].openObject(OdDb::kForWrite);
    if (object.isNull()) continue;
    if (OdDbPoint* point = OdDbPoint::cast(object.get()).get()) {
      OdGePoint3d p;
      if (!mapPlanar(point->position(), H, A, p)) failed = true;
      else point->setPosition(p);
    } else if (OdDbLine* line = OdDbLine::cast(object.get()).get()) {
      OdGePoint3d s, e;
      if (!mapPlanar(line->startPoint(), H, A, s) || !mapPlanar(line->endPoint(), H, A, e)) {
        failed = true;
      } else {
        line->setStartPoint(s);
        line->setEndPoint(e);
      }
    } else if (object->isKindOf(OdDbArc::desc()) || object->isKindOf(OdDbCircle::desc()) ||
               object->isKindOf(OdDbEllipse::desc()) || object->isKindOf(OdDbPolyline::desc())) {
      OdDbCurve* curve = static_cast<OdDbCurve*>(object.get());
      OdDbPolylinePtr pl = mappedCurve(curve, H, failed);
      if (failed || pl.isNull()) continue;
      OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForWrite));
      if (space.isNull()) continue;
      const OdDbObjectId newId = space->appendOdDbEntity(pl.get());
      ids[i] = newId;
      curve->erase(true);
    } else {
      leftAlone = true;
    }
  }
  if (failed) {
    db->abortTransaction();
    return false;
  }
  db->endTransaction();
  if (leftAlone) printUnsupported();
  return true;
}

int freeScaleByFrames(RxSelectSet& selection) {
  const wchar_t* invalidFrame = L"\nPlease select a closed polyline with 4 non-collinear vertices. ";
  ads_name picked;
  ads_point at;
  OdDbObjectId source;
  for (;;) {
    hxedInitGet(1, nullptr);
    int r = hxedEntSel(ResText(55020, L"\nPlease Select source reference frame: ").load(), picked, at);
    if (r == RTNORM && (source = idOfName(picked)).isNull()) r = RTERROR;
    if (r != RTNORM) return RTCAN;
    if (isValidReferenceFrame(source, kTol)) break;
    hxutPrintf(L"%s", ResText(55021, invalidFrame).load());
  }
  bool copy = false;
  OdDbObjectId destination;
  for (;;) {
    hxedInitGet(1, L"C");
    const int r =
        hxedEntSel(ResText(55022, L"\nPlease Select destination reference frame or [Copy]: ").load(), picked, at);
    if (r == RTNORM) {
      destination = idOfName(picked);
      if (isValidReferenceFrame(destination, kTol)) break;
      hxutPrintf(L"%s", ResText(55021, invalidFrame).load());
      destination = OdDbObjectId();
      continue;
    }
    if (r == RTKWORD) {
      wchar_t text[128] = {0};
      const int read = hxedGetInput(text, sizeof(text) / sizeof(text[0]));
      if ((read != RTNORM && read != RTNONE) || !text[0]) return -1;
      if ((text[0] == L'C' || text[0] == L'c') && text[1] == 0) {
        copy = true;
        continue;
      }
      hxutPrintf(L"%s", ResText(55018, L"InValid KeyWord, Please Input again!\n").load());
      continue;
    }
    if (r == RTCAN) return -1;
  }
  // The map first: frames that give none change nothing and make no copies.
  OdGePoint2dArray src, dst;
  {
    OdDbPolylinePtr s = OdDbPolyline::cast(source.openObject(OdDb::kForRead));
    OdDbPolylinePtr d = OdDbPolyline::cast(destination.openObject(OdDb::kForRead));
    if (s.isNull() || d.isNull() || s->numVerts() != d->numVerts() || s->numVerts() != 4) return -1;
    for (unsigned i = 0; i < 4; ++i) {
      OdGePoint2d p;
      s->getPointAt(i, p);
      src.append(p);
      d->getPointAt(i, p);
      dst.append(p);
    }
  }
  orderFrameCorners(src);
  orderFrameCorners(dst);
  OdGeMatrix2d H;
  if (!projectiveMatrixFromCorners(src, dst, H)) {
    printNoMapping();
    return -1;
  }
  OdDbObjectIdArray targets;
  bool removed = false;
  if (copy) {
    OdDbDatabase* db = workingDatabase();
    if (!db) return -1;
    OdDbObjectId space = db->currentSpaceId();
    OdDbObjectIdArray clones;
    selection.deepClone(space, clones, OdGeMatrix3d::kIdentity);
    for (const OdDbObjectId& id : clones) {
      OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
      if (o.isNull()) continue;
      if (isSupportedKind(o.get())) {
        targets.append(id);
      } else {
        o->erase(true);
        removed = true;
      }
    }
  } else {
    selection.asIdArray(targets);
  }
  if (!mapEntitiesByFrames(targets, H)) printNoMapping();
  if (removed) printUnsupported();
  return -1;
}
