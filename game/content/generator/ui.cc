// Interface pictures: panels, buttons, switches, symbols, the logo and the app icon.

#include <cmath>
#include <functional>
#include <string>

#include "game/content/generator/cartoon.h"
#include "game/content/generator/glyphs.h"
#include "game/content/generator/noise.h"
#include "game/content/generator/picture_set.h"
#include "game/content/generator/text.h"

namespace content {
namespace {

using cartoon::Frame;
namespace pal = palette;

float W(const Canvas& c) { return static_cast<float>(c.width()); }
float H(const Canvas& c) { return static_cast<float>(c.height()); }

void WoodGrain(Canvas& c, const Shape& s, uint32_t seed) {
  c.Modulate(s, [seed](Vec2 p) {
    const float warp = ValueNoise(p.x / 90, p.y / 40, seed) * 6;
    return (ValueNoise(p.x / 120, (p.y + warp * 8) / 3.5f, seed + 1) - 0.5f) * 0.35f;
  });
}

// A wooden frame around a parchment sheet, with brass nails.
void DrawPanel(Canvas& c, float border) {
  // The margin leaves room for the rim and part of the shadow, which lie outside the frame.
  // `border` is the width of wood on each side of the sheet.
  const float m = 10;
  const Rect outer{m, m, W(c) - m, H(c) - m};
  const Shape frame = RoundRect(outer, 34);
  cartoon::SoftShadow(c, Translate(frame, {0, 8}), 8, 0.45f);
  cartoon::Rim(c, frame, 4);
  c.Fill(frame, Vertical(outer.y0, pal::kWood.light, outer.y1, pal::kWood.dark));
  WoodGrain(c, frame, 3);
  // Taking away a copy moved 5 pixels down leaves a thin strip along the upper edges, which reads
  // as a lit bevel. The same trick with an upward move gives the buttons their dark lower edge.
  c.Fill(Subtract(frame, Translate(frame, {0, 5})), pal::kWood.light, 0.6f);
  const Rect inner{outer.x0 + border, outer.y0 + border, outer.x1 - border, outer.y1 - border};
  const Shape sheet = RoundRect(inner, 20);
  // Painted before the sheet, so only a 4 pixel ink line remains visible around it.
  c.Fill(Grow(sheet, 4), pal::kInk);
  c.Fill(sheet, LinearGradient({0, inner.y0}, {0, inner.y1},
                               {{0, pal::kParchment.light},
                                {0.7f, pal::kParchment.base},
                                {1, pal::kParchment.dark}}));
  c.Modulate(sheet, [](Vec2 p) { return (Fbm(p.x / 40, p.y / 40, 3, 8) - 0.5f) * 0.12f; });
  // A soft inner shadow below the frame's top edge.
  c.Fill(Intersect(sheet, Subtract(sheet, Translate(sheet, {0, 10}))), Hex(0x8a5a2b), 0.25f);
  // Nails sit halfway across the wood at the four corners. Their size follows the border: 44 gives
  // a radius of 8.8 pixels.
  for (const Vec2 n : {Vec2{outer.x0 + border / 2, outer.y0 + border / 2},
                       Vec2{outer.x1 - border / 2, outer.y0 + border / 2},
                       Vec2{outer.x0 + border / 2, outer.y1 - border / 2},
                       Vec2{outer.x1 - border / 2, outer.y1 - border / 2}}) {
    const Shape nail = Circle(n, border * 0.2f);
    cartoon::Rim(c, nail, 2);
    c.Fill(nail, Radial(n + Vec2{-2, -2}, border * 0.3f, pal::kGold.light, pal::kGold.dark));
  }
}

void DrawRibbon(Canvas& c) {
  const float w = W(c);
  const float h = H(c);
  const pal::Tone red{Hex(0xff7a5c), Hex(0xd8382a), Hex(0x8f1c16)};
  // Folded tails behind the band.
  for (float s : {-1.0f, 1.0f}) {
    // Offsets are multiplied by s, so one list of points serves both sides: on the left x is 0 and
    // they run right, on the right x is w and they run left. The last point, 7% in, cuts the notch
    // of the swallowtail.
    const float x = s < 0 ? 0 : w;
    const Shape tail = Polygon({{x - s * 4, h * 0.35f},
                                {x - s * w * 0.2f, h * 0.35f},
                                {x - s * w * 0.2f, h * 0.92f},
                                {x - s * 4, h * 0.92f},
                                {x - s * w * 0.07f, h * 0.63f}});
    cartoon::Rim(c, tail, 4);
    c.Fill(tail, red.dark);
    // The tail reaches 20% in and the band starts at 13%, so the band hides part of its inner end.
    // This darker triangle shows below the band, where the cloth would fold back.
    const Shape fold = Polygon({{x - s * w * 0.13f, h * 0.78f},
                                {x - s * w * 0.2f, h * 0.92f},
                                {x - s * w * 0.2f, h * 0.78f}});
    c.Fill(fold, Hex(0x5e0f0b));
  }
  Path band;
  // The upper and lower edges use the same curve 0.52 h apart, so the band keeps its height while
  // it arches.
  band.MoveTo({w * 0.13f, h * 0.2f})
      .QuadTo({w * 0.5f, h * 0.02f}, {w * 0.87f, h * 0.2f})
      .LineTo({w * 0.87f, h * 0.72f})
      .QuadTo({w * 0.5f, h * 0.54f}, {w * 0.13f, h * 0.72f});
  const Shape b = band.Fill();
  cartoon::Rim(c, b, 5);
  c.Fill(b, Vertical(h * 0.1f, red.light, h * 0.7f, red.base));
  Path stitch;
  stitch.MoveTo({w * 0.15f, h * 0.27f}).QuadTo({w * 0.5f, h * 0.1f}, {w * 0.85f, h * 0.27f});
  c.Fill(stitch.Stroke(1.5f), Hex(0xffd0c0), 0.7f);
}

enum class Look { kNormal, kPressed, kDisabled };

// A raised button is a front lying over a base of the same size that is shifted down by `depth`.
// Pressing moves the front 6 pixels down and cuts the depth from 8 to 2, so the base's lower edge
// stays put and the front keeps its height, H - 20, in each look.
void DrawButton(Canvas& c, const pal::Tone& tone_in, Look look) {
  const pal::Tone tone = look == Look::kDisabled ? pal::kButtonGrey : tone_in;
  const float m = 6;
  const float depth = look == Look::kPressed ? 2 : 8;
  const float top = look == Look::kPressed ? m + 6 : m;
  const Rect face{m, top, W(c) - m, H(c) - m - depth};
  // Slightly less than half the height, so the ends are almost semicircles.
  const float radius = face.Height() / 2.2f;
  const Shape base = RoundRect({m, top + depth, W(c) - m, H(c) - m}, radius);
  const Shape front = RoundRect(face, radius);
  cartoon::Rim(c, Union(base, front), 4);
  c.Fill(base, tone.dark);
  // A disabled button keeps its raised outline but stops here, without gradient, lower edge or
  // gloss, so it looks flat and dull.
  if (look == Look::kDisabled) {
    c.Fill(front, tone.base);
    return;
  }
  const float press = look == Look::kPressed ? -0.12f : 0.0f;
  c.Fill(front, Vertical(face.y0, Shade(tone.light, press), face.y1, Shade(tone.base, press)));
  c.Fill(Subtract(front, Translate(front, {0, -5})), tone.dark, 0.5f);
  // The gloss is inset by 60% of the corner radius at either end, so it stays clear of the rounded
  // corners, and covers only the upper 42% of the front.
  const Shape gloss = RoundRect({face.x0 + radius * 0.6f, face.y0 + 5, face.x1 - radius * 0.6f,
                                 face.y0 + face.Height() * 0.42f},
                                face.Height() * 0.2f);
  c.Fill(gloss, Vertical(face.y0, Hex(0xffffff, 0.75f), face.y0 + face.Height() * 0.42f,
                         Hex(0xffffff, 0.1f)));
}

// The round counterpart of DrawButton, measured in the frame's units so that it scales with the
// canvas. Pressing lowers the face from 46 to 49 and leaves 1.5 of the 5 units of depth, so the
// base hardly moves: from 51 to 50.5.
void DrawRoundButton(Canvas& c, const pal::Tone& tone_in, Look look) {
  const pal::Tone tone = look == Look::kDisabled ? pal::kButtonGrey : tone_in;
  const Frame f = Frame::Fit(c);
  const float depth = look == Look::kPressed ? 1.5f : 5;
  const float cy = look == Look::kPressed ? 49 : 46;
  const Shape base = Circle(f.P(50, cy + depth), f.L(42));
  const Shape face = Circle(f.P(50, cy), f.L(42));
  cartoon::Rim(c, Union(base, face), f.L(3.5f));
  c.Fill(base, tone.dark);
  if (look == Look::kDisabled) {
    c.Fill(face, tone.base);
    return;
  }
  c.Fill(face, Radial(f.P(42, cy - 14), f.L(60), tone.light, tone.base));
  c.Fill(Subtract(face, Translate(face, {0, -f.L(4)})), tone.dark, 0.5f);
  // Where only one coordinate is needed, as for this gradient, P gets a filler 0 for the other and
  // the unwanted half is dropped. The glyphs below do the same.
  c.Fill(Ellipse(f.P(50, cy - 22), f.L(26), f.L(12)),
         Vertical(f.P(0, cy - 34).y, Hex(0xffffff, 0.7f), f.P(0, cy - 10).y, Hex(0xffffff, 0.05f)));
}

Shape PauseGlyph(const Frame& f) {
  return Union(RoundRect({f.P(26, 0).x, f.P(0, 20).y, f.P(42, 0).x, f.P(0, 80).y}, f.L(4)),
               RoundRect({f.P(58, 0).x, f.P(0, 20).y, f.P(74, 0).x, f.P(0, 80).y}, f.L(4)));
}
Shape PlayGlyph(const Frame& f) {
  // The triangle spans 34 to 76, which is right of centre as a box, but its centroid is at x 48,
  // so it looks balanced on a button.
  return Grow(Polygon({f.P(34, 24), f.P(76, 50), f.P(34, 76)}), f.L(4));
}
Shape HomeGlyph(const Frame& f) {
  const Shape roof = Grow(Polygon({f.P(50, 16), f.P(84, 48), f.P(16, 48)}), f.L(3));
  // The doorway is cut down to 90, past the wall's end at 82, so it is open at the bottom and
  // shows no rounded lower corners.
  const Shape house =
      Subtract(RoundRect({f.P(26, 0).x, f.P(0, 42).y, f.P(74, 0).x, f.P(0, 82).y}, f.L(3)),
               RoundRect({f.P(43, 0).x, f.P(0, 60).y, f.P(57, 0).x, f.P(0, 90).y}, f.L(3)));
  return Union(roof, house);
}
Shape CloseGlyph(const Frame& f) {
  return Union(Capsule(f.P(28, 28), f.P(72, 72), f.L(8)),
               Capsule(f.P(72, 28), f.P(28, 72), f.L(8)));
}
Shape NextGlyph(const Frame& f) {
  return Union(Grow(Polygon({f.P(22, 26), f.P(50, 50), f.P(22, 74)}), f.L(3)),
               Grow(Polygon({f.P(50, 26), f.P(78, 50), f.P(50, 74)}), f.L(3)));
}
// Reuses the round button as its base: blue and normal for on, grey and disabled for off. Both
// looks place the face at y 46, which the symbol and the slash rely on; the pressed look would put
// it at 49.
void DrawSwitch(Canvas& c, const Glyph& glyph, bool on) {
  DrawRoundButton(c, on ? pal::kButtonBlue : pal::kButtonGrey,
                  on ? Look::kNormal : Look::kDisabled);
  const Frame f = Frame::Fit(c);
  // A smaller frame for the symbol: starting 30 units left of and above the face's centre at 60%
  // scale, its 100 units cover 60 and its middle lands on (50, 46).
  const Frame inner{{f.P(50, 46).x - f.L(30), f.P(50, 46).y - f.L(30)}, f.scale * 0.6f};
  const Shape s = glyph(inner);
  // Lengths from `inner` are scaled too, so this outline of 6 units is 3.6 in the button's own
  // frame.
  c.Fill(Grow(s, inner.L(6)), pal::kInk);
  c.Fill(s, on ? pal::kWhite : Hex(0xe4e0dc));
  if (!on) {
    // A red slash reads as "off" even at a glance.
    const Shape slash = Capsule(f.P(26, 22), f.P(74, 70), f.L(5));
    c.Fill(Grow(slash, f.L(3)), pal::kInk);
    c.Fill(slash, pal::kButtonRed.base);
  }
}

void DrawCoin(Canvas& c) {
  const Frame f = Frame::Fit(c);
  // The same circle 5 units lower shows as a crescent under the face and gives the coin its
  // thickness.
  const Shape edge = Circle(f.P(50, 53), f.L(42));
  const Shape face = Circle(f.P(50, 48), f.L(42));
  cartoon::Rim(c, Union(edge, face), f.L(3.5f));
  c.Fill(edge, pal::kGold.dark);
  c.Fill(face, Radial(f.P(40, 36), f.L(60), pal::kGold.light, pal::kGold.base));
  c.Stroke(Circle(f.P(50, 48), f.L(32)), f.L(2.5f), Solid(pal::kGold.dark));
  // A rim width of 0 makes DrawLabel skip both rim and shadow, so the rim colour passed here has
  // no effect.
  DrawLabel(c, "$", f.P(50, 48), static_cast<int>(f.L(46)), pal::kGold.light, pal::kGold.dark,
            pal::kGoldDeep, 0);
  cartoon::Gloss(c, face, f.P(34, 26), f.L(12), f.L(6), 0.6f);
}

void DrawLock(Canvas& c) {
  const Frame f = Frame::Fit(c);
  // A capsule whose ends coincide is a circle of radius 24. Removing the inner circle of 14 and
  // everything below y 36 leaves a half ring 10 units thick.
  const Shape shackle =
      Subtract(Capsule(f.P(50, 36), f.P(50, 36), f.L(24)),
               Union(Circle(f.P(50, 36), f.L(14)), RoundRect({0, f.P(0, 36).y, W(c), H(c)}, 0)));
  // The legs continue the ring's cut ends, at 26 to 36 and 64 to 74. They start 2 units above the
  // cut to avoid a gap, and the body, painted later from y 46, hides their lower ends.
  const Shape legs = Union(RoundRect({f.P(26, 0).x, f.P(0, 34).y, f.P(36, 0).x, f.P(0, 50).y}, 0),
                           RoundRect({f.P(64, 0).x, f.P(0, 34).y, f.P(74, 0).x, f.P(0, 50).y}, 0));
  const Shape loop = Union(shackle, legs);
  cartoon::Rim(c, loop, f.L(3.5f));
  cartoon::Body(c, loop, pal::kIron);
  const Shape body = RoundRect({f.P(16, 0).x, f.P(0, 46).y, f.P(84, 0).x, f.P(0, 92).y}, f.L(10));
  cartoon::Blob(c, body, pal::kGold, f.L(3.5f));
  const Shape hole = Union(Circle(f.P(50, 64), f.L(7)),
                           Polygon({f.P(46, 66), f.P(54, 66), f.P(56, 82), f.P(44, 82)}));
  c.Fill(hole, pal::kInk);
}

void DrawStar(Canvas& c, bool filled) {
  const Frame f = Frame::Fit(c);
  const Shape star = Grow(Star(f.P(50, 53), f.L(40), f.L(19), 5), f.L(4));
  cartoon::Rim(c, star, f.L(4));
  if (filled) {
    cartoon::Body(c, star, pal::kGold);
    cartoon::CelShadow(c, star, pal::kGold.dark, f.L(8), 0.7f);
    cartoon::Gloss(c, star, f.P(40, 36), f.L(10), f.L(5), 0.7f);
  } else {
    // The empty star has the same outline and rim as the gold one, so the two can be swapped in
    // place. The darker area 6 units in makes it look like a hollow waiting to be filled.
    c.Fill(star, Vertical(f.P(0, 10).y, Hex(0x9a8a7a), f.P(0, 95).y, Hex(0x6a5a4c)));
    c.Fill(Grow(star, -f.L(6)), Hex(0x5a4a3e), 0.6f);
  }
}

void DrawLogo(Canvas& c) {
  const float w = W(c);
  const float h = H(c);
  // A gold-lettered title on a wooden sign, with nuggets and a pick for flavour.
  const Shape sign = RoundRect({30, 40, w - 30, h - 20}, 40);
  cartoon::SoftShadow(c, Translate(sign, {0, 10}), 10, 0.45f);
  cartoon::Rim(c, sign, 6);
  c.Fill(sign, Vertical(40, pal::kWood.light, h - 20, pal::kWood.dark));
  WoodGrain(c, sign, 12);
  c.Fill(Subtract(sign, Translate(sign, {0, 8})), pal::kWood.light, 0.5f);
  DrawLabel(c, "Prospector", {w / 2, h / 2 + 6}, static_cast<int>(h * 0.5f), Hex(0xfff3a0),
            Hex(0xf0a020), pal::kInk, 10);
  // Nuggets are placed by fractions of the canvas but sized in pixels. They are painted after the
  // sign and title, so they may overlap its edge.
  for (const auto& [x, y, r] : {std::tuple{w * 0.06f, h * 0.78f, 30.0f},
                                {w * 0.95f, h * 0.22f, 24.0f},
                                {w * 0.9f, h * 0.84f, 18.0f}}) {
    // The nugget's own x serves as the seed, so the three outlines are lumpy in different ways yet
    // the same on each run.
    const Shape nugget =
        Polygon(cartoon::LumpyOutline({x, y}, r * 1.2f, r, 6, 0.15f, static_cast<uint64_t>(x)));
    cartoon::Blob(c, nugget, pal::kGold, 4);
  }
  c.Fill(cartoon::Twinkle({w * 0.83f, h * 0.25f}, 26, 5), pal::kWhite);
  c.Fill(cartoon::Twinkle({w * 0.14f, h * 0.3f}, 18, 4), pal::kWhite);
}

void DrawAppIcon(Canvas& c) {
  const float s = W(c);
  const Shape tile = RoundRect({0, 0, s, s}, s * 0.22f);
  // Two stops at the same position make a hard edge: sky changes to grass at 42% of the height,
  // and grass to earth at 47%. Between those edges the colours blend.
  c.Fill(tile, LinearGradient({0, 0}, {0, s},
                              {{0, pal::kSkyTop},
                               {0.42f, pal::kSkyHorizon},
                               {0.42f, pal::kGrass.base},
                               {0.47f, pal::kGrass.dark},
                               {0.47f, pal::kStrata[0]},
                               {1, pal::kStrata[3]}}));
  // The intersection limits the mottling to the earth and to the tile's rounded corners, leaving
  // sky and grass smooth.
  c.Modulate(Intersect(tile, RoundRect({0, s * 0.47f, s, s}, 0)),
             [](Vec2 p) { return (Fbm(p.x / 20, p.y / 20, 3, 5) - 0.5f) * 0.25f; });
  // The claw closing on a big nugget: the whole game in one picture.
  const Vec2 hook{s * 0.5f, s * 0.3f};
  // The line starts above the picture, so its rounded end is out of sight.
  c.Fill(Capsule({s * 0.5f, -10}, hook, s * 0.012f), pal::kInk);
  // Recipes draw to fill the canvas they are given, so the nugget and claw get their own canvases,
  // sized like their target boxes: 56% by 49% and 50% by 42% of the icon. Apart from rounding,
  // nothing is rescaled when they are pasted.
  Canvas nugget(static_cast<int>(s * 0.56f), static_cast<int>(s * 0.49f));
  // A throwaway set, filled only to find two existing drawings by name. If a name no longer
  // matches, its canvas simply stays blank and no error is raised, so renaming those pictures
  // means changing the names here too.
  PictureSet scratch;
  AddGoodsPictures(scratch);
  AddClawPictures(scratch);
  for (const PictureRecipe& p : scratch.pictures()) {
    if (p.name == "gold_big") p.draw(nugget);
  }
  c.Draw(nugget, {s * 0.22f, s * 0.5f, s * 0.78f, s * 0.99f});
  Canvas claw(static_cast<int>(s * 0.5f), static_cast<int>(s * 0.42f));
  for (const PictureRecipe& p : scratch.pictures()) {
    if (p.name == "claw3_half") p.draw(claw);
  }
  // Pasted after the nugget, whose box it overlaps from 50% to 70% of the height, so the claw
  // appears in front, gripping it.
  c.Draw(claw, {s * 0.25f, s * 0.28f, s * 0.75f, s * 0.70f});
  c.Fill(cartoon::Twinkle({s * 0.74f, s * 0.6f}, s * 0.07f, s * 0.015f), pal::kWhite);
  // The outline is pulled in by 1.2% and is 2% wide, so it lies just inside the tile's edge.
  c.Stroke(Grow(tile, -s * 0.012f), s * 0.02f, Solid(Hex(0xffffff, 0.35f)));
}

// The keyboard and pad focus: a gold band with dark rims and a warm glow outside, drawn
// nine-sliced around the focused button. Its inner edge lies kFocusRingInset pixels in from
// the picture's sides with corners of kFocusRingRadius, which the game tells the engine.
void DrawFocusRing(Canvas& c) {
  const Rect inner{kFocusRingInset, kFocusRingInset, W(c) - kFocusRingInset,
                   H(c) - kFocusRingInset};
  const Shape hole = RoundRect(inner, kFocusRingRadius);
  const float band = 9;
  const Shape outer = Grow(hole, band);
  // The hole is cut out of the glow's shape so that the light lies around the button instead of
  // across it. The shape reaches 20 pixels beyond the hole before softening, and the inset has to
  // leave room for that.
  c.FillSoft(Subtract(Grow(hole, band + 11), hole), Solid(Hex(0xffc020)), 10, 0.75f);
  // The ink covers 3 pixels inside the hole to 12 outside it; the gold then covers 0 to 9, leaving
  // a dark line of 3 pixels on either side.
  c.Fill(Subtract(Grow(outer, 3), Grow(hole, -3)), pal::kInk);
  c.Fill(Subtract(outer, hole),
         LinearGradient({0, inner.y0 - band}, {0, inner.y1 + band},
                        {{0, pal::kGold.light}, {0.45f, pal::kGold.base}, {1, pal::kGold.dark}}));
  // A thin bright line along the band's middle catches the eye like polished brass.
  c.Stroke(Grow(hole, band / 2), 2, Solid(Hex(0xfffbe0)), 0.8f);
}

}  // namespace

// Only registers the pictures: each entry pairs a name and size with a function that draws later,
// when the recipe's `draw` is called. Such functions must hold their own copies of what they need,
// because the tables below are gone once this returns.
void AddUiPictures(PictureSet& set) {
  const std::string fam = "ui";
  set.Add(fam, "panel_large", 900, 640, kPivotCentre, [](Canvas& c) { DrawPanel(c, 44); });
  set.Add(fam, "panel_small", 560, 380, kPivotCentre, [](Canvas& c) { DrawPanel(c, 34); });
  set.Add(fam, "panel_header", 620, 140, kPivotCentre, DrawRibbon);
  const std::pair<const char*, Look> looks[] = {
      {"normal", Look::kNormal}, {"pressed", Look::kPressed}, {"disabled", Look::kDisabled}};
  for (const auto& [suffix, look] : looks) {
    // `look = look` makes a named copy, as structured bindings can't be captured directly before
    // C++20. The names come out as button_normal, button_pressed and button_disabled.
    set.Add(fam, std::string("button_") + suffix, 320, 96, kPivotCentre,
            [look = look](Canvas& c) { DrawButton(c, pal::kButtonGreen, look); });
  }
  for (const auto& [suffix, look] : looks) {
    set.Add(fam, std::string("button_round_") + suffix, 128, 128, kPivotCentre,
            [look = look](Canvas& c) { DrawRoundButton(c, pal::kButtonOrange, look); });
  }
  set.Add(fam, "button_select", 220, 72, kPivotCentre,
          [](Canvas& c) { DrawButton(c, pal::kButtonBlue, Look::kNormal); });
  // The selected state reuses the pressed look in orange, so the chosen button stays down beside
  // the raised blue one of the same size.
  set.Add(fam, "button_selected", 220, 72, kPivotCentre,
          [](Canvas& c) { DrawButton(c, pal::kButtonOrange, Look::kPressed); });
  const std::pair<const char*, Glyph> switches[] = {
      {"music", NoteGlyph}, {"sound", SpeakerGlyph}, {"vibration", VibrateGlyph}};
  for (const auto& [name, glyph] : switches) {
    // Each symbol gives two pictures, such as switch_music_on and switch_music_off, six in all.
    for (const bool on : {true, false}) {
      set.Add(fam, std::string("switch_") + name + (on ? "_on" : "_off"), 128, 128, kPivotCentre,
              [glyph = glyph, on](Canvas& c) { DrawSwitch(c, glyph, on); });
    }
  }
  const std::pair<const char*, Glyph> glyphs[] = {{"pause", PauseGlyph},
                                                  {"resume", PlayGlyph},
                                                  {"home", HomeGlyph},
                                                  {"close", CloseGlyph},
                                                  {"next", NextGlyph}};
  for (const auto& [name, glyph] : glyphs) {
    set.Add(fam, std::string("icon_") + name, 96, 96, kPivotCentre,
            [glyph = glyph](Canvas& c) { DrawGlyph(c, glyph); });
  }
  set.Add(fam, "icon_coin", 96, 96, kPivotCentre, DrawCoin);
  set.Add(fam, "icon_lock", 96, 96, kPivotCentre, DrawLock);
  set.Add(fam, "icon_star", 96, 96, kPivotCentre, [](Canvas& c) { DrawStar(c, true); });
  set.Add(fam, "icon_star_empty", 96, 96, kPivotCentre, [](Canvas& c) { DrawStar(c, false); });
  set.Add(fam, "logo_title", 960, 280, kPivotCentre, DrawLogo);
  set.Add(fam, "focus_ring", kFocusRingSize, kFocusRingSize, kPivotCentre, DrawFocusRing);
  set.Add(fam, "app_icon", 512, 512, kPivotCentre, DrawAppIcon);
}

}  // namespace content
