#pragma once

#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/cast_memo.h"
#include "engine/change_clocks.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace engine {

class Behaviour;
class Collider2D;
class GameObject;
class Scene;
class World;
struct PointerEvent;

/// Position, rotation (degrees about z) and scale of a game object, relative to its parent.
/// Every game object has exactly one; it lives inside the object.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) { Touch(); }
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 LocalPosition() const { return local_position_; }
  void SetLocalPosition(Vec3 position) { Assign(local_position_, position); }
  float LocalRotation() const { return local_rotation_; }
  void SetLocalRotation(float degrees) { Assign(local_rotation_, degrees); }
  Vec3 LocalScale() const { return local_scale_; }
  void SetLocalScale(Vec3 scale) { Assign(local_scale_, scale); }

  /// World position; z adds up along the parent chain.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  /// World rotation in degrees: the sum of the rotations on the way up, each turned
  /// around by a mirrored (negative-determinant) parent.
  float Rotation() const;
  void SetRotation(float degrees);
  /// Product of the scales on the way up (exact without rotated, non-uniform parents).
  Vec3 LossyScale() const;

  /// Maps this object's local 2D space to the world.
  Affine2 LocalToWorld() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
  /// World direction of the local y axis (unit length).
  Vec2 Up() const { return LocalToWorld().ApplyVector({0, 1}).Normalized(); }
  Vec2 Right() const { return LocalToWorld().ApplyVector({1, 0}).Normalized(); }

  /// Whether the world placement may have changed after `stamp` (a ChangeClocks::transforms
  /// value): this transform's or an ancestor's local values changed, or one of them was
  /// re-parented, since then.
  bool ChangedSince(std::uint64_t stamp) const;
  /// Records a change of this transform's placement (its own values or its parent).
  void Touch() { changed_at_ = ++ChangeClocks::transforms; }

 private:
  // Stores the value and records a change only when a bit differs: what is set again to the
  // same value every frame (a facing, a held pose) keeps the placement's caches valid.
  template <typename V>
  void Assign(V& field, const V& value) {
    if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
    field = value;
    Touch();
  }

  GameObject& owner_;
  std::uint64_t changed_at_ = 0;
  // LocalToWorld as last computed and the clock it was computed at (0: never). Most objects
  // stand still while their world map is asked for many times a frame.
  mutable Affine2 world_;
  mutable std::uint64_t world_at_ = 0;
  Vec3 local_position_;
  float local_rotation_ = 0;
  Vec3 local_scale_{1, 1, 1};
};

/// Base of everything attached to a game object. Components are owned by their object and
/// destroyed with it.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  /// Class name without namespaces, as dumps print it.
  virtual std::string TypeName() const;
  /// Writes the observable state (texts, colours, flags) for a state dump of the world.
  virtual void DumpState(nlohmann::ordered_json& out) const { (void)out; }

  /// Whether this component's object is being or has been destroyed.
  bool destroying() const { return destroying_; }
  /// This component as a Behaviour, or nullptr; dynamic_cast's answer without its cost.
  Behaviour* AsBehaviour() const { return as_behaviour_; }
  /// DynamicTypeIndex of this component's class; asked only of a whole component.
  int type_index() const {
    if (type_index_ < 0) type_index_ = DynamicTypeIndex(typeid(*this));
    return type_index_;
  }

 protected:
  /// Whether the component was attached to its object yet.
  bool attached() const { return owner_ != nullptr; }

 private:
  friend class Behaviour;
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  // The component as a Behaviour, or nullptr: look-ups of behaviours, which run for every
  // contact and activation, skip dynamic_cast.
  Behaviour* as_behaviour_ = nullptr;
  mutable int type_index_ = -1;
  bool destroying_ = false;
};

using RoutineId = std::uint64_t;

/// A component with behaviour: the world calls its lifecycle hooks. Each hook's comment
/// says when. A hook never runs after OnDestroy.
class Behaviour : public Component {
 public:
  Behaviour() { as_behaviour_ = this; }
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  /// Enabling or disabling calls OnEnable/OnDisable when the object is active.
  void set_enabled(bool enabled);
  /// Enabled, on an active object, and created (Awake has run).
  bool IsActiveAndEnabled() const;

