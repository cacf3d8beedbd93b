// Interval of real parameters, bounded or not on either side.
#pragma once

class OdGeInterval {
 public:
  explicit OdGeInterval(double tol = 1e-12);
  OdGeInterval(double lower, double upper, double tol = 1e-12);
  // Bounded on one side only: below (boundedBelow true) or above.
  OdGeInterval(bool boundedBelow, double bound, double tol = 1e-12);

  double lowerBound() const { return m_lower; }
  double upperBound() const { return m_upper; }
  // A value of the interval: the lower bound, else the upper, else 0.
  double element() const;
  void getBounds(double& lower, double& upper) const { lower = m_lower; upper = m_upper; }
  double length() const;
  double tolerance() const { return m_tol; }

  OdGeInterval& set(double lower, double upper);
  OdGeInterval& set(bool boundedBelow, double bound);
  OdGeInterval& set();  // unbounded both ways
  OdGeInterval& setUpper(double upper);
  OdGeInterval& setLower(double lower);
  OdGeInterval& setTolerance(double tol) { m_tol = tol; return *this; }
  void getMerge(const OdGeInterval& other, OdGeInterval& result) const;
  // The common part; false when the intervals do not meet.
  bool intersectWith(const OdGeInterval& other, OdGeInterval& result) const;

  bool isBounded() const { return m_boundedBelow && m_boundedAbove; }
  bool isBoundedAbove() const { return m_boundedAbove; }
  bool isBoundedBelow() const { return m_boundedBelow; }
  bool isUnBounded() const { return !m_boundedBelow && !m_boundedAbove; }
  bool isSingleton() const;
  bool isDisjoint(const OdGeInterval& other) const;
  bool contains(const OdGeInterval& other) const;
  bool contains(double value) const;
  bool isContinuousAtUpper(const OdGeInterval& other) const;
  bool isOverlapAtUpper(const OdGeInterval& other, OdGeInterval& overlap) const;
  bool isEqualAtUpper(const OdGeInterval& other) const;
  bool isEqualAtUpper(double value) const;
  bool isEqualAtLower(const OdGeInterval& other) const;
  bool isEqualAtLower(double value) const;
  // Shifts the value by whole periods into the interval; false when none
  // lands there.
  bool isPeriodicallyOn(double period, double& value) const;

  bool operator==(const OdGeInterval& other) const;
  bool operator!=(const OdGeInterval& other) const { return !(*this == other); }
  bool operator>(double value) const;   // the whole interval above the value
  bool operator<(double value) const;   // the whole interval below the value
  bool operator>=(double value) const;
  bool operator<=(double value) const;

 private:
  double m_tol;
  double m_lower;
  double m_upper;
  bool m_boundedBelow;
  bool m_boundedAbove;
};
