#pragma once

#include <mutex>

#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/type_name.h"
#include "engine/world.h"
#include "game/core/liveness.h"
#include "game/core/per_run.h"

namespace game {

/// Base of the game's long-lived single components: T derives from Singleton<T>.
///
/// Instance() finds the T present in a loaded scene, or creates one on a new object named
/// "T (Singleton)" that is kept across scene loads. Once the application quits, or any T is
/// destroyed, the run is shutting down for T: Instance() then logs a warning and returns
/// nullptr for the rest of the run. A class that declares its own OnApplicationQuit replaces
/// the base one, so its flag is then set only by destruction.
///
/// The statics exist once per T and belong to one run: they start afresh under each new
/// engine::World (see PerRun), so tests that each make a World do not see each other's state.
/// The instance is held as a handle, so a destroyed T is never handed out as a dangling pointer.
template <typename T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (Statics().m_ShuttingDown) {
      engine::Log::Warning("[Singleton] Instance '" + engine::ClassName<T>() +
                           "' already destroyed. Returning null.");
      return nullptr;
    }
    // Recursive, so that a T whose Awake reads Instance() during its creation cannot deadlock.
    std::lock_guard<std::recursive_mutex> guard(m_Lock);
    if (!IsLive(Statics().m_Instance)) {
      engine::World* world = engine::World::Current();
      if (world == nullptr) return nullptr;
      T* found = world->FindObjectOfType<T>();
      if (found == nullptr) {
        engine::GameObject* object = world->CreateObject(engine::ClassName<T>() + " (Singleton)");
        found = object->AddComponent<T>();
        world->DontDestroyOnLoad(object);
      }
      Statics().m_Instance = found;
    }
    return Statics().m_Instance.Get();
  }

  /// Whether reads of Instance() are refused for the rest of this run.
  static bool IsShuttingDown() { return Statics().m_ShuttingDown; }

 protected:
  Singleton() = default;
  // Destruction enters shutting down even when a subclass's OnDestroy does not call this one.
  ~Singleton() override { Statics().m_ShuttingDown = true; }

  void OnApplicationQuit() override { Statics().m_ShuttingDown = true; }
  void OnDestroy() override { Statics().m_ShuttingDown = true; }

 private:
  struct RunState {
    bool m_ShuttingDown = false;
    engine::Handle<T> m_Instance;
  };
  static RunState& Statics() { return m_State.Get(); }

  static inline PerRun<RunState> m_State;
  static inline std::recursive_mutex m_Lock;
};

}  // namespace game
