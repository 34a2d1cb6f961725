#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/change_clocks.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/system.h"
#include "engine/time.h"

namespace engine {

class PreferenceStore;

/// Everything one run of the game lives in: scenes and their objects, the clock, input,
/// the preference store and the media systems. Exactly one world is current at a time;
/// the static facades (Time, Input, Prefs, Device) read the current one.
///
/// One frame, in this order:
///   1. scene work: queued loads and unloads are carried out;
///   2. input: pointer events go to the systems (UI routing), then the frame's keys and pad
///      actions (a focused menu takes its own; the rest reach the behaviours);
///   3. physics: as many fixed 0.02 s steps as game time allows, each running pending
///      Starts, every FixedUpdate, then the systems' FixedStep (physics world, contacts);
///   4. frame updates: pending Starts, then every Update;
///   5. routines and delayed calls whose wait has come;
///   6. late work: every LateUpdate, the systems' LateFrame, due delayed destructions,
///      removal of destroyed objects, and a flush of changed preferences;
///   7. rendering (when the runner asks for a picture).
/// Behaviours are visited in creation order. A behaviour created during a phase is not
/// visited by that phase; its Start comes before its first FixedUpdate or Update.
class World {
 public:
  struct Options {
    std::uint64_t seed = 0;
    /// Folder of the preference store; empty: no store (Prefs calls do nothing).
    std::filesystem::path data_dir;
    /// Folder of the generated pictures and sounds (pictures/, sounds/, pictures.json).
    std::filesystem::path content_dir;
  };

