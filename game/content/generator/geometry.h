/*
 * Small value types and inline maths for 2D drawing, in a space where y grows downward. Points,
 * boxes and transforms are plain aggregates passed and returned by value, so nothing here holds
 * shared state. A transform maps a point as (a x + b y + tx, c x + d y + ty), and the factories
 * build transforms that Then chains and Inverse undoes.
 */
#ifndef GAME_CONTENT_GENERATOR_GEOMETRY_H_
#define GAME_CONTENT_GENERATOR_GEOMETRY_H_

#include <algorithm>
#include <cmath>

namespace content {

inline constexpr float kPi = 3.14159265358979f;

struct Vec2 {
  float x = 0;
  float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
inline Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
// A zero vector comes back as zero instead of dividing by its length, so callers need no check of
// their own.
inline Vec2 Normalize(Vec2 a) {
  const float len = Length(a);
  return len > 0 ? a / len : Vec2{0, 0};
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// A positive angle turns (1, 0) towards (0, 1), which is downward on screen, so it agrees with the
// clockwise angles of Polar.
inline Vec2 Rotate(Vec2 a, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}
// A point on a circle; angle 0 points right and angles grow clockwise on screen (y down).
inline Vec2 Polar(Vec2 centre, float radius, float radians) {
  return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The edges must differ, since their difference is the divisor. With edges 2 and 6, x = 3 gives t
// = 0.25 and a result of about 0.156.
inline float SmoothStep(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

struct Rect {
  float x0 = 0;
  float y0 = 0;
  float x1 = 0;
  float y1 = 0;

  float Width() const { return x1 - x0; }
  float Height() const { return y1 - y0; }
  Rect Expanded(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
};

inline Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
// Boxes that do not overlap give x1 < x0 or y1 < y0, so a negative width or height means an empty
// result.
inline Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// A similarity transform (rotation, uniform scale, mirror, translation): distances stay
// proportional, so signed distance fields survive it.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  // The determinant is the scale squared; a mirror makes it negative, hence the abs.
  float Scale() const { return std::sqrt(std::abs(a * d - b * c)); }
  // Needs a non-zero determinant. The offset is found last, by passing the old one through the
  // inverted matrix and negating it.
  Affine Inverse() const {
    const float det = a * d - b * c;
    Affine r{d / det, -b / det, -c / det, a / det, 0, 0};
    r.tx = -(r.a * tx + r.b * ty);
    r.ty = -(r.c * tx + r.d * ty);
    return r;
  }
  // this after other.
  Affine Then(const Affine& o) const {
    // The matrix product is o times this, so the result applies this transform first and o second:
    // a shift by (1, 0) followed by doubling about the origin sends (0, 0) to (2, 0).
    return {o.a * a + o.b * c, o.a * b + o.b * d,          o.c * a + o.d * c,
            o.c * b + o.d * d, o.a * tx + o.b * ty + o.tx, o.c * tx + o.d * ty + o.ty};
  }

  static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine RotateAbout(Vec2 pivot, float radians) {
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    Affine r{cs, -sn, sn, cs, 0, 0};
    // The offset is whatever the bare rotation moved the pivot by, so the pivot maps to itself.
    r.tx = pivot.x - (cs * pivot.x - sn * pivot.y);
    r.ty = pivot.y - (sn * pivot.x + cs * pivot.y);
    return r;
  }
  static Affine ScaleAbout(Vec2 pivot, float s) {
    return {s, 0, 0, s, pivot.x * (1 - s), pivot.y * (1 - s)};
  }
  static Affine MirrorX(float axis_x) { return {-1, 0, 0, 1, 2 * axis_x, 0}; }
};

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_GEOMETRY_H_
