/*
 * Runs scenes, objects and behaviours: Frame advances the clock, does queued scene work, then
 * handles input, physics steps, updates, routines and late work in a fixed order. Loads, unloads,
 * wake-ups, starts and deferred destroys wait in queues drained at set points, with handles
 * covering objects that die while queued. Scenes own their objects in flat lists; parent and child
 * links are plain pointers. Behaviours also sit in a slot table whose parallel arrays share one
 * index. Destruction empties a slot, and the gaps are closed only near the end of a frame.
 */
#include "engine/world.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "engine/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/random.h"

namespace engine {
namespace {

// The world that the static Time and Input facades read. While it is null they return neutral
// values such as 0, false or a time scale of 1.
World* g_current = nullptr;

// Physics never runs more steps than this in one frame, so a long stall (a breakpoint, a
// slow device) does not snowball into ever longer frames.
constexpr int kMaxStepsPerFrame = 8;
// A delayed call is due when the clock is within this of its time.
constexpr double kInvokeSlack = 1e-9;

void SyncRoutineClock(const Clock& clock) {
  routine_detail::Clock::frame = clock.frame_count;
  routine_detail::Clock::time = clock.time;
}

}  // namespace

std::uint64_t World::next_generation_ = 1;

// --- Facades -----------------------------------------------------------------------------

float Time::DeltaTime() { return g_current ? g_current->clock().delta_time : 0; }
float Time::UnscaledDeltaTime() { return g_current ? g_current->clock().unscaled_delta_time : 0; }
// Inside a physics step this is the fixed clock, so code called from FixedUpdate sees time move by
// one step at a time.
double Time::Now() {
  if (!g_current) return 0;
  const Clock& clock = g_current->clock();
  return clock.in_fixed_step ? clock.fixed_time : clock.time;
}
double Time::UnscaledNow() { return g_current ? g_current->clock().unscaled_time : 0; }
float Time::TimeScale() { return g_current ? g_current->clock().time_scale : 1; }
// Negative values and NaN both fail the comparison and become 0.
void Time::SetTimeScale(float scale) {
  if (g_current) g_current->clock().time_scale = scale > 0 ? scale : 0;
}
// Holds are counted, so after two holds one release still leaves time held. ReleaseTime stops at
// zero, so a surplus release cannot cancel a later hold.
void Time::HoldTime() {
  if (g_current) ++g_current->clock().time_holds;
}
void Time::ReleaseTime() {
  if (g_current && g_current->clock().time_holds > 0) --g_current->clock().time_holds;
}
bool Time::TimeHeld() { return g_current && g_current->clock().time_holds > 0; }
std::int64_t Time::FrameCount() { return g_current ? g_current->clock().frame_count : 0; }

bool Input::GetBackKeyUp() { return g_current && g_current->input().back_released; }
bool Input::GetBackKeyDown() { return g_current && g_current->input().back_pressed; }
bool Input::GetBackKey() { return g_current && g_current->input().back_held; }
bool Input::GetActionDown(Action action) { return g_current && g_current->input().Pressed(action); }

// --- World -------------------------------------------------------------------------------

World::World(Options options)
    : generation_(next_generation_++),
      previous_current_(g_current),
      content_dir_(options.content_dir),
      data_dir_(options.data_dir) {
  // Set before the persistent scene is made, and put back to the earlier world by the destructor.
  // Worlds that overlap must therefore be destroyed in reverse order of creation.
  g_current = this;
  Random::Seed(options.seed);
  routine_detail::Clock::frame = 0;
  routine_detail::Clock::time = 0;
  persistent_scene_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
  if (!options.data_dir.empty()) prefs_ = std::make_unique<PreferenceStore>(options.data_dir);
}

World::~World() {
  // Tear down like an unload: game scenes, then kept objects, then the root scene.
  for (size_t i = scenes_.size(); i-- > 1;) UnloadScene(*scenes_[i]);
  // Unloading the persistent scene destroys its objects but keeps the scene itself, so
  // CreateObject still has a scene to fall back on while the root scene's hooks run.
  UnloadScene(*persistent_scene_);
  if (!scenes_.empty()) UnloadScene(*scenes_[0]);
  // The last chance to save: tried even while the every-frame flush is backing off.
  if (prefs_ && prefs_->dirty()) prefs_->Flush();
  // Systems go after all objects, so destroy hooks can still reach them, and before g_current is
  // restored.
  systems_.clear();
  g_current = previous_current_;
}

World* World::Current() { return g_current; }

// An unregistered name gives an empty scene instead of a failure. root_scene_ is set only after
// the builder and the wake-ups at its end have run, so during them CreateObject without a parent
// uses the earlier root scene or the first loaded one.
Scene& World::LoadRootScene(const std::string& name) {
  static const SceneBuilder kEmpty = [](Scene&) {};
  const SceneBuilder* builder = registry_.Find(name);
  Scene& scene = BuildScene(name, builder ? *builder : kEmpty);
  root_scene_ = &scene;
  return scene;
}

// Only queues the load; the scene is built at the start of a later Frame, or in the running
// RunSceneOps when a builder asks for it. An unknown name returns null and queues nothing.
std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
  if (!registry_.Has(name)) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  scene_ops_.push_back({SceneOp::Kind::kLoad, name, operation});
  return operation;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(const std::string& name) {
  if (root_scene_ && root_scene_->name() == name) return nullptr;
  // Count what will be loaded under that name once the queued work is done.
  int count = 0;
  // Slot 0 is left out, as in RunSceneOps, so both agree on what can be unloaded. With one scene
  // of that name loaded and one unload already queued the sum is 1 - 1 = 0, and a second unload is
  // refused; a queued load would bring it back to 1.
  for (size_t i = 1; i < scenes_.size(); ++i) count += scenes_[i]->name() == name;
  for (const SceneOp& op : scene_ops_) {
    if (op.name == name) count += op.kind == SceneOp::Kind::kLoad ? 1 : -1;
  }
  if (count <= 0) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  scene_ops_.push_back({SceneOp::Kind::kUnload, name, operation});
  return operation;
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> scenes;
  for (const auto& scene : scenes_) scenes.push_back(scene.get());
  if (!persistent_scene_->objects().empty()) scenes.push_back(persistent_scene_.get());
  return scenes;
}

Scene* World::FindScene(const std::string& name) const {
  for (const auto& scene : scenes_) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

Scene& World::BuildScene(const std::string& name, const SceneBuilder& builder) {
  // Scenes are held by pointer, so references to them stay valid when a builder makes this vector
  // grow. The same name may be loaded more than once.
  scenes_.push_back(std::make_unique<Scene>(*this, name));
  Scene& scene = *scenes_.back();
  // Holds back Awake until the builder has returned, so behaviours wake in a complete scene.
  BuildScope scope(*this);
  builder(scene);
  return scene;
}

void World::RunSceneOps() {
  // Builders and destroy hooks may queue more work, which goes into the emptied list and is done
  // in this same call.
  while (!scene_ops_.empty()) {
    std::vector<SceneOp> ops = std::move(scene_ops_);
    scene_ops_.clear();
    for (SceneOp& op : ops) {
      if (op.kind == SceneOp::Kind::kLoad) {
        if (const SceneBuilder* builder = registry_.Find(op.name)) BuildScene(op.name, *builder);
      } else {
        for (size_t i = 1; i < scenes_.size(); ++i) {
          if (scenes_[i]->name() == op.name) {
            UnloadScene(*scenes_[i]);
            break;
          }
        }
      }
      // Marked done even when no builder or no matching scene was found, so a waiting caller is
      // not left hanging.
      op.operation->done_ = true;
    }
  }
}

void World::UnloadScene(Scene& scene) {
  for (GameObject* root : scene.Roots()) DestroyNow(*root);
  if (&scene == persistent_scene_.get()) return;
  if (&scene == root_scene_) root_scene_ = nullptr;
  // Frees the scene, so the reference passed in is dead after this line.
  std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
}

// --- Objects -----------------------------------------------------------------------------

World::BuildScope::BuildScope(World& world) : world_(world) { ++world_.build_depth_; }

World::BuildScope::~BuildScope() {
  // Only the outermost scope wakes anything; nested builds leave their behaviours in the shared
  // queue. A behaviour on an inactive object is dropped from the queue here and woken by Activate
  // later.
  if (--world_.build_depth_ > 0) return;
  while (!world_.pending_awake_.empty()) {
    std::vector<Handle<Component>> pending = std::move(world_.pending_awake_);
    world_.pending_awake_.clear();
    for (const Handle<Component>& component : pending) {
      Component* alive = component.Get();
      if (auto* behaviour = alive ? alive->AsBehaviour() : nullptr) world_.WakeIfReady(*behaviour);
    }
  }
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  // Without a parent the choice falls to the root scene, then the first loaded scene, then the
  // persistent one, so an object can be made before any scene is loaded.
  Scene* scene = parent ? &parent->scene() : root_scene_;
  if (!scene) scene = scenes_.empty() ? persistent_scene_.get() : scenes_.front().get();
  return scene->CreateObject(std::move(name), parent);
}

GameObject* World::Instantiate(const Prefab& prefab, Vec3 position, GameObject* parent) {
  // The scope closes on return, after SetPosition, so Awake already sees the final position.
  BuildScope scope(*this);
  GameObject* object = CreateObject(prefab.name(), parent);
  if (prefab.valid()) prefab.BuildInto(*object);
  object->transform().SetPosition(position);
  return object;
}

// The object is only marked and stays fully usable until DestroyMarked runs at the end of the
// frame. A zero or negative delay means this frame.
void World::Destroy(GameObject* object, float delay) {
  if (!object || object->destroying()) return;
  if (delay > 0) {
    delayed_destroys_.push_back({object, Time::Now() + delay});
  } else {
    marked_.push_back(object);
  }
}

void World::Destroy(Component* component) {
  if (component && !component->destroying()) marked_components_.push_back(component);
}

void World::DestroyImmediate(GameObject* object) {
  if (object) DestroyNow(*object);
}

void World::DontDestroyOnLoad(GameObject* object) {
  // Only root objects can be kept; the call does nothing for a child.
  if (!object || object->parent()) return;
  MoveToScene(*object, *persistent_scene_);
}

// Gathers the whole subtree first, then hands over ownership in one pass through the old scene's
// list, so the moved objects keep their relative order. Handing over leaves null entries, which
// must be erased afterwards.
void World::MoveToScene(GameObject& object, Scene& to) {
  Scene& from = object.scene();
  if (&from == &to) return;
  std::vector<GameObject*> subtree{&object};
  for (size_t i = 0; i < subtree.size(); ++i) {
    for (GameObject* child : subtree[i]->children()) subtree.push_back(child);
  }
  const std::unordered_set<GameObject*> moving(subtree.begin(), subtree.end());
  for (auto& owned : from.objects_) {
    if (owned && moving.count(owned.get())) {
      owned->scene_ = &to;
      to.objects_.push_back(std::move(owned));
    }
  }
  std::erase(from.objects_, nullptr);
}

// Splits at the first slash: for "Menu/Play/Label" the root must be "Menu" and FindChild gets
// "Play/Label". If one root of that name lacks the child, the next root with the same name is
// tried. Inactive roots match too.
GameObject* World::FindObject(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Scene* scene : LoadedScenes()) {
    for (GameObject* root : scene->Roots()) {
      if (root->destroying() || root->name() != head) continue;
      if (slash == std::string_view::npos) return root;
      if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

// Visits depth first, parents before children, using a stack filled in reverse so that siblings
// come out in order: root A with children B and C, then root D, gives A, B, C, D. A destroying
// object is skipped together with its subtree. UiSystem relies on this order for canvases and
// layouts.
void World::ForEachObject(const std::function<void(GameObject&)>& visit) const {
  for (Scene* scene : LoadedScenes()) {
    std::vector<GameObject*> stack;
    const std::vector<GameObject*> roots = scene->Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      GameObject* object = stack.back();
      stack.pop_back();
      if (object->destroying()) continue;
      visit(*object);
      const auto& children = object->children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
  }
}

// --- Lifecycle plumbing ------------------------------------------------------------------

void World::OnComponentAttached(Component& component) {
  auto* behaviour = component.AsBehaviour();
  if (!behaviour) return;
  // The index is shared by behaviours_, timed_, due_ and passes_, so all four must grow together
  // here and shrink together in CompactBehaviours.
  behaviour->world_index_ = static_cast<int>(behaviours_.size());
  behaviours_.push_back(behaviour);
  timed_.push_back(0);
  due_.emplace_back();
  passes_.push_back(kFixedUpdatePass | kUpdatePass | kLateUpdatePass);
  // Valid lists are extended in place, which keeps them in slot order and avoids a rebuild for
  // every new behaviour.
  if (pass_lists_valid_) {
    for (auto& list : pass_lists_)
      list.push_back(static_cast<std::uint32_t>(behaviour->world_index_));
  }
  MarkTimed(*behaviour);
  if (build_depth_ > 0) {
    pending_awake_.push_back(&component);
  } else {
    WakeIfReady(*behaviour);
  }
}

void World::WakeIfReady(Behaviour& behaviour) {
  if (behaviour.awoken_ || behaviour.destroying() || !behaviour.gameObject().activeInHierarchy())
    return;
  // Set before the call, so an Awake that activates its own object again does not run twice.
  behaviour.awoken_ = true;
  behaviour.Awake();
  Activate(behaviour);
}

// enable_called_ pairs each OnEnable with one OnDisable, so repeated calls are harmless. A
// behaviour that has not been woken goes through WakeIfReady, which comes back here with awoken_
// set.
void World::Activate(Behaviour& behaviour) {
  if (behaviour.destroying() || !behaviour.gameObject().activeInHierarchy()) return;
  if (!behaviour.awoken_) {
    // Still waiting for its build to finish: the build's end wakes it.
    if (build_depth_ > 0) return;
    WakeIfReady(behaviour);
    return;
  }
  if (!behaviour.enabled_ || behaviour.enable_called_) return;
  behaviour.enable_called_ = true;
  behaviour.OnEnable();
  if (!behaviour.started_) QueueStart(behaviour);
}

void World::Deactivate(Behaviour& behaviour) {
  if (!behaviour.enable_called_) return;
  behaviour.enable_called_ = false;
  behaviour.OnDisable();
}

// Must follow any added routine or delayed call. It discards the slot's cached wake times, which
// do not cover the new entry; TickRoutines works them out afresh.
void World::MarkTimed(const Behaviour& behaviour) {
  if (behaviour.world_index_ < 0) return;
  if (behaviour.routines_.empty() && behaviour.invokes_.empty()) return;
  timed_[static_cast<size_t>(behaviour.world_index_)] = 1;
  due_[static_cast<size_t>(behaviour.world_index_)] = {};
}

void World::QueueStart(Behaviour& behaviour) { pending_starts_.push_back(&behaviour); }

void World::RunPendingStarts() {
  // Behaviours queued by a Start are started in the same call. One disabled while waiting is
  // dropped and queued again by its next Activate; one queued twice is caught by started_.
  while (!pending_starts_.empty()) {
    std::vector<Handle<Behaviour>> pending = std::move(pending_starts_);
    pending_starts_.clear();
    for (const Handle<Behaviour>& handle : pending) {
      Behaviour* behaviour = handle.Get();
      if (!behaviour || behaviour->started_ || !behaviour->IsActiveAndEnabled()) continue;
      behaviour->started_ = true;
      behaviour->Start();
    }
  }
}

void World::LeaveOutOfPass(int index, std::uint8_t pass) {
  std::uint8_t& bits = passes_[static_cast<size_t>(index)];
  // Lists are invalidated only when the bit really changes, so repeated calls cost no rebuild.
  if (!(bits & pass)) return;
  bits &= static_cast<std::uint8_t>(~pass);
  pass_lists_valid_ = false;
}

void World::RebuildPassLists() {
  for (auto& list : pass_lists_) list.clear();
  for (size_t i = 0; i < passes_.size(); ++i) {
    for (const std::uint8_t pass : {kFixedUpdatePass, kUpdatePass, kLateUpdatePass}) {
      if (passes_[i] & pass) pass_lists_[PassSlot(pass)].push_back(static_cast<std::uint32_t>(i));
    }
  }
  pass_lists_valid_ = true;
}

template <typename F>
void World::ForEachBehaviour(std::uint8_t pass, F&& visit) {
  if (!pass_lists_valid_) RebuildPassLists();
  // By position: behaviours made during the pass are appended to the list (and not visited),
  // which may move it; a bit that goes during the pass leaves this list as it is.
  const std::vector<std::uint32_t>& list = pass_lists_[PassSlot(pass)];
  const size_t count = list.size();
  // Slots emptied during the pass read as null, and started_ keeps Update from running before
  // Start.
  for (size_t k = 0; k < count; ++k) {
    Behaviour* behaviour = behaviours_[list[k]];
    if (behaviour && behaviour->started_ && behaviour->IsActiveAndEnabled()) visit(*behaviour);
  }
}

// --- Destruction -------------------------------------------------------------------------

void World::DestroyNow(GameObject& object) {
  if (object.destroying_) return;
  std::vector<GameObject*> subtree{&object};
  // The whole subtree is flagged before any hook runs, so a hook that destroys a member of it
  // again returns at once. The list grows while it is walked, which takes in every level.
  for (size_t i = 0; i < subtree.size(); ++i) {
    subtree[i]->destroying_ = true;
    for (GameObject* child : subtree[i]->children()) subtree.push_back(child);
  }
  for (GameObject* o : subtree) {
    // The size is read anew each round because a hook may attach components, and those must be
    // torn down as well.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& component = *o->components_[i];
      auto* behaviour = component.AsBehaviour();
      if (behaviour) {
        Deactivate(*behaviour);
        behaviour->StopAllRoutines();
        behaviour->CancelInvoke();
        // OnDestroy goes only to behaviours that had their Awake; others never learned that they
        // existed.
        if (behaviour->awoken_) behaviour->OnDestroy();
      }
      component.destroying_ = true;
    }
  }
  ChangeClocks::HierarchyChanged();
  for (GameObject* o : subtree) {
    for (auto& component : o->components_) {
      if (auto* behaviour = component->AsBehaviour()) {
        // The slot is nulled, not removed, because running passes and TickRoutines hold positions
        // in this table.
        if (behaviour->world_index_ >= 0) behaviours_[behaviour->world_index_] = nullptr;
        behaviour->world_index_ = -1;
        behaviours_have_holes_ = true;
      }
    }
  }
  // Only the top object is cut from its parent; links inside the subtree die with it.
  if (object.parent_) std::erase(object.parent_->children_, &object);
  object.parent_ = nullptr;
  ChangeClocks::HierarchyChanged();
  const std::unordered_set<GameObject*> dying(subtree.begin(), subtree.end());
  Scene& scene = object.scene();
  // Move the dying objects out first so that their destructors see a consistent scene.
  std::vector<std::unique_ptr<GameObject>> graveyard;
  for (auto& owned : scene.objects_) {
    if (owned && dying.count(owned.get())) graveyard.push_back(std::move(owned));
  }
  std::erase(scene.objects_, nullptr);
  graveyard.clear();
}

void World::DestroyMarked() {
  for (size_t i = 0; i < delayed_destroys_.size();) {
    // A null handle means the object has already gone by another route, so its timer is simply
    // dropped.
    if (!delayed_destroys_[i].object) {
      delayed_destroys_.erase(delayed_destroys_.begin() + static_cast<long>(i));
    } else if (delayed_destroys_[i].due <= clock_.time + 1e-9) {
      marked_.push_back(delayed_destroys_[i].object);
      delayed_destroys_.erase(delayed_destroys_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // Destroy hooks may mark further objects or components. Looping until both lists are empty
  // destroys those in the same frame.
  while (!marked_.empty() || !marked_components_.empty()) {
    std::vector<Handle<GameObject>> objects = std::move(marked_);
    marked_.clear();
    // Objects go first; a marked component that went with its object then resolves to null below.
    for (const Handle<GameObject>& object : objects) {
      if (GameObject* o = object.Get()) DestroyNow(*o);
    }
    std::vector<Handle<Component>> components = std::move(marked_components_);
    marked_components_.clear();
    for (const Handle<Component>& handle : components) {
      Component* component = handle.Get();
      if (!component || component->destroying_) continue;
      if (auto* behaviour = component->AsBehaviour()) {
        Deactivate(*behaviour);
        behaviour->StopAllRoutines();
        behaviour->CancelInvoke();
        if (behaviour->awoken_) behaviour->OnDestroy();
        if (behaviour->world_index_ >= 0) behaviours_[behaviour->world_index_] = nullptr;
        behaviour->world_index_ = -1;
        behaviours_have_holes_ = true;
      }
      component->destroying_ = true;
      ChangeClocks::HierarchyChanged();
      auto& owned = component->gameObject().components_;
      // This frees the component, so neither it nor its behaviour may be used after this line.
      std::erase_if(owned, [&](const auto& c) { return c.get() == component; });
    }
  }
}

void World::CompactBehaviours() {
  if (!behaviours_have_holes_) return;
  size_t kept = 0;
  // Slides live entries down over the gaps: slots A, null, C become A, C, and C's index changes
  // from 2 to 1. Pass lists store these positions, so they must be rebuilt. It must not run while
  // a loop is holding a slot number.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    if (!behaviours_[i]) continue;
    behaviours_[kept] = behaviours_[i];
    timed_[kept] = timed_[i];
    due_[kept] = due_[i];
    passes_[kept] = passes_[i];
    behaviours_[kept]->world_index_ = static_cast<int>(kept);
    ++kept;
  }
  behaviours_.resize(kept);
  pass_lists_valid_ = false;
  timed_.resize(kept);
  due_.resize(kept);
  passes_.resize(kept);
  behaviours_have_holes_ = false;
}

// --- Frame -------------------------------------------------------------------------------

void World::TickRoutines() {
  // Behaviours attached during this pass lie beyond count and get their first tick next frame.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!timed_[i]) continue;
    // The cached minima let a waiting behaviour be skipped without touching the object. Both its
    // routines and its delayed calls must still be in the future.
    if (Routine::StillWaiting(due_[i].routines) && due_[i].invokes > clock_.time + kInvokeSlack) {
      continue;
    }
    Behaviour* behaviour = behaviours_[i];
    if (!behaviour || behaviour->destroying()) continue;
    // Destruction nulls the behaviour's slot at once, and slots do not move before the end of
    // the frame: the slot tells whether the behaviour is still alive, without a handle.
    const auto alive = [&] { return behaviours_[i] == behaviour; };
    behaviour->ticking_ = true;
    // Routines pause while the object is inactive, but the delayed calls below run regardless.
    // Neither depends on the behaviour being enabled.
    if (behaviour->gameObject().activeInHierarchy()) {
      for (size_t r = 0; r < behaviour->routines_.size() && alive(); ++r) {
        if (behaviour->routines_[r].stopped) continue;
        const RoutineId id = behaviour->routines_[r].id;
        // Moved out for the tick, since a routine that starts another may make routines_
        // reallocate beneath it.
        Routine routine = std::move(behaviour->routines_[r].routine);
        const bool ended = routine.Tick();
        // The tick may have destroyed the behaviour, so this check comes before any of its members
        // are touched.
        if (!alive()) break;
        Behaviour::RoutineEntry& entry = behaviour->routines_[r];
        if (entry.id != id) continue;  // cannot happen: entries only move at the end
        // A routine stopped while it ran is dropped here instead of being moved back.
        if (ended || entry.stopped) {
          entry.stopped = true;
        } else {
          entry.routine = std::move(routine);
        }
      }
    }
    for (size_t k = 0; k < behaviour->invokes_.size() && alive(); ++k) {
      Behaviour::InvokeEntry& entry = behaviour->invokes_[k];
      if (entry.cancelled || entry.due > clock_.time + kInvokeSlack) continue;
      // Copied, because the call may add entries and move the vector, leaving entry dangling. For
      // the same reason the entry is updated before the call.
      std::function<void()> call = entry.call;
      if (entry.rate > 0) {
        // Advances from the planned time, not from now, so repeats do not drift. An entry runs at
        // most once per tick: due at 1.0 with rate 0.5 and the clock at 2.2, it runs now and moves
        // to 1.5, then runs again next frame.
        entry.due += entry.rate;
      } else {
        entry.cancelled = true;
      }
      call();
    }
    if (!alive()) continue;
    behaviour->ticking_ = false;
    // Entries are removed only after both loops, which address them by position.
    std::erase_if(behaviour->routines_, [](const auto& e) { return e.stopped; });
    std::erase_if(behaviour->invokes_, [](const auto& e) { return e.cancelled; });
    if (behaviour->routines_.empty() && behaviour->invokes_.empty()) {
      timed_[i] = 0;
      continue;
    }
    // A routine or call added meanwhile marked the slot again; these minima include it.
    Due& due = due_[i];
    due.routines = std::numeric_limits<double>::infinity();
    for (const auto& entry : behaviour->routines_) {
      due.routines = std::min(due.routines, entry.routine.ResumeTime());
    }
    due.invokes = std::numeric_limits<double>::infinity();
    for (const auto& entry : behaviour->invokes_) due.invokes = std::min(due.invokes, entry.due);
  }
}

void World::FlushPreferences() {
  if (prefs_ && prefs_->dirty()) prefs_->FlushIfDue();
}

// Step order matters to callers: scenes loaded this frame already get its input, and routines run
// between Update and LateUpdate.
void World::Frame(float unscaled_delta) {
  clock_.frame_count++;
  clock_.unscaled_delta_time = unscaled_delta;
  clock_.unscaled_time += unscaled_delta;
  clock_.delta_time = unscaled_delta * clock_.EffectiveTimeScale();
  clock_.time += clock_.delta_time;
  // Routines read their own copy of the clock, so it must be refreshed before anything in this
  // frame can start or tick one.
  SyncRoutineClock(clock_);

  // 1. Scene work.
  RunSceneOps();

  // 2. Input.
  for (const PointerEvent& event : input_.pointer_events) {
    for (auto& entry : systems_) entry.system->OnPointer(event);
  }
  for (auto& entry : systems_) entry.system->OnInput(input_);

  // 3. Physics steps.
  fixed_accumulator_ += clock_.delta_time;
  int steps = 0;
  while (fixed_accumulator_ + 1e-9 >= Time::kFixedDeltaTime && steps < kMaxStepsPerFrame) {
    // delta_time is swapped for the step length so that Time::DeltaTime is right inside
    // FixedUpdate, then restored for the frame updates.
    const float frame_delta = clock_.delta_time;
    clock_.in_fixed_step = true;
    clock_.delta_time = Time::kFixedDeltaTime;
    clock_.fixed_time += Time::kFixedDeltaTime;
    // Done before every step, so something created in one step has its Start before its first
    // FixedUpdate in the next.
    RunPendingStarts();
    ForEachBehaviour(kFixedUpdatePass, [](Behaviour& b) { b.FixedUpdate(); });
    for (auto& entry : systems_) entry.system->FixedStep(Time::kFixedDeltaTime);
    clock_.in_fixed_step = false;
    clock_.delta_time = frame_delta;
    // The remainder carries over: time worth 2.5 steps runs two and leaves half a step for the
    // next frame.
    fixed_accumulator_ -= Time::kFixedDeltaTime;
    ++steps;
  }
  // After the full eight steps any time left is thrown away, so physics falls behind the game
  // clock instead of catching up later.
  if (steps == kMaxStepsPerFrame) fixed_accumulator_ = 0;

  // 4. Frame updates.
  RunPendingStarts();
  ForEachBehaviour(kUpdatePass, [](Behaviour& b) { b.Update(); });

  // 5. Routines and delayed calls.
  TickRoutines();

  // 6. Late work.
  ForEachBehaviour(kLateUpdatePass, [](Behaviour& b) { b.LateUpdate(); });
  for (auto& entry : systems_) entry.system->LateFrame();
  // Comes after all hooks and systems of the frame, so marked objects last until here. Compaction
  // follows, when no pass is using slot numbers.
  DestroyMarked();
  CompactBehaviours();
  FlushPreferences();
  input_.BeginFrame();
}

void World::Render(SDL_Renderer* renderer) {
  for (auto& entry : systems_) entry.system->Render(renderer);
}

void World::NotifyApplicationPause(bool paused) {
  // Behaviours added by a hook are not notified, and slots emptied by one are null. Preferences
  // are flushed on both pause and resume.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    if (behaviours_[i] && behaviours_[i]->IsActiveAndEnabled())
      behaviours_[i]->OnApplicationPause(paused);
  }
  if (prefs_) prefs_->Flush();
}

void World::NotifyApplicationQuit() {
  // Makes a repeated quit notice harmless: hooks and the final flush run once.
  if (quitting_) return;
  quitting_ = true;
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    if (behaviours_[i] && behaviours_[i]->IsActiveAndEnabled()) behaviours_[i]->OnApplicationQuit();
  }
  if (prefs_) prefs_->Flush();
}

void World::AddDumpSection(std::string name, DumpSection section) {
  dump_sections_.emplace_back(std::move(name), std::move(section));
}

// --- Scene -------------------------------------------------------------------------------

Scene::~Scene() = default;

// A parent decides the scene, even if it differs from this one, so a subtree never spans two
// scenes. The flat list owns the object; the parent only holds a pointer, which DestroyNow must
// remove.
GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  Scene* target = parent ? &parent->scene() : this;
  target->objects_.push_back(std::make_unique<GameObject>(world_, *target, std::move(name)));
  GameObject* object = target->objects_.back().get();
  if (parent) {
    object->parent_ = parent;
    parent->children_.push_back(object);
  }
  ChangeClocks::HierarchyChanged();
  return object;
}

// Returns a copy, so callers can destroy or create objects while walking it without upsetting the
// loop over objects_.
std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (object && !object->parent()) roots.push_back(object.get());
  }
  return roots;
}

}  // namespace engine
