#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/render/render_system.h"
#include "engine/type_name.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "game/app/app.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"
#include "game/scenes/hud_layout.h"

namespace game::testing {

/// The level's status panel and popups as the gameplay scene lays them out, in a headless
/// world with the UI system and the generated pictures, and a recorder of the global channel.
class HudFixture : public ::testing::Test {
 protected:
  /// One event as the global channel delivered it.
  struct Raised {
    std::string name;
    std::string record_class;
    bool click;
    std::string scene;  // LoadScene only
    bool additive;      // LoadScene only
    float time_scale;   // when it was delivered
  };

  HudFixture() : world_(Options()) {
    world_.LoadRootScene("Root");
    world_.AddSystem<engine::RenderSystem>(world_);
    world_.AddSystem<engine::UiSystem>(world_);
    level_ = world_.CreateObject("Level");
    hud_ = BuildLevelHud(*level_);
    recording_ =
        GameEventController::Instance()->GameEvent.Subscribe(level_, [this](const GameEventPtr& e) {
          const GameEventArgs& record = *e;
          const auto* load = dynamic_cast<const LoadSceneEventArgs*>(&record);
          raised_.push_back({record.Name(), engine::ClassName(typeid(record)),
                             record.IsButtonClick(), load ? load->SceneName() : "",
                             load && load->IsAdditive(), engine::Time::TimeScale()});
        });
    Frame();
  }

  static engine::World::Options Options() {
    engine::World::Options options;
    options.seed = 5;
    options.content_dir = FindContentDir();
    return options;
  }

  void Frame() { world_.Frame(1.0f / 60.0f); }

  engine::GameObject* Find(const char* path) {
    engine::GameObject* object = level_->FindChild(path);
    EXPECT_NE(object, nullptr) << path;
    return object;
  }
  engine::Text* Label(const char* path) { return Find(path)->GetComponent<engine::Text>(); }
  bool Shown(const char* path) { return Find(path)->activeInHierarchy(); }

  /// A finger down and up on the middle of the object's rectangle, one frame each.
  void Tap(const char* path) {
    const SDL_FRect r = Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    world_.input().pointer_events.push_back({engine::PointerEvent::Kind::kDown, centre, 0});
    Frame();
    world_.input().pointer_events.push_back({engine::PointerEvent::Kind::kUp, centre, 0});
    Frame();
  }

  StatusPanel& status() { return *hud_.status_panel; }
  PopupMenu& popup() { return *hud_.popup_menu; }

  engine::World world_;
  engine::GameObject* level_ = nullptr;
  LevelHud hud_;
  std::vector<Raised> raised_;
  GameEventSubscription recording_;
};

}  // namespace game::testing
