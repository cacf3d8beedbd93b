#include "rectangjig.h"

#include <cmath>

#include "GeLine3d.h"
#include "HxGlobalVarManager.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsDb.h"

namespace {

const double kPi = 3.141592653589793;
const double kTwoPi = 2 * kPi;
const double kQuarterBulge = 0.41421356237309503;  // sqrt(2) - 1: a quarter circle

OdGePoint3d toUcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d toWcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint2d toEcs2d(const OdGePoint3d& p, const OdGeVector3d& normal) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  const double n[3] = {normal.x, normal.y, normal.z};
  hxdbWcs2Ecs(in, out, n, false);
  return OdGePoint2d(out[0], out[1]);
}

// The point with the UCS elevation of another (both WCS).
OdGePoint3d withUcsZOf(const OdGePoint3d& point, const OdGePoint3d& other) {
  OdGePoint3d p = toUcs(point);
  p.z = toUcs(other).z;
  return toWcs(p);
}

bool intersect(const OdGePoint3d& p1, const OdGeVector3d& d1, const OdGePoint3d& p2, const OdGeVector3d& d2,
               OdGePoint3d& out) {
  if (d1.isZeroLength() || d2.isZeroLength()) return false;
  return OdGeLine3d(p1, d1).intersectWith(OdGeLine3d(p2, d2), out);
}

// The counterclockwise angle about an axis from one vector to another,
// 0 to 2π.
double ccwAngle(const OdGeVector3d& from, const OdGeVector3d& to, const OdGeVector3d& axis) {
  if (from.isZeroLength() || to.isZeroLength()) return 0;
  double a = from.angleTo(to, axis);
  if (a < 0) a += kTwoPi;
  return a >= kTwoPi ? a - kTwoPi : a;
}

// The remembered settings, in the order the destructor stores them.
const wchar_t* const kKeyChamferA = L"g_VarDefault_Rectang_ChamferA";
const wchar_t* const kKeyChamferB = L"g_VarDefault_Rectang_ChamferB";
const wchar_t* const kKeyElevation = L"g_VarDefault_Rectang_Elevation";
const wchar_t* const kKeyFillet = L"g_VarDefault_Rectang_Fillet";
const wchar_t* const kKeyThickness = L"g_VarDefault_Rectang_Thickness";
const wchar_t* const kKeyWidth = L"g_VarDefault_Rectang_Width";
const wchar_t* const kKeyAngle = L"g_VarDefault_Rectang_Angle";
const wchar_t* const kKeyRectL = L"g_VarDefault_Rectang_RectL";
const wchar_t* const kKeyRectW = L"g_VarDefault_Rectang_RectW";
const wchar_t* const kKeyArea = L"g_VarDefault_Rectang_Area";
const wchar_t* const kKeyRectType = L"g_VarDefault_Rectang_RectType";

template <class T>
void readSetting(const wchar_t* key, T& value, T fallback) {
  HxGlobalVarManager* m = HxGlobalVarManager::instance();
  T v = fallback;
  if (!m || m->get(CString(key), v) != 0) v = fallback;
  value = v;
}

template <class T>
void storeSetting(const wchar_t* key, T value) {
  HxGlobalVarManager* m = HxGlobalVarManager::instance();
  if (!m) return;
  m->reg(2, CString(key));
  m->set(CString(key), value);
}

}  // namespace

CHxRectang::CHxRectang() {
  readSetting(kKeyChamferA, chamferA, 0.0);
  readSetting(kKeyChamferB, chamferB, 0.0);
  readSetting(kKeyElevation, elevationSetting, 0.0);
  readSetting(kKeyFillet, filletRadius, 0.0);
  readSetting(kKeyThickness, thickness, 0.0);
  readSetting(kKeyWidth, width, 0.0);
  readSetting(kKeyAngle, rotation, 0.0);
  readSetting(kKeyRectL, rectLength, 10.0);
  readSetting(kKeyRectW, rectWidth, 10.0);
  readSetting(kKeyArea, area, 100.0);
  readSetting(kKeyRectType, rectType, short(0));
  savedAngle = rotation;
  normal = ucsXDir().crossProduct(ucsYDir()).normal();
  xAxis = ucsXDir();
  yAxis = ucsYDir();
}

CHxRectang::~CHxRectang() {
  // The base line's angle was the rotation of that run only.
  if (obliqueUsed) rotation = savedAngle;
  storeSetting(kKeyChamferA, chamferA);
  storeSetting(kKeyChamferB, chamferB);
  storeSetting(kKeyElevation, elevationSetting);
  storeSetting(kKeyFillet, filletRadius);
  storeSetting(kKeyThickness, thickness);
  storeSetting(kKeyWidth, width);
  storeSetting(kKeyAngle, rotation);
  storeSetting(kKeyRectL, rectLength);
  storeSetting(kKeyRectW, rectWidth);
  storeSetting(kKeyArea, area);
  storeSetting(kKeyRectType, rectType);
  if (polyline) polyline->release();
  if (emptyEntity) emptyEntity->release();
}

