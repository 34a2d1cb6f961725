#include "engine/physics/physics_system.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/change_clocks.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/convex_hull.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world.h"

namespace engine {
namespace {

using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // creation orders, smaller first

// The part of the object's map that the fixtures bake in: the map with the body's rotation
// taken out (scale, mirroring, shear). Rotation and translation go to the body itself, so a
// swinging object does not rebuild its fixtures.
struct ShapeFrame {
  float a = 1, b = 0, c = 0, d = 1;

  bool NearlyEquals(const ShapeFrame& o) const {
    const auto near = [](float x, float y) {
      return std::abs(x - y) <= 1e-5f * std::max({1.0f, std::abs(x), std::abs(y)});
    };
    return near(a, o.a) && near(b, o.b) && near(c, o.c) && near(d, o.d);
  }
  b2Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
};

// Angle of the object's rotation as the map shows it: the direction of its x axis (of its y
// axis when x is scaled to nothing).
float BodyAngle(const Affine2& m) {
  if (m.a != 0 || m.b != 0) return std::atan2(m.b, m.a);
  if (m.c != 0 || m.d != 0) return std::atan2(-m.c, m.d);
  return 0;
}

ShapeFrame FrameWithout(const Affine2& m, float angle) {
  const float cs = std::cos(angle), sn = std::sin(angle);
  // R(-angle) * [a c; b d]
  return {cs * m.a + sn * m.b, -sn * m.a + cs * m.b, cs * m.c + sn * m.d, -sn * m.c + cs * m.d};
}

// Box2D merges vertices closer than this and needs a real area.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinArea = 1e-6f;

bool UsablePolygon(const std::vector<b2Vec2>& points) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      if (b2DistanceSquared(points[i], points[j]) <= kWeldDistance * kWeldDistance * 4) {
        return false;
      }
    }
  }
  std::vector<Vec2> as_vec;
  for (const b2Vec2 p : points) as_vec.push_back({p.x, p.y});
  return std::abs(SignedArea(as_vec)) > kMinArea;
}

}  // namespace

class PhysicsSystem::Impl : public b2ContactListener, public b2ContactFilter {
 public:
  // Box2D's view of one collider. Fixtures point at their entry through their user data.
  struct Entry {
    Handle<Collider2D> collider;
    std::uint64_t order = 0;
    b2Body* body = nullptr;
    // What the fixtures were built from; a difference rebuilds them.
    std::uint64_t revision = 0;
    ShapeFrame frame;
    bool trigger = false;
    int layer = 0;
    const GameObject* object = nullptr;      // identity only, never followed
    const Rigidbody2D* rigidbody = nullptr;  // identity only, never followed
    // ChangeClocks::transforms when the body was last placed; 0: never.
    std::uint64_t synced_at = 0;
    bool rebuild = false;  // the fixtures are built anew at the next sync
  };
  struct Change {
    std::uint64_t a, b;
    int delta;
  };

  Impl() : world_(b2Vec2(0, 0)) {
    // A body that has not been moved for half a second sleeps: Box2D then leaves it out of
    // its islands and updates only its contacts with awake bodies. Every body is woken when
    // it is moved or its fixtures change (see Sync), so a pair of sleeping bodies is a pair
    // that has not moved since their contact was last evaluated: the same contacts begin and
    // end as without sleeping.
    world_.SetAllowSleeping(true);
    // Continuous collision only ever sweeps pairs of solid fixtures; every fixture here is a
    // sensor, so that pass over all bodies and contacts would find nothing.
    world_.SetContinuousPhysics(false);
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
  }
  ~Impl() override {
    // Tearing the Box2D world down reports nothing to anybody.
    world_.SetContactListener(nullptr);
  }

  void Register(Collider2D& collider) {
    auto& slot = entries_[collider.creation_order()];
    if (slot) return;
    slot = std::make_unique<Entry>();
    slot->collider = &collider;
    slot->order = collider.creation_order();
    // Colliders are almost always made in creation order, so this lands at the end.
    const auto at =
        std::upper_bound(ordered_.begin(), ordered_.end(), slot->order,
                         [](std::uint64_t order, const Entry* e) { return order < e->order; });
    ordered_.insert(at, slot.get());
  }

  void Register(Rigidbody2D& body) {
    for (const Handle<Rigidbody2D>& known : bodies_) {
      if (known.Get() == &body) return;
    }
    bodies_.emplace_back(&body);
  }

