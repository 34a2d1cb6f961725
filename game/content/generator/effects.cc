// Effects: the bomb's explosion, birds in the sky and small particles.

#include <cmath>
#include <string>
#include <vector>

#include "game/content/generator/cartoon.h"
#include "game/content/generator/noise.h"
#include "game/content/generator/picture_set.h"

namespace content {
namespace {

using cartoon::Frame;
namespace pal = palette;

// t runs 0..1 over the explosion: a white flash, a swelling fireball, then drifting smoke.
void DrawExplosion(Canvas& c, float t) {
  const Frame f = Frame::Fit(c);
  const Vec2 centre = f.P(50, 52);
  const float rim = std::max(2.0f, f.L(1.5f));
  // Fast at first, then slowing: t = 0.5 already gives about 0.82.
  const float grow = 1 - std::pow(1 - t, 2.5f);
  // Each frame is a separate call, so the fixed seed is what keeps puffs and sparks at the same
  // angles from frame to frame. The puffs draw first; changing how many numbers they take would
  // move every spark.
  Rng rng(42);
  // Smoke puffs ring the blast and fade out last.
  const float smoke_alpha = t < 0.15f ? t / 0.15f : 1 - SmoothStep(0.6f, 1.0f, t);
  std::vector<Shape> puffs;
  for (int i = 0; i < 9; ++i) {
    const float a = static_cast<float>(i) * 2 * kPi / 9 + rng.Range(-0.2f, 0.2f);
    // The ring widens from 16 to 38 units, before the random factor.
    const float d = f.L(16 + 22 * grow) * rng.Range(0.8f, 1.1f);
    // The puffs rise with time, since a smaller y is higher up.
    puffs.push_back(Circle(Polar(centre, d, a) + Vec2{0, -f.L(8) * t},
                           f.L(10 + 12 * grow) * rng.Range(0.8f, 1.2f)));
  }
  const Shape smoke = Union(puffs);
  const Color smoke_color = Mix(Hex(0x8a7060), Hex(0x6a625c), t);
  // Growing the union rather than each puff gives one ink rim around the whole cloud, with no
  // lines inside it.
  c.Fill(Grow(smoke, rim), pal::kInk, smoke_alpha * 0.7f);
  c.Fill(smoke,
         Radial(centre + Vec2{-f.L(10), -f.L(14)}, f.L(60), Shade(smoke_color, 0.35f), smoke_color),
         smoke_alpha);
  // Fireball: lumpy layers from red outside to white-hot inside, shrinking as it burns out.
  const float fire = t < 0.65f ? 1 - t * 0.6f : std::max(0.0f, 1 - (t - 0.65f) / 0.3f) * 0.6f;
  // `fire` falls from 1 to about 0.6 at t = 0.65, then to 0 at t = 0.95. The faint remainder is
  // not drawn.
  if (fire > 0.02f) {
    const float r = f.L(14 + 26 * grow) * (0.5f + 0.5f * fire);
    const Color layers[4] = {Hex(0xd8301c), Hex(0xff7a1a), Hex(0xffc93a), Hex(0xfff6c8)};
    for (int k = 0; k < 4; ++k) {
      // The layers take 1, 0.78, 0.56 and 0.34 of the radius. The white core is also scaled by
      // `fire`, so it shrinks faster than the rest.
      const float rk = r * (1 - 0.22f * static_cast<float>(k)) * (k == 3 ? fire : 1);
      // The seed moves on with each eighth of t, so the lumps change between frames: the first
      // frame uses seeds 7 to 10, the next 8 to 11.
      const Shape ball = Polygon(cartoon::LumpyOutline(
          centre, rk, rk, 9, 0.16f, 7 + static_cast<uint64_t>(k) + static_cast<uint64_t>(t * 8)));
      // Only the outermost layer gets a rim, painted before its own fill.
      if (k == 0) c.Fill(Grow(ball, rim), pal::kInk, std::min(1.0f, fire * 1.5f));
      c.Fill(ball, layers[k], std::min(1.0f, fire * 1.5f));
    }
  }
  // Sparks and flying debris.
  if (t > 0.05f && t < 0.85f) {
    for (int i = 0; i < 10; ++i) {
      const float a = rng.Range(0, 2 * kPi);
      const float d = f.L(20 + 30 * grow) * rng.Range(0.9f, 1.2f);
      const Vec2 p = Polar(centre, d, a);
      if (i % 2 == 0) {
        c.Fill(Star(p, f.L(4.5f) * (1 - t), f.L(2) * (1 - t), 4, a), Hex(0xffe27a));
      } else {
        // Seeded by index alone, so a chip keeps its lumps as it flies.
        const Shape chip =
            Polygon(cartoon::LumpyOutline(p, f.L(2.5f), f.L(2), 4, 0.3f, static_cast<uint64_t>(i)));
        c.Fill(Grow(chip, rim * 0.6f), pal::kInk);
        c.Fill(chip, pal::kRock.base);
      }
    }
  }
  // The flash goes on top of everything. It grows from 12 units towards 30 while its opacity drops
  // from 1 to 0, reaching half at t = 0.1.
  if (t < 0.2f)
    c.FillSoft(Circle(centre, f.L(30 * (0.4f + t * 3))), Solid(pal::kWhite), f.L(10), 1 - t / 0.2f);
}

// A round little bird flying right; `wing` in -1 (down) .. 1 (up).
void DrawBird(Canvas& c, float wing) {
  const Frame f = Frame::Fit(c);
  const float rim = std::max(1.5f, f.L(2.2f));
  const pal::Tone feathers{Hex(0xff9a7a), Hex(0xe8503a), Hex(0xa02a1e)};
  // Both wings turn about the same root, by 1.1 radians per unit of lift; the circle halfway along
  // thickens the middle.
  auto wing_shape = [&](float lift, float scale) {
    const Vec2 root = f.P(44, 42);
    const Vec2 tip = root + Rotate(Vec2{-f.L(22) * scale, 0}, -lift * 1.1f);
    return Union(TaperedCapsule(root, tip, f.L(8) * scale, f.L(4) * scale),
                 Circle(Lerp(root, tip, 0.5f), f.L(7) * scale));
  };
  // Painted before the body, which then hides its root. The smaller size and altered lift keep it
  // from simply repeating the near wing.
  const Shape far = wing_shape(wing * 0.9f + 0.2f, 0.8f);
  cartoon::Rim(c, far, rim);
  c.Fill(far, feathers.dark);
  const Shape tail = Polygon({f.P(24, 40), f.P(6, 32), f.P(10, 44), f.P(6, 54), f.P(26, 48)});
  cartoon::Rim(c, tail, rim);
  c.Fill(tail, feathers.dark);
  // Head and body are merged before the rim is painted, so no ink line separates them.
  const Shape body =
      SmoothUnion(Ellipse(f.P(44, 46), f.L(22), f.L(16)), Circle(f.P(64, 38), f.L(13)), f.L(8));
  cartoon::Rim(c, body, rim);
  cartoon::Body(c, body, feathers);
  c.Fill(Intersect(Ellipse(f.P(50, 56), f.L(16), f.L(8)), body), Hex(0xffe0b0));
  const Shape beak = Polygon({f.P(74, 34), f.P(88, 40), f.P(74, 44)});
  cartoon::Rim(c, beak, rim * 0.8f);
  c.Fill(beak, pal::kYellow.base);
  c.Fill(Circle(f.P(68, 34), f.L(3.4f)), pal::kInk);
  c.Fill(Circle(f.P(69, 33), f.L(1.2f)), pal::kWhite);
  // Comes after the body so that the wing lies across it.
  const Shape near = wing_shape(wing, 1.0f);
  cartoon::Rim(c, near, rim);
  cartoon::Body(c, near, feathers);
  cartoon::Gloss(c, body, f.P(40, 36), f.L(8), f.L(3), 0.5f);
}

void DrawSparkle(Canvas& c) {
  const Frame f = Frame::Fit(c);
  c.FillSoft(Circle(f.P(50, 50), f.L(14)), Solid(Hex(0xfff3a0)), f.L(14), 0.7f);
  c.Fill(cartoon::Twinkle(f.P(50, 50), f.L(46), f.L(7)), Hex(0xffe27a));
  c.Fill(cartoon::Twinkle(f.P(50, 50), f.L(34), f.L(4.5f)), pal::kWhite);
  // Turned by 45 degrees, the small star puts its arms between the long ones.
  c.Fill(Transform(cartoon::Twinkle(f.P(50, 50), f.L(22), f.L(3)),
                   Affine::RotateAbout(f.P(50, 50), kPi / 4)),
         pal::kWhite, 0.9f);
}

}  // namespace

void AddEffectPictures(PictureSet& set) {
  const std::string fam = "effects";
  constexpr int kExplosionFrames = 8;
  std::vector<std::string> frames;
  for (int i = 0; i < kExplosionFrames; ++i) {
    const std::string name = "explosion_" + std::to_string(i);
    frames.push_back(name);
    // Stops at 0.9, where roughly 16% of the smoke is left; at t = 1 nothing would be painted and
    // the last frame would be empty.
    const float t = 0.9f * static_cast<float>(i) / static_cast<float>(kExplosionFrames - 1);
    set.Add(fam, name, 256, 256, kPivotCentre, [t](Canvas& c) { DrawExplosion(c, t); });
  }
  set.AddAnimation("explosion", frames, 16, false);
  // The list is reused, so the explosion names must go before the bird's are added.
  frames.clear();
  // The middle position comes twice, so the wing passes through it on the way down and again on
  // the way back.
  const float wings[4] = {1.0f, 0.2f, -0.8f, 0.2f};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "bird_" + std::to_string(i);
    frames.push_back(name);
    set.Add(fam, name, 80, 64, kPivotCentre, [w = wings[i]](Canvas& c) { DrawBird(c, w); });
  }
  set.AddAnimation("bird_fly", frames, 10, true);
  set.Add(fam, "sparkle", 64, 64, kPivotCentre, DrawSparkle);
  set.Add(fam, "particle_dust", 32, 32, kPivotCentre, [](Canvas& c) {
    // Radius 8 plus softness 7 ends at 15, inside the 16 pixels to the border, so the fade is not
    // clipped.
    c.FillSoft(Circle({16, 16}, 8), Solid(Hex(0xd9c1a0)), 7, 0.9f);
  });
  set.Add(fam, "particle_spark", 32, 32, kPivotCentre, [](Canvas& c) {
    c.FillSoft(Circle({16, 16}, 4), Solid(Hex(0xffc93a)), 5, 0.9f);
    c.Fill(Circle({16, 16}, 3.5f), Hex(0xfff6c8));
  });
}

}  // namespace content
