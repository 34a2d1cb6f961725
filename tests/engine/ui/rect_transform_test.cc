// A UI element's rectangle follows from its anchors, pivot, position and size in its
// parent's rectangle.
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace engine {
namespace {

// The five vectors are the inputs, in the order the test applies them; the two rectangles are the
// same result in two coordinate systems, with opposite y directions.
struct RectCase {
  std::string name;
  Vec2 anchor_min, anchor_max, pivot, anchored_position, size_delta;
  Rect local;        // rect(): relative to the pivot, y up
  SDL_FRect screen;  // ScreenRect(): pixels from the top left
};

class RectCaseTest : public ::testing::TestWithParam<RectCase> {};

// Each element sits in a 400 x 200 panel centred on the 1280 x 720 screen, which spans
// (440, 260) to (840, 460) in screen pixels.
TEST_P(RectCaseTest, ComputesLocalAndScreenRects) {
  const RectCase& c = GetParam();
  World world({});
  world.LoadRootScene("Root");
  GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = world.CreateObject("Panel", canvas);
  // Size is the one thing set here: the default anchors and pivot centre the panel, which the
  // expected screen numbers depend on.
  panel->AddComponent<RectTransform>()->SetSizeDelta({400, 200});
  auto* rect = world.CreateObject("Element", panel)->AddComponent<RectTransform>();
  // All five inputs are set before any rectangle is read, so the check covers their combined
  // effect and not a state in between.
  rect->SetAnchors(c.anchor_min, c.anchor_max);
  rect->SetPivot(c.pivot);
  rect->SetAnchoredPosition(c.anchored_position);
  rect->SetSizeDelta(c.size_delta);

  EXPECT_EQ(rect->rect(), c.local);
  const SDL_FRect s = rect->ScreenRect();
  // The screen numbers come out of several float steps, so they are compared with gtest's float
  // tolerance of 4 ULPs.
  EXPECT_FLOAT_EQ(s.x, c.screen.x);
  EXPECT_FLOAT_EQ(s.y, c.screen.y);
  EXPECT_FLOAT_EQ(s.w, c.screen.w);
  EXPECT_FLOAT_EQ(s.h, c.screen.h);
}

// Worked from the panel's edges: the centred case starts at (640 - 50, 360 - 25) = (590, 335). The
// stretched one is 400 - 20 by 200 - 40, its margins shared by both sides, so it starts at (450,
// 280). The top-left one moves 10 right and, y being up, 5 down from (440, 260). The bottom-right
// one ends at x 840 and has its bottom at 460 - 20, so its top is at 400. The strip takes the full
// 400 width and hangs 30 down from the top edge.
INSTANTIATE_TEST_SUITE_P(AnchorsAndPivots, RectCaseTest,
                         ::testing::Values(RectCase{"CentredFixedSize",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {100, 50},
                                                    {-50, -25, 100, 50},
                                                    {590, 335, 100, 50}},
                                           RectCase{"StretchedWithMargins",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {-20, -40},
                                                    {-190, -80, 380, 160},
                                                    {450, 280, 380, 160}},
                                           RectCase{"TopLeftCornerPivot",
                                                    {0, 1},
                                                    {0, 1},
                                                    {0, 1},
                                                    {10, -5},
                                                    {60, 30},
                                                    {0, -30, 60, 30},
                                                    {450, 265, 60, 30}},
                                           RectCase{"BottomRightMovedUp",
                                                    {1, 0},
                                                    {1, 0},
                                                    {1, 0},
                                                    {0, 20},
                                                    {80, 40},
                                                    {-80, 0, 80, 40},
                                                    {760, 400, 80, 40}},
                                           RectCase{"TopStripFullWidth",
                                                    {0, 1},
                                                    {1, 1},
                                                    {0.5f, 1},
                                                    {0, 0},
                                                    {0, 30},
                                                    {-200, -30, 400, 30},
                                                    {440, 260, 400, 30}}),
                         [](const ::testing::TestParamInfo<RectCase>& info) {
                           // gtest uses this as the end of the test's name, so each case needs a
                           // unique name made of letters and digits, without spaces.
                           return info.param.name;
                         });

class RectTransformTest : public ::testing::Test {
 protected:
  // The canvas gets no RectTransform here; the test that needs one on the canvas itself adds it.
  RectTransformTest() {
    world_.LoadRootScene("Root");
    canvas_ = world_.CreateObject("Canvas");
    canvas_->AddComponent<Canvas>();
  }
  World world_{{}};
  GameObject* canvas_ = nullptr;
};

TEST_F(RectTransformTest, TheRootCanvasIsTheScreenWhateverItsFields) {
  auto* rect = canvas_->AddComponent<RectTransform>();
  // A size that would be obvious in the result if the root canvas used its own fields.
  rect->SetSizeDelta({10, 10});
  // Local coordinates have the pivot as origin, here the middle of the 1280 x 720 screen, so the
  // rectangle starts at minus half of each side.
  EXPECT_EQ(rect->rect(), (Rect{-640, -360, 1280, 720}));
  const SDL_FRect s = rect->ScreenRect();
  EXPECT_FLOAT_EQ(s.w, 1280);
  EXPECT_FLOAT_EQ(s.y, 0);
}

TEST_F(RectTransformTest, LocalScaleScalesAboutThePivot) {
  GameObject* popup = world_.CreateObject("Popup", canvas_);
  auto* rect = popup->AddComponent<RectTransform>();
  rect->SetSizeDelta({200, 100});
  // The scale lives on the object's transform, while the size delta stays 200 x 100. On screen
  // that gives 100 x 50 around (640, 360), from (590, 335).
  popup->transform().SetLocalScale({0.5f, 0.5f, 1});
  const SDL_FRect s = rect->ScreenRect();
  EXPECT_FLOAT_EQ(s.x, 640 - 50);
  EXPECT_FLOAT_EQ(s.y, 360 - 25);
  EXPECT_FLOAT_EQ(s.w, 100);
  EXPECT_TRUE(rect->ContainsScreenPoint({640, 360}));
  // The scaled half width is 50, so x = 691 is one pixel past the right edge at 690. It would be
  // inside the unscaled rectangle, which reaches 740.
  EXPECT_FALSE(rect->ContainsScreenPoint({640 + 51, 360}));
}

TEST_F(RectTransformTest, InsetFromParentEdgesAsLayoutsPlaceChildren) {
  GameObject* panel = world_.CreateObject("Panel", canvas_);
  panel->AddComponent<RectTransform>()->SetSizeDelta({400, 200});
  auto* cell = world_.CreateObject("Cell", panel)->AddComponent<RectTransform>();
  // Each call settles one axis, so placing a cell takes two: 30 from the panel's left edge at 440,
  // then 10 below its top at 260.
  cell->SetInsetAndSizeFromParentEdge(RectTransform::Edge::kLeft, 30, 100);
  cell->SetInsetAndSizeFromParentEdge(RectTransform::Edge::kTop, 10, 50);
  const SDL_FRect s = cell->ScreenRect();
  EXPECT_FLOAT_EQ(s.x, 440 + 30);
  EXPECT_FLOAT_EQ(s.y, 260 + 10);
  EXPECT_FLOAT_EQ(s.w, 100);
  EXPECT_FLOAT_EQ(s.h, 50);

  // With stretched anchors the size delta is the difference from the parent's size, so a width of
  // 300 in a 400-pixel parent is stored as -100.
  cell->SetAnchors({0, 0}, {1, 1});
  cell->SetSizeWithCurrentAnchors(RectTransform::Axis::kHorizontal, 300);
  EXPECT_FLOAT_EQ(cell->sizeDelta().x, -100);
  EXPECT_FLOAT_EQ(cell->rect().width, 300);
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerOnly) {
  auto* rect = world_.CreateObject("Bar", canvas_)->AddComponent<RectTransform>();
  // The offsets are measured from the anchors, so these are spread to the canvas's corners first.
  rect->Stretch();
  // The minimum is the lower left corner and the maximum the upper right, with y up, so positive
  // values push the first inwards and negative ones the second.
  rect->SetOffsetMin({10, 20});
  rect->SetOffsetMax({-30, -40});
  // The width loses 10 + 30 and the height 20 + 40, leaving 1240 x 660.
  EXPECT_EQ(rect->rect().size(), (Vec2{1280 - 40, 720 - 60}));
  // Read after both setters, so it also shows that setting the maximum left the minimum alone.
  EXPECT_EQ(rect->offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(rect->offsetMax(), (Vec2{-30, -40}));
}

TEST(RectTransformWorldTest, OutsideACanvasTheRectIsItsSizeAroundThePivot) {
  World world({});
  world.LoadRootScene("Root");
  auto* zone = world.CreateObject("Zone")->AddComponent<RectTransform>();
  zone->SetSizeDelta({12, 4});
  // A quarter of the width 12 is 3 and half of the height 4 is 2, so the rectangle starts at (-3,
  // -2). An off-centre pivot is used because a centred one could not show a mix-up of the axes.
  zone->SetPivot({0.25f, 0.5f});
  EXPECT_EQ(zone->rect(), (Rect{-3, -2, 12, 4}));
}

}  // namespace
}  // namespace engine
