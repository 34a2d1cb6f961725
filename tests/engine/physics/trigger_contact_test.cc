#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_test_world.h"

namespace engine::testing {
namespace {

// A right triangle with its right angle at the origin: (0,0), (1,0), (0,1).
const std::vector<Vec2> kTriangle{{0, 0}, {1, 0}, {0, 1}};

constexpr float kClawRadius = 0.1f;
constexpr float kClawSpeed = 3;  // world units per second, straight down
constexpr float kStepTravel = kClawSpeed * Time::kFixedDeltaTime;

// A claw-like kinematic trigger falling from y = 2 at `x` onto a resting goods-like object
// (a solid polygon without a body) whose transform varies.
struct DropCase {
  const char* name;
  Vec3 goods_scale;
  float goods_rotation;
  float claw_x;
  // Height of the claw's centre when its circle first touches the goods; none: a miss.
  std::optional<float> touch_y;
  friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }
};

class ClawDropTest : public PhysicsWorldTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ClawDropTest, EntersOnceOnTouchAndExitsAfterPassingThrough) {
  const DropCase& c = GetParam();
  GameObject* goods = Make("Goods", {0, 0, 0}, LayerMask::NameToLayer("Goods"));
  goods->transform().SetLocalScale(c.goods_scale);
  goods->transform().SetLocalRotation(c.goods_rotation);
  goods->AddComponent<PolygonCollider2D>()->SetPath(0, kTriangle);
  Record(goods);

  GameObject* claw = Make("Claw", {c.claw_x, 2, 0});
  auto* body = claw->AddComponent<Rigidbody2D>();
  body->set_bodyType(RigidbodyType2D::kKinematic);
  auto* claw_collider = claw->AddComponent<CircleCollider2D>();
  claw_collider->set_radius(kClawRadius);
  claw_collider->set_isTrigger(true);
  Record(claw);
  body->SetVelocity({0, -kClawSpeed});

  Steps(60);  // 3.6 units down: from y = 2 to y = -1.6, clear of the triangle

  EXPECT_NEAR(claw->transform().Position().y, 2 - kClawSpeed * 60 * Time::kFixedDeltaTime, 1e-4);
  EXPECT_FLOAT_EQ(claw->transform().Position().x, c.claw_x);
  if (!c.touch_y) {
    EXPECT_TRUE(events_.empty());
    return;
  }
  ASSERT_EQ(events_.size(), 4u);
  // Goods was made first, so its behaviours hear of the pair first.
  EXPECT_EQ(events_[0].self, "Goods");
  EXPECT_EQ(events_[0].other, "Claw");
  EXPECT_TRUE(events_[0].enter);
  EXPECT_EQ(events_[1].self, "Claw");
  EXPECT_EQ(events_[1].other, "Goods");
  EXPECT_TRUE(events_[1].enter);
  EXPECT_EQ(events_[0].frame, events_[1].frame);
  // The claw is reported where it stands after the step that brought it into touch: at
  // most one step past the touching height, and early by no more than Box2D's skin.
  const float y = events_[0].other_position.y;
  EXPECT_LE(y, *c.touch_y + 0.02f);
  EXPECT_GT(y, *c.touch_y - kStepTravel - 1e-3f);
  EXPECT_FALSE(events_[2].enter);
  EXPECT_FALSE(events_[3].enter);
  EXPECT_EQ(events_[2].self, "Goods");
  EXPECT_EQ(events_[3].self, "Claw");
  EXPECT_GT(events_[2].frame, events_[0].frame);
}

const float kSqrt2 = std::sqrt(2.0f);
const float kSqrt5 = std::sqrt(5.0f);

