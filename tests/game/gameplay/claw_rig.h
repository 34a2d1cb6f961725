#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/core/attacker.h"
#include "game/core/victim.h"
#include "game/gameplay/hook.h"
#include "game/gameplay/player.h"
#include "game/gameplay/rod.h"

namespace game::testing {

/// A victim that records what the claw does to it; plain, it lives in the test.
struct RecordingVictim : IVictim {
  int Id() const override { return 0; }
  std::string Tag() const override { return "Rock"; }
  engine::Vec3 Position() const override { return {}; }
  int ScoreAmount() const override { return 10; }
  bool IsHeavy() const override { return false; }
  void DragAway(engine::Transform& target) override {
    ++drags;
    dragged_to = target.Position();
  }
  void Death(IAttacker& attacker) override {
    ++deaths;
    killer = attacker.Name();
  }
  int drags = 0;
  int deaths = 0;
  engine::Vec3 dragged_to;
  std::string killer;
};

/// The miner's working parts as the gameplay scene builds them, without the field: a camera
/// (the standard 17.78 x 10 view around the origin), the rod at kRodPosition with the rope,
/// its two pictures, the claw kRestDrop under it with six full and six half claw pictures,
/// and the miner. The world has the real physics and render systems and a preference store
/// of its own, so "Currentclaw" and "vibration" can be set before Build().
class ClawRigTest : public ::testing::Test {
 protected:
  static constexpr engine::Vec3 kRodPosition{0, 2.3f, 0};
  static constexpr float kRestDrop = 0.8f;
  static constexpr float kStep = engine::Time::kFixedDeltaTime;

  ClawRigTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("prospector_claw_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir_);
    engine::World::Options options;
    options.data_dir = dir_;
    world_.emplace(options);
    world_->AddSystem<engine::PhysicsSystem>();
    world_->AddSystem<engine::RenderSystem>(*world_);
    world_->LoadRootScene("Root");
  }
  ~ClawRigTest() override {
    world_.reset();
    std::filesystem::remove_all(dir_);
  }

  static std::shared_ptr<engine::Sprite> Picture(const std::string& name, int w, int h,
                                                 engine::Vec2 pivot) {
    // No pixels are needed: visibility and placement only read the size and pivot.
    return std::make_shared<engine::Sprite>(name, nullptr, SDL_Rect{0, 0, w, h}, pivot, 100.0f);
  }

  engine::GameObject* AddPicture(engine::GameObject* parent, const std::string& name, int w, int h,
                                 engine::Vec2 pivot) {
    engine::GameObject* object = world_->CreateObject(name, parent);
    object->AddComponent<engine::SpriteRenderer>(Picture(name, w, h, pivot));
    return object;
  }

  /// Builds the rig and runs its set-up (Awake, then Start in the first frame).
  void Build() {
    {
      engine::World::BuildScope scope(*world_);
      world_->CreateObject("Camera")->AddComponent<engine::Camera>();

      rod_object_ = world_->CreateObject("Rod");
      rod_object_->transform().SetPosition(kRodPosition);
      rope_ = rod_object_->AddComponent<engine::LineRenderer>();
      rod_ = rod_object_->AddComponent<Rod>();

      claw_ = world_->CreateObject("Claw", rod_object_);
      claw_->transform().SetLocalPosition({0, -kRestDrop, 0});
      claw_->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::kKinematic);
      auto* trigger = claw_->AddComponent<engine::BoxCollider2D>();
      trigger->set_isTrigger(true);
      hook_ = claw_->AddComponent<Hook>();
      for (int i = 0; i < 6; ++i) {
        full_.push_back(AddPicture(claw_, "full" + std::to_string(i), 96, 80, {0.5f, 1}));
        half_.push_back(AddPicture(claw_, "half" + std::to_string(i), 96, 80, {0.5f, 1}));
      }
      hook_->SetHookPictures({full_.begin(), full_.end()}, {half_.begin(), half_.end()});
      hook_->SetOriginalCoordinates(rod_object_);

      engine::GameObject* pulley = world_->CreateObject("Pulley");
      pulley->transform().SetPosition(kRodPosition);
      left_ = AddPicture(pulley, "RodLeft", 72, 72, {0.5f, 0.5f});
      right_ = AddPicture(pulley, "RodRight", 72, 72, {0.5f, 0.5f});
      rod_->SetHook(hook_);
      rod_->leftimage = left_;
      rod_->rightimage = right_;
      rod_->hook = claw_;

      player_ = world_->CreateObject("Miner")->AddComponent<Player>();
      player_->SetRod(rod_);
      player_->SetHookSpeed(3);
    }
    Steps(1);
  }

  /// Frames of exactly one physics step each.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world_->Frame(kStep);
  }
  /// Runs single-step frames until `done` holds or `limit` frames have passed; whether it held.
  template <typename F>
  bool StepUntil(F done, int limit = 1000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Steps(1);
    }
    return done();
  }

  engine::Vec2 ClawWorld() const { return claw_->transform().Position().xy(); }
  engine::Vec2 RopeDirection() const {
    return (ClawWorld() - rod_object_->transform().Position().xy()).Normalized();
  }
  /// Index of the only active picture of a set, or -1 when none or several are active.
  static int ShownIndex(const std::vector<engine::GameObject*>& pictures) {
    int shown = -1;
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
      if (!pictures[i]->activeSelf()) continue;
      if (shown != -1) return -1;
      shown = i;
    }
    return shown;
  }

  std::filesystem::path dir_;
  std::optional<engine::World> world_;
  engine::GameObject* rod_object_ = nullptr;
  engine::GameObject* claw_ = nullptr;
  engine::GameObject* left_ = nullptr;
  engine::GameObject* right_ = nullptr;
  engine::LineRenderer* rope_ = nullptr;
  std::vector<engine::GameObject*> full_;
  std::vector<engine::GameObject*> half_;
  Rod* rod_ = nullptr;
  Hook* hook_ = nullptr;
  Player* player_ = nullptr;
};

}  // namespace game::testing
