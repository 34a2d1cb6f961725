// The white-glyph icons of the menus, the settings and the shops.

#include <string>
#include <utility>

#include "game/content/generator/glyphs.h"
#include "game/content/generator/picture_set.h"

namespace content {
namespace {

using cartoon::Frame;

// Converts two opposite corners from frame units to a canvas rectangle; the first must be the top
// left one.
Rect Box(const Frame& f, float x0, float y0, float x1, float y1) {
  const Vec2 a = f.P(x0, y0);
  const Vec2 b = f.P(x1, y1);
  return {a.x, a.y, b.x, b.y};
}

Shape GearGlyph(const Frame& f) {
  const Vec2 centre = f.P(50, 50);
  Shape gear = Circle(centre, f.L(29));
  constexpr int kTeeth = 8;
  // One tooth is built at the top and turned in steps of 45 degrees. It reaches down to y = 30
  // while the disc's top is at 21, so the overlap leaves no gap at the root.
  for (int i = 0; i < kTeeth; ++i) {
    const Shape tooth = RoundRect(Box(f, 42, 8, 58, 30), f.L(3));
    gear = Union(gear, Transform(tooth, Affine::RotateAbout(
                                            centre, static_cast<float>(i) * 2 * kPi / kTeeth)));
  }
  // The hole is wide enough to stay open inside the rim.
  return Subtract(gear, Circle(centre, f.L(17)));
}

Shape BigPlayGlyph(const Frame& f) {
  // Shifted right so the triangle's centre of mass sits in the middle of the button.
  return Grow(Polygon({f.P(32, 20), f.P(82, 50), f.P(32, 80)}), f.L(6));
}

// The knob and window are real holes in the door. The arrow's rounded tail begins at 56 - 6.5 =
// 49.5, clear of the door's edge at 46, so the two stay separate shapes.
Shape ExitGlyph(const Frame& f) {
  const Shape door =
      Subtract(RoundRect(Box(f, 12, 12, 46, 88), f.L(4)),
               Union(Circle(f.P(38, 52), f.L(3.5f)), RoundRect(Box(f, 19, 19, 39, 36), f.L(2))));
  const Shape shaft = Capsule(f.P(56, 50), f.P(76, 50), f.L(6.5f));
  const Shape head = Grow(Polygon({f.P(70, 32), f.P(90, 50), f.P(70, 68)}), f.L(3));
  return Union({door, shaft, head});
}

Shape GlobeGlyph(const Frame& f) {
  const Vec2 centre = f.P(50, 50);
  const float r = f.L(38);
  // A white ball with the grid cut in; the cuts fill with the rim's ink.
  const float line = f.L(1.2f);
  // Subtracting a smaller ellipse from a larger one leaves a curved band for the meridians, two
  // line widths across like the straight cuts.
  Shape cuts = Subtract(Ellipse(centre, f.L(17) + line, r + line),
                        Ellipse(centre, f.L(17) - line, r - line));
  // The straight cuts run from 4 to 96, past the ball's edge at 12 and 88, so they slice right
  // through it.
  cuts = Union(cuts, Capsule(f.P(4, 50), f.P(96, 50), line));
  cuts = Union(cuts, Capsule(f.P(50, 4), f.P(50, 96), line));
  for (const float y : {29.0f, 71.0f}) cuts = Union(cuts, Capsule(f.P(4, y), f.P(96, y), line));
  return Subtract(Circle(centre, r), cuts);
}

Shape ClawGlyph(const Frame& f) {
  // The rope, a hub block with its bolt, and two curved prongs closing at the tips.
  Shape s =
      Union(Capsule(f.P(50, 6), f.P(50, 24), f.L(4.5f)),
            Subtract(RoundRect(Box(f, 34, 22, 66, 44), f.L(7)), Circle(f.P(50, 33), f.L(1.5f))));
  for (const float side : {-1.0f, 1.0f}) {
    // Mirrors an offset about the centre line: 10 becomes 60 on the right and 40 on the left. The
    // prong pieces share end points and radii, 8 to 7 to 5.5 to 3, so they join without steps.
    const auto x = [side](float dx) { return 50 + side * dx; };
    s = Union({s, TaperedCapsule(f.P(x(10), 38), f.P(x(27), 54), f.L(8), f.L(7)),
               TaperedCapsule(f.P(x(27), 54), f.P(x(28), 72), f.L(7), f.L(5.5f)),
               TaperedCapsule(f.P(x(28), 72), f.P(x(13), 88), f.L(5.5f), f.L(3))});
  }
  return s;
}

Shape ClapperGlyph(const Frame& f) {
  Shape board = RoundRect(Box(f, 14, 44, 86, 88), f.L(5));
  Shape arm = RoundRect(Box(f, 14, 26, 86, 39), f.L(3.5f));
  // Slanted stripes along the top of the board and along the arm.
  for (int i = 0; i < 4; ++i) {
    const float x = 26 + static_cast<float>(i) * 17;
    // Both parts are cut by the same slanted stripe, clipped to y below 45 for the arm and to 48
    // to 56 for the board, so the pattern lines up while the clapper is shut. The arm must be
    // turned after this, or its stripes would not turn with it.
    const Shape stripe = Polygon({f.P(x, 20), f.P(x + 7, 20), f.P(x - 1, 58), f.P(x - 8, 58)});
    arm = Subtract(arm, Intersect(stripe, RoundRect(Box(f, 0, 0, 100, 45), 0)));
    board = Subtract(board, Intersect(stripe, RoundRect(Box(f, 0, 48, 100, 56), 0)));
  }
  // A thin slot separates the striped edge from the rest of the board.
  board = Subtract(board, RoundRect(Box(f, 0, 56, 100, 58), 0));
  board = Subtract(board, Polygon({f.P(42, 63), f.P(60, 72), f.P(42, 81)}));
  // The arm swings up from its hinge on the left.
  arm = Transform(arm, Affine::RotateAbout(f.P(16, 40), -0.3f));
  return Union(board, arm);
}

Shape GiftGlyph(const Frame& f) {
  // Half the ribbon's width: the halves stop at 47 and 53, and the ribbon is the empty space
  // between them.
  const float gap = 3;
  const Shape lid = Union(RoundRect(Box(f, 10, 32, 50 - gap, 47), f.L(3)),
                          RoundRect(Box(f, 50 + gap, 32, 90, 47), f.L(3)));
  const Shape box = Union(RoundRect(Box(f, 16, 50, 50 - gap, 88), f.L(3)),
                          RoundRect(Box(f, 50 + gap, 50, 84, 88), f.L(3)));
  Shape bow = Circle(f.P(50, 26), f.L(5));
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 centre = f.P(50 + side * 14, 19);
    // Each loop is an ellipse with a small hole, tilted about the knot at (50, 26) so the pair
    // spreads symmetrically.
    const Shape loop =
        Transform(Subtract(Ellipse(centre, f.L(13), f.L(8)), Ellipse(centre, f.L(5), f.L(1.5f))),
                  Affine::RotateAbout(f.P(50, 26), side * 0.35f));
    bow = Union(bow, loop);
  }
  return Union({lid, box, bow});
}

Shape CartGlyph(const Frame& f) {
  Shape basket = Polygon({f.P(22, 24), f.P(90, 28), f.P(80, 60), f.P(30, 60)});
  for (const float x : {42.0f, 58.0f, 72.0f}) {
    basket = Subtract(basket, Capsule(f.P(x, 32), f.P(x - 2, 52), f.L(1.3f)));
  }
  // The handle's end and the start of the bent frame share the point (21, 20), which keeps the
  // outline in one piece.
  return Union({basket, Capsule(f.P(8, 18), f.P(21, 20), f.L(4.5f)),
                Polyline({f.P(21, 20), f.P(33, 70), f.P(82, 70)}, f.L(4)),
                Circle(f.P(38, 83), f.L(7.5f)), Circle(f.P(74, 83), f.L(7.5f))});
}

Shape BackGlyph(const Frame& f) {
  // The shaft starts at x = 40, inside the head, so both merge into a single arrow.
  return Union(Capsule(f.P(40, 50), f.P(82, 50), f.L(9)),
               Grow(Polygon({f.P(50, 20), f.P(16, 50), f.P(50, 80)}), f.L(4)));
}

}  // namespace

// A glyph function returns just a silhouette, and DrawGlyph does the painting. Shop items also use
// the icon_ prefix and the manifest is keyed by name alone, so a name added here must not match
// one of theirs.
void AddMenuIconPictures(PictureSet& set) {
  const std::pair<const char*, Glyph> icons[] = {
      {"settings", GearGlyph},  {"play", BigPlayGlyph},      {"quit", ExitGlyph},
      {"language", GlobeGlyph}, {"claw", ClawGlyph},         {"video", ClapperGlyph},
      {"gift", GiftGlyph},      {"cart", CartGlyph},         {"music", NoteGlyph},
      {"sound", SpeakerGlyph},  {"vibration", VibrateGlyph}, {"back", BackGlyph}};
  for (const auto& [name, glyph] : icons) {
    set.Add("ui", std::string("icon_") + name, 96, 96, kPivotCentre,
            [glyph = glyph](Canvas& c) { DrawGlyph(c, glyph); });
  }
}

}  // namespace content
