// The level's backdrop: sky above the surface line, layered ground below, and the strips
// that close the bottom of the field.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/content/generator/cartoon.h"
#include "game/content/generator/noise.h"
#include "game/content/generator/picture_set.h"

namespace content {
namespace {

namespace pal = palette;

// 24 world units: the view of the widest screen (1720x720, 23.9 units). The scenery is laid
// out for the 17.78 units of a 16:9 view, centred; sky, ground and rock run on to the sides.
constexpr int kWidth = 2400;
constexpr float kLayoutWidth = 1778;
// The 10 units of a 16:9 view's height, and what a 4:3 screen shows more above and below
// (its view keeps the 16:9 width and is 13.33 units tall): more sky, and more rock under the
// strip that closes the field.
constexpr int kLayoutHeight = 1000;
constexpr int kTallMargin = 170;
constexpr int kFullHeight = kLayoutHeight + 2 * kTallMargin;
constexpr int kStripHeight = 140;  // the strip's part a 16:9 view shows
constexpr float kSurface = 220;    // the ground line, 2.8 units above the centre

// Where a point at `share` of the 16:9 layout's width lies on a canvas of any width.
float LayoutX(const Canvas& c, float share) {
  return static_cast<float>(c.width()) / 2 + (share - 0.5f) * kLayoutWidth;
}

// How many of a scattered detail a canvas gets: as many per pixel as the 16:9 layout has.
int Scattered(const Canvas& c, int in_layout) {
  return static_cast<int>(std::lround(static_cast<float>(in_layout * c.width()) / kLayoutWidth));
}

void DrawCloud(Canvas& c, Vec2 at, float size) {
  const Shape cloud = Union({Ellipse(at, size * 1.1f, size * 0.45f),
                             Circle(at + Vec2{-size * 0.45f, -size * 0.25f}, size * 0.45f),
                             Circle(at + Vec2{size * 0.15f, -size * 0.45f}, size * 0.6f),
                             Circle(at + Vec2{size * 0.7f, -size * 0.15f}, size * 0.4f)});
  c.Fill(cloud, Vertical(at.y - size, pal::kCloud, at.y + size * 0.45f, pal::kCloudShade));
  c.Fill(Subtract(cloud, Translate(cloud, {0, -size * 0.12f})), Hex(0xb5d3ea), 0.7f);
}

void DrawSky(Canvas& c, float bottom) {
  const auto w = static_cast<float>(c.width());
  c.Fill(RoundRect({0, 0, w, bottom}, 0),
         LinearGradient({0, 0}, {0, bottom},
                        {{0, pal::kSkyTop}, {0.6f, pal::kSkyMid}, {1, pal::kSkyHorizon}}));
  // Sun with a soft glow and rays.
  const Vec2 sun{LayoutX(c, 0.86f), bottom * 0.3f};
  c.FillSoft(Circle(sun, 70), Solid(Hex(0xfff6c0)), 50, 0.55f);
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * kPi / 6;
    c.Fill(Polygon({Polar(sun, 58, a - 0.1f), Polar(sun, 100, a), Polar(sun, 58, a + 0.1f)}),
           Hex(0xffe98f), 0.6f);
  }
  c.Fill(Grow(Circle(sun, 44), 4), Hex(0xffc94a));
  c.Fill(Circle(sun, 44), Radial(sun + Vec2{-12, -12}, 60, Hex(0xfffbe0), pal::kSun));
  DrawCloud(c, {LayoutX(c, 0.12f), bottom * 0.32f}, 60);
  DrawCloud(c, {LayoutX(c, 0.42f), bottom * 0.22f}, 44);
  DrawCloud(c, {LayoutX(c, 0.63f), bottom * 0.42f}, 52);
  // Two more that only the wider screens show.
  DrawCloud(c, {LayoutX(c, -0.14f), bottom * 0.45f}, 46);
  DrawCloud(c, {LayoutX(c, 1.12f), bottom * 0.28f}, 40);
  // Rolling hills on the horizon, then a line of bushes.
  c.Fill(Below(
             [bottom](float x) {
               return bottom - 70 + 22 * std::sin(x / 160.0f) + 12 * std::sin(x / 57.0f + 1);
             },
             {0, bottom - 110, w, bottom}),
         Vertical(bottom - 110, pal::kHillFar, bottom, Hex(0x86b98a)));
  c.Fill(Below(
             [bottom](float x) {
               return bottom - 34 + 14 * std::sin(x / 110.0f + 2) + 6 * std::sin(x / 31.0f);
             },
             {0, bottom - 60, w, bottom}),
         Vertical(bottom - 60, pal::kHillNear, bottom, Hex(0x5e9e4a)));
  // A little mine head-frame on the far hill for a touch of story.
  const float mx = LayoutX(c, 0.25f);
  const float my = bottom - 58;
  for (float dx : {-16.0f, 16.0f})
    c.Fill(Capsule({mx + dx, my}, {mx + dx * 0.3f, my - 46}, 2.5f), Hex(0x6d5a4a), 0.8f);
  c.Fill(Capsule({mx - 18, my - 30}, {mx + 18, my - 30}, 2), Hex(0x6d5a4a), 0.8f);
  c.Fill(Circle({mx, my - 48}, 7), Hex(0x6d5a4a), 0.8f);
}

float StratumLine(int index, float x) {
  const auto i = static_cast<float>(index);
  return 14 * std::sin(x / (120 + 30 * i) + i * 1.7f) + 7 * std::sin(x / (43 + 9 * i) + i);
}

void DrawGround(Canvas& c, float top) {
  const auto w = static_cast<float>(c.width());
  const auto h = static_cast<float>(c.height());
  // The strata span the ground of the 16:9 layout; a taller picture's extra rows below are the
  // deepest stratum.
  const float depth = std::min(h - top, static_cast<float>(kLayoutHeight) - kSurface);
  // Strata from the ochre topsoil down to dark earth.
  for (int i = 0; i < 5; ++i) {
    const float y = top + depth * static_cast<float>(i) / 5.0f + (i == 0 ? 0 : 0);
    const Color col = pal::kStrata[i];
    const float y_next = top + depth * static_cast<float>(i + 1) / 5.0f;
    const Shape layer =
        i == 0 ? RoundRect({0, top, w, h}, 0)
               : Below([i, y](float x) { return y + StratumLine(i, x); }, {0, y - 30, w, h});
    c.Fill(layer, Vertical(y, Shade(col, 0.06f), y_next, Shade(col, -0.12f)));
    if (i > 0) {
      // A darker seam along the top of each layer.
      c.Fill(Intersect(layer, Below([i, y](float x) { return y + 10 + StratumLine(i, x); },
                                    {0, y - 30, w, h}, false)),
             Shade(col, -0.25f), 0.6f);
    }
  }
  const Shape all = RoundRect({0, top, w, h}, 0);
  c.Modulate(all, [](Vec2 p) { return (Fbm(p.x / 26, p.y / 18, 4, 17) - 0.5f) * 0.22f; });
  // Pebbles and little stones embedded in the earth.
  Rng rng(2024);
  for (int i = 0; i < Scattered(c, 150); ++i) {
    const Vec2 p{rng.Range(0, w), rng.Range(top + 40, h - 10)};
    const float r = rng.Range(3, 11);
    const Shape pebble = Polygon(cartoon::LumpyOutline(p, r * 1.3f, r, 5, 0.2f, rng.Next()));
    const float fade = 1 - 0.5f * (p.y - top) / depth;
    c.Fill(Grow(pebble, 1.5f), pal::kInkSoft, 0.5f * fade);
    c.Fill(pebble, Vertical(p.y - r, pal::kPebble.light, p.y + r, pal::kPebble.dark), 0.85f * fade);
  }
  // Tiny specks catch the light like grains of gold.
  for (int i = 0; i < Scattered(c, 90); ++i) {
    const Vec2 p{rng.Range(0, w), rng.Range(top + 30, h)};
    c.Fill(Circle(p, rng.Range(1.0f, 2.2f)), Hex(0xf6c760), 0.7f);
  }
  // Roots hanging from the grass.
  for (int i = 0; i < Scattered(c, 9); ++i) {
    const float x = rng.Range(40, w - 40);
    Path root;
    root.MoveTo({x, top + 4})
        .CubicTo({x + rng.Range(-30, 30), top + 30}, {x + rng.Range(-40, 40), top + 50},
                 {x + rng.Range(-30, 30), top + rng.Range(60, 95)});
    c.Fill(root.Stroke(2.4f), Hex(0x6b4226), 0.75f);
  }
  // Darker towards the depths, so the field reads as going down.
  c.Fill(all, Vertical(top, Hex(0x000000, 0), top + depth, Hex(0x1a0c05, 0.35f)));
  // Grass lip with tufts.
  const Shape grass = Intersect(
      RoundRect({0, top - 20, w, top + 40}, 0),
      Below([top](float x) { return top + 16 + 5 * std::sin(x / 23.0f) + 4 * std::sin(x / 9.0f); },
            {0, top - 20, w, top + 40}, false));
  const Shape lip =
      Intersect(grass, Below([top](float x) { return top - 6 + 4 * std::sin(x / 37.0f); },
                             {0, top - 20, w, top + 40}));
  c.Fill(Translate(lip, {0, 5}), Hex(0x2d5d1b), 0.55f);
  c.Fill(lip, Vertical(top - 6, pal::kGrass.light, top + 22, pal::kGrass.dark));
  std::vector<Shape> tufts;
  for (float x = 4; x < w; x += 14) {
    const float hgt = 9 + 6 * ValueNoise(x / 17, 3, 5);
    tufts.push_back(Polygon({{x - 6, top - 2}, {x + 1, top - 2 - hgt}, {x + 6, top - 2}}));
  }
  c.Fill(Union(tufts), pal::kGrass.base);
  c.Fill(RoundRect({0, top - 8, w, top - 4}, 2), pal::kGrass.light, 0.6f);
}

// The strip closing the bottom of the field: jagged bedrock with a theme of details.
enum class Bottom { kBedrock, kCrystals, kRoots, kLava };

void DrawBottom(Canvas& c, Bottom kind) {
  const auto w = static_cast<float>(c.width());
  // The details keep to the strip a 16:9 view shows; below it the rock goes on plain.
  const auto h = static_cast<float>(std::min(c.height(), kStripHeight));
  const auto full = static_cast<float>(c.height());
  const auto seed = static_cast<uint32_t>(kind) * 31u + 7u;
  auto edge = [seed](float x) {
    return 34 + 14 * std::sin(x / 70.0f + static_cast<float>(seed)) +
           12 * (ValueNoise(x / 24, 0, seed) - 0.5f) * 2;
  };
  const Shape rock = Below(edge, {0, 0, w, full});
  const pal::Tone tone = kind == Bottom::kLava
                             ? pal::Tone{Hex(0x6a4a48), Hex(0x3f2c2c), Hex(0x241818)}
                             : pal::kBedrock;
  c.Fill(Translate(rock, {0, -6}), pal::kInk);
  c.Fill(rock, Vertical(20, tone.light, h, tone.dark));
  c.Modulate(rock, [seed](Vec2 p) { return (Fbm(p.x / 20, p.y / 14, 4, seed) - 0.5f) * 0.4f; });
  Rng rng(seed);
  // Chunky boulders along the strip.
  for (int i = 0; i < Scattered(c, 26); ++i) {
    const Vec2 p{rng.Range(0, w), rng.Range(60, h - 10)};
    const float r = rng.Range(12, 26);
    const Shape b = Grow(Polygon(cartoon::LumpyOutline(p, r * 1.4f, r, 6, 0.15f, rng.Next())), 2);
    c.Fill(Grow(b, 2), pal::kInk, 0.6f);
    c.Fill(b, Vertical(p.y - r, tone.light, p.y + r, tone.base));
    c.Fill(Subtract(b, Translate(b, {-4, -6})), tone.dark, 0.7f);
  }
  switch (kind) {
    case Bottom::kBedrock:
      for (int i = 0; i < Scattered(c, 14); ++i) {
        const float x = rng.Range(0, w);
        c.Fill(Polyline({{x, 50}, {x + rng.Range(-20, 20), 80}, {x + rng.Range(-30, 30), h}}, 1.5f),
               tone.dark, 0.8f);
      }
      break;
    case Bottom::kCrystals: {
      const pal::Tone gems[3] = {pal::kCrystal, pal::kViolet, pal::kGreen};
      const int crystals = Scattered(c, 11);
      for (int i = 0; i < crystals; ++i) {
        const float x = 60 + static_cast<float>(i) * (w - 120) / static_cast<float>(crystals - 1) +
                        rng.Range(-30, 30);
        const float base_y = edge(x) + 40;
        const pal::Tone& g = gems[i % 3];
        for (int k = -1; k <= 1; ++k) {
          const float tilt = static_cast<float>(k) * 0.45f + rng.Range(-0.1f, 0.1f);
          const float len = (k == 0 ? 44.0f : 30.0f) * rng.Range(0.85f, 1.05f);
          const Vec2 root{x + static_cast<float>(k) * 9, base_y};
          const Vec2 dir{std::sin(tilt), -std::cos(tilt)};
          const Vec2 side{-dir.y * 8, dir.x * 8};
          const Vec2 tip = root + dir * len;
          const Shape shard = Polygon({root - side, root - side + dir * (len * 0.75f), tip,
                                       root + side + dir * (len * 0.75f), root + side});
          c.FillSoft(shard, Solid(g.light), 8, 0.25f);
          c.Fill(Grow(shard, 2), pal::kInk);
          c.Fill(shard, g.base);
          c.Fill(Polygon({root, root + dir * (len * 0.75f), tip, root + side + dir * (len * 0.75f),
                          root + side}),
                 g.dark, 0.8f);
          c.Fill(Polyline({root - side * 0.5f + dir * 6, root - side * 0.5f + dir * (len * 0.7f)},
                          1.5f),
                 g.light, 0.9f);
        }
      }
      break;
    }
    case Bottom::kRoots:
      for (int i = 0; i < Scattered(c, 12); ++i) {
        const float x = rng.Range(0, w);
        Path root;
        root.MoveTo({x, 0}).CubicTo({x + rng.Range(-60, 60), 40}, {x + rng.Range(-60, 60), 70},
                                    {x + rng.Range(-80, 80), h * 0.8f});
        c.Fill(root.Stroke(5), pal::kInk, 0.8f);
        c.Fill(root.Stroke(3), Hex(0x8a5a34));
      }
      // A fossil shell half buried in the rock.
      for (const float fx : {LayoutX(c, 0.3f), LayoutX(c, 0.72f)}) {
        const Vec2 at{fx, 92};
        c.Fill(Grow(Circle(at, 22), 2), pal::kInk);
        c.Fill(Circle(at, 22), Hex(0xcdbb9a));
        Path spiral;
        for (int k = 0; k < 60; ++k) {
          const float t = static_cast<float>(k) / 59;
          spiral.LineTo(Polar(at, 20 * (1 - t * 0.9f), t * 4 * kPi));
        }
        c.Fill(spiral.Stroke(1.6f), Hex(0x8a7656));
      }
      break;
    case Bottom::kLava: {
      for (int i = 0; i < Scattered(c, 10); ++i) {
        const float x = rng.Range(0, w);
        const Shape crack = Polyline({{x, 60},
                                      {x + rng.Range(-30, 30), 90},
                                      {x + rng.Range(-40, 40), 120},
                                      {x + rng.Range(-40, 40), h}},
                                     3);
        c.FillSoft(crack, Solid(Hex(0xff7a1a)), 10, 0.6f);
        c.Fill(crack, Hex(0xffd24a));
      }
      c.Fill(RoundRect({0, h - 26, w, h}, 0),
             Vertical(h - 26, Hex(0xff5a1a, 0), h, Hex(0xff8a2a, 0.9f)));
      break;
    }
  }
}

}  // namespace

