#include "GeKnotVector.h"

#include <algorithm>
#include <cmath>

OdGeKnotVector::OdGeKnotVector(double tol) : m_tol(tol) {}

OdGeKnotVector::OdGeKnotVector(int size, const double* knots, double tol) : m_tol(tol) { set(size, knots, tol); }

OdGeKnotVector::OdGeKnotVector(const OdGeDoubleArray& knots, double tol) : m_knots(knots), m_tol(tol) {}

bool OdGeKnotVector::isEqualTo(const OdGeKnotVector& other) const {
  if (other.length() != length()) return false;
  for (int i = 0; i < length(); ++i)
    if (std::fabs(m_knots[unsigned(i)] - other.m_knots[unsigned(i)]) > m_tol) return false;
  return true;
}

double OdGeKnotVector::startParam() const { return m_knots.isEmpty() ? 0.0 : m_knots.first(); }
double OdGeKnotVector::endParam() const { return m_knots.isEmpty() ? 0.0 : m_knots.last(); }

int OdGeKnotVector::multiplicityAt(int i) const {
  if (i < 0 || i >= length()) return 0;
  return multiplicityAt(m_knots[unsigned(i)]);
}

int OdGeKnotVector::multiplicityAt(double param) const {
  int m = 0;
  for (double k : m_knots)
    if (std::fabs(k - param) <= m_tol) ++m;
  return m;
}

int OdGeKnotVector::numIntervals() const {
  int n = 0;
  for (int i = 0; i + 1 < length(); ++i)
    if (m_knots[unsigned(i + 1)] - m_knots[unsigned(i)] > m_tol) ++n;
  return n;
}

int OdGeKnotVector::getInterval(int order, double param, OdGeInterval& interval) const {
  const int n = length() - order;  // number of control points
  if (n <= 0) return -1;
  int lo = order - 1, hi = n;
  if (param >= m_knots[unsigned(hi)]) {
    int k = hi - 1;
    while (k > lo && m_knots[unsigned(k)] >= m_knots[unsigned(hi)]) --k;
    interval.set(m_knots[unsigned(k)], m_knots[unsigned(k + 1)]);
    return k;
  }
  if (param <= m_knots[unsigned(lo)]) {
    int k = lo;
    while (k + 1 < hi && m_knots[unsigned(k + 1)] <= m_knots[unsigned(lo)]) ++k;
    interval.set(m_knots[unsigned(k)], m_knots[unsigned(k + 1)]);
    return k;
  }
  int a = lo, b = hi;
  while (b - a > 1) {
    const int mid = (a + b) / 2;
    if (param < m_knots[unsigned(mid)]) b = mid;
    else a = mid;
  }
  interval.set(m_knots[unsigned(a)], m_knots[unsigned(a + 1)]);
  return a;
}

void OdGeKnotVector::getDistinctKnots(OdGeDoubleArray& knots) const {
  knots.clear();
  for (double k : m_knots)
    if (knots.isEmpty() || k - knots.last() > m_tol) knots.append(k);
}

bool OdGeKnotVector::contains(double param) const {
  return !m_knots.isEmpty() && param >= startParam() - m_tol && param <= endParam() + m_tol;
}

bool OdGeKnotVector::isOn(double knot) const { return multiplicityAt(knot) > 0; }

OdGeKnotVector& OdGeKnotVector::reverse() {
  if (m_knots.isEmpty()) return *this;
  const double s = startParam() + endParam();
  m_knots.reverse();
  for (double& k : m_knots) k = s - k;
  return *this;
}

OdGeKnotVector& OdGeKnotVector::removeAt(int i) {
  m_knots.removeAt(unsigned(i));
  return *this;
}

OdGeKnotVector& OdGeKnotVector::removeSubArray(int startIndex, int endIndex) {
  m_knots.removeSubArray(unsigned(startIndex), unsigned(endIndex));
  return *this;
}

OdGeKnotVector& OdGeKnotVector::insert(double val) {
  unsigned i = 0;
  while (i < m_knots.size() && m_knots[i] <= val) ++i;
  m_knots.insertAt(i, val);
  return *this;
}

OdGeKnotVector& OdGeKnotVector::insertAt(int i, double val, int multiplicity) {
  for (int k = 0; k < multiplicity; ++k) m_knots.insertAt(unsigned(i), val);
  return *this;
}

int OdGeKnotVector::append(double val) { return int(m_knots.append(val)); }

OdGeKnotVector& OdGeKnotVector::append(const OdGeKnotVector& tail, double knotRatio) {
  if (tail.isEmpty()) return *this;
  if (m_knots.isEmpty()) {
    m_knots = tail.m_knots;
    return *this;
  }
  // Scale the tail to the ratio of lengths (0 keeps it), then shift it to
  // follow this vector.
  const double myLen = endParam() - startParam();
  const double tailLen = tail.endParam() - tail.startParam();
  const double scale = (knotRatio > 0.0 && tailLen > 0.0) ? myLen * knotRatio / tailLen : 1.0;
  const double base = endParam();
  for (double k : tail.m_knots) m_knots.append(base + (k - tail.startParam()) * scale);
  return *this;
}

OdGeKnotVector& OdGeKnotVector::setLogicalLength(int size) {
  m_knots.setLogicalLength(unsigned(std::max(0, size)));
  return *this;
}

OdGeKnotVector& OdGeKnotVector::setPhysicalLength(int size) {
  m_knots.setPhysicalLength(unsigned(std::max(0, size)));
  return *this;
}

OdGeKnotVector& OdGeKnotVector::set(int size, const double* knots, double tol) {
  m_tol = tol;
  m_knots.clear();
  for (int i = 0; i < size; ++i) m_knots.append(knots[i]);
  return *this;
}

OdGeKnotVector& OdGeKnotVector::set(const OdGeDoubleArray& knots, double tol) {
  m_tol = tol;
  m_knots = knots;
  return *this;
}

OdGeKnotVector& OdGeKnotVector::setRange(double lower, double upper) {
  const double s = startParam(), e = endParam();
  if (e - s <= 0.0) return *this;
  for (double& k : m_knots) k = lower + (k - s) * (upper - lower) / (e - s);
  return *this;
}
