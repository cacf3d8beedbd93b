#include "hxmdDimPoints.h"

#include <cmath>

#include "DbCurve.h"
#include "DbDimAssoc.h"
#include "DbDimension.h"
#include "DbLeader.h"
#include "DbSubentId.h"
#include "GeLine3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "hxmdOsnapEval.h"
#include "hxut.h"

namespace {

const double kPi = 3.14159265358979323846;
const double kTwoPi = 2 * kPi;

OdGeVector3d unitOr(const OdGeVector3d& v) { return v.length() < 1e-10 ? OdGeVector3d::kZAxis : v.normal(); }

// Angle from a to b about the normal, in [0, 2pi).
double angleAbout(const OdGeVector3d& a, const OdGeVector3d& b, const OdGeVector3d& normal) {
  if (a.isZeroLength() || b.isZeroLength()) return 0;
  double t = a.angleTo(b, normal);
  if (t < 0) t += kTwoPi;
  if (t >= kTwoPi) t -= kTwoPi;
  return t;
}

OdGeVector3d rotated(OdGeVector3d v, double angle, const OdGeVector3d& axis) { return v.rotateBy(angle, axis); }

double planarAngle(const OdGePoint3d& from, const OdGePoint3d& to) {
  ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
  return hxutAngle(a, b);
}

bool onRightHalf(double angle) { return (angle >= 0 && angle <= kPi / 2) || (angle > 3 * kPi / 2 && angle <= kTwoPi); }

// The arc point of an angle from its rays, old and new, keeping its side.
OdGePoint3d angularArcPoint(const OdGePoint3d& center, const OdGePoint3d& x1, const OdGePoint3d& x2,
                            const OdGePoint3d& arc, const OdGePoint3d& p0, const OdGePoint3d& p1, const OdGePoint3d& p2,
                            const OdGePlane& plane, const OdGeVector3d& n) {
  const OdGePoint3d c = center.project(plane, n), a1 = x1.project(plane, n), a2 = x2.project(plane, n),
                    ar = arc.project(plane, n);
  const OdGePoint3d q0 = p0.project(plane, n), q1 = p1.project(plane, n), q2 = p2.project(plane, n);
  const OdGeVector3d a = a1 - c, b = a2 - c, r = ar - c;
  const double R = r.length();
  const double oldAngle = angleAbout(a, b, n), arcAngle = angleAbout(a, r, n);
  bool inside = arcAngle <= oldAngle;
  const OdGeVector3d A = q0 - q2, B = q1 - q2;
  const double newAngle = angleAbout(A, B, n);
  if ((newAngle > kPi) != (oldAngle > kPi) && newAngle != kPi && oldAngle != kPi) inside = !inside;
  const OdGeVector3d dir = unitOr(inside ? rotated(A, newAngle / 2, n) : rotated(B, (kTwoPi - newAngle) / 2, n));
  return p2 + dir * R;
}

void applyTwoLine(OdDb2LineAngularDimension* d, const DimPointSet& P) {
  const OdGePoint3d s1 = d->xLine1Start(), e1 = d->xLine1End(), s2 = d->xLine2Start(), e2 = d->xLine2End();
  const OdGePoint3d arc = d->arcPoint(), text = d->textPosition();
  const bool defaultText = d->isUsingDefaultTextPosition();
  d->setXLine1Start(P[0]);
  d->setXLine1End(P[1]);
  d->setXLine2Start(P[2]);
  d->setXLine2End(P[3]);
  const OdGeVector3d n = d->normal();
  const OdGePlane plane(text, n);
  auto pr = [&](const OdGePoint3d& p) { return p.project(plane, n); };
  OdGePoint3d C, N;
  OdGeLine3d oldA(pr(s1), pr(e1)), oldB(pr(s2), pr(e2)), newA(pr(P[0]), pr(P[1])), newB(pr(P[2]), pr(P[3]));
  if (!oldA.intersectWith(oldB, C) || !newA.intersectWith(newB, N)) return;
  const double R = pr(arc).distanceTo(C);
  const OdGeVector3d U1 = pr(s1) - pr(e1), U2 = pr(s2) - pr(e2), W1 = pr(P[0]) - pr(P[1]), W2 = pr(P[2]) - pr(P[3]);
  const OdGeVector3d olds[4] = {U1, -U1, U2, -U2}, news[4] = {W1, -W1, W2, -W2};
  const OdGeVector3d toArc = pr(arc) - C;
  int start = 0;
  for (int i = 1; i < 4; ++i)
    if (angleAbout(olds[i], toArc, n) < angleAbout(olds[start], toArc, n)) start = i;
  int other = -1;
  for (int i = 0; i < 4 && other < 0; ++i) {
    const double t = angleAbout(olds[start], olds[i], n);
    if (t > 0 && t < kPi) other = i;
  }
  if (other < 0) return;
  OdGeVector3d from = news[start], to = news[other];
  double phi = angleAbout(from, to, n);
  if (phi > kPi) {
    std::swap(from, to);
    phi = kTwoPi - phi;
  }
  d->setArcPoint(N + unitOr(rotated(from, phi / 2, n)) * R);
  if (defaultText) return;
  const OdGeVector3d t = pr(text) - C;
  const double span = angleAbout(olds[start], olds[other], n);
  const double ratio = span > 0 ? angleAbout(olds[start], t, n) / span : 0;
  OdGeVector3d dir;
  if (ratio < 1) {
    dir = rotated(from, ratio * phi, n);
  } else {
    const double alpha = angleAbout(t, olds[start], n), beta = (kTwoPi - span) / 2;
    dir = beta > alpha ? rotated(from, alpha, -n) : rotated(to, angleAbout(olds[other], t, n), n);
  }
  d->setTextPosition(N + unitOr(dir) * t.length());
}

}  // namespace

