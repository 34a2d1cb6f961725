/*
 * Paints shapes, masks and whole pictures into a float pixel buffer. Fill, FillSoft and Stroke
 * turn a shape's signed distance into coverage and leave the pixel walk to Cover, which sends each
 * touched pixel to Blend; FillMask feeds Blend from stored alpha, while Draw composites by itself
 * because its source is already premultiplied. New paint goes over old, so call order is layer
 * order. Painting calls take x relative to origin_x_, whereas Get, FlipX, MapColors and ToRgba8
 * work on raw pixels. Colours are multiplied by alpha on the way in and divided by it on the way
 * out.
 */
#include "game/content/generator/canvas.h"

#include <algorithm>
#include <cmath>

namespace content {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), {0, 0, 0, 0}) {}

// Takes a straight colour and lays it over the premultiplied pixel. Half-covered white over opaque
// black gives 0.5 in each colour channel and alpha 0.5 + 1 * 0.5 = 1. The index is not checked, so
// callers clip x and y first.
void Canvas::Blend(int x, int y, Color c, float coverage) {
  const float a = c.a * coverage;
  if (a <= 0) return;
  Color& d = pixels_[static_cast<size_t>(y * width_ + x)];
  const float k = 1 - a;
  d.r = c.r * a + d.r * k;
  d.g = c.g * a + d.g * k;
  d.b = c.b * a + d.b * k;
  d.a = a + d.a * k;
}

template <typename CoverageFn>
void Canvas::Cover(const Rect& bounds, const Paint& paint, float opacity, CoverageFn coverage) {
  // The margin of two pixels leaves room for the anti-aliased edge, which reaches half a pixel
  // outside the shape. The origin shifts x only.
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x0)) + origin_x_ - 2);
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y0)) - 2);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.x1)) + origin_x_ + 2);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.y1)) + 2);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Sampled at the pixel centre and with the origin taken off again, so shapes and paints see
      // their own design coordinates.
      const Vec2 p{static_cast<float>(x - origin_x_) + 0.5f, static_cast<float>(y) + 0.5f};
      const float cov = coverage(p);
      if (cov <= 0) continue;
      Blend(x, y, paint(p), cov * opacity);
    }
  }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
  // Distance is negative inside, so the edge is a ramp one pixel wide: -0.5 gives full coverage, 0
  // gives half and 0.5 gives none.
  Cover(shape.bounds(), paint, opacity,
        [&shape](Vec2 p) { return Clamp01(0.5f - shape.Distance(p)); });
}

void Canvas::FillSoft(const Shape& shape, const Paint& paint, float softness, float opacity) {
  // The blur reaches `softness` beyond the outline, so the bounds must grow with it or the fade
  // would be cut off in a straight line.
  Cover(shape.bounds().Expanded(softness), paint, opacity, [&shape, softness](Vec2 p) {
    return 1 - SmoothStep(-softness, softness, shape.Distance(p));
  });
}

void Canvas::Stroke(const Shape& shape, float width, const Paint& paint, float opacity) {
  const float half = width / 2;
  // Taking the absolute distance makes a band centred on the outline. With width 4, a point 2 away
  // on either side gets half coverage.
  Cover(shape.bounds().Expanded(half), paint, opacity,
        [&shape, half](Vec2 p) { return Clamp01(0.5f - (std::abs(shape.Distance(p)) - half)); });
}

void Canvas::Modulate(const Shape& shape, const std::function<float(Vec2)>& amount) {
  const Rect& b = shape.bounds();
  const int x0 = std::max(0, static_cast<int>(std::floor(b.x0)) + origin_x_ - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(b.y0)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(b.x1)) + origin_x_ + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(b.y1)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 p{static_cast<float>(x - origin_x_) + 0.5f, static_cast<float>(y) + 0.5f};
      const float cov = Clamp01(0.5f - shape.Distance(p));
      if (cov <= 0) continue;
      Color& d = pixels_[static_cast<size_t>(y * width_ + x)];
      // Bare pixels stay bare: there is no paint here to lighten or darken.
      if (d.a <= 0) continue;
      // Coverage scales the amount, so the texture fades out along the anti-aliased edge.
      const float k = amount(p) * cov;
      // White or warm near-black, multiplied by the pixel's alpha because the buffer is
      // premultiplied. Moving towards it leaves the alpha valid and unchanged.
      const Color target =
          k >= 0 ? Color{d.a, d.a, d.a, d.a} : Color{0.16f * d.a, 0.08f * d.a, 0.05f * d.a, d.a};
      // Amounts beyond 1 stop at the target colour instead of overshooting it.
      const float t = std::min(std::abs(k), 1.0f);
      d.r += (target.r - d.r) * t;
      d.g += (target.g - d.g) * t;
      d.b += (target.b - d.b) * t;
    }
  }
}

void Canvas::FillMask(const Mask& mask, Vec2 top_left, const Paint& paint, float opacity) {
  // Rounded to whole pixels so that mask values map one to one and are not blurred by resampling.
  const int ox = static_cast<int>(std::lround(top_left.x)) + origin_x_;
  const int oy = static_cast<int>(std::lround(top_left.y));
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const int tx = ox + x;
      const int ty = oy + y;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      const float cov = mask.alpha[static_cast<size_t>(y * mask.width + x)];
      if (cov <= 0) continue;
      Blend(tx, ty,
            paint({static_cast<float>(tx - origin_x_) + 0.5f, static_cast<float>(ty) + 0.5f}),
            cov * opacity);
    }
  }
}

