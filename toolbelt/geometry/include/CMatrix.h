// Dense matrix of doubles with LU factorisation (partial pivoting) and
// inversion of the factorised matrix.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include <vector>

class CMatrix {
 public:
  CMatrix() = default;
  CMatrix(int rows, int cols);
  CMatrix(const CMatrix& other);
  CMatrix& operator=(const CMatrix& other);
  virtual ~CMatrix();

  void create(int rows, int cols);
  void resize(int rows, int cols);
  void release();
  void copyValues(const CMatrix& source);
  double get(int row, int col) const { return m_data[row][col]; }
  void set(int row, int col, double value) { m_data[row][col] = value; }
  int rows() const { return m_rows; }
  int cols() const { return m_cols; }
  void scale(double factor);
  // Factorises the square matrix in place; the pivot rows of the steps.
  const std::vector<int>& luDecompose();
  // Replaces the factorised matrix by the inverse of the matrix that was
  // factorised. False (the matrix left as it is) when the factors show a
  // singular matrix: a zero pivot would be divided by.
  bool invert();
  bool isSingular() const { return m_singular; }
  int sign() const { return m_sign; }
  const std::vector<int>& pivots() const { return m_pivots; }

 private:
  int m_rows = 0;
  int m_cols = 0;
  std::vector<int> m_pivots;
  double** m_data = nullptr;
  int m_sign = 1;
  bool m_singular = false;
};

CMatrix multiply(const CMatrix& a, const CMatrix& b);

#pragma GCC visibility pop
