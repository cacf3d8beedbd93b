// Square-matrix helpers shared by the 2D and 3D transforms.
#pragma once

#include <cmath>
#include <utility>

namespace gemat {

// Inverts the n x n matrix a (row-major, n <= 4) into inv by Gauss-Jordan
// elimination with partial pivoting; false when a pivot falls below tol
// relative to the matrix's largest entry.
template <int N>
bool invert(const double (&a)[N][N], double (&inv)[N][N], double tol) {
  double m[N][2 * N];
  double big = 0.0;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      m[r][c] = a[r][c];
      m[r][N + c] = (r == c) ? 1.0 : 0.0;
      big = std::fmax(big, std::fabs(a[r][c]));
    }
  if (big == 0.0) return false;
  for (int col = 0; col < N; ++col) {
    int piv = col;
    for (int r = col + 1; r < N; ++r)
      if (std::fabs(m[r][col]) > std::fabs(m[piv][col])) piv = r;
    if (std::fabs(m[piv][col]) <= tol * big) return false;
    if (piv != col)
      for (int c = 0; c < 2 * N; ++c) std::swap(m[piv][c], m[col][c]);
    const double d = m[col][col];
    for (int c = 0; c < 2 * N; ++c) m[col][c] /= d;
    for (int r = 0; r < N; ++r) {
      if (r == col) continue;
      const double f = m[r][col];
      if (f == 0.0) continue;
      for (int c = 0; c < 2 * N; ++c) m[r][c] -= f * m[col][c];
    }
  }
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) inv[r][c] = m[r][N + c];
  return true;
}

template <int N>
void multiply(const double (&a)[N][N], const double (&b)[N][N], double (&out)[N][N]) {
  double t[N][N];
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      double s = 0.0;
      for (int k = 0; k < N; ++k) s += a[r][k] * b[k][c];
      t[r][c] = s;
    }
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) out[r][c] = t[r][c];
}

}  // namespace gemat
