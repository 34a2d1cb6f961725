// The layout-group base: padding, alignment, the laid-out children, recorded sizes and the
// late-phase rebuild, seen through a small stacking layout.
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "engine/ui/layout_element.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_scene.h"

namespace engine {
namespace {

// Stacks its children top down, each `kCell` pixels square, as a block placed by the
// base's start offsets.
class StackLayout : public LayoutGroup {
 public:
  static constexpr float kCell = 50;

  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // Minimum and preferred width are the same: horizontal padding plus one cell, whatever the
    // child count. The last argument picks the axis, 0 across and 1 down.
    SetLayoutInputForAxis(padding().horizontal() + kCell, padding().horizontal() + kCell, -1, 0);
  }
  void CalculateLayoutInputVertical() override {
    // Three children ask for 150 pixels plus the padding; with none the height is the vertical
    // padding alone.
    const float height = kCell * static_cast<float>(rectChildren().size());
    SetLayoutInputForAxis(padding().vertical() + height, padding().vertical() + height, -1, 1);
  }
  void SetLayoutHorizontal() override {
    for (RectTransform* child : rectChildren())
      SetChildAlongAxis(child, 0, GetStartOffset(0, kCell), kCell);
  }
  void SetLayoutVertical() override {
    // The offset is asked for the whole block, not for one cell, so alignment moves the stack as a
    // unit. Centring 150 pixels in a height of 400 starts at 125.
    const float start = GetStartOffset(1, kCell * static_cast<float>(rectChildren().size()));
    for (size_t i = 0; i < rectChildren().size(); ++i) {
      SetChildAlongAxis(rectChildren()[i], 1, start + kCell * static_cast<float>(i), kCell);
    }
    // Counted in the vertical step alone, so one complete rebuild adds one.
    ++passes;
  }
  int passes = 0;
};

class LayoutGroupTest : public ::testing::Test {
 protected:
  // `ui_` is built from `world_`, so `world_` has to stay declared above it.
  LayoutGroupTest() : ui_(world_) {
    world_.LoadRootScene("Root");
    world_.AddSystem<UiSystem>(world_);
    GameObject* canvas = ui_.AddCanvas("Canvas");
    panel_ = ui_.AddElement(canvas, "Panel", {100, 100, 300, 400});
    stack_ = panel_->AddComponent<StackLayout>();
    // The items start at 10 x 10 in the panel's corner, so a 50-pixel width read back later shows
    // that the layout resized them.
    for (int i = 0; i < 3; ++i) {
      children_.push_back(ui_.AddElement(panel_, "Item" + std::to_string(i), {0, 0, 10, 10}));
    }
  }
  // The index is creation order, which differs from the index in rectChildren() once a child is
  // left out.
  SDL_FRect Screen(int i) {
    return children_[static_cast<size_t>(i)]->GetComponent<RectTransform>()->ScreenRect();
  }

  World world_{{}};
  testing::UiScene ui_;
  GameObject* panel_ = nullptr;
  StackLayout* stack_ = nullptr;
  std::vector<GameObject*> children_;
};

TEST_F(LayoutGroupTest, PlacesChildrenFromTheTopLeftInsideThePadding) {
  // The values read left, right, top, bottom: 10 and 20 move the first child from (100, 100) to
  // (110, 120).
  stack_->SetPadding({10, 0, 20, 0});
  world_.Frame(1.0f / 60);
  EXPECT_EQ(stack_->rectChildren().size(), 3u);
  EXPECT_FLOAT_EQ(Screen(0).x, 110);
  EXPECT_FLOAT_EQ(Screen(0).y, 120);
  EXPECT_FLOAT_EQ(Screen(2).y, 220);
  EXPECT_FLOAT_EQ(Screen(2).w, 50);
  EXPECT_FLOAT_EQ(stack_->minHeight(), 20 + 150);
  EXPECT_FLOAT_EQ(stack_->preferredWidth(), 10 + 50);
  EXPECT_FLOAT_EQ(stack_->flexibleWidth(), -1);
}

struct AlignmentCase {
  TextAnchor alignment;
  float x, y;  // screen place of the first child
};

class LayoutAlignmentTest : public LayoutGroupTest,
                            public ::testing::WithParamInterface<AlignmentCase> {};

// The block is 50 x 150 in a 300 x 400 panel at (100, 100): 250 and 250 pixels spare.
TEST_P(LayoutAlignmentTest, StartOffsetsShareTheSpareSpace) {
  stack_->SetChildAlignment(GetParam().alignment);
  world_.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(Screen(0).x, GetParam().x);
  EXPECT_FLOAT_EQ(Screen(0).y, GetParam().y);
}

// Half of the 250 spare pixels is 125, which gives 225 on both axes; the whole of it gives 350.
INSTANTIATE_TEST_SUITE_P(Anchors, LayoutAlignmentTest,
                         ::testing::Values(AlignmentCase{TextAnchor::kUpperLeft, 100, 100},
                                           AlignmentCase{TextAnchor::kMiddleCenter, 225, 225},
                                           AlignmentCase{TextAnchor::kLowerRight, 350, 350}));

TEST_F(LayoutGroupTest, InactiveAndIgnoringChildrenAreLeftOut) {
  children_[0]->SetActive(false);
  children_[1]->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  world_.Frame(1.0f / 60);
  // An assertion, because the next line reads element 0.
  ASSERT_EQ(stack_->rectChildren().size(), 1u);
  EXPECT_EQ(&stack_->rectChildren()[0]->gameObject(), children_[2]);
  // The third item takes the first slot at 100; with its siblings counted it would sit at 200.
  EXPECT_FLOAT_EQ(Screen(2).y, 100);
}

TEST_F(LayoutGroupTest, RebuildsOnlyWhenSomethingChanged) {
  world_.Frame(1.0f / 60);
  world_.Frame(1.0f / 60);
  EXPECT_EQ(stack_->passes, 1);
  EXPECT_FALSE(stack_->dirty());

  stack_->SetPadding(stack_->padding());  // unchanged: not dirty
  world_.Frame(1.0f / 60);
  EXPECT_EQ(stack_->passes, 1);

  // Two children remain, so the last one closes up from 200 to 150.
  children_[1]->SetActive(false);
  world_.Frame(1.0f / 60);
  EXPECT_EQ(stack_->passes, 2);
  EXPECT_FLOAT_EQ(Screen(2).y, 150);

  // The stack is top-aligned and its children need not move when the panel grows, so the pass
  // count is what shows the rebuild.
  panel_->GetComponent<RectTransform>()->SetSizeDelta({300, 500});
  world_.Frame(1.0f / 60);
  EXPECT_EQ(stack_->passes, 3);
}

}  // namespace
}  // namespace engine
