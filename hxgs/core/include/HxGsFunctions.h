// Small geometry and colour functions the devices, views and cache share:
// tolerance comparisons, extents arithmetic, the integer segment clipper of
// the software path, colour and transparency packers, and the release of a
// memory device context.
#pragma once

#include "CmColor.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "Win32Types.h"

class OdGiContext;
class OdGiContextForDbDatabase;

// The database context of a drawing context (null when it is none).
OdGiContextForDbDatabase* hxgsDbContext(OdGiContext* context);

// v within [-tol, tol].
bool hxgsIsZero(double v, double tol);
bool hxgsIsNotZero(double v, double tol);
// Within tol of each other; with a tolerance below 1e-7 also relative to
// the larger magnitude.
bool hxgsAreEqual(double a, double b, double tol);

// Empty: minimum (1e20, 1e20, 1e20), maximum (-1e20, -1e20, -1e20).
void hxgsEmptyExtents(OdGeExtents3d& extents);
void hxgsAddPointToExtents(OdGeExtents3d& extents, const OdGePoint3d& point);
// The box that encloses the transformed box.
void hxgsTransformExtents(OdGeExtents3d& extents, const OdGeMatrix3d& matrix);

OdCmEntityColor hxgsRgbToEntityColor(OdUInt8 red, OdUInt8 green, OdUInt8 blue);
// By alpha: 0 below 0, 255 above 1, else the integer part of f × 255.
OdCmTransparency hxgsTransparencyFromFraction(double f);

// Clips a segment to an inclusive rectangle (left, top, right, bottom):
// 1 both ends inside (unchanged), 0 rejected, 2 ends moved onto the
// rectangle.
int hxgsClipSegment(const int rect[4], int& x0, int& y0, int& x1, int& y1);
// The same for a segment known to cross the rectangle (always 2).
int hxgsClipCrossingSegment(const int rect[4], int& x0, int& y0, int& x1, int& y1);

// A memory DC with its bitmap and the bitmap it replaced.
struct HxGsMemoryDcHolder {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
};
void hxgsReleaseMemoryDc(HxGsMemoryDcHolder& holder);

// The dash scale of plot-style linetypes while a plot renders that asks
// for it (-1 when unset): the GDI renderer multiplies dash lengths by it.
extern double plotLinetypeDashScale;

// The process's working set in MiB (bytes / 1024 / 1024, truncated).
long hxgsWorkingSetMb();
