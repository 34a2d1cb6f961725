#pragma once

#include <cstdint>
#include <utility>

#include "engine/world.h"

namespace game {

/// A static value that belongs to one run of the game. Statics live as long as the process,
/// but every engine::World is a new run (each test makes its own), so the value goes back to
/// its initial state the first time it is read under a world of another generation.
template <typename V>
class PerRun {
 public:
  explicit PerRun(V initial = V{}) : initial_(std::move(initial)), value_(initial_) {}

  V& Get() {
    const engine::World* world = engine::World::Current();
    const std::uint64_t run = world ? world->generation() : 0;
    if (run != run_) {
      value_ = initial_;
      run_ = run;
    }
    return value_;
  }

 private:
  V initial_;
  V value_;
  std::uint64_t run_ = 0;
};

}  // namespace game
