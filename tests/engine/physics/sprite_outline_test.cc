#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_test_world.h"

namespace engine::testing {
namespace {

std::shared_ptr<SDL_Surface> MakeSurface(int w, int h) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  EXPECT_NE(surface, nullptr) << SDL_GetError();
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
  return {surface, SDL_FreeSurface};
}

void Put(SDL_Surface* surface, int x, int y, Uint8 alpha) {
  auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
  row[x * 4 + 0] = 200;
  row[x * 4 + 1] = 150;
  row[x * 4 + 2] = 50;
  row[x * 4 + 3] = alpha;
}

struct OutlineCase {
  const char* name;
  SDL_Rect rect;  // the sprite's region of a 48 x 40 image
  Vec2 pivot;
  float ppu;
  // Whether the pixel (x, y) of the region (y down) is opaque.
  std::function<bool(int x, int y)> opaque;
  friend void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }
};

class SpriteOutlineTest : public ::testing::TestWithParam<OutlineCase> {
 protected:
  // Draws the case into an image that also holds faint pixels (alpha 20) all over and
  // opaque pixels outside the region, neither of which may count.
  Sprite Draw() const {
    const OutlineCase& c = GetParam();
    auto surface = MakeSurface(48, 40);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 48; ++x) {
        const bool in_rect =
            x >= c.rect.x && x < c.rect.x + c.rect.w && y >= c.rect.y && y < c.rect.y + c.rect.h;
        if (!in_rect) {
          Put(surface.get(), x, y, 255);
        } else if (c.opaque(x - c.rect.x, y - c.rect.y)) {
          Put(surface.get(), x, y, 255);
        } else if ((x + y) % 3 == 0) {
          Put(surface.get(), x, y, 20);
        }
      }
    }
    return Sprite("test", surface, c.rect, c.pivot, c.ppu);
  }
  // Local position of a pixel's centre.
  Vec2 Local(float x, float y) const {
    const OutlineCase& c = GetParam();
    return {(x - c.pivot.x * static_cast<float>(c.rect.w)) / c.ppu,
            (static_cast<float>(c.rect.h) - y - c.pivot.y * static_cast<float>(c.rect.h)) / c.ppu};
  }
};

// Signed distance of p outside the counter-clockwise convex polygon (negative inside, up to
// the nearest edge line).
float OutsideBy(const std::vector<Vec2>& polygon, Vec2 p) {
  float worst = -1e9f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const Vec2 edge = b - a;
    const float cross = edge.x * (p.y - a.y) - edge.y * (p.x - a.x);
    worst = std::max(worst, -cross / edge.Length());
  }
  return worst;
}

