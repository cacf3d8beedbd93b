// The current UCS and view. The UCS is kept in the drawing's UCSORG,
// UCSXDIR and UCSYDIR; the view in VIEWCTR (UCS) and VIEWSIZE; the notional
// screen in SCREENSIZE.
#include <cmath>
#include <vector>

#include "GeMatrix3d.h"
#include "hxed.h"
#include "hxedInternal.h"

namespace {

struct Frame {
  double o[3], x[3], y[3], z[3];
};

void cross(const double a[3], const double b[3], double out[3]) {
  double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  out[0] = r[0];
  out[1] = r[1];
  out[2] = r[2];
}
double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
bool normalize(double v[3]) {
  double l = std::sqrt(dot(v, v));
  if (l < 1e-12) return false;
  v[0] /= l;
  v[1] /= l;
  v[2] /= l;
  return true;
}

Frame ucsFrame() {
  Frame f = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double o[3], x[3], y[3];
  if (hxed::varPoint(L"UCSORG", o) && hxed::varPoint(L"UCSXDIR", x) && hxed::varPoint(L"UCSYDIR", y) &&
      normalize(x) && normalize(y)) {
    double z[3];
    cross(x, y, z);
    if (normalize(z)) {
      cross(z, x, y);
      for (int i = 0; i < 3; ++i) {
        f.o[i] = o[i];
        f.x[i] = x[i];
        f.y[i] = y[i];
        f.z[i] = z[i];
      }
    }
  }
  return f;
}

// Object coordinate system of an extrusion direction (the arbitrary-axis
// rule of drawing files).
Frame ecsFrame(const double normal[3]) {
  Frame f = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double n[3] = {normal[0], normal[1], normal[2]};
  if (!normalize(n)) return f;
  const double wy[3] = {0, 1, 0}, wz[3] = {0, 0, 1};
  double ax[3];
  if (std::fabs(n[0]) < 1.0 / 64 && std::fabs(n[1]) < 1.0 / 64)
    cross(wy, n, ax);
  else
    cross(wz, n, ax);
  normalize(ax);
  double ay[3];
  cross(n, ax, ay);
  normalize(ay);
  for (int i = 0; i < 3; ++i) {
    f.x[i] = ax[i];
    f.y[i] = ay[i];
    f.z[i] = n[i];
  }
  return f;
}

void toWorld(const Frame& f, const double in[3], double out[3], bool displacement) {
  double r[3];
  for (int i = 0; i < 3; ++i)
    r[i] = (displacement ? 0 : f.o[i]) + in[0] * f.x[i] + in[1] * f.y[i] + in[2] * f.z[i];
  out[0] = r[0];
  out[1] = r[1];
  out[2] = r[2];
}

void fromWorld(const Frame& f, const double in[3], double out[3], bool displacement) {
  double d[3] = {in[0], in[1], in[2]};
  if (!displacement)
    for (int i = 0; i < 3; ++i) d[i] -= f.o[i];
  double r[3] = {dot(d, f.x), dot(d, f.y), dot(d, f.z)};
  out[0] = r[0];
  out[1] = r[1];
  out[2] = r[2];
}

// The view frame: plan view along VIEWDIR about TARGET, turned by
// VIEWTWIST.
Frame viewFrame() {
  double dir[3] = {0, 0, 1}, target[3] = {0, 0, 0};
  hxed::varPoint(L"VIEWDIR", dir);
  hxed::varPoint(L"TARGET", target);
  Frame f = ecsFrame(dir);
  double twist = hxed::varReal(L"VIEWTWIST", 0.0);
  if (twist != 0) {
    double c = std::cos(twist), s = std::sin(twist), x[3], y[3];
    for (int i = 0; i < 3; ++i) {
      x[i] = c * f.x[i] - s * f.y[i];
      y[i] = s * f.x[i] + c * f.y[i];
    }
    for (int i = 0; i < 3; ++i) {
      f.x[i] = x[i];
      f.y[i] = y[i];
    }
  }
  for (int i = 0; i < 3; ++i) f.o[i] = target[i];
  return f;
}

bool frameOf(const resbuf* code, Frame& f, bool& isDisplay) {
  isDisplay = false;
  if (!code) return false;
  if (code->restype == RTSHORT) {
    switch (code->resval.rint) {
      case 0: f = Frame{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; return true;
      case 1: f = ucsFrame(); return true;
      case 2:
      case 3:
        f = viewFrame();
        isDisplay = true;
        return true;
      default: return false;
    }
  }
  if (code->restype == RT3DPOINT) {
    f = ecsFrame(code->resval.rpoint);
    return true;
  }
  if (code->restype == RTENAME) {
    double normal[3] = {0, 0, 1};
    if (!hxed::entityNormal(code->resval.rlname, normal)) return false;
    f = ecsFrame(normal);
    return true;
  }
  return false;
}

}  // namespace

namespace hxed {

void ucsToWcs(const double in[3], double out[3]) { toWorld(ucsFrame(), in, out, false); }
void wcsToUcs(const double in[3], double out[3]) { fromWorld(ucsFrame(), in, out, false); }
void ucsToWcsVector(const double in[3], double out[3]) { toWorld(ucsFrame(), in, out, true); }
void wcsToUcsVector(const double in[3], double out[3]) { fromWorld(ucsFrame(), in, out, true); }

void currentUcs(double origin[3], double xAxis[3], double yAxis[3]) {
  Frame f = ucsFrame();
  for (int i = 0; i < 3; ++i) {
    origin[i] = f.o[i];
    xAxis[i] = f.x[i];
    yAxis[i] = f.y[i];
  }
}

void setCurrentUcs(const double origin[3], const double xAxis[3], const double yAxis[3]) {
  // VIEWCTR is kept in UCS coordinates: it follows the UCS change.
  double centre[3];
  viewCentre(centre);
  setVarPoint(L"UCSORG", origin);
  setVarPoint(L"UCSXDIR", xAxis);
  setVarPoint(L"UCSYDIR", yAxis);
  bool world = std::fabs(origin[0]) + std::fabs(origin[1]) + std::fabs(origin[2]) < 1e-12 &&
               std::fabs(xAxis[0] - 1) + std::fabs(xAxis[1]) + std::fabs(xAxis[2]) < 1e-12 &&
               std::fabs(yAxis[0]) + std::fabs(yAxis[1] - 1) + std::fabs(yAxis[2]) < 1e-12;
  setVarShortQuiet(L"WORLDUCS", world ? 1 : 0);
  double c[3];
  wcsToUcs(centre, c);
  setVarPoint(L"VIEWCTR", c);
}

void screenSize(int& width, int& height) {
  double s[3] = {800, 600, 0};
  varPoint(L"SCREENSIZE", s);
  width = s[0] >= 1 ? int(s[0]) : 800;
  height = s[1] >= 1 ? int(s[1]) : 600;
}

double viewHeight() {
  double h = varReal(L"VIEWSIZE", 297.0);
  return h > 0 ? h : 297.0;
}

double pixelSize() {
  int w = 0, h = 0;
  screenSize(w, h);
  return viewHeight() / h;
}

void viewCentre(double wcs[3]) {
  double c[3] = {210.0, 148.5, 0};
  varPoint(L"VIEWCTR", c);
  ucsToWcs(c, wcs);
}

void setView(const double centreWcs[3], double height) {
  double c[3];
  wcsToUcs(centreWcs, c);
  setVarPoint(L"VIEWCTR", c);
  if (height > 0) {
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = height;
    hxedSetVarEx(L"VIEWSIZE", &rb, true);
  }
  graphicsSetView(centreWcs, height);
}

void wcsToDcs(const double in[3], double out[3]) { fromWorld(viewFrame(), in, out, false); }
void dcsToWcs(const double in[3], double out[3]) { toWorld(viewFrame(), in, out, false); }

}  // namespace hxed

bool hxedGetCurrentUCS(OdGeMatrix3d& ucs) {
  Frame f = ucsFrame();
  ucs.setCoordSystem(OdGePoint3d(f.o[0], f.o[1], f.o[2]), OdGeVector3d(f.x[0], f.x[1], f.x[2]),
                     OdGeVector3d(f.y[0], f.y[1], f.y[2]), OdGeVector3d(f.z[0], f.z[1], f.z[2]));
  return true;
}

namespace {
std::vector<Frame>& previousUcs() {
  static std::vector<Frame> v;
  return v;
}
}  // namespace

bool hxedSetCurrentUCS(const OdGeMatrix3d& ucs) {
  OdGePoint3d o;
  OdGeVector3d x, y, z;
  ucs.getCoordSystem(o, x, y, z);
  double xo[3] = {x.x, x.y, x.z}, yo[3] = {y.x, y.y, y.z};
  if (!normalize(xo) || !normalize(yo) || std::fabs(dot(xo, yo)) > 1e-6) return false;
  previousUcs().push_back(ucsFrame());
  if (previousUcs().size() > 10) previousUcs().erase(previousUcs().begin());
  double oo[3] = {o.x, o.y, o.z};
  hxed::setCurrentUcs(oo, xo, yo);
  return true;
}

bool hxedRestorePreviousUCS() {
  if (previousUcs().empty()) return false;
  Frame f = previousUcs().back();
  previousUcs().pop_back();
  hxed::setCurrentUcs(f.o, f.x, f.y);
  return true;
}

int hxedTrans(const ads_point point, const resbuf* from, const resbuf* to, int displacement, ads_point result) {
  if (!point || !result) return RTERROR;
  Frame ff, ft;
  bool fromDisplay = false, toDisplay = false;
  if (!frameOf(from, ff, fromDisplay) || !frameOf(to, ft, toDisplay)) return RTERROR;
  double w[3];
  toWorld(ff, point, w, displacement != 0);
  fromWorld(ft, w, result, displacement != 0);
  return RTNORM;
}

int hxedCoordFromPixelToWorld(int x, int y, ads_point result) {
  if (!result) return RTERROR;
  int w = 0, h = 0;
  hxed::screenSize(w, h);
  double px = hxed::pixelSize();
  double c[3];
  hxed::viewCentre(c);
  double cd[3];
  hxed::wcsToDcs(c, cd);
  double d[3] = {cd[0] + (x - w / 2.0) * px, cd[1] + (h / 2.0 - y) * px, cd[2]};
  hxed::dcsToWcs(d, result);
  return RTNORM;
}
