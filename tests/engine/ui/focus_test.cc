// Keys and a pad's d-pad move a focus between the buttons of the topmost focus group:
// spatial moves, confirm as a click, back to the group's back button, the focus kept per
// group, and the ring shown only to players on keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/focus_system.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_scene.h"

namespace engine {
namespace {

// The pause card's shape: a wide button on top, two side by side, three small ones below.
const std::vector<SDL_FRect> kCard = {
    {420, 190, 440, 100},  // 0 resume
    {350, 310, 280, 92},   // 1 menu
    {650, 310, 280, 92},   // 2 quit
    {410, 470, 128, 128},  // 3 music
    {576, 470, 128, 128},  // 4 sound
    {742, 470, 128, 128},  // 5 language
};

TEST(FocusNavigationTest, ArrowsGoToTheNearestButtonThatWayAndStopAtTheEdge) {
  struct Case {
    int from;
    FocusDirection direction;
    int to;
  };
  const Case cases[] = {
      {0, FocusDirection::kDown, 1},  // both below overlap it: the first, left one
      {1, FocusDirection::kRight, 2},  {2, FocusDirection::kLeft, 1},
      {1, FocusDirection::kDown, 3},   {2, FocusDirection::kDown, 5},
      {3, FocusDirection::kRight, 4},  {4, FocusDirection::kRight, 5},
      {4, FocusDirection::kUp, 1},     {5, FocusDirection::kUp, 2},
      {1, FocusDirection::kUp, 0},     {0, FocusDirection::kUp, -1},
      {5, FocusDirection::kRight, -1}, {3, FocusDirection::kDown, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestInDirection(kCard, c.from, c.direction), c.to)
        << "from " << c.from << " direction " << static_cast<int>(c.direction);
  }
  EXPECT_EQ(NearestInDirection(kCard, 9, FocusDirection::kDown), -1);
}

TEST(FocusNavigationTest, AButtonStraightAheadWinsOverANearerOneToTheSide) {
  // A column of two with a button just below and far to the right of the first.
  const std::vector<SDL_FRect> rects = {
      {100, 100, 200, 80}, {100, 400, 200, 80}, {700, 200, 200, 80}};
  EXPECT_EQ(NearestInDirection(rects, 0, FocusDirection::kDown), 1);
  EXPECT_EQ(NearestInDirection(rects, 2, FocusDirection::kDown), 1);
  // A wide button below and reaching past the right edge is not to the right.
  const std::vector<SDL_FRect> shelf = {{1010, 160, 212, 86}, {1036, 620, 212, 86}};
  EXPECT_EQ(NearestInDirection(shelf, 0, FocusDirection::kRight), -1);
  EXPECT_EQ(NearestInDirection(shelf, 0, FocusDirection::kDown), 1);
}

TEST(FocusNavigationTest, ReadingOrderIsRowsFromTheTopLeftToRightWithin) {
  std::vector<SDL_FRect> shuffled = {kCard[4], kCard[2], kCard[0], kCard[5], kCard[1], kCard[3]};
  EXPECT_EQ(ReadingOrder(shuffled), (std::vector<int>{2, 4, 1, 5, 0, 3}));
}

class FocusSystemTest : public ::testing::Test {
 protected:
  FocusSystemTest() : ui_(world_) {
    world_.LoadRootScene("Root");
    world_.AddSystem<UiSystem>(world_);
    focus_ = world_.AddSystem<FocusSystem>(world_);
    menu_ = ui_.AddCanvas("Menu", 0);
    menu_->AddComponent<FocusGroup>();
    play_ = AddButton(menu_, "Play", {440, 100, 400, 90});
    shop_ = AddButton(menu_, "Shop", {440, 220, 400, 90});
    settings_ = AddButton(menu_, "Settings", {440, 340, 400, 90});
    // A panel over the menu, as the settings panel is: a shade that takes the touches and
    // its own buttons, closed by its close button.
    panel_ = &ui_.AddImage(menu_, "Panel", {0, 0, 1280, 720}, Color::Black().WithAlpha(0.5f))
                  ->gameObject();
    auto* group = panel_->AddComponent<FocusGroup>();
    music_ = AddButton(panel_, "Music", {300, 200, 128, 128});
    close_ = AddButton(panel_, "Close", {500, 500, 300, 90});
    group->SetBackButton(close_);
    group->SetDefaultButton(music_);
    close_->onClick().AddListener([this] { panel_->SetActive(false); });
    settings_->onClick().AddListener([this] { panel_->SetActive(true); });
    panel_->SetActive(false);
    Wait(FocusSystem::kGuardSeconds);  // the menu has been up a moment
  }

  Button* AddButton(GameObject* parent, const std::string& name, SDL_FRect rect) {
    Button* button = ui_.AddImage(parent, name, rect)->gameObject().AddComponent<Button>();
    button->onClick().AddListener([this, name] { clicks_.push_back(name); });
    return button;
  }
  // One frame with the action down, as a key press arrives; returns what the game saw.
  bool Act(Action action) {
    world_.input().actions.push_back({action});
    world_.Frame(1.0f / 60);
    return game_saw_;
  }
  void Back() {
    world_.input().back_pressed = true;
    world_.Frame(1.0f / 60);
    world_.input().back_released = true;
    world_.Frame(1.0f / 60);
  }
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) world_.Frame(1.0f / 60);
  }
  std::string Focused() { return focus_->focused() ? focus_->focused()->gameObject().name() : ""; }

