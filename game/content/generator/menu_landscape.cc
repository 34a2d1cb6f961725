// The main menu's backdrop: hills under a summer sky, a mine in the left hill with rails
// running out of it to a cart heaped with gold, a head-frame and a miner's finds on the right.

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

constexpr float kW = 1280;
constexpr float kH = 720;
// The sky, the hills and the meadow run on past the layout's edges into a wider picture.
constexpr float kLeft = -kMenuSideSpare;
constexpr float kRight = kW + kMenuSideSpare;
constexpr float kMeadow = 560;  // where the hills meet the flat meadow
constexpr float kMouth = 490;   // the floor of the mine entrance, up on the hill

float Bump(float x, float centre, float width) {
  const float d = (x - centre) / width;
  return std::exp(-d * d);
}
// The ridge lines, each the top edge of a layer of hills.
float FarRidge(float x) { return 405 + 22 * std::sin(x / 150 + 0.6f) + 9 * std::sin(x / 47); }
float MidRidge(float x) { return 470 + 16 * std::sin(x / 120 + 2) + 7 * std::sin(x / 39 + 1); }
float MineHill(float x) { return kMeadow + 10 - 290 * Bump(x, 215, 270); }
float TowerHill(float x) { return kMeadow + 20 - 230 * Bump(x, 1140, 250); }
float Meadow(float x) { return kMeadow + 8 * std::sin(x / 210 + 1); }

void Cloud(Canvas& c, Vec2 at, float size) {
  const Shape cloud = Union({Ellipse(at, size * 1.15f, size * 0.42f),
                             Circle(at + Vec2{-size * 0.5f, -size * 0.22f}, size * 0.42f),
                             Circle(at + Vec2{size * 0.1f, -size * 0.42f}, size * 0.58f),
                             Circle(at + Vec2{size * 0.68f, -size * 0.12f}, size * 0.38f)});
  c.Fill(cloud, Vertical(at.y - size, pal::kCloud, at.y + size * 0.42f, pal::kCloudShade));
  c.Fill(Subtract(cloud, Translate(cloud, {0, -size * 0.12f})), Hex(0xb5d3ea), 0.7f);
}

void Sky(Canvas& c) {
  c.Fill(RoundRect({kLeft, 0, kRight, kH}, 0),
         LinearGradient({0, 0}, {0, 470},
                        {{0, pal::kSkyTop}, {0.55f, pal::kSkyMid}, {1, pal::kSkyHorizon}}));
  // The sun sits in the top-right corner, clear of the title.
  const Vec2 sun{1165, 96};
  c.FillSoft(Circle(sun, 80), Solid(Hex(0xfff6c0)), 60, 0.6f);
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * kPi / 6 + 0.13f;
    c.Fill(Polygon({Polar(sun, 64, a - 0.1f), Polar(sun, 112, a), Polar(sun, 64, a + 0.1f)}),
           Hex(0xffe98f), 0.6f);
  }
  c.Fill(Grow(Circle(sun, 50), 4), Hex(0xffc94a));
  c.Fill(Circle(sun, 50), Radial(sun + Vec2{-14, -14}, 66, Hex(0xfffbe0), pal::kSun));
  Cloud(c, {105, 150}, 54);
  Cloud(c, {1010, 250}, 40);
  Cloud(c, {215, 300}, 34);
  Cloud(c, {1215, 360}, 30);
  PasteBorrowed(c, "bird_1", {1020, 140, 1080, 180});
  PasteBorrowed(c, "bird_3", {1080, 172, 1124, 201});
}

// A layer of hills from a ridge line down past the bottom, with a lit crest and soft grain.
void HillLayer(Canvas& c, float (*ridge)(float), float top, Color crest, Color foot,
               uint32_t seed) {
  const Shape hill = Below(ridge, {kLeft, top, kRight, kH});
  c.Fill(hill, Vertical(top, crest, top + 160, foot));
  c.Fill(Subtract(hill, Translate(hill, {0, 7})), Shade(crest, 0.18f), 0.7f);
  c.Modulate(hill, [seed](Vec2 p) { return (Fbm(p.x / 60, p.y / 30, 3, seed) - 0.5f) * 0.12f; });
}