void captureDimPointsOf(const OdDbEntity* object, DimPointSet& P) {
  P = DimPointSet();
  if (const OdDbAlignedDimension* d = OdDbAlignedDimension::cast(object).get()) {
    P[0] = d->xLine1Point();
    P[1] = d->xLine2Point();
  } else if (const OdDbRotatedDimension* d = OdDbRotatedDimension::cast(object).get()) {
    P[0] = d->xLine1Point();
    P[1] = d->xLine2Point();
  } else if (const OdDbOrdinateDimension* d = OdDbOrdinateDimension::cast(object).get()) {
    P[0] = d->origin();
    P[1] = d->definingPoint();
  } else if (const OdDbRadialDimension* d = OdDbRadialDimension::cast(object).get()) {
    P[0] = d->chordPoint();
    P[1] = d->center();
  } else if (const OdDbDiametricDimension* d = OdDbDiametricDimension::cast(object).get()) {
    P[0] = d->chordPoint();
    P[1] = d->chordPoint() + (d->farChordPoint() - d->chordPoint()) / 2;
    P[2] = d->farChordPoint();
  } else if (const OdDb3PointAngularDimension* d = OdDb3PointAngularDimension::cast(object).get()) {
    P[0] = d->xLine1Point();
    P[1] = d->xLine2Point();
    P[2] = d->centerPoint();
  } else if (const OdDb2LineAngularDimension* d = OdDb2LineAngularDimension::cast(object).get()) {
    P[0] = d->xLine1Start();
    P[1] = d->xLine1End();
    P[2] = d->xLine2Start();
    P[3] = d->xLine2End();
  } else if (const OdDbLeader* l = OdDbLeader::cast(object).get()) {
    if (l->numVertices() > 0) P[0] = l->vertexAt(0);
  }
}