OdDbEntity* CHxRectang::entity() const {
  if (phase == kRotationPoint1 || phase == kRotationPoint2) return emptyEntity;
  return polyline;
}

void CHxRectang::turnAxes() {
  xAxis = ucsXDir();
  yAxis = ucsYDir();
  if (rotation != 0) {
    xAxis.rotateBy(rotation, normal).normalize();
    yAxis.rotateBy(rotation, normal).normalize();
  }
}

// ---------------------------------------------------------------------------
// Corners

int CHxRectang::computeCorners(OdGePoint3d c[4]) {
  c[0] = firstCorner;
  if (phase == kRotation) {
    // The preview turns with the dragged angle and keeps the quadrant the
    // rectangle had: its sides point along or against the turned axes as
    // they did before.
    OdGeVector3d side1 = ucsXDir(), side3 = ucsXDir();
    side1.rotateBy(-side1Angle, normal);
    side3.rotateBy(-side3Angle, normal);
    turnAxes();
    const double s1 = side1.dotProduct(xAxis) < 0 ? -1 : 1;
    const double s3 = side3.dotProduct(yAxis) < 0 ? -1 : 1;
    OdGeVector3d x = ucsXDir(), y = ucsYDir();
    x.rotateBy(draggedAngle, normal);
    y.rotateBy(draggedAngle, normal);
    c[1] = c[0] + x * (s1 * side1Length);
    c[2] = c[1] + y * (s3 * side3Length);
    c[3] = c[0] + y * (s3 * side3Length);
    return RTNORM;
  }
  turnAxes();
  if (phase == kPlacement) {
    const double l = std::fabs(rectLength), w = std::fabs(rectWidth);
    OdGeVector3d d = otherCorner - firstCorner;
    const double h = d.isZeroLength() ? 0 : ccwAngle(d.normal(), xAxis, normal);
    double sx = 1, sy = 1;
    if (h == 0 || h >= 1.5 * kPi) {
      sx = 1;
      sy = 1;
    } else if (h >= kPi) {
      sx = -1;
      sy = 1;
    } else if (h > kPi / 2) {
      sx = -1;
      sy = -1;
    } else {
      sx = 1;
      sy = -1;
    }
    c[1] = c[0] + xAxis * (sx * l);
    c[2] = c[1] + yAxis * (sy * w);
    c[3] = c[0] + yAxis * (sy * w);
    side1Length = c[1].distanceTo(c[0]);
    side3Length = c[3].distanceTo(c[0]);
    return RTNORM;
  }
  if (obliqueUsed) {
    c[0] = baseStart;
    c[1] = baseEnd;
    if (heightFlag) {
      otherCorner = withUcsZOf(otherCorner, baseEnd);
      if (!intersect(otherCorner, xAxis, baseEnd, yAxis, c[2])) return RTERROR;
      if (!intersect(otherCorner, xAxis, baseStart, yAxis, c[3])) return RTERROR;
    } else {
      c[2] = otherCorner;
      c[3] = heightOnLeft ? baseStart + perpDir * height : baseStart - perpDir * height;
    }
  } else {
    otherCorner = withUcsZOf(otherCorner, firstCorner);
    c[2] = otherCorner;
    if (!intersect(c[0], xAxis, c[2], yAxis, c[1])) return RTERROR;
    if (!intersect(c[0], yAxis, c[2], xAxis, c[3])) return RTERROR;
  }
  side1Length = c[1].distanceTo(c[0]);
  side3Length = c[3].distanceTo(c[0]);
  side1Angle = side1Length > 0 ? ccwAngle((c[1] - c[0]).normal(), ucsXDir(), normal) : 0;
  side3Angle = side3Length > 0 ? ccwAngle((c[3] - c[0]).normal(), ucsXDir(), normal) : 0;
  return RTNORM;
}

int CHxRectang::cornerVertices(OdGePoint2d v[8], int& count) {
  OdGePoint3d c[4];
  if (computeCorners(c) != RTNORM) return RTERROR;
  if (rectType == kChamfered) {
    count = 8;
    return chamferVertices(c, normal, v);
  }
  if (rectType == kFilleted) {
    count = 8;
    return filletVertices(c, normal, v);
  }
  count = 4;
  for (int i = 0; i < 4; ++i) v[i] = toEcs2d(c[i], normal);
  return RTNORM;
}