INSTANTIATE_TEST_SUITE_P(
    Transforms, ClawDropTest,
    ::testing::Values(
        // Hypotenuse x + y = 1, at x = 0.5: edge at 0.5, the circle touches it 0.1 away.
        DropCase{"Plain", {1, 1, 1}, 0, 0.5f, 0.5f + kClawRadius* kSqrt2},
        // Mirrored to x in [-2, 0]: nothing under x = 0.5 any more...
        DropCase{"MirroredMisses", {-2, 1, 0}, 0, 0.5f, std::nullopt},
        // ...and the hypotenuse y = 1 + x / 2 lies under x = -1.5.
        DropCase{"MirroredHits", {-2, 1, 0}, 0, -1.5f, (0.5f + kClawRadius * kSqrt5) / 2},
        // x / 2 + 2 y = 1; at x = 1 the edge is at 0.25, the normal has length sqrt(4.25).
        DropCase{"NonUniform", {2, 0.5f, 1}, 0, 1, 0.25f + kClawRadius* std::sqrt(4.25f) / 2},
        // Turned a quarter to x in [-1, 0] with the hypotenuse y = x + 1.
        DropCase{"Rotated", {1, 1, 1}, 90, -0.5f, 0.5f + kClawRadius* kSqrt2},
        // Mirrored, then turned: the flat side y = 0 faces up.
        DropCase{"MirroredRotated", {-1, 1, 1}, 90, -0.5f, kClawRadius},
        // A zero scale leaves no area: no contacts, and nothing breaks.
        DropCase{"ZeroScale", {0, 1, 0}, 0, 0, std::nullopt}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// Goods that offer themselves to the first claw-like attacker that touches them.
class TestClaw : public Behaviour {
 public:
  bool OnAttach(GameObject& victim) {
    if (target) return false;
    target = &victim;
    return true;
  }
  Handle<GameObject> target;
};

class TestGoods : public Behaviour {
 public:
  void OnTriggerEnter2D(Collider2D& other) override {
    if (auto* claw = other.gameObject().GetComponent<TestClaw>()) {
      accepted = claw->OnAttach(gameObject());
      offered = true;
      frame = world().clock().frame_count;
    }
  }
  bool offered = false;
  bool accepted = false;
  std::int64_t frame = -1;
};

TEST_F(PhysicsWorldTest, TwoGoodsTouchedInOneStepBothHearAndTheFirstMadeAttaches) {
  std::vector<TestGoods*> goods;
  for (const float x : {-0.6f, 0.6f}) {
    GameObject* object = Make(x < 0 ? "Left" : "Right", {x, 0, 0}, 8);
    auto* box = object->AddComponent<BoxCollider2D>();
    box->set_size({1, 0.5f});
    box->set_isTrigger(true);
    goods.push_back(object->AddComponent<TestGoods>());
  }
  GameObject* claw = Make("Claw", {0, 1, 0});
  auto* claw_box = claw->AddComponent<BoxCollider2D>();
  claw_box->set_size({2.5f, 0.2f});
  claw_box->set_isTrigger(true);
  auto* hook = claw->AddComponent<TestClaw>();
  Record(claw);
  auto* body = claw->AddComponent<Rigidbody2D>();
  body->set_bodyType(RigidbodyType2D::kKinematic);
  body->SetVelocity({0, -2});

  Steps(40);

  ASSERT_TRUE(goods[0]->offered);
  ASSERT_TRUE(goods[1]->offered);
  EXPECT_EQ(goods[0]->frame, goods[1]->frame);
  EXPECT_TRUE(goods[0]->accepted);
  EXPECT_FALSE(goods[1]->accepted);
  EXPECT_EQ(hook->target.Get(), &goods[0]->gameObject());
  const std::vector<ContactEvent> claw_events = EventsOf("Claw");
  ASSERT_GE(claw_events.size(), 2u);
  EXPECT_EQ(claw_events[0].other, "Left");
  EXPECT_EQ(claw_events[1].other, "Right");
  EXPECT_EQ(claw_events[0].frame, claw_events[1].frame);
  EXPECT_EQ(claw_events[0].frame, goods[0]->frame);
}

// Who may touch whom: at least one trigger, different objects, different bodies.
struct PairCase {
  const char* name;
  bool first_trigger;
  bool second_trigger;
  bool second_under_first;  // the second is a child of the first, which has a Rigidbody2D
  bool expect_contact;
  friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class ContactRuleTest : public PhysicsWorldTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactRuleTest, OverlappingPairTouchesOnlyWhenAllowed) {
  const PairCase& c = GetParam();
  GameObject* first = Make("First", {0, 0, 0});
  first->AddComponent<BoxCollider2D>()->set_isTrigger(c.first_trigger);
  if (c.second_under_first) first->AddComponent<Rigidbody2D>();
  Record(first);
  GameObject* second = world_.CreateObject("Second", c.second_under_first ? first : nullptr);
  second->transform().SetPosition({0.5f, 0, 0});
  second->AddComponent<CircleCollider2D>()->set_isTrigger(c.second_trigger);
  Record(second);

  Steps(3);

  EXPECT_EQ(events_.size(), c.expect_contact ? 2u : 0u);
  EXPECT_EQ(physics_->body_count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Rules, ContactRuleTest,
                         ::testing::Values(PairCase{"BothSolid", false, false, false, false},
                                           PairCase{"FirstTrigger", true, false, false, true},
                                           PairCase{"SecondTrigger", false, true, false, true},
                                           PairCase{"BothTriggers", true, true, false, true},
                                           PairCase{"SameRigidbody", true, true, true, false}),
                         [](const ::testing::TestParamInfo<PairCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(PhysicsWorldTest, TwoCollidersOnOneObjectDoNotTouchEachOther) {
  GameObject* object = Make("Both", {0, 0, 0});
  object->AddComponent<BoxCollider2D>()->set_isTrigger(true);
  object->AddComponent<CircleCollider2D>()->set_isTrigger(true);
  Record(object);
  Steps(3);
  EXPECT_TRUE(events_.empty());
}

TEST_F(PhysicsWorldTest, ContactsFollowScaleShapeAndActivationChanges) {
  GameObject* claw = Make("Claw", {0, 0, 0});
  auto* circle = claw->AddComponent<CircleCollider2D>();
  circle->set_radius(0.6f);
  circle->set_isTrigger(true);
  Record(claw);
  GameObject* goods = Make("Goods", {1, 0, 0});
  auto* box = goods->AddComponent<BoxCollider2D>();  // x in [0.5, 1.5]: overlaps the circle
  Record(goods);
  const auto claw_log = [&] {
    std::string text;
    for (const ContactEvent& e : EventsOf("Claw")) text += e.enter ? "+" : "-";
    return text;
  };

  Steps(2);
  EXPECT_EQ(claw_log(), "+");
  // Growing, turning and mirroring while touching rebuilds fixtures but reports nothing.
  goods->transform().SetLocalScale({-1.5f, 2, 0});
  Steps(2);
  goods->transform().SetLocalRotation(30);
  Steps(2);
  EXPECT_EQ(claw_log(), "+");
  // Shrunk to x in [0.95, 1.05]: apart.
  goods->transform().SetLocalScale({0.1f, 0.1f, 1});
  Steps(2);
  EXPECT_EQ(claw_log(), "+-");
  // A bigger shape brings them together again.
  box->set_size({10, 10});
  Steps(2);
  EXPECT_EQ(claw_log(), "+-+");
  // A disabled collider ends its contacts and takes no part until enabled again.
  box->set_enabled(false);
  Steps(2);
  EXPECT_EQ(claw_log(), "+-+-");
  EXPECT_EQ(physics_->body_count(), 1);
  box->set_enabled(true);
  Steps(2);
  EXPECT_EQ(claw_log(), "+-+-+");
  // So does a deactivated object; its own behaviours hear nothing while inactive.
  const std::size_t goods_heard = EventsOf("Goods").size();
  goods->SetActive(false);
  Steps(2);
  EXPECT_EQ(claw_log(), "+-+-+-");
  EXPECT_EQ(EventsOf("Goods").size(), goods_heard);
  goods->SetActive(true);
  Steps(2);
  EXPECT_EQ(claw_log(), "+-+-+-+");
  EXPECT_EQ(EventsOf("Goods").size(), goods_heard + 1);
}

// Acts on the object named "Victim" when its trigger begins touching it.
enum class Act { kDestroy, kDestroyImmediate, kDeactivate };

class Killer : public Behaviour {
 public:
  explicit Killer(Act act) : act_(act) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    if (other.gameObject().name() != "Victim") return;
    GameObject* victim = &other.gameObject();
    switch (act_) {
      case Act::kDestroy:
        world().Destroy(victim);
        break;
      case Act::kDestroyImmediate:
        world().DestroyImmediate(victim);
        break;
      case Act::kDeactivate:
        victim->SetActive(false);
        break;
    }
  }

 private:
  Act act_;
};

struct KillCase {
  const char* name;
  Act act;
  // What is heard in the first step and in the steps after, as "self+other" / "self-other".
  std::vector<std::string> first;
  std::vector<std::string> later;
  friend void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }
};

class DeliveryKillTest : public PhysicsWorldTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(DeliveryKillTest, ContactsOfAnObjectRemovedDuringDeliveryAreSkipped) {
  // Three overlapping triggers: pairs (Killer, Victim), (Killer, Bystander), (Victim,
  // Bystander) all begin in the first step, delivered in that order.
  GameObject* killer = Make("Killer", {0, 0, 0});
  killer->AddComponent<BoxCollider2D>()->set_isTrigger(true);
  killer->AddComponent<Killer>(GetParam().act);
  Record(killer);  // after the Killer: skipped once the victim is gone
  GameObject* victim = Make("Victim", {0.2f, 0, 0});
  victim->AddComponent<BoxCollider2D>()->set_isTrigger(true);
  Record(victim);
  GameObject* bystander = Make("Bystander", {0.4f, 0, 0});
  bystander->AddComponent<BoxCollider2D>()->set_isTrigger(true);
  Record(bystander);

  Steps(1);
  std::vector<std::string> heard;
  for (const ContactEvent& e : events_) heard.push_back(e.self + (e.enter ? "+" : "-") + e.other);
  EXPECT_EQ(heard, GetParam().first);

  events_.clear();
  Steps(3);
  heard.clear();
  for (const ContactEvent& e : events_) heard.push_back(e.self + (e.enter ? "+" : "-") + e.other);
  EXPECT_EQ(heard, GetParam().later);
  EXPECT_EQ(physics_->body_count(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Acts, DeliveryKillTest,
    ::testing::Values(
        // Destroy waits for the end of the frame: until then the victim lives and hears its
        // contacts; afterwards it is gone without exits.
        KillCase{"Destroy",
                 Act::kDestroy,
                 {"Killer+Victim", "Victim+Killer", "Killer+Bystander", "Bystander+Killer",
                  "Victim+Bystander", "Bystander+Victim"},
                 {}},
        KillCase{"DestroyImmediate",
                 Act::kDestroyImmediate,
                 {"Killer+Bystander", "Bystander+Killer"},
                 {}},
        // The victim's contacts had begun for the physics: they end with exits to the survivors.
        KillCase{"Deactivate",
                 Act::kDeactivate,
                 {"Killer+Bystander", "Bystander+Killer"},
                 {"Killer-Victim", "Bystander-Victim"}}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