void captureDimPoints(const OdDbDimAssoc* association, DimPointSet& points) {
  points = DimPointSet();
  if (!association) return;
  OdDbObjectPtr object;
  if (association->dimObjId().openObject(object, OdDb::kForRead) != eOk) return;
  captureDimPointsOf(OdDbEntity::cast(object.get()).get(), points);
}

void applyDimPointsTo(const DimPointSet& P, OdDbEntity* object) {
  if (OdDbLeader* l = OdDbLeader::cast(object).get()) {
    if (l->numVertices() > 0) l->setVertexAt(0, P[0]);
    return;
  }
  OdDbDimension* dim = OdDbDimension::cast(object).get();
  if (!dim) return;
  // The displacement of every point the kind uses.
  DimPointSet current;
  captureDimPointsOf(dim, current);
  int used = 0;
  if (OdDbDiametricDimension::cast(dim).get()) {
    const OdGeVector3d a = P[0] - current[0], b = P[2] - current[2];
    if (a.isEqualTo(b)) {
      dim->transformBy(OdGeMatrix3d::translation(a));
      return;
    }
  } else {
    if (OdDbAlignedDimension::cast(dim).get() || OdDbRotatedDimension::cast(dim).get() ||
        OdDbOrdinateDimension::cast(dim).get() || OdDbRadialDimension::cast(dim).get())
      used = 2;
    else if (OdDb3PointAngularDimension::cast(dim).get())
      used = 3;
    else if (OdDb2LineAngularDimension::cast(dim).get())
      used = 4;
    if (used > 0) {
      const OdGeVector3d first = P[0] - current[0];
      bool common = true;
      for (int i = 1; i < used; ++i)
        if (!(P[i] - current[i]).isEqualTo(first)) common = false;
      if (common) {
        dim->transformBy(OdGeMatrix3d::translation(first));
        return;
      }
    }
  }
  const OdGeVector3d n = dim->normal();
  if (OdDbAlignedDimension* d = OdDbAlignedDimension::cast(dim).get()) {
    const OdGeVector3d u = d->xLine2Point() - d->xLine1Point(), w = d->dimLinePoint() - d->xLine2Point();
    const double angle = angleAbout(u, w, n), dist = w.length();
    d->setXLine1Point(P[0]);
    d->setXLine2Point(P[1]);
    d->setDimLinePoint(P[1] + unitOr(rotated(P[1] - P[0], angle, n)) * dist);
  } else if (OdDbRotatedDimension* d = OdDbRotatedDimension::cast(dim).get()) {
    d->setXLine1Point(P[0]);
    d->setXLine2Point(P[1]);
  } else if (OdDbOrdinateDimension* d = OdDbOrdinateDimension::cast(dim).get()) {
    OdGePoint3d m = d->leaderEndPoint() + (P[1] - d->definingPoint());
    if (d->isUsingXAxis()) m.y = d->leaderEndPoint().y;
    else m.x = d->leaderEndPoint().x;
    d->setLeaderEndPoint(m);
    d->setOrigin(P[0]);
    d->setDefiningPoint(P[1]);
  } else if (OdDbRadialDimension* d = OdDbRadialDimension::cast(dim).get()) {
    const double r = d->chordPoint().distanceTo(d->center());
    const OdGeVector3d b = d->chordPoint() - d->center(), h = d->textPosition() - d->chordPoint();
    const bool defaultText = d->isUsingDefaultTextPosition();
    d->setCenter(P[1]);
    // A zero radius leaves the chord point where it was given.
    const OdGePoint3d chord = r > 0 ? P[1] + b * (P[0].distanceTo(P[1]) / r) : P[0];
    d->setChordPoint(chord);
    if (!defaultText) d->setTextPosition(chord + h);
  } else if (OdDbDiametricDimension* d = OdDbDiametricDimension::cast(dim).get()) {
    const double D = d->chordPoint().distanceTo(d->farChordPoint());
    const OdGeVector3d v = d->chordPoint() - d->farChordPoint(), h = d->textPosition() - d->chordPoint();
    const bool defaultText = d->isUsingDefaultTextPosition();
    if (D <= 0) {
      d->setChordPoint(P[0]);
      d->setFarChordPoint(P[2]);
      return;
    }
    const OdGeVector3d m = v * (P[0].distanceTo(P[2]) / D);
    const OdGePoint3d center = d->chordPoint() + (d->farChordPoint() - d->chordPoint()) / 2;
    const double E = planarAngle(center, d->chordPoint()), F = planarAngle(P[1], P[0]);
    const OdGePoint3d far = onRightHalf(E) == onRightHalf(F) ? P[2] : P[0];
    d->setFarChordPoint(far);
    d->setChordPoint(far + m);
    if (!defaultText) d->setTextPosition(far + m + h);
  } else if (OdDb3PointAngularDimension* d = OdDb3PointAngularDimension::cast(dim).get()) {
    const OdGePlane plane(d->textPosition(), n);
    const OdGePoint3d arc =
        angularArcPoint(d->centerPoint(), d->xLine1Point(), d->xLine2Point(), d->arcPoint(), P[0], P[1], P[2], plane, n);
    d->setXLine1Point(P[0]);
    d->setXLine2Point(P[1]);
    d->setCenterPoint(P[2]);
    d->setArcPoint(arc);
  } else if (OdDb2LineAngularDimension* d = OdDb2LineAngularDimension::cast(dim).get()) {
    applyTwoLine(d, P);
  }
}