  // --- Lifecycle hooks -------------------------------------------------------------------
  /// Once, when the behaviour is created on an active object (for objects built in a
  /// scene or from a prefab: after the whole build), or when its object first becomes active.
  virtual void Awake() {}
  /// Each time the behaviour becomes enabled on an active object; right after Awake too.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before the first FixedUpdate or Update, at the next frame phase after creation.
  virtual void Start() {}
  /// Every frame, after the physics steps.
  virtual void Update();
  /// Every physics step (a fixed 0.02 s of game time; none while the time scale is 0).
  virtual void FixedUpdate();
  /// Every frame, after the routines.
  virtual void LateUpdate();
  /// During a physics step, after the world stepped: a trigger of this object or of
  /// `other` began or ended touching. `other` is the collider of the other object.
  virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
  /// The pointer went down or up on this object's UI element (input phase).
  virtual void OnPointerDown(const PointerEvent& event) { (void)event; }
  virtual void OnPointerUp(const PointerEvent& event) { (void)event; }
  /// The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  /// The application is quitting; objects are destroyed after this.
  virtual void OnApplicationQuit() {}
  /// The behaviour is being destroyed (only if Awake had run).
  virtual void OnDestroy() {}

  // --- Routines and delayed calls ----------------------------------------------------------
  /// Starts a routine: its first step runs now. Returns 0 (and logs an error) on an inactive
  /// object, where routines cannot run.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  int running_routines() const;

  /// Calls `call` after `delay` seconds of game time.
  void Invoke(std::function<void()> call, float delay);
  /// Calls `call` after `delay` seconds, then every `rate` seconds.
  void InvokeRepeating(std::function<void()> call, float delay, float rate);
  void CancelInvoke();
  bool IsInvoking() const;

 private:
  friend class World;
  struct RoutineEntry {
    RoutineId id;
    Routine routine;
    bool stopped = false;
  };
  struct InvokeEntry {
    std::function<void()> call;
    double due;
    float rate;  // <= 0: once
    bool cancelled = false;
  };

  // The world's update passes skip a behaviour whose class leaves a hook as it is here: the
  // hook's own body tells the world so the first time it runs.
  void LeftAsIs(std::uint8_t pass) const;

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enable_called_ = false;  // OnEnable ran without a matching OnDisable
  int world_index_ = -1;
  std::vector<RoutineEntry> routines_;
  std::vector<InvokeEntry> invokes_;
  bool ticking_ = false;
};

/// A named thing in a scene: a transform, components, children.
class GameObject : public Object {
 public:
  GameObject(World& world, Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  /// Physics layer index, 0..31.
  int layer() const { return layer_; }
  void set_layer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    ChangeClocks::HierarchyChanged();
  }

  /// The object's own flag.
  bool activeSelf() const { return active_self_; }
  /// Own flag and every parent's flag.
  bool activeInHierarchy() const;
  /// Changes the own flag; behaviours of every object whose effective flag changes get
  /// OnEnable (with Awake first if needed) or OnDisable, and lose their routines when
  /// they go inactive.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  Scene& scene() const { return *scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  /// Re-parents the object (nullptr: a root of its scene), keeping its world position
  /// when `keep_world_position`. Under a parent of another scene it moves to that scene.
  void SetParent(GameObject* parent, bool keep_world_position = true);
  /// "Root/Child/Grandchild".
  std::string Path() const;
  /// Finds a descendant by relative path ("Child/Grandchild").
  GameObject* FindChild(std::string_view path) const;

  /// Creates and attaches a component. On an active object outside a build, its Awake
  /// and OnEnable run before this returns.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroying()) continue;
      if (auto* t = As<T>(*c)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (c->destroying()) continue;
      if (auto* t = As<T>(*c)) found.push_back(t);
    }
    return found;
  }
  /// Searches this object, then its descendants depth first.
  template <typename T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_) {
      if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroying() const { return destroying_; }

 private:
  friend class World;
  friend class Scene;
  template <typename T>
  static T* As(Component& c) {
    if constexpr (std::is_same_v<T, Behaviour>) {
      return c.AsBehaviour();
    } else {
      return MemoCast<T>(c, c.type_index());
    }
  }
  void Attach(std::unique_ptr<Component> component);
  void PropagateActivation(bool now_active);

  World& world_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool destroying_ = false;
  void RecheckActive() const;
  // activeInHierarchy as computed at ChangeClocks::hierarchy == active_checked_at_.
  mutable bool active_cached_ = false;
  mutable std::uint64_t active_checked_at_ = 0;
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Inline: the physics and the drawing ask every object every frame.
inline Transform* Transform::parent() const {
  GameObject* up = owner_.parent();
  return up ? &up->transform() : nullptr;
}

inline bool Transform::ChangedSince(std::uint64_t stamp) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t->changed_at_ > stamp) return true;
  }
  return false;
}

inline bool GameObject::activeInHierarchy() const {
  if (active_checked_at_ != ChangeClocks::hierarchy) RecheckActive();
  return active_cached_;
}

}  // namespace engine
