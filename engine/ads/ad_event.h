#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace engine {

/// One event of an ad (loaded, closed, rewarded...). Listeners belong to an owner object and
/// are skipped once it is gone, so an ad that outlives the behaviour that subscribed never
/// calls into freed memory.
class AdEvent {
 public:
  using Listener = std::function<void()>;

  void AddListener(const Object* owner, Listener listener) {
    listeners_.push_back({Handle<const Object>(owner), std::move(listener)});
  }
  /// Calls the listeners whose owner is alive, in the order they were added.
  void Invoke() const {
    const auto listeners = listeners_;  // a listener may add another
    for (const auto& [owner, listener] : listeners) {
      if (owner) listener();
    }
  }
  int listener_count() const { return static_cast<int>(listeners_.size()); }

 private:
  std::vector<std::pair<Handle<const Object>, Listener>> listeners_;
};

}  // namespace engine