void Canvas::Draw(const Canvas& src, Rect target, float opacity) {
  target.x0 += static_cast<float>(origin_x_);
  target.x1 += static_cast<float>(origin_x_);
  // Source pixels per target pixel. The target needs a width and height above zero.
  const float sx = static_cast<float>(src.width_) / target.Width();
  const float sy = static_cast<float>(src.height_) / target.Height();
  // Shrinking averages enough taps to visit the skipped source pixels: 400 pixels drawn into 100
  // give sx = 4 and four taps across. Enlarging needs just one, as the bilinear lookup smooths it.
  const int taps_x = std::max(1, static_cast<int>(std::ceil(sx)));
  const int taps_y = std::max(1, static_cast<int>(std::ceil(sy)));
  const int x0 = std::max(0, static_cast<int>(std::floor(target.x0)));
  const int y0 = std::max(0, static_cast<int>(std::floor(target.y0)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(target.x1)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(target.y1)));
  auto bilinear = [&src](float u, float v) {
    // Pixel centres lie at .5, hence the shift; the clamp repeats the border pixel instead of
    // reading outside the source.
    u = std::clamp(u - 0.5f, 0.0f, static_cast<float>(src.width_ - 1));
    v = std::clamp(v - 0.5f, 0.0f, static_cast<float>(src.height_ - 1));
    const int iu = static_cast<int>(u);
    const int iv = static_cast<int>(v);
    const int iu1 = std::min(iu + 1, src.width_ - 1);
    const int iv1 = std::min(iv + 1, src.height_ - 1);
    const float fu = u - static_cast<float>(iu);
    const float fv = v - static_cast<float>(iv);
    auto at = [&src](int x, int y) { return src.pixels_[static_cast<size_t>(y * src.width_ + x)]; };
    // Mixing premultiplied values keeps the colour of clear neighbours from bleeding into edges.
    const Color top = Mix(at(iu, iv), at(iu1, iv), fu);
    const Color bottom = Mix(at(iu, iv1), at(iu1, iv1), fu);
    return Mix(top, bottom, fv);
  };
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Color acc{0, 0, 0, 0};
      for (int j = 0; j < taps_y; ++j) {
        for (int i = 0; i < taps_x; ++i) {
          const float u = (static_cast<float>(x) - target.x0 +
                           (static_cast<float>(i) + 0.5f) / static_cast<float>(taps_x)) *
                          sx;
          const float v = (static_cast<float>(y) - target.y0 +
                           (static_cast<float>(j) + 0.5f) / static_cast<float>(taps_y)) *
                          sy;
          // Taps outside the source add nothing yet still count in `n` below, so a target edge
          // that falls inside a pixel fades in proportion.
          if (u < 0 || v < 0 || u > static_cast<float>(src.width_) ||
              v > static_cast<float>(src.height_)) {
            continue;
          }
          const Color c = bilinear(u, v);
          acc.r += c.r;
          acc.g += c.g;
          acc.b += c.b;
          acc.a += c.a;
        }
      }
      const float n = static_cast<float>(taps_x * taps_y);
      const float a = acc.a / n * opacity;
      if (a <= 0) continue;
      Color& d = pixels_[static_cast<size_t>(y * width_ + x)];
      const float k = 1 - a;
      // The colour already carries its alpha, so only opacity is applied here; multiplying by `a`
      // would darken soft edges.
      d.r = acc.r / n * opacity + d.r * k;
      d.g = acc.g / n * opacity + d.g * k;
      d.b = acc.b / n * opacity + d.b * k;
      d.a = a + d.a * k;
    }
  }
}

void Canvas::FlipX() {
  for (int y = 0; y < height_; ++y) {
    auto row = pixels_.begin() + y * width_;
    std::reverse(row, row + width_);
  }
}

void Canvas::MapColors(const std::function<Color(Color)>& fn) {
  for (Color& p : pixels_) {
    if (p.a <= 0) continue;
    // The callback gets and returns straight colour. Its alpha is stored as well, so it must pass
    // alpha through to leave transparency alone.
    Color c = fn({p.r / p.a, p.g / p.a, p.b / p.a, p.a});
    p = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
  }
}

Color Canvas::Get(int x, int y) const {
  const Color& p = pixels_[static_cast<size_t>(y * width_ + x)];
  // Avoids dividing by zero on a clear pixel.
  if (p.a <= 0) return {0, 0, 0, 0};
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<uint8_t> Canvas::ToRgba8() const {
  // Starts as zeros, so the pixels skipped below come out as transparent black.
  std::vector<uint8_t> out(pixels_.size() * 4);
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Color& p = pixels_[i];
    // Nearly transparent fringes become fully clear so collision outlines stay tight.
    if (p.a < 1.0f / 255.0f) continue;
    out[i * 4 + 0] = byte(p.r / p.a);
    out[i * 4 + 1] = byte(p.g / p.a);
    out[i * 4 + 2] = byte(p.b / p.a);
    out[i * 4 + 3] = byte(p.a);
  }
  return out;
}

}  // namespace content
