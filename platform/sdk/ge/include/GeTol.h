// Tolerances of geometric comparisons and the library's global context.
#pragma once

// Two tolerances: points closer than equalPoint are equal; vectors whose
// directions differ by less than equalVector (relative) are equal.
class OdGeTol {
 public:
  OdGeTol(double t = 1e-10) : m_point(t), m_vector(t) {}
  OdGeTol(double tolPoint, double tolVector) : m_point(tolPoint), m_vector(tolVector) {}

  double equalPoint() const { return m_point; }
  double equalVector() const { return m_vector; }
  void setEqualPoint(double t) { m_point = t; }
  void setEqualVector(double t) { m_vector = t; }

 private:
  double m_point;
  double m_vector;
};

struct OdGeContext {
  // The tolerance every operation uses when none is given.
  static OdGeTol gTol;
  // Tolerance below which a magnitude counts as zero.
  static OdGeTol gZeroTol;
};

// Comparisons of reals within a tolerance.
inline bool OdZero(double x, double tol = 1e-10) { return x <= tol && x >= -tol; }
inline bool OdEqual(double a, double b, double tol = 1e-10) { return OdZero(a - b, tol); }
inline bool OdPositive(double x, double tol = 1e-10) { return x > tol; }
inline bool OdNegative(double x, double tol = 1e-10) { return x < -tol; }
inline bool OdLess(double a, double b, double tol = 1e-10) { return a - b < -tol; }
inline bool OdGreater(double a, double b, double tol = 1e-10) { return a - b > tol; }
inline bool OdLessOrEqual(double a, double b, double tol = 1e-10) { return a - b <= tol; }
inline bool OdGreaterOrEqual(double a, double b, double tol = 1e-10) { return a - b >= -tol; }
