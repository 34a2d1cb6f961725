#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/preference_store.h"
#include "engine/world.h"
#include "game/data/definitions.h"
#include "game/data/document.h"
#include "tests/game/shipped_definitions.h"

namespace game::testing {

inline std::shared_ptr<const ItemPickupSo> Item(ItemPickupType type) {
  return Shipped().FindItem(type);
}

/// A run of the game with a Document in its root scene, as the game authors it (a document
/// object carrying the countdown), and optionally a preference store in a folder of its own.
/// Restart() ends the run and starts a new one on the same store, like relaunching the app.
class DocumentFixture : public ::testing::Test {
 protected:
  explicit DocumentFixture(bool with_store = true) {
    if (with_store) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      dir_ = std::filesystem::temp_directory_path() /
             (std::string("prospector_data_") + info->test_suite_name() + "_" + info->name());
      std::filesystem::remove_all(dir_);
    }
    Restart();
  }
  ~DocumentFixture() override {
    world_.reset();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  void Restart(std::uint64_t seed = 7) {
    world_.reset();
    engine::World::Options options;
    options.seed = seed;
    options.data_dir = dir_;
    world_.emplace(options);
    world_->registry().Register("Root", [](engine::Scene& scene) {
      engine::GameObject* object = scene.CreateObject("Document");
      object->AddComponent<CountdownTimer>();
      object->AddComponent<Document>();
    });
    world_->LoadRootScene("Root");
    document_ = Document::Instance();
    document_->PickupSos = Shipped().items;
  }
  void Frame() { world_->Frame(1.0f / 60); }

  std::filesystem::path dir_;
  std::optional<engine::World> world_;
  Document* document_ = nullptr;
};

/// A goods object seen as a victim; plain, it lives on the test's stack.
struct FakeVictim : IVictim {
  FakeVictim(std::string tag, int amount) : tag(std::move(tag)), amount(amount) {}
  int Id() const override { return 0; }
  std::string Tag() const override { return tag; }
  engine::Vec3 Position() const override { return {}; }
  int ScoreAmount() const override { return amount; }
  bool IsHeavy() const override { return false; }
  void DragAway(engine::Transform&) override {}
  void Death(IAttacker&) override {}
  std::string tag;
  int amount;
};

}  // namespace game::testing