void Tree(Canvas& c, Vec2 foot, float size, uint64_t seed) {
  const Shape trunk =
      TaperedCapsule(foot, foot + Vec2{0, -size * 0.9f}, size * 0.12f, size * 0.07f);
  cartoon::Rim(c, trunk, 3);
  c.Fill(trunk, pal::kWood.dark);
  const Vec2 crown = foot + Vec2{0, -size * 1.05f};
  const Shape leaves =
      Polygon(cartoon::LumpyOutline(crown, size * 0.62f, size * 0.55f, 9, 0.14f, seed));
  cartoon::Blob(c, leaves, {Hex(0x8fd86a), Hex(0x4fa83a), Hex(0x2f7a26)}, 3.5f, false);
  cartoon::Gloss(c, leaves, crown + Vec2{-size * 0.2f, -size * 0.22f}, size * 0.22f, size * 0.12f,
                 0.35f);
}

void HeadFrame(Canvas& c, Vec2 foot) {
  // A wooden winding tower over a shaft: two legs, braces, a pulley wheel and a little hut.
  const pal::Tone& wood = pal::kWood;
  const float h = 150;
  const Vec2 top = foot + Vec2{0, -h};
  const Shape hut = Union(
      RoundRect({foot.x + 30, foot.y - 70, foot.x + 120, foot.y + 6}, 4),
      Polygon(
          {{foot.x + 20, foot.y - 66}, {foot.x + 75, foot.y - 110}, {foot.x + 130, foot.y - 66}}));
  cartoon::Rim(c, hut, 4);
  c.Fill(RoundRect({foot.x + 30, foot.y - 70, foot.x + 120, foot.y + 6}, 4),
         Vertical(foot.y - 70, wood.light, foot.y, wood.base));
  c.Fill(Grow(Polygon({{foot.x + 24, foot.y - 66},
                       {foot.x + 75, foot.y - 106},
                       {foot.x + 126, foot.y - 66}}),
              1),
         Vertical(foot.y - 106, pal::kShirt.base, foot.y - 66, pal::kShirt.dark));
  c.Fill(RoundRect({foot.x + 64, foot.y - 40, foot.x + 88, foot.y + 6}, 3), pal::kInkSoft);
  c.Fill(RoundRect({foot.x + 40, foot.y - 54, foot.x + 58, foot.y - 36}, 2), Hex(0xffe9a0));
  std::vector<Shape> beams = {
      Capsule(foot + Vec2{-45, 0}, top + Vec2{-8, 0}, 6),
      Capsule(foot + Vec2{45, 0}, top + Vec2{8, 0}, 6),
      Capsule(foot + Vec2{-34, -40}, foot + Vec2{34, -40}, 4),
      Capsule(foot + Vec2{-22, -95}, foot + Vec2{22, -95}, 4),
      Capsule(foot + Vec2{-34, -40}, foot + Vec2{22, -95}, 3.5f),
      Capsule(foot + Vec2{34, -40}, foot + Vec2{-22, -95}, 3.5f),
  };
  const Shape frame = Union(beams);
  cartoon::Rim(c, frame, 3);
  c.Fill(frame, Vertical(top.y, wood.light, foot.y, wood.dark));
  const Shape wheel = Subtract(Circle(top, 22), Circle(top, 15));
  cartoon::Rim(c, Union(wheel, Circle(top, 5)), 3);
  c.Fill(wheel, pal::kIron.base);
  c.Fill(Circle(top, 5), pal::kIron.dark);
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * kPi / 4;
    c.Fill(Capsule(Polar(top, 15, a), Polar(top, 15, a + kPi), 1.6f), pal::kIron.dark);
  }
  c.Fill(Capsule(top + Vec2{22, 0}, foot + Vec2{22, -20}, 1.2f), pal::kInk);
}