  void MoveBodies(float step, Vec2 gravity) {
    std::erase_if(bodies_, [](const Handle<Rigidbody2D>& h) { return !h; });
    // Index loop: moving a transform runs no game code, but keep it safe anyway.
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      Rigidbody2D* body = bodies_[i].Get();
      if (!body || body->destroying()) continue;
      GameObject& object = body->gameObject();
      if (object.destroying() || !object.activeInHierarchy()) continue;
      if (body->bodyType() == RigidbodyType2D::kStatic) continue;
      if (body->bodyType() == RigidbodyType2D::kDynamic && body->gravityScale() != 0) {
        body->SetVelocity(body->velocity() + gravity * (body->gravityScale() * step));
      }
      const Vec2 v = body->velocity();
      if (v.x == 0 && v.y == 0) continue;
      const Vec3 p = object.transform().Position();
      object.transform().SetPosition({p.x + v.x * step, p.y + v.y * step, p.z});
    }
  }

  void IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    const std::uint32_t bit_a = 1u << a, bit_b = 1u << b;
    const std::uint32_t before = ignored_[a];
    ignored_[a] = ignore ? ignored_[a] | bit_b : ignored_[a] & ~bit_b;
    ignored_[b] = ignore ? ignored_[b] | bit_a : ignored_[b] & ~bit_a;
    if (ignored_[a] != before) refilter_ = true;
  }
  bool IgnoresLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (ignored_[a] >> b) & 1u;
  }

  void SyncBodies() {
    if (refilter_) {
      // Every body's fixtures are built anew, which filters every pair again within this
      // step (a rebuilt pair that still touches reports nothing).
      for (auto& [order, entry] : entries_) entry->rebuild = true;
      refilter_ = false;
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
      Entry& entry = *it->second;
      Collider2D* collider = entry.collider.Get();
      if (!collider) {
        DestroyBody(entry);
        std::erase(ordered_, &entry);
        it = entries_.erase(it);
        continue;
      }
      if (collider->participates()) {
        Sync(entry, *collider);
      } else {
        DestroyBody(entry);
      }
      ++it;
    }
  }

  void Step(float step) { world_.Step(step, 1, 1); }

  void Deliver() {
    // Net change per pair: a fixture rebuilt during the sync ends and begins again within
    // one step, which is no change at all.
    std::map<PairKey, bool> touching_before;
    for (const Change& change : changes_) {
      const PairKey key = std::minmax(change.a, change.b);
      auto count = touching_.find(key);
      const int old_count = count == touching_.end() ? 0 : count->second;
      touching_before.try_emplace(key, old_count > 0);
      if (old_count + change.delta > 0) {
        touching_[key] = old_count + change.delta;
      } else if (count != touching_.end()) {
        touching_.erase(count);
      }
    }
    changes_.clear();
    std::vector<std::pair<PairKey, bool>> events;  // pair, entering
    for (const auto& [key, before] : touching_before) {
      const bool now = touching_.contains(key);
      if (before != now) events.emplace_back(key, now);
    }
    for (const auto& [key, entering] : events) DeliverOne(key, entering);
  }

  std::vector<Collider2D*> OverlapBox(const Bounds& box, int layer_mask) const {
    std::vector<Collider2D*> found;
    // Bounds::Intersects on the corners kept with each box.
    const Vec2 low = box.min(), high = box.max();
    for (const Placed& placed : Placements()) {
      if (placed.low.x <= high.x && low.x <= placed.high.x && placed.low.y <= high.y &&
          low.y <= placed.high.y && LayerMask::Contains(layer_mask, placed.layer)) {
        found.push_back(placed.collider);
      }
    }
    return found;
  }

  std::vector<Collider2D*> Overlap(Vec2 point, float radius, int layer_mask) const {
    radius = std::max(radius, 0.0f);
    // A little larger than the circle: the exact test decides, this only skips the far ones
    // (and must not lose a collider that touches within rounding).
    const float reach =
        radius + 1e-4f * std::max({1.0f, radius, std::abs(point.x), std::abs(point.y)});
    const Bounds query{point, {reach, reach}};
    std::vector<Collider2D*> found;
    for (const Entry* entry : ordered_) {
      Collider2D* collider = entry->collider.Get();
      if (!collider || !collider->participates()) continue;
      if (!LayerMask::Contains(layer_mask, collider->gameObject().layer())) continue;
      if (!collider->bounds().Intersects(query)) continue;
      if (collider->OverlapsCircle(point, radius)) found.push_back(collider);
    }
    return found;
  }

  // Every collider taking part with its layer and bounds, in creation order, as they are now.
  // A spawner asks for many spots in a row with nothing moving in between, so the list is
  // kept until anything is placed, shaped, activated, made or destroyed.
  struct Placed {
    Vec2 low, high;  // the bounds' corners
    int layer;
    Collider2D* collider;
  };
  const std::vector<Placed>& Placements() const {
    const std::uint64_t clocks[] = {ChangeClocks::hierarchy, ChangeClocks::transforms,
                                    ChangeClocks::shapes};
    if (std::equal(std::begin(clocks), std::end(clocks), std::begin(placed_at_))) return placed_;
    placed_.clear();
    for (const Entry* entry : ordered_) {
      Collider2D* collider = entry->collider.Get();
      if (!collider || !collider->participates()) continue;
      const Bounds box = collider->bounds();
      placed_.push_back({box.min(), box.max(), collider->gameObject().layer(), collider});
    }
    std::copy(std::begin(clocks), std::end(clocks), std::begin(placed_at_));
    return placed_;
  }

  int body_count() const {
    int count = 0;
    for (const auto& [order, entry] : entries_) count += entry->body ? 1 : 0;
    return count;
  }

  // b2ContactListener: record only; Box2D is locked while it calls these.
  void BeginContact(b2Contact* contact) override { Record(contact, +1); }
  void EndContact(b2Contact* contact) override { Record(contact, -1); }

  // b2ContactFilter
  bool ShouldCollide(b2Fixture* fixture_a, b2Fixture* fixture_b) override {
    const Entry& a = EntryOf(fixture_a);
    const Entry& b = EntryOf(fixture_b);
    if (a.object == b.object) return false;
    if (!a.trigger && !b.trigger) return false;
    if ((ignored_[a.layer & 31] >> (b.layer & 31)) & 1u) return false;
    return a.rigidbody == nullptr || a.rigidbody != b.rigidbody;
  }

 private:
  static Entry& EntryOf(b2Fixture* fixture) {
    return *reinterpret_cast<Entry*>(fixture->GetUserData().pointer);
  }

  void Record(b2Contact* contact, int delta) {
    changes_.push_back(
        {EntryOf(contact->GetFixtureA()).order, EntryOf(contact->GetFixtureB()).order, delta});
  }

  void DestroyBody(Entry& entry) {
    if (!entry.body) return;
    world_.DestroyBody(entry.body);  // ends its contacts through EndContact
    entry.body = nullptr;
  }

  void Sync(Entry& entry, Collider2D& collider) {
    // Nothing the body is built from changed: neither the placement of the object or of an
    // ancestor, nor the shape, the body it belongs to or its layer.
    if (entry.body && !entry.rebuild && entry.synced_at != 0 &&
        !collider.transform().ChangedSince(entry.synced_at) &&
        entry.revision == collider.revision() && entry.object == &collider.gameObject() &&
        entry.rigidbody == collider.attachedRigidbody() &&
        entry.layer == collider.gameObject().layer()) {
      return;
    }
    entry.synced_at = ChangeClocks::transforms;
    const Affine2 m = collider.transform().LocalToWorld();
    const float angle = BodyAngle(m);
    const b2Vec2 position(m.tx, m.ty);
    if (!entry.body) {
      b2BodyDef def;
      // Every body is dynamic for Box2D, whatever the Rigidbody2D says: Box2D makes no
      // contacts between two non-dynamic bodies, and sensor fixtures give no response.
      def.type = b2_dynamicBody;
      def.position = position;
      def.angle = angle;
      def.gravityScale = 0;
      def.fixedRotation = true;
      def.allowSleep = true;
      entry.body = world_.CreateBody(&def);
      BuildFixtures(entry, collider, FrameWithout(m, angle));
      return;
    }
    const b2Transform& now = entry.body->GetTransform();
    if (now.p != position || entry.body->GetAngle() != angle) {
      entry.body->SetTransform(position, angle);
      entry.body->SetAwake(true);
    }
    const ShapeFrame frame = FrameWithout(m, angle);
    if (entry.revision != collider.revision() || !entry.frame.NearlyEquals(frame) ||
        entry.object != &collider.gameObject() || entry.rigidbody != collider.attachedRigidbody() ||
        entry.layer != collider.gameObject().layer() || entry.rebuild) {
      BuildFixtures(entry, collider, frame);
    }
  }

  void BuildFixtures(Entry& entry, Collider2D& collider, const ShapeFrame& frame) {
    while (b2Fixture* fixture = entry.body->GetFixtureList()) entry.body->DestroyFixture(fixture);
    entry.revision = collider.revision();
    entry.frame = frame;
    entry.trigger = collider.isTrigger();
    entry.object = &collider.gameObject();
    entry.rigidbody = collider.attachedRigidbody();
    entry.layer = collider.gameObject().layer();
    entry.rebuild = false;
    // New fixtures make new pairs, which Box2D evaluates only when a body of the pair is awake.
    entry.body->SetAwake(true);

    b2FixtureDef def;
    // All fixtures are sensors: the game wants trigger contacts, never collision response.
    // Whether a pair counts (one of them a trigger) is the contact filter's decision.
    def.isSensor = true;
    def.density = 0;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);
    for (const ColliderShape& shape : collider.LocalShapes()) {
      if (shape.kind == ColliderShape::Kind::kCircle) {
        const float scale = std::max(std::hypot(frame.a, frame.b), std::hypot(frame.c, frame.d));
        b2CircleShape circle;
        circle.m_p = frame.Apply(shape.center);
        circle.m_radius = shape.radius * scale;
        if (circle.m_radius <= kWeldDistance) continue;
        def.shape = &circle;
        entry.body->CreateFixture(&def);
        continue;
      }
      std::vector<b2Vec2> points;
      for (const Vec2 p : shape.points) points.push_back(frame.Apply(p));
      if (!UsablePolygon(points)) continue;  // no area (e.g. a zero scale): no contacts
      b2PolygonShape polygon;
      polygon.Set(points.data(), static_cast<int32>(points.size()));
      def.shape = &polygon;
      entry.body->CreateFixture(&def);
    }
  }

  void DeliverOne(const PairKey& key, bool entering) {
    const auto a_entry = entries_.find(key.first);
    const auto b_entry = entries_.find(key.second);
    if (a_entry == entries_.end() || b_entry == entries_.end()) return;
    const Handle<Collider2D> a = a_entry->second->collider;
    const Handle<Collider2D> b = b_entry->second->collider;
    const auto still_on = [&] {
      Collider2D* ca = a.Get();
      Collider2D* cb = b.Get();
      if (!ca || !cb) return false;
      if (entering) return ca->participates() && cb->participates();
      return !ca->gameObject().destroying() && !cb->gameObject().destroying();
    };
    for (const auto& [self, other] : {std::pair(a, b), std::pair(b, a)}) {
      if (!still_on()) return;
      std::vector<Handle<Behaviour>> receivers;
      for (Behaviour* behaviour : self->gameObject().GetComponents<Behaviour>()) {
        receivers.emplace_back(behaviour);
      }
      for (const Handle<Behaviour>& receiver : receivers) {
        if (!still_on()) return;
        Behaviour* behaviour = receiver.Get();
        if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
        if (entering) {
          behaviour->OnTriggerEnter2D(*other);
        } else {
          behaviour->OnTriggerExit2D(*other);
        }
      }
    }
  }

  // Declared before the Box2D world, which calls back into these while it lives.
  std::map<std::uint64_t, std::unique_ptr<Entry>> entries_;  // by creation order
  std::vector<Entry*> ordered_;              // the same entries in the same order, for walking them
  std::vector<Handle<Rigidbody2D>> bodies_;  // creation order
  std::vector<Change> changes_;              // recorded by Box2D's callbacks, in their order
  std::map<PairKey, int> touching_;          // touching fixture pairs per collider pair
  std::uint32_t ignored_[32] = {};           // per layer: the layers it makes no contacts with
  bool refilter_ = false;                    // the matrix changed since the last step
  mutable std::vector<Placed> placed_;
  mutable std::uint64_t placed_at_[3] = {};  // the clocks placed_ was made at
  b2World world_;
};

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {
  World* world = World::Current();
  if (!world) return;
  world->ForEachObject([this](GameObject& object) {
    for (Collider2D* collider : object.GetComponents<Collider2D>()) Register(*collider);
    for (Rigidbody2D* body : object.GetComponents<Rigidbody2D>()) Register(*body);
  });
}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Current() {
  World* world = World::Current();
  return world ? world->GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::FixedStep(float step) {
  impl_->MoveBodies(step, gravity_);
  impl_->SyncBodies();
  impl_->Step(step);
  impl_->Deliver();
}

void PhysicsSystem::Register(Collider2D& collider) { impl_->Register(collider); }
void PhysicsSystem::Register(Rigidbody2D& body) { impl_->Register(body); }

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vec2 point, float radius,
                                                         int layer_mask) const {
  return impl_->Overlap(point, radius, layer_mask);
}

std::vector<Collider2D*> PhysicsSystem::OverlapBoxAll(const Bounds& box, int layer_mask) const {
  return impl_->OverlapBox(box, layer_mask);
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
  impl_->IgnoreLayerCollision(a, b, ignore);
}

bool PhysicsSystem::GetIgnoreLayerCollision(int a, int b) const {
  return impl_->IgnoresLayerCollision(a, b);
}

int PhysicsSystem::body_count() const { return impl_->body_count(); }

}  // namespace engine
