#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "game/core/attacker.h"
#include "game/core/event_names.h"
#include "game/core/game_event_controller.h"
#include "game/core/victim.h"
#include "game/data/definitions.h"
#include "game/gameplay/bomb.h"
#include "game/gameplay/goods_controller.h"
#include "game/gameplay/hook.h"
#include "game/gameplay/layers.h"
#include "game/gameplay/monster_controller.h"
#include "game/gameplay/spawn_zone.h"
#include "game/scenes/goods_prefab.h"
#include "tests/game/shipped_definitions.h"

namespace game::testing {

inline std::shared_ptr<const GoodsSo> Goods(GoodsType type) { return Shipped().FindGoods(type); }

/// A definition made for a test, on one of the real pictures.
inline std::shared_ptr<const GoodsSo> Def(std::string icon, int score, int max,
                                          std::string tag = "", float scale = 1,
                                          GoodsType type = GoodsType::GOLD_SMALL) {
  auto d = std::make_shared<GoodsSo>();
  d->Type = type;
  d->Icon = std::move(icon);
  d->Scale = scale;
  d->ScoreAmount = score;
  d->MaxAmount = max;
  d->Tag = std::move(tag);
  return d;
}

/// Grabs like the claw: takes the first victim offered while it holds none, refuses the
/// rest. A trigger box on its own object.
class ClawLike : public engine::Behaviour, public IAttacker {
 public:
  explicit ClawLike(std::string name = Hook::MyName) : name_(std::move(name)) {}
  std::string Name() const override { return name_; }
  IVictim* Target() const override { return target_; }
  void SetTarget(IVictim* victim) override { target_ = victim; }
  void CancelAttach() override { target_ = nullptr; }
  bool OnAttach(IVictim& victim) override {
    ++offers;
    if (target_ != nullptr || refuse_all) return false;
    target_ = &victim;
    return true;
  }
  int offers = 0;
  bool refuse_all = false;

 private:
  std::string name_;
  IVictim* target_ = nullptr;
};

/// Records what the spawner is told.
class SpawnerLog : public engine::Behaviour, public ISpawner {
 public:
  void Spawn(int, int) override {}
  void OnSpawnableDestroy(engine::GameObject& object) override { told.push_back(&object); }
  std::vector<engine::GameObject*> told;
};

/// A headless world with physics, the generated pictures and the 17.78 x 10 camera of the
/// game, and the global event channel counting "Attach" events.
class FieldFixture : public ::testing::Test {
 protected:
  FieldFixture() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    RegisterLayers();
    engine::World::Options options;
    options.seed = 11;
    options.content_dir = PROSPECTOR_CONTENT_DIR;
    world_ = std::make_unique<engine::World>(options);
    world_->AddSystem<engine::PhysicsSystem>();
    world_->registry().Register("Root", [](engine::Scene& scene) {
      scene.CreateObject("Camera")->AddComponent<engine::Camera>()->SetOrthographicSize(5);
    });
    world_->LoadRootScene("Root");
    events_ = world_->CreateObject("Events")->AddComponent<GameEventController>();
    on_attach_ = events_->GameEvent.Subscribe(events_, [this](const GameEventPtr& e) {
      if (e->Name() != EventNames::ATTACK) return;
      const auto* attach = dynamic_cast<const AttachEventArgs*>(e.get());
      attaches_.push_back({attach->Attacker(), attach->Victim()});
    });
    prefab_ = GoodsPrefab(*world_);
  }

  void Frame(float seconds = 1.0f / 60) { world_->Frame(seconds); }
  void RunFor(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
  }

  /// A goods object (or a mouse) as the spawner makes it.
  template <typename Controller = GoodsController>
  Controller* Make(std::shared_ptr<const GoodsSo> d, engine::Vec3 at, ISpawner* spawner = nullptr) {
    engine::GameObject* object = world_->Instantiate(prefab_, at);
    auto* controller = object->AddComponent<Controller>();
    controller->Spawner = spawner;
    controller->SetCharacter(std::move(d));
    return controller;
  }

  /// An attacker with a trigger box of `size` at `at`.
  ClawLike* MakeClaw(engine::Vec3 at, engine::Vec2 size = {0.4f, 0.4f},
                     std::string name = Hook::MyName) {
    engine::GameObject* object = world_->CreateObject(name);
    object->transform().SetPosition(at);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->set_size(size);
    box->set_isTrigger(true);
    return object->AddComponent<ClawLike>(name);
  }

  /// A plain (non-attacker) collider, e.g. a wall.
  engine::GameObject* MakeBlock(engine::Vec3 at, engine::Vec2 size, int layer = 0) {
    engine::GameObject* object = world_->CreateObject("Block");
    object->set_layer(layer);
    object->transform().SetPosition(at);
    object->AddComponent<engine::BoxCollider2D>()->set_size(size);
    return object;
  }

  /// A zone whose rectangle is `size` centred on `at`.
  SpawnZone* MakeZone(engine::Vec3 at, engine::Vec2 size) {
    engine::GameObject* object = world_->CreateObject("Zone");
    object->transform().SetPosition(at);
    object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return object->AddComponent<SpawnZone>();
  }

  std::unique_ptr<engine::World> world_;
  GameEventController* events_ = nullptr;
  std::vector<std::pair<IAttacker*, IVictim*>> attaches_;
  engine::Prefab prefab_;
  GameEventSubscription on_attach_;
};

}  // namespace game::testing
