// The two drags of LINE's options: a line of fixed direction whose length
// follows the input, and a line of fixed length whose direction does.
#include "linecmd.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

#include "DbLine.h"
#include "hxdbUcs.h"

namespace {

const double kPi = 3.141592653589793;
// Changes smaller than this do not redraw the preview.
const double kSampleTolerance = 0.001;

}  // namespace

HxLineJig::HxLineJig(const OdGePoint3d& start, const OdGeVector3d& direction)
    : m_startPoint(start), m_endPoint(start), m_direction(direction) {
  m_line = OdDbLine::createObject();
  m_line->setStartPoint(start);
  m_line->setEndPoint(start);
}

HxLineJig::~HxLineJig() = default;

HxEdJig::DragStatus HxLineJig::sampler() {
  double distance = m_distance;
  const DragStatus status = acquireDist(distance, m_startPoint);
  if (status != kNormal) return status;
  const double previous = m_distance;
  m_distance = distance;
  return std::fabs(distance - previous) < kSampleTolerance ? kNoChange : kNormal;
}

bool HxLineJig::update() {
  m_endPoint = m_startPoint + m_direction * m_distance;
  m_line->setEndPoint(m_endPoint);
  return true;
}

OdDbEntity* HxLineJig::entity() const { return m_line.get(); }

HxLinelengthJig::HxLinelengthJig(const OdGePoint3d& start, double length)
    : m_startPoint(start), m_endPoint(start), m_length(length) {
  m_line = OdDbLine::createObject();
  m_line->setStartPoint(start);
  m_line->setEndPoint(start);
}

HxLinelengthJig::~HxLinelengthJig() { std::free(m_keywordText); }

void HxLinelengthJig::setKeywordText(const wchar_t* keywords) {
  std::free(m_keywordText);
  m_keywordText = keywords ? wcsdup(keywords) : nullptr;
}

void HxLinelengthJig::setReference(const OdGeVector3d& direction, bool included) {
  m_referenceDirection = direction;
  m_included = included;
  m_referenceMode = true;
}

HxEdJig::DragStatus HxLinelengthJig::sampler() {
  setUserInputControls(kNullResponseAccepted);
  setKeywordList(m_keywordText ? m_keywordText : L"");
  double angle = m_angle;
  const DragStatus status = acquireAngle(angle, m_startPoint);
  // Enter takes the direction as it stands.
  if (status == kNull) return kNormal;
  if (status != kNormal) return status;
  const double previous = m_angle;
  m_angle = angle;
  return std::fabs(angle - previous) < kSampleTolerance ? kNoChange : kNormal;
}

bool HxLinelengthJig::update() {
  const OdGeVector3d xAxis = ucsXDir(), yAxis = ucsYDir();
  const OdGeVector3d normal = xAxis.crossProduct(yAxis);
  double angle = m_angle;
  if (m_referenceMode) {
    const double reference = xAxis.angleTo(m_referenceDirection, normal);
    angle = (m_included ? kPi - m_angle : m_angle) + reference;
    m_angle = angle;
  }
  OdGeVector3d direction = xAxis;
  direction.normalize();
  direction.rotateBy(angle, normal);
  m_endPoint = m_startPoint + direction * m_length;
  m_line->setEndPoint(m_endPoint);
  return true;
}

OdDbEntity* HxLinelengthJig::entity() const { return m_line.get(); }