namespace {

// Vertex k of a cut corner: at a corner, moved toward a neighbour.
struct CutVertex {
  int at, toward;
  bool useA;
  bool xSide;          // the side runs along the x axis (else the y axis)
  double fx, fy;       // the fallback direction in the turned axes
};

const CutVertex kCuts[8] = {
    {0, 3, true, false, 0, -1}, {0, 1, false, true, 1, 0},  {1, 0, true, true, -1, 0}, {1, 2, false, false, 0, -1},
    {2, 1, true, false, 0, 1},  {2, 3, false, true, -1, 0}, {3, 2, true, true, 1, 0},  {3, 0, false, false, 0, 1},
};

void doubledCorners(const OdGePoint3d c[4], const OdGeVector3d& normal, OdGePoint2d v[8]) {
  for (int i = 0; i < 4; ++i) v[2 * i] = v[2 * i + 1] = toEcs2d(c[i], normal);
}

}  // namespace

int CHxRectang::chamferVertices(const OdGePoint3d c[4], OdGeVector3d n, OdGePoint2d v[8]) {
  const double side1 = c[1].distanceTo(c[0]), side3 = c[3].distanceTo(c[0]);
  if (chamferA + chamferB > side1 || chamferA + chamferB > side3) {
    // Too large for the rectangle: square corners, each vertex twice.
    doubledCorners(c, n, v);
    return RTNORM;
  }
  for (int k = 0; k < 8; ++k) {
    const CutVertex& cut = kCuts[k];
    const OdGeVector3d axis = cut.xSide ? xAxis : yAxis;
    OdGeVector3d dir = c[cut.toward] - c[cut.at];
    if (!dir.isZeroLength()) dir.normalize();
    if (dir.isZeroLength() || !(dir.isEqualTo(axis) || dir.isEqualTo(-axis))) dir = xAxis * cut.fx + yAxis * cut.fy;
    v[k] = toEcs2d(c[cut.at] + dir * (cut.useA ? chamferA : chamferB), n);
  }
  return RTNORM;
}

int CHxRectang::filletVertices(const OdGePoint3d c[4], OdGeVector3d n, OdGePoint2d v[8]) {
  const double side1 = c[1].distanceTo(c[0]), side3 = c[3].distanceTo(c[0]);
  if (2 * filletRadius > side1 || 2 * filletRadius > side3) {
    doubledCorners(c, n, v);
    return RTNORM;
  }
  for (int k = 0; k < 8; ++k) {
    OdGeVector3d dir = c[kCuts[k].toward] - c[kCuts[k].at];
    if (!dir.isZeroLength()) dir.normalize();
    v[k] = toEcs2d(c[kCuts[k].at] + dir * filletRadius, n);
  }
  return RTNORM;
}

int CHxRectang::filletBulge(double& bulge) {
  bool positive = true;
  if (obliqueUsed && heightFlag) {
    positive = heightOnLeft;
  } else if (obliqueUsed) {
    positive = heightOnLeft ? !(height < 0) : !(height > 0);
  } else {
    OdGeVector3d d = otherCorner - firstCorner;
    turnAxes();
    if (!d.isZeroLength()) d.normalize();
    const double a = d.angleTo(xAxis), b = d.angleTo(yAxis);
    positive = (a <= kPi / 2 && b <= kPi / 2) || (a > kPi / 2 && b > kPi / 2);
  }
  bulge = positive ? kQuarterBulge : -kQuarterBulge;
  return RTNORM;
}

void CHxRectang::writeVertices(const OdGePoint2d* v, int count, double bulge, double vertexWidth) {
  // The preview is made once and then moved in place.
  if (int(polyline->numVerts()) != count && polyline->numVerts() != 0) polyline->reset(false, 0);
  const bool moveInPlace = polyline->numVerts() != 0;
  for (int i = 0; i < count; ++i) {
    const double b = (rectType == kFilleted && i % 2 == 0) ? bulge : 0.0;
    if (moveInPlace) {
      polyline->setPointAt(unsigned(i), v[i]);
      if (rectType == kFilleted && i % 2 == 0) polyline->setBulgeAt(unsigned(i), b);
    } else {
      polyline->addVertexAt(unsigned(i), v[i], b, vertexWidth, vertexWidth);
    }
  }
}

