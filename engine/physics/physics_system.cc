#include "engine/physics/physics_system.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

class PhysicsSystem::Impl {
 public:
  // One convex piece as the contact test sees it: Box2D's shape in the body's frame (Box2D's
  // own narrow phase decides touching, skin included), with its box in the world.
  struct Piece {
    bool is_circle = false;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2AABB box;  // in the world, widened a little (see PlaceBoxes)
    const b2Shape* shape() const {
      return is_circle ? static_cast<const b2Shape*>(&circle) : &polygon;
    }
  };

  // The contact finder's view of one collider.
  struct Entry {
    Handle<Collider2D> collider;
    std::uint64_t order = 0;
    bool placed = false;  // takes part in contacts
    // What the pieces were built from; a difference rebuilds them.
    std::uint64_t revision = 0;
    ShapeFrame frame;
    bool trigger = false;
    int layer = 0;
    const GameObject* object = nullptr;      // identity only, never followed
    const Rigidbody2D* rigidbody = nullptr;  // identity only, never followed
    // ChangeClocks::transforms when the entry was last placed; 0: never.
    std::uint64_t synced_at = 0;
    bool rebuild = false;  // the pieces are built anew at the next sync
    b2Vec2 position{0, 0};
    float angle = 0;
    b2Transform xf;
    // The linear part (a, b, c, d) of the map last seen and the angle and frame it gave: a
    // collider that only moves, as a running mouse, skips the trigonometry.
    std::uint32_t seen_linear[4] = {};
    bool seen = false;
    float seen_angle = 0;
    ShapeFrame seen_frame;
    std::vector<Piece> pieces;
    // The pieces before the last change of frame alone, for a collider that turns back and
    // forth (a running mouse mirrored at every turn): `spare_frame` at `spare_revision`.
    std::vector<Piece> spare_pieces;
    ShapeFrame spare_frame;
    std::uint64_t spare_revision = 0;
    b2AABB box;                    // all pieces' boxes; meaningless without pieces
    std::vector<Entry*> touching;  // the entries it touches now, each listing it back
    std::uint64_t changed_in = 0;  // the step it last moved or changed shape in
    bool in_sweep = false;         // listed in sweep_, at sweep_slot
    std::size_t sweep_slot = 0;
  };
  // A pair whose touching changed in this step, smaller creation order first.
  struct Event {
    PairKey key;
    Handle<Collider2D> a, b;
    bool entering;
  };

