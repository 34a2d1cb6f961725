// The item bar laid over the real gameplay field, headless: where its buttons sit, that a tap
// on one uses the item instead of dropping the claw, and pictures for a person to look at.
#include "game/scenes/item_bar_layout.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/headless_runner.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "game/app/app.h"
#include "game/core/event_names.h"
#include "game/core/game_event_controller.h"
#include "game/data/document.h"
#include "game/gameplay/hook_area.h"
#include "game/scenes/hud_layout.h"
#include "game/scenes/main_scene.h"
#include "tests/game/gameplay/game_run.h"
#include "tests/game/scenes/over_level_fixture.h"

namespace game {
namespace {

class ItemBarLayoutTest : public testing::OverLevelFixture {
 protected:
  void SetUp() override {
    StartLevel("prospector_item_bar", "ItemBar");
    ASSERT_NE(parent_, nullptr);
    bar_ = BuildItemBar(*parent_);
    ASSERT_TRUE(bar_);
    global_listener_ = GameEventController::Instance()->GameEvent.Subscribe(
        parent_, [this](const GameEventPtr& e) { global_.push_back(e->Name()); });
    auto* hook_area =
        runner_->world().FindObject(MainScenePaths::kHookArea)->GetComponent<HookArea>();
    ASSERT_NE(hook_area, nullptr);
    touch_listener_ = hook_area->GameEvent.Subscribe(
        parent_, [this](const GameEventPtr& e) { touches_.push_back(e->Name()); });
    runner_->Frames(1);
  }

  std::shared_ptr<const ItemPickupSo> Definition(ItemPickupType type) {
    for (const auto& item : Document::Instance()->PickupSos) {
      if (item->Type == type) return item;
    }
    ADD_FAILURE() << "no definition of kind " << static_cast<int>(type);
    return nullptr;
  }
  /// A bomb and a clover held, as after a shop visit.
  void HoldBombAndClover(int bombs, int clovers) {
    bar_->SetDisplayItems(
        {{Definition(ItemPickupType::BOMB), bombs}, {Definition(ItemPickupType::CLOVER), clovers}});
    runner_->Frames(1);
  }

  SDL_FRect ButtonRect(int index) { return ScreenRect(ItemBarPaths::Button(index)); }
  static engine::Vec2 Centre(SDL_FRect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
  void Tap(engine::Vec2 point) {
    runner_->PointerDown(point);
    runner_->Frames(1);
    runner_->PointerUp(point);
    runner_->Frames(1);
  }
  /// Screen row of a world height.
  float ScreenY(float world_y) {
    const engine::Camera* camera = engine::Camera::AllCameras(runner_->world()).front();
    return camera->WorldToScreenPoint({0, world_y, 0}).y;
  }

  /// The round face's orange, not found on the grey bedrock.
  static bool Orange(SDL_Color c) { return c.r > 200 && c.g > 110 && c.g < 200 && c.b < 90; }
  /// Any strongly coloured pixel: the badges are, the bedrock and a greyed button are not.
  static bool Colourful(SDL_Color c) {
    const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    return high - low > 60;
  }
  /// The ring of the face, outside the badge in its middle.
  static SDL_FRect Ring(SDL_FRect button) { return {button.x + 4, button.y + 4, button.w - 8, 6}; }

  engine::Handle<Inventory> bar_;
  GameEventSubscription global_listener_;
  GameEventSubscription touch_listener_;
  std::vector<std::string> global_;
  std::vector<std::string> touches_;
};

// Under the field's lowest goods and clear of the status plates, inside the screen.
TEST_F(ItemBarLayoutTest, ButtonsLieInARowOnTheStripBelowTheField) {
  engine::GameObject* zone = runner_->world().FindObject(MainScenePaths::kWholeLevelZone);
  ASSERT_NE(zone, nullptr);
  const engine::Vec2 zone_size = zone->GetComponent<engine::RectTransform>()->sizeDelta();
  const float field_bottom = ScreenY(zone->transform().Position().y - zone_size.y / 2);
  engine::GameObject* plate = runner_->world().FindObject("Hud/HudCanvas/ScorePlate");
  ASSERT_NE(plate, nullptr);
  const SDL_FRect score_plate = plate->GetComponent<engine::RectTransform>()->ScreenRect();
  for (int i = 0; i < ItemBarPaths::kButtonCount; ++i) {
    const SDL_FRect r = ButtonRect(i);
    SCOPED_TRACE(::testing::Message() << "button " << i);
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.y + r.h, engine::Camera::kScreenHeight);
    EXPECT_GE(r.y, field_bottom);
    EXPECT_GT(r.y, score_plate.y + score_plate.h);
    EXPECT_GE(r.w, 72) << "big enough for a thumb";
    if (i > 0) {
      const SDL_FRect left = ButtonRect(i - 1);
      EXPECT_GE(r.x, left.x + left.w);
      EXPECT_EQ(r.y, left.y);
    }
  }
}

TEST_F(ItemBarLayoutTest, ATapOnAButtonUsesTheItemInsteadOfDroppingTheClaw) {
  HoldBombAndClover(1, 1);
  bar_->SetCanUse(true);
  Tap(Centre(ButtonRect(0)));
  EXPECT_EQ(std::count(global_.begin(), global_.end(), EventNames::USE_ITEM_PICKUP), 1);
  EXPECT_TRUE(touches_.empty());

  // A used-up button still takes the touch; a hidden one lets it through to the field.
  Tap(Centre(ButtonRect(0)));
  EXPECT_TRUE(touches_.empty());
  Tap(Centre(ButtonRect(2)));
  EXPECT_EQ(touches_, std::vector<std::string>{EventNames::HOOK_AREA_TOUCH});
  EXPECT_EQ(std::count(global_.begin(), global_.end(), EventNames::USE_ITEM_PICKUP), 1);
}

TEST_F(ItemBarLayoutTest, PicturesOfTheBar) {
  auto empty = Picture("item_bar_empty.png");
  ASSERT_NE(empty, nullptr);
  for (int i = 0; i < ItemBarPaths::kButtonCount; ++i) {
    EXPECT_LT(Share(empty.get(), Ring(ButtonRect(i)), Orange), 0.05f) << i;
  }

  HoldBombAndClover(2, 1);
  auto held = Picture("item_bar_playing.png");
  for (int i : {0, 1}) {
    EXPECT_GT(Share(held.get(), Ring(ButtonRect(i)), Orange), 0.3f) << i;
    EXPECT_GT(Share(held.get(), ButtonRect(i), Colourful), 0.4f) << i;
  }
  EXPECT_LT(Share(held.get(), Ring(ButtonRect(2)), Orange), 0.05f);

  // The clover's only piece is used: its button greys, the bomb's stays lit.
  bar_->SetCanUse(true);
  Tap(Centre(ButtonRect(1)));
  runner_->Frames(60);
  // The level draws its bottom picture at random; the lava's glowing cracks behind the ring
  // would count as colour, so the measure is taken over the plain bedrock.
  runner_->world().FindObject("Bottom")->GetComponent<engine::SpriteRenderer>()->SetSprite(
      engine::SpriteLibrary::Of(runner_->world()).Get("bottom_bedrock"));
  auto used = Picture("item_bar_clover_used.png");
  EXPECT_GT(Share(used.get(), ButtonRect(0), Colourful), 0.4f);
  EXPECT_LT(Share(used.get(), ButtonRect(1), Colourful), 0.05f);
}

}  // namespace
}  // namespace game
