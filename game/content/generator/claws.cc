// The six claw looks, each open (full) and half closed. The pivot is the top centre, where
// the rope ties on.

#include <cmath>
#include <string>
#include <vector>

#include "game/content/generator/cartoon.h"
#include "game/content/generator/picture_set.h"

namespace content {
namespace {

using cartoon::Frame;
namespace pal = palette;

struct ClawLook {
  pal::Tone frame;  // shackle and hub
  pal::Tone prong;
  pal::Tone tip;
  bool gem = false;  // a jewel set in the hub
  pal::Tone gem_tone = pal::kRuby;
  bool faceted = false;  // crystal: sharp inner facets
  bool scaled = false;   // dragon: scales and spikes
  bool rivets = false;
};

// One prong as a chain of tapered segments along a curve, from the hinge to the tip.
Shape Prong(const Frame& f, float side, float closing) {
  const Vec2 hinge{50 + side * 10, 30};
  Path p;
  p.MoveTo(hinge).CubicTo({50 + side * 34, 36}, {50 + side * 40, 62}, {50 + side * 24, 86});
  const float turn = side * closing;
  std::vector<Shape> parts;
  const auto& pts = p.points();
  const size_t n = pts.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    const float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
    const float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
    const Vec2 a = hinge + Rotate(pts[i] - hinge, turn);
    const Vec2 b = hinge + Rotate(pts[i + 1] - hinge, turn);
    parts.push_back(
        TaperedCapsule(f.P(a.x, a.y), f.P(b.x, b.y), f.L(6.5f - 5.2f * t0), f.L(6.5f - 5.2f * t1)));
  }
  return Union(parts);
}

void DrawClaw(Canvas& c, const ClawLook& look, float closing) {
  // The design is 100 units wide inside a 120-unit canvas, leaving room for open prongs.
  const float scale = static_cast<float>(c.width()) / 120.0f;
  const Frame f{{10 * scale, 0}, scale};
  const float rim = std::max(1.5f, f.L(2.6f));
  for (float side : {-1.0f, 1.0f}) {
    const Shape prong = Prong(f, side, closing);
    cartoon::Rim(c, prong, rim);
    cartoon::Body(c, prong, look.prong);
    cartoon::CelShadow(c, prong, look.prong.dark, f.L(3), 0.7f);
    // Tip in its own material (a steel edge, a talon).
    const Vec2 hinge = f.P(50 + side * 10, 30);
    const Vec2 tip = hinge + Rotate(f.P(50 + side * 24, 86) - hinge, side * closing);
    c.Fill(Intersect(prong, Circle(tip, f.L(10))),
           Radial(tip + Vec2{0, -f.L(6)}, f.L(12), look.tip.light, look.tip.dark));
    if (look.faceted)
      c.Fill(Intersect(prong, Grow(Prong(f, side * 0.98f, closing), -f.L(3))), look.prong.light,
             0.5f);
    if (look.scaled) {
      for (int i = 0; i < 3; ++i) {
        const float t = 0.25f + 0.2f * static_cast<float>(i);
        const Vec2 at =
            hinge + Rotate(Lerp(f.P(50 + side * 34, 40), f.P(50 + side * 30, 76), t) - hinge,
                           side * closing);
        Path arc;
        arc.ArcTo(at, f.L(3.5f), 0.2f * kPi, 0.8f * kPi);
        c.Fill(Intersect(arc.Stroke(f.L(0.7f)), prong), look.prong.dark);
      }
      // A spike on the outer curve.
      auto R = [&](Vec2 p) { return hinge + Rotate(p - hinge, side * closing); };
      const Shape spike = Polygon(
          {R(f.P(50 + side * 33, 40)), R(f.P(50 + side * 46, 38)), R(f.P(50 + side * 37, 50))});
      cartoon::Rim(c, spike, rim * 0.7f);
      c.Fill(spike, look.tip.base);
    }
  }
  // Shackle ring the rope ties to.
  const Shape ring = Subtract(Circle(f.P(50, 9), f.L(7.5f)), Circle(f.P(50, 9), f.L(3.5f)));
  cartoon::Rim(c, ring, rim);
  cartoon::Body(c, ring, look.frame);
  // Hub: a rounded block with the hinge bolts.
  const Shape hub =
      Union(RoundRect({f.P(32, 0).x, f.P(0, 17).y, f.P(68, 0).x, f.P(0, 38).y}, f.L(7)),
            Polygon({f.P(40, 17), f.P(60, 17), f.P(54, 12), f.P(46, 12)}));
  cartoon::Rim(c, hub, rim);
  cartoon::Body(c, hub, look.frame);
  cartoon::CelShadow(c, hub, look.frame.dark, f.L(4), 0.6f);
  for (float x : {38.0f, 62.0f}) {
    c.Fill(Grow(Circle(f.P(x, 30), f.L(3)), rim * 0.6f), pal::kInk);
    c.Fill(Circle(f.P(x, 30), f.L(3)), look.frame.light);
  }
  if (look.rivets) {
    for (float x : {44.0f, 50.0f, 56.0f}) c.Fill(Circle(f.P(x, 21.5f), f.L(1.3f)), look.frame.dark);
  }
  if (look.gem) {
    const Shape gem = Polygon({f.P(50, 21), f.P(56, 27), f.P(50, 35), f.P(44, 27)});
    cartoon::Rim(c, gem, rim * 0.7f);
    c.Fill(gem, Radial(f.P(48, 25), f.L(10), look.gem_tone.light, look.gem_tone.dark));
    c.Fill(Polygon({f.P(50, 22.5f), f.P(53, 26), f.P(48, 27)}), pal::kWhite, 0.8f);
  }
  cartoon::Gloss(c, hub, f.P(42, 21), f.L(7), f.L(1.8f), 0.7f);
  if (look.faceted) {
    c.Fill(cartoon::Twinkle(f.P(70, 56), f.L(7), f.L(1.5f)), pal::kWhite, 0.9f);
    c.Fill(cartoon::Twinkle(f.P(28, 44), f.L(5), f.L(1.2f)), pal::kWhite, 0.9f);
  }
}

}  // namespace

void AddClawPictures(PictureSet& set) {
  const pal::Tone dark_steel{Hex(0x8a8f9c), Hex(0x4f5563), Hex(0x2c3039)};
  const pal::Tone steel = pal::kIron;
  const ClawLook looks[6] = {
      {pal::kIron, pal::kIron, steel},  // claw1: iron
      {pal::kCopper, pal::kCopper, pal::kGold, false, pal::kRuby, false, false,
       true},                                                  // claw2: copper
      {pal::kGold, pal::kGold, pal::kGold, true, pal::kRuby},  // claw3: gold
      {pal::kCrystal, pal::kCrystal, pal::Tone{pal::kWhite, Hex(0xbff0ff), pal::kCrystal.base},
       true, pal::kCrystal, true},                             // claw4: crystal
      {dark_steel, pal::kRuby, pal::kGold, true, pal::kRuby},  // claw5: ruby
      {pal::kEmerald, pal::kEmerald, pal::kBone, true, pal::kYellow, false, true},  // claw6: dragon
  };
  for (int i = 0; i < 6; ++i) {
    const std::string base = "claw" + std::to_string(i + 1);
    const ClawLook look = looks[i];
    set.Add("claws", base + "_full", 96, 80, kPivotTop,
            [look](Canvas& c) { DrawClaw(c, look, -0.32f); });
    set.Add("claws", base + "_half", 96, 80, kPivotTop,
            [look](Canvas& c) { DrawClaw(c, look, 0.18f); });
  }
}

}  // namespace content
