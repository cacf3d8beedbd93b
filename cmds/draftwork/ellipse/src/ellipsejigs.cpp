// The drags of ELLIPSE: the preview ellipse, the axis, centre, rotation and
// isometric jigs, and how a finished shape goes into the drawing.
#include "ellipsecmd.h"

#include <cmath>

#include "Db2dPolyline.h"
#include "DbDatabase.h"
#include "DbVertex.h"
#include "GeCircArc3d.h"
#include "GeEllipArc3d.h"
#include "GeInterval.h"
#include "GePoint2d.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "MeasureServices.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxedViewPixels.h"
#include "hxgs.h"
#include "lmutadsDb.h"
#include "lmutadsSysVar.h"

namespace {

const double kPi = 3.141592653589793;
const double kTwoPi = 2 * kPi;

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

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// The preview

CHxEllipseCmdJig::CHxEllipseCmdJig() {
  m_preview = OdDbEllipse::createObject().detach();
  m_preview->setDatabaseDefaults(currentDatabase());
  m_preview->setVisibility(OdDb::kInvisible);
}

CHxEllipseCmdJig::~CHxEllipseCmdJig() {
  // Appended or not, the jig lets go of its preview.
  if (m_preview) m_preview->release();
}

OdDbEntity* CHxEllipseCmdJig::entity() const { return m_preview; }

double CHxEllipseCmdJig::screenDeviation() {
  short cvport = 2;
  lmutads::getVar(L"CVPORT", cvport);
  const OdGsView* view = hxgsGetGsView(cvport, false);
  if (!view) return 0.000001;
  OdGePoint2d pixels;
  if (lmGetNumPixelsInUnitSquare(view, OdGePoint3d(), pixels) != RTNORM) return 0.000001;
  const double x = std::fabs(pixels.x);
  return 1.0 / (x == 0 ? 1.0 : x);
}

void CHxEllipseCmdJig::sampleEllipse(const OdGePoint3d& centre, const OdGeVector3d& major,
                                     const OdGeVector3d& minor, double deviation, OdGePoint3dArray& points) {
  points.clear();
  if (major.length() < 0.000001 || minor.length() < 0.000001 || minor.length() > major.length()) return;
  OdGeEllipArc3d full(centre, major.normal(), minor.normal(), major.length(), minor.length());
  OdGeInterval interval;
  full.getInterval(interval);
  OdGeDoubleArray params;
  full.getSamplePoints(interval.lowerBound(), interval.upperBound(), deviation, points, params);
  if (points.size() >= 2 && points.size() % 2 == 0) {
    // An odd count: a point between the last two samples.
    const unsigned n = points.size();
    const double mid = (params[n - 2] + params[n - 1]) / 2;
    points.insertAt(n - 1, full.evaluate(mid, 0, nullptr));
  }
}

OdDbObjectId CHxEllipseCmdJig::appendEntity(bool polylineMode) {
  if (!polylineMode) return append();
  OdGePoint3dArray points;
  sampleEllipse(m_preview->center(), m_preview->majorAxis(), m_preview->minorAxis(), screenDeviation(), points);
  if (points.size() < 2) return append();
  const OdGeVector3d normal = m_preview->normal();
  const double n[3] = {normal.x, normal.y, normal.z};
  OdDb2dPolylinePtr polyline = OdDb2dPolyline::createObject();
  polyline->setPolyType(OdDb::k2dSimplePoly);
  polyline->setElevation(0);
  polyline->setDefaultStartWidth(0);
  polyline->setDefaultEndWidth(0);
  auto addVertex = [&](const OdGePoint3d& p, double bulge) {
    double in[3] = {p.x, p.y, p.z}, ecs[3] = {p.x, p.y, p.z};
    hxdbWcs2Ecs(in, ecs, n, false);
    OdDb2dVertexPtr v = OdDb2dVertex::createObject();
    v->setPosition(OdGePoint3d(ecs[0], ecs[1], ecs[2]));
    v->setBulge(bulge);
    polyline->appendVertex(v.get());
  };
  for (unsigned k = 0; k + 2 < points.size(); k += 2) {
    // The circular arc through three samples gives the segment's bulge.
    OdGeCircArc3d arc(points[k], points[k + 1], points[k + 2]);
    const double theta = arc.endAng() - arc.startAng();
    addVertex(points[k], arc.normal().isZeroLength() ? 0.0 : std::tan(theta / 4));
  }
  addVertex(points.last(), 0.0);
  polyline->setClosed(true);
  polyline->setNormal(normal);
  OdDbEntity* e = polyline.detach();
  return lmutads::postToDb(e, nullptr, nullptr, true);
}

// ---------------------------------------------------------------------------
// The axis jig and its kin

CHxAxisEllipseCmdJig::CHxAxisEllipseCmdJig() {
  m_normal = ucsXDir().crossProduct(ucsYDir()).normal();
  formatAngleBuf256(kPi, -1, -1, m_includedText);
  m_endAngle = kTwoPi;
  if (lmutads::getVar(L"ANGBASE", m_angBase) != RTNORM) m_angBase = 0;
}

CHxAxisEllipseCmdJig::~CHxAxisEllipseCmdJig() = default;

void CHxAxisEllipseCmdJig::setFull() {
  m_preview->set(m_centre, m_normal, m_majorAxis, m_ratio, 0, kTwoPi);
}

void CHxAxisEllipseCmdJig::computeAngleOffset() {
  const OdGeVector3d x = ucsXDir();
  const OdGeVector3d major = m_preview->majorAxis();
  const double theta = major.angleTo(x);
  // The jig's angles are directions from the UCS X axis (the base angle is
  // in them already): the offset measures them from the major axis.
  m_angleOffset = major.crossProduct(x).isCodirectionalTo(m_normal) ? theta : kTwoPi - theta;
}

HxEdJig::DragStatus CHxAxisEllipseCmdJig::storeSample(double value, double& current, double& last,
                                                      double minChange) {
  if (minChange > 0 ? std::fabs(value - last) < minChange : value == last) return kNoChange;
  current = value;
  last = value;
  return kNormal;
}

HxEdJig::DragStatus CHxAxisEllipseCmdJig::acquireAxisEnd() {
  setUserInputControls(0x8001);
  OdGePoint3d second;
  const DragStatus status = acquirePoint(second, m_firstAxis);
  if (status != kNormal) return status;
  OdGePoint3d s = toUcs(second);
  s.z = toUcs(m_firstAxis).z;
  m_secondAxis = toWcs(s);
  m_centre = m_firstAxis + (m_secondAxis - m_firstAxis) / 2;
  return kNormal;
}

HxEdJig::DragStatus CHxAxisEllipseCmdJig::sampler() {
  setKeywordList(L"");
  switch (m_mode) {
    case kAxisEnd: return acquireAxisEnd();
    case kOtherAxis: {
      setKeywordList(ResKeyword(25004, L"Rotation _Rotation").load());
      setUserInputControls(0x61);
      double d = m_otherAxis;
      const DragStatus status = acquireDist(d, m_centre);
      if (status != kNormal) return status;
      double last = m_otherAxis;
      return storeSample(d, m_otherAxis, last, 0);
    }
    case kStartAngle:
    case kEndAngle:
    case kStartParam:
    case kEndParam:
    case kIncluded: {
      const bool start = m_mode == kStartAngle || m_mode == kStartParam;
      if (m_mode == kIncluded)
        setKeywordList(L"");
      else if (start)
        setKeywordList(ResKeyword(25005, L"Angle Parameter _Angle Parameter").load());
      else
        setKeywordList(ResKeyword(25006, L"Angle Parameter Included _Angle Parameter Included").load());
      setUserInputControls(m_mode == kIncluded ? 0x8003 : 0x8001);
      double a = 0;
      const DragStatus status = acquireAngle(a, m_centre);
      if (m_mode == kIncluded && status == kNull) {
        // Enter takes the default, half a turn.
        m_included = m_lastIncluded = kPi;
        return kNormal;
      }
      if (status != kNormal) return status;
      switch (m_mode) {
        case kStartAngle: return storeSample(a + m_angleOffset, m_startAngle, m_lastStartAngle, 0);
        case kEndAngle: return storeSample(a + m_angleOffset, m_endAngle, m_lastEndAngle, 0);
        case kStartParam: return storeSample(a + m_angleOffset, m_startParam, m_lastStartParam, 0);
        case kEndParam: return storeSample(a + m_angleOffset, m_endParam, m_lastEndParam, 0);
        default: return storeSample(a, m_included, m_lastIncluded, 0);
      }
    }
    default: return kCancel;
  }
}

bool CHxAxisEllipseCmdJig::update() {
  switch (m_mode) {
    case kAxisEnd: m_majorAxis = m_firstAxis - m_centre; break;
    case kOtherAxis: {
      const double d = m_firstAxis.distanceTo(m_centre);
      double other = m_otherAxis;
      if (other > d) {
        // The second half axis is the longer one: it is the major axis.
        m_majorAxis = m_normal.crossProduct(m_firstAxis - m_centre).normal() * other;
        other = d;
      } else {
        m_majorAxis = m_firstAxis - m_centre;
      }
      m_ratio = m_majorAxis.isZeroLength() ? 0 : other / m_majorAxis.length();
      if (m_majorAxis.isZeroLength()) {
        m_preview->setVisibility(OdDb::kInvisible);
      } else {
        m_preview->setVisibility(OdDb::kVisible);
        setFull();
      }
      break;
    }
    case kEndAngle: m_preview->setEndAngle(m_endAngle); break;
    case kEndParam: {
      double start = 0;
      m_preview->getStartParam(start);
      if (m_endParam == start) m_endParam = start + kTwoPi;
      m_preview->setEndParam(m_endParam);
      break;
    }
    case kIncluded: {
      double included = m_included;
      if (std::fabs(included) < 0.00001) included = kTwoPi;
      if (m_paramFlag == 1) {
        double start = 0;
        m_preview->getStartParam(start);
        m_endParam = start + included;
        m_preview->setEndParam(m_endParam);
      } else {
        m_endAngle = m_preview->startAngle() + included;
        m_preview->setEndAngle(m_endAngle);
      }
      break;
    }
    default: break;
  }
  return true;
}

CHxAxisAndAngleEllipseCmdJig::CHxAxisAndAngleEllipseCmdJig(const OdGePoint3d& first, const OdGePoint3d& second) {
  m_firstAxis = first;
  m_secondAxis = second;
  m_centre = first + (second - first) / 2;
  m_majorAxis = first - m_centre;
  m_mode = kRotation;
}

CHxAxisAndAngleEllipseCmdJig::~CHxAxisAndAngleEllipseCmdJig() = default;

HxEdJig::DragStatus CHxAxisAndAngleEllipseCmdJig::sampler() {
  if (m_mode != kRotation) return CHxAxisEllipseCmdJig::sampler();
  setKeywordList(L"");
  setUserInputControls(0x8001);
  double a = 0;
  const DragStatus status = acquireAngle(a, m_centre);
  if (status != kNormal) return status;
  return storeSample(a, m_rotation, m_lastRotation, 0);
}

bool CHxAxisAndAngleEllipseCmdJig::update() {
  if (m_mode != kRotation) return CHxAxisEllipseCmdJig::update();
  m_majorAxis = m_firstAxis - m_centre;
  const double minor = std::fabs(std::cos(m_rotation) * m_centre.distanceTo(m_firstAxis));
  if (!m_majorAxis.isZeroLength() && minor >= 0.000001) {
    m_ratio = minor / m_majorAxis.length();
    m_preview->setVisibility(OdDb::kVisible);
    setFull();
  } else {
    m_preview->setVisibility(OdDb::kInvisible);
  }
  return true;
}

CHxCenterEllipseCmdJig::CHxCenterEllipseCmdJig(const OdGePoint3d& centre) {
  m_centre = centre;
  m_mode = kCentreAxisEnd;
}

CHxCenterEllipseCmdJig::~CHxCenterEllipseCmdJig() = default;

HxEdJig::DragStatus CHxCenterEllipseCmdJig::sampler() {
  if (m_mode != kCentreAxisEnd) return CHxAxisEllipseCmdJig::sampler();
  setKeywordList(L"");
  setUserInputControls(0x8001);
  OdGePoint3d point;
  const DragStatus status = acquirePoint(point, m_centre);
  if (status != kNormal) return status;
  OdGePoint3d p = toUcs(point);
  p.z = toUcs(m_centre).z;
  point = toWcs(p);
  if (point.isEqualTo(m_firstAxis)) return kNoChange;
  m_firstAxis = point;
  return kNormal;
}

bool CHxCenterEllipseCmdJig::update() {
  if (m_mode != kCentreAxisEnd) return CHxAxisEllipseCmdJig::update();
  m_majorAxis = m_firstAxis - m_centre;
  return true;
}

CHxIsoEllipseCmdJig::CHxIsoEllipseCmdJig(const OdGePoint3d& centre) {
  m_centre = centre;
  m_mode = kIsoRadius;
}

CHxIsoEllipseCmdJig::~CHxIsoEllipseCmdJig() = default;

HxEdJig::DragStatus CHxIsoEllipseCmdJig::sampler() {
  if (m_mode != kIsoRadius && m_mode != kIsoDiameter) return CHxAxisEllipseCmdJig::sampler();
  setKeywordList(m_mode == kIsoRadius ? ResKeyword(25007, L"Diameter _Diameter").load() : L"");
  setUserInputControls(0x8061);
  double d = 0;
  const DragStatus status = acquireDist(d, m_centre);
  if (status != kNormal) return status;
  double& current = m_mode == kIsoRadius ? m_radius : m_diameter;
  if (std::fabs(d - current) < 0.00001) return kNoChange;
  current = d;
  return kNormal;
}

bool CHxIsoEllipseCmdJig::update() {
  if (m_mode != kIsoRadius && m_mode != kIsoDiameter) return CHxAxisEllipseCmdJig::update();
  if (m_mode == kIsoDiameter) m_radius = m_diameter * 0.5;
  short plane = 0;
  lmutads::getVar(L"SNAPISOPAIR", plane);
  m_isoPlane = plane < 0 ? 0 : plane > 2 ? 2 : plane;
  const int k = m_isoPlane == 0 ? 5 : m_isoPlane == 1 ? 3 : 4;
  OdGeVector3d direction = ucsXDir();
  direction.rotateBy(k * kPi / 3, m_normal);
  m_majorAxis = direction.normal() * (std::sqrt(1.5) * m_radius);
  m_ratio = 1 / std::sqrt(3.0);
  m_firstAxis = m_centre + m_majorAxis;
  if (m_majorAxis.isZeroLength()) return true;
  setFull();
  m_preview->setVisibility(OdDb::kVisible);
  return true;
}
