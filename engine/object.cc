/*
 * Carries out the object tree: placement is worked out up the parent chain, while activation is
 * passed down to children and on to the world, which is told which behaviours to activate or
 * deactivate. Cached placements and active flags are not cleared on a change; they are compared
 * with counters in ChangeClocks, so a change to the tree must advance the matching clock before
 * anything reads them again. Behaviours also keep their own lists of routines and delayed calls,
 * and mark themselves as timed with the world.
 */
#include "engine/object.h"

#include <typeinfo>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/type_name.h"
#include "engine/world.h"

namespace engine {

// --- Transform ---------------------------------------------------------------------------

Affine2 Transform::LocalToWorld() const {
  // ChangedSince walks up to the root, so moving an ancestor makes this map stale without visiting
  // its descendants. A later Touch stamps a number above world_at_, which is what the comparison
  // relies on.
  if (world_at_ != 0 && !ChangedSince(world_at_)) return world_;
  const Affine2 local =
      Affine2::Compose(local_position_.xy(), local_rotation_, {local_scale_.x, local_scale_.y});
  const Transform* up = parent();
  world_ = up ? up->LocalToWorld() * local : local;
  world_at_ = ChangeClocks::transforms;
  return world_;
}

Vec3 Transform::Position() const {
  const Transform* up = parent();
  if (!up) return local_position_;
  const Vec2 p = up->LocalToWorld().Apply(local_position_.xy());
  // The 2D map carries no depth, so z is summed apart and ignores the parents' scale: parent z 2
  // and local z 3 give 5.
  return {p.x, p.y, up->Position().z + local_position_.z};
}

void Transform::SetPosition(Vec3 position) {
  const Transform* up = parent();
  if (!up) {
    Assign(local_position_, position);
    return;
  }
  const Vec2 p = up->LocalToWorld().Inverse().Apply(position.xy());
  Assign(local_position_, {p.x, p.y, position.z - up->Position().z});
}

float Transform::Rotation() const {
  const Transform* up = parent();
  if (!up) return local_rotation_;
  // A mirrored parent reverses the sense of turning. With the parent at 30 degrees and mirrored, a
  // local 10 reads 30 - 10 = 20.
  const float sign = up->LocalToWorld().Determinant() < 0 ? -1.0f : 1.0f;
  return up->Rotation() + sign * local_rotation_;
}

void Transform::SetRotation(float degrees) {
  const Transform* up = parent();
  if (!up) {
    Assign(local_rotation_, degrees);
    return;
  }
  const float sign = up->LocalToWorld().Determinant() < 0 ? -1.0f : 1.0f;
  // Inverts Rotation(): under that same mirrored parent at 30, asking for 20 stores -1 * (20 - 30)
  // = 10.
  Assign(local_rotation_, sign * (degrees - up->Rotation()));
}

Vec3 Transform::LossyScale() const {
  const Transform* up = parent();
  if (!up) return local_scale_;
  const Vec3 s = up->LossyScale();
  return {s.x * local_scale_.x, s.y * local_scale_.y, s.z * local_scale_.z};
}

// --- Component ---------------------------------------------------------------------------

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

std::string Component::TypeName() const { return ClassName(typeid(*this)); }

// --- Behaviour ---------------------------------------------------------------------------

Behaviour::~Behaviour() = default;

void Behaviour::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  ChangeClocks::HierarchyChanged();
  // A behaviour under destruction still takes the new flag, but the world is not asked to activate
  // or deactivate it.
  if (destroying()) return;
  if (enabled) {
    gameObject().world().Activate(*this);
  } else {
    gameObject().world().Deactivate(*this);
  }
}

void Behaviour::Update() { LeftAsIs(World::kUpdatePass); }
void Behaviour::FixedUpdate() { LeftAsIs(World::kFixedUpdatePass); }
void Behaviour::LateUpdate() { LeftAsIs(World::kLateUpdatePass); }

// Reached only when a base hook body runs, so an override that calls the base version would report
// its hook as left alone. A negative index means there is no slot to report.
void Behaviour::LeftAsIs(std::uint8_t pass) const {
  if (world_index_ >= 0) gameObject().world().LeaveOutOfPass(world_index_, pass);
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && awoken_ && !destroying() && gameObject().activeInHierarchy();
}

RoutineId Behaviour::StartRoutine(Routine routine) {
  if (destroying() || !gameObject().activeInHierarchy()) {
    Log::Error("Routine couldn't be started because the object '" + gameObject().name() +
               "' is inactive.");
    return 0;
  }
  // Ids start at 1, which leaves 0 free to mean that nothing was started.
  static RoutineId next_id = 1;
  const RoutineId id = next_id++;
  // Listed before its first step, so that a stop call made during that step can find it.
  routines_.push_back({id, std::move(routine)});
  gameObject().world().MarkTimed(*this);
  // The entry may move while the first step runs (it can start more routines), so step a
  // local and put it back afterwards.
  Routine running = std::move(routines_.back().routine);
  running.Step();
  // Searched by id because the step may have added or erased entries. If a stop already erased
  // this one, nothing matches and the routine is dropped on return.
  for (RoutineEntry& entry : routines_) {
    if (entry.id == id) {
      if (running.done() || entry.stopped) {
        entry.stopped = true;
      } else {
        entry.routine = std::move(running);
      }
      break;
    }
  }
  if (!ticking_) std::erase_if(routines_, [](const RoutineEntry& e) { return e.stopped; });
  return id;
}

