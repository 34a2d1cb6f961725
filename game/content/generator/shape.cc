/*
 * Builds regions as closures that return signed distance, each paired with a bounding box.
 * Primitives work from geometry; combinators hold copies of their inputs and merge the distances,
 * so a composed shape is a tree walked for each queried point. Merging keeps the sign right, but
 * away from the edge the value can differ from the true distance. Path gathers points that become
 * a Polygon or Polyline.
 */
#include "game/content/generator/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace content {
namespace {

// Clamping t keeps the nearest point on the segment; a zero-length segment counts as the point a.
// The square is returned so callers can compare many segments and take one root. From (0, 0) to
// (10, 0), the point (13, 4) gives t = 1 and 9 + 16 = 25.
float SegmentDistanceSquared(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 e = b - a;
  const Vec2 w = p - a;
  const float len2 = Dot(e, e);
  const float t = len2 > 0 ? std::clamp(Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
  const Vec2 q = w - e * t;
  return Dot(q, q);
}

Rect BoundsOf(const std::vector<Vec2>& points) {
  // Starts inside out so that the first point sets all four sides.
  Rect r{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
         std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vec2& p : points) {
    r.x0 = std::min(r.x0, p.x);
    r.y0 = std::min(r.y0, p.y);
    r.x1 = std::max(r.x1, p.x);
    r.y1 = std::max(r.y1, p.y);
  }
  return r;
}

}  // namespace

Shape Circle(Vec2 c, float r) {
  return Shape([c, r](Vec2 p) { return Length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r});
}

Shape Ellipse(Vec2 c, float rx, float ry) {
  // A close approximation of the true distance, exact on the boundary, which is all the
  // anti-aliasing needs.
  return Shape(
      [c, rx, ry](Vec2 p) {
        const Vec2 q = p - c;
        const float k0 = Length({q.x / rx, q.y / ry});
        const float k1 = Length({q.x / (rx * rx), q.y / (ry * ry)});
        // Near the centre k0 and k1 both approach zero and the division breaks down, so the depth
        // there is taken as the shorter radius.
        if (k1 <= 1e-6f) return -std::min(rx, ry);
        // k0 is 1 on the edge, and dividing by k1 turns the ratio into pixels. With radii 20 and
        // 10, the offset (30, 0) gives 1.5 * 0.5 / 0.075 = 10.
        return k0 * (k0 - 1.0f) / k1;
      },
      {c.x - rx, c.y - ry, c.x + rx, c.y + ry});
}

Shape RoundRect(Rect rect, float radius) {
  const Vec2 c{(rect.x0 + rect.x1) / 2, (rect.y0 + rect.y1) / 2};
  const Vec2 half{rect.Width() / 2, rect.Height() / 2};
  // A corner radius beyond half the shorter side would make the arcs overlap; at the limit the
  // shape is a pill.
  radius = std::min({radius, half.x, half.y});
  return Shape(
      [c, half, radius](Vec2 p) {
        // The absolute values fold all four corners into one, and q is measured from that corner's
        // arc centre. With half size 20 by 10 and radius 4, the offset (19, 10) gives q = (3, 4)
        // and a distance of 5 - 4 = 1.
        const Vec2 q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
      },
      rect);
}

Shape Capsule(Vec2 a, Vec2 b, float r) {
  return Shape(
      [a, b, r](Vec2 p) { return std::sqrt(SegmentDistanceSquared(p, a, b)) - r; },
      Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Expanded(
          r));
}

Shape TaperedCapsule(Vec2 a, Vec2 b, float ra, float rb) {
  const float h = Length(b - a);
  // Here one circle holds the other, or nearly so, and no slanted side touches both. Going on
  // could push k past 1 and make the root below invalid.
  if (h <= std::abs(ra - rb) + 1e-3f) return Union(Circle(a, ra), Circle(b, rb));
  const Vec2 axis = (b - a) / h;
  const Vec2 side{axis.y, -axis.x};
  // k and m are the sine and cosine of the side's slant. With ra = 5, rb = 2 and h = 5 they are
  // 0.6 and 0.8, and the side leaves circle a at 4 across and 3 along the axis.
  const float k = (ra - rb) / h;
  const float m = std::sqrt(1 - k * k);
  return Shape(
      [a, axis, side, h, ra, rb, k, m](Vec2 p) {
        const Vec2 w = p - a;
        const Vec2 q{std::abs(Dot(w, side)), Dot(w, axis)};
        // t is the position along the slanted side: before 0 the cap at a is nearest, past m * h
        // the cap at b, and between them the straight side.
        const float t = -k * q.x + m * q.y;
        if (t < 0) return Length(q) - ra;
        if (t > m * h) return Length(q - Vec2{0, h}) - rb;
        return m * q.x + k * q.y - ra;
      },
      Union(Circle(a, ra).bounds(), Circle(b, rb).bounds()));
}

Shape Polygon(std::vector<Vec2> points) {
  const Rect bounds = BoundsOf(points);
  // Copying a Shape copies its closure, so the points are shared and constant rather than
  // duplicated at each composition. At least one point is needed.
  auto pts = std::make_shared<const std::vector<Vec2>>(std::move(points));
  return Shape(
      [pts](Vec2 p) {
        const std::vector<Vec2>& v = *pts;
        const size_t n = v.size();
        float d = Dot(p - v[0], p - v[0]);
        float s = 1;
        // j trails i and starts at the last point, so the closing edge is included and the first
        // point need not be repeated.
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
          d = std::min(d, SegmentDistanceSquared(p, v[i], v[j]));
          const Vec2 e = v[j] - v[i];
          const Vec2 w = p - v[i];
          const bool c1 = p.y >= v[i].y;
          const bool c2 = p.y < v[j].y;
          const bool c3 = e.x * w.y > e.y * w.x;
          // Each edge crossed by a horizontal ray flips the sign, so an odd count means inside,
          // whatever the winding. Pairing >= with < counts a vertex shared by two edges once.
          // Where an outline overlaps itself twice, the result is outside.
          if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
      },
      bounds);
}

Shape Polyline(std::vector<Vec2> points, float half_width) {
  const Rect bounds = BoundsOf(points).Expanded(half_width);
  auto pts = std::make_shared<const std::vector<Vec2>>(std::move(points));
  return Shape(
      [pts, half_width](Vec2 p) {
        const std::vector<Vec2>& v = *pts;
        float d = Dot(p - v[0], p - v[0]);
        for (size_t i = 1; i < v.size(); ++i)
          d = std::min(d, SegmentDistanceSquared(p, v[i - 1], v[i]));
        // Distance to the nearest segment gives round ends and joins, and a single point becomes a
        // dot.
        return std::sqrt(d) - half_width;
      },
      bounds);
}

Shape Star(Vec2 c, float outer, float inner, int points, float rotation) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float r = (i % 2 == 0) ? outer : inner;
    // Even steps are tips and odd ones notches; a five-pointed star has 10 vertices, 36 degrees
    // apart.
    const float a = rotation - kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
    v.push_back(Polar(c, r, a));
  }
  return Polygon(std::move(v));
}

