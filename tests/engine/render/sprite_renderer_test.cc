// Sprites and lines land on the screen where the camera maps them, in sorting order.
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/world.h"
#include "tests/engine/render/headless_canvas.h"

namespace engine {
namespace {

using testing::ColorNear;
using testing::SolidSprite;

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kBackground{10, 20, 30, 255};

// Left half red, right half blue: shows mirroring and turning.
std::shared_ptr<Sprite> TwoToneSprite() {
  std::shared_ptr<Sprite> sprite = SolidSprite("two_tone", 100, 100, Color::FromBytes(0, 0, 255));
  const SDL_Rect left{0, 0, 50, 100};
  // The colour is mapped through the surface's own format, so the left 50 columns come out red
  // whatever the byte order is.
  SDL_FillRect(sprite->surface(), &left, SDL_MapRGBA(sprite->surface()->format, 255, 0, 0, 255));
  return sprite;
}

// Renders a world with one camera into an off-screen canvas and reads single pixels back. A change
// to a sprite or camera shows in At only after another Draw.
class SpriteDrawTest : public ::testing::Test {
 protected:
  SpriteDrawTest() {
    world_.LoadRootScene("Root");
    world_.AddSystem<RenderSystem>(world_);
    camera_ = world_.CreateObject("Camera")->AddComponent<Camera>();
    camera_->SetBackgroundColor(Color::FromBytes(kBackground.r, kBackground.g, kBackground.b));
  }

  // The name is read in a statement of its own before the sprite is moved into the component,
  // because the moved-from pointer is empty afterwards.
  SpriteRenderer* AddSprite(std::shared_ptr<Sprite> sprite, Vec3 position) {
    GameObject* object = world_.CreateObject(sprite->name());
    object->transform().SetLocalPosition(position);
    return object->AddComponent<SpriteRenderer>(std::move(sprite));
  }

  void Draw() { world_.Render(canvas_.renderer()); }
  SDL_Color At(int x, int y) { return canvas_.Pixel(x, y); }