TEST_P(SpriteOutlineTest, ConvexOutlineOfAtMostEightVerticesCoversTheOpaquePixels) {
  const OutlineCase& c = GetParam();
  const Sprite sprite = Draw();
  const std::vector<Vec2> outline = OutlineFromSprite(sprite);
  ASSERT_GE(outline.size(), 3u);
  ASSERT_LE(outline.size(), 8u);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()],
               d = outline[(i + 2) % outline.size()];
    EXPECT_GT((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x), 0) << "not convex at " << i;
  }

  const float pixel = 1 / c.ppu;
  Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  int opaque_count = 0;
  for (int y = 0; y < c.rect.h; ++y) {
    for (int x = 0; x < c.rect.w; ++x) {
      if (!c.opaque(x, y)) continue;
      ++opaque_count;
      const Vec2 centre = Local(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      min = {std::min(min.x, centre.x), std::min(min.y, centre.y)};
      max = {std::max(max.x, centre.x), std::max(max.y, centre.y)};
      EXPECT_LE(OutsideBy(outline, centre), pixel) << "pixel " << x << "," << y;
    }
  }
  // The outline's extent is the opaque pixels' extent, within a pixel.
  for (const Vec2 p : outline) {
    EXPECT_GE(p.x, min.x - pixel);
    EXPECT_LE(p.x, max.x + pixel);
    EXPECT_GE(p.y, min.y - pixel);
    EXPECT_LE(p.y, max.y + pixel);
  }
  const auto [lo_x, hi_x] =
      std::minmax_element(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  const auto [lo_y, hi_y] =
      std::minmax_element(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
  EXPECT_NEAR(lo_x->x, min.x, pixel);
  EXPECT_NEAR(hi_x->x, max.x, pixel);
  EXPECT_NEAR(lo_y->y, min.y, pixel);
  EXPECT_NEAR(hi_y->y, max.y, pixel);
  // Close to the drawn area: neither a box around it nor a sliver of it.
  float twice_area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    twice_area += a.x * b.y - b.x * a.y;
  }
  const float drawn = static_cast<float>(opaque_count) * pixel * pixel;
  EXPECT_GT(twice_area / 2, 0.85f * drawn);
  EXPECT_LT(twice_area / 2, 1.25f * drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SpriteOutlineTest,
    ::testing::Values(
        OutlineCase{"Disc",
                    {8, 4, 32, 32},
                    {0.5f, 0.5f},
                    16,
                    [](int x, int y) {
                      const float dx = static_cast<float>(x) + 0.5f - 16;
                      const float dy = static_cast<float>(y) + 0.5f - 16;
                      return dx * dx + dy * dy <= 12 * 12;
                    }},
        // The upper-left half of the region (y down): in local space it lies top left.
        OutlineCase{"Triangle",
                    {2, 3, 30, 20},
                    {0, 0},
                    10,
                    [](int x, int y) { return x * 20 + y * 30 < 600; }},
        OutlineCase{"OffCentreBlock",
                    {10, 10, 20, 20},
                    {0.25f, 1},
                    100,
                    [](int x, int y) { return x >= 3 && x < 15 && y >= 11 && y < 18; }}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

TEST(SpriteOutlineMappingTest, TriangleLiesUpLeftInLocalSpace) {
  // Region 30 x 20 at ppu 10, pivot bottom-left: local x in [0, 3], y in [0, 2]. Opaque
  // where x * 20 + y * 30 < 600, i.e. the upper-left half in image rows (y down).
  auto surface = MakeSurface(30, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      if (x * 20 + y * 30 < 600) Put(surface.get(), x, y, 255);
    }
  }
  const Sprite sprite("t", surface, {0, 0, 30, 20}, {0, 0}, 10);
  const std::vector<Vec2> outline = OutlineFromSprite(sprite);
  ASSERT_GE(outline.size(), 3u);
  // The right angle is at the local top left (0, 2); the bottom right (3, 0) is empty.
  const auto has_near = [&](Vec2 target) {
    return std::any_of(outline.begin(), outline.end(),
                       [&](Vec2 p) { return (p - target).Length() < 0.11f; });
  };
  EXPECT_TRUE(has_near({0, 2}));
  EXPECT_TRUE(has_near({0, 0}));
  EXPECT_TRUE(has_near({3, 2}));
  EXPECT_FALSE(has_near({3, 0}));
}

TEST(SpriteOutlineMappingTest, TransparentOrMissingPicturesGiveNoOutline) {
  auto surface = MakeSurface(8, 8);
  for (int i = 0; i < 8; ++i) Put(surface.get(), i, i, 32);  // at the threshold: not opaque
  EXPECT_TRUE(OutlineFromSprite(Sprite("faint", surface, {0, 0, 8, 8}, {0.5f, 0.5f}, 8)).empty());
  EXPECT_TRUE(OutlineFromSprite(Sprite("none", nullptr, {0, 0, 8, 8}, {0.5f, 0.5f}, 8)).empty());
  // A region outside the image reads nothing.
  EXPECT_TRUE(OutlineFromSprite(Sprite("off", surface, {20, 20, 8, 8}, {0, 0}, 8)).empty());
}

TEST_F(PhysicsWorldTest, ColliderFromSpriteOutlineTakesThePictureExtent) {
  // A fully opaque 20 x 10 picture at ppu 10 with a centred pivot: local [-1, 1] x [-0.5, 0.5].
  auto surface = MakeSurface(20, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) Put(surface.get(), x, y, 255);
  }
  const auto sprite =
      std::make_shared<Sprite>("gold", surface, SDL_Rect{0, 0, 20, 10}, Vec2{0.5f, 0.5f}, 10);
  GameObject* goods = Make("Gold", {3, 1, 0}, LayerMask::NameToLayer("Goods"));
  goods->transform().SetLocalScale({-2, 2, 1});
  auto* collider = goods->AddComponent<PolygonCollider2D>();
  collider->SetPath(0, OutlineFromSprite(*sprite));
  const Bounds b = collider->bounds();
  EXPECT_NEAR(b.min().x, 1, 1e-5);
  EXPECT_NEAR(b.max().x, 5, 1e-5);
  EXPECT_NEAR(b.min().y, 0, 1e-5);
  EXPECT_NEAR(b.max().y, 2, 1e-5);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 1}, 1, LayerMask::GetMask("Goods")).size(), 1u);
}

// The outline is read once per sprite and threshold and kept with the sprite: objects of any
// scale sharing the sprite each get it under their own scale, and another threshold reads
// the pixels anew.
TEST_F(PhysicsWorldTest, OneSpriteOutlineServesEveryScaleAndEachThresholdItsOwn) {
  // Opaque 20 x 10 at ppu 10, centred: local [-1, 1] x [-0.5, 0.5]; a faint left half.
  auto surface = MakeSurface(20, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) Put(surface.get(), x, y, x < 10 ? 100 : 255);
  }
  const auto sprite =
      std::make_shared<Sprite>("gold", surface, SDL_Rect{0, 0, 20, 10}, Vec2{0.5f, 0.5f}, 10);
  struct Case {
    float scale;
    int threshold;
    float min_x, max_x, max_y;  // world bounds, the object at the origin
  };
  const Case cases[] = {{1, 32, -1, 1, 0.5f}, {3, 32, -3, 3, 1.5f}, {0.5f, 32, -0.5f, 0.5f, 0.25f},
                        {2, 150, 0, 2, 1},    {1, 32, -1, 1, 0.5f}, {2, 150, 0, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << ", threshold " << c.threshold);
    GameObject* goods = Make("Gold", {0, 0, 0}, LayerMask::NameToLayer("Goods"));
    goods->transform().SetLocalScale({c.scale, c.scale, 1});
    auto* collider = goods->AddComponent<PolygonCollider2D>();
    collider->SetPath(0, OutlineFromSprite(*sprite, c.threshold));
    const Bounds b = collider->bounds();
    EXPECT_NEAR(b.min().x, c.min_x, 1e-5);
    EXPECT_NEAR(b.max().x, c.max_x, 1e-5);
    EXPECT_NEAR(b.max().y, c.max_y, 1e-5);
  }
}

}  // namespace
}  // namespace engine::testing