  void Register(Collider2D& collider) {
    const std::uint64_t order = collider.creation_order();
    // Colliders are almost always made in creation order, so this lands at the end.
    const auto at = std::lower_bound(
        entries_.begin(), entries_.end(), order,
        [](const std::unique_ptr<Entry>& e, std::uint64_t o) { return e->order < o; });
    if (at != entries_.end() && (*at)->order == order) return;
    auto entry = std::make_unique<Entry>();
    entry->collider = &collider;
    entry->order = order;
    entries_.insert(at, std::move(entry));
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

  // Places every entry where its collider now is and notes those that moved or changed.
  void SyncBodies() {
    ++step_;
    if (refilter_) {
      // Every entry is rebuilt, which tests every pair again within this step (a pair that
      // still touches reports nothing).
      for (auto& entry : entries_) entry->rebuild = true;
      refilter_ = false;
    }
    changed_.clear();
    std::erase_if(entries_, [this](std::unique_ptr<Entry>& slot) {
      Entry& entry = *slot;
      Collider2D* collider = entry.collider.Get();
      if (!collider) {
        // Gone for good: its contacts end without a word, as nobody is left to hear of them.
        for (Entry* other : entry.touching) std::erase(other->touching, &entry);
        Unlist(entry);
        return true;
      }
      if (collider->participates()) {
        Sync(entry, *collider);
        if (entry.pieces.empty()) {
          Unlist(entry);
        } else if (!entry.in_sweep) {
          entry.in_sweep = true;
          entry.sweep_slot = sweep_.size();
          sweep_.push_back({entry.box, &entry});
        }
        if (entry.changed_in == step_) changed_.push_back(&entry);
      } else {
        Unplace(entry);
        Unlist(entry);
      }
      return false;
    });
    UpdateSweep();
  }

  // Tests again every pair with a member that moved or changed in this step; the others
  // touch as they did. Two entries touch when some pieces of theirs overlap by Box2D's test.
  void FindContacts() {
    std::vector<Entry*> now;
    for (Entry* entry : changed_) {
      now.clear();
      // The candidates whose boxes may reach the entry's along x, then the exact box test.
      const float from = entry->box.lowerBound.x - widest_;
      auto other = std::ranges::lower_bound(sweep_, from, {},
                                            [](const Candidate& c) { return c.box.lowerBound.x; });
      for (; other != sweep_.end() && other->box.lowerBound.x <= entry->box.upperBound.x; ++other) {
        if (!b2TestOverlap(entry->box, other->box) || other->entry == entry ||
            SettledEarlier(*other->entry, *entry) || !MayTouch(*entry, *other->entry)) {
          continue;
        }
        if (Touch(*entry, *other->entry)) now.push_back(other->entry);
      }
      // Ends first, then begins; the events are put in pair order before they are delivered.
      for (std::size_t i = entry->touching.size(); i-- > 0;) {
        Entry* other = entry->touching[i];
        if (SettledEarlier(*other, *entry) || std::ranges::find(now, other) != now.end()) {
          continue;
        }
        Separate(*entry, *other);
      }
      for (Entry* other : now) {
        if (std::ranges::find(entry->touching, other) == entry->touching.end()) {
          entry->touching.push_back(other);
          other->touching.push_back(entry);
          AddEvent(*entry, *other, true);
        }
      }
    }
  }

  void Deliver() {
    if (events_.empty()) return;
    std::ranges::sort(events_, {}, &Event::key);
    // Delivered from a list of their own, whose room is handed back for the next step.
    std::vector<Event> events = std::move(spare_events_);
    events.clear();
    events.swap(events_);
    for (const Event& event : events) DeliverOne(event);
    events.clear();
    spare_events_ = std::move(events);
  }

  void OverlapBox(const Bounds& box, int layer_mask, std::vector<Collider2D*>& found) const {
    found.clear();
    // Bounds::Intersects on the corners kept with each box.
    const Vec2 low = box.min(), high = box.max();
    for (const Placed& placed : Placements()) {
      if (placed.low.x <= high.x && low.x <= placed.high.x && placed.low.y <= high.y &&
          low.y <= placed.high.y && LayerMask::Contains(layer_mask, placed.layer)) {
        found.push_back(placed.collider);
      }
    }
  }

  std::vector<Collider2D*> Overlap(Vec2 point, float radius, int layer_mask) const {
    radius = std::max(radius, 0.0f);
    // A little larger than the circle: the exact test decides, this only skips the far ones
    // (and must not lose a collider that touches within rounding).
    const float reach =
        radius + 1e-4f * std::max({1.0f, radius, std::abs(point.x), std::abs(point.y)});
    const Bounds query{point, {reach, reach}};
    std::vector<Collider2D*> found;
    for (const auto& entry : entries_) {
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
  // kept until anything is placed, shaped, activated, made or destroyed. (A grid of the boxes
  // was tried: building it after each placement cost more than the scans it saved.)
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
    for (const auto& entry : entries_) {
      Collider2D* collider = entry->collider.Get();
      if (!collider || !collider->participates()) continue;
      const Bounds box = collider->bounds();
      placed_.push_back({box.min(), box.max(), collider->gameObject().layer(), collider});
    }
    std::copy(std::begin(clocks), std::end(clocks), std::begin(placed_at_));
    return placed_;
  }

  int body_count() const {
    return static_cast<int>(
        std::ranges::count_if(entries_, [](const auto& e) { return e->placed; }));
  }

 private:
  struct Candidate {
    b2AABB box;
    Entry* entry;
  };

  // Takes an entry out of the sweep; the slot is dropped by the next UpdateSweep.
  void Unlist(Entry& entry) {
    if (!entry.in_sweep) return;
    sweep_[entry.sweep_slot].entry = nullptr;
    entry.in_sweep = false;
    sweep_holes_ = true;
  }

  // Drops the slots of entries no longer listed, takes the boxes of those that moved and sorts
  // by the boxes' left edges. Between two steps only the few that moved change places, so the
  // insertion sort costs about one pass; only entries that change slots are visited.
  void UpdateSweep() {
    if (sweep_holes_) {
      std::erase_if(sweep_, [](const Candidate& c) { return c.entry == nullptr; });
      for (std::size_t i = 0; i < sweep_.size(); ++i) sweep_[i].entry->sweep_slot = i;
      sweep_holes_ = false;
    }
    for (Entry* entry : changed_) {
      if (entry->in_sweep) sweep_[entry->sweep_slot].box = entry->box;
    }
    widest_ = 0;
    for (const Candidate& c : sweep_) {
      widest_ = std::max(widest_, c.box.upperBound.x - c.box.lowerBound.x);
    }
    for (std::size_t i = 1; i < sweep_.size(); ++i) {
      if (sweep_[i - 1].box.lowerBound.x <= sweep_[i].box.lowerBound.x) continue;
      const Candidate moving = sweep_[i];
      std::size_t j = i;
      for (; j > 0 && sweep_[j - 1].box.lowerBound.x > moving.box.lowerBound.x; --j) {
        sweep_[j] = sweep_[j - 1];
        sweep_[j].entry->sweep_slot = j;
      }
      sweep_[j] = moving;
      moving.entry->sweep_slot = j;
    }
  }

  // Both changed in this step and `first` came first: their pair was tested from its side.
  bool SettledEarlier(const Entry& first, const Entry& second) const {
    return first.changed_in == step_ && first.order < second.order;
  }

  bool MayTouch(const Entry& a, const Entry& b) const {
    if (a.object == b.object) return false;
    if (!a.trigger && !b.trigger) return false;
    if ((ignored_[a.layer & 31] >> (b.layer & 31)) & 1u) return false;
    return a.rigidbody == nullptr || a.rigidbody != b.rigidbody;
  }

  static bool Touch(const Entry& a, const Entry& b) {
    for (const Piece& pa : a.pieces) {
      if (!b2TestOverlap(pa.box, b.box)) continue;
      for (const Piece& pb : b.pieces) {
        if (!b2TestOverlap(pa.box, pb.box)) continue;
        // A polygon goes first against a circle, as Box2D orders such a pair.
        const bool swap = pa.is_circle && !pb.is_circle;
        const Piece& first = swap ? pb : pa;
        const Piece& second = swap ? pa : pb;
        if (b2TestOverlap(first.shape(), 0, second.shape(), 0, (swap ? b : a).xf,
                          (swap ? a : b).xf)) {
          return true;
        }
      }
    }
    return false;
  }

  void AddEvent(const Entry& x, const Entry& y, bool entering) {
    const Entry& a = x.order < y.order ? x : y;
    const Entry& b = x.order < y.order ? y : x;
    events_.push_back({{a.order, b.order}, a.collider, b.collider, entering});
  }

  void Separate(Entry& a, Entry& b) {
    std::erase(a.touching, &b);
    std::erase(b.touching, &a);
    AddEvent(a, b, false);
  }

  // The collider stopped taking part: its contacts end, each with an exit.
  void Unplace(Entry& entry) {
    if (!entry.placed) return;
    while (!entry.touching.empty()) Separate(entry, *entry.touching.back());
    entry.placed = false;
    entry.pieces.clear();
  }

  void Sync(Entry& entry, Collider2D& collider) {
    // What the pieces are built from, the placement aside, is as it was: the shape, the
    // object, the body it belongs to and its layer.
    const bool same_source =
        entry.placed && !entry.rebuild && entry.revision == collider.revision() &&
        entry.object == &collider.gameObject() && entry.rigidbody == collider.attachedRigidbody() &&
        entry.layer == collider.gameObject().layer();
    // Nor did the placement of the object or of an ancestor change.
    if (same_source && entry.synced_at != 0 &&
        !collider.transform().ChangedSince(entry.synced_at)) {
      return;
    }
    entry.synced_at = ChangeClocks::transforms;
    const Affine2 m = collider.transform().LocalToWorld();
    const std::uint32_t linear[4] = {
        std::bit_cast<std::uint32_t>(m.a), std::bit_cast<std::uint32_t>(m.b),
        std::bit_cast<std::uint32_t>(m.c), std::bit_cast<std::uint32_t>(m.d)};
    if (!entry.seen || !std::equal(std::begin(linear), std::end(linear), entry.seen_linear)) {
      std::copy(std::begin(linear), std::end(linear), entry.seen_linear);
      entry.seen = true;
      entry.seen_angle = BodyAngle(m);
      entry.seen_frame = FrameWithout(m, entry.seen_angle);
    }
    const float angle = entry.seen_angle;
    const ShapeFrame frame = entry.seen_frame;
    const b2Vec2 position(m.tx, m.ty);
    bool changed = false;
    if (!entry.placed || entry.position != position || entry.angle != angle) {
      // The same angle to the bit keeps its rotation, which Set would compute again.
      const bool same_turn = entry.placed && std::bit_cast<std::uint32_t>(entry.angle) ==
                                                 std::bit_cast<std::uint32_t>(angle);
      entry.position = position;
      entry.angle = angle;
      if (same_turn) {
        entry.xf.p = position;
      } else {
        entry.xf.Set(position, angle);
      }
      changed = true;
    }
    if (!same_source || !entry.frame.NearlyEquals(frame)) {
      // Only the frame changed (same_source): the pieces of the other facing may fit it.
      if (same_source && !entry.spare_pieces.empty() && entry.spare_revision == entry.revision &&
          entry.spare_frame.NearlyEquals(frame)) {
        std::swap(entry.pieces, entry.spare_pieces);
        std::swap(entry.frame, entry.spare_frame);
      } else {
        if (same_source) {
          std::swap(entry.pieces, entry.spare_pieces);
          entry.spare_frame = entry.frame;
          entry.spare_revision = entry.revision;
        }
        BuildPieces(entry, collider, frame);
      }
      changed = true;
    }
    entry.placed = true;
    if (changed) {
      PlaceBoxes(entry);
      entry.changed_in = step_;
    }
  }

  void BuildPieces(Entry& entry, Collider2D& collider, const ShapeFrame& frame) {
    entry.revision = collider.revision();
    entry.frame = frame;
    entry.trigger = collider.isTrigger();
    entry.object = &collider.gameObject();
    entry.rigidbody = collider.attachedRigidbody();
    entry.layer = collider.gameObject().layer();
    entry.rebuild = false;
    entry.pieces.clear();
    for (const ColliderShape& shape : collider.LocalShapes()) {
      Piece piece;
      if (shape.kind == ColliderShape::Kind::kCircle) {
        const float scale = std::max(std::hypot(frame.a, frame.b), std::hypot(frame.c, frame.d));
        piece.is_circle = true;
        piece.circle.m_p = frame.Apply(shape.center);
        piece.circle.m_radius = shape.radius * scale;
        if (piece.circle.m_radius <= kWeldDistance) continue;
        entry.pieces.push_back(piece);
        continue;
      }
      std::vector<b2Vec2> points;
      for (const Vec2 p : shape.points) points.push_back(frame.Apply(p));
      if (!UsablePolygon(points)) continue;  // no area (e.g. a zero scale): no contacts
      piece.polygon.Set(points.data(), static_cast<int32>(points.size()));
      entry.pieces.push_back(piece);
    }
  }

  // The boxes only skip pairs that cannot touch, so they are widened by more than the test's
  // rounding: the overlap test alone decides.
  static void PlaceBoxes(Entry& entry) {
    for (std::size_t i = 0; i < entry.pieces.size(); ++i) {
      Piece& piece = entry.pieces[i];
      piece.shape()->ComputeAABB(&piece.box, entry.xf, 0);
      const float farthest =
          std::max(std::max(std::abs(piece.box.lowerBound.x), std::abs(piece.box.lowerBound.y)),
                   std::max(std::abs(piece.box.upperBound.x), std::abs(piece.box.upperBound.y)));
      const float reach = 1e-4f * std::max(1.0f, farthest);
      piece.box.lowerBound -= b2Vec2(reach, reach);
      piece.box.upperBound += b2Vec2(reach, reach);
      if (i == 0) {
        entry.box = piece.box;
      } else {
        entry.box.Combine(piece.box);
      }
    }
  }

  void DeliverOne(const Event& event) {
    const Handle<Collider2D>& a = event.a;
    const Handle<Collider2D>& b = event.b;
    const bool entering = event.entering;
    const auto still_on = [&] {
      Collider2D* ca = a.Get();
      Collider2D* cb = b.Get();
      if (!ca || !cb) return false;
      if (entering) return ca->participates() && cb->participates();
      return !ca->gameObject().destroying() && !cb->gameObject().destroying();
    };
    const Handle<Collider2D>* const sides[2][2] = {{&a, &b}, {&b, &a}};
    for (const auto& side : sides) {
      if (!still_on()) return;
      Collider2D& self = *side[0]->Get();
      Collider2D& other = *side[1]->Get();
      std::vector<Handle<Behaviour>> receivers;
      const auto& components = self.gameObject().components();
      receivers.reserve(components.size());
      for (const auto& component : components) {
        if (component->destroying()) continue;
        if (Behaviour* behaviour = component->AsBehaviour()) receivers.emplace_back(behaviour);
      }
      for (const Handle<Behaviour>& receiver : receivers) {
        if (!still_on()) return;
        Behaviour* behaviour = receiver.Get();
        if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
        if (entering) {
          behaviour->OnTriggerEnter2D(other);
        } else {
          behaviour->OnTriggerExit2D(other);
        }
      }
    }
  }

  std::vector<std::unique_ptr<Entry>> entries_;  // creation order
  std::vector<Handle<Rigidbody2D>> bodies_;      // creation order
  // The entries with pieces after the last sync, by the left edges of their boxes; the
  // widest box's width bounds how far left of an entry a box that reaches it can start.
  std::vector<Candidate> sweep_;
  bool sweep_holes_ = false;  // some slots of sweep_ were emptied
  float widest_ = 0;
  std::vector<Entry*> changed_;      // entries that moved or changed in this step, in order
  std::vector<Event> events_;        // pairs whose touching changed in this step
  std::vector<Event> spare_events_;  // an emptied list kept for its room
  std::uint64_t step_ = 0;
  std::uint32_t ignored_[32] = {};  // per layer: the layers it makes no contacts with
  bool refilter_ = false;           // the matrix changed since the last step
  mutable std::vector<Placed> placed_;
  mutable std::uint64_t placed_at_[3] = {};  // the clocks placed_ was made at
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
  impl_->FindContacts();
  impl_->Deliver();
}

void PhysicsSystem::Register(Collider2D& collider) { impl_->Register(collider); }
void PhysicsSystem::Register(Rigidbody2D& body) { impl_->Register(body); }

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vec2 point, float radius,
                                                         int layer_mask) const {
  return impl_->Overlap(point, radius, layer_mask);
}

std::vector<Collider2D*> PhysicsSystem::OverlapBoxAll(const Bounds& box, int layer_mask) const {
  std::vector<Collider2D*> found;
  impl_->OverlapBox(box, layer_mask, found);
  return found;
}

void PhysicsSystem::OverlapBoxAll(const Bounds& box, int layer_mask,
                                  std::vector<Collider2D*>& found) const {
  impl_->OverlapBox(box, layer_mask, found);
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
  impl_->IgnoreLayerCollision(a, b, ignore);
}

bool PhysicsSystem::GetIgnoreLayerCollision(int a, int b) const {
  return impl_->IgnoresLayerCollision(a, b);
}

int PhysicsSystem::body_count() const { return impl_->body_count(); }

}  // namespace engine