  testing::HeadlessCanvas canvas_;  // outlives the world, whose textures it owns
  // Members are destroyed in reverse order of declaration, so the world has to stay below the
  // canvas for the canvas to go last.
  World world_{{}};
  Camera* camera_ = nullptr;
};

struct PlacementCase {
  std::string name;
  Vec2 pivot;
  Vec3 position;
  SDL_Point inside;   // a pixel the sprite covers
  SDL_Point outside;  // a pixel just beyond it
};

class SpritePlacementTest : public SpriteDrawTest,
                            public ::testing::WithParamInterface<PlacementCase> {};

// At 72 pixels per unit a 1 x 1 unit sprite covers 72 x 72 pixels; the world origin is the
// screen centre (640, 360) and world y grows upwards.
TEST_P(SpritePlacementTest, LandsWhereItsPivotSays) {
  const PlacementCase& c = GetParam();
  AddSprite(SolidSprite("red", 100, 100, Color::Red(), c.pivot), c.position);
  Draw();
  EXPECT_TRUE(ColorNear(At(c.inside.x, c.inside.y), kRed));
  EXPECT_TRUE(ColorNear(At(c.outside.x, c.outside.y), kBackground));
}

// Each case checks a pixel a little inside an edge and one a little beyond it. NearLeftEdge puts
// the sprite's left side at 640 - 8.8 * 72 = 6.4, so x = 10 is covered and x = 2 is not.
// TopCentrePivot hangs from y = 360 - 5 * 72 = 0 down to 72, so 2 is covered and 74 is not.
// BottomLeftPivot has its corner at (712, 288) and grows right and up from there.
INSTANTIATE_TEST_SUITE_P(
    Pivots, SpritePlacementTest,
    ::testing::Values(
        PlacementCase{
            "CentreAtOrigin", {0.5f, 0.5f}, {0, 0}, {640 + 34, 360 - 34}, {640 + 38, 360}},
        PlacementCase{"BottomLeftPivot", {0, 0}, {1, 1}, {712 + 2, 288 - 2}, {712 - 2, 288 - 2}},
        PlacementCase{"TopCentrePivot", {0.5f, 1}, {0, 5}, {640, 2}, {640, 74}},
        PlacementCase{"NearLeftEdge", {0, 0.5f}, {-8.8f, 0}, {10, 360}, {2, 360}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST_F(SpriteDrawTest, MirrorsByFlipOrNegativeScaleAndTurnsByRotation) {
  SpriteRenderer* sprite = AddSprite(TwoToneSprite(), {0, 0});
  Draw();
  // The sprite spans x 604 to 676, so 620 lies in its left half and 660 in its right half.
  EXPECT_TRUE(ColorNear(At(620, 360), kRed));
  EXPECT_TRUE(ColorNear(At(660, 360), kBlue));

  sprite->SetFlipX(true);
  Draw();
  EXPECT_TRUE(ColorNear(At(620, 360), kBlue));
  EXPECT_TRUE(ColorNear(At(660, 360), kRed));

  // The flip is taken back first; together with the negative scale it would mirror twice and show
  // the sprite unchanged.
  sprite->SetFlipX(false);
  sprite->transform().SetLocalScale({-1, 1, 1});
  Draw();
  EXPECT_TRUE(ColorNear(At(620, 360), kBlue));

  // A quarter turn anticlockwise takes the left (red) half to the bottom.
  sprite->transform().SetLocalScale({1, 1, 1});
  sprite->transform().SetLocalRotation(90);
  Draw();
  EXPECT_TRUE(ColorNear(At(640, 380), kRed));
  EXPECT_TRUE(ColorNear(At(640, 340), kBlue));
}

TEST_F(SpriteDrawTest, HigherSortingOrderDrawsOnTopAndAlphaBlends) {
  // The sprite meant for the front is created first, so plain creation order would draw red over
  // it. Only the sorting order can make the pixel blue.
  SpriteRenderer* front =
      AddSprite(SolidSprite("blue", 100, 100, Color::FromBytes(0, 0, 255)), {0, 0});
  SpriteRenderer* back = AddSprite(SolidSprite("red", 100, 100, Color::Red()), {0, 0});
  front->SetSortingOrder(2);
  back->SetSortingOrder(1);
  Draw();
  EXPECT_TRUE(ColorNear(At(640, 360), kBlue));

  front->SetColor(Color::White().WithAlpha(0.5f));
  Draw();
  // Half of the blue over half of the red gives about 127 red and 128 blue; the tolerance of 4
  // allows for rounding in the blend.
  EXPECT_TRUE(ColorNear(At(640, 360), SDL_Color{127, 0, 128, 255}, 4));
}

TEST_F(SpriteDrawTest, OnlyActiveCamerasDrawAndClear) {
  AddSprite(SolidSprite("red", 100, 100, Color::Red()), {0, 0});
  camera_->gameObject().SetActive(false);
  // With no active camera nothing clears the canvas, so black is put there by hand. Black that is
  // still there after Draw shows that neither the background nor the sprite was drawn.
  canvas_.Clear(Color::Black());
  Draw();
  EXPECT_TRUE(ColorNear(At(640, 360), SDL_Color{0, 0, 0, 255}));
  EXPECT_EQ(world_.GetSystem<RenderSystem>()->drawn_last_frame(), 0);

  camera_->gameObject().SetActive(true);
  Draw();
  EXPECT_TRUE(ColorNear(At(640, 360), kRed));
  EXPECT_TRUE(ColorNear(At(10, 10), kBackground));
}

TEST_F(SpriteDrawTest, LineRendererDrawsAThickLineBetweenItsPoints) {
  LineRenderer* rope = world_.CreateObject("Rope")->AddComponent<LineRenderer>();
  // On screen the line runs from (496, 360) to (784, 288), so its middle is (640, 324). At x = 510
  // it has risen 14 / 4 = 3.5 pixels, to about 357. A point 12 pixels above the middle is some
  // 11.6 pixels from the line, beyond its half width of 7.2.
  rope->SetPosition(0, {-2, 0, 0});
  rope->SetPosition(1, {2, 1, 0});
  rope->SetWidth(0.2f);  // 14.4 pixels
  rope->SetColor(Color::FromBytes(0, 255, 0));
  Draw();
  // The middle of the line, a point on it near the start, and beside it.
  EXPECT_TRUE(ColorNear(At(640, 360 - 36), SDL_Color{0, 255, 0, 255}));
  EXPECT_TRUE(ColorNear(At(640 - 130, 357), SDL_Color{0, 255, 0, 255}));
  EXPECT_TRUE(ColorNear(At(640, 360 - 36 - 12), kBackground));

  const Bounds box = rope->bounds();
  // The box is the two end points grown by half the width on each side: -2 - 0.1 and 1 + 0.1.
  EXPECT_FLOAT_EQ(box.min().x, -2.1f);
  EXPECT_FLOAT_EQ(box.max().y, 1.1f);
}

}  // namespace
}  // namespace engine
