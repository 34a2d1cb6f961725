#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_test_world.h"

namespace engine::testing {
namespace {

// The layer value a spawn zone leaves out of its queries: the "Goods" index times two.
int AllButGoodsTimesTwo() { return ~(LayerMask::NameToLayer("Goods") * 2); }

struct QueryCase {
  const char* name;
  std::function<void(GameObject&)> build;  // adds the collider to an object at the origin
  int layer;
  Vec2 point;
  float radius;
  std::function<int()> mask;
  bool found;
  friend void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }
};

class OverlapCircleTest : public PhysicsWorldTest,
                          public ::testing::WithParamInterface<QueryCase> {};

TEST_P(OverlapCircleTest, FindsExactlyTheCollidersTheCircleTouches) {
  const QueryCase& c = GetParam();
  GameObject* object = Make("Target", {0, 0, 0}, c.layer);
  c.build(*object);
  // No frame has run: the query must see the collider as built.
  const std::vector<Collider2D*> hits = Physics2D::OverlapCircleAll(c.point, c.radius, c.mask());
  if (c.found) {
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(&hits[0]->gameObject(), object);
  } else {
    EXPECT_TRUE(hits.empty());
  }
  // One step later nothing has changed.
  Steps(1);
  EXPECT_EQ(Physics2D::OverlapCircleAll(c.point, c.radius, c.mask()).size(), c.found ? 1u : 0u);
}

void Box2x2(GameObject& o) { o.AddComponent<BoxCollider2D>()->set_size({2, 2}); }
int Everything() { return LayerMask::kEverything; }

INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapCircleTest,
    ::testing::Values(
        // A 2 x 2 box around the origin: its right edge is x = 1.
        QueryCase{"BoxTouching", Box2x2, 0, {2, 0}, 1, Everything, true},
        QueryCase{"BoxJustApart", Box2x2, 0, {2, 0}, 0.999f, Everything, false},
        QueryCase{"BoxCornerTouching", Box2x2, 0, {2, 2}, std::sqrt(2.0f), Everything, true},
        QueryCase{"BoxCornerApart", Box2x2, 0, {2, 2}, std::sqrt(2.0f) - 0.001f, Everything, false},
        QueryCase{"PointInside", Box2x2, 0, {0.3f, 0.3f}, 0, Everything, true},
        // Turned 45 degrees, the corner reaches x = sqrt(2).
        QueryCase{"RotatedBoxCorner",
                  [](GameObject& o) {
                    Box2x2(o);
                    o.transform().SetLocalRotation(45);
                  },
                  0,
                  {std::sqrt(2.0f) + 1, 0},
                  1,
                  Everything,
                  true},
        QueryCase{"RotatedBoxCornerApart",
                  [](GameObject& o) {
                    Box2x2(o);
                    o.transform().SetLocalRotation(45);
                  },
                  0,
                  {std::sqrt(2.0f) + 1, 0},
                  0.99f,
                  Everything,
                  false},
        // A circle of radius 0.5 scaled by (-2, 1.5): radius 1.
        QueryCase{"ScaledCircleTouching",
                  [](GameObject& o) {
                    o.AddComponent<CircleCollider2D>();
                    o.transform().SetLocalScale({-2, 1.5f, 0});
                  },
                  0,
                  {0, 3},
                  2,
                  Everything,
                  true},
        QueryCase{"ScaledCircleApart",
                  [](GameObject& o) {
                    o.AddComponent<CircleCollider2D>();
                    o.transform().SetLocalScale({-2, 1.5f, 0});
                  },
                  0,
                  {0, 3},
                  1.99f,
                  Everything,
                  false},
        // The triangle (0,0) (1,0) (0,1) mirrored by (-2, 1) covers x in [-2, 0].
        QueryCase{"MirroredTriangleSide",
                  [](GameObject& o) {
                    o.AddComponent<PolygonCollider2D>()->SetPath(0, {{0, 0}, {1, 0}, {0, 1}});
                    o.transform().SetLocalScale({-2, 1, 1});
                  },
                  0,
                  {1, 0.5f},
                  1,
                  Everything,
                  true},
        QueryCase{"MirroredTriangleEmptySide",
                  [](GameObject& o) {
                    o.AddComponent<PolygonCollider2D>()->SetPath(0, {{0, 0}, {1, 0}, {0, 1}});
                    o.transform().SetLocalScale({-2, 1, 1});
                  },
                  0,
                  {0.5f, 0.5f},
                  0.4f,
                  Everything,
                  false},
        // Layers: a spawn zone's query skips layer 4 only; a mask of names passes them.
        QueryCase{"GoodsPassZoneMask", Box2x2, 8, {0, 0}, 1, AllButGoodsTimesTwo, true},
        QueryCase{"WaterSkippedByZoneMask", Box2x2, 4, {0, 0}, 1, AllButGoodsTimesTwo, false},
        QueryCase{"GoodsInGoodsMask",
                  Box2x2,
                  8,
                  {0, 0},
                  1,
                  [] { return LayerMask::GetMask("Goods"); },
                  true},
        QueryCase{"GoodsNotInOtherMask",
                  Box2x2,
                  8,
                  {0, 0},
                  1,
                  [] { return LayerMask::GetMask("Default", "Water", "UI"); },
                  false},
        QueryCase{"HighestLayer", Box2x2, 31, {0, 0}, 1, Everything, true},
        // Colliders that take no part are never found.
        QueryCase{"DisabledCollider",
                  [](GameObject& o) { o.AddComponent<BoxCollider2D>()->set_enabled(false); },
                  0,
                  {0, 0},
                  1,
                  Everything,
                  false},
        QueryCase{"InactiveObject",
                  [](GameObject& o) {
                    Box2x2(o);
                    o.SetActive(false);
                  },
                  0,
                  {0, 0},
                  1,
                  Everything,
                  false}),
    [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, QueryAnswersInCreationOrder) {
  std::vector<GameObject*> made;
  for (const float x : {3.0f, -3.0f, 0.0f}) {
    GameObject* object = Make("At" + std::to_string(x), {x, 0, 0});
    object->AddComponent<CircleCollider2D>();
    made.push_back(object);
  }
  Steps(1);
  const std::vector<Collider2D*> hits = Physics2D::OverlapCircleAll({0, 0}, 3);
  ASSERT_EQ(hits.size(), 3u);
  for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(&hits[i]->gameObject(), made[i]);
}

// Places boxes where a query finds nothing, like the game's spawner filling a field.
class Placer : public Behaviour {
 public:
  void Update() override {
    if (done) return;
    done = true;
    for (const Vec2 spot : {Vec2{0, 0}, Vec2{0.5f, 0}, Vec2{3, 0}, Vec2{3, 0.9f}}) {
      if (!Physics2D::OverlapCircleAll(spot, 0.5f).empty()) {
        ++refused;
        continue;
      }
      GameObject* placed = world().CreateObject("Placed");
      placed->transform().SetPosition(spot);
      placed->AddComponent<BoxCollider2D>();
      ++placed_count;
    }
  }
  bool done = false;
  int placed_count = 0;
  int refused = 0;
};

TEST_F(PhysicsWorldTest, QuerySeesCollidersMadeEarlierInTheSameFrame) {
  auto* placer = Make("Placer", {0, 0, 0})->AddComponent<Placer>();
  world_.Frame(0.001f);  // shorter than a physics step: no step runs in this frame
  // (0.5, 0) overlaps the box at the origin; (3, 0.9) is 0.4 from the box at (3, 0).
  EXPECT_EQ(placer->placed_count, 2);
  EXPECT_EQ(placer->refused, 2);
}

// The world pieces a query tests are kept between queries: they follow a parent that moves or
// turns, a scale, and a new shape, each asked right after the change.
TEST_F(PhysicsWorldTest, QueriesSeeEachChangeOfPlacementOrShapeAtOnce) {
  GameObject* parent = Make("Parent", {0, 0, 0});
  GameObject* object = world_.CreateObject("Goods", parent);
  auto* box = object->AddComponent<BoxCollider2D>();
  box->set_size({2, 1});  // x in [-1, 1], y in [-0.5, 0.5]
  struct Step {
    const char* change;
    std::function<void()> apply;
    Vec2 inside, outside;  // a point the shape now covers, and one it no longer does
  };
  const Step steps[] = {
      {"as made", [] {}, {0.9f, 0}, {1.2f, 0}},
      {"parent moved",
       [&] {
         parent->transform().SetPosition({5, 0, 0});
       },
       {5.9f, 0},
       {0.9f, 0}},
      {"parent turned", [&] { parent->transform().SetRotation(90); }, {5, 0.9f}, {5.9f, 0}},
      {"object scaled",
       [&] {
         object->transform().SetLocalScale({3, 1, 1});
       },
       {5, 2.9f},
       {5.9f, 0}},
      {"shape changed",
       [&] {
         box->set_size({1, 1});
       },
       {5, 1.4f},
       {5, 1.7f}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    EXPECT_TRUE(box->OverlapsCircle(step.inside, 0));
    EXPECT_FALSE(box->OverlapsCircle(step.outside, 0));
    EXPECT_EQ(Physics2D::OverlapCircleAll(step.inside, 0).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll(step.outside, 0).empty());
  }
}

TEST(LayerMaskTest, NamesAndMasks) {
  AddGoodsLayer();
  struct Row {
    const char* name;
    int layer;
  };
  for (const Row row :
       {Row{"Default", 0}, Row{"TransparentFX", 1}, Row{"Ignore Raycast", 2}, Row{"Water", 4},
        Row{"UI", 5}, Row{"Goods", 8}, Row{"goods", -1}, Row{"", -1}}) {
    EXPECT_EQ(LayerMask::NameToLayer(row.name), row.layer) << row.name;
    if (row.layer >= 0) {
      EXPECT_EQ(LayerMask::LayerToName(row.layer), row.name);
    }
  }
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::GetMask("Goods"), 256);
  EXPECT_EQ(LayerMask::GetMask("Default", "Water", "Nope"), 0b10001);
  EXPECT_EQ(LayerMask::GetMask({"UI", "Goods"}), 0b100100000);
  EXPECT_TRUE(LayerMask::Contains(-1, 31));
  EXPECT_FALSE(LayerMask::Contains(-1, 32));
  EXPECT_FALSE(LayerMask::Contains(~16, 4));
}

TEST(LayerMaskTest, AddLayerNamesFreeLayersOnlyAndKeepsEveryPairingUnique) {
  struct Row {
    int layer;
    const char* name;
    bool added;
  };
  for (const Row row : {
           Row{20, "Lanterns", true},
           Row{20, "Lanterns", true},   // the same pairing again is fine
           Row{20, "Ropes", false},     // index taken
           Row{21, "Lanterns", false},  // name taken
           Row{21, "UI", false},        // an engine layer's name
           Row{0, "Floor", false},      // an engine layer's index
           Row{21, "", false},
           Row{-1, "Ropes", false},
           Row{32, "Ropes", false},
       }) {
    EXPECT_EQ(LayerMask::AddLayer(row.layer, row.name), row.added) << row.layer << " " << row.name;
  }
  EXPECT_EQ(LayerMask::NameToLayer("Lanterns"), 20);
  EXPECT_EQ(LayerMask::LayerToName(20), "Lanterns");
  EXPECT_EQ(LayerMask::LayerToName(21), "");
  EXPECT_EQ(LayerMask::NameToLayer("Ropes"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::GetMask("Lanterns"), 1 << 20);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(PhysicsSystemTest, TakesOverCollidersMadeBeforeItWasAdded) {
  World world({});
  world.LoadRootScene("Root");
  std::vector<ContactEvent> events;
  GameObject* first = world.CreateObject("First");
  first->AddComponent<BoxCollider2D>()->set_isTrigger(true);
  first->AddComponent<ContactRecorder>(&events);
  GameObject* second = world.CreateObject("Second");
  second->AddComponent<CircleCollider2D>();
  // Without a physics system queries find nothing.
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1).empty());

  PhysicsSystem* physics = world.AddSystem<PhysicsSystem>();
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1).size(), 2u);
  world.Frame(Time::kFixedDeltaTime);
  EXPECT_EQ(physics->body_count(), 2);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].other, "Second");
}

}  // namespace
}  // namespace engine::testing