Shape Below(std::function<float(float)> curve, Rect bounds, bool below) {
  return Shape(
      [curve = std::move(curve), below](Vec2 p) {
        // Vertical distance is close enough for gentle curves.
        const float d = curve(p.x) - p.y;
        // y grows downward, so a curve at 50 and a point at 60 give -10, inside the region below.
        // The caller supplies the bounds because the curve alone sets no limits.
        return below ? d : -d;
      },
      bounds);
}

Shape Union(const Shape& a, const Shape& b) {
  return Shape([a, b](Vec2 p) { return std::min(a.Distance(p), b.Distance(p)); },
               Union(a.bounds(), b.bounds()));
}

Shape Union(const std::vector<Shape>& shapes) {
  // Needs at least one shape.
  Rect bounds = shapes.front().bounds();
  for (const Shape& s : shapes) bounds = Union(bounds, s.bounds());
  return Shape(
      [shapes](Vec2 p) {
        float d = std::numeric_limits<float>::max();
        for (const Shape& s : shapes) {
          const Rect& b = s.bounds();
          // Cheap reject: a point far from a part's box cannot be nearer to it than d.
          const float dx = std::max({b.x0 - p.x, p.x - b.x1, 0.0f});
          const float dy = std::max({b.y0 - p.y, p.y - b.y1, 0.0f});
          // The first part is always measured, as the square of the starting d overflows to
          // infinity. The d > 0 test matters on an edge: with d = 0 both sides would be zero, and
          // a part containing the point would be skipped.
          if (dx * dx + dy * dy >= d * d && d > 0) continue;
          d = std::min(d, s.Distance(p));
        }
        return d;
      },
      bounds);
}

