// Everything the claw can grab: gold, rocks, diamonds, skulls, bones, bags and mice. All have
// clear alpha around a solid body, because the game traces collision outlines from it.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/content/generator/cartoon.h"
#include "game/content/generator/noise.h"
#include "game/content/generator/picture_set.h"
#include "game/content/generator/text.h"

namespace content {
namespace {

using cartoon::Frame;
namespace pal = palette;

// Stroke widths shrink with the picture, so this keeps at least 1.3 pixels of outline on the
// smallest ones.
float RimWidth(const Frame& f, float design) { return std::max(1.3f, f.L(design)); }

// The seed drives both the outline and the bumps, so a given seed gives the same nugget each time
// it is drawn.
void DrawGold(Canvas& c, uint64_t seed, int lumps) {
  const Frame f = Frame::Fit(c);
  const float rim = RimWidth(f, 3.2f);
  // The picture need not be square, so its height is worked out in design units and vertical
  // positions are taken as fractions of it.
  const float h = static_cast<float>(c.height()) / f.scale;
  // The radii stop short of the canvas edge by the rim plus one or two pixels, leaving room for
  // the outline that is drawn around the body.
  const Shape body = Polygon(cartoon::LumpyOutline(f.P(50, h / 2 + 1), f.L(50) - rim - 1,
                                                   f.L(h / 2) - rim - 2, lumps, 0.13f, seed));
  cartoon::Rim(c, body, rim);
  cartoon::Body(c, body, pal::kGold);
  cartoon::CelShadow(c, body, pal::kGold.dark, f.L(12), 0.85f);
  // Knobbly surface: a few lit bumps and dark dents.
  Rng rng(seed * 7 + 1);
  for (int i = 0; i < 5; ++i) {
    const Vec2 p = f.P(rng.Range(25, 75), rng.Range(h * 0.3f, h * 0.75f));
    const float r = f.L(rng.Range(5, 9));
    // Clipped to the body so that a bump near the edge cannot paint over the rim.
    const Shape bump = Intersect(Circle(p, r), body);
    // Removing a copy shifted down and right leaves a crescent on the upper left, the lit side.
    // The next fill shifts the copy the other way and so leaves the shaded crescent on the lower
    // right.
    c.Fill(Subtract(bump, Translate(Circle(p, r), {f.L(2.5f), f.L(2.5f)})), pal::kGold.light, 0.8f);
    c.Fill(Subtract(bump, Translate(Circle(p, r), {-f.L(2), -f.L(2)})), pal::kGoldDeep, 0.35f);
  }
  cartoon::Gloss(c, body, f.P(36, h * 0.3f), f.L(13), f.L(6.5f), 0.8f);
  // The twinkle may run across the rim, but the clip stops its rays from reaching far into the
  // clear margin, where they would alter the traced outline.
  c.Fill(Intersect(cartoon::Twinkle(f.P(68, h * 0.36f), f.L(11), f.L(2.2f)), Grow(body, f.L(4))),
         pal::kWhite, 0.95f);
}

// One generator supplies the corners first and the cracks afterwards, so adding or removing a draw
// changes everything that follows it for the same seed.
void DrawRock(Canvas& c, uint64_t seed, int corners) {
  const Frame f = Frame::Fit(c);
  const float rim = RimWidth(f, 3.0f);
  const float h = static_cast<float>(c.height()) / f.scale;
  Rng rng(seed);
  std::vector<Vec2> pts;
  for (int i = 0; i < corners; ++i) {
    // Corners sit at even steps, each moved by at most a fifth of a step, so they stay in angular
    // order and the outline cannot cross itself. With 6 corners the step is 60 degrees, the shift
    // at most 12, and neighbours stay at least 36 degrees apart.
    const float a =
        2 * kPi * (static_cast<float>(i) + rng.Range(-0.2f, 0.2f)) / static_cast<float>(corners);
    const float r = rng.Range(0.85f, 1.0f);
    // The 8 units held back cover the 7 that the rounding below adds to the polygon, plus one
    // spare.
    pts.push_back({f.P(50, h / 2).x + (f.L(50) - rim - f.L(8)) * r * std::cos(a),
                   f.P(50, h / 2).y + (f.L(h / 2) - rim - f.L(8)) * r * std::sin(a)});
  }
  // Rounded corners: a shrunken polygon grown back out.
  const Shape body = Grow(Polygon(pts), f.L(7));
  cartoon::Rim(c, body, rim);
  cartoon::Body(c, body, pal::kRock);
  const auto grain_seed = static_cast<uint32_t>(seed);
  // Subtracting 0.5 lets the noise darken as well as lighten. Positions are divided by a length in
  // design units, so the grain keeps its size relative to the rock at any resolution.
  c.Modulate(body, [&](Vec2 p) {
    return (Fbm(p.x / f.L(9), p.y / f.L(9), 3, grain_seed) - 0.5f) * 0.35f;
  });
  // A lit top facet gives the chunky, chipped look.
  std::vector<Vec2> facet;
  for (size_t i = 0; i < pts.size(); ++i) {
    // Keeps the corners of the upper half and pulls each 35% of the way to a point left of centre,
    // so the facet follows the rock's own outline at a smaller size.
    if (pts[i].y < f.P(0, h * 0.5f).y) facet.push_back(Lerp(pts[i], f.P(45, h * 0.42f), 0.35f));
  }
  // Fewer than three corners make no area, so such a rock goes without the facet.
  if (facet.size() >= 3)
    c.Fill(Intersect(Grow(Polygon(facet), f.L(4)), body), pal::kRock.light, 0.45f);
  cartoon::CelShadow(c, body, pal::kRock.dark, f.L(13), 0.8f);
  // Cracks.
  const Vec2 a = f.P(rng.Range(55, 70), h * 0.25f);
  const Vec2 b = f.P(rng.Range(50, 62), h * 0.45f);
  const Vec2 d = f.P(rng.Range(62, 75), h * 0.58f);
  // Clipping to the body shrunk by the rim width ends the cracks before they touch the outline.
  c.Fill(Intersect(Polyline({a, b, d}, std::max(0.6f, f.L(1.3f))), Grow(body, -rim)),
         pal::kRock.dark, 0.9f);
  c.Fill(Intersect(Polyline({b, f.P(40, h * 0.6f)}, std::max(0.5f, f.L(1.0f))), Grow(body, -rim)),
         pal::kRock.dark, 0.7f);
  cartoon::Gloss(c, body, f.P(34, h * 0.3f), f.L(10), f.L(4), 0.35f);
}

// Positions are fixed on the design grid and ignore the canvas height, so the canvas must be tall
// enough for the tip at 86 plus its rim. DrawMouse also uses this to paint its load.
void DrawDiamond(Canvas& c, const pal::Tone& tone) {
  const Frame f = Frame::Fit(c);
  const float rim = RimWidth(f, 3.5f);
  // A brilliant cut seen from the side: a flat crown above a pointed pavilion.
  const Vec2 tl = f.P(28, 14), tr = f.P(72, 14), gr = f.P(93, 36), gl = f.P(7, 36),
             tip = f.P(50, 86);
  const Shape body = Polygon({tl, tr, gr, tip, gl});
  cartoon::Rim(c, body, rim);
  // A full base coat goes first, so hairline gaps between the facets show the gem's colour and not
  // what lies beneath.
  c.Fill(body, tone.base);
  // These two points split the widest line into three. The three crown facets above it and the
  // three below it then cover the body exactly, and the tones darken from left to right as if lit
  // from the left.
  const Vec2 m1 = f.P(38, 36), m2 = f.P(62, 36);
  c.Fill(Polygon({tl, tr, m2, m1}), tone.light);                    // table
  c.Fill(Polygon({gl, tl, m1}), Mix(tone.light, tone.base, 0.5f));  // left crown
  c.Fill(Polygon({tr, gr, m2}), tone.base);                         // right crown
  c.Fill(Polygon({gl, m1, tip}), Mix(tone.base, tone.light, 0.25f));
  c.Fill(Polygon({m1, m2, tip}), tone.base);
  c.Fill(Polygon({m2, gr, tip}), tone.dark);
  const float line = std::max(0.6f, f.L(1.2f));
  // The first pair names its type so that the list's element type can be deduced; the other
  // entries are converted to it. Halving the width gives the capsule its radius.
  for (const auto& [a, b] : {std::pair{gl, gr}, {m1, tip}, {m2, tip}, {tl, m1}, {tr, m2}}) {
    c.Fill(Capsule(a, b, line / 2), tone.dark, 0.5f);
  }
  c.Fill(Polygon({f.P(32, 18), f.P(48, 18), f.P(40, 30)}), pal::kWhite, 0.8f);
  c.Fill(cartoon::Twinkle(f.P(76, 22), f.L(14), f.L(2.5f)), pal::kWhite, 0.95f);
}

void DrawSkull(Canvas& c) {
  const Frame f = Frame::Fit(c);
  const float rim = RimWidth(f, 3.5f);
  const Shape cranium = Ellipse(f.P(50, 42), f.L(40), f.L(36));
  const Shape jaw = RoundRect({f.P(28, 60).x, f.P(0, 60).y, f.P(72, 0).x, f.P(0, 88).y}, f.L(10));
  // The smooth union rounds the crease where jaw and cranium meet, so the rim follows one
  // continuous outline.
  const Shape skull = SmoothUnion(cranium, jaw, f.L(6));
  cartoon::Rim(c, skull, rim);
  cartoon::Body(c, skull, pal::kBone);
  cartoon::CelShadow(c, skull, pal::kBone.dark, f.L(10), 0.8f);
  for (float x : {34.0f, 66.0f}) {
    const Shape eye = Ellipse(f.P(x, 48), f.L(11), f.L(12));
    c.Fill(eye, pal::kInk);
    // The glint is offset to the upper left in both eyes and not mirrored, which keeps the light
    // on one side.
    c.Fill(Circle(f.P(x - 3, 45), f.L(3)), Hex(0x8a6a50), 0.8f);
  }
  c.Fill(Polygon({f.P(50, 58), f.P(44, 68), f.P(56, 68)}), pal::kInk);
  // These are the dark gaps, not the teeth: each is 6 units wide on centres 8 apart, so 2 units of
  // bone remain between them, for example from 41 to 43.
  for (float x : {38.0f, 46.0f, 54.0f, 62.0f}) {
    c.Fill(RoundRect({f.P(x - 3, 0).x, f.P(0, 72).y, f.P(x + 3, 0).x, f.P(0, 84).y}, f.L(1.5f)),
           pal::kInk, 0.8f);
  }
  cartoon::Gloss(c, skull, f.P(36, 18), f.L(12), f.L(5), 0.8f);
}

void DrawBone(Canvas& c) {
  const Frame f = Frame::Fit(c);
  const float rim = RimWidth(f, 3.0f);
  const float h = static_cast<float>(c.height()) / f.scale;
  const float cy = h / 2;
  Shape bone = Capsule(f.P(20, cy), f.P(80, cy), f.L(7));
  // Two knobs at each end, 8 units above and below the axis, are blended into the shaft one at a
  // time.
  for (float x : {14.0f, 86.0f}) {
    for (float dy : {-8.0f, 8.0f})
      bone = SmoothUnion(bone, Circle(f.P(x, cy + dy), f.L(10)), f.L(4));
  }
  // This only shrinks the bone to 92% about its centre and does not rotate it. The outer edge of
  // the left knobs moves from 4 to about 7.7 units, which makes room for the rim.
  const Shape tilted = Transform(bone, Affine::ScaleAbout(f.P(50, cy), 0.92f));
  cartoon::Rim(c, tilted, rim);
  cartoon::Body(c, tilted, pal::kBone);
  cartoon::CelShadow(c, tilted, pal::kBone.dark, f.L(7), 0.8f);
  cartoon::Gloss(c, tilted, f.P(45, cy - 4), f.L(22), f.L(2.5f), 0.8f);
}

Shape SackShape(const Frame& f) {
  Path p;
  // The curves mirror each other about x = 50 (38 with 62, 10 with 90, 4 with 96), so a change to
  // one side needs the same change on the other.
  p.MoveTo(f.P(38, 24))
      .CubicTo(f.P(10, 40), f.P(4, 74), f.P(16, 88))
      .CubicTo(f.P(28, 98), f.P(72, 98), f.P(84, 88))
      .CubicTo(f.P(96, 74), f.P(90, 40), f.P(62, 24));
  const Shape body = p.Fill();
  // The gathered neck and the frilly top above the tie.
  Path top;
  top.MoveTo(f.P(40, 24))
      .LineTo(f.P(28, 8))
      .LineTo(f.P(40, 12))
      .LineTo(f.P(50, 3))
      .LineTo(f.P(60, 12))
      .LineTo(f.P(72, 8))
      .LineTo(f.P(60, 24));
  return SmoothUnion(body, Grow(top.Fill(), f.L(2)), f.L(3));
}

// The flag picks the cloth, the tie and the label together; the silhouette of the sack is the same
// for both, though the gift's bow adds to the outline.
void DrawBag(Canvas& c, bool money) {
  const Frame f = Frame::Fit(c);
  const float rim = RimWidth(f, 3.5f);
  const Shape sack = SackShape(f);
  const pal::Tone cloth =
      money ? pal::kCloth : pal::Tone{Hex(0xe8b0ff), Hex(0xa05ad6), Hex(0x67318f)};
  cartoon::Rim(c, sack, rim);
  cartoon::Body(c, sack, cloth);
  // The fine noise reads as weave. It is applied before the shadow, folds and label so that those
  // stay smooth.
  c.Modulate(sack, [&](Vec2 p) {
    return (ValueNoise(p.x / f.L(2.5f), p.y / f.L(2.5f), 3) - 0.5f) * 0.12f;
  });
  cartoon::CelShadow(c, sack, cloth.dark, f.L(12), 0.8f);
  // Folds.
  c.Fill(Intersect(Polyline({f.P(30, 40), f.P(24, 60), f.P(26, 78)}, f.L(1.3f)), sack), cloth.dark,
         0.6f);
  c.Fill(Intersect(Polyline({f.P(72, 42), f.P(78, 62)}, f.L(1.3f)), sack), cloth.dark, 0.6f);
  // The tie: a rope for money, a golden ribbon with a bow for gifts.
  const Color tie = money ? Hex(0x8a5a2b) : pal::kGold.base;
  // The band spans y 21 to 28 and so hides the join at y = 24, where the frill meets the sack.
  const Shape band = RoundRect({f.P(33, 0).x, f.P(0, 21).y, f.P(67, 0).x, f.P(0, 28).y}, f.L(3));
  cartoon::Rim(c, band, rim * 0.8f);
  c.Fill(band, Vertical(f.P(0, 21).y, Shade(tie, 0.3f), f.P(0, 28).y, Shade(tie, -0.2f)));
  if (!money) {
    // The loops reach from 29 to 49 and from 51 to 71, leaving a gap in the middle that the knot,
    // drawn after them, covers.
    for (float s : {-1.0f, 1.0f}) {
      const Shape loop = Ellipse(f.P(50 + s * 11, 20), f.L(10), f.L(6));
      cartoon::Rim(c, loop, rim * 0.8f);
      c.Fill(loop, pal::kGold.base);
      c.Fill(Ellipse(f.P(50 + s * 11, 20), f.L(4), f.L(2)), pal::kGold.dark);
    }
    c.Fill(Grow(Circle(f.P(50, 24), f.L(4.5f)), rim * 0.8f), pal::kInk);
    c.Fill(Circle(f.P(50, 24), f.L(4.5f)), pal::kGold.light);
  }
  // The label, in bold lettering.
  const auto size = static_cast<int>(f.L(money ? 46 : 44));
  const Color top = money ? Hex(0x9bf07a) : Hex(0xfff3a0);
  const Color bottom = money ? Hex(0x2f9a35) : Hex(0xf0a020);
  // Truncation could turn a thin outline into 0 on a small canvas, so it is held at 1 or more.
  DrawLabel(c, money ? "$" : "?", f.P(50, 64), size, top, bottom, pal::kInk,
            std::max(1, static_cast<int>(f.L(3.5f))));
  cartoon::Gloss(c, sack, f.P(30, 42), f.L(7), f.L(12), 0.35f);
}

// A side view of a running mouse facing right; `phase` in 0..1 drives the legs and the bob.
void DrawMouse(Canvas& c, float phase, bool with_diamond) {
  const Frame f = Frame::Fit(c);
  const float rim = RimWidth(f, 2.6f);
  // The absolute value lifts the body twice per stride, by up to 3 units; negative is up. The feet
  // leave it out, so they stay on the ground while the hips rise.
  const float bob = -std::abs(std::sin(phase * 2 * kPi)) * 3.0f;
  const pal::Tone fur{Hex(0xc9b8a8), Hex(0x9a8575), Hex(0x6b5849)};
  const Color pink = Hex(0xff9fb0);
  // Carrying a gem moves the whole mouse down 8 units to free space above its back.
  const float y0 = with_diamond ? 8.0f : 0.0f;
  // Tail: a curling line behind the body, wagging with the stride.
  const float wag = std::sin(phase * 2 * kPi) * 4;
  Path tail;
  // The root of the tail moves with the body while its tip moves only with the wag, so the curve
  // flexes between them.
  tail.MoveTo(f.P(24, y0 + 46 + bob))
      .CubicTo(f.P(10, y0 + 44 + bob), f.P(10, y0 + 30 + wag), f.P(2, y0 + 30 + wag));
  // The same path is stroked wider in ink first, and the pink stroke on top leaves the excess
  // showing as an outline.
  c.Fill(tail.Stroke(f.L(2.2f) + rim), pal::kInk);
  c.Fill(tail.Stroke(f.L(2.2f)), pink);
  // Legs: two pairs swinging in opposite directions.
  auto leg = [&](float hip_x, float swing, bool far) {
    const Vec2 hip = f.P(hip_x, y0 + 50 + bob);
    const Vec2 foot = f.P(hip_x + swing * 9, y0 + 60 - std::max(0.0f, swing) * 3);
    const Shape s =
        Union(Capsule(hip, foot, f.L(3.2f)), Ellipse(foot + Vec2{f.L(2.5f), 0}, f.L(5), f.L(2.8f)));
    cartoon::Rim(c, s, rim);
    c.Fill(s, far ? Shade(fur.dark, -0.1f) : pink);
  };
  const float s1 = std::sin(phase * 2 * kPi);
  // The far legs are drawn before the body so that it covers their tops; the near pair comes after
  // it. The signs move the far rear leg together with the near front one, and the other two the
  // opposite way.
  leg(32, -s1, true);
  leg(62, s1, true);
  const Shape body = SmoothUnion(Ellipse(f.P(44, y0 + 40 + bob), f.L(24), f.L(15)),
                                 Ellipse(f.P(70, y0 + 36 + bob), f.L(15), f.L(12)), f.L(6));
  const Shape snout = Ellipse(f.P(84, y0 + 40 + bob), f.L(10), f.L(7));
  const Shape whole = SmoothUnion(body, snout, f.L(5));
  const Shape ear = Circle(f.P(64, y0 + 22 + bob), f.L(10));
  // The ear is finished before the head is painted, so the head overlaps its lower edge.
  cartoon::Rim(c, ear, rim);
  c.Fill(ear, fur.base);
  c.Fill(Circle(f.P(64, y0 + 23 + bob), f.L(6)), pink);
  cartoon::Rim(c, whole, rim);
  cartoon::Body(c, whole, fur);
  cartoon::CelShadow(c, whole, fur.dark, f.L(8), 0.8f);
  c.Fill(Intersect(Ellipse(f.P(46, y0 + 48 + bob), f.L(18), f.L(6)), whole), fur.light,
         0.7f);  // belly
  // Drawn after the belly, with signs opposite to the far legs at the same end.
  leg(40, s1, false);
  leg(70, -s1, false);
  // Face.
  c.Fill(Ellipse(f.P(76, y0 + 32 + bob), f.L(4), f.L(4.6f)), pal::kInk);
  c.Fill(Circle(f.P(77.2f, y0 + 30.5f + bob), f.L(1.5f)), pal::kWhite);
  c.Fill(Grow(Circle(f.P(94, y0 + 38 + bob), f.L(3.2f)), rim * 0.6f), pal::kInk);
  c.Fill(Circle(f.P(94, y0 + 38 + bob), f.L(3.2f)), pink);
  for (float dy : {-3.0f, 1.0f}) {
    c.Fill(Polyline({f.P(88, y0 + 41 + bob), f.P(99, y0 + 41 + dy * 1.4f + bob)}, f.L(0.5f)),
           pal::kInk, 0.8f);
  }
  cartoon::Gloss(c, whole, f.P(44, y0 + 30 + bob), f.L(12), f.L(4), 0.45f);
  if (with_diamond) {
    // The loot rides on its back, so it reads at a glance.
    Canvas gem(static_cast<int>(f.L(34)), static_cast<int>(f.L(30)));
    // The gem gets its own canvas because DrawDiamond fits its grid to the whole canvas it is
    // given.
    DrawDiamond(gem, pal::kViolet);
    // The bob is included so that the gem rides with the body. With y0 at 8 its top lies at 4
    // units and rises to 1 at the peak of the bob, still inside the picture.
    const Vec2 at = f.P(30, y0 + bob - 4);
    c.Draw(gem, {at.x, at.y, at.x + f.L(34), at.y + f.L(30)});
  }
}

}  // namespace

// Registers each picture with its name, size, pivot and painter. Seeds and corner counts are fixed
// here, so changing one reshapes that object and with it the outline the game traces.
void AddGoodsPictures(PictureSet& set) {
  const std::string fam = "goods";
  set.Add(fam, "gold_small", 40, 36, kPivotCentre, [](Canvas& c) { DrawGold(c, 11, 6); });
  set.Add(fam, "gold_medium", 64, 56, kPivotCentre, [](Canvas& c) { DrawGold(c, 23, 7); });
  set.Add(fam, "gold_big", 112, 98, kPivotCentre, [](Canvas& c) { DrawGold(c, 37, 9); });
  set.Add(fam, "rock_small", 52, 44, kPivotCentre, [](Canvas& c) { DrawRock(c, 5, 6); });
  set.Add(fam, "rock_medium", 72, 60, kPivotCentre, [](Canvas& c) { DrawRock(c, 9, 7); });
  set.Add(fam, "rock_big", 94, 80, kPivotCentre, [](Canvas& c) { DrawRock(c, 13, 8); });
  const std::pair<const char*, pal::Tone> gems[] = {{"diamond_violet", pal::kViolet},
                                                    {"diamond_pink", pal::kPink},
                                                    {"diamond_green", pal::kGreen},
                                                    {"diamond_yellow", pal::kYellow}};
  for (const auto& [name, tone] : gems) {
    // The init-capture copies the tone into the painter, so it does not depend on the local array
    // after this function returns.
    set.Add(fam, name, 42, 38, kPivotCentre, [tone = tone](Canvas& c) { DrawDiamond(c, tone); });
  }
  set.Add(fam, "skullcap", 48, 46, kPivotCentre, DrawSkull);
  set.Add(fam, "bone", 56, 26, kPivotCentre, DrawBone);
  set.Add(fam, "bag_gift", 54, 54, kPivotCentre, [](Canvas& c) { DrawBag(c, false); });
  set.Add(fam, "bag_money", 54, 54, kPivotCentre, [](Canvas& c) { DrawBag(c, true); });
  constexpr int kFrames = 4;
  for (const bool diamond : {false, true}) {
    const std::string base = diamond ? "mouse_diamond_run" : "mouse_run";
    std::vector<std::string> frames;
    for (int i = 0; i < kFrames; ++i) {
      // The same string goes to the picture and to the frame list, which ties the animation to its
      // pictures.
      const std::string name = base + "_" + std::to_string(i);
      frames.push_back(name);
      // Four frames give phases 0, 0.25, 0.5 and 0.75. Phase 1 would repeat phase 0, so it is left
      // out and the cycle closes without a doubled frame.
      const float phase = static_cast<float>(i) / kFrames;
      set.Add(fam, name, 64, diamond ? 46 : 42, kPivotCentre,
              [phase, diamond](Canvas& c) { DrawMouse(c, phase, diamond); });
    }
    set.AddAnimation(base, frames, 12, true);
  }
}

}  // namespace content
