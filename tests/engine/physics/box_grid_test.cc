/*
 * Fills a BoxGrid, queries it and compares the returned indices with a plain scan of the same
 * boxes through Meets. Whole vectors are compared, so Query must give indices in ascending order
 * without duplicates. One output vector serves successive queries, so each call must replace its
 * old contents.
 */
#include "engine/physics/box_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace engine {
namespace {

// Shared edges count as meeting; a NaN corner makes its comparison false, so that box meets
// nothing.
bool Meets(const BoxGrid::Box& box, Vec2 low, Vec2 high) {
  return box.low.x <= high.x && low.x <= box.high.x && box.low.y <= high.y && low.y <= box.high.y;
}

// Against every box tested one by one: small and huge boxes, far-flung ones, points, shared
// edges, a box with an infinite corner and one with a NaN, and queries inside and outside.
TEST(BoxGridTest, FindsWhatTestingEveryBoxFinds) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spot(-10, 10), size(0, 1.5f);
  std::vector<BoxGrid::Box> boxes;
  for (int i = 0; i < 300; ++i) {
    const Vec2 low{spot(random), spot(random)};
    boxes.push_back({low, {low.x + size(random), low.y + size(random)}});
  }
  boxes.push_back({{-1000, -1000}, {1000, 1000}});
  // Index 301: the random boxes take 0 to 299 and the huge one 300.
  boxes.push_back({{5000, 5000}, {5000, 5000}});
  boxes.push_back({{0, 0}, {0, 0}});
  boxes.push_back({{2, 2}, {INFINITY, 3}});
  boxes.push_back({{NAN, 0}, {1, 1}});
  BoxGrid grid;
  grid.Build(boxes);
  std::vector<std::uint32_t> found;
  for (int q = 0; q < 2000; ++q) {
    // Corners reach out to 13, past the 11.5 where random boxes end.
    const Vec2 low{spot(random) * 1.3f, spot(random) * 1.3f};
    const float reach = q % 10 == 0 ? 30 : size(random);
    const Vec2 high{low.x + reach, low.y + reach};
    std::vector<std::uint32_t> expected;
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
      if (Meets(boxes[i], low, high)) expected.push_back(i);
    }
    grid.Query(low, high, found);
    ASSERT_EQ(found, expected) << "query " << q;
  }
  grid.Query({5000, 5000}, {5000, 5000}, found);
  EXPECT_EQ(found, (std::vector<std::uint32_t>{301})) << "the far point box, touched by a point";
}

TEST(BoxGridTest, EmptyAndRebuiltGridsAnswerForTheirOwnBoxes) {
  BoxGrid grid;
  // The stale 99 must vanish even though Build has not run yet.
  std::vector<std::uint32_t> found{99};
  grid.Query({0, 0}, {1, 1}, found);
  EXPECT_TRUE(found.empty());
  grid.Build({{{0, 0}, {1, 1}}});
  grid.Query({0.5f, 0.5f}, {2, 2}, found);
  EXPECT_EQ(found, (std::vector<std::uint32_t>{0}));
  // The matching box now sits at index 1, so an answer of 0 would come from the earlier build.
  grid.Build({{{5, 5}, {6, 6}}, {{0, 0}, {1, 1}}});
  grid.Query({0.5f, 0.5f}, {2, 2}, found);
  EXPECT_EQ(found, (std::vector<std::uint32_t>{1}));
}

}  // namespace
}  // namespace engine
