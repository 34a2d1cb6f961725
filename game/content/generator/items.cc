// Power-up pictures: the shop icons and the smaller round item-bar badges.

#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "game/content/generator/cartoon.h"
#include "game/content/generator/picture_set.h"
#include "game/content/generator/text.h"

namespace content {
namespace {

using cartoon::Frame;
namespace pal = palette;
using IconFn = std::function<void(Canvas&, const Frame&)>;

// Outline width for the item drawings: 3 frame units, with a floor of 1.5 so the ink stays visible
// when Badge hands the same drawing a smaller frame.
float Rim(const Frame& f) { return std::max(1.5f, f.L(3.0f)); }

// Painted from the back forwards: a soft glow, an orange star, then a paler star at 0.6 of the
// size, turned slightly so its points don't line up with the ones behind.
void Spark(Canvas& c, const Frame& f, Vec2 at, float size) {
  c.FillSoft(Circle(f.P(at.x, at.y), f.L(size * 0.5f)), Solid(Hex(0xffd24a)), f.L(size * 0.5f),
             0.8f);
  c.Fill(Star(f.P(at.x, at.y), f.L(size), f.L(size * 0.45f), 8), Hex(0xff8a1a));
  c.Fill(Star(f.P(at.x, at.y), f.L(size * 0.6f), f.L(size * 0.3f), 8, 0.2f), Hex(0xfff3a0));
}

void Dynamite(Canvas& c, const Frame& f) {
  const float rim = Rim(f);
  Path fuse;
  fuse.MoveTo(f.P(52, 30)).CubicTo(f.P(54, 16), f.P(70, 20), f.P(72, 10));
  // The fuse is stroked twice along one path. The first stroke is wider by the rim, so what still
  // shows beside the second becomes the outline.
  c.Fill(fuse.Stroke(f.L(2.2f) + rim), pal::kInk);
  c.Fill(fuse.Stroke(f.L(2.2f)), Hex(0xd9c7a0));
  const pal::Tone red{Hex(0xff8a78), Hex(0xe0362a), Hex(0x8f1c16)};
  // The middle stick comes last so that it overlaps both outer ones. Tilt is in radians about the
  // bottom centre: x = 30 gives -0.12, x = 70 gives 0.12 and x = 50 gives 0, which fans the tops
  // apart.
  for (const float x : {30.0f, 70.0f, 50.0f}) {
    const float tilt = (x - 50) * 0.006f;
    const Shape stick = Transform(
        RoundRect({f.P(x - 10, 0).x, f.P(0, 30).y, f.P(x + 10, 0).x, f.P(0, 90).y}, f.L(4)),
        Affine::RotateAbout(f.P(50, 90), tilt));
    cartoon::Rim(c, stick, rim);
    c.Fill(stick, LinearGradient(f.P(x - 10, 0), f.P(x + 10, 0),
                                 {{0, red.light}, {0.35f, red.base}, {1, red.dark}}));
    // The strip itself is not tilted, only clipped to the stick, so its lower edge stays level at
    // y = 36. The right stick's top corners have turned to about y = 31.6 and y = 34, which makes
    // its strip narrower on the outer side.
    c.Fill(Intersect(stick,
                     RoundRect({0, f.P(0, 30).y, static_cast<float>(c.width()), f.P(0, 36).y}, 0)),
           Hex(0xf2e2c0));
  }
  // Drawn after the sticks so that it runs across all three and ties them together.
  const Shape band = RoundRect({f.P(16, 0).x, f.P(0, 56).y, f.P(84, 0).x, f.P(0, 66).y}, f.L(2));
  cartoon::Rim(c, band, rim * 0.8f);
  c.Fill(band, Vertical(f.P(0, 56).y, Hex(0xd9a860), f.P(0, 66).y, Hex(0x8a5a2b)));
  Spark(c, f, {73, 9}, 10);
}

// Works from back to front: the page block lies right of and below the cover, so once the cover is
// painted just a strip from x = 80 to 88 and another from y = 86 to 90 remain in sight.
void RockBook(Canvas& c, const Frame& f) {
  const float rim = Rim(f);
  const Shape pages = RoundRect({f.P(24, 0).x, f.P(0, 18).y, f.P(88, 0).x, f.P(0, 90).y}, f.L(4));
  cartoon::Rim(c, pages, rim);
  c.Fill(pages, Hex(0xfff6e0));
  // Page lines at y = 30, 44, 58 and 72, kept between x = 84 and 87 so they fall on the strip the
  // cover leaves bare.
  for (int i = 0; i < 4; ++i) {
    const float y = 30 + static_cast<float>(i) * 14;
    c.Fill(Capsule(f.P(84, y), f.P(87, y), f.L(0.6f)), Hex(0xc9b48c));
  }
  const Shape cover = RoundRect({f.P(14, 0).x, f.P(0, 12).y, f.P(80, 0).x, f.P(0, 86).y}, f.L(5));
  cartoon::Rim(c, cover, rim);
  const pal::Tone leather{Hex(0x6fb0e0), Hex(0x2f6fae), Hex(0x1b4274)};
  cartoon::Body(c, cover, leather);
  // The spine repeats the cover's left, top and bottom edges; if the cover moves, these numbers
  // must move with it.
  c.Fill(RoundRect({f.P(14, 0).x, f.P(0, 12).y, f.P(24, 0).x, f.P(0, 86).y}, f.L(4)), leather.dark);
  for (const Vec2 corner : {Vec2{76, 16}, Vec2{76, 82}})
    c.Fill(Circle(f.P(corner.x, corner.y), f.L(5)), pal::kGold.base);
  // The emblem: a rock with a gold "x3" shine.
  Shape rock =
      Grow(Polygon({f.P(40, 40), f.P(58, 36), f.P(66, 50), f.P(58, 64), f.P(40, 62), f.P(34, 50)}),
           f.L(3));
  cartoon::Blob(c, rock, pal::kRock, rim * 0.8f);
  c.Fill(Polyline({f.P(50, 42), f.P(47, 52), f.P(54, 58)}, f.L(0.9f)), pal::kRock.dark);
  c.Fill(cartoon::Twinkle(f.P(66, 38), f.L(8), f.L(1.8f)), pal::kGold.light);
  cartoon::Gloss(c, cover, f.P(40, 20), f.L(20), f.L(3), 0.45f);
}

// Legs, bells and knob go down before the body, whose disc then hides their inner ends. A part
// moved after the body would appear to sit in front of the clock.
void Clock(Canvas& c, const Frame& f) {
  const float rim = Rim(f);
  // The sign s mirrors one set of numbers about x = 50: the leg's foot lands at x = 20 for -1 and
  // x = 80 for 1.
  for (float s : {-1.0f, 1.0f}) {
    const Shape leg = Capsule(f.P(50 + s * 22, 80), f.P(50 + s * 30, 92), f.L(3.5f));
    cartoon::Rim(c, leg, rim);
    c.Fill(leg, pal::kGold.dark);
    // A disc cut off below y = 28 gives the dome. The cut is made before the rotation, so the flat
    // edge leans outwards together with the bell.
    const Shape bell =
        Transform(Intersect(Circle(f.P(50 + s * 26, 26), f.L(15)),
                            RoundRect({0, 0, static_cast<float>(c.width()), f.P(0, 28).y}, 0)),
                  Affine::RotateAbout(f.P(50, 55), s * 0.12f));
    cartoon::Rim(c, bell, rim);
    cartoon::Body(c, bell, pal::kGold);
  }
  const Shape knob = RoundRect({f.P(46, 0).x, f.P(0, 8).y, f.P(54, 0).x, f.P(0, 20).y}, f.L(2));
  cartoon::Rim(c, knob, rim);
  c.Fill(knob, pal::kGold.dark);
  const Shape body = Circle(f.P(50, 55), f.L(34));
  cartoon::Blob(c, body, pal::kRuby, rim, false);
  const Shape face = Circle(f.P(50, 55), f.L(26));
  c.Fill(Grow(face, rim * 0.7f), pal::kInk);
  c.Fill(face, Radial(f.P(44, 48), f.L(30), pal::kWhite, Hex(0xf0e6d6)));
  // Twelve marks, 30 degrees apart, all ending at radius 23. Those with i divisible by 3 start at
  // 18 instead of 21 and are thicker, marking the quarters.
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * kPi / 6;
    c.Fill(Capsule(Polar(f.P(50, 55), f.L(i % 3 == 0 ? 18 : 21), a), Polar(f.P(50, 55), f.L(23), a),
                   f.L(i % 3 == 0 ? 1.6f : 0.9f)),
           pal::kInk);
  }
  c.Fill(Capsule(f.P(50, 55), f.P(50, 38), f.L(2.2f)), pal::kInk);
  c.Fill(Capsule(f.P(50, 55), f.P(63, 60), f.L(2.2f)), pal::kInk);
  c.Fill(Circle(f.P(50, 55), f.L(3)), pal::kRuby.base);
  cartoon::Gloss(c, body, f.P(36, 34), f.L(10), f.L(5), 0.7f);
}

void StrengthDrink(Canvas& c, const Frame& f) {
  const float rim = Rim(f);
  // The smooth union rounds the join between bulb and neck, where a plain union would leave sharp
  // corners.
  const Shape flask = SmoothUnion(
      Circle(f.P(50, 62), f.L(30)),
      RoundRect({f.P(40, 0).x, f.P(0, 16).y, f.P(60, 0).x, f.P(0, 40).y}, f.L(3)), f.L(6));
  cartoon::Rim(c, flask, rim);
  c.Fill(flask, Hex(0xe6f4fa));
  // The surface is a sine wave around y = 46, 2.5 units high either way. Both the height and the
  // divisor of x go through f.L, so the wave keeps its proportions at any icon size. Intersecting
  // with the flask keeps the liquid inside the glass.
  const Shape liquid = Intersect(
      flask, Below([&f](float x) { return f.P(0, 46).y + f.L(2.5f) * std::sin(x / f.L(6)); },
                   flask.bounds()));
  c.Fill(liquid, Radial(f.P(42, 56), f.L(40), Hex(0xff7a5a), Hex(0xb01830)));
  for (const Vec2 b : {Vec2{38, 70}, Vec2{60, 78}, Vec2{52, 60}, Vec2{66, 64}})
    c.Stroke(Circle(f.P(b.x, b.y), f.L(2.5f)), f.L(1), Solid(Hex(0xffc0b0)));
  // A lightning bolt for the burst of strength.
  const Shape bolt = Polygon(
      {f.P(54, 48), f.P(40, 68), f.P(50, 68), f.P(44, 84), f.P(62, 62), f.P(52, 62), f.P(58, 48)});
  cartoon::Rim(c, bolt, rim * 0.7f);
  c.Fill(bolt, Vertical(f.P(0, 48).y, pal::kYellow.light, f.P(0, 84).y, pal::kYellow.base));
  const Shape cork = RoundRect({f.P(38, 0).x, f.P(0, 6).y, f.P(62, 0).x, f.P(0, 20).y}, f.L(3));
  cartoon::Rim(c, cork, rim);
  cartoon::Body(c, cork, pal::kWood);
  c.Fill(Intersect(Ellipse(f.P(36, 52), f.L(6), f.L(12)), flask), pal::kWhite, 0.7f);
}

// Sizes here are already canvas lengths, not frame units. At angle 0 the lobes lie above the tip;
// with size 24 they sit 10.8 to either side and 25.2 up, with radius 13.2, so they overlap.
// Rotation is about the tip, which therefore stays put.
Shape Heart(Vec2 tip, float size, float angle) {
  // Two lobes and a point: one clover leaf, pointing its tip at the centre.
  const Shape h = Union({Circle({tip.x - size * 0.45f, tip.y - size * 1.05f}, size * 0.55f),
                         Circle({tip.x + size * 0.45f, tip.y - size * 1.05f}, size * 0.55f),
                         Polygon({{tip.x - size * 0.95f, tip.y - size * 0.9f},
                                  {tip.x, tip.y},
                                  {tip.x + size * 0.95f, tip.y - size * 0.9f}})});
  return Transform(h, Affine::RotateAbout(tip, angle));
}

void Clover(Canvas& c, const Frame& f) {
  const float rim = Rim(f);
  Path stem;
  stem.MoveTo(f.P(50, 50)).QuadTo(f.P(56, 76), f.P(70, 92));
  c.Fill(stem.Stroke(f.L(3) + rim), pal::kInk);
  c.Fill(stem.Stroke(f.L(3)), pal::kGrass.dark);
  std::vector<Shape> leaves;
  for (int i = 0; i < 4; ++i)
    leaves.push_back(Heart(f.P(50, 48), f.L(24), static_cast<float>(i) * kPi / 2 + kPi / 4));
  // The outline is taken from the joined leaves and painted before them. Outlining leaf by leaf
  // would lay ink over the neighbours already drawn.
  const Shape all = Union(leaves);
  cartoon::Rim(c, all, rim);
  for (const Shape& leaf : leaves) {
    c.Fill(leaf, Radial(f.P(50, 48), f.L(40), pal::kGrass.light, pal::kGrass.dark));
    c.Stroke(leaf, f.L(1.2f), Solid(pal::kGrass.dark));
  }
  for (int i = 0; i < 4; ++i) {
    // Polar measures from the rightward direction while Heart at angle 0 points up, hence the
    // extra quarter turn back. The leaf turned by 45 degrees gets its vein at -45, which is up and
    // to the right.
    const float a = static_cast<float>(i) * kPi / 2 + kPi / 4 - kPi / 2;
    c.Fill(Capsule(f.P(50, 48), Polar(f.P(50, 48), f.L(16), a), f.L(0.9f)), Hex(0xd8ffb0), 0.8f);
  }
  cartoon::Gloss(c, all, f.P(34, 26), f.L(8), f.L(4), 0.6f);
}

void DiamondPolish(Canvas& c, const Frame& f) {
  const float rim = Rim(f);
  const Shape jar = RoundRect({f.P(20, 0).x, f.P(0, 34).y, f.P(80, 0).x, f.P(0, 90).y}, f.L(12));
  cartoon::Rim(c, jar, rim);
  c.Fill(jar, Radial(f.P(38, 50), f.L(60), Hex(0xc9f0ff), Hex(0x3a8fd0)));
  const Shape lid = RoundRect({f.P(24, 0).x, f.P(0, 20).y, f.P(76, 0).x, f.P(0, 36).y}, f.L(4));
  cartoon::Rim(c, lid, rim);
  cartoon::Body(c, lid, pal::kViolet);
  const Shape label = RoundRect({f.P(28, 0).x, f.P(0, 46).y, f.P(72, 0).x, f.P(0, 80).y}, f.L(5));
  c.Fill(Grow(label, rim * 0.6f), pal::kInk);
  c.Fill(label, pal::kCream);
  const Shape gem = Polygon({f.P(42, 54), f.P(58, 54), f.P(64, 60), f.P(50, 74), f.P(36, 60)});
  cartoon::Rim(c, gem, rim * 0.6f);
  c.Fill(gem, Vertical(f.P(0, 54).y, pal::kCrystal.light, f.P(0, 74).y, pal::kCrystal.dark));
  c.Fill(Polygon({f.P(42, 55.5f), f.P(58, 55.5f), f.P(55, 60), f.P(45, 60)}), pal::kWhite, 0.8f);
  c.Fill(Intersect(Ellipse(f.P(27, 60), f.L(3), f.L(14)), jar), pal::kWhite, 0.6f);
  // Naming the tuple type in the first entry fixes it for the plain braces that follow. Each
  // twinkle is painted twice, the white one at 0.6 of the size, leaving a yellow edge.
  for (const auto& [x, y, s] :
       {std::tuple{84.0f, 22.0f, 10.0f}, {14.0f, 30.0f, 7.0f}, {88.0f, 56.0f, 6.0f}}) {
    c.Fill(cartoon::Twinkle(f.P(x, y), f.L(s), f.L(s * 0.22f)), pal::kYellow.base);
    c.Fill(cartoon::Twinkle(f.P(x, y), f.L(s * 0.6f), f.L(s * 0.15f)), pal::kWhite);
  }
}

// Builds a gold ring around a dark disc and runs the unchanged shop drawing inside it through a
// smaller frame, so an edit to an icon shows up in both pictures.
void Badge(Canvas& c, const IconFn& icon) {
  const Frame f = Frame::Fit(c);
  const float rim = std::max(2.0f, f.L(3));
  const Shape outer = Circle(f.P(50, 50), f.L(46));
  cartoon::Rim(c, outer, rim);
  c.Fill(outer, Radial(f.P(40, 36), f.L(60), pal::kGold.light, pal::kGold.dark));
  const Shape inner = Circle(f.P(50, 50), f.L(38));
  c.Fill(Grow(inner, rim * 0.6f), pal::kInk, 0.8f);
  c.Fill(inner, Radial(f.P(42, 40), f.L(50), Hex(0x8a5a3a), Hex(0x3e2414)));
  const float s = f.scale * 0.68f;
  // The origin is chosen so that the icon's own (50, 50) lands on the badge's (50, 52). At 0.68
  // scale, icon heights 0 to 100 cover badge heights 18 to 86.
  icon(c, Frame{{f.P(50, 50).x - 50 * s, f.P(50, 52).y - 50 * s}, s});
  // The gloss is limited to the ring, so it does not wash over the icon just drawn.
  cartoon::Gloss(c, Subtract(outer, inner), f.P(34, 16), f.L(18), f.L(6), 0.5f);
}

}  // namespace

void AddItemPictures(PictureSet& set) {
  const std::pair<const char*, IconFn> items[] = {
      {"bomb", Dynamite},          {"rock_book", RockBook}, {"clock", Clock},
      {"strength", StrengthDrink}, {"clover", Clover},      {"diamond_polish", DiamondPolish}};
  for (const auto& [name, fn] : items) {
    // The function is copied into the lambda because the table is local and the drawing runs
    // later, when the recipe is rendered.
    set.Add("items", std::string("icon_") + name, 128, 128, kPivotCentre,
            [fn = fn](Canvas& c) { fn(c, Frame::Fit(c)); });
  }
  for (const auto& [name, fn] : items) {
    set.Add("items", std::string("item_") + name, 96, 96, kPivotCentre,
            [fn = fn](Canvas& c) { Badge(c, fn); });
  }
}

}  // namespace content
