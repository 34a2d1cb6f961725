// The item bar as the gameplay scene builds it, in a headless world with the UI system:
// filling it from the held items, switching it on and off, presses with their pause, and the
// forwarding of every use to the global channel.
#include "game/gameplay/inventory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/render/render_system.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "game/app/app.h"
#include "game/core/event_names.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"
#include "game/data/item_events.h"
#include "game/scenes/item_bar_layout.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

std::shared_ptr<const ItemPickupSo> Item(ItemPickupType type, const std::string& picture) {
  auto item = std::make_shared<ItemPickupSo>();
  item->Type = type;
  item->InventoryIcon = picture;
  return item;
}

/// A level's item bar in a world of its own; the filling is done once per level, so cases
/// that fill differently take a new one.
class BarLevel {
 public:
  /// One delivery on the global channel.
  struct Raised {
    GameEventPtr record;
    std::string name;
    bool click;
  };

  BarLevel() : world_(Options()) {
    world_.LoadRootScene("Root");
    world_.AddSystem<engine::RenderSystem>(world_);
    world_.AddSystem<engine::UiSystem>(world_);
    level_ = world_.CreateObject("Level");
    bar_ = BuildItemBar(*level_);
    recording_ =
        GameEventController::Instance()->GameEvent.Subscribe(level_, [this](const GameEventPtr& e) {
          raised.push_back({e, e->Name(), e->IsButtonClick()});
        });
    Frames(1);
  }

