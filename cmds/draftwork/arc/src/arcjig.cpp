#include "arcjig.h"

#include <cmath>

#include "DbDatabase.h"
#include "EntityHelpers.h"
#include "GeCircArc3d.h"
#include "GeLine3d.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "hxut.h"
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

OdGeVector3d vectorToUcs(const OdGeVector3d& v) {
  double in[3] = {v.x, v.y, v.z}, out[3] = {v.x, v.y, v.z};
  hxdbWcs2Ucs(in, out, true);
  return OdGeVector3d(out[0], out[1], out[2]);
}

// The point moved to the UCS elevation of another (both WCS).
OdGePoint3d atElevationOf(const OdGePoint3d& point, const OdGePoint3d& base) {
  OdGePoint3d p = toUcs(point);
  p.z = toUcs(base).z;
  return toWcs(p);
}

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

int dynMode() {
  short value = 0;
  lmutads::getVar(L"DYNMODE", value);
  return value;
}

// The counterclockwise angle about an axis from one vector to another,
// 0 to 2π.
double angleAbout(const OdGeVector3d& from, const OdGeVector3d& to, const OdGeVector3d& axis) {
  double a = from.angleTo(to, axis);
  if (a < 0) a += kTwoPi;
  if (a >= kTwoPi) a -= kTwoPi;
  return a;
}

// The single intersection of two lines in one plane; false when they are
// parallel.
bool intersect(const OdGePoint3d& p1, const OdGeVector3d& d1, const OdGePoint3d& p2, const OdGeVector3d& d2,
               OdGePoint3d& out) {
  if (d1.isZeroLength() || d2.isZeroLength()) return false;
  OdGeLine3d l1(p1, d1), l2(p2, d2);
  return l1.intersectWith(l2, out);
}

}  // namespace

ArxArcJig::ArxArcJig() {
  ucsNormalVector(m_normal);
  const OdGeVector3d x = m_normal.perpVector();
  m_ucsAngleOffset = x.angleTo(ucsXDir());
  if (x.angleTo(ucsYDir()) < kPi / 2) m_ucsAngleOffset = -m_ucsAngleOffset;
  m_ctrl = lmedIsPressCtrl();
}

ArxArcJig::~ArxArcJig() = default;

OdDbEntity* ArxArcJig::entity() const { return m_arc.get(); }

double ArxArcJig::ucsAngle(const OdGePoint3d& from, const OdGePoint3d& to) {
  const OdGePoint3d a = toUcs(from), b = toUcs(to);
  const ads_point p = {a.x, a.y, a.z}, q = {b.x, b.y, b.z};
  return hxutAngle(p, q);
}

void ArxArcJig::createArc(bool withNormal) {
  m_arc = OdDbArc::createObject();
  m_arc->setDatabaseDefaults();
  if (OdDbDatabase* db = currentDatabase()) m_arc->setThickness(db->thickness());
  if (withNormal) m_arc->setNormal(m_normal);
}

void ArxArcJig::dropArc() { m_arc.release(); }

void ArxArcJig::setAngles(double start, double end) {
  m_startAngle = start;
  m_endAngle = end;
  m_arc->setStartAngle(start);
  m_arc->setEndAngle(end);
}

// ---------------------------------------------------------------------------
// Sampling

HxEdJig::DragStatus ArxArcJig::samplePoint(OdGePoint3d& stored, const OdGePoint3d& base) {
  OdGePoint3d point;
  const DragStatus status = acquirePoint(point, base);
  if (status != kNormal) return status;
  point = atElevationOf(point, base);
  if (point.isEqualTo(stored)) return kNoChange;
  stored = point;
  return kNormal;
}

HxEdJig::DragStatus ArxArcJig::sampleValue(double& stored, bool isAngle, const OdGePoint3d& base, bool exact) {
  double value = stored;
  const DragStatus status = isAngle ? acquireAngle(value, base) : acquireDist(value, base);
  if (status != kNormal) return status;
  if (m_mode == startEndAngle) {
    // A typed angle counts as typed, with its sign and beyond a turn.
    OdString text;
    acquireString(text);
    double typed = 0;
    if (!text.isEmpty() && hxdbRawAngToF(text.c_str(), -1, &typed) == RTNORM) value = std::fmod(typed, kTwoPi);
  }
  const bool same = exact ? value == stored : std::fabs(value - stored) <= 1e-5 * stored;
  if (same) return kNoChange;
  stored = value;
  return kNormal;
}