int CHxRectang::updatePolyline() {
  if (!polyline) return RTERROR;
  const double w = width > 0 ? width : 0;
  polyline->setNormal(normal);
  polyline->setElevation(rectElevation);
  polyline->setThickness(thickness);
  if (polyline->setConstantWidth(w) != eOk && polyline->numVerts() != 0) return RTERROR;
  if (rectType != kSquare && rectType != kChamfered && rectType != kFilleted) return RTNORM;
  OdGePoint2d v[8];
  int count = 0;
  if (cornerVertices(v, count) != RTNORM) return RTERROR;
  double bulge = 0;
  if (rectType == kFilleted) filletBulge(bulge);
  writeVertices(v, count, bulge, w);
  polyline->setClosed(true);
  return RTNORM;
}

int CHxRectang::buildFromArea(int mode) {
  if (!polyline) return RTERROR;
  const double savedWidth = width;
  if (width < 0) width = 0;
  polyline->setNormal(normal);
  turnAxes();
  const double s = mode == 0 ? rectLength : rectWidth;
  double other = area / s;
  if (rectType == kChamfered && s >= chamferA + chamferB && area >= 2 * chamferA * chamferB)
    other = (area + 2 * chamferA * chamferB) / s;
  else if (rectType == kFilleted && s >= 2 * filletRadius && area >= kPi * filletRadius * filletRadius)
    other = (0.8584073464102069 * filletRadius * filletRadius + area) / s;
  if (mode == 0)
    rectWidth = other;
  else
    rectLength = other;
  OdGePoint3d c[4];
  c[0] = firstCorner;
  c[1] = firstCorner + xAxis * rectLength;
  c[2] = c[1] + yAxis * rectWidth;
  c[3] = firstCorner + yAxis * rectWidth;
  OdGePoint2d v[8];
  int count = 4;
  double bulge = 0;
  int status = RTNORM;
  if (rectType == kChamfered) {
    count = 8;
    status = chamferVertices(c, normal, v);
  } else if (rectType == kFilleted) {
    count = 8;
    filletBulge(bulge);
    bulge = std::fabs(bulge);
    status = filletVertices(c, normal, v);
  } else {
    for (int i = 0; i < 4; ++i) v[i] = toEcs2d(c[i], normal);
  }
  if (status != RTNORM) {
    width = savedWidth;
    return RTERROR;
  }
  // The settings of the run apply as they do to a dragged rectangle, also
  // when no drag update ran before the Area option (typed input).
  polyline->setElevation(rectElevation);
  polyline->setThickness(thickness);
  polyline->setConstantWidth(width);
  writeVertices(v, count, bulge, width);
  polyline->setClosed(true);
  width = savedWidth;
  return RTNORM;
}

int CHxRectang::post() {
  if (!polyline) return RTERROR;
  OdDbEntity* e = polyline;
  polyline = nullptr;
  lmutads::postToDb(e, nullptr, nullptr, true);
  return RTNORM;
}

// ---------------------------------------------------------------------------
// The drag

HxEdJig::DragStatus CHxRectang::sampler() {
  if (phase == kRotation) {
    setKeywordList(ResKeyword(30085, L"Pick _Pick").load());
    setUserInputControls(0xC2);
    double angle = draggedAngle;
    const DragStatus status = acquireAngle(angle, firstCorner);
    if (std::fabs(angle - draggedAngle) > 0.01) {
      draggedAngle = angle;
      return status;
    }
    return status != kNormal ? status : kNoChange;
  }
  if (phase == kRotationPoint1 || phase == kRotationPoint2) {
    setKeywordList(L"");
    setUserInputControls(phase == kRotationPoint1 ? 0xC2 : 0xE2);
    const DragStatus status = acquirePoint(phase == kRotationPoint1 ? rotPoint1 : rotPoint2);
    return status != kNormal ? status : kNoChange;
  }
  OdGePoint3d point;
  if (obliqueUsed) {
    setKeywordList(L"");
    setUserInputControls(0x8080);
    heightFlag = false;
    const DragStatus status = acquireDistEx(height, baseEnd, point, heightFlag);
    if (status != kNormal) return status;
    cursorVector = point - baseStart;
    heightOnLeft = ccwAngle(baseVector, cursorVector, normal) < kPi;
    if (!heightFlag) point = heightOnLeft ? baseEnd + perpDir * height : baseEnd - perpDir * height;
  } else {
    setKeywordList(ResKeyword(30086, L"Area Dimensions Rotation _Area Dimensions Rotation").load());
    setUserInputControls(0x8060);
    const DragStatus status = acquirePoint(point, firstCorner);
    if (status != kNormal) return status;
  }
  if (point.isEqualTo(otherCorner)) return kNoChange;
  otherCorner = point;
  return kNormal;
}

bool CHxRectang::update() {
  if (phase == kRotationPoint1 || phase == kRotationPoint2) return true;
  return updatePolyline() == RTNORM;
}