  static engine::World::Options Options() {
    engine::World::Options options;
    options.content_dir = FindContentDir();
    return options;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_.Frame(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  Inventory& bar() { return *bar_; }
  InventoryItem& Button(int i) { return *bar().item_pickup_list()[static_cast<size_t>(i)]; }
  bool Shown(int i) { return Button(i).gameObject().activeInHierarchy(); }
  bool Pressable(int i) { return Button(i).button()->interactable(); }
  std::string Badge(int i) {
    engine::GameObject* icon = level_->FindChild(ItemBarPaths::Icon(i));
    const auto& sprite = icon->GetComponent<engine::Image>()->sprite();
    return sprite ? sprite->name() : "";
  }
  /// A finger down and up on the middle of button i, one frame each, as a player taps.
  void Tap(int i) {
    const SDL_FRect r = Button(i).gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    world_.input().pointer_events.push_back({engine::PointerEvent::Kind::kDown, centre, 0});
    Frames(1);
    world_.input().pointer_events.push_back({engine::PointerEvent::Kind::kUp, centre, 0});
    Frames(1);
  }
  int Uses() const {
    int uses = 0;
    for (const Raised& r : raised) uses += r.name == EventNames::USE_ITEM_PICKUP;
    return uses;
  }
  engine::GameObject* level() { return level_; }

  std::vector<Raised> raised;

 private:
  engine::World world_;
  engine::GameObject* level_ = nullptr;
  engine::Handle<Inventory> bar_;
  GameEventSubscription recording_;
};

class InventoryTest : public ::testing::Test {
 protected:
  InventoryTest() { level_.emplace(); }

  BarLevel& level() { return *level_; }
  /// Ends the current level's world before the next one starts.
  BarLevel& NewLevel() {
    level_.reset();
    return level_.emplace();
  }

  std::optional<BarLevel> level_;
  const std::shared_ptr<const ItemPickupSo> bomb_ = Item(ItemPickupType::BOMB, "item_bomb");
  const std::shared_ptr<const ItemPickupSo> clover_ = Item(ItemPickupType::CLOVER, "item_clover");
  const std::shared_ptr<const ItemPickupSo> clock_ = Item(ItemPickupType::CLOCK, "item_clock");
};

TEST_F(InventoryTest, ButtonsStartHiddenAndSwitchedOff) {
  BarLevel& l = level();
  ASSERT_EQ(l.bar().item_pickup_list().size(), static_cast<size_t>(ItemBarPaths::kButtonCount));
  for (int i = 0; i < ItemBarPaths::kButtonCount; ++i) {
    EXPECT_FALSE(l.Shown(i)) << i;
    EXPECT_FALSE(l.Button(i).CanUse()) << i;
    EXPECT_EQ(l.Button(i).Item(), nullptr) << i;
  }
}

// Item i only ever goes to button i.
TEST_F(InventoryTest, FillingPutsEachHeldItemOnItsOwnPosition) {
  const auto no_picture = Item(ItemPickupType::POWER, "");
  const auto rock_book = Item(ItemPickupType::ROCK_BOOK, "item_rock_book");
  const auto diamond = Item(ItemPickupType::DIAMOND, "item_diamond_polish");
  struct Expect {
    const char* badge;  // "" for a hidden button
    int count;
  };
  struct Case {
    const char* what;
    std::vector<BoughtItem> held;
    std::vector<Expect> buttons;
  };
  const std::vector<Case> cases = {
      {"nothing held", {}, {{"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}},
      {"the second of three has no picture",
       {{bomb_, 2}, {no_picture, 1}, {clover_, 1}},
       {{"item_bomb", 2}, {"", 0}, {"item_clover", 1}, {"", 0}, {"", 0}}},
      {"a used-up item is shown",
       {{clover_, 1}, {bomb_, 0}},
       {{"item_clover", 1}, {"item_bomb", 0}, {"", 0}, {"", 0}, {"", 0}}},
      {"items beyond the last button are left out",
       {{bomb_, 1},
        {clover_, 2},
        {clock_, 3},
        {rock_book, 4},
        {diamond, 5},
        {Item(ItemPickupType::POWER, "item_strength"), 6}},
       {{"item_bomb", 1},
        {"item_clover", 2},
        {"item_clock", 3},
        {"item_rock_book", 4},
        {"item_diamond_polish", 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BarLevel& l = NewLevel();
    l.bar().SetDisplayItems(c.held);
    l.Frames(1);
    for (int i = 0; i < ItemBarPaths::kButtonCount; ++i) {
      const Expect& e = c.buttons[static_cast<size_t>(i)];
      const bool filled = std::string(e.badge) != "";
      EXPECT_EQ(l.Shown(i), filled) << "button " << i;
      if (!filled) continue;
      EXPECT_EQ(l.Badge(i), e.badge) << "button " << i;
      EXPECT_EQ(l.Button(i).Item(), c.held[static_cast<size_t>(i)].Character()) << i;
      EXPECT_EQ(l.Button(i).Count(), e.count) << "button " << i;
      EXPECT_EQ(l.Pressable(i), e.count > 0) << "button " << i;
    }
  }
}

TEST_F(InventoryTest, PressesCountOnlyWhileTheBarIsSwitchedOn) {
  BarLevel& l = level();
  l.bar().SetDisplayItems({{bomb_, 2}});
  l.Frames(1);
  // Before the first catch of the level.
  l.Tap(0);
  EXPECT_EQ(l.Uses(), 0);
  EXPECT_EQ(l.Button(0).Count(), 2);
  EXPECT_TRUE(l.Pressable(0));

  l.bar().SetCanUse(true);
  for (int i = 0; i < ItemBarPaths::kButtonCount; ++i) EXPECT_TRUE(l.Button(i).CanUse()) << i;
  l.Tap(0);
  EXPECT_EQ(l.Uses(), 1);
  EXPECT_EQ(l.Button(0).Count(), 1);

  // Between a scored pull and the next catch.
  l.bar().SetCanUse(false);
  for (int i = 0; i < ItemBarPaths::kButtonCount; ++i) EXPECT_FALSE(l.Button(i).CanUse()) << i;
  l.Seconds(1);
  ASSERT_TRUE(l.Pressable(0));
  l.Tap(0);
  EXPECT_EQ(l.Uses(), 1);
  EXPECT_EQ(l.Button(0).Count(), 1);
}

// The record goes from the button's own channel to the global one unchanged, once, before the
// press returns; so the game manager clicks once for it.
TEST_F(InventoryTest, AUseReachesTheGlobalChannelOnceAsAClick) {
  BarLevel& l = level();
  l.bar().SetDisplayItems({{clover_, 1}, {bomb_, 1}});
  l.bar().SetCanUse(true);
  l.Frames(1);
  std::vector<GameEventPtr> local;
  const GameEventSubscription on_button = l.Button(1).GameEvent.Subscribe(
      l.level(), [&](const GameEventPtr& e) { local.push_back(e); });

  l.Button(1).button()->Press();
  ASSERT_EQ(l.raised.size(), 1u);
  ASSERT_EQ(local.size(), 1u);
  EXPECT_EQ(l.raised[0].record, local[0]);
  EXPECT_EQ(l.raised[0].name, "UseItemPickup");
  EXPECT_TRUE(l.raised[0].click);
  const auto* use = dynamic_cast<const UseItemPickupEventArgs*>(l.raised[0].record.get());
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->UseItem(), bomb_);

  // Whatever a filled button raises is passed on.
  l.Button(0).NotifyEvent(std::make_shared<ButtonEventArgs>(""));
  ASSERT_EQ(l.raised.size(), 2u);
  EXPECT_EQ(l.raised[1].name, "");

  // Filling again (it happens once per level) must not forward twice.
  l.Seconds(1);
  l.bar().SetDisplayItems({{clover_, 1}, {bomb_, 1}});
  l.Button(1).button()->Press();
  EXPECT_EQ(l.Uses(), 2);
  EXPECT_EQ(l.raised.size(), 3u);
}

// Every piece is used once, at most once per pause, and the last leaves the button disabled.
TEST_F(InventoryTest, EachPieceOncePerPauseAndTheLastLocksTheButton) {
  for (int pieces : {1, 3}) {
    SCOPED_TRACE(::testing::Message() << pieces << " pieces");
    BarLevel& l = NewLevel();
    l.bar().SetDisplayItems({{bomb_, pieces}});
    l.bar().SetCanUse(true);
    l.Frames(1);
    for (int used = 1; used <= pieces; ++used) {
      l.Tap(0);
      EXPECT_EQ(l.Uses(), used);
      EXPECT_EQ(l.Button(0).Count(), pieces - used);
      EXPECT_FALSE(l.Pressable(0));
      l.Tap(0);  // still within the pause
      EXPECT_EQ(l.Uses(), used);
      l.Seconds(0.6f);  // about 0.65 s since the press
      EXPECT_FALSE(l.Pressable(0));
      l.Seconds(0.2f);  // about 0.85 s
      EXPECT_EQ(l.Pressable(0), used < pieces);
    }
    l.Seconds(2);
    l.Tap(0);
    EXPECT_EQ(l.Uses(), pieces);
    EXPECT_EQ(l.Button(0).Count(), 0);
    EXPECT_FALSE(l.Pressable(0));
    EXPECT_TRUE(l.Shown(0));
  }
}

TEST_F(InventoryTest, ThePauseStandsStillWhileTheGameIsPaused) {
  BarLevel& l = level();
  l.bar().SetDisplayItems({{bomb_, 2}});
  l.bar().SetCanUse(true);
  l.Frames(1);
  l.Tap(0);
  ASSERT_EQ(l.Uses(), 1);
  engine::Time::SetTimeScale(0);
  l.Seconds(5);
  EXPECT_FALSE(l.Pressable(0));
  engine::Time::SetTimeScale(1);
  l.Seconds(0.9f);
  EXPECT_TRUE(l.Pressable(0));
}

TEST_F(InventoryTest, AGainedPieceGoesToTheButtonOfItsKindOrToAFreeOne) {
  BarLevel& l = level();
  l.bar().SetDisplayItems({{clover_, 1}, {bomb_, 0}});
  l.bar().SetCanUse(true);
  l.Frames(1);
  ASSERT_FALSE(l.Pressable(1));

  // Its kind is shown: that button gets the piece and can be pressed again.
  l.bar().AddDisplayItem(Item(ItemPickupType::BOMB, "item_bomb"));
  EXPECT_EQ(l.Button(1).Count(), 1);
  EXPECT_TRUE(l.Pressable(1));
  EXPECT_EQ(l.Button(1).Item(), bomb_) << "the button keeps its definition";

  // A locked button takes the piece but waits for its pause to end.
  l.Button(1).button()->Press();
  l.bar().AddDisplayItem(bomb_);
  EXPECT_EQ(l.Button(1).Count(), 1);
  EXPECT_FALSE(l.Pressable(1));
  l.Seconds(0.9f);
  EXPECT_TRUE(l.Pressable(1));

  // A kind the bar does not show takes the first free button, switched on like the others.
  l.bar().AddDisplayItem(clock_);
  EXPECT_TRUE(l.Shown(2));
  EXPECT_EQ(l.Badge(2), "item_clock");
  EXPECT_EQ(l.Button(2).Count(), 1);
  EXPECT_TRUE(l.Pressable(2));
  l.Button(2).button()->Press();
  EXPECT_EQ(l.Uses(), 2);

  // Without a bar picture nothing changes.
  l.bar().AddDisplayItem(Item(ItemPickupType::POWER, ""));
  EXPECT_FALSE(l.Shown(3));
  EXPECT_FALSE(l.Shown(4));
}

TEST_F(InventoryTest, AGainedPieceOfANewKindIsDroppedWhenTheBarIsFull) {
  BarLevel& l = level();
  l.bar().SetDisplayItems({{bomb_, 1},
                           {clover_, 1},
                           {Item(ItemPickupType::ROCK_BOOK, "item_rock_book"), 1},
                           {Item(ItemPickupType::DIAMOND, "item_diamond_polish"), 1},
                           {Item(ItemPickupType::POWER, "item_strength"), 1}});
  l.Frames(1);
  l.bar().AddDisplayItem(clock_);
  for (int i = 0; i < ItemBarPaths::kButtonCount; ++i) {
    EXPECT_NE(l.Button(i).Item()->Type, ItemPickupType::CLOCK) << i;
    EXPECT_EQ(l.Button(i).Count(), 1) << i;
  }
}

}  // namespace
}  // namespace game