constexpr float kMouthLeft = 120;
constexpr float kMouthRight = 312;
constexpr float kMouthTop = 332;

// The dark opening between the timbers.
Shape Mouth() {
  const float x0 = kMouthLeft;
  const float x1 = kMouthRight;
  return Union(RoundRect({x0 + 14, kMouthTop + 30, x1 - 14, kMouth}, 0),
               Ellipse({(x0 + x1) / 2, kMouthTop + 34}, (x1 - x0) / 2 - 14, 26));
}

void MineEntrance(Canvas& c) {
  const float x0 = kMouthLeft;
  const float x1 = kMouthRight;
  const float top = kMouthTop;
  const float bottom = kMouth;
  // Dug earth spilling from the mouth down the hill.
  const Shape spoil = Polygon(cartoon::LumpyOutline({216, bottom + 6}, 150, 34, 14, 0.12f, 7));
  c.Fill(spoil, Vertical(bottom - 30, pal::kTopsoil, bottom + 40, pal::kStrata[1]));
  c.Modulate(spoil, [](Vec2 p) { return (Fbm(p.x / 10, p.y / 10, 3, 21) - 0.5f) * 0.3f; });
  PasteBorrowed(c, "rock_big", {34, bottom - 110, 146, bottom - 14});
  PasteBorrowed(c, "rock_medium", {290, bottom - 64, 366, bottom + 2});
  PasteBorrowed(c, "rock_small", {70, bottom - 30, 118, bottom + 8});
  // The dark tunnel, deepest at its centre.
  const Shape mouth = Mouth();
  c.Fill(Grow(mouth, 3), pal::kInk);
  c.Fill(mouth, RadialGradient({(x0 + x1) / 2, bottom - 50}, 120,
                               {{0, Hex(0x0e0805)}, {0.6f, Hex(0x24150c)}, {1, Hex(0x4a2e1a)}}));
  // Timbers: two posts and a lintel.
  const pal::Tone& wood = pal::kWood;
  for (const float x : {x0, x1 - 26}) {
    const Shape post = RoundRect({x, top + 10, x + 26, bottom}, 3);
    cartoon::Rim(c, post, 4);
    c.Fill(post, LinearGradient({x, 0}, {x + 26, 0}, {{0, wood.light}, {1, wood.dark}}));
    c.Modulate(post, [](Vec2 p) { return (ValueNoise(p.x / 3, p.y / 40, 5) - 0.5f) * 0.25f; });
  }
  const Shape lintel = RoundRect({x0 - 22, top - 10, x1 + 22, top + 22}, 4);
  cartoon::Rim(c, lintel, 4);
  c.Fill(lintel, Vertical(top - 10, wood.light, top + 22, wood.dark));
  c.Modulate(lintel, [](Vec2 p) { return (ValueNoise(p.x / 40, p.y / 3, 6) - 0.5f) * 0.25f; });
  for (const float x : {x0 + 13, x1 - 13}) {
    c.Fill(Circle({x, top + 6}, 4), pal::kIron.dark);
    c.Fill(Circle({x - 1, top + 5}, 2), pal::kIron.light);
  }
  // A lamp on a nail beside the mouth.
  const Vec2 lamp{x1 + 6, top + 62};
  c.FillSoft(Circle(lamp, 26), Solid(Hex(0xffd970)), 22, 0.5f);
  const Shape glass = RoundRect({lamp.x - 9, lamp.y - 12, lamp.x + 9, lamp.y + 12}, 5);
  cartoon::Rim(c, glass, 3);
  c.Fill(glass, Radial(lamp, 14, Hex(0xfffbd0), Hex(0xffb830)));
  c.Fill(RoundRect({lamp.x - 11, lamp.y - 18, lamp.x + 11, lamp.y - 11}, 2), pal::kInk);
  c.Fill(RoundRect({lamp.x - 11, lamp.y + 11, lamp.x + 11, lamp.y + 17}, 2), pal::kInk);
}

