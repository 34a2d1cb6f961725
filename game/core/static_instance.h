#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/world.h"
#include "game/core/liveness.h"
#include "game/core/per_run.h"

namespace game {

// Static self-references for the classes that keep their own instance instead of deriving
// from Singleton<T>. Each keeps a handle per run, so a destroyed instance reads as nullptr.

/// The last T created wins: each new one records itself (the panels that simply overwrite).
template <typename T>
class LastCreatedWins {
 public:
  static void Record(T* self) { Recorded() = self; }
  static T* Get() { return IsLive(Recorded()) ? Recorded().Get() : nullptr; }

 private:
  static engine::Handle<T>& Recorded() { return recorded_.Get(); }
  static inline PerRun<engine::Handle<T>> recorded_;
};

/// The first T created wins: a later one, while the first is alive, destroys its own object.
/// The winner is kept across scene loads (its object must be a root object).
template <typename T>
class FirstCreatedWins {
 public:
  /// Returns whether `self` is now the instance; false when it was a duplicate and its
  /// object has been queued for destruction.
  static bool Claim(T* self) {
    engine::Handle<T>& recorded = Recorded();
    if (IsLive(recorded) && recorded.Get() != self) {
      self->world().Destroy(&self->gameObject());
      return false;
    }
    recorded = self;
    self->world().DontDestroyOnLoad(&self->gameObject());
    return true;
  }
  static T* Get() { return IsLive(Recorded()) ? Recorded().Get() : nullptr; }

 private:
  static engine::Handle<T>& Recorded() { return recorded_.Get(); }
  static inline PerRun<engine::Handle<T>> recorded_;
};

/// Looked up on read: when nothing live is recorded, the first live T in the loaded scenes is
/// recorded (possibly none). Never creates one.
template <typename T>
class FoundOnRead {
 public:
  static T* Get() {
    engine::Handle<T>& recorded = Recorded();
    if (!IsLive(recorded)) {
      engine::World* world = engine::World::Current();
      recorded = world ? world->FindObjectOfType<T>() : nullptr;
    }
    return recorded.Get();
  }

 private:
  static engine::Handle<T>& Recorded() { return recorded_.Get(); }
  static inline PerRun<engine::Handle<T>> recorded_;
};

}  // namespace game