  World world_{{}};
  testing::UiScene ui_;
  FocusSystem* focus_ = nullptr;
  GameObject* menu_ = nullptr;
  GameObject* panel_ = nullptr;
  Button *play_ = nullptr, *shop_ = nullptr, *settings_ = nullptr;
  Button *music_ = nullptr, *close_ = nullptr;
  std::vector<std::string> clicks_;
  bool game_saw_ = false;
};

TEST_F(FocusSystemTest, TheFirstKeyShowsTheFocusThenArrowsMoveItInOrderAndEnterClicks) {
  EXPECT_FALSE(focus_->highlight_shown());
  EXPECT_EQ(Focused(), "Play");
  Act(Action::kDown);  // shows the ring on the first button, moves nothing
  EXPECT_TRUE(focus_->highlight_shown());
  EXPECT_EQ(Focused(), "Play");
  Act(Action::kDown);
  EXPECT_EQ(Focused(), "Shop");
  Act(Action::kDown);
  Act(Action::kDown);  // the last stays
  EXPECT_EQ(Focused(), "Settings");
  Act(Action::kUp);
  EXPECT_EQ(Focused(), "Shop");
  Act(Action::kLeft);  // nothing that way
  EXPECT_EQ(Focused(), "Shop");
  Act(Action::kConfirm);
  EXPECT_EQ(clicks_, std::vector<std::string>{"Shop"});
}

TEST_F(FocusSystemTest, APanelOverTheMenuTakesTheFocusAndBackReturnsItWhereItWas) {
  Act(Action::kDown);
  Act(Action::kDown);
  Act(Action::kDown);
  Act(Action::kConfirm);  // opens the panel
  ASSERT_TRUE(panel_->activeSelf());
  Wait(FocusSystem::kGuardSeconds);
  EXPECT_EQ(Focused(), "Music");
  Act(Action::kDown);  // the menu's buttons under the shade are out of reach
  EXPECT_EQ(Focused(), "Close");
  Back();  // the panel's back button closes it
  EXPECT_FALSE(panel_->activeSelf());
  EXPECT_EQ(clicks_, (std::vector<std::string>{"Settings", "Close"}));
  EXPECT_FALSE(world_.input().back_released) << "the panel took the back key";
  world_.Frame(1.0f / 60);
  EXPECT_EQ(Focused(), "Settings");
}

TEST_F(FocusSystemTest, ConfirmRightAfterAPanelComesUpIsIgnored) {
  Act(Action::kDown);
  panel_->SetActive(true);
  world_.Frame(1.0f / 60);
  Act(Action::kConfirm);
  EXPECT_TRUE(clicks_.empty()) << "a key hammered for the game pressed the new panel's button";
  Wait(FocusSystem::kGuardSeconds);
  Act(Action::kConfirm);
  EXPECT_EQ(clicks_, std::vector<std::string>{"Music"});
}

TEST_F(FocusSystemTest, ATouchHidesTheRingAndTheNextKeyOnlyShowsItAgain) {
  Act(Action::kDown);
  Act(Action::kDown);
  ASSERT_TRUE(focus_->highlight_shown());
  world_.input().pointer_events.push_back({PointerEvent::Kind::kDown, {10, 10}, 0});
  world_.Frame(1.0f / 60);
  world_.input().pointer_events.push_back({PointerEvent::Kind::kUp, {10, 10}, 0});
  world_.Frame(1.0f / 60);
  EXPECT_FALSE(focus_->highlight_shown());
  Act(Action::kConfirm);
  EXPECT_TRUE(clicks_.empty());
  EXPECT_TRUE(focus_->highlight_shown());
  EXPECT_EQ(Focused(), "Shop");
}

// Records whether the game's behaviours see the actions the menu leaves them.
class ActionProbe : public Behaviour {
 public:
  void Update() override {
    confirm = Input::GetActionDown(Action::kConfirm);
    pause = Input::GetActionDown(Action::kPause);
  }
  bool confirm = false;
  bool pause = false;
};

TEST_F(FocusSystemTest, AnOpenGroupKeepsTheKeysFromTheGameButPauseAndNoGroupKeepsNone) {
  auto* probe = world_.CreateObject("Probe")->AddComponent<ActionProbe>();
  Act(Action::kConfirm);
  EXPECT_FALSE(probe->confirm);
  Act(Action::kPause);
  EXPECT_TRUE(probe->pause);
  menu_->SetActive(false);
  Act(Action::kConfirm);
  EXPECT_TRUE(probe->confirm);
  EXPECT_EQ(focus_->TopGroup(), nullptr);
}

TEST_F(FocusSystemTest, ButtonsThatCannotBePressedTakeNoFocus) {
  shop_->SetInteractable(false);
  world_.Frame(1.0f / 60);
  std::vector<std::string> names;
  for (Button* button : focus_->Focusable(*menu_->GetComponent<FocusGroup>())) {
    names.push_back(button->gameObject().name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Play", "Settings"}));
  Act(Action::kDown);
  Act(Action::kDown);
  EXPECT_EQ(Focused(), "Settings");
}

}  // namespace
}  // namespace engine