// The track runs straight out of the mine towards the viewer, widening with nearness.
// It starts a little inside the tunnel, where the dark swallows it.
Vec2 TrackCentre(float t) { return Lerp({216, kMouth - 40}, {262, 770}, t); }
float Gauge(float t) { return 44 + 318 * std::pow(t, 1.5f); }

void Rails(Canvas& c) {
  // Across the track is horizontal: it points straight at the viewer.
  const auto side = [](float t, float offset) {
    return TrackCentre(t) + Vec2{offset * Gauge(t), 0};
  };
  // A bed of trodden earth under the track.
  std::vector<Vec2> bed;
  for (int i = 0; i <= 30; ++i) bed.push_back(side(static_cast<float>(i) / 30, -0.8f));
  for (int i = 30; i >= 0; --i) bed.push_back(side(static_cast<float>(i) / 30, 0.8f));
  const Shape ballast = Intersect(Polygon(bed), RoundRect({0, kMouth - 4, kW, kH}, 0));
  c.FillSoft(ballast, Vertical(kMeadow, pal::kTopsoil, kH, pal::kStrata[1]), 6);
  c.Modulate(ballast, [](Vec2 p) { return (Fbm(p.x / 9, p.y / 9, 3, 41) - 0.5f) * 0.3f; });
  // Sleepers, closer together in the distance.
  for (float t = 0.02f; t < 1.0f; t += 0.03f + 0.06f * t) {
    const float g = Gauge(t);
    const float depth = 2 + g * 0.045f;
    const Vec2 a = side(t, -0.68f);
    const Vec2 b = side(t, 0.68f);
    const Shape tie =
        Polygon({a + Vec2{0, -depth}, b + Vec2{0, -depth}, b + Vec2{0, depth}, a + Vec2{0, depth}});
    cartoon::Rim(c, tie, 1.5f + g * 0.008f);
    c.Fill(tie, Vertical(a.y - depth, pal::kWood.base, a.y + depth, pal::kWood.dark));
  }
  for (const float s : {-0.5f, 0.5f}) {
    std::vector<Vec2> line;
    for (int i = 0; i <= 40; ++i) {
      const float t = static_cast<float>(i) / 40;
      line.push_back(side(t, s));
    }
    // Rails are thin far away and thick up close: one stroke per stretch.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const float t = static_cast<float>(i) / 40;
      const float hw = 1.8f + Gauge(t) * 0.022f;
      c.Fill(Capsule(line[i], line[i + 1], hw + 2), pal::kInk);
    }
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const float t = static_cast<float>(i) / 40;
      const float hw = 1.8f + Gauge(t) * 0.022f;
      c.Fill(Capsule(line[i], line[i + 1], hw), pal::kIron.base);
      c.Fill(Capsule(line[i] + Vec2{0, -hw * 0.4f}, line[i + 1] + Vec2{0, -hw * 0.4f}, hw * 0.4f),
             pal::kIron.light);
    }
  }
  // Inside the tunnel the track fades into the dark.
  c.Fill(Intersect(Mouth(), RoundRect({0, 0, kW, kMouth}, 0)),
         Vertical(kMouth - 46, Hex(0x0e0805), kMouth, Hex(0x0e0805, 0)));
}

