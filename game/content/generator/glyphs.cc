/*
 * Paints symbols by building each one as a single shape and filling it three times from back to
 * front. The shape functions only describe geometry in design units, which the frame turns into
 * canvas pixels. Colour, rim and shadow are applied in one place, so a new symbol needs only a new
 * shape function.
 */
#include "game/content/generator/glyphs.h"

namespace content {

using cartoon::Frame;

void DrawGlyph(Canvas& c, const Glyph& glyph, Color color) {
  const Frame f = Frame::Fit(c);
  const Shape s = glyph(f);
  // The shadow is as wide as the rim and shifted down 3 units, so it shows only as a sliver below
  // it.
  c.Fill(Translate(Grow(s, f.L(6)), {0, f.L(3)}), Hex(0x000000), 0.25f);
  c.Fill(Grow(s, f.L(6)), palette::kInk);
  c.Fill(s, Vertical(s.bounds().y0, color, s.bounds().y1, Shade(color, -0.12f)));
}

Shape NoteGlyph(const Frame& f) {
  return Union({Ellipse(f.P(34, 72), f.L(12), f.L(9)), Ellipse(f.P(68, 64), f.L(12), f.L(9)),
                Capsule(f.P(44, 70), f.P(44, 24), f.L(3.5f)),
                Capsule(f.P(78, 62), f.P(78, 16), f.L(3.5f)),
                Polygon({f.P(41, 20), f.P(81, 10), f.P(81, 24), f.P(41, 34)})});
}
Shape SpeakerGlyph(const Frame& f) {
  Shape s = Union(RoundRect({f.P(16, 0).x, f.P(0, 38).y, f.P(34, 0).x, f.P(0, 62).y}, f.L(3)),
                  Grow(Polygon({f.P(30, 38), f.P(52, 20), f.P(52, 80), f.P(30, 62)}), f.L(2)));
  // Each arc spans 0.8 radians either side of straight right, centred just beyond the cone.
  for (float r : {16.0f, 28.0f}) {
    Path arc;
    arc.ArcTo(f.P(54, 50), f.L(r), -0.8f, 0.8f);
    s = Union(s, arc.Stroke(f.L(3.5f)));
  }
  return s;
}
Shape VibrateGlyph(const Frame& f) {
  // The screen is cut out as a hole, so the ink rim shows through it.
  Shape s = Subtract(RoundRect({f.P(36, 0).x, f.P(0, 16).y, f.P(64, 0).x, f.P(0, 84).y}, f.L(6)),
                     RoundRect({f.P(41, 0).x, f.P(0, 24).y, f.P(59, 0).x, f.P(0, 70).y}, f.L(2)));
  for (float side : {-1.0f, 1.0f}) {
    s = Union(s,
              Polyline({f.P(50 + side * 22, 30), f.P(50 + side * 28, 40), f.P(50 + side * 22, 50),
                        f.P(50 + side * 28, 60), f.P(50 + side * 22, 70)},
                       f.L(2.5f)));
  }
  return s;
}

}  // namespace content
