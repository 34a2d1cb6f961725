// The software renderer's shortcuts through copies kept at the drawn size: turned and mirrored
// sprites turn the kept copy instead of scaling the picture first, and an opaque backdrop over
// the whole screen makes the clear under it needless. Either way the picture is bit for bit
// the one drawn without them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/world.h"
#include "tests/engine/render/headless_canvas.h"

namespace engine {
namespace {

using testing::SolidSprite;

// Colours and alpha that change across the picture, so a pixel out of place shows.
std::shared_ptr<Sprite> ShadedSprite(const std::string& name, int w, int h, bool opaque) {
  auto sprite = SolidSprite(name, w, h, Color::Clear(), {0.4f, 0.3f}, 20);
  SDL_Surface* s = sprite->surface();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<Uint8>(x * 255 / w);
      p[1] = static_cast<Uint8>(y * 255 / h);
      p[2] = static_cast<Uint8>((x * 7 + y * 13) % 256);
      p[3] = opaque ? 255 : static_cast<Uint8>(std::min(255, 40 + (x + y) * 4));
    }
  }
  return sprite;
}

std::vector<Uint8> Pixels(const testing::HeadlessCanvas& canvas) {
  canvas.Pixel(0, 0);  // flushes the queued draws
  const SDL_Surface* s = canvas.surface();
  const auto* p = static_cast<const Uint8*>(s->pixels);
  return {p, p + s->pitch * s->h};
}

class KeptCopyTest : public ::testing::Test {
 protected:
  KeptCopyTest() {
    world_.LoadRootScene("Root");
    world_.AddSystem<RenderSystem>(world_);
    camera_ = world_.CreateObject("Camera")->AddComponent<Camera>();
    camera_->SetBackgroundColor(Color::FromBytes(40, 90, 20));
  }
  SpriteRenderer* Add(std::shared_ptr<Sprite> sprite, Vec3 position, float degrees, Vec2 scale) {
    GameObject* object = world_.CreateObject(sprite->name());
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalRotation(degrees);
    object->transform().SetLocalScale({scale.x, scale.y, 1});
    return object->AddComponent<SpriteRenderer>(std::move(sprite));
  }
  RenderSystem& render() { return *world_.GetSystem<RenderSystem>(); }
  // A frame drawn on a canvas first filled with `under`.
  std::vector<Uint8> Frame(Color under = Color::Black()) {
    canvas_.Clear(under);
    world_.Render(canvas_.renderer());
    return Pixels(canvas_);
  }

  testing::HeadlessCanvas canvas_;  // outlives the world, whose textures it owns
  World world_{{}};
  Camera* camera_ = nullptr;
};

class TurnedSpriteTest : public KeptCopyTest, public ::testing::WithParamInterface<float> {};

// The first frame scales each picture as it draws it; from the third on the copies kept at the
// drawn size are turned instead. At a window's fractional scales too.
TEST_P(TurnedSpriteTest, GiveTheSamePixelsFromKeptCopies) {
  SDL_RenderSetScale(canvas_.renderer(), GetParam(), GetParam());
  auto soft = ShadedSprite("soft", 64, 42, false);
  auto solid = ShadedSprite("solid", 96, 80, true);
  Add(soft, {-3.1f, 1.2f, 0}, 0, {-0.72f, 0.72f})->SetColor(Color::FromBytes(255, 220, 200));
  Add(soft, {2.3f, -1.7f, 0}, 180, {0.81f, -0.63f});
  Add(solid, {0.37f, 0.52f, 0}, 32.028f, {0.52f, 0.52f});
  Add(solid, {-1.9f, -2.4f, 0}, -71.5f, {-0.9f, 0.4f})->SetColor(Color{1, 1, 1, 0.6f});
  Add(soft, {4.2f, 2.2f, 0}, 90, {1, 1})->SetFlipY(true);

  const std::vector<Uint8> first = Frame();
  EXPECT_EQ(render().textures().scaled_size(), 0) << "the first frame keeps no copies";
  Frame();
  const std::vector<Uint8> kept = Frame();
  EXPECT_EQ(render().textures().scaled_size(), 5) << "a copy for each drawn size";
  EXPECT_TRUE(first == kept) << "pixels differ";
}

INSTANTIATE_TEST_SUITE_P(Scales, TurnedSpriteTest, ::testing::Values(1.0f, 1.5f, 0.75f));

struct BackdropCase {
  std::string name;
  Vec2 scale;     // of the 170 x 100 picture at 9 pixels per unit: 1 covers 1360 x 800
  float degrees;  // turned
  float alpha;    // of its tint
  bool opaque;    // its own pixels
  bool hides;
};

class BackdropTest : public KeptCopyTest, public ::testing::WithParamInterface<BackdropCase> {};

// A backdrop that sets every pixel makes the clear and the camera's fill under it show nowhere:
// the render system says so, and its frame is the same whatever was on the canvas before.
TEST_P(BackdropTest, HidesTheClearOnlyWhenItSetsEveryPixel) {
  const BackdropCase& c = GetParam();
  auto picture = ShadedSprite("backdrop", 170, 100, c.opaque);
  SpriteRenderer* backdrop =
      Add(std::make_shared<Sprite>("backdrop", picture->shared_surface(), SDL_Rect{0, 0, 170, 100},
                                   Vec2{0.5f, 0.5f}, 9),
          {0, 0, 0}, c.degrees, c.scale);
  backdrop->SetColor(Color{1, 1, 1, c.alpha});
  Add(ShadedSprite("nugget", 30, 20, false), {1, 1, 0}, 0, {1, 1})->SetSortingOrder(1);

  EXPECT_FALSE(render().HidesEarlierDrawing(canvas_.renderer())) << "no copy is kept yet";
  Frame();
  Frame();
  EXPECT_EQ(render().HidesEarlierDrawing(canvas_.renderer()), c.hides);
  const std::vector<Uint8> cleared = Frame();
  const std::vector<Uint8> over_magenta = Frame(Color::FromBytes(255, 0, 255));
  EXPECT_TRUE(cleared == over_magenta) << "what was drawn before shows";
}

INSTANTIATE_TEST_SUITE_P(
    Backdrops, BackdropTest,
    ::testing::Values(BackdropCase{"OpaqueOverTheScreen", {1, 1}, 0, 1, true, true},
                      BackdropCase{"Translucent", {1, 1}, 0, 0.99f, true, false},
                      BackdropCase{"WithClearPixels", {1, 1}, 0, 1, false, false},
                      BackdropCase{"SmallerThanTheScreen", {0.9f, 1}, 0, 1, true, false},
                      BackdropCase{"Turned", {1.5f, 1.5f}, 3, 1, true, false},
                      BackdropCase{"Mirrored", {-1, 1}, 0, 1, true, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
