#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine::testing {

/// One trigger callback as a behaviour saw it.
struct ContactEvent {
  std::int64_t frame;
  std::string self;
  std::string other;
  bool enter;
  Vec2 other_position;  // where the other object was when the callback ran
};

/// Writes every trigger callback of its object into a shared list.
class ContactRecorder : public Behaviour {
 public:
  explicit ContactRecorder(std::vector<ContactEvent>* events) : events_(events) {}
  void OnTriggerEnter2D(Collider2D& other) override { Record(other, true); }
  void OnTriggerExit2D(Collider2D& other) override { Record(other, false); }

 private:
  void Record(Collider2D& other, bool enter) {
    events_->push_back({world().clock().frame_count, gameObject().name(), other.gameObject().name(),
                        enter, other.transform().Position().xy()});
  }
  std::vector<ContactEvent>* events_;
};

/// A layer the engine leaves unnamed, named as a game names its goods layer at start-up.
inline constexpr int kGoodsLayer = 8;
inline void AddGoodsLayer() { LayerMask::AddLayer(kGoodsLayer, "Goods"); }

/// A headless world with the physics system, the goods layer and an empty root scene.
class PhysicsWorldTest : public ::testing::Test {
 protected:
  PhysicsWorldTest() : world_({}) {
    AddGoodsLayer();
    physics_ = world_.AddSystem<PhysicsSystem>();
    world_.LoadRootScene("Root");
  }

  GameObject* Make(const std::string& name, Vec3 position, int layer = 0) {
    GameObject* object = world_.CreateObject(name);
    object->transform().SetPosition(position);
    object->set_layer(layer);
    return object;
  }
  ContactRecorder* Record(GameObject* object) {
    return object->AddComponent<ContactRecorder>(&events_);
  }
  /// Runs frames of exactly one physics step each.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world_.Frame(Time::kFixedDeltaTime);
  }
  std::vector<ContactEvent> EventsOf(const std::string& self) const {
    std::vector<ContactEvent> found;
    for (const ContactEvent& e : events_) {
      if (e.self == self) found.push_back(e);
    }
    return found;
  }

  World world_;
  PhysicsSystem* physics_ = nullptr;
  std::vector<ContactEvent> events_;
};

}  // namespace engine::testing
