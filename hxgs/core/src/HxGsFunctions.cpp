#include "HxGsFunctions.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "GiContextForDbDatabase.h"
#include "WinGdi.h"

double plotLinetypeDashScale = -1.0;

OdGiContextForDbDatabase* hxgsDbContext(OdGiContext* context) {
  return dynamic_cast<OdGiContextForDbDatabase*>(context);
}

bool hxgsIsZero(double v, double tol) { return v >= -tol && v <= tol; }
bool hxgsIsNotZero(double v, double tol) { return !hxgsIsZero(v, tol); }

bool hxgsAreEqual(double a, double b, double tol) {
  double d = a - b;
  if (hxgsIsZero(d, tol)) return true;
  if (tol < 1e-7) {
    double m = std::max(std::fabs(a), std::fabs(b));
    if (m > 0) return hxgsIsZero(d / m, tol);
  }
  return false;
}

void hxgsEmptyExtents(OdGeExtents3d& e) { e.set(OdGePoint3d(1e20, 1e20, 1e20), OdGePoint3d(-1e20, -1e20, -1e20)); }

void hxgsAddPointToExtents(OdGeExtents3d& e, const OdGePoint3d& p) {
  const OdGePoint3d &mn = e.minPoint(), &mx = e.maxPoint();
  if (mx.x < mn.x || mx.y < mn.y || mx.z < mn.z) {
    e.set(p, p);
    return;
  }
  e.set(OdGePoint3d(std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)),
        OdGePoint3d(std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)));
}

void hxgsTransformExtents(OdGeExtents3d& e, const OdGeMatrix3d& m) {
  OdGePoint3d mn = e.minPoint(), mx = e.maxPoint();
  OdGeVector3d edges[3] = {OdGeVector3d(mx.x - mn.x, 0, 0), OdGeVector3d(0, mx.y - mn.y, 0),
                           OdGeVector3d(0, 0, mx.z - mn.z)};
  OdGePoint3d origin = mn;
  origin.transformBy(m);
  OdGeExtents3d out;
  hxgsEmptyExtents(out);
  hxgsAddPointToExtents(out, origin);
  // The box spanned by the transformed corner and edges: every corner
  // reached by adding each edge (those with a length) in turn.
  std::vector<OdGePoint3d> corners(1, origin);
  for (const OdGeVector3d& edge : edges) {
    if (!(edge.length() > 1e-200)) continue;
    OdGeVector3d t = edge;
    t.transformBy(m);
    size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
      corners.push_back(corners[i] + t);
      hxgsAddPointToExtents(out, corners.back());
    }
  }
  e = out;
}

OdCmEntityColor hxgsRgbToEntityColor(OdUInt8 red, OdUInt8 green, OdUInt8 blue) {
  return OdCmEntityColor(red, green, blue);
}

OdCmTransparency hxgsTransparencyFromFraction(double f) {
  if (f < 0) return OdCmTransparency(OdUInt8(0));
  if (f > 1) return OdCmTransparency(OdUInt8(255));
  return OdCmTransparency(OdUInt8(int(f * 255)));
}

namespace {

int outcode(const int r[4], int x, int y) {
  int c = 0;
  if (x < r[0]) c |= 1;
  else if (x > r[2]) c |= 2;
  if (y < r[1]) c |= 4;
  else if (y > r[3]) c |= 8;
  return c;
}

// Liang–Barsky in 64-bit integers: the entry and exit parameters are kept
// as fractions (numerator over denominator) and compared by cross
// multiplication, so nothing is divided before the segment is known to meet
// the rectangle.
int clipGeneral(const int r[4], int& x0, int& y0, int& x1, int& y1) {
  long long dx = (long long)x1 - x0, dy = (long long)y1 - y0;
  // Entry t = en / ed, exit t = xn / xd (both denominators positive).
  long long en = 0, ed = 1, xn = 1, xd = 1;
  auto clipEdge = [&](long long p, long long q) -> bool {
    // The segment is inside where p*t <= q.
    if (p == 0) return q >= 0;
    if (p < 0) {
      // t >= q / p: an entry parameter.
      long long n = -q, d = -p;
      if (n * ed > en * d) en = n, ed = d;
    } else {
      long long n = q, d = p;
      if (n * xd < xn * d) xn = n, xd = d;
    }
    return true;
  };
  if (!clipEdge(-dx, (long long)x0 - r[0]) || !clipEdge(dx, (long long)r[2] - x0) ||
      !clipEdge(-dy, (long long)y0 - r[1]) || !clipEdge(dy, (long long)r[3] - y0))
    return 0;
  if (en * xd > xn * ed) return 0;
  int nx0 = int(x0 + dx * en / ed), ny0 = int(y0 + dy * en / ed);
  int nx1 = int(x0 + dx * xn / xd), ny1 = int(y0 + dy * xn / xd);
  auto clamp = [](int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; };
  x0 = clamp(nx0, r[0], r[2]);
  y0 = clamp(ny0, r[1], r[3]);
  x1 = clamp(nx1, r[0], r[2]);
  y1 = clamp(ny1, r[1], r[3]);
  return 2;
}

}  // namespace

int hxgsClipSegment(const int r[4], int& x0, int& y0, int& x1, int& y1) {
  int c0 = outcode(r, x0, y0), c1 = outcode(r, x1, y1);
  if (!(c0 | c1)) return 1;
  if (c0 & c1) return 0;
  if (x0 == x1) {
    y0 = std::max(r[1], std::min(r[3], y0));
    y1 = std::max(r[1], std::min(r[3], y1));
    return 2;
  }
  if (y0 == y1) {
    x0 = std::max(r[0], std::min(r[2], x0));
    x1 = std::max(r[0], std::min(r[2], x1));
    return 2;
  }
  return clipGeneral(r, x0, y0, x1, y1);
}

int hxgsClipCrossingSegment(const int r[4], int& x0, int& y0, int& x1, int& y1) {
  if (clipGeneral(r, x0, y0, x1, y1) == 0) {
    // A crossing segment always meets the rectangle; rounding may have
    // said otherwise at a corner: keep its ends on the rectangle.
    x0 = std::max(r[0], std::min(r[2], x0));
    y0 = std::max(r[1], std::min(r[3], y0));
    x1 = std::max(r[0], std::min(r[2], x1));
    y1 = std::max(r[1], std::min(r[3], y1));
  }
  return 2;
}

void hxgsReleaseMemoryDc(HxGsMemoryDcHolder& h) {
  if (!h.dc) return;
  if (h.previous) SelectObject(h.dc, h.previous);
  if (h.bitmap) DeleteObject(h.bitmap);
  DeleteDC(h.dc);
  h = HxGsMemoryDcHolder();
}

long hxgsWorkingSetMb() {
  // The resident set is the process's working set here.
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  long long bytes = (long long)resident * sysconf(_SC_PAGESIZE);
  return long(bytes / 1024 / 1024);
}