Shape SmoothUnion(const Shape& a, const Shape& b, float k) {
  return Shape(
      [a, b, k](Vec2 p) {
        const float d1 = a.Distance(p);
        const float d2 = b.Distance(p);
        // Once one shape is nearer by k or more, h reaches 0 or 1 and the result is the plain
        // minimum. At equal distances the edge moves out by k / 4, so k = 8 adds 2 pixels; the
        // bounds grow by k to cover this. k must be positive.
        const float h = std::clamp(0.5f + 0.5f * (d2 - d1) / k, 0.0f, 1.0f);
        return d2 + (d1 - d2) * h - k * h * (1 - h);
      },
      Union(a.bounds(), b.bounds()).Expanded(k));
}

Shape Intersect(const Shape& a, const Shape& b) {
  return Shape([a, b](Vec2 p) { return std::max(a.Distance(p), b.Distance(p)); },
               Intersection(a.bounds(), b.bounds()));
}

Shape Subtract(const Shape& a, const Shape& b) {
  // Negating b swaps its inside and outside. Cutting cannot enlarge a, so its bounds still hold.
  return Shape([a, b](Vec2 p) { return std::max(a.Distance(p), -b.Distance(p)); }, a.bounds());
}

Shape Grow(const Shape& s, float distance) {
  // A negative distance shrinks the shape; the box then stays as it was, larger than needed but
  // still valid.
  return Shape([s, distance](Vec2 p) { return s.Distance(p) - distance; },
               s.bounds().Expanded(std::max(distance, 0.0f)));
}

Shape Transform(const Shape& s, const Affine& t) {
  const Affine inv = t.Inverse();
  const float scale = t.Scale();
  const Rect& b = s.bounds();
  const Vec2 corners[4] = {t.Apply({b.x0, b.y0}), t.Apply({b.x1, b.y0}), t.Apply({b.x0, b.y1}),
                           t.Apply({b.x1, b.y1})};
  // The point is taken back into the shape's own space, and the distance found there is scaled to
  // pixels: at double size, 3 becomes 6. All four corners are mapped because rotation can make any
  // of them the extreme.
  return Shape([s, inv, scale](Vec2 p) { return s.Distance(inv.Apply(p)) * scale; },
               BoundsOf({corners[0], corners[1], corners[2], corners[3]}));
}

Shape Translate(const Shape& s, Vec2 offset) { return Transform(s, Affine::Translate(offset)); }

Path& Path::MoveTo(Vec2 p) {
  // Points form one list, so a later MoveTo is joined to the previous point just as LineTo is.
  points_.push_back(p);
  return *this;
}

Path& Path::LineTo(Vec2 p) {
  points_.push_back(p);
  return *this;
}

Path& Path::QuadTo(Vec2 c, Vec2 p) {
  // The curve starts from the last point, so one must exist; the loop begins at 1 because that
  // point is already stored.
  const Vec2 s = points_.back();
  constexpr int kSteps = 16;
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    points_.push_back(Lerp(Lerp(s, c, t), Lerp(c, p, t), t));
  }
  return *this;
}

Path& Path::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
  const Vec2 s = points_.back();
  constexpr int kSteps = 20;
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const float u = 1 - t;
    // The four weights sum to 1 at any t, and at t = 1 only p remains, so the curve ends exactly
    // there.
    points_.push_back(s * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                      p * (t * t * t));
  }
  return *this;
}

Path& Path::ArcTo(Vec2 centre, float radius, float a0, float a1) {
  // About 24 steps per half turn, or 7.5 degrees each, with at least 4 for short arcs.
  const int steps = std::max(4, static_cast<int>(std::abs(a1 - a0) / kPi * 24));
  // Unlike the curves this begins at 0, since the arc's start may not be the last point; a
  // straight line then joins the two.
  for (int i = 0; i <= steps; ++i) {
    points_.push_back(Polar(centre, radius, a0 + (a1 - a0) * static_cast<float>(i) / steps));
  }
  return *this;
}

}  // namespace content
