/*
 * Value types for the UI's arithmetic: vectors, rectangles, insets, colours and the affine matrix.
 * They are plain data with inline operations that return new values, apart from the compound
 * assignments and the writable index. Little is checked or normalised here: interpolation does not
 * clamp, rectangles may have negative sizes and colours may leave 0..1 until To32 packs them.
 * Equality is exact, component by component, with no tolerance for rounding.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng::ui {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  // Any axis other than 0 reads y, so an index out of range goes unnoticed.
  float operator[](int axis) const { return axis == 0 ? x : y; }
  float& operator[](int axis) { return axis == 0 ? x : y; }
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
  friend Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
  Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  Vec2& operator-=(Vec2 b) { return *this = *this - b; }
  bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when comparing lengths; the limit must then be squared too, so 1e-6
  // stands for a length of 0.001.
  float sqrLength() const { return x * x + y * y; }
};

inline Vec2 Scale(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}
// t is not clamped: from 0 to 10, t = 1.5 gives 15. Callers that must stay between the ends clamp
// it first, as Graphic::Update does.
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
// Per-axis interpolation.
inline Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vec2 can be passed straight to Matrix::Point.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: like a point in the plane
  Vec2 xy() const { return {x, y}; }
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  bool operator==(const Vec3&) const = default;
};

// An axis-aligned rectangle: x, y is the lower-left corner (y grows upwards).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // All four edges count as inside, so a point on an edge shared by two rectangles is in both. A
  // negative width or height contains nothing, because no value can be above the minimum and below
  // the smaller maximum.
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  bool Overlaps(const Rect& o) const {
    // Strict comparisons: rectangles that merely touch along an edge do not overlap, although
    // Contains accepts points on that edge.
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  // The corners are not sorted; a `hi` below `lo` gives a negative size.
  static Rect MinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  Rect Intersect(const Rect& o) const {
    Vec2 lo{std::max(x, o.x), std::max(y, o.y)};
    Vec2 hi{std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())};
    // Disjoint rectangles give an empty result instead of a negative size: x ranges 0..10 and
    // 20..30 give lo 20 and hi 10, hi is raised to 20 and the width is 0.
    if (hi.x < lo.x) hi.x = lo.x;
    if (hi.y < lo.y) hi.y = lo.y;
    return MinMax(lo, hi);
  }
  bool operator==(const Rect&) const = default;
};

// Left, bottom, right, top insets (a positive inset shrinks the area).
struct Insets {
  // The order differs from RectOffset (left, right, top, bottom), which matters when either is
  // filled from a braced list.
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const Insets&) const = default;
};

// Padding of a layout group in whole units.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
};

// A colour with components in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Red is in the highest byte and alpha in the lowest: 0xFF800040 gives r = 1, g = 0.502, b = 0,
  // a = 0.251.
  static Color FromRgba(uint32_t rgba) {
    return {((rgba >> 24) & 255) / 255.0f, ((rgba >> 16) & 255) / 255.0f,
            ((rgba >> 8) & 255) / 255.0f, (rgba & 255) / 255.0f};
  }
  static Color From32(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color32 To32() const {
    // Clamping comes before the cast, as a value above 255 would wrap in a uint8_t. Rounding goes
    // to the nearest step: 0.5 becomes 127.5 and then 128.
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {q(r), q(g), q(b), q(a)};
  }
  // Alpha is multiplied like the other channels, so two half-transparent colours give 0.25.
  friend Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
  friend Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
  friend Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  bool operator==(const Color&) const = default;
};

inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A 3D affine transform (rotation, scale, translation); points of the UI lie in z = 0 of their
// own space, and the screen is the projection onto z = 0.
struct Matrix {
  // m[row][col]; columns 0..2 are the images of the axes, column 3 the translation.
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  // Relies on the member initialiser of m, so a default-constructed Matrix is the identity too.
  static Matrix Identity() { return {}; }
  // Translation * rotation (z first, then x, then y) * scale; angles in degrees.
  static Matrix TRS(Vec3 t, Vec3 eulerDegrees, Vec3 s);

  Vec3 Point(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  // Leaves out the translation, for directions and offsets; use Point for positions.
  Vec3 Vector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  // Same as Point for z = 0 with the resulting z dropped, which projects the point onto the screen
  // plane.
  Vec2 Point2(Vec2 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][3], m[1][0] * p.x + m[1][1] * p.y + m[1][3]};
  }
  Vec3 translation() const { return {m[0][3], m[1][3], m[2][3]}; }
  // The right operand acts first: (a * b).Point(p) equals a.Point(b.Point(p)) up to rounding, so a
  // parent goes on the left.
  friend Matrix operator*(const Matrix& a, const Matrix& b);
  // False when the transform is singular (a zero scale).
  bool Inverse(Matrix& out) const;
};

}  // namespace eng::ui