void Behaviour::StopRoutine(RoutineId id) {
  for (RoutineEntry& entry : routines_) {
    if (entry.id == id) entry.stopped = true;
  }
  // While ticking_ is set, entries are only marked, so none is removed or shifted under a loop
  // over the list.
  if (!ticking_) std::erase_if(routines_, [](const RoutineEntry& e) { return e.stopped; });
}

void Behaviour::StopAllRoutines() {
  for (RoutineEntry& entry : routines_) entry.stopped = true;
  if (!ticking_) routines_.clear();
}

int Behaviour::running_routines() const {
  int count = 0;
  for (const RoutineEntry& entry : routines_) count += !entry.stopped;
  return count;
}

void Behaviour::Invoke(std::function<void()> call, float delay) {
  // Rate 0 makes it a one-time call. The due time counts from now, not from when the behaviour is
  // attached.
  invokes_.push_back({std::move(call), Time::Now() + delay, 0});
  // A constructor may call this before Attach sets the owner, when gameObject() would dereference
  // null.
  if (attached()) gameObject().world().MarkTimed(*this);
}

void Behaviour::InvokeRepeating(std::function<void()> call, float delay, float rate) {
  invokes_.push_back({std::move(call), Time::Now() + delay, rate});
  if (attached()) gameObject().world().MarkTimed(*this);
}

void Behaviour::CancelInvoke() {
  for (InvokeEntry& entry : invokes_) entry.cancelled = true;
  if (!ticking_) invokes_.clear();
}

bool Behaviour::IsInvoking() const {
  for (const InvokeEntry& entry : invokes_) {
    if (!entry.cancelled) return true;
  }
  return false;
}

// --- GameObject --------------------------------------------------------------------------

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : world_(world), scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::RecheckActive() const {
  // Asked several times per object and frame (every update pass, every contact), so the
  // answer is kept until a parent, an active flag or a component changes anywhere.
  active_cached_ = active_self_ && (!parent_ || parent_->activeInHierarchy());
  active_checked_at_ = ChangeClocks::hierarchy;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  // Read before the flag changes. Under an inactive parent the effective state stays false either
  // way, so nothing is passed on.
  const bool was_active = activeInHierarchy();
  active_self_ = active;
  ChangeClocks::HierarchyChanged();
  if (was_active != activeInHierarchy()) PropagateActivation(!was_active);
}

void GameObject::PropagateActivation(bool now_active) {
  if (destroying_) return;
  // Indexed, with the size read again on each turn: a hook run by the activation may add
  // components, which would invalidate iterators.
  for (size_t i = 0; i < components_.size(); ++i) {
    auto* behaviour = components_[i]->AsBehaviour();
    if (!behaviour || behaviour->destroying()) continue;
    if (now_active) {
      world_.Activate(*behaviour);
    } else {
      world_.Deactivate(*behaviour);
      // Going inactive ends the routines, but calls queued by Invoke stay queued.
      // set_enabled(false) does not stop routines itself.
      behaviour->StopAllRoutines();
    }
  }
  // Children whose own flag is off stay inactive whatever their parent does.
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->active_self_) children_[i]->PropagateActivation(now_active);
  }
}

void GameObject::SetParent(GameObject* parent, bool keep_world_position) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // World placement and active state must be read while the old parent is still linked.
  const Vec3 world_position = transform_.Position();
  const float world_rotation = transform_.Rotation();
  const bool was_active = activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
  // An object lives in its parent's scene, so that unloading either scene never leaves a
  // parent or a child behind.
  if (parent && &parent->scene() != scene_) world_.MoveToScene(*this, parent->scene());
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  ChangeClocks::HierarchyChanged();
  // The parent link feeds the cached world map, so this object and its descendants must see a
  // change even though no local value differs.
  transform_.Touch();
  if (keep_world_position) {
    // Solved against the new parent: world x 5 under an unturned, unscaled parent at x 2 becomes
    // local x 3. Scale is not compensated, so the world size may change.
    transform_.SetPosition(world_position);
    transform_.SetRotation(world_rotation);
  }
  if (was_active != activeInHierarchy()) PropagateActivation(!was_active);
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

GameObject* GameObject::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* child : children_) {
    if (child->destroying_ || child->name_ != head) continue;
    if (slash == std::string_view::npos) return child;
    // A failed branch does not end the search: for "A/B", if the first child named A has no B, the
    // next sibling named A is tried.
    if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  // Taken before the move empties the pointer. The owner is set and the component listed before
  // the world hears of it, since hooks may use both.
  Component& added = *component;
  components_.push_back(std::move(component));
  ChangeClocks::HierarchyChanged();
  world_.OnComponentAttached(added);
}

}  // namespace engine
