// Non-decreasing sequence of knots of a spline, with the tolerance within
// which two knots count as one.
#pragma once

#include "GeDoubleArray.h"
#include "GeInterval.h"

class OdGeKnotVector {
 public:
  explicit OdGeKnotVector(double tol = 1e-9);
  OdGeKnotVector(int size, const double* knots, double tol = 1e-9);
  OdGeKnotVector(const OdGeDoubleArray& knots, double tol = 1e-9);

  double& operator[](int i) { return m_knots[unsigned(i)]; }
  double operator[](int i) const { return m_knots[unsigned(i)]; }
  bool isEqualTo(const OdGeKnotVector& other) const;

  double startParam() const;
  double endParam() const;
  // How many times the knot at index i (or the value) occurs.
  int multiplicityAt(int i) const;
  int multiplicityAt(double param) const;
  int numIntervals() const;
  // Index of the span holding the parameter for a spline of the order,
  // with its bounds.
  int getInterval(int order, double param, OdGeInterval& interval) const;
  void getDistinctKnots(OdGeDoubleArray& knots) const;
  bool contains(double param) const;
  bool isOn(double knot) const;

  int length() const { return int(m_knots.size()); }
  int logicalLength() const { return length(); }
  bool isEmpty() const { return m_knots.isEmpty(); }
  double tolerance() const { return m_tol; }
  const double* getPtr() const { return m_knots.getPtr(); }
  const double* asArrayPtr() const { return m_knots.asArrayPtr(); }
  double* asArrayPtr() { return m_knots.asArrayPtr(); }
  const OdGeDoubleArray& getArray() const { return m_knots; }

  OdGeKnotVector& reverse();
  OdGeKnotVector& removeAt(int i);
  OdGeKnotVector& removeSubArray(int startIndex, int endIndex);
  // Inserts the value (multiplicity times) keeping the order.
  OdGeKnotVector& insert(double val);
  OdGeKnotVector& insertAt(int i, double val, int multiplicity = 1);
  int append(double val);
  OdGeKnotVector& append(const OdGeKnotVector& tail, double knotRatio = 0.0);
  OdGeKnotVector& setLogicalLength(int size);
  OdGeKnotVector& setPhysicalLength(int size);
  OdGeKnotVector& setTolerance(double tol) { m_tol = tol; return *this; }
  OdGeKnotVector& set(int size, const double* knots, double tol = 1e-9);
  OdGeKnotVector& set(const OdGeDoubleArray& knots, double tol = 1e-9);
  // Maps the knots linearly onto [lower, upper].
  OdGeKnotVector& setRange(double lower, double upper);

 private:
  OdGeDoubleArray m_knots;
  double m_tol;
};