void AddBackgroundPictures(PictureSet& set) {
  const std::string fam = "backgrounds";
  set.Add(fam, "background_level", kWidth, kFullHeight, kPivotCentre, [](Canvas& c) {
    const float margin = static_cast<float>(std::max(c.height() - kLayoutHeight, 0)) / 2;
    DrawSky(c, margin + kSurface + 10);
    DrawGround(c, margin + kSurface);
  });
  set.Add(fam, "background_sky", kWidth, static_cast<int>(kSurface) + 10, kPivotBottom,
          [](Canvas& c) { DrawSky(c, static_cast<float>(c.height())); });
  set.Add(fam, "background_underground", kWidth, kFullHeight - static_cast<int>(kSurface) + 30,
          kPivotBottom, [](Canvas& c) { DrawGround(c, 30); });
  const std::pair<const char*, Bottom> bottoms[] = {{"bottom_bedrock", Bottom::kBedrock},
                                                    {"bottom_crystals", Bottom::kCrystals},
                                                    {"bottom_roots", Bottom::kRoots},
                                                    {"bottom_lava", Bottom::kLava}};
  for (const auto& [name, kind] : bottoms) {
    set.Add(fam, name, kWidth, kStripHeight + kTallMargin, kPivotTop,
            [kind = kind](Canvas& c) { DrawBottom(c, kind); });
  }
}

}  // namespace content
