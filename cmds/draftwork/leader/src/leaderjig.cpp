#include "leaderjig.h"

#include <cmath>

#include "DbLeader.h"
#include "GePlane.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxut.h"

namespace {

const double kPi = 3.141592653589793;

OdGePoint3d wcsToUcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d ucsToWcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

}  // namespace

double leaderSnapAngle(double angle, int angleConstraint) {
  double step = kPi;
  switch (angleConstraint) {
    case 2: step = kPi / 2; break;
    case 3: step = kPi / 4; break;
    case 4: step = kPi / 6; break;
    case 5: step = kPi / 12; break;
    default: break;
  }
  double up = std::ceil(angle / step) * step;
  double down = std::floor(angle / step) * step;
  return (angle - down) > (up - angle) ? up : down;
}

CHxLeaderJig::CHxLeaderJig(OdDbLeader* leader, int angleConstraint)
    : m_leader(leader), m_angleConstraint(angleConstraint) {
  if (m_leader && m_leader->numVertices() > 0) m_basePoint = m_leader->lastVertex();
}

CHxLeaderJig::~CHxLeaderJig() = default;

OdDbEntity* CHxLeaderJig::entity() const { return m_leader; }

HxEdJig::DragStatus CHxLeaderJig::sampler() {
  if (!m_leader) return kCancel;
  const int n = m_leader->numVertices();
  if (n > 1) {
    setUserInputControls(0xA8A3);
    setSpecialCursorType(0);
  } else {
    setUserInputControls(0x882);
    if (m_offerSettings) setKeywordList(ResKeyword(25084, L"Settings _Settings").load());
  }
  if (m_undoOnly) {
    setKeywordList(ResKeyword(25042, L"Undo _Undo").load());
  } else if ((n > 2 || (n == 2 && !m_rubberVertex)) && !m_offerSettings) {
    setKeywordList(ResKeyword(25085, L"Annotation Format Undo _Annotation Format Undo").load());
  }
  OdGePoint3d point;
  DragStatus status = n == 0 ? acquirePoint(point) : acquirePoint(point, m_basePoint);
  if (status != kNormal) return status;
  if (point.distanceTo(m_currentPoint) < 1e-6) {
    if (m_angleConstraint) return n <= 3 ? kNormal : kNoChange;
    return kNoChange;
  }
  m_currentPoint = point;
  return kNormal;
}

bool CHxLeaderJig::update() {
  OdGePoint3d base = wcsToUcs(m_basePoint);
  OdGePoint3d current = wcsToUcs(m_currentPoint);
  if (m_angleConstraint) {
    double d = std::hypot(current.x - base.x, current.y - base.y);
    ads_point b = {base.x, base.y, base.z}, c = {current.x, current.y, current.z}, r = {0, 0, 0};
    double a = leaderSnapAngle(hxutAngle(b, c), m_angleConstraint);
    hxutPolar(b, a, d, r);
    current = OdGePoint3d(r[0], r[1], current.z);
  }
  m_basePoint = ucsToWcs(base);
  m_currentPoint = ucsToWcs(current);
  const int n = m_leader->numVertices();
  if (n >= 1) {
    if (m_rubberVertex) {
      if (!m_leader->setVertexAt(n - 1, m_currentPoint)) {
        m_leader->removeLastVertex();
        m_rubberVertex = 0;
      }
    } else {
      m_rubberVertex = m_leader->appendVertex(m_currentPoint) ? 1 : 0;
    }
  }
  return true;
}

void CHxLeaderJig::removeRubberVertex() {
  if (!m_rubberVertex) return;
  m_leader->removeLastVertex();
  m_rubberVertex = 0;
}

int CHxLeaderJig::acquireVertex(bool offerSettings) {
  if (!m_leader) return kCancel;
  m_offerSettings = offerSettings;
  const int status = drag();
  switch (status) {
    case kNormal: {
      const int n = m_leader->numVertices();
      if (n == 0) {
        // The first vertex: the leader lies in the UCS plane through it.
        OdGeVector3d normal = ucsXDir().crossProduct(ucsYDir());
        if (!normal.isZeroLength()) m_leader->setPlane(OdGePlane(m_currentPoint, normal.normal()));
        m_leader->appendVertex(m_currentPoint);
        getDimPointOsnapRef(&m_firstPointAssoc, 0, 1, 2);
      } else if (n > 1) {
        OdGePoint3d previous = wcsToUcs(m_leader->vertexAt(n - 2));
        OdGePoint3d current = wcsToUcs(m_currentPoint);
        if (previous.x == current.x && previous.y == current.y) {
          m_leader->removeLastVertex();
          m_rubberVertex = 0;
        }
      }
      return kNormal;
    }
    case kOther:
      if (m_leader->numVertices() <= 1) return kOther;
      removeRubberVertex();
      return kOther;
    case kKW1:
    case kKW2:
    case kKW3:
    case kCancel:
      removeRubberVertex();
      return status;
    case kNull:
      removeRubberVertex();
      return m_leader->numVertices() == 1 ? kCancel : kNull;
    default:
      return status;
  }
}
