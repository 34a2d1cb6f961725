#ifndef GAME_CONTENT_GENERATOR_SHAPE_H_
#define GAME_CONTENT_GENERATOR_SHAPE_H_

#include <functional>
#include <vector>

#include "game/content/generator/geometry.h"

namespace content {

// A 2D region given by its signed distance in pixels (negative inside) and a bounding box.
// Shapes are values and compose freely; the canvas anti-aliases them from the distance.
class Shape {
 public:
  using Sdf = std::function<float(Vec2)>;

  Shape(Sdf sdf, Rect bounds) : sdf_(std::move(sdf)), bounds_(bounds) {}

  float Distance(Vec2 p) const { return sdf_(p); }
  const Rect& bounds() const { return bounds_; }

 private:
  Sdf sdf_;
  Rect bounds_;
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float rx, float ry);
Shape RoundRect(Rect rect, float radius);
Shape Capsule(Vec2 a, Vec2 b, float radius);
// A capsule whose radius changes from ra at a to rb at b (limbs, claw prongs, horns).
Shape TaperedCapsule(Vec2 a, Vec2 b, float ra, float rb);
Shape Polygon(std::vector<Vec2> points);
// A stroked open line through the points.
Shape Polyline(std::vector<Vec2> points, float half_width);
// A regular star with `points` tips; rotation 0 puts a tip straight up.
Shape Star(Vec2 centre, float outer, float inner, int points, float rotation = 0);
// The whole plane below (or above, if `below` is false) the curve y = f(x).
Shape Below(std::function<float(float)> curve, Rect bounds, bool below = true);

Shape Union(const Shape& a, const Shape& b);
Shape Union(const std::vector<Shape>& shapes);
// Blends the two shapes with a fillet of radius k, for organic blobs.
Shape SmoothUnion(const Shape& a, const Shape& b, float k);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& b);
Shape Grow(const Shape& s, float distance);
Shape Transform(const Shape& s, const Affine& transform);
Shape Translate(const Shape& s, Vec2 offset);

// Builds polygon outlines from straight and curved segments.
class Path {
 public:
  Path& MoveTo(Vec2 p);
  Path& LineTo(Vec2 p);
  Path& QuadTo(Vec2 control, Vec2 p);
  Path& CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
  // Approximates a circular arc around centre from angle a0 to a1 (radians).
  Path& ArcTo(Vec2 centre, float radius, float a0, float a1);
  const std::vector<Vec2>& points() const { return points_; }
  Shape Fill() const { return Polygon(points_); }
  Shape Stroke(float half_width) const { return Polyline(points_, half_width); }

 private:
  std::vector<Vec2> points_;
};

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_SHAPE_H_
