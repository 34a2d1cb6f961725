// The miner at his winch, in his moods, his wooden ledge and the rod the rope hangs from.

#include <cmath>
#include <string>

#include "game/content/generator/cartoon.h"
#include "game/content/generator/noise.h"
#include "game/content/generator/picture_set.h"

namespace content {
namespace {

using cartoon::Frame;
namespace pal = palette;

// Chosen in AddMinerPictures and carried by Pose into DrawMiner and DrawFace, where it selects
// arms, eyes, brows, mouth and the extras around the head. Idle and pull keep the front hand on
// the crank; happy and angry take it off. A new mood would fall through to open eyes and a hand on
// the crank, but would get no mouth until the switch in DrawFace has a case for it.
enum class Mood { kIdle, kPull, kAngry, kHappy };

// One drawing of the miner. The crank angle turns the winch and also bends the front arm while the
// hand holds the handle; lean shifts shoulders, belly and head but leaves the winch and the boots
// where they are.
struct Pose {
  Mood mood = Mood::kIdle;
  float crank = 3.6f;  // angle of the winch handle, radians
  float lean = 0;      // body offset towards the winch, design units
};

// DrawWinch and DrawMiner both derive the handle from this centre and the radius below, so the
// crank arm and the hand holding it meet at the same point whatever the angle.
constexpr Vec2 kAxle{64, 62};
constexpr float kCrankRadius = 8;

// Two-bone reach from shoulder to hand, elbow bending downwards.
Vec2 Elbow(Vec2 shoulder, Vec2 hand, float upper, float fore, bool bend_down) {
  const Vec2 d = hand - shoulder;
  // The lower bound keeps the division below away from zero when hand and shoulder coincide; the
  // upper one stops just short of a straight arm. For a hand out of reach, such as the happy one
  // about 25 units from a 22-unit arm, the elbow lands almost on the line and Limb still draws the
  // forearm all the way to the hand, so the arm stretches.
  const float dist = std::clamp(Length(d), 1.0f, upper + fore - 0.01f);
  // Law of cosines: a is the angle at the shoulder between the upper arm and the line to the hand.
  // With both bones 11 long and the hand 11 away, (121 + 121 - 121) / (2 * 11 * 11) = 0.5, so the
  // elbow lies 60 degrees off the line.
  const float a = std::acos(
      std::clamp((upper * upper + dist * dist - fore * fore) / (2 * upper * dist), -1.0f, 1.0f));
  return shoulder + Rotate(Normalize(d), bend_down ? a : -a) * upper;
}

// Runs from a over the elbow e to b. Both halves are joined into one shape before the outline is
// drawn, otherwise an ink line would cross the elbow. They share the radius there: for r = 3.8 the
// limb narrows from 3.8 through 3.23 to 2.66.
void Limb(Canvas& c, const Frame& f, Vec2 a, Vec2 b, Vec2 e, float r, const pal::Tone& tone,
          float rim) {
  const Shape s =
      Union(TaperedCapsule(f.P(a.x, a.y), f.P(e.x, e.y), f.L(r), f.L(r * 0.85f)),
            TaperedCapsule(f.P(e.x, e.y), f.P(b.x, b.y), f.L(r * 0.85f), f.L(r * 0.7f)));
  cartoon::Rim(c, s, rim);
  cartoon::Body(c, s, tone);
}

// Has to follow its Limb, so that the disc covers the narrower end of the sleeve.
void Hand(Canvas& c, const Frame& f, Vec2 at, float rim) {
  const Shape h = Circle(f.P(at.x, at.y), f.L(4.2f));
  cartoon::Rim(c, h, rim);
  cartoon::Body(c, h, pal::kSkin);
}

void DrawWinch(Canvas& c, const Frame& f, float rim, float crank) {
  // A-frame legs and a base plank.
  for (const auto& [a, b] : {std::pair{Vec2{54, 88}, Vec2{64, 60}}, {Vec2{76, 88}, Vec2{64, 60}}}) {
    const Shape leg = Capsule(f.P(a.x, a.y), f.P(b.x, b.y), f.L(3));
    cartoon::Rim(c, leg, rim);
    c.Fill(leg, pal::kWood.base);
  }
  // The rectangle is given as left, top, right and bottom on the canvas, so each edge takes one
  // component of a mapped point and the 0 beside it is only a filler. This holds as long as the
  // frame maps x and y independently.
  const Shape plank = RoundRect({f.P(48, 0).x, f.P(0, 84).y, f.P(84, 0).x, f.P(0, 90).y}, f.L(2));
  cartoon::Rim(c, plank, rim);
  c.Fill(plank, Vertical(f.P(0, 84).y, pal::kWood.light, f.P(0, 90).y, pal::kWood.dark));
  // The drum, end on, with rope wound round it.
  const Shape drum = Circle(f.P(kAxle.x, kAxle.y), f.L(13));
  cartoon::Rim(c, drum, rim);
  c.Fill(drum, Radial(f.P(kAxle.x - 4, kAxle.y - 4), f.L(16), Hex(0xe9cf98), Hex(0xb08850)));
  for (float r : {10.0f, 7.5f})
    c.Stroke(Circle(f.P(kAxle.x, kAxle.y), f.L(r)), f.L(0.8f), Solid(Hex(0x8a6436)));
  const Shape hub = Circle(f.P(kAxle.x, kAxle.y), f.L(5));
  cartoon::Rim(c, hub, rim * 0.8f);
  c.Fill(hub, pal::kWood.dark);
  for (int i = 0; i < 4; ++i) {
    // Four spokes a quarter turn apart; the extra kPi / 4 puts the iron arm midway between two of
    // them instead of on top of one.
    const float a = crank + static_cast<float>(i) * kPi / 2 + kPi / 4;
    c.Fill(Capsule(f.P(kAxle.x, kAxle.y), Polar(f.P(kAxle.x, kAxle.y), f.L(4.5f), a), f.L(0.8f)),
           pal::kWood.light);
  }
  // Iron crank arm; the handle itself is drawn with the hand.
  const Vec2 handle = Polar(kAxle, kCrankRadius, crank);
  const Shape arm = Capsule(f.P(kAxle.x, kAxle.y), f.P(handle.x, handle.y), f.L(1.8f));
  cartoon::Rim(c, arm, rim * 0.8f);
  c.Fill(arm, pal::kIron.base);
  const Shape bolt = Circle(f.P(kAxle.x, kAxle.y), f.L(2.2f));
  c.Fill(Grow(bolt, rim * 0.6f), pal::kInk);
  c.Fill(bolt, pal::kIron.light);
}

// Works back to front: eyes and brows, then the mouth, then moustache and nose over its upper
// edge. Offsets are relative to head with y growing downwards. DrawMiner passes a point 2 units
// right of the head's centre, which turns the face towards the winch.
void DrawFace(Canvas& c, const Frame& f, Vec2 head, Mood mood, float rim) {
  auto P = [&](float dx, float dy) { return f.P(head.x + dx, head.y + dy); };
  const Color ink = pal::kInk;
  // Eyes.
  if (mood == Mood::kHappy) {
    for (float dx : {-3.0f, 5.0f}) {
      Path arc;
      arc.ArcTo(P(dx, -2), f.L(2.6f), kPi * 1.1f, kPi * 1.9f);
      c.Fill(arc.Stroke(f.L(0.9f)), ink);
    }
  } else if (mood == Mood::kPull) {
    for (float dx : {-3.0f, 5.0f}) c.Fill(Capsule(P(dx - 2, -3), P(dx + 2, -2), f.L(0.9f)), ink);
  } else {
    for (float dx : {-3.0f, 5.0f}) {
      // The outline is the same ellipse grown by half a rim and filled with ink first, so the
      // white on top leaves just a border. Idle and angry share these eyes, whose pupils sit right
      // of centre, towards the winch.
      c.Fill(Grow(Ellipse(P(dx, -3), f.L(2.4f), f.L(3)), rim * 0.5f), ink);
      c.Fill(Ellipse(P(dx, -3), f.L(2.4f), f.L(3)), pal::kWhite);
      c.Fill(Circle(P(dx + 0.8f, -2.6f), f.L(1.4f)), ink);
      c.Fill(Circle(P(dx + 1.3f, -3.3f), f.L(0.5f)), pal::kWhite);
    }
  }
  // Bushy brows: raised when happy, knitted when angry or straining.
  for (float dx : {-3.0f, 5.0f}) {
    // Extra y of the brow's inner end: positive lowers it into a frown, negative raises it. side
    // mirrors the two brows, so the inner ends face each other. When angry, the left one runs from
    // (-5.8, -7) to (-0.8, -4.8) and the right one from (7.8, -7) to (2.8, -4.8).
    const float inner = mood == Mood::kAngry ? 2.2f : (mood == Mood::kPull ? 1.0f : -0.6f);
    const float lift = mood == Mood::kHappy ? -1.5f : 0;
    const float side = dx < 0 ? 1.0f : -1.0f;
    const Shape brow =
        Capsule(P(dx - side * 2.8f, -7 + lift), P(dx + side * 2.2f, -7 + lift + inner), f.L(1.3f));
    cartoon::Rim(c, brow, rim * 0.5f);
    c.Fill(brow, pal::kBeard.base);
  }
  // Mouth under the moustache.
  switch (mood) {
    case Mood::kHappy: {
      Path m;
      // The curve does not reach its control point: halfway along it is at y = 6 / 4 + 13 / 2 + 6
      // / 4 = 9.5. The tongue circle starts at y = 8.4, so clipping it to the mouth leaves a low
      // sliver.
      m.MoveTo(P(-2, 6)).QuadTo(P(3, 13), P(8, 6));
      const Shape mouth = m.Fill();
      c.Fill(Grow(mouth, rim * 0.6f), ink);
      c.Fill(mouth, Hex(0x9c2c22));
      c.Fill(Intersect(mouth, Circle(P(3, 11), f.L(2.6f))), Hex(0xff8a8a));
      break;
    }
    case Mood::kAngry: {
      Path m;
      // With the control point above both ends, the middle rises to y = 8 while the corners stay
      // at 10, which turns the mouth down.
      m.MoveTo(P(-1, 10)).QuadTo(P(3, 6), P(7, 10));
      c.Fill(m.Stroke(f.L(1.0f)), ink);
      break;
    }
    case Mood::kPull: {
      const Shape teeth = RoundRect({P(-1, 6).x, P(0, 6).y, P(7, 0).x, P(0, 9.5f).y}, f.L(1));
      c.Fill(Grow(teeth, rim * 0.6f), ink);
      c.Fill(teeth, pal::kWhite);
      c.Fill(Capsule(P(-0.5f, 7.7f), P(6.5f, 7.7f), f.L(0.3f)), ink, 0.7f);
      break;
    }
    case Mood::kIdle:
      c.Fill(Capsule(P(0, 8), P(6, 7.5f), f.L(0.7f)), ink);
      break;
  }
  // Big round nose and a walrus moustache.
  const Shape stache =
      Union({Ellipse(P(-1, 4.5f), f.L(5), f.L(2.8f)), Ellipse(P(7, 4.5f), f.L(5), f.L(2.8f))});
  cartoon::Rim(c, stache, rim * 0.7f);
  cartoon::Body(c, stache, pal::kBeard);
  const Shape nose = Ellipse(P(3.5f, 1), f.L(3.6f), f.L(3.2f));
  cartoon::Rim(c, nose, rim * 0.6f);
  c.Fill(nose, Radial(P(2.5f, 0), f.L(4), Hex(0xffc6a0), Hex(0xe2896a)));
  c.Fill(Circle(P(2.4f, -0.2f), f.L(1)), pal::kWhite, 0.7f);
  if (mood == Mood::kAngry) {
    // Flushed cheeks and a cross-shaped vein.
    const Vec2 v = P(-9, -12);
    for (float a : {0.0f, kPi / 2, kPi, 3 * kPi / 2}) {
      const Vec2 d = Rotate({f.L(1.6f), 0}, a + kPi / 4);
      c.Fill(Capsule(v + d, v + d * 2.2f, f.L(0.8f)), Hex(0xe0283c));
    }
  }
}

// Paints back to front: shadow, winch, back arm, legs, belly, head, hat, front arm, then the
// extras of the mood. Moving a step changes what covers what; the front arm must follow belly and
// head to pass in front of them.
void DrawMiner(Canvas& c, const Pose& pose) {
  const Frame f = Frame::Fit(c);
  // The outline scales with the picture but is held at 1.5 or more, so that it stays visible on a
  // small canvas.
  const float rim = std::max(1.5f, f.L(1.3f));
  const float lx = pose.lean;
  const Vec2 handle = Polar(kAxle, kCrankRadius, pose.crank);
  c.FillSoft(Ellipse(f.P(44, 89), f.L(36), f.L(3)), Solid(Hex(0x2a1408)), f.L(2), 0.35f);
  DrawWinch(c, f, rim, pose.crank);

  const Vec2 back_shoulder{22 + lx, 50};
  const Vec2 front_shoulder{42 + lx, 50};
  // Back arm first, so the body overlaps it.
  Vec2 back_hand{17 + lx, 66};
  if (pose.mood == Mood::kHappy) back_hand = {12 + lx, 30};
  if (pose.mood == Mood::kAngry) back_hand = {14 + lx, 62};
  Limb(c, f, back_shoulder, back_hand, Elbow(back_shoulder, back_hand, 9, 9, false), 3.6f,
       pal::kShirt, rim);
  Hand(c, f, back_hand, rim);

  // Legs and boots.
  for (float x : {26.0f, 38.0f}) {
    // Legs take 0.3 of the lean and boots none, so he sways over planted feet: a lean of 1.2 moves
    // the belly by 1.2 and the legs by 0.36.
    const Shape leg = RoundRect({f.P(x - 4.5f + lx * 0.3f, 0).x, f.P(0, 66).y,
                                 f.P(x + 4.5f + lx * 0.3f, 0).x, f.P(0, 84).y},
                                f.L(2));
    cartoon::Rim(c, leg, rim);
    cartoon::Body(c, leg, pal::kOveralls);
    const Shape boot =
        Union(Ellipse(f.P(x + 2, 85.5f), f.L(7), f.L(3.6f)),
              RoundRect({f.P(x - 5, 0).x, f.P(0, 80).y, f.P(x + 5, 0).x, f.P(0, 87).y}, f.L(2)));
    cartoon::Rim(c, boot, rim);
    cartoon::Body(c, boot, pal::kBoot);
  }
  // Round belly in a red shirt, overalls bib with straps and brass buttons.
  const Shape belly = Ellipse(f.P(32 + lx, 60), f.L(15), f.L(14));
  cartoon::Rim(c, belly, rim);
  cartoon::Body(c, belly, pal::kShirt);
  // Cutting with the belly gives the bib its round lower edge; the seam and the straps below are
  // cut the same way, so they cannot stick out over the outline.
  const Shape bib = Intersect(
      belly, RoundRect({f.P(20 + lx, 0).x, f.P(0, 56).y, f.P(44 + lx, 0).x, f.P(0, 80).y}, f.L(4)));
  c.Fill(bib, Vertical(f.P(0, 56).y, pal::kOveralls.light, f.P(0, 76).y, pal::kOveralls.dark));
  c.Fill(
      Intersect(
          belly,
          RoundRect({f.P(20 + lx, 0).x, f.P(0, 55.2f).y, f.P(44 + lx, 0).x, f.P(0, 56.6f).y}, 0)),
      pal::kInk, 0.8f);
  for (float x : {24.0f, 40.0f}) {
    c.Fill(
        Intersect(belly, Capsule(f.P(x + lx, 56), f.P(x + lx + (x < 30 ? 2 : -2), 46), f.L(1.6f))),
        pal::kOveralls.base);
    c.Fill(Grow(Circle(f.P(x + lx, 57.5f), f.L(1.5f)), rim * 0.5f), pal::kInk);
    c.Fill(Circle(f.P(x + lx, 57.5f), f.L(1.5f)), pal::kGold.base);
  }
  c.Fill(RoundRect({f.P(28 + lx, 0).x, f.P(0, 62).y, f.P(36 + lx, 0).x, f.P(0, 67).y}, f.L(1)),
         pal::kOveralls.dark);
  // Comes after shirt, bib, straps and buttons, so that one shadow lies over all of them.
  cartoon::CelShadow(c, belly, pal::kShirt.dark, f.L(4), 0.35f);

  // Head.
  const float bob = pose.mood == Mood::kPull ? std::sin(pose.crank) * 0.8f : 0;
  const Vec2 head{33 + lx, 36 + bob};
  const Shape face = Circle(f.P(head.x, head.y), f.L(12));
  cartoon::Rim(c, face, rim);
  cartoon::Body(c, face,
                pose.mood == Mood::kAngry ? pal::Tone{Hex(0xffb8a0), Hex(0xf08a70), Hex(0xc85a48)}
                                          : pal::kSkin);
  c.Fill(Circle(f.P(head.x - 11, head.y + 1), f.L(3)), pal::kSkin.dark);         // ear
  c.Fill(Circle(f.P(head.x - 8, head.y + 5), f.L(2.6f)), Hex(0xff7a7a), 0.35f);  // cheek
  // The hat is painted later and its brim reaches down to head.y - 3.5, so it covers what lies
  // higher on the face. Open eyes span -6 to 0 and show their lower part.
  DrawFace(c, f, head + Vec2{2, 0}, pose.mood, rim);
  // Hard hat with brim and a lamp.
  const Shape dome =
      Intersect(Ellipse(f.P(head.x, head.y - 5), f.L(13), f.L(11)),
                RoundRect({0, 0, static_cast<float>(c.width()), f.P(0, head.y - 5).y}, 0));
  // The brim begins 2 units above the flat cut of the dome, so the two overlap and their union
  // gets a single outline.
  const Shape brim = RoundRect(
      {f.P(head.x - 15, 0).x, f.P(0, head.y - 7).y, f.P(head.x + 16, 0).x, f.P(0, head.y - 3.5f).y},
      f.L(1.8f));
  const Shape hat = Union(dome, brim);
  cartoon::Rim(c, hat, rim);
  cartoon::Body(c, hat, pal::kHelmet);
  c.Fill(Intersect(dome, RoundRect({f.P(head.x - 2, 0).x, 0, f.P(head.x + 2, 0).x,
                                    static_cast<float>(c.height())},
                                   0)),
         pal::kHelmet.dark, 0.5f);
  const Shape lamp = Circle(f.P(head.x + 7, head.y - 10), f.L(3.4f));
  c.FillSoft(Circle(f.P(head.x + 7, head.y - 10), f.L(4)), Solid(Hex(0xfff3a0)), f.L(3), 0.6f);
  cartoon::Rim(c, lamp, rim * 0.8f);
  c.Fill(lamp, Radial(f.P(head.x + 6, head.y - 11), f.L(4), pal::kWhite, Hex(0xffe27a)));
  cartoon::Gloss(c, dome, f.P(head.x - 5, head.y - 12), f.L(5), f.L(2), 0.7f);

  // Front arm: on the crank, shaking a fist, or thrown up in joy.
  const Vec2 hand = pose.mood == Mood::kHappy   ? Vec2{54 + lx, 28}
                    : pose.mood == Mood::kAngry ? Vec2{52 + lx, 34}
                                                : handle;
  if (pose.mood != Mood::kHappy && pose.mood != Mood::kAngry) {
    const Shape grip = Capsule(f.P(handle.x, handle.y), f.P(handle.x, handle.y), f.L(2.6f));
    cartoon::Rim(c, grip, rim);
    c.Fill(grip, Hex(0x7a3b1e));
  }
  Limb(c, f, front_shoulder, hand, Elbow(front_shoulder, hand, 11, 11, true), 3.8f, pal::kShirt,
       rim);
  Hand(c, f, hand, rim);
  if (pose.mood == Mood::kHappy) {
    for (const Vec2 s : {Vec2{8, 20}, Vec2{60, 16}, Vec2{50, 8}})
      c.Fill(cartoon::Twinkle(f.P(s.x, s.y), f.L(4), f.L(1)), pal::kGold.base);
  }
  if (pose.mood == Mood::kAngry) {
    for (const Vec2 s : {Vec2{16, 12}, Vec2{48, 10}}) {
      const Shape puff =
          Union(Circle(f.P(s.x, s.y), f.L(3)), Circle(f.P(s.x + 3, s.y - 2), f.L(2.4f)));
      cartoon::Rim(c, puff, rim * 0.6f);
      c.Fill(puff, Hex(0xf2f2f2));
    }
  }
  // Of the four pull angles the last two, about 0.26 and -1.31, have a positive cosine, so the
  // sweat drop shows for half of each turn.
  if (pose.mood == Mood::kPull && std::cos(pose.crank) > 0) {
    const Shape drop =
        Union(Circle(f.P(head.x - 12, head.y - 6), f.L(1.8f)),
              Polygon({f.P(head.x - 13.7f, head.y - 6.5f), f.P(head.x - 12, head.y - 11),
                       f.P(head.x - 10.3f, head.y - 6.5f)}));
    c.Fill(Grow(drop, rim * 0.5f), pal::kInk);
    c.Fill(drop, Hex(0x8fd8ff));
  }
}

// Posts and braces come first; the plank is painted over them and hides their upper ends.
void DrawLedge(Canvas& c) {
  const Frame f = Frame::Fit(c);
  const float rim = std::max(1.5f, f.L(0.7f));
  // Support posts under a thick plank.
  for (float x : {12.0f, 50.0f, 88.0f}) {
    // The foot stops one rim short of the canvas edge to leave room for the outline.
    const Shape post = RoundRect(
        {f.P(x - 2.5f, 0).x, f.P(0, 8).y, f.P(x + 2.5f, 0).x, static_cast<float>(c.height()) - rim},
        f.L(1));
    cartoon::Rim(c, post, rim);
    c.Fill(post,
           Vertical(f.P(0, 8).y, pal::kWood.base, static_cast<float>(c.height()), pal::kWood.dark));
  }
  for (float x : {12.0f, 50.0f}) {
    // The brace from the post at 12 climbs to x = 48, where the post at 50 begins. The last post
    // has no neighbour to its right and so gets no brace.
    const Shape brace = Capsule(f.P(x + 2, 20), f.P(x + 36, 9), f.L(1.3f));
    cartoon::Rim(c, brace, rim);
    c.Fill(brace, pal::kWood.dark);
  }
  const Shape plank =
      RoundRect({rim, f.P(0, 2).y, static_cast<float>(c.width()) - rim, f.P(0, 9).y}, f.L(1.5f));
  cartoon::Rim(c, plank, rim);
  c.Fill(plank, Vertical(f.P(0, 2).y, pal::kWood.light, f.P(0, 9).y, pal::kWood.dark));
  // The noise is stretched ten times further along x than along y, which draws it out into grain
  // along the plank. Noise from 0 to 1 becomes a change of -0.175 to 0.175, lightening as much as
  // it darkens. Nails and highlight follow, so the grain leaves them alone.
  c.Modulate(plank,
             [&](Vec2 p) { return (ValueNoise(p.x / f.L(6), p.y / f.L(0.6f), 9) - 0.5f) * 0.35f; });
  for (float x : {12.0f, 50.0f, 88.0f})
    c.Fill(Circle(f.P(x, 5.5f), f.L(0.8f)), pal::kIron.dark);  // nails
  c.Fill(
      RoundRect({rim * 2, f.P(0, 2.6f).y, static_cast<float>(c.width()) - rim * 2, f.P(0, 3.4f).y},
                f.L(0.4f)),
      pal::kWhite, 0.35f);
}

// Draws the left-hand version; the right one is its mirror image. The wheel comes after the fork
// and covers its lower end.
void DrawRod(Canvas& c) {
  const Frame f = Frame::Fit(c);
  const float rim = std::max(1.5f, f.L(2.2f));
  const Vec2 wheel = f.P(50, 50);
  // A short beam from the upper left with an iron fork holding the pulley.
  const Shape beam =
      RoundRect({f.P(0, 0).x + rim, f.P(0, 8).y, f.P(40, 0).x, f.P(0, 22).y}, f.L(3));
  cartoon::Rim(c, beam, rim);
  c.Fill(beam, Vertical(f.P(0, 8).y, pal::kWood.light, f.P(0, 22).y, pal::kWood.dark));
  const Shape fork = Union(Capsule(f.P(36, 15), f.P(50, 50), f.L(5)), Circle(f.P(36, 15), f.L(7)));
  cartoon::Rim(c, fork, rim);
  cartoon::Body(c, fork, pal::kIron);
  const Shape rim_shape = Circle(wheel, f.L(24));
  cartoon::Rim(c, rim_shape, rim);
  c.Fill(rim_shape,
         Radial(wheel + Vec2{-f.L(8), -f.L(8)}, f.L(30), pal::kIron.light, pal::kIron.dark));
  c.Stroke(Circle(wheel, f.L(19)), f.L(3), Solid(pal::kIron.dark));
  // Six spokes 60 degrees apart. With their round ends they reach radius 20, into the darker ring
  // at 19, so no gap shows between spoke and ring.
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * kPi / 3;
    c.Fill(Capsule(wheel, Polar(wheel, f.L(18), a), f.L(2)), pal::kIron.base);
  }
  const Shape hub = Circle(wheel, f.L(6));
  cartoon::Rim(c, hub, rim * 0.7f);
  c.Fill(hub, pal::kGold.base);
  c.Fill(Circle(wheel + Vec2{-f.L(2), -f.L(2)}, f.L(2)), pal::kGold.light);
  cartoon::Gloss(c, rim_shape, wheel + Vec2{-f.L(10), -f.L(14)}, f.L(8), f.L(3), 0.6f);
}

}  // namespace

