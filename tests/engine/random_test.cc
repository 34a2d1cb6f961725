/*
 * Checks the static Random generator: repeatable sequences, range bounds and evenness. The
 * generator's state is shared by the whole process, so each test seeds it first and does not
 * depend on which tests ran before.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, SameSeedSameSequenceAndTheSequenceIsPinned) {
  Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) first.push_back(Random::Range(0, 1000));
  Random::Seed(42);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);
  // The draws are our own arithmetic, so they are the same on every machine: pin them.
  Random::Seed(42);
  EXPECT_EQ(Random::NextU32(), 1776835114u);
}

TEST(RandomTest, IntegerRangesExcludeTheUpperBoundAndReachEveryOtherValue) {
  struct Case {
    // Columns are the two arguments, then the lowest and highest value expected. An empty range
    // gives its first argument; a reversed one still excludes the second, so (5, 2) yields 3, 4 or
    // 5.
    int a, b, lo, hi;
  } cases[] = {{0, 5, 0, 4}, {-3, 3, -3, 2}, {7, 8, 7, 7}, {5, 5, 5, 5}, {5, 2, 3, 5}};
  Random::Seed(7);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = Random::Range(c.a, c.b);
      ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
      ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
      seen.insert(v);
    }
    // 2000 draws over at most six values make a missed one practically impossible.
    EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1) << c.a << ".." << c.b;
  }
  // The widest span does not overflow.
  for (int i = 0; i < 100; ++i) {
    // This span is 2^32 - 1, too large for an int.
    const int v = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST(RandomTest, FloatRangesStayWithinBothBounds) {
  Random::Seed(9);
  float lo = 10, hi = -10;
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::Range(-1.5f, 2.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -1.49f);
  EXPECT_GT(hi, 2.49f);
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, IntegerDrawsAreUniform) {
  Random::Seed(1234);
  int counts[6] = {};
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(0, 6)];
  // 10000 hits are expected per value with a standard deviation of about 91, so 500 leaves ample
  // room.
  for (int count : counts) EXPECT_NEAR(count, kDraws / 6, 500);
}

}  // namespace
}  // namespace engine
