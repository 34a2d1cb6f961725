/*
 * Checks the geometry behind 2D colliders: world bounds under scaling, mirroring, turning and
 * parenting, the hull functions that make point sets convex and limit their size, and the state
 * dump. The bounds cases share one parameterised test, each supplying a function that builds its
 * collider and the box expected from it. Polygon paths link the two halves, since a collider keeps
 * a path as given but turns it into a convex piece for its shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/physics/convex_hull.h"
#include "tests/engine/physics/physics_test_world.h"

namespace engine::testing {
namespace {

struct BoundsCase {
  // Also serves as the suffix of the generated test's name, so it must be unique in the suite and
  // contain only characters that are valid there.
  const char* name;
  // Builds the collider on `object` (at the origin, child of `parent`) and sets transforms.
  std::function<void(GameObject& parent, GameObject& object)> build;
  Vec2 min;
  Vec2 max;
  friend void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }
};

class ColliderBoundsTest : public PhysicsWorldTest,
                           public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ColliderBoundsTest, WorldBoxFollowsTheTransform) {
  GameObject* parent = Make("Parent", {0, 0, 0});
  GameObject* object = world_.CreateObject("Object", parent);
  GetParam().build(*parent, *object);
  // Read before any step, so the bounds have to reflect transforms that the build function set
  // after adding the collider.
  const Bounds b = object->GetComponent<Collider2D>()->bounds();
  EXPECT_NEAR(b.min().x, GetParam().min.x, 1e-5);
  EXPECT_NEAR(b.min().y, GetParam().min.y, 1e-5);
  EXPECT_NEAR(b.max().x, GetParam().max.x, 1e-5);
  EXPECT_NEAR(b.max().y, GetParam().max.y, 1e-5);
  // Stepping the world leaves the bounds alone.
  Steps(1);
  EXPECT_NEAR(object->GetComponent<Collider2D>()->bounds().center.x, b.center.x, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, ColliderBoundsTest,
    ::testing::Values(
        // Box x in [0, 2], y in [-0.5, 0.5]; mirrored and doubled in x: x in [-4, 0]; turned a
        // quarter: x in [-0.5, 0.5], y in [-4, 0]; moved by (5, 5).
        BoundsCase{"MirroredScaledTurnedBox",
                   [](GameObject&, GameObject& o) {
                     auto* box = o.AddComponent<BoxCollider2D>();
                     box->set_size({2, 1});
                     box->set_offset({1, 0});
                     // Scale applies first, then rotation, then position. The zero z scale has no
                     // effect on the box, whose extent lies in x and y.
                     o.transform().SetLocalScale({-2, 1, 0});
                     o.transform().SetLocalRotation(90);
                     o.transform().SetLocalPosition({5, 5, 0});
                   },
                   {4.5f, 1},
                   {5.5f, 5}},
        // Circle of radius 0.5 at offset (1, 0), scale (-3, 2): centre (-3, 0), radius 1.5.
        BoundsCase{"MirroredCircle",
                   [](GameObject&, GameObject& o) {
                     // The larger absolute scale sets the radius: 0.5 times 3 is 1.5, so the
                     // circle reaches 1.5 in y as well, although the y scale is 2. The offset is
                     // mirrored to x = -3.
                     o.AddComponent<CircleCollider2D>()->set_offset({1, 0});
                     o.transform().SetLocalScale({-3, 2, 1});
                   },
                   {-4.5f, -1.5f},
                   {-1.5f, 1.5f}},
        BoundsCase{"ChildOfScaledParent",
                   [](GameObject& parent, GameObject& o) {
                     // The parent's scale acts on the child's position and size alike: the centre
                     // moves from x = 1 to 2 and the unit box becomes 2 wide, so x runs from 1 to
                     // 3.
                     parent.transform().SetLocalScale({2, 2, 1});
                     o.transform().SetLocalPosition({1, 0, 0});
                     o.AddComponent<BoxCollider2D>();
                   },
                   {1, -1},
                   {3, 1}},
        // A concave star of ten points: the kept piece keeps the star's extent.
        BoundsCase{"ConcaveStarPath",
                   [](GameObject&, GameObject& o) {
                     std::vector<Vec2> star;
                     for (int i = 0; i < 10; ++i) {
                       // Even points are tips at radius 2 and odd ones are notches at 0.8. The
                       // tips at 144 and 216 degrees set the left edge at about -1.618, and those
                       // at 72 and 288 set the top and bottom at about 1.902 and -1.902.
                       const float r = i % 2 == 0 ? 2.0f : 0.8f;
                       const float a = static_cast<float>(i) * 36 * kDegToRad;
                       star.push_back({r * std::cos(a), r * std::sin(a)});
                     }
                     o.AddComponent<PolygonCollider2D>()->SetPath(0, star);
                   },
                   {-2 * std::cos(36 * kDegToRad), -2 * std::sin(72 * kDegToRad)},
                   {2, 2 * std::sin(72 * kDegToRad)}},
        // Two paths: the box around both.
        BoundsCase{"TwoPaths",
                   [](GameObject&, GameObject& o) {
                     auto* polygon = o.AddComponent<PolygonCollider2D>();
                     // Path 1 is set while path 0 does not exist yet, so paths may be filled in
                     // any order.
                     polygon->SetPath(1, {{2, 2}, {3, 2}, {3, 3}});
                     polygon->SetPath(0, {{-1, 0}, {0, 0}, {0, 1}});
                   },
                   {-1, 0},
                   {3, 3}},
        BoundsCase{"ZeroScaleX",
                   [](GameObject&, GameObject& o) {
                     o.AddComponent<BoxCollider2D>();
                     // A zero scale flattens the box to a line at x = 2, which still has bounds
                     // with its full height.
                     o.transform().SetLocalScale({0, 1, 0});
                     o.transform().SetLocalPosition({2, 0, 0});
                   },
                   {2, -0.5f},
                   {2, 0.5f}},
        BoundsCase{"EmptyPolygon",
                   [](GameObject&, GameObject& o) {
                     // With no path there is nothing to enclose, and the bounds shrink to the
                     // object's position.
                     o.AddComponent<PolygonCollider2D>();
                     o.transform().SetLocalPosition({1, 2, 0});
                   },
                   {1, 2},
                   {1, 2}}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

// Takes the cross product of each pair of neighbouring edges, wrapping round at the end, and
// requires every one to be positive. Three points in a line give 0 and fail, as do clockwise
// polygons and lists of one or two points; an empty list passes.
bool ConvexCounterClockwise(const std::vector<Vec2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0) return false;
  }
  return true;
}

TEST(ConvexHullTest, ManyPointsReduceToEightKeepingExtentAndMostArea) {
  // A 40-gon with interior points and duplicates.
  std::vector<Vec2> points;
  for (int i = 0; i < 40; ++i) {
    const float a = static_cast<float>(i) * 9 * kDegToRad;
    points.push_back({3 + 2 * std::cos(a), -1 + 2 * std::sin(a)});
    // An inner ring of radius 1 that the hull must drop. With the repeated first point dropped
    // too, just the 40 outer points remain.
    points.push_back({3 + std::cos(a), -1 + std::sin(a)});
  }
  points.push_back(points.front());
  const std::vector<Vec2> hull = ConvexHull(points);
  ASSERT_EQ(hull.size(), 40u);
  const std::vector<Vec2> reduced = ReduceConvexPolygon(hull, kMaxPolygonVertices);
  ASSERT_EQ(reduced.size(), 8u);
  EXPECT_TRUE(ConvexCounterClockwise(reduced));
  float min_x = 1e9f, max_x = -1e9f, min_y = 1e9f, max_y = -1e9f;
  for (const Vec2 p : reduced) {
    min_x = std::min(min_x, p.x);
    max_x = std::max(max_x, p.x);
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  // The circle has centre (3, -1) and radius 2, and the points at 0, 90, 180 and 270 degrees lie
  // exactly on its extremes. The reduction has to keep those four for the extent to survive.
  EXPECT_NEAR(min_x, 1, 1e-5);
  EXPECT_NEAR(max_x, 5, 1e-5);
  EXPECT_NEAR(min_y, -3, 1e-5);
  EXPECT_NEAR(max_y, 1, 1e-5);
  // A regular octagon keeps 90% of a circle; the reduction must come close to that.
  EXPECT_GT(SignedArea(reduced), 0.88f * SignedArea(hull));
}

TEST(ConvexHullTest, DegenerateInputs) {
  EXPECT_TRUE(ConvexHull({}).empty());
  EXPECT_EQ(ConvexHull({{1, 1}, {1, 1}}).size(), 1u);
  // Collinear points keep their two ends.
  const std::vector<Vec2> line = ConvexHull({{0, 0}, {2, 2}, {1, 1}, {3, 3}});
  ASSERT_EQ(line.size(), 2u);
  // The inputs are not in order along the line, and the result starts at the end with the smaller
  // coordinates.
  EXPECT_EQ(line[0], (Vec2{0, 0}));
  EXPECT_EQ(line[1], (Vec2{3, 3}));
  // A square with a point on an edge: four corners.
  EXPECT_EQ(ConvexHull({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}).size(), 4u);
}

TEST_F(PhysicsWorldTest, PolygonPathsAreKeptAsGivenAndMadeConvex) {
  auto* polygon = Make("P", {0, 0, 0})->AddComponent<PolygonCollider2D>();
  EXPECT_EQ(polygon->pathCount(), 0);
  const std::vector<Vec2> concave{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  // Setting index 2 on an empty collider grows the path count to 3 and leaves paths 0 and 1 empty.
  polygon->SetPath(2, concave);
  EXPECT_EQ(polygon->pathCount(), 3);
  EXPECT_EQ(polygon->GetPath(2), concave);
  EXPECT_TRUE(polygon->GetPath(0).empty());
  const std::vector<ColliderShape> shapes = polygon->LocalShapes();
  ASSERT_EQ(shapes.size(), 1u);            // the two empty paths make no piece
  EXPECT_EQ(shapes[0].points.size(), 4u);  // the notch at (2, 1) is filled in
  EXPECT_TRUE(ConvexCounterClockwise(shapes[0].points));

  LogCapture log;
  // A negative index is reported as an error and leaves the existing paths alone.
  polygon->SetPath(-1, concave);
  EXPECT_TRUE(log.Contains(LogLevel::kError, "negative"));
  EXPECT_EQ(polygon->pathCount(), 3);
  // Shrinking the count to 1 discards path 2, the only one with points, so no shapes remain.
  polygon->set_pathCount(1);
  EXPECT_TRUE(polygon->LocalShapes().empty());
}

TEST_F(PhysicsWorldTest, DumpShowsTriggerAndBounds) {
  GameObject* object = Make("Box", {1, 2, 0});
  auto* box = object->AddComponent<BoxCollider2D>();
  box->set_size({2, 4});
  box->set_isTrigger(true);
  nlohmann::ordered_json out;
  box->DumpState(out);
  // A 2 by 4 box centred on (1, 2) spans 0 to 2 in x and 0 to 4 in y, listed as the minimum corner
  // and then the maximum. The ordered JSON type keeps insertion order, so the keys can be compared
  // as text.
  EXPECT_EQ(out.dump(), R"({"trigger":true,"bounds":[0.0,0.0,2.0,4.0]})");
}

}  // namespace
}  // namespace engine::testing