// All miner pictures share one size and pivot, so changing the mood or the frame does not shift
// him.
void AddMinerPictures(PictureSet& set) {
  const std::string fam = "miner";
  constexpr int kW = 200;
  constexpr int kH = 182;
  set.Add(fam, "miner_idle", kW, kH, kPivotBottom, [](Canvas& c) {
    DrawMiner(c, {Mood::kIdle, 3.4f, 0});
  });
  std::vector<std::string> frames;
  for (int i = 0; i < 4; ++i) {
    const std::string name = "miner_pull_" + std::to_string(i);
    frames.push_back(name);
    // A quarter turn per frame: 3.4, 1.83, 0.26 and -1.31. A fifth step would be 3.4 less a full
    // turn, so the loop closes without a jump. Frame 0 equals the idle pose in crank and lean, so
    // pulling starts from where the hand already is.
    const float angle = 3.4f - static_cast<float>(i) * kPi / 2;  // the handle turns towards him
    // Angle and index are captured by value, so the drawing does not depend on loop variables that
    // may be gone when it runs.
    set.Add(fam, name, kW, kH, kPivotBottom, [angle, i](Canvas& c) {
      DrawMiner(c, {Mood::kPull, angle, (i % 2 == 0) ? 0.0f : 1.2f});
    });
  }
  set.AddAnimation("miner_pull", frames, 10, true);
  set.Add(fam, "miner_angry", kW, kH, kPivotBottom, [](Canvas& c) {
    DrawMiner(c, {Mood::kAngry, 3.4f, 0});
  });
  set.Add(fam, "miner_happy", kW, kH, kPivotBottom, [](Canvas& c) {
    DrawMiner(c, {Mood::kHappy, 3.4f, 0});
  });
  set.Add(fam, "miner_ledge", 360, 70, kPivotTop, DrawLedge);
  set.Add(fam, "rod_left", 72, 72, kPivotCentre, DrawRod);
  set.Add(fam, "rod_right", 72, 72, kPivotCentre, [](Canvas& c) {
    DrawRod(c);
    // Follows the drawing because it mirrors the finished picture, highlights included.
    c.FlipX();
  });
}

}  // namespace content
