/*
 * Places blocks in a field and checks where a zone puts new objects and which spots it refuses.
 * SpawnPoint draws an x and a y, asks IsSpawnOverlap about the spot and tries again if it is
 * taken, up to kMaxAttempts. Reseeding and replaying the draws pins down their number and order.
 */
#include "game/gameplay/spawn_zone.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "field_fixture.h"

namespace game::testing {
namespace {

class SpawnZoneTest : public FieldFixture {};

TEST_F(SpawnZoneTest, TheZoneMeasuresItsRectangleOnceAndKeepsTheLayerArithmetic) {
  SpawnZone* zone = MakeZone({1, -1, 0}, {6, 8});
  EXPECT_FLOAT_EQ(zone->XMin(), -3);
  EXPECT_FLOAT_EQ(zone->XMax(), 3);
  EXPECT_FLOAT_EQ(zone->YMin(), -4);
  EXPECT_FLOAT_EQ(zone->YMax(), 4);
  // Half the diagonal: sqrt(3 * 3 + 4 * 4) = 5. The edges are offsets from the centre, so the
  // position {1, -1} does not enter them.
  EXPECT_FLOAT_EQ(zone->Radius(), 5);
  EXPECT_EQ(zone->layer_mask(), 16);
  zone->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({20, 20});
  EXPECT_FLOAT_EQ(zone->XMax(), 3);
}

TEST_F(SpawnZoneTest, OnAnEmptyFieldTheFirstDrawIsTakenInsideTheEdges) {
  SpawnZone* zone = MakeZone({2, 1, 0}, {4, 2});
  for (int i = 0; i < 50; ++i) {
    const engine::Vec3 p = zone->SpawnPoint(0.5f);
    EXPECT_GE(p.x, 2 - 2 + 0.5f);
    EXPECT_LE(p.x, 2 + 2 - 0.5f);
    EXPECT_GE(p.y, 1 - 1 + 0.5f);
    EXPECT_LE(p.y, 1 + 1 - 0.5f);
    EXPECT_EQ(p.z, 0);
  }
  // One draw of x and one of y, nothing more.
  engine::Random::Seed(5);
  const engine::Vec3 p = zone->SpawnPoint(0.5f);
  engine::Random::Seed(5);
  const float x = engine::Random::Range(-1.5f, 1.5f);
  const float y = engine::Random::Range(-0.5f, 0.5f);
  EXPECT_EQ(p, engine::Vec3(x + 2, y + 1, 0));
}

TEST_F(SpawnZoneTest, TouchingABoundingBoxCountsAsTaken) {
  SpawnZone* zone = MakeZone({0, 0, 0}, {10, 10});
  MakeBlock({0, 0, 0}, {2, 2});  // box -1 ... 1
  struct Case {
    engine::Vec3 at;
    float radius;
    bool free;
  };
  // IsSpawnOverlap returns true for a free spot. At x 1.5 a radius of 0.5 reaches exactly 1.0, the
  // block's edge, and is taken; 0.49 stops at 1.01. The last row touches only at the corner, where
  // a circle would miss.
  for (const Case& c : {Case{{1.5f, 0, 0}, 0.5f, false}, Case{{1.5f, 0, 0}, 0.49f, true},
                        Case{{0, -1.25f, 0}, 0.25f, false}, Case{{1.6f, 1.6f, 0}, 0.5f, true},
                        Case{{1.5f, 1.5f, 0}, 0.5f, false}}) {
    EXPECT_EQ(zone->IsSpawnOverlap(c.at, c.radius), c.free) << c.at.x << "," << c.at.y;
  }
}

TEST_F(SpawnZoneTest, OnlyTheBoxTestDecidesNotTheQueryCircle) {
  SpawnZone* zone = MakeZone({0, 0, 0}, {8, 6});  // query radius 5
  MakeBlock({3, 0, 0}, {0.5f, 0.5f});
  // The block spans x 2.75 to 3.25: inside the query circle, yet clear of the object's box of -0.5
  // to 0.5.
  EXPECT_TRUE(zone->IsSpawnOverlap({0, 0, 0}, 0.5f));
  // A collider on layer 4 is left out of the query: the mask is the complement of 16.
  MakeBlock({0, 0, 0}, {1, 1}, 4);
  EXPECT_TRUE(zone->IsSpawnOverlap({0, 0, 0}, 0.5f));
  MakeBlock({0, 0, 0}, {1, 1}, 8);
  EXPECT_FALSE(zone->IsSpawnOverlap({0, 0, 0}, 0.5f));
}

TEST_F(SpawnZoneTest, ACoveredZoneGivesZeroAfterExactlyFiftyDraws) {
  SpawnZone* zone = MakeZone({0, 0, 0}, {4, 4});
  MakeBlock({0, 0, 0}, {4, 4});
  engine::Random::Seed(9);
  EXPECT_EQ(zone->SpawnPoint(0.3f), engine::Vec3(0, 0, 0));
  const std::uint32_t after = engine::Random::NextU32();
  engine::Random::Seed(9);
  // Each attempt costs two draws, x and y, so the generators agree afterwards only if all the
  // attempts were made.
  for (int i = 0; i < 2 * SpawnZone::kMaxAttempts; ++i) engine::Random::Range(0.0f, 1.0f);
  EXPECT_EQ(engine::Random::NextU32(), after);
}

TEST_F(SpawnZoneTest, AZoneNarrowerThanTheObjectStillDrawsBetweenTheBounds) {
  SpawnZone* zone = MakeZone({0, 0, 0}, {1, 1});
  // The bounds cross over here: the lower is -0.5 + 2 = 1.5 and the upper 0.5 - 2 = -1.5.
  const engine::Vec3 p = zone->SpawnPoint(2);
  EXPECT_LE(std::abs(p.x), 1.5f);
  EXPECT_LE(std::abs(p.y), 1.5f);
}

}  // namespace
}  // namespace game::testing
