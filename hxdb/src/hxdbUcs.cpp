#include "hxdbUcs.h"

#include <cmath>

#include "DbDatabase.h"
#include "GeMatrix3d.h"
#include "GeVector3d.h"
#include "hxdbStatus.h"

namespace {

struct Ucs {
  OdGePoint3d origin;
  OdGeVector3d xAxis;
  OdGeVector3d yAxis;
};

// Paper space's UCS while a layout is shown and paper space is current,
// else model space's.
Ucs currentUcs(OdDbDatabase* db) {
  Ucs u;
  bool paper = db->getTILEMODE() == 0 && db->currentSpaceId() != db->getModelSpaceId();
  OdGePoint3d x = paper ? db->getPUCSXDIR() : db->getUCSXDIR();
  OdGePoint3d y = paper ? db->getPUCSYDIR() : db->getUCSYDIR();
  u.origin = paper ? db->getPUCSORG() : db->getUCSORG();
  u.xAxis = OdGeVector3d(x.x, x.y, x.z);
  u.yAxis = OdGeVector3d(y.x, y.y, y.z);
  return u;
}

bool equalTol(double a, double b) {
  double d = std::fabs(a - b);
  if (d <= 1e-10) return true;
  double m = std::fmax(std::fabs(a), std::fabs(b));
  return m > 0 && d / m <= 1e-10;
}

OdGeMatrix3d ucsToWcs(const Ucs& u) {
  OdGeMatrix3d m;
  m.setCoordSystem(u.origin, u.xAxis, u.yAxis, u.xAxis.crossProduct(u.yAxis));
  return m;
}

void apply(const OdGeMatrix3d& m, double* p, bool vector) {
  if (vector) {
    OdGeVector3d v(p[0], p[1], p[2]);
    v.transformBy(m);
    p[0] = v.x; p[1] = v.y; p[2] = v.z;
  } else {
    OdGePoint3d q(p[0], p[1], p[2]);
    q.transformBy(m);
    p[0] = q.x; p[1] = q.y; p[2] = q.z;
  }
}

bool ucsTransform(const double* in, double* out, bool vector, bool toWorld) {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db || !in || !out) return false;
  double p[3] = {in[0], in[1], in[2]};
  Ucs u = currentUcs(db);
  if (equalTol(u.xAxis.x, 1.0) && equalTol(u.xAxis.y, 0.0) && equalTol(u.yAxis.x, 0.0) && equalTol(u.yAxis.y, 1.0)) {
    if (!vector) {
      double s = toWorld ? 1.0 : -1.0;
      p[0] += s * u.origin.x;
      p[1] += s * u.origin.y;
      p[2] += s * u.origin.z;
    }
  } else {
    OdGeMatrix3d m = ucsToWcs(u);
    if (!toWorld) m.invert();
    apply(m, p, vector);
  }
  out[0] = p[0]; out[1] = p[1]; out[2] = p[2];
  return true;
}

bool ecsTransform(const double* in, double* out, const double* normal, bool vector, bool toEcs) {
  if (!in || !out) return false;
  double p[3] = {in[0], in[1], in[2]};
  out[0] = p[0]; out[1] = p[1]; out[2] = p[2];
  if (!normal) return false;
  OdGeVector3d n(normal[0], normal[1], normal[2]);
  if (n.isZeroLength()) return false;
  if (std::fabs(n.x) <= 1e-10 && std::fabs(n.y) <= 1e-10 && n.z > 1e-10) return true;
  OdGeMatrix3d m;
  if (toEcs) m.setToWorldToPlane(n);
  else m.setToPlaneToWorld(n);
  apply(m, out, vector);
  return true;
}

}  // namespace

bool hxdbUcs2Wcs(const double* in, double* out, bool vector) { return ucsTransform(in, out, vector, true); }
bool hxdbWcs2Ucs(const double* in, double* out, bool vector) { return ucsTransform(in, out, vector, false); }
bool hxdbWcs2Ecs(const double* in, double* out, const double* normal, bool vector) {
  return ecsTransform(in, out, normal, vector, true);
}
bool hxdbEcs2Wcs(const double* in, double* out, const double* normal, bool vector) {
  return ecsTransform(in, out, normal, vector, false);
}
bool hxdbUcs2Ecs(const double* in, double* out, const double* normal, bool vector) {
  return hxdbUcs2Wcs(in, out, vector) && hxdbWcs2Ecs(out, out, normal, vector);
}
bool hxdbEcs2Ucs(const double* in, double* out, const double* normal, bool vector) {
  return hxdbEcs2Wcs(in, out, normal, vector) && hxdbWcs2Ucs(out, out, vector);
}

bool hxdbUcsMatrix(OdGeMatrix3d& matrix, OdDbDatabase* db) {
  if (!db) db = hxdbWorkingDatabase();
  if (!db) {
    matrix.setToIdentity();
    return false;
  }
  matrix = ucsToWcs(currentUcs(db));
  return true;
}

OdGeVector3d ucsXDir() {
  OdDbDatabase* db = hxdbWorkingDatabase();
  return db ? currentUcs(db).xAxis : OdGeVector3d::kXAxis;
}

OdGeVector3d ucsYDir() {
  OdDbDatabase* db = hxdbWorkingDatabase();
  return db ? currentUcs(db).yAxis : OdGeVector3d::kYAxis;
}

void ucsNormalVector(OdGeVector3d& normal) { normal = ucsXDir().crossProduct(ucsYDir()); }
