// The item shop's backdrop: a miners' trading post lit by two lanterns, with stocked shelves,
// a window onto the hills, barrels, pickaxes on the wall and the counter in front.

#include <cmath>
#include <string>
#include <vector>

#include "game/content/generator/borrowed.h"
#include "game/content/generator/cartoon.h"
#include "game/content/generator/menus.h"
#include "game/content/generator/noise.h"

namespace content {
namespace {

namespace pal = palette;

// Positions in this file are given in a layout of 1280 by 720 units. Parts that must fill the
// wider picture use kLeft and kRight, so their x runs below 0 and beyond kW.
constexpr float kW = 1280;
// The wall, the beam and the counter run on past the layout's edges into a wider picture.
constexpr float kLeft = -kMenuSideSpare;
constexpr float kRight = kW + kMenuSideSpare;
constexpr float kH = 720;
constexpr float kBeam = 46;      // bottom of the ceiling beam
constexpr float kCounter = 596;  // top of the counter
// Step from one wall plank to the next. Nails sit at half of it, and knots keep 20 units away from
// both seams.
constexpr float kPlank = 92;

Rect R(float x0, float y0, float x1, float y1) { return {x0, y0, x1, y1}; }

// Draws wood fibres by brightening and darkening what is already painted inside the shape, so it
// has to follow the fill. The noise changes slowly along the grain (110 units) and quickly across
// it (3.2 units), which stretches it into streaks; `vertical` swaps the two axes.
void Grain(Canvas& c, const Shape& s, uint32_t seed, bool vertical, float amount = 0.22f) {
  c.Modulate(s, [=](Vec2 p) {
    const float along = vertical ? p.y : p.x;
    const float across = vertical ? p.x : p.y;
    // The warp moves the position across the grain before it is scaled, so neighbouring streaks
    // bend together instead of running dead straight.
    const float warp = ValueNoise(along / 90, across / 30, seed) * 5;
    return (ValueNoise(along / 110, (across + warp * 6) / 3.2f, seed + 1) - 0.5f) * amount;
  });
}

void Wall(Canvas& c) {
  // A fixed seed gives the same wall on each run. Tint, nails and knots draw from this one
  // sequence, so an extra draw anywhere changes the planks after it.
  Rng rng(0x706c616e6b);
  for (float x = kLeft - 20; x < kRight; x += kPlank) {
    const Rect r = R(x, 0, x + kPlank, kCounter);
    const Shape plank = RoundRect(r, 0);
    const float tint = rng.Range(-0.07f, 0.05f);
    c.Fill(plank, Vertical(0, Shade(Hex(0xb8773c), tint), kCounter, Shade(Hex(0x8a5428), tint)));
    Grain(c, plank, static_cast<uint32_t>(x + 100), true);
    // Seams between the planks, with a lit edge on their left.
    c.Fill(RoundRect(R(x - 2, 0, x + 2, kCounter), 0), Hex(0x4a2a16), 0.85f);
    // The seam reaches two units back over the plank before it, which is already painted. This
    // light strip takes the next three units, on the new plank.
    c.Fill(RoundRect(R(x + 2, 0, x + 5, kCounter), 0), Hex(0xd9a066), 0.35f);
    // Nail rows lie around y 66, 300 and 536. Each nail is shifted up or down by at most 6 units,
    // so the rows don't look ruled.
    for (const float y : {kBeam + 20, 300.0f, kCounter - 60}) {
      const Vec2 n{x + kPlank / 2, y + rng.Range(-6, 6)};
      c.Fill(Circle(n, 3.5f), Hex(0x4a2a16));
      c.Fill(Circle(n + Vec2{-1, -1}, 1.5f), Hex(0xc9a27a));
    }
    // A knot here and there.
    if (rng.Uniform() < 0.5f) {
      // The centre falls between 20 and 72 on a 92 unit plank, so the outer ring, 11 units to the
      // side, stays clear of both seams.
      const Vec2 k{x + rng.Range(20, kPlank - 20), rng.Range(120, 520)};
      c.Fill(Ellipse(k, 7, 11), Hex(0x6e3f1c), 0.7f);
      c.Stroke(Ellipse(k, 11, 17), 2, Solid(Hex(0x6e3f1c)), 0.35f);
    }
  }
  // The ceiling beam.
  const Shape beam = RoundRect(R(kLeft - 10, -10, kRight + 10, kBeam), 0);
  // The planks start at y 0 and run behind the beam, so it must be painted after them.
  c.Fill(beam, Vertical(0, Hex(0x7a4620), kBeam, Hex(0x5a3218)));
  Grain(c, beam, 90, false, 0.3f);
  // The ink line covers y 46 to 50; below it the beam's shadow fades from 35% black to nothing at
  // y 68.
  c.Fill(RoundRect(R(kLeft, kBeam, kRight, kBeam + 4), 0), pal::kInk);
  c.Fill(RoundRect(R(kLeft, kBeam + 4, kRight, kBeam + 22), 0),
         Vertical(kBeam + 4, Hex(0x000000, 0.35f), kBeam + 22, Hex(0x000000, 0)));
}

// The body is placed from `top`, which hangs `drop` below the hook. With the hook at y 46 and a
// drop of 40, `top` is at 86, the light's centre at 134 and the foot at 172.
void Lantern(Canvas& c, Vec2 hook, float drop) {
  const Vec2 top = hook + Vec2{0, drop};
  // Links are 9 units tall and 9 apart, so they touch. For the drop of 40 there are four, centred
  // at y 50, 59, 68 and 77, ending just above the ring.
  for (float y = hook.y; y < top.y - 4; y += 9) {
    c.Stroke(Ellipse({hook.x, y + 4}, 2.5f, 4.5f), 1.6f, Solid(pal::kInk));
  }
  const Vec2 glow = top + Vec2{0, 48};
  // Three halos, each smaller and stronger than the last, add up to a glow that brightens towards
  // the flame. They come before the body so that the metal stays crisp on top of them.
  c.FillSoft(Circle(glow, 170), Solid(Hex(0xffb347)), 160, 0.3f);
  c.FillSoft(Circle(glow, 90), Solid(Hex(0xffe6a8)), 80, 0.4f);
  c.FillSoft(Circle(glow, 40), Solid(Hex(0xfff0b0)), 30, 0.45f);
  const Shape ring = Subtract(Circle(top + Vec2{0, 6}, 8), Circle(top + Vec2{0, 6}, 4));
  const Shape cap =
      Polygon({top + Vec2{-20, 28}, top + Vec2{-10, 12}, top + Vec2{10, 12}, top + Vec2{20, 28}});
  const Shape glass = RoundRect(R(top.x - 20, top.y + 28, top.x + 20, top.y + 76), 8);
  const Shape base = RoundRect(R(top.x - 24, top.y + 74, top.x + 24, top.y + 86), 4);
  // Rimming the union gives one outline around the whole silhouette, with no ink lines where the
  // parts meet.
  cartoon::Rim(c, Union({ring, cap, glass, base}), 3.5f);
  c.Fill(glass, Radial(glow, 30, Hex(0xfffbe0), Hex(0xffb43a)));
  c.FillSoft(Ellipse(glow + Vec2{0, 4}, 5, 10), Solid(Hex(0xffffff)), 4, 0.9f);
  // The bars come after the glass and before the base, which then covers their lower ends.
  for (const float dx : {-20.0f, 0.0f, 20.0f}) {
    c.Fill(Capsule(top + Vec2{dx * 0.9f, 28}, top + Vec2{dx, 76}, 2.2f), pal::kInk);
  }
  c.Fill(ring, pal::kInkSoft);
  c.Fill(cap, Vertical(top.y + 12, Hex(0x5a6470), top.y + 28, Hex(0x2e343c)));
  c.Fill(base, Vertical(top.y + 74, Hex(0x5a6470), top.y + 86, Hex(0x2e343c)));
}

// A shelf board on two brackets; returns the board's top.
float Shelf(Canvas& c, float x0, float x1, float y) {
  // A bracket is drawn 10 units to the right of x, so x1 - 34 mirrors x0 + 24: both stand 24 units
  // in from the board's ends.
  for (const float x : {x0 + 24, x1 - 34}) {
    const Shape bracket = Polygon({{x, y}, {x + 10, y}, {x + 10, y + 40}});
    cartoon::Rim(c, bracket, 3);
    c.Fill(bracket, pal::kWood.dark);
  }
  // Shifted 6 units to the right and painted after the brackets, so the board's shadow falls on
  // them as well as on the wall.
  c.Fill(RoundRect(R(x0 + 6, y + 14, x1 + 6, y + 30), 4), Hex(0x000000), 0.25f);
  const Shape board = RoundRect(R(x0, y - 6, x1, y + 14), 3);
  cartoon::Rim(c, board, 3.5f);
  c.Fill(board, Vertical(y - 6, pal::kWood.light, y + 14, pal::kWood.base));
  Grain(c, board, static_cast<uint32_t>(y), false);
  c.Fill(RoundRect(R(x0, y - 6, x1, y - 2), 2), Hex(0xf0c08a), 0.6f);
  // The surface lies 6 units above the y passed in: a shelf at 310 returns 304, the ground line
  // that OnShelf expects.
  return y - 6;
}

// Stands a borrowed picture on a shelf, with a little contact shadow.
void OnShelf(Canvas& c, const std::string& name, float cx, float top, float w, float h) {
  c.Fill(Ellipse({cx, top}, w * 0.42f, 4), Hex(0x000000), 0.25f);
  // The box keeps its height h but sinks 2 units below the surface, so the object seems to rest on
  // the board rather than hover at its edge.
  PasteBorrowed(c, name, R(cx - w / 2, top - h + 2, cx + w / 2, top + 2));
}

// The pick is built upright around `centre`, then handle and blade get the same turn about that
// point, which keeps them joined at any angle.
void Pickaxe(Canvas& c, Vec2 centre, float angle) {
  const Affine turn = Affine::RotateAbout(centre, angle);
  const Shape handle = Transform(Capsule(centre + Vec2{0, -96}, centre + Vec2{0, 60}, 7.5f), turn);
  cartoon::Rim(c, handle, 3.5f);
  // This gradient is not turned with the handle, so both crossed picks are lit from above.
  c.Fill(handle, Vertical(centre.y - 80, pal::kWood.light, centre.y + 80, pal::kWood.dark));
  Path blade;
  const Vec2 h = centre + Vec2{0, -92};
  // A closed crescent: the upper edge peaks at -11 and the lower at about 6 in the middle, and
  // both meet in points 54 units out on either side.
  blade.MoveTo(h + Vec2{-54, 34})
      .QuadTo(h + Vec2{-30, -6}, h + Vec2{0, -11})
      .QuadTo(h + Vec2{30, -6}, h + Vec2{54, 34})
      .QuadTo(h + Vec2{28, 4}, h + Vec2{0, 6})
      .QuadTo(h + Vec2{-28, 4}, h + Vec2{-54, 34});
  cartoon::Blob(c, Transform(blade.Fill(), turn), pal::kIron, 4);
}

void Window(Canvas& c, Rect r) {
  const Shape pane = RoundRect(r, 4);
  c.Fill(Grow(pane, 14), Hex(0x000000), 0.2f);
  c.Fill(pane, LinearGradient({0, r.y0}, {0, r.y1},
                              {{0, pal::kSkyTop}, {0.7f, pal::kSkyMid}, {1, pal::kSkyHorizon}}));
  // Both hill lines use fixed canvas heights, not heights relative to r, so they fit only a window
  // placed about y 84 to 196. This one waves between y 136 and 164, below the 120 where its box
  // starts, so no crest is cut flat.
  c.Fill(Intersect(pane, Below([](float x) { return 150 + 14 * std::sin(x / 40); },
                               R(r.x0, 120, r.x1, r.y1))),
         pal::kHillFar);
  c.Fill(Intersect(pane, Below([](float x) { return 172 + 10 * std::sin(x / 30 + 2); },
                               R(r.x0, 150, r.x1, r.y1))),
         pal::kGrass.base);
  // In the shop's window the sun ends at y 132, just above the highest possible crest of the far
  // hills at 136.
  c.Fill(Circle({r.x1 - 36, r.y0 + 32}, 16), pal::kSun);
  c.Fill(Polygon({{r.x0, r.y1 - 10}, {r.x0 + 60, r.y0}, {r.x0 + 96, r.y0}, {r.x0 + 36, r.y1}}),
         Hex(0xffffff), 0.18f);
  // Cutting the pane out of the larger rectangle leaves a ring 12 units wide, so the view painted
  // before it stays visible.
  const Shape frame = Subtract(RoundRect(r.Expanded(12), 6), pane);
  const Shape bars =
      Union(RoundRect(R((r.x0 + r.x1) / 2 - 5, r.y0, (r.x0 + r.x1) / 2 + 5, r.y1), 0),
            RoundRect(R(r.x0, (r.y0 + r.y1) / 2 - 5, r.x1, (r.y0 + r.y1) / 2 + 5), 0));
  cartoon::Rim(c, Union(frame, bars), 3);
  c.Fill(Union(frame, bars), Vertical(r.y0 - 12, pal::kWood.light, r.y1 + 12, pal::kWood.dark));
  const Shape sill = RoundRect(R(r.x0 - 22, r.y1 + 8, r.x1 + 22, r.y1 + 24), 4);
  cartoon::Rim(c, sill, 3.5f);
  c.Fill(sill, Vertical(r.y1 + 8, pal::kWood.light, r.y1 + 24, pal::kWood.base));
}

void Barrel(Canvas& c, Rect r) {
  const float cx = (r.x0 + r.x1) / 2;
  const float rx = r.Width() / 2;
  Path outline;
  // The control points lie 8 units outside r, but a quadratic curve goes only halfway to them: the
  // sides bulge to r.x0 + 1 and r.x1 - 1, inside the box.
  outline.MoveTo({r.x0 + 10, r.y0 + 8})
      .QuadTo({r.x0 - 8, (r.y0 + r.y1) / 2}, {r.x0 + 10, r.y1})
      .LineTo({r.x1 - 10, r.y1})
      .QuadTo({r.x1 + 8, (r.y0 + r.y1) / 2}, {r.x1 - 10, r.y0 + 8});
  const Shape body = outline.Fill();
  cartoon::Rim(c, Union(body, Ellipse({cx, r.y0 + 8}, rx - 10, 12)), 4);
  c.Fill(body,
         LinearGradient({r.x0, 0}, {r.x1, 0},
                        {{0, pal::kWood.dark}, {0.35f, pal::kWood.light}, {1, Hex(0x5e3418)}}));
  // Stave lines are clipped to the bulging body. A barrel from x 30 to 150 gets them at 52, 76,
  // 100 and 124.
  for (float x = r.x0 + 22; x < r.x1 - 12; x += 24) {
    c.Fill(Intersect(body, Capsule({x, r.y0}, {x, r.y1}, 1.2f)), Hex(0x4a2a16), 0.5f);
  }
  for (const float t : {0.22f, 0.78f}) {
    const float y = r.y0 + r.Height() * t;
    // The band is cut wider than the barrel and then clipped, so the hoop's ends follow the bulge.
    const Shape hoop = Intersect(body, RoundRect(R(r.x0 - 10, y - 7, r.x1 + 10, y + 7), 0));
    c.Fill(hoop, LinearGradient({r.x0, 0}, {r.x1, 0},
                                {{0, Hex(0x3e454e)}, {0.35f, Hex(0x9aa6b2)}, {1, Hex(0x2e343c)}}));
  }
  // The lid comes last to cover the upper ends of the staves. It rises to r.y0 - 4, slightly above
  // the box.
  const Shape lid = Ellipse({cx, r.y0 + 8}, rx - 10, 12);
  c.Fill(lid, Vertical(r.y0 - 4, pal::kWood.light, r.y0 + 20, pal::kWood.base));
  c.Stroke(Ellipse({cx, r.y0 + 8}, rx - 18, 7), 1.5f, Solid(pal::kWood.dark), 0.7f);
}

void Counter(Canvas& c) {
  const Shape front = RoundRect(R(kLeft - 10, kCounter + 14, kRight + 10, kH + 10), 0);
  c.Fill(front, Vertical(kCounter, Hex(0x8e5428), kH, Hex(0x5e3418)));
  Grain(c, front, 77, false);
  // Framed panels along the front.
  const float pw = kW / 6;
  // Six panels fill the layout, and two more on either side carry the row from about x -427 to
  // 1707 for the wider picture.
  for (int i = -2; i < 8; ++i) {
    const float x = static_cast<float>(i) * pw;
    const Rect p = R(x + 22, kCounter + 44, x + pw - 22, kH - 16);
    c.Fill(RoundRect(p, 6), Hex(0x4a2a16), 0.5f);
    c.Fill(RoundRect(R(p.x0 + 5, p.y0 + 5, p.x1, p.y1), 5), Hex(0x9a5e2e));
    // Unsigned arithmetic wraps, so i = -2 gives seed 76 and i = 7 gives 85: a different grain for
    // each panel.
    Grain(c, RoundRect(R(p.x0 + 5, p.y0 + 5, p.x1, p.y1), 5), 78 + static_cast<uint32_t>(i), false);
    c.Fill(RoundRect(R(p.x0 + 5, p.y1 - 6, p.x1, p.y1), 3), Hex(0x000000), 0.2f);
  }
  const Shape top = RoundRect(R(kLeft - 10, kCounter - 4, kRight + 10, kCounter + 22), 0);
  c.Fill(RoundRect(R(kLeft - 10, kCounter - 10, kRight + 10, kCounter - 4), 0), Hex(0x000000),
         0.25f);
  c.Fill(Grow(top, 3), pal::kInk);
  c.Fill(top, Vertical(kCounter - 4, Hex(0xe0a868), kCounter + 22, Hex(0xa86a34)));
  Grain(c, top, 79, false);
  c.Fill(RoundRect(R(kLeft - 10, kCounter + 22, kRight + 10, kCounter + 34), 0),
         Vertical(kCounter + 22, Hex(0x000000, 0.45f), kCounter + 34, Hex(0x000000, 0)));
}

// `foot` is the middle of the base's lower edge, and everything is measured up from there. The two
// pans are one drawing mirrored by s.
void Scale(Canvas& c, Vec2 foot) {
  // A brass gold scale on the counter.
  const Color brass = pal::kGold.dark;
  const Shape post = Union({RoundRect(R(foot.x - 34, foot.y - 12, foot.x + 34, foot.y), 4),
                            Capsule(foot + Vec2{0, -10}, foot + Vec2{0, -110}, 5),
                            Capsule(foot + Vec2{-62, -104}, foot + Vec2{62, -104}, 4),
                            Circle(foot + Vec2{0, -114}, 8)});
  cartoon::Rim(c, post, 3.5f);
  c.Fill(post, Vertical(foot.y - 120, pal::kGold.base, foot.y, brass));
  for (const float s : {-1.0f, 1.0f}) {
    const Vec2 hang = foot + Vec2{s * 58, -104};
    const Vec2 pan = foot + Vec2{s * 58, -48};
    c.Fill(Capsule(hang, pan + Vec2{-22, 0}, 1.2f), pal::kInk);
    c.Fill(Capsule(hang, pan + Vec2{22, 0}, 1.2f), pal::kInk);
    Path dish;
    dish.MoveTo(pan + Vec2{-28, 0}).QuadTo(pan + Vec2{0, 26}, pan + Vec2{28, 0});
    cartoon::Blob(c, dish.Fill(), pal::kGold, 3, false);
  }
  // The box is centred 58 units left of the foot, like the left pan, and ends 2 units below that
  // pan's rim, so the nugget lies in it.
  PasteBorrowed(c, "gold_small", R(foot.x - 80, foot.y - 78, foot.x - 36, foot.y - 46));
}

}  // namespace

// Paints from back to front, so the order of the calls decides what hides what: wall, fittings,
// shelves, barrels, lanterns, the darkened corners, then the counter and the things on it.
void DrawShopInterior(Canvas& c) {
  Wall(c);
  Window(c, R(1066, 84, 1222, 196));
  Pickaxe(c, {142, 166}, -0.62f);
  Pickaxe(c, {142, 166}, 0.62f);
  const Shape peg = Circle({142, 166}, 8);
  cartoon::Rim(c, peg, 2.5f);
  c.Fill(peg, Radial({139, 163}, 10, pal::kIron.light, pal::kIron.dark));
  // Shelves on both sides; the middle of the wall stays plain for the cards.
  const float left0 = 22;
  const float left1 = 262;
  const float right0 = kW - 262;
  const float right1 = kW - 22;
  // `top` holds the surface of the latest shelf, so objects must be placed before the next Shelf
  // call replaces it.
  float top = Shelf(c, left0, left1, 310);
  OnShelf(c, "icon_strength", 72, top, 78, 78);
  OnShelf(c, "icon_diamond_polish", 150, top, 72, 72);
  OnShelf(c, "icon_clock", 220, top, 70, 70);
  top = Shelf(c, right0, right1, 310);
  // The tallest object here starts at y 226, just under the window sill, which ends at 220.
  OnShelf(c, "icon_bomb", kW - 210, top, 80, 80);
  OnShelf(c, "icon_rock_book", kW - 130, top, 70, 70);
  OnShelf(c, "icon_clover", kW - 66, top, 58, 58);
  top = Shelf(c, left0, left1, 440);
  OnShelf(c, "bag_money", 80, top, 84, 84);
  OnShelf(c, "diamond_violet", 160, top, 54, 54);
  OnShelf(c, "diamond_green", 218, top, 50, 50);
  top = Shelf(c, right0, right1, 440);
  OnShelf(c, "bag_gift", kW - 200, top, 76, 82);
  OnShelf(c, "rock_medium", kW - 120, top, 70, 58);
  OnShelf(c, "diamond_yellow", kW - 58, top, 50, 50);
  // The barrels reach down to y 640, but the counter painted later starts at 592 and hides their
  // feet.
  Barrel(c, R(30, 478, 150, 640));
  Barrel(c, R(150, 500, 252, 640));
  Barrel(c, R(kW - 162, 478, kW - 36, 640));
  // Warm light from two lanterns; the corners stay dimmer.
  Lantern(c, {330, kBeam}, 40);
  Lantern(c, {kW - 330, kBeam}, 40);
  // Darker corners pull the eye to the lit middle.
  c.Fill(
      RoundRect(R(kLeft, 0, kRight, kH), 0),
      RadialGradient({kW / 2, kH * 0.45f}, 820,
                     {{0, Hex(0x000000, 0)}, {0.55f, Hex(0x000000, 0)}, {1, Hex(0x1a0c04, 0.5f)}}));
  // Painted after the corner darkening, so the counter and its goods keep their full brightness.
  Counter(c);
  Scale(c, {kW - 150, kCounter + 2});
  PasteBorrowed(c, "gold_medium", R(40, kCounter - 58, 138, kCounter + 6));
  PasteBorrowed(c, "gold_small", R(128, kCounter - 34, 174, kCounter + 4));
}

}  // namespace content
