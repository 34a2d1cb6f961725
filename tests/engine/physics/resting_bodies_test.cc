// Colliders left alone are not tested again, step after step; whatever then moves or changes
// them must still begin and end their contacts in the step it happens.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_test_world.h"

namespace engine::testing {
namespace {

struct RestCase {
  const char* name;
  // Brings the two resting triggers "A" (at 0, 0) and "B" (at 5, 0) into touch.
  std::function<void(GameObject& a, GameObject& b, GameObject& holder)> change;
};

class RestingBodiesTest : public PhysicsWorldTest,
                          public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingBodiesTest, ContactsBeginAndEndInTheStepOfTheChange) {
  GameObject* holder = Make("Holder", {0, 0, 0});
  GameObject* a = Make("A", {0, 0, 0});
  GameObject* b = Make("B", {5, 0, 0}, kGoodsLayer);
  b->SetParent(holder);
  for (GameObject* o : {a, b}) o->AddComponent<BoxCollider2D>()->set_isTrigger(true);
  Record(a);
  Steps(100);  // two seconds untouched: neither is tested again
  ASSERT_TRUE(events_.empty());

  GetParam().change(*a, *b, *holder);
  Steps(1);
  const std::int64_t changed = world_.clock().frame_count;
  ASSERT_EQ(EventsOf("A").size(), 1u);
  EXPECT_TRUE(EventsOf("A")[0].enter);
  EXPECT_EQ(EventsOf("A")[0].frame, changed);

  Steps(100);  // resting again while touching: nothing more
  ASSERT_EQ(EventsOf("A").size(), 1u);
  b->transform().SetPosition({50, 0, 0});
  Steps(1);
  ASSERT_EQ(EventsOf("A").size(), 2u);
  EXPECT_FALSE(EventsOf("A")[1].enter);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RestingBodiesTest,
    ::testing::Values(RestCase{"MovedItself",
                               [](GameObject&, GameObject& b, GameObject&) {
                                 b.transform().SetPosition({0.5f, 0, 0});
                               }},
                      RestCase{"ParentMoved",
                               [](GameObject&, GameObject&, GameObject& holder) {
                                 holder.transform().SetPosition({-4.5f, 0, 0});
                               }},
                      RestCase{"Grown",
                               [](GameObject&, GameObject& b, GameObject&) {
                                 b.GetComponent<BoxCollider2D>()->set_size({12, 1});
                               }},
                      RestCase{"Scaled",
                               [](GameObject&, GameObject& b, GameObject&) {
                                 b.transform().SetLocalScale({12, 1, 1});
                               }},
                      RestCase{"Reparented",
                               [](GameObject& a, GameObject& b, GameObject&) {
                                 b.SetParent(&a, /*keep_world_position=*/false);
                                 b.transform().SetLocalPosition({0.5f, 0, 0});
                               }}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, IgnoredLayerPairsMakeNoContactsUntilTheMatrixAllowsThemAgain) {
  constexpr int kOther = 9;
  physics_->IgnoreLayerCollision(kGoodsLayer, kGoodsLayer);
  GameObject* a = Make("A", {0, 0, 0}, kGoodsLayer);
  GameObject* b = Make("B", {0.5f, 0, 0}, kGoodsLayer);
  GameObject* c = Make("C", {-0.5f, 0, 0}, kOther);
  for (GameObject* o : {a, b, c}) {
    o->AddComponent<BoxCollider2D>()->set_isTrigger(true);
    Record(o);
  }
  Steps(2);
  ASSERT_EQ(EventsOf("A").size(), 1u);
  EXPECT_EQ(EventsOf("A")[0].other, "C") << "goods meet other layers, not each other";
  EXPECT_TRUE(physics_->GetIgnoreLayerCollision(kGoodsLayer, kGoodsLayer));
  EXPECT_FALSE(physics_->GetIgnoreLayerCollision(kGoodsLayer, kOther));

  // Moving C to the goods layer ends its contacts; allowing goods pairs again begins them all,
  // resting bodies included.
  c->set_layer(kGoodsLayer);
  Steps(1);
  EXPECT_EQ(EventsOf("C").back().enter, false);
  Steps(100);
  events_.clear();
  physics_->IgnoreLayerCollision(kGoodsLayer, kGoodsLayer, false);
  Steps(1);
  EXPECT_EQ(EventsOf("A").size(), 2u);
  EXPECT_EQ(EventsOf("B").size(), 2u);
  EXPECT_EQ(EventsOf("C").size(), 2u);
  // Overlap queries do not look at the matrix.
  physics_->IgnoreLayerCollision(kGoodsLayer, kGoodsLayer);
  EXPECT_EQ(physics_->OverlapBoxAll({{0, 0}, {0.1f, 0.1f}}, LayerMask::kEverything).size(), 3u);
}

// A collider mirrored back and forth (a mouse turning at every wall) touches as its shape
// now lies, turn after turn: the pieces kept from the other facing must be the right ones.
TEST_F(PhysicsWorldTest, AColliderMirroredBackAndForthTouchesAsItNowFaces) {
  GameObject* wedge = Make("Wedge", {0, 0, 0});
  wedge->AddComponent<PolygonCollider2D>()->SetPath(0, {{0, 0}, {1, 0}, {0, 1}});
  GameObject* probe = Make("Probe", {0.6f, 0.1f, 0});
  probe->AddComponent<CircleCollider2D>()->set_radius(0.05f);
  probe->GetComponent<CircleCollider2D>()->set_isTrigger(true);
  Record(probe);
  std::vector<bool> touching;
  for (int turn = 0; turn < 6; ++turn) {
    wedge->transform().SetLocalScale({turn % 2 == 0 ? 1.0f : -1.0f, 1, 1});
    Steps(1);
    touching.push_back(!EventsOf("Probe").empty() && EventsOf("Probe").back().enter);
  }
  EXPECT_EQ(touching, (std::vector<bool>{true, false, true, false, true, false}));
  // Grown while mirrored: the kept pieces are of the old shape and must not come back.
  wedge->GetComponent<PolygonCollider2D>()->SetPath(0, {{0, 0}, {0.3f, 0}, {0, 0.3f}});
  wedge->transform().SetLocalScale({1, 1, 1});
  Steps(1);
  EXPECT_FALSE(EventsOf("Probe").back().enter) << "the smaller wedge does not reach the probe";
}

}  // namespace
}  // namespace engine::testing
