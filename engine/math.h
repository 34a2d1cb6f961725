#pragma once

#include <cmath>

namespace engine {

/// Two-dimensional vector in world units (or pixels, where a header says so).
struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  Vec2 Normalized() const {
    const float length = Length();
    return length > 0 ? Vec2{x / length, y / length} : Vec2{};
  }
};

/// Position, scale or direction with a depth component. The game is 2D: z only orders and scales.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a 2D point is a 3D point at depth 0.

  Vec2 xy() const { return {x, y}; }
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const {
    const float length = Length();
    return length > 0 ? Vec3{x / length, y / length, z / length} : Vec3{};
  }
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

/// A rotation about z as the unit quaternion (0, 0, z, w). Transforms keep plain angles;
/// this is for rules written on quaternion components, and for turning the shorter way.
struct ZQuaternion {
  float z = 0;
  float w = 1;

  /// The rotation by `degrees`, folded into (-180, 180] first: -10 degrees gives a negative
  /// z component, not the one of +350.
  static ZQuaternion FromDegrees(float degrees) {
    const float half = std::remainder(degrees, 360.0f) * kDegToRad * 0.5f;
    return {std::sin(half), std::cos(half)};
  }
  /// The angle in degrees, 2 atan2(z, w): within (-360, 360], not folded, so a quaternion and
  /// its negation (the same rotation) may read 360 degrees apart.
  float Degrees() const { return 2 * std::atan2(z, w) * kRadToDeg; }

  /// Spherical interpolation from `a` (t = 0) to `b` (t = 1) the shorter way round, at
  /// constant angular speed; nearly equal rotations are mixed linearly and renormalised.
  static ZQuaternion Slerp(ZQuaternion a, ZQuaternion b, float t) {
    float dot = a.z * b.z + a.w * b.w;
    if (dot < 0) {
      b = {-b.z, -b.w};
      dot = -dot;
    }
    if (dot > 0.9995f) {
      const ZQuaternion mixed{a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
      const float length = std::sqrt(mixed.z * mixed.z + mixed.w * mixed.w);
      return {mixed.z / length, mixed.w / length};
    }
    const float theta = std::acos(dot);
    const float sin_theta = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / sin_theta;
    const float wb = std::sin(t * theta) / sin_theta;
    return {wa * a.z + wb * b.z, wa * a.w + wb * b.w};
  }
};

/// 2D affine map: world = M * local, with M = [a c tx; b d ty].
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Compose(Vec2 translation, float rotation_degrees, Vec2 scale) {
    const float r = rotation_degrees * kDegToRad;
    // Most objects are not turned: the same values (zero's sign kept) without the call.
    const float cs = r == 0 ? 1.0f : std::cos(r), sn = r == 0 ? r : std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  /// Inverse map; a degenerate map (a zero scale) inverts to the translation alone.
  Affine2 Inverse() const {
    const float det = Determinant();
    if (det == 0) return {1, 0, 0, 1, -tx, -ty};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  friend Affine2 operator*(const Affine2& m, const Affine2& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
};

}  // namespace engine

namespace engine {

/// Axis-aligned box in world units, as centre and half-extents.
struct Bounds {
  Vec2 center;
  Vec2 extents;

  static Bounds FromMinMax(Vec2 min, Vec2 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  Vec2 min() const { return center - extents; }
  Vec2 max() const { return center + extents; }
  Vec2 size() const { return extents * 2.0f; }
  /// Touching boxes intersect.
  bool Intersects(const Bounds& other) const {
    return min().x <= other.max().x && other.min().x <= max().x && min().y <= other.max().y &&
           other.min().y <= max().y;
  }
  bool Contains(Vec2 p) const {
    return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
  }
};

}  // namespace engine
