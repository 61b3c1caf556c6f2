/*
 * Builds, multiplies and inverts 3x4 affine matrices. Each is handled as if it had a fourth row of
 * 0, 0, 0, 1, which is why only column 3 gets special treatment. TRS takes its sines and cosines
 * from SinCos.
 */
#include "engine/ui/geometry.h"

#include <numbers>

namespace eng::ui {

namespace {

// Exact at quarter turns, so that a node turned edge-on is exactly flat.
void SinCos(float degrees, float& s, float& c) {
  float turns = degrees / 90.0f;
  if (turns == std::floor(turns)) {
    static constexpr float kSin[4] = {0, 1, 0, -1};
    int q = static_cast<int>(std::fmod(turns, 4.0f));
    // fmod keeps the sign of its input: -90 degrees gives q = -1, moved to 3, so the sine is -1
    // and the cosine kSin[0] = 0.
    if (q < 0) q += 4;
    s = kSin[q];
    c = kSin[(q + 1) % 4];
    return;
  }
  constexpr float kRad = std::numbers::pi_v<float> / 180.0f;
  s = std::sin(degrees * kRad);
  c = std::cos(degrees * kRad);
}

}  // namespace

Matrix Matrix::TRS(Vec3 t, Vec3 e, Vec3 s) {
  float cx, sx, cy, sy, cz, sz;
  SinCos(e.x, sx, cx);
  SinCos(e.y, sy, cy);
  SinCos(e.z, sz, cz);
  // R = Ry * Rx * Rz: z is applied first, as in the usual engines' euler convention.
  float r[3][3] = {
      {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
      {cx * sz, cx * cz, -sx},
      {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
  };
  Matrix out;
  float scale[3] = {s.x, s.y, s.z};
  // Scaling the columns, not the rows, applies the scale before the rotation.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out.m[i][j] = r[i][j] * scale[j];
  out.m[0][3] = t.x;
  out.m[1][3] = t.y;
  out.m[2][3] = t.z;
  return out;
}

Matrix operator*(const Matrix& a, const Matrix& b) {
  Matrix out;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      float v = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
      if (j == 3) v += a.m[i][3];
      out.m[i][j] = v;
    }
  }
  return out;
}

// Divides the cofactors by the determinant. `out` must be another matrix, since column 3 of this
// one is still read while `out` is written; on false it is untouched.
bool Matrix::Inverse(Matrix& out) const {
  const float(&a)[3][4] = m;
  float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
  float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
  float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
  float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
  if (std::fabs(det) < 1e-12f) return false;
  float inv = 1.0f / det;
  float r[3][3] = {
      {c00 * inv, (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv,
       (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv},
      {c01 * inv, (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv,
       (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv},
      {c02 * inv, (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv,
       (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv},
  };
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) out.m[i][j] = r[i][j];
    // The inverse translation is the old one taken back through the inverse 3x3: scale 2 with
    // translation 10 gives -5.
    out.m[i][3] = -(r[i][0] * a[0][3] + r[i][1] * a[1][3] + r[i][2] * a[2][3]);
  }
  return true;
}

}  // namespace eng::ui