void applyDimPoints(const DimPointSet& points, const OdDbDimAssoc* association) {
  if (!association) return;
  OdDbObjectPtr object;
  if (association->dimObjId().openObject(object, OdDb::kForWrite) != eOk) return;
  // Every associated object holds its association in its extension
  // dictionary.
  if (object->extensionDictionary().isNull()) return;
  applyDimPointsTo(points, OdDbEntity::cast(object.get()).get());
}

void recomputeRadialChords(DimPointSet& points, const OdDbDimAssoc* association) {
  if (!association) return;
  OdDbOsnapPointRefPtr ref = association->pointRef(1);
  if (ref.isNull()) return;
  OdDbFullSubentPath path;
  ref->getIdPath(path);
  if (path.objectIds().isEmpty()) return;
  OdDbObjectPtr object;
  if (association->dimObjId().openObject(object, OdDb::kForRead) != eOk) return;
  OdDbEntityPtr geometry = resolveSubentPath(path, ref->xrefHandles());
  if (geometry.isNull()) return;
  OdGePoint3d center;
  double startAngle = 0, endAngle = 0;
  const double radius = circularGeometryOf(geometry.get(), int(path.subentId().index()) - 1, center, startAngle, endAngle);
  const OdDbCurve* curve = OdDbCurve::cast(geometry.get()).get();
  auto onCurve = [&](const OdGePoint3d& p) {
    double t = 0;
    return !curve || curve->getParamAtPoint(p, t) == eOk;
  };
  if (const OdDbRadialDimension* d = OdDbRadialDimension::cast(object.get()).get()) {
    const OdGeVector3d dir = unitOr(d->chordPoint() - d->center());
    points[0] = points[1] + dir * radius;
    if (!onCurve(points[0])) points[0] = points[1] - dir * radius;
  } else if (const OdDbDiametricDimension* d = OdDbDiametricDimension::cast(object.get()).get()) {
    const OdGePoint3d mid = d->chordPoint() + (d->farChordPoint() - d->chordPoint()) / 2;
    const OdGeVector3d dir1 = unitOr(d->chordPoint() - mid), dir2 = unitOr(d->farChordPoint() - mid);
    points[0] = points[1] + dir1 * radius;
    points[2] = points[1] + dir2 * radius;
    if (!onCurve(points[0])) {
      points[0] = points[1] - dir1 * radius;
      points[2] = points[1] - dir2 * radius;
    }
  }
}