HxEdJig::DragStatus ArxArcJig::sampler() {
  int controls = 0x8029;
  const wchar_t* keywords = L"";
  ResKeyword centreEndKeywords = ResKeyword(20120, L"Angle Length _Angle Length");
  ResKeyword startEndKeywords = ResKeyword(20121, L"Angle Direction Radius _Angle Direction Radius");
  switch (m_mode) {
    case threePointEnd: controls = 0xA001; break;
    case startCenterEnd:
      controls = 0xA029;
      keywords = centreEndKeywords.load();
      break;
    case startEndCenter:
      controls = 0x8029;
      keywords = startEndKeywords.load();
      break;
    case startCenterAngle: controls = 0x8009; break;
    case startCenterChord: controls = 0xA029; break;
    case startEndAngle: controls = 0xA000; break;
    case startEndDirection: controls = 0x8009; break;
    case startEndRadius: controls = 0x8029; break;
    case continueEnd: controls = 0x8029; break;
    default: return kCancel;
  }
  HxEdJig::setUserInputControls(controls);
  setKeywordList(keywords);
  if (m_mode >= startCenterEnd) setSpecialCursorType(m_mode == startEndCenter && m_start.isEqualTo(m_end) ? 0 : 2);
  switch (m_mode) {
    case threePointEnd: return samplePoint(m_end, m_second);
    case startCenterEnd: return samplePoint(m_end, m_centre);
    case startEndCenter: return samplePoint(m_centre, m_end);
    case startCenterAngle: return sampleValue(m_includedAngle, true, m_centre, false);
    case startCenterChord: return sampleValue(m_chordLength, false, m_start, false);
    case startEndAngle: return sampleValue(m_includedAngle, true, m_start, false);
    case startEndDirection: return sampleValue(m_tangentAngle, true, m_start, true);
    case startEndRadius: return sampleValue(m_radius, false, m_end, false);
    case continueEnd: return samplePoint(m_end, m_start);
    default: return kCancel;
  }
}

// ---------------------------------------------------------------------------
// Updating

bool ArxArcJig::centreFromTangent() {
  m_chord = m_end - m_start;
  m_chordMid = m_start + m_chord / 2;
  OdGeVector3d l1 = m_startTangent;
  l1.rotateBy(kPi / 2, m_normal);
  OdGeVector3d l2 = m_chord;
  l2.rotateBy(kPi / 2, m_normal);
  OdGePoint3d c;
  if (!intersect(m_start, l1, m_chordMid, l2, c)) return false;
  m_centre = c;
  m_radius = c.distanceTo(m_start);
  return true;
}

