#include "CMatrix.h"

#include <cmath>
#include <utility>

CMatrix::CMatrix(int rows, int cols) { create(rows, cols); }

CMatrix::CMatrix(const CMatrix& other) {
  create(other.m_rows, other.m_cols);
  copyValues(other);
}

CMatrix& CMatrix::operator=(const CMatrix& other) {
  if (this == &other) return *this;
  release();
  create(other.m_rows, other.m_cols);
  copyValues(other);
  return *this;
}

CMatrix::~CMatrix() { release(); }

void CMatrix::create(int rows, int cols) {
  if (rows < 0) rows = 0;
  if (cols < 0) cols = 0;
  m_rows = rows;
  m_cols = cols;
  m_data = rows ? new double*[size_t(rows)] : nullptr;
  for (int i = 0; i < rows; ++i) m_data[i] = new double[size_t(cols ? cols : 1)]();
}

void CMatrix::resize(int rows, int cols) {
  release();
  create(rows, cols);
}

void CMatrix::release() {
  for (int i = 0; i < m_rows; ++i) delete[] m_data[i];
  delete[] m_data;
  m_data = nullptr;
  m_rows = m_cols = 0;
}

void CMatrix::copyValues(const CMatrix& source) {
  int r = std::min(m_rows, source.m_rows), c = std::min(m_cols, source.m_cols);
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < c; ++j) m_data[i][j] = source.m_data[i][j];
}

void CMatrix::scale(double factor) {
  for (int i = 0; i < m_rows; ++i)
    for (int j = 0; j < m_cols; ++j) m_data[i][j] *= factor;
}

CMatrix multiply(const CMatrix& a, const CMatrix& b) {
  CMatrix r(a.rows(), b.cols());
  if (a.cols() != b.rows()) return r;
  for (int i = 0; i < a.rows(); ++i)
    for (int j = 0; j < b.cols(); ++j) {
      double s = 0.0;
      for (int k = 0; k < a.cols(); ++k) s += a.get(i, k) * b.get(k, j);
      r.set(i, j, s);
    }
  return r;
}

const std::vector<int>& CMatrix::luDecompose() {
  int n = m_rows;
  m_pivots.assign(size_t(n), 0);
  for (int i = 0; i < n; ++i) m_pivots[size_t(i)] = i;
  m_sign = 1;
  m_singular = false;
  double** a = m_data;
  for (int k = 0; k + 1 < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
    m_pivots[size_t(k)] = p;
    if (a[p][k] == 0.0) {
      m_singular = true;
      continue;
    }
    if (p != k) {
      for (int j = k; j < n; ++j) std::swap(a[p][j], a[k][j]);
      m_sign = -m_sign;
    }
    for (int i = k + 1; i < n; ++i) {
      double m = -(a[i][k] / a[k][k]);
      a[i][k] = m;
      for (int j = k + 1; j < n; ++j) a[i][j] += m * a[k][j];
    }
  }
  if (n > 0) {
    m_pivots[size_t(n) - 1] = n - 1;
    if (a[n - 1][n - 1] == 0.0) m_singular = true;
  }
  return m_pivots;
}

bool CMatrix::invert() {
  int n = m_rows;
  if (n == 0 || m_cols != n || m_pivots.size() != size_t(n)) return false;
  // A zero on the diagonal of U means the matrix was singular: no inverse.
  for (int k = 0; k < n; ++k)
    if (m_data[k][k] == 0.0) {
      m_singular = true;
      return false;
    }
  double** a = m_data;  // the rows themselves: no fixed table, any size
  for (int k = 0; k < n; ++k) {
    a[k][k] = 1.0 / a[k][k];
    double t0 = -a[k][k];
    for (int i = 0; i < k; ++i) a[i][k] *= t0;
    for (int j = k + 1; j < n; ++j) {
      double t = a[k][j];
      a[k][j] = 0.0;
      for (int i = 0; i <= k; ++i) a[i][j] += t * a[i][k];
    }
  }
  std::vector<double> w(size_t(n), 0.0);
  for (int k = n - 2; k >= 0; --k) {
    for (int i = k + 1; i < n; ++i) {
      w[size_t(i)] = a[i][k];
      a[i][k] = 0.0;
    }
    for (int j = k + 1; j < n; ++j)
      for (int r = 0; r < n; ++r) a[r][k] += w[size_t(j)] * a[r][j];
    int p = m_pivots[size_t(k)];
    if (p != k)
      for (int r = 0; r < n; ++r) std::swap(a[r][k], a[r][p]);
  }
  return true;
}
