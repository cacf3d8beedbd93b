#include "GeInterval.h"

#include <algorithm>
#include <cmath>

OdGeInterval::OdGeInterval(double tol)
    : m_tol(tol), m_lower(0.0), m_upper(0.0), m_boundedBelow(false), m_boundedAbove(false) {}

OdGeInterval::OdGeInterval(double lower, double upper, double tol) : m_tol(tol) { set(lower, upper); }

OdGeInterval::OdGeInterval(bool boundedBelow, double bound, double tol) : m_tol(tol) { set(boundedBelow, bound); }

double OdGeInterval::element() const {
  if (m_boundedBelow) return m_lower;
  if (m_boundedAbove) return m_upper;
  return 0.0;
}

double OdGeInterval::length() const { return isBounded() ? m_upper - m_lower : -1.0; }

OdGeInterval& OdGeInterval::set(double lower, double upper) {
  m_lower = std::min(lower, upper);
  m_upper = std::max(lower, upper);
  m_boundedBelow = m_boundedAbove = true;
  return *this;
}

OdGeInterval& OdGeInterval::set(bool boundedBelow, double bound) {
  m_boundedBelow = boundedBelow;
  m_boundedAbove = !boundedBelow;
  m_lower = m_upper = bound;
  return *this;
}

OdGeInterval& OdGeInterval::set() {
  m_boundedBelow = m_boundedAbove = false;
  m_lower = m_upper = 0.0;
  return *this;
}

OdGeInterval& OdGeInterval::setUpper(double upper) {
  m_upper = upper;
  m_boundedAbove = true;
  if (m_boundedBelow && m_lower > m_upper) std::swap(m_lower, m_upper);
  return *this;
}

OdGeInterval& OdGeInterval::setLower(double lower) {
  m_lower = lower;
  m_boundedBelow = true;
  if (m_boundedAbove && m_lower > m_upper) std::swap(m_lower, m_upper);
  return *this;
}

void OdGeInterval::getMerge(const OdGeInterval& other, OdGeInterval& result) const {
  result = *this;
  if (m_boundedBelow && other.m_boundedBelow)
    result.m_lower = std::min(m_lower, other.m_lower);
  else
    result.m_boundedBelow = false;
  if (m_boundedAbove && other.m_boundedAbove)
    result.m_upper = std::max(m_upper, other.m_upper);
  else
    result.m_boundedAbove = false;
}

bool OdGeInterval::intersectWith(const OdGeInterval& other, OdGeInterval& result) const {
  if (isDisjoint(other)) return false;
  result = *this;
  if (other.m_boundedBelow) {
    result.m_lower = m_boundedBelow ? std::max(m_lower, other.m_lower) : other.m_lower;
    result.m_boundedBelow = true;
  }
  if (other.m_boundedAbove) {
    result.m_upper = m_boundedAbove ? std::min(m_upper, other.m_upper) : other.m_upper;
    result.m_boundedAbove = true;
  }
  return true;
}

bool OdGeInterval::isSingleton() const { return isBounded() && m_upper - m_lower <= m_tol; }

bool OdGeInterval::isDisjoint(const OdGeInterval& other) const {
  if (m_boundedAbove && other.m_boundedBelow && other.m_lower > m_upper + m_tol) return true;
  if (m_boundedBelow && other.m_boundedAbove && other.m_upper < m_lower - m_tol) return true;
  return false;
}

bool OdGeInterval::contains(const OdGeInterval& other) const {
  if (m_boundedBelow && (!other.m_boundedBelow || other.m_lower < m_lower - m_tol)) return false;
  if (m_boundedAbove && (!other.m_boundedAbove || other.m_upper > m_upper + m_tol)) return false;
  return true;
}

bool OdGeInterval::contains(double value) const {
  if (m_boundedBelow && value < m_lower - m_tol) return false;
  if (m_boundedAbove && value > m_upper + m_tol) return false;
  return true;
}

bool OdGeInterval::isContinuousAtUpper(const OdGeInterval& other) const {
  return m_boundedAbove && other.m_boundedBelow && std::fabs(m_upper - other.m_lower) <= m_tol;
}

bool OdGeInterval::isOverlapAtUpper(const OdGeInterval& other, OdGeInterval& overlap) const {
  if (!m_boundedAbove || !other.m_boundedBelow) return false;
  if (other.m_lower >= m_upper - m_tol) return false;
  if (m_boundedBelow && other.m_lower < m_lower) return false;
  return intersectWith(other, overlap);
}

bool OdGeInterval::isEqualAtUpper(const OdGeInterval& other) const {
  return m_boundedAbove == other.m_boundedAbove && (!m_boundedAbove || std::fabs(m_upper - other.m_upper) <= m_tol);
}

bool OdGeInterval::isEqualAtUpper(double value) const { return m_boundedAbove && std::fabs(m_upper - value) <= m_tol; }

bool OdGeInterval::isEqualAtLower(const OdGeInterval& other) const {
  return m_boundedBelow == other.m_boundedBelow && (!m_boundedBelow || std::fabs(m_lower - other.m_lower) <= m_tol);
}

bool OdGeInterval::isEqualAtLower(double value) const { return m_boundedBelow && std::fabs(m_lower - value) <= m_tol; }

bool OdGeInterval::isPeriodicallyOn(double period, double& value) const {
  if (period <= 0.0) return contains(value);
  if (!m_boundedBelow) return contains(value);
  double v = value - std::floor((value - m_lower) / period) * period;
  if (v > m_lower + period - m_tol && std::fabs(v - period - m_lower) <= m_tol) v -= period;
  if (!contains(v)) return false;
  value = v;
  return true;
}

bool OdGeInterval::operator==(const OdGeInterval& other) const { return isEqualAtLower(other) && isEqualAtUpper(other); }

bool OdGeInterval::operator>(double value) const { return m_boundedBelow && m_lower > value + m_tol; }
bool OdGeInterval::operator<(double value) const { return m_boundedAbove && m_upper < value - m_tol; }
bool OdGeInterval::operator>=(double value) const { return m_boundedBelow && m_lower >= value - m_tol; }
bool OdGeInterval::operator<=(double value) const { return m_boundedAbove && m_upper <= value + m_tol; }
