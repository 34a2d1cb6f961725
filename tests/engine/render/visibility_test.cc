// Whether a renderer counts as on screen: its world box against the views of the active
// cameras, with touching edges counting as visible.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world.h"
#include "tests/engine/render/headless_canvas.h"

namespace engine {
namespace {

using testing::SolidSprite;

// The default camera shows x in [-8.888.., 8.888..] and y in [-5, 5].
constexpr float kHalfWidth = 5.0f * 1280.0f / 720.0f;

// Sets up a world with a default camera but no render system and no canvas. isVisible is therefore
// answered from transforms, sprite and cameras alone, without a frame being drawn.
class VisibilityTest : public ::testing::Test {
 protected:
  VisibilityTest() {
    world_.LoadRootScene("Root");
    camera_ = world_.CreateObject("Camera")->AddComponent<Camera>();
  }

  SpriteRenderer* AddSprite(Vec3 position, float rotation, Vec3 scale) {
    GameObject* object = world_.CreateObject("Sprite");
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalRotation(rotation);
    object->transform().SetLocalScale(scale);
    // 100 px at 100 px per unit: a 1 x 1 unit square around its centre.
    return object->AddComponent<SpriteRenderer>(SolidSprite("square", 100, 100, Color::White()));
  }

  World world_{{}};
  Camera* camera_ = nullptr;
};

// One placement of the unit square and whether it should count as on screen. The rotation is in
// degrees, and the scale may be negative, which mirrors the square.
struct EdgeCase {
  std::string name;
  Vec3 position;
  float rotation;
  Vec3 scale;
  bool visible;
};

class EdgeVisibilityTest : public VisibilityTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeVisibilityTest, BoundsAgainstTheView) {
  const EdgeCase& c = GetParam();
  const SpriteRenderer* renderer = AddSprite(c.position, c.rotation, c.scale);
  EXPECT_EQ(renderer->isVisible(), c.visible);
}

// The cases come mostly in pairs close to either side of an edge. At y = 5.99 the two-unit-high
// box starts at 4.99, inside the view's top of 5; at 6.01 it starts at 5.01, outside; at 6.0 it
// only touches, which still counts. The mirrored cases show that a negative scale must still give
// a box with its minimum below its maximum. RightRotated needs the turned width: with a half width
// of 0.5 the box starts 0.01 inside or outside, while the unturned half width of 1 would make both
// visible.
INSTANTIATE_TEST_SUITE_P(
    ScreenEdges, EdgeVisibilityTest,
    ::testing::Values(
        // Scaled to two units high: the box reaches 1 unit below its centre.
        EdgeCase{"TopJustInside", {0, 5.99f}, 0, {1, 2, 1}, true},
        EdgeCase{"TopExactlyTouching", {0, 6.0f}, 0, {1, 2, 1}, true},
        EdgeCase{"TopJustOutside", {0, 6.01f}, 0, {1, 2, 1}, false},
        EdgeCase{"BottomMirroredJustInside", {0, -5.99f}, 0, {-1, -2, 1}, true},
        EdgeCase{"BottomMirroredJustOutside", {0, -6.01f}, 0, {-1, -2, 1}, false},
        // Two units wide turned by 90 degrees: half a unit wide on screen.
        EdgeCase{"RightRotatedJustInside", {kHalfWidth + 0.49f, 0}, 90, {2, 1, 1}, true},
        EdgeCase{"RightRotatedJustOutside", {kHalfWidth + 0.51f, 0}, 90, {2, 1, 1}, false},
        // A unit square at 45 degrees reaches sqrt(0.5) = 0.7071 from its centre.
        EdgeCase{"LeftDiagonalJustInside", {-kHalfWidth - 0.70f, 0}, 45, {1, 1, 1}, true},
        EdgeCase{"LeftDiagonalJustOutside", {-kHalfWidth - 0.72f, 0}, 45, {1, 1, 1}, false},
        EdgeCase{"CornerOutside", {kHalfWidth + 0.6f, 5.6f}, 0, {1, 1, 1}, false},
        EdgeCase{"Centre", {0, 0}, 30, {0.5f, 0.5f, 1}, true}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

TEST_F(VisibilityTest, FollowsTheCameraPosition) {
  SpriteRenderer* renderer = AddSprite({20, 0}, 0, {1, 1, 1});
  EXPECT_FALSE(renderer->isVisible());
  // The sprite's box spans x 19.5 to 20.5, and the view moves from ending at 8.89 to spanning
  // 11.11 to 28.89. No frame runs in between, so the answer must follow the camera's present
  // position.
  camera_->transform().SetPosition({20, 0, -10});
  EXPECT_TRUE(renderer->isVisible());
}

TEST_F(VisibilityTest, OnlyActiveCamerasSeeAndOnlyTheirLayers) {
  SpriteRenderer* renderer = AddSprite({0, 0}, 0, {1, 1, 1});
  renderer->gameObject().set_layer(8);
  ASSERT_TRUE(renderer->isVisible());

  // Each layer is one bit of the mask. This clears bit 8 alone, the sprite's layer, and leaves the
  // others set.
  camera_->SetCullingMask(~(1u << 8));
  EXPECT_FALSE(renderer->isVisible());
  // The full mask is put back so that the next check can fail only because of the inactive camera.
  camera_->SetCullingMask(0xffffffffu);

  camera_->gameObject().SetActive(false);
  EXPECT_FALSE(renderer->isVisible());
  // One active camera is enough, so the new one makes the sprite visible while the first stays
  // off. Disabling the component then counts the same as deactivating its object.
  Camera* second = world_.CreateObject("Second")->AddComponent<Camera>();
  EXPECT_TRUE(renderer->isVisible());
  second->set_enabled(false);
  EXPECT_FALSE(renderer->isVisible());
}

TEST_F(VisibilityTest, DisabledInactiveOrEmptyRenderersAreNotVisible) {
  SpriteRenderer* renderer = AddSprite({0, 0}, 0, {1, 1, 1});
  renderer->set_enabled(false);
  EXPECT_FALSE(renderer->isVisible());
  // Each state is undone before the next is set, so that every check has a single cause.
  renderer->set_enabled(true);
  renderer->gameObject().SetActive(false);
  EXPECT_FALSE(renderer->isVisible());
  renderer->gameObject().SetActive(true);
  // A renderer may be left without a sprite; it then has nothing to show and isVisible must cope
  // with the null.
  renderer->SetSprite(nullptr);
  EXPECT_FALSE(renderer->isVisible());
}

TEST_F(VisibilityTest, ChildOfAMovingParentUsesItsWorldPlace) {
  GameObject* rod = world_.CreateObject("Rod");
  rod->transform().SetLocalPosition({0, 4});
  SpriteRenderer* claw = AddSprite({0, 0}, 0, {1, 1, 1});
  claw->gameObject().SetParent(rod, false);
  // Set after the parenting, so it counts from the rod: 4 - 3 = 1 in world y, with a box from 0.5
  // to 1.5, well inside the view.
  claw->transform().SetLocalPosition({0, -3});
  EXPECT_TRUE(claw->isVisible());
  // Turned upside down the claw points 3 units up from y = 4: its box starts at 6.5.
  rod->transform().SetLocalRotation(180);
  EXPECT_FALSE(claw->isVisible());
}

TEST(CameraTest, MapsWorldAndScreenBothWays) {
  World world({});
  world.LoadRootScene("Root");
  GameObject* object = world.CreateObject("Camera");
  object->transform().SetPosition({1, 2, -10});
  Camera* camera = object->AddComponent<Camera>();
  // The view is 10 units high on a 720 pixel screen, which gives 72 pixels per unit.
  EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 72);
  // The point is one unit right of and one above the camera at (1, 2), so it lands 72 pixels right
  // of and 72 above the screen centre; screen y grows downwards.
  const Vec3 screen = camera->WorldToScreenPoint({2, 3, 0});
  EXPECT_FLOAT_EQ(screen.x, 640 + 72);
  EXPECT_FLOAT_EQ(screen.y, 360 - 72);
  // The z passed in is 10, the distance from the camera at z = -10 to the plane z = 0 where the
  // point lies.
  const Vec3 back = camera->ScreenToWorldPoint({screen.x, screen.y, 10});
  EXPECT_FLOAT_EQ(back.x, 2);
  EXPECT_FLOAT_EQ(back.y, 3);
  const Bounds view = camera->ViewBounds();
  // The view follows the camera: 2 - 5 = -3 at the bottom and 1 + 8.89 at the right.
  EXPECT_FLOAT_EQ(view.min().y, -3);
  EXPECT_FLOAT_EQ(view.max().x, 1 + kHalfWidth);
}

// Walks through the choices of Camera::main in turn: null without cameras, any active camera when
// none is tagged, the tagged one once it exists, and the untagged one again while the tagged one
// is inactive.
TEST(CameraTest, MainPrefersTheTaggedActiveCamera) {
  World world({});
  world.LoadRootScene("Root");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* dummy = world.CreateObject("Dummy")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), dummy);
  GameObject* gameplay = world.CreateObject("Gameplay");
  gameplay->set_tag("MainCamera");
  Camera* tagged = gameplay->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), tagged);
  gameplay->SetActive(false);
  EXPECT_EQ(Camera::main(), dummy);
  // Destruction takes effect within the call, with no frame needed. The tagged camera still exists
  // but is inactive, so nothing is left to choose.
  world.DestroyImmediate(&dummy->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