void GoldCart(Canvas& c) {
  constexpr float kAt = 0.65f;
  const Vec2 base = TrackCentre(kAt);  // where the wheels stand
  const float hw = Gauge(kAt) * 0.5f + 26;
  const float top = base.y - 100;
  const float rim_y = top + 10;
  c.Fill(Ellipse(base + Vec2{0, 8}, hw * 1.05f, 14), Hex(0x2d4a1c), 0.35f);
  // The heap of gold rises above the rim; the box is drawn over its lower part.
  const std::vector<std::tuple<std::string, Rect>> heap = {
      {"gold_medium", {base.x - 96, top - 50, base.x - 6, top + 24}},
      {"gold_big", {base.x - 30, top - 72, base.x + 72, top + 18}},
      {"gold_small", {base.x + 46, top - 30, base.x + 100, top + 16}},
      {"diamond_pink", {base.x - 58, top - 68, base.x - 16, top - 28}},
      {"gold_small", {base.x - 8, top - 26, base.x + 44, top + 16}},
  };
  for (const auto& [name, rect] : heap) PasteBorrowed(c, name, rect);
  const Shape box = Polygon({{base.x - hw, rim_y},
                             {base.x + hw, rim_y},
                             {base.x + hw - 18, base.y - 18},
                             {base.x - hw + 18, base.y - 18}});
  const pal::Tone& iron = pal::kIron;
  for (const float x : {base.x - Gauge(kAt) * 0.5f, base.x + Gauge(kAt) * 0.5f}) {
    const Vec2 hub{x, base.y - 14};
    const Shape wheel = Circle(hub, 22);
    cartoon::Rim(c, wheel, 4);
    c.Fill(wheel, Radial(hub + Vec2{-6, -6}, 28, Hex(0x6b7480), Hex(0x30363e)));
    c.Fill(Circle(hub, 8), iron.base);
    c.Fill(Circle(hub, 3), pal::kInk);
  }
  cartoon::Rim(c, box, 5);
  c.Fill(box, LinearGradient({0, rim_y}, {0, base.y - 18},
                             {{0, Hex(0x8a95a3)}, {0.5f, Hex(0x6b7684)}, {1, Hex(0x474f5a)}}));
  // Riveted bands and a lip along the top.
  for (const float x : {base.x - 52, base.x + 52}) {
    c.Fill(Polygon({{x - 9, rim_y},
                    {x + 9, rim_y},
                    {x + 7 * (x > base.x ? 0.6f : 1.4f), base.y - 18},
                    {x - 9 * (x > base.x ? 1.4f : 0.6f), base.y - 18}}),
           Hex(0x545d69));
  }
  const Shape lip = RoundRect({base.x - hw - 8, rim_y - 8, base.x + hw + 8, rim_y + 8}, 5);
  cartoon::Rim(c, lip, 4);
  c.Fill(lip, Vertical(rim_y - 8, iron.light, rim_y + 8, iron.base));
  for (int i = 0; i < 7; ++i) {
    const float x = base.x - hw + 10 + static_cast<float>(i) * (2 * hw - 20) / 6;
    c.Fill(Circle({x, rim_y}, 3), iron.dark);
  }
  for (const float x : {base.x - hw + 26, base.x + hw - 26}) {
    c.Fill(Circle({x, base.y - 40}, 3.5f), iron.dark);
    c.Fill(Circle({x, rim_y + 22}, 3.5f), iron.dark);
  }
  c.Fill(Subtract(box, Translate(box, {-8, -8})), Hex(0x2c323a), 0.35f);
  cartoon::Gloss(c, box, {base.x - hw * 0.55f, rim_y + 24}, 30, 10, 0.35f);
  for (const auto& [at, size] : {std::pair{Vec2{base.x + 30, top - 58}, 18.0f},
                                 std::pair{Vec2{base.x - 78, top - 22}, 13.0f},
                                 std::pair{Vec2{base.x + 92, top - 12}, 11.0f}}) {
    c.Fill(cartoon::Twinkle(at, size, 3), pal::kWhite);
  }
}