  explicit World(Options options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The current world, or nullptr.
  static World* Current();
  /// Counts the worlds made in this process; per-run statics compare it to reset themselves.
  std::uint64_t generation() const { return generation_; }

  // --- Scenes ------------------------------------------------------------------------------
  SceneRegistry& registry() { return registry_; }
  /// Builds the root scene at once. It is loaded first and never unloaded.
  Scene& LoadRootScene(const std::string& name);
  /// Queues an additive load; the scene is built at the start of the next frame.
  /// Returns nullptr (and does nothing) for a name that is not registered.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  /// Queues an unload for the start of the next frame. Returns nullptr (and does nothing)
  /// when no scene of that name is loaded or being loaded, and for the root scene.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  /// Loaded scenes: root first, then the game scenes in load order, then the scene of the
  /// objects kept across loads (when it has any).
  std::vector<Scene*> LoadedScenes() const;
  Scene* FindScene(const std::string& name) const;
  Scene* root_scene() const { return root_scene_; }
  /// Where objects kept across scene loads live.
  Scene& persistent_scene() { return *persistent_scene_; }

  // --- Objects ----------------------------------------------------------------------------
  /// Creates an empty object under `parent`, or as a root of the root scene.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  /// Copies a template at a world position under `parent` (nullptr: a root of the root scene).
  GameObject* Instantiate(const Prefab& prefab, Vec3 position, GameObject* parent = nullptr);
  /// Destroys the object (and its children) at the end of this frame, or `delay` seconds
  /// of game time later.
  void Destroy(GameObject* object, float delay = 0);
  /// Removes one component at the end of this frame.
  void Destroy(Component* component);
  /// Destroys at once. Never call it on an object whose hook is running.
  void DestroyImmediate(GameObject* object);
  /// Keeps a root object (and its children) alive across scene loads and unloads.
  void DontDestroyOnLoad(GameObject* object);
  /// Hands a root object (and its children) to another scene, which then owns it.
  void MoveToScene(GameObject& object, Scene& to);

  /// First live component of class T among the loaded scenes (on active objects unless
  /// `include_inactive`), in scene order and creation order.
  template <typename T>
  T* FindObjectOfType(bool include_inactive = false) const {
    for (Scene* scene : LoadedScenes()) {
      for (const auto& object : scene->objects()) {
        if (object->destroying()) continue;
        if (!include_inactive && !object->activeInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
      }
    }
    return nullptr;
  }
  /// An object by path ("Root/Child") among the loaded scenes; nullptr when absent.
  GameObject* FindObject(std::string_view path) const;
  /// Every live object of the loaded scenes, parents before children.
  void ForEachObject(const std::function<void(GameObject&)>& visit) const;

  /// While a build scope is open, Awake and OnEnable of new components wait until the
  /// outermost scope closes, so a builder can wire objects together before they wake.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

  // --- Frame loop -------------------------------------------------------------------------
  /// Runs one frame of `unscaled_delta` real seconds (see the class comment for the order).
  void Frame(float unscaled_delta);
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  InputState& input() { return input_; }

  /// Application life: pause/resume (going to the background and back) and quit. Both
  /// flush the preference store after the behaviours were told.
  void NotifyApplicationPause(bool paused);
  void NotifyApplicationQuit();
  void RequestQuit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  /// The logical screen that cameras and canvases cover now; the runner sets it from the
  /// shape of its window or picture, again whenever the window changes shape.
  const ScreenSize& logical_screen() const { return logical_screen_; }
  void SetLogicalScreen(ScreenSize size) {
    if (size == logical_screen_) return;
    logical_screen_ = size;
    // Canvases take their rectangles from the screen, so layouts must run again.
    ChangeClocks::RectsChanged();
  }

  const std::filesystem::path& content_dir() const { return content_dir_; }
  /// Folder of the preference store and the other files the game keeps; may be empty.
  const std::filesystem::path& data_dir() const { return data_dir_; }

  /// The preference store, or nullptr when the world has none.
  PreferenceStore* prefs() const { return prefs_.get(); }

  // --- Systems ----------------------------------------------------------------------------
  template <typename S, typename... Args>
  S* AddSystem(Args&&... args) {
    auto system = std::make_unique<S>(std::forward<Args>(args)...);
    S* raw = system.get();
    systems_.push_back({std::type_index(typeid(S)), std::move(system)});
    return raw;
  }
  template <typename S>
  S* GetSystem() const {
    for (const auto& entry : systems_) {
      if (entry.type == std::type_index(typeid(S))) return static_cast<S*>(entry.system.get());
    }
    return nullptr;
  }
  /// Runs the rendering phase into `renderer`.
  void Render(SDL_Renderer* renderer);

  /// Named sections added to each state dump of the world (a headless script runner's).
  using DumpSection = std::function<void(nlohmann::ordered_json&)>;
  void AddDumpSection(std::string name, DumpSection section);
  const std::vector<std::pair<std::string, DumpSection>>& dump_sections() const {
    return dump_sections_;
  }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Scene;

  struct SceneOp {
    enum class Kind { kLoad, kUnload } kind;
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
  };
  struct DelayedDestroy {
    Handle<GameObject> object;
    double due;
  };
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<System> system;
  };

  // Component lifecycle plumbing used by GameObject.
  void OnComponentAttached(Component& component);
  void WakeIfReady(Behaviour& behaviour);
  void Activate(Behaviour& behaviour);
  void Deactivate(Behaviour& behaviour);
  void QueueStart(Behaviour& behaviour);
  void MarkTimed(const Behaviour& behaviour);
  void RunPendingStarts();
  // Bits of passes_: the passes whose hook a behaviour may have its own body for.
  static constexpr std::uint8_t kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4;
  static int PassSlot(std::uint8_t pass) {
    return pass == kFixedUpdatePass ? 0 : pass == kUpdatePass ? 1 : 2;
  }
  // Called from the empty hook of Behaviour for the behaviour at `index`.
  void LeaveOutOfPass(int index, std::uint8_t pass);
  void RebuildPassLists();
  template <typename F>
  void ForEachBehaviour(std::uint8_t pass, F&& visit);

  void RunSceneOps();
  Scene& BuildScene(const std::string& name, const SceneBuilder& builder);
  void UnloadScene(Scene& scene);
  void MarkForDestroy(GameObject& object);
  void DestroyMarked();
  void DestroyNow(GameObject& object);
  void RemoveFromScene(GameObject& object);
  void TickRoutines();
  void CompactBehaviours();
  void FlushPreferences();

  static std::uint64_t next_generation_;

  std::uint64_t generation_;
  World* previous_current_;
  SceneRegistry registry_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // root first, then game scenes
  Scene* root_scene_ = nullptr;
  std::unique_ptr<Scene> persistent_scene_;
  std::vector<SceneOp> scene_ops_;

  std::vector<Behaviour*> behaviours_;  // creation order; nullptr once destroyed
  // Beside behaviours_: 1 where the behaviour may have routines or delayed calls, so the
  // routine phase visits only those (kept until a visit finds both lists empty)...
  std::vector<char> timed_;
  // ...and for those, the clocks before which none of them can be due, so that a behaviour
  // whose routines all wait for a later time is passed over without asking each.
  struct Due {
    double routines = Routine::kAskEveryFrame;  // a Routine::ResumeTime
    double invokes = Routine::kAskEveryFrame;   // game clock of the first delayed call
  };
  std::vector<Due> due_;
  // Beside behaviours_: the passes to visit it in, all at first; a bit goes once the hook
  // turned out to be the empty one of Behaviour (skipping it changes nothing).
  std::vector<std::uint8_t> passes_;
  // Per pass, the indices whose bit is set, in order; rebuilt at the start of a pass after a
  // bit went or the list was swept (new behaviours are appended while they are valid).
  std::vector<std::uint32_t> pass_lists_[3];
  bool pass_lists_valid_ = false;
  bool behaviours_have_holes_ = false;
  std::vector<Handle<Behaviour>> pending_starts_;
  std::vector<Handle<Component>> pending_awake_;
  int build_depth_ = 0;

  std::vector<Handle<GameObject>> marked_;
  std::vector<Handle<Component>> marked_components_;
  std::vector<DelayedDestroy> delayed_destroys_;

  Clock clock_;
  ScreenSize logical_screen_;
  double fixed_accumulator_ = 0;
  InputState input_;
  bool quit_requested_ = false;
  bool quitting_ = false;
  std::unique_ptr<PreferenceStore> prefs_;
  std::filesystem::path content_dir_;
  std::filesystem::path data_dir_;
  std::vector<SystemEntry> systems_;
  std::vector<std::pair<std::string, DumpSection>> dump_sections_;
};

}  // namespace engine