bool ArxArcJig::update() {
  if (m_mode == kNoMode || m_arc.isNull()) return m_mode != kNoMode;
  m_ctrl = lmedIsPressCtrl();
  const OdGePoint3d& a = m_ctrl ? m_end : m_start;
  const OdGePoint3d& b = m_ctrl ? m_start : m_end;
  switch (m_mode) {
    case threePointEnd: {
      if (m_end.isEqualTo(m_second)) break;
      OdGeVector3d n = (m_second - m_start).crossProduct(m_end - m_start);
      if (n.isZeroLength()) break;
      n = vectorToUcs(n.normal());
      OdGeCircArc3d circ = n.isEqualTo(OdGeVector3d::kZAxis) ? OdGeCircArc3d(m_start, m_second, m_end)
                                                              : OdGeCircArc3d(m_end, m_second, m_start);
      if (circ.normal().isZeroLength() || circ.radius() <= 0) break;
      m_centre = circ.center();
      m_normal = circ.normal();
      m_radius = circ.radius();
      // The angle of the construction's reference vector in the arc's own
      // plane system.
      const double beta = angleAbout(m_normal.perpVector(), circ.refVec(), m_normal);
      m_arc->setCenter(m_centre);
      m_arc->setNormal(m_normal);
      m_arc->setRadius(m_radius);
      setAngles(circ.startAng() + beta, circ.endAng() + beta);
      if (OdDbDatabase* db = currentDatabase()) m_arc->setColor(db->getCECOLOR());
      break;
    }
    case startCenterEnd:
      m_arc->setCenter(m_centre);
      m_arc->setRadius(m_radius);
      setAngles(arcAngle(ucsAngle(m_centre, a)), arcAngle(ucsAngle(m_centre, b)));
      break;
    case startEndCenter:
      m_radius = m_centre.distanceTo(m_start);
      m_arc->setCenter(m_centre);
      m_arc->setRadius(m_radius);
      setAngles(arcAngle(ucsAngle(m_centre, a)), arcAngle(ucsAngle(m_centre, b)));
      break;
    case startCenterAngle: {
      OdString text;
      acquireString(text);
      double typed = 0;
      if (!text.isEmpty() && hxdbRawAngToF(text.c_str(), -1, &typed) == RTNORM) m_includedAngle = typed;
      double included = m_includedAngle;
      if (m_ctrl) included -= kTwoPi;
      const double s = ucsAngle(m_centre, m_start);
      m_arc->setCenter(m_centre);
      m_arc->setRadius(m_radius);
      if (included < 0)
        setAngles(arcAngle(s + included), arcAngle(s));
      else
        setAngles(arcAngle(s), arcAngle(s + included));
      break;
    }
    case startCenterChord: {
      OdString text;
      acquireString(text);
      double typed = 0;
      if (!text.isEmpty() && hxdbDisToF(text.c_str(), -1, &typed) == RTNORM) m_chordLength = typed;
      const double s = ucsAngle(m_centre, m_start);
      m_arc->setCenter(m_centre);
      m_arc->setRadius(m_radius);
      if (std::fabs(m_chordLength) > 2 * m_radius) {
        // Longer than the diameter: a half circle, hidden.
        setAngles(arcAngle(s), arcAngle(s + kPi));
        m_arc->setVisibility(OdDb::kInvisible);
        break;
      }
      m_arc->setVisibility(OdDb::kVisible);
      double included = m_radius > 0 ? 2 * std::asin(m_chordLength / (2 * m_radius)) : 0;
      if (included < 0) included += kTwoPi;
      if (m_ctrl)
        setAngles(arcAngle(s + included), arcAngle(s));
      else
        setAngles(arcAngle(s), arcAngle(s + included));
      m_includedAngle = included;
      break;
    }
    case startEndAngle:
    case startEndDirection: {
      OdGeVector3d k = m_end - m_start;
      if (k.isZeroLength()) break;
      if (m_mode == startEndAngle) {
        m_startTangent = k;
        m_startTangent.rotateBy(m_includedAngle / 2, -m_normal);
      } else {
        m_startTangent = ucsXDir();
        m_startTangent.rotateBy(m_tangentAngle, m_normal);
      }
      if (!centreFromTangent()) break;
      const double sa = arcAngle(ucsAngle(m_centre, a)), sb = arcAngle(ucsAngle(m_centre, b));
      m_arc->setCenter(m_centre);
      m_arc->setRadius(m_radius);
      // The start tangent turned to the left of the chord: the arc runs
      // clockwise from S to P.
      OdGeVector3d turned = m_chord;
      turned.rotateBy(m_chord.angleTo(m_startTangent), m_normal);
      if (turned.isCodirectionalTo(m_startTangent))
        setAngles(sb, sa);
      else
        setAngles(sa, sb);
      break;
    }
    case startEndRadius: {
      OdGeVector3d k = m_end - m_start;
      const double h = k.length() / 2;
      if (h <= 0 || std::fabs(m_radius) < h) break;
      const double half = std::atan(h / std::sqrt(m_radius * m_radius - h * h));
      m_startTangent = k;
      m_startTangent.rotateBy(half, m_radius < 0 ? m_normal : -m_normal);
      const double dragged = m_radius;
      if (!centreFromTangent()) {
        m_radius = dragged;
        break;
      }
      m_radius = dragged;  // the dragged value stays (its sign chooses the major arc)
      m_arc->setCenter(m_centre);
      m_arc->setRadius(m_centre.distanceTo(m_start));
      setAngles(arcAngle(ucsAngle(m_centre, a)), arcAngle(ucsAngle(m_centre, b)));
      break;
    }
    case continueEnd: {
      const double theta = m_tangentAngle;
      const double thetaP = theta < 0 ? theta + kTwoPi : theta;
      OdGeVector3d l1 = ucsXDir();
      l1.rotateBy(thetaP - kPi / 2, m_normal);
      const OdGePoint3d mid = m_start + (m_end - m_start) / 2;
      OdGeVector3d l2 = m_end - m_start;
      l2.rotateBy(kPi / 2, m_normal);
      OdGePoint3d c;
      if (!intersect(m_start, l1, mid, l2, c)) break;  // P on the tangent line
      m_centre = c;
      m_radius = c.distanceTo(m_start);
      const OdGeVector3d x = m_normal.perpVector();
      double sa = angleAbout(x, m_start - c, m_normal), sb = angleAbout(x, m_end - c, m_normal);
      if (m_ctrl) std::swap(sa, sb);
      const double phi = angleAbout(ucsXDir(), m_end - m_start, m_normal);
      const bool left = theta >= 0 ? (thetaP < phi && phi < thetaP + kPi) : (phi >= thetaP || phi <= thetaP - kPi);
      m_arc->setCenter(c);
      m_arc->setRadius(m_radius);
      if (left)
        setAngles(sa, sb);
      else
        setAngles(sb, sa);
      break;
    }
    default: break;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Runs

bool ArxArcJig::isDegenerateThreePoint(const OdGePoint3d& s, const OdGePoint3d& m, const OdGePoint3d& p) {
  if (s.isEqualTo(m) || m.isEqualTo(p) || s.isEqualTo(p)) return true;
  return (m - s).normal().isParallelTo((p - m).normal());
}

void ArxArcJig::storeLastEntityPoint(const OdDbArc* arc) const {
  if (!arc || arc->radius() < 1e-6) return;
  OdGePoint3d ps, pe;
  arc->getStartPoint(ps);
  arc->getEndPoint(pe);
  const OdGePoint3d c = arc->center();
  const OdGeVector3d n = arc->normal();
  OdGePoint3d point;
  OdGeVector3d direction;
  if ((m_end - c).isCodirectionalTo(ps - c)) {
    // Drawn towards its start point: the travel ends there, clockwise.
    point = ps;
    direction = (ps - c).rotateBy(-kPi / 2, n);
  } else {
    point = pe;
    direction = (pe - c).rotateBy(kPi / 2, n);
  }
  edSetLastEntityPoint(point, direction.normal(), true, true);
}

OdDbObjectId ArxArcJig::finish() {
  storeLastEntityPoint(m_arc.get());
  const OdDbObjectId id = append();
  m_arc.release();
  return id;
}

OdDbObjectId ArxArcJig::runThreePoint(const OdGePoint3d& start, const OdGePoint3d& second) {
  const int dyn = dynMode();
  m_mode = threePointEnd;
  m_start = start;
  m_second = second;
  createArc(false);
  setDispPrompt(L"%s", ResText(24080, L"\n指定圆弧的端点: ").load());
  for (;;) {
    if (drag() == kCancel) {
      dropArc();
      return OdDbObjectId();
    }
    if (!isDegenerateThreePoint(m_start, m_second, m_end)) break;
    if (dyn >= 2) continue;
    hxutPrintf(L"%s", ResText(24075, L"*无效*").load());
    hxedTerminalLsp(0);
    dropArc();
    return OdDbObjectId();
  }
  return finish();
}

OdDbObjectId ArxArcJig::runStartCenter(const OdGePoint3d& centre, const OdGePoint3d& start) {
  m_mode = startCenterEnd;
  m_centre = centre;
  m_start = start;
  m_end = centre;
  m_radius = centre.distanceTo(start);
  createArc(true);
  setDispPrompt(L"%s", ResText(24083, L"\nSpecify end point of arc (hold Ctrl to switch direction) or [Angle/chord Length]: ").load());
  DragStatus status = drag();
  if (status == kKW1) {
    m_mode = startCenterAngle;
    setDispPrompt(L"%s", ResText(24084, L"\nSpecify included angle (hold Ctrl to switch direction): ").load());
    status = drag();
  } else if (status == kKW2) {
    m_mode = startCenterChord;
    setDispPrompt(L"%s", ResText(24085, L"\nSpecify length of chord (hold Ctrl to switch direction): ").load());
    status = drag();
  }
  if (status == kCancel) {
    dropArc();
    return OdDbObjectId();
  }
  ResText invalidText = ResText(24075, L"*无效*");
  const wchar_t* invalid = invalidText.load();
  auto fail = [&]() {
    hxedTerminalLsp(0);
    dropArc();
    return OdDbObjectId();
  };
  if (m_mode != startCenterChord && std::fabs(m_arc->startAngle() - m_arc->endAngle()) < 1e-5) {
    hxutPrintf(L"%s\n", invalid);
    return fail();
  }
  if (m_radius <= 1e-5) {
    hxutPrintf(L"\n%s\n", ResText(24086, L"半径必须非零。").load());
    hxutPrintf(L"\n%s\n", invalid);
    return fail();
  }
  if (m_mode == startCenterChord && (std::fabs(m_chordLength) < 1e-5 || std::fabs(m_chordLength) > 2 * m_radius)) {
    hxutPrintf(L"%s", invalid);
    return fail();
  }
  if (m_mode == startCenterEnd &&
      (m_end.distanceTo(m_centre) < 1e-5 || m_end.distanceTo(m_start) < 1e-5 ||
       (m_end - m_centre).isCodirectionalTo(m_start - m_centre))) {
    hxutPrintf(L"%s\n", invalid);
    return fail();
  }
  return finish();
}

bool ArxArcJig::checkStartEndArc() {
  ResText invalidText = ResText(24075, L"*无效*");
  const wchar_t* invalid = invalidText.load();
  switch (m_mode) {
    case startEndCenter: {
      // The end the user dragged to, as the arc has it: with the centre
      // dragged off the circle through S it lies on the ray from C. While
      // Ctrl reversed the arc that end is the arc's start.
      OdGePoint3d end;
      if (m_ctrl)
        m_arc->getStartPoint(end);
      else
        m_arc->getEndPoint(end);
      m_end = end;
      if (m_start.isEqualTo(m_end) || m_centre.isEqualTo(m_end) || m_start.isEqualTo(m_centre)) {
        hxutPrintf(L"%s", invalid);
        hxedTerminalLsp(0);
        return false;
      }
      return true;
    }
    case startEndAngle:
    case startEndDirection:
      if (m_start.isEqualTo(m_end)) {
        hxutPrintf(L"\n%s\n", ResText(24086, L"半径必须非零。").load());
        hxutPrintf(L"\n%s\n", invalid);
        hxedTerminalLsp(0);
        return false;
      }
      if (m_mode == startEndAngle && std::fabs(m_includedAngle) < 1e-5) {
        hxutPrintf(L"\n%s\n", invalid);
        hxedTerminalLsp(0);
        return false;
      }
      if (m_mode == startEndDirection && (m_end - m_start).angleTo(m_startTangent) < 1e-10) {
        hxutPrintf(L"%s\n", invalid);
        hxedTerminalLsp(0);
        return false;
      }
      return true;
    case startEndRadius: {
      const double k = (m_end - m_start).length();
      if (k / 2 > std::fabs(m_radius) || 4e-12 * std::fabs(m_radius) > k) {
        hxutPrintf(L"%s", invalid);
        hxedTerminalLsp(0);
        return false;
      }
      if (std::fabs(m_arc->startAngle() - m_arc->endAngle()) < 1e-5) {
        hxutPrintf(L"\n%s\n", ResText(24090, L"起点角度与端点角度必须不同。").load());
        hxedTerminalLsp(0);
        hxutPrintf(L"\n%s\n", invalid);
        return false;
      }
      return true;
    }
    default: return true;
  }
}

OdDbObjectId ArxArcJig::runStartEnd(const OdGePoint3d& start, const OdGePoint3d& end) {
  m_mode = startEndCenter;
  m_start = start;
  m_end = end;
  m_chord = end - start;
  createArc(true);
  setDispPrompt(L"%s", ResText(24087, L"\nSpecify center point of arc (hold Ctrl to switch direction) or [Angle/Direction/Radius]: ").load());
  DragStatus status = drag();
  if (status == kKW1) {
    m_mode = startEndAngle;
    setDispPrompt(L"%s", ResText(24084, L"\nSpecify included angle (hold Ctrl to switch direction): ").load());
    status = drag();
  } else if (status == kKW2) {
    m_mode = startEndDirection;
    m_tangentAngle = 0;
    setDispPrompt(L"%s", ResText(24088, L"\nSpecify tangent direction for the start point of arc (hold Ctrl to switch direction): ").load());
    status = drag();
  } else if (status == kKW3) {
    m_mode = startEndRadius;
    setDispPrompt(L"%s", ResText(24089, L"\nSpecify radius of arc (hold Ctrl to switch direction): ").load());
    status = drag();
  }
  if (status == kCancel || !checkStartEndArc()) {
    dropArc();
    return OdDbObjectId();
  }
  return finish();
}

OdDbObjectId ArxArcJig::runContinue(const OdGePoint3d& start, double tangentAngle) {
  m_mode = continueEnd;
  m_start = start;
  m_end = start;
  m_tangentAngle = tangentAngle;
  createArc(true);
  setDispPrompt(L"%s", ResText(240901, L"\nSpecify end point of arc (hold Ctrl to switch direction): ").load());
  if (drag() == kCancel) {
    dropArc();
    return OdDbObjectId();
  }
  // An end point on the tangent line gives no arc: nothing to append.
  if (m_arc->radius() < 1e-6) {
    hxutPrintf(L"\n%s\n", ResText(24075, L"*无效*").load());
    hxedTerminalLsp(0);
    dropArc();
    return OdDbObjectId();
  }
  return finish();
}