void Finds(Canvas& c) {
  // A pick stuck in the meadow beside a sack of money and a few gems.
  const Vec2 head{1118, 560};
  const Shape handle = Capsule({1112, 558}, {1190, 668}, 7);
  cartoon::Rim(c, handle, 3.5f);
  c.Fill(handle,
         LinearGradient({1100, 0}, {1200, 0}, {{0, pal::kWood.light}, {1, pal::kWood.dark}}));
  Path blade;
  blade.MoveTo(head + Vec2{-78, 52})
      .QuadTo(head + Vec2{-40, -8}, head + Vec2{6, -14})
      .QuadTo(head + Vec2{56, -14}, head + Vec2{96, 26})
      .QuadTo(head + Vec2{50, 4}, head + Vec2{8, 10})
      .QuadTo(head + Vec2{-34, 14}, head + Vec2{-78, 52});
  cartoon::Blob(c, blade.Fill(), pal::kIron, 4);
  c.Fill(Ellipse({1150, 694}, 120, 14), Hex(0x2d4a1c), 0.3f);
  PasteBorrowed(c, "bag_money", {1140, 586, 1262, 708});
  PasteBorrowed(c, "diamond_green", {1050, 650, 1104, 700});
  PasteBorrowed(c, "gold_small", {1000, 664, 1052, 702});
  PasteBorrowed(c, "diamond_yellow", {1106, 674, 1142, 708});
}

// Grass tufts and flowers along the edges, none in the calm middle.
void Flowers(Canvas& c) {
  Rng rng(0x6d656e75);
  const Color petals[] = {pal::kWhite, Hex(0xffd93d), Hex(0xff8fb8)};
  for (int i = 0; i < 34; ++i) {
    const bool left = i % 2 == 0;
    const float x = left ? rng.Range(10, 430) : rng.Range(880, 1270);
    const float y = rng.Range(Meadow(x) + 16, kH - 6);
    const float s = 0.7f + (y - kMeadow) / 200;
    if (left && x > 50 && x < 470 && y > 500) continue;  // keep the cart and track clear
    if (!left && x > 990 && y > 560) continue;           // and the pick and the sack
    const Shape tuft = Union({TaperedCapsule({x, y}, {x - 7 * s, y - 16 * s}, 2.5f * s, 0.6f),
                              TaperedCapsule({x, y}, {x + 1 * s, y - 20 * s}, 2.5f * s, 0.6f),
                              TaperedCapsule({x, y}, {x + 8 * s, y - 14 * s}, 2.5f * s, 0.6f)});
    c.Fill(tuft, pal::kGrass.dark);
    if (i % 3 == 0) {
      const Vec2 f{x + 1 * s, y - 20 * s};
      const Color petal = petals[rng.Int(0, 2)];
      for (int k = 0; k < 5; ++k) {
        c.Fill(Circle(Polar(f, 3.6f * s, static_cast<float>(k) * 2 * kPi / 5), 2.8f * s), petal);
      }
      c.Fill(Circle(f, 2.2f * s), Hex(0xf0a020));
    }
  }
}

}  // namespace

void DrawMenuLandscape(Canvas& c) {
  Sky(c);
  HillLayer(c, FarRidge, 370, Hex(0xb4d9b4), pal::kHillFar, 31);
  HillLayer(c, MidRidge, 440, Hex(0x9bd07e), pal::kHillNear, 32);
  HeadFrame(c, {1140, TowerHill(1140) + 6});
  HillLayer(c, TowerHill, 320, pal::kGrass.light, pal::kGrass.base, 33);
  HillLayer(c, MineHill, 280, pal::kGrass.light, pal::kGrass.base, 34);
  Tree(c, {420, MineHill(420) + 6}, 70, 3);
  Tree(c, {468, MineHill(468) + 6}, 52, 4);
  Tree(c, {975, TowerHill(975) + 6}, 64, 5);
  MineEntrance(c);
  // The meadow: plain and calm, a little darker towards the bottom edge.
  const Shape meadow = Below(Meadow, {kLeft, kMeadow - 10, kRight, kH});
  c.Fill(meadow, Vertical(kMeadow, pal::kGrass.light, kH, pal::kGrass.base));
  c.Fill(Subtract(meadow, Translate(meadow, {0, 6})), Hex(0xc8f290), 0.8f);
  c.Modulate(meadow, [](Vec2 p) { return (Fbm(p.x / 70, p.y / 24, 3, 35) - 0.5f) * 0.1f; });
  Rails(c);
  GoldCart(c);
  Finds(c);
  Flowers(c);
}

}  // namespace content
