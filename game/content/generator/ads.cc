// The game's own advertising pictures: two house ads for the shops, a banner strip and a
// short video clip of a catch. They reuse the game's own claws, nuggets and power-ups so an
// ad shows exactly what a player gets.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/content/generator/borrowed.h"
#include "game/content/generator/cartoon.h"
#include "game/content/generator/noise.h"
#include "game/content/generator/picture_set.h"
#include "game/content/generator/text.h"

namespace content {
namespace {

namespace pal = palette;

float W(const Canvas& c) { return static_cast<float>(c.width()); }
float H(const Canvas& c) { return static_cast<float>(c.height()); }

// A bright poster backdrop: a radial glow with alternating rays turning around `centre`.
void Sunburst(Canvas& c, Vec2 centre, Color inner, Color outer, Color ray, int rays) {
  const Shape all = RoundRect({0, 0, W(c), H(c)}, 0);
  c.Fill(all, Radial(centre, std::max(W(c), H(c)) * 0.75f, inner, outer));
  const float reach = W(c) + H(c);
  for (int i = 0; i < rays; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(rays);
    const float a1 = a0 + kPi / static_cast<float>(rays);
    c.Fill(Polygon({centre, Polar(centre, reach, a0), Polar(centre, reach, a1)}),
           Radial(centre, reach * 0.5f, WithAlpha(ray, 0.0f), ray));
  }
  // A soft vignette keeps the eye in the middle.
  c.Fill(all,
         Radial(centre, std::max(W(c), H(c)) * 0.7f, Hex(0x000000, 0.0f), Hex(0x3a1a08, 0.28f)));
}

// A cream ribbon with folded tails, centred on `centre`, carrying one line of text.
void Ribbon(Canvas& c, Vec2 centre, float width, float height, const std::string& text,
            int point_size, const pal::Tone& tone) {
  const float hw = width / 2;
  const float hh = height / 2;
  for (const float side : {-1.0f, 1.0f}) {
    const float x = centre.x + side * (hw - 10);
    const float tail_end = x + side * height * 0.9f;
    const Shape tail = Polygon({{x, centre.y - hh + 16},
                                {tail_end, centre.y - hh + 16},
                                {tail_end - side * height * 0.3f, centre.y + 16},
                                {tail_end, centre.y + hh + 16},
                                {x, centre.y + hh + 16}});
    cartoon::Rim(c, tail, 5);
    c.Fill(tail, tone.dark);
  }
  const Shape band = RoundRect({centre.x - hw, centre.y - hh, centre.x + hw, centre.y + hh}, 14);
  cartoon::SoftShadow(c, Translate(band, {0, 8}), 8, 0.35f);
  cartoon::Rim(c, band, 5);
  c.Fill(band, Vertical(centre.y - hh, tone.light, centre.y + hh, tone.base));
  c.Fill(Subtract(band, Translate(band, {0, 6})), pal::kWhite, 0.4f);
  c.Fill(Subtract(band, Translate(band, {0, -6})), tone.dark, 0.5f);
  DrawLabel(c, text, {centre.x, centre.y + 2}, point_size, pal::kWhite, pal::kCream, pal::kInk, 5);
}

void Sparkles(Canvas& c, const std::vector<std::array<float, 3>>& at) {
  for (const auto& [x, y, r] : at) {
    c.FillSoft(Circle({x, y}, r * 0.35f), Solid(Hex(0xfff3a0)), r * 0.4f, 0.7f);
    c.Fill(cartoon::Twinkle({x, y}, r, r * 0.18f), pal::kWhite);
  }
}

void GoldTitle(Canvas& c, const std::string& text, Vec2 centre, int point_size) {
  DrawLabel(c, text, centre, point_size, Hex(0xfff6b0), Hex(0xf0a020), pal::kInk,
            std::max(4, point_size / 11));
}

// A rope from the beam down to a claw's shackle.
void Rope(Canvas& c, Vec2 from, Vec2 to, float width) {
  c.Fill(Capsule(from, to, width + 2), pal::kInk);
  c.Fill(Capsule(from, to, width), pal::kCloth.base);
  const float len = Length(to - from);
  const Vec2 dir = Normalize(to - from);
  for (float d = 6; d < len - 4; d += 12) {
    const Vec2 p = from + dir * d;
    c.Fill(Capsule(p + Vec2{-width, -3}, p + Vec2{width, 3}, 1.0f), pal::kCloth.dark, 0.8f);
  }
}

void DrawClawAd(Canvas& c) {
  Sunburst(c, {W(c) / 2, H(c) * 0.55f}, Hex(0xbfeaff), Hex(0x2f7fd0), Hex(0xffffff, 0.22f), 18);
  // A wooden beam the claws hang from.
  const Shape beam = RoundRect({40, 150, W(c) - 40, 178}, 12);
  cartoon::SoftShadow(c, Translate(beam, {0, 8}), 8, 0.4f);
  cartoon::Rim(c, beam, 5);
  c.Fill(beam, Vertical(150, pal::kWood.light, 178, pal::kWood.dark));
  c.Modulate(beam, [](Vec2 p) { return (ValueNoise(p.x / 60, p.y / 3, 41) - 0.5f) * 0.3f; });
  // Five looks, the rarest in the middle and lowest; each hangs on its own rope.
  struct Hung {
    const char* picture;
    float x;
    float y;  // the shackle's top
    float width;
  };
  const Hung claws[] = {{"claw2_full", 130, 238, 170},
                        {"claw4_full", 300, 212, 190},
                        {"claw6_full", 480, 236, 236},
                        {"claw5_full", 660, 212, 190},
                        {"claw3_full", 830, 238, 170}};
  for (const Hung& h : claws) {
    Rope(c, {h.x, 170}, {h.x, h.y + h.width * 0.05f}, 4);
    const float height = h.width * 80 / 96;
    const Rect at{h.x - h.width / 2, h.y, h.x + h.width / 2, h.y + height};
    PasteBorrowed(c, h.picture, at);
  }
  for (const float x : {130.0f, 300.0f, 480.0f, 660.0f, 830.0f}) {
    const Shape nail = Circle({x, 164}, 7);
    cartoon::Rim(c, nail, 3);
    c.Fill(nail, Radial({x - 2, 162}, 9, pal::kGold.light, pal::kGold.dark));
  }
  Sparkles(
      c,
      {{{392, 258, 26}}, {{576, 300, 20}}, {{222, 330, 16}}, {{742, 326, 18}}, {{480, 420, 14}}});
  GoldTitle(c, "NEW CLAWS", {W(c) / 2, 80}, 104);
  Ribbon(c, {W(c) / 2, 470}, 620, 84, "IN THE CLAW SHOP", 50, pal::kButtonRed);
  // A coin at the ribbon's end: the shop is paid in coins.
  const Vec2 coin{W(c) / 2 + 330, 440};
  const Shape face = Circle(coin, 38);
  cartoon::Rim(c, Circle(coin + Vec2{0, 5}, 38), 4);
  c.Fill(Circle(coin + Vec2{0, 5}, 38), pal::kGold.dark);
  c.Fill(face, Radial(coin + Vec2{-10, -12}, 60, pal::kGold.light, pal::kGold.base));
  c.Stroke(Circle(coin, 29), 2.5f, Solid(pal::kGold.dark));
  DrawLabel(c, "$", coin, 44, pal::kGold.light, pal::kGold.dark, pal::kGoldDeep, 0);
  cartoon::Gloss(c, face, coin + Vec2{-14, -18}, 12, 6, 0.6f);
}

void DrawItemsAd(Canvas& c) {
  Sunburst(c, {W(c) / 2, H(c) * 0.56f}, Hex(0xfff3a0), Hex(0xe8641c), Hex(0xffffff, 0.25f), 16);
  // Each power-up on a glowing pedestal disc; the three named on the ribbon stand in front.
  struct Shown {
    const char* picture;
    float x;
    float y;
    float size;
  };
  const Shown items[] = {{"icon_clock", 130, 250, 130},          {"icon_rock_book", 830, 250, 130},
                         {"icon_diamond_polish", 480, 190, 110}, {"icon_clover", 270, 310, 170},
                         {"icon_strength", 690, 310, 170},       {"icon_bomb", 480, 320, 200}};
  for (const Shown& s : items) {
    const Vec2 base{s.x, s.y + s.size * 0.42f};
    c.FillSoft(Circle({s.x, s.y}, s.size * 0.45f), Solid(Hex(0xfffbe0)), s.size * 0.25f, 0.6f);
    const Shape disc = Ellipse(base, s.size * 0.45f, s.size * 0.12f);
    cartoon::Rim(c, disc, 4);
    c.Fill(disc, Vertical(base.y - s.size * 0.12f, pal::kWood.light, base.y + s.size * 0.12f,
                          pal::kWood.dark));
    PasteBorrowed(c, s.picture,
                  {s.x - s.size / 2, s.y - s.size / 2, s.x + s.size / 2, s.y + s.size / 2});
  }
  Sparkles(
      c,
      {{{362, 210, 22}}, {{610, 196, 18}}, {{190, 160, 16}}, {{790, 158, 20}}, {{560, 250, 14}}});
  GoldTitle(c, "POWER UP!", {W(c) / 2, 84}, 110);
  Ribbon(c, {W(c) / 2, 476}, 720, 84, "BOMBS, CLOVERS, STRENGTH", 46, pal::kButtonBlue);
}

void DrawBanner(Canvas& c) {
  const float w = W(c);
  const float h = H(c);
  const Shape plank = RoundRect({4, 4, w - 4, h - 4}, 22);
  cartoon::Rim(c, plank, 4);
  c.Fill(plank, Vertical(4, pal::kWood.light, h - 4, pal::kWood.dark));
  c.Modulate(plank, [](Vec2 p) {
    const float warp = ValueNoise(p.x / 90, p.y / 40, 51) * 6;
    return (ValueNoise(p.x / 140, (p.y + warp * 8) / 3.5f, 52) - 0.5f) * 0.35f;
  });
  c.Fill(Subtract(plank, Translate(plank, {0, 5})), pal::kWood.light, 0.6f);
  // Left: the gold claw over a nugget.
  c.Fill(Capsule({70, -4}, {70, 14}, 3.5f), pal::kInk);
  PasteBorrowed(c, "gold_medium", {92, 44, 152, 92});
  PasteBorrowed(c, "claw3_half", {26, 10, 114, 83});
  Sparkles(c, {{{150, 30, 12}}});
  GoldTitle(c, "PROSPECTOR", {520, h / 2 + 2}, 62);
  // Right: the call to action on a green pill.
  const Rect pill{w - 400, 16, w - 30, h - 16};
  const Shape button = RoundRect(pill, pill.Height() / 2);
  cartoon::Rim(c, button, 4);
  c.Fill(button, Vertical(pill.y0, pal::kButtonGreen.light, pill.y1, pal::kButtonGreen.dark));
  c.Fill(Ellipse({(pill.x0 + pill.x1) / 2, pill.y0 + 16}, pill.Width() * 0.42f, 9), pal::kWhite,
         0.35f);
  DrawLabel(c, "DIG DEEPER!", {(pill.x0 + pill.x1) / 2, h / 2 + 1}, 44, pal::kWhite, pal::kCream,
            pal::kInk, 4);
  PasteBorrowed(c, "diamond_violet", {w - 500, 24, w - 440, 78});
  Sparkles(c, {{{w - 448, 26, 10}}});
}

// One moment of the clip. `drop` runs 0 (claw at rest under the miner) to 1 (claw on the
// nugget); `closing` bends the prongs in; `reward` fades the sparkles and "+500" in.
struct VideoPose {
  float drop;
  bool closed;
  bool carrying;
  float reward;
  const char* miner;
};

constexpr VideoPose kVideo[12] = {
    {0.0f, false, false, 0, "miner_idle"},    {0.12f, false, false, 0, "miner_idle"},
    {0.38f, false, false, 0, "miner_idle"},   {0.68f, false, false, 0, "miner_idle"},
    {0.92f, false, false, 0, "miner_idle"},   {1.0f, true, true, 0, "miner_pull_0"},
    {0.84f, true, true, 0, "miner_pull_1"},   {0.64f, true, true, 0, "miner_pull_2"},
    {0.42f, true, true, 0, "miner_pull_3"},   {0.2f, true, true, 0, "miner_pull_0"},
    {0.0f, true, true, 0.55f, "miner_happy"}, {0.0f, true, true, 1.0f, "miner_happy"},
};

void DrawVideoFrame(Canvas& c, const VideoPose& pose, int index) {
  const float w = W(c);
  // The level's own backdrop, zoomed so the surface runs along the top.
  const Canvas backdrop = DrawBorrowed("background_level", 1778, 1000);
  const float zoom = 0.6f;
  const float surface = 122;
  const Rect bg{w / 2 - 889 * zoom, surface - 220 * zoom, w / 2 + 889 * zoom, surface + 780 * zoom};
  c.Draw(backdrop, bg);
  // A few other goods so the field reads as the game's.
  PasteBorrowed(c, "rock_medium", {56, 262, 146, 337});
  PasteBorrowed(c, "diamond_violet", {520, 222, 566, 264});
  PasteBorrowed(c, "gold_small", {118, 186, 162, 226});
  PasteBorrowed(c, "rock_small", {500, 306, 560, 356});

  const Vec2 anchor{w / 2, 134};  // where the rope leaves the ledge
  const float rest_y = 142;       // the claw's top at rest
  const float claw_w = 92;
  const float claw_h = claw_w * 80 / 96;
  const Rect resting{w / 2 - 54, 262, w / 2 + 54, 356};
  // The claw's top when its prongs close round the nugget's upper half.
  const float bottom_y = resting.y0 - claw_h * 0.5f;
  const float claw_y = rest_y + (bottom_y - rest_y) * pose.drop;
  const Rect nugget_at{resting.x0, claw_y + claw_h * 0.5f, resting.x1,
                       claw_y + claw_h * 0.5f + resting.Height()};
  if (!pose.carrying) {
    c.FillSoft(Ellipse({w / 2, resting.y1 - 6}, 50, 7), Solid(Hex(0x2a1408)), 6, 0.35f);
    PasteBorrowed(c, "gold_big", resting);
  }
  // The miner on his ledge, cranking the winch.
  PasteBorrowed(c, "miner_ledge", {w / 2 - 113, 116, w / 2 + 113, 160});
  PasteBorrowed(c, pose.miner, {w / 2 - 82, -14, w / 2 + 68, 123});
  Rope(c, anchor, {w / 2, claw_y + 6}, 2.5f);
  if (pose.carrying) {
    if (pose.drop > 0.95f && index == 5) {
      // The bump of the grab: a puff of dust either side.
      for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
          const float fi = static_cast<float>(i);
          c.FillSoft(
              Circle({w / 2 + side * (66 + fi * 20), nugget_at.y1 - 14 - fi * 12}, 16 - fi * 3),
              Solid(Hex(0xf0dcb8)), 5, 0.85f);
        }
      }
    }
    PasteBorrowed(c, "gold_big", nugget_at);
  }
  PasteBorrowed(c, pose.closed ? "claw3_half" : "claw3_full",
                {w / 2 - claw_w / 2, claw_y, w / 2 + claw_w / 2, claw_y + claw_h});
  if (pose.reward > 0) {
    const float r = pose.reward;
    const std::array<float, 4> twinkles[] = {{w / 2 - 84, 196, 28, 0},
                                             {w / 2 + 80, 176, 22, 0.2f},
                                             {w / 2 + 64, 262, 18, 0.4f},
                                             {w / 2 - 70, 268, 16, 0.1f}};
    for (const auto& [x, y, size, delay] : twinkles) {
      const float s = size * Clamp01((r - delay) / (1 - delay) * 1.4f);
      if (s <= 0) continue;
      c.FillSoft(Circle({x, y}, s * 0.4f), Solid(Hex(0xfff3a0)), s * 0.5f, 0.8f);
      c.Fill(cartoon::Twinkle({x, y}, s, s * 0.18f), pal::kWhite);
    }
    const float rise = 40 * r;
    DrawLabel(c, "+500", {w / 2 + 170, 110 - rise}, static_cast<int>(36 + 26 * r), Hex(0xfff6b0),
              Hex(0xf0a020), pal::kInk, 5);
  }
}

}  // namespace

void AddAdPictures(PictureSet& set) {
  const std::string fam = "ads";
  set.Add(fam, "ad_house_claws", 960, 540, kPivotCentre, DrawClawAd);
  set.Add(fam, "ad_house_items", 960, 540, kPivotCentre, DrawItemsAd);
  set.Add(fam, "ad_banner", 1280, 96, kPivotCentre, DrawBanner);
  std::vector<std::string> frames;
  for (int i = 0; i < 12; ++i) {
    const std::string name = "ad_video_" + std::to_string(i);
    frames.push_back(name);
    set.Add(fam, name, 640, 360, kPivotCentre, [i](Canvas& c) { DrawVideoFrame(c, kVideo[i], i); });
  }
  set.AddAnimation("ad_video", frames, 8, false);
}

}  // namespace content
