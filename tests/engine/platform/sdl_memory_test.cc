// SDL's large blocks in large pages: each block goes back to the allocator that made it, and
// keeps its bytes through every resize.
#include "engine/platform/sdl_memory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Fills `bytes` of `block` with a pattern that tells each position from its neighbours.
void Fill(void* block, std::size_t bytes) {
  auto* p = static_cast<unsigned char*>(block);
  // The pattern is the low byte of the sum. The term i * 7 alone repeats every 256 bytes, so i /
  // 251 shifts it slowly: byte 0 is 0, while byte 256 is 1792 + 1, which is stored as 1. Data
  // moved by 256 bytes therefore shows.
  for (std::size_t i = 0; i < bytes; ++i) p[i] = static_cast<unsigned char>(i * 7 + i / 251);
}
// The pattern depends only on the index, not on the block's length, so a prefix of a resized block
// can be checked against a fresh fill of that shorter length.
bool Holds(const void* block, std::size_t bytes) {
  std::vector<unsigned char> expected(bytes);
  Fill(expected.data(), bytes);
  return std::memcmp(block, expected.data(), bytes) == 0;
}

TEST(SdlMemoryTest, BlocksFromBeforeGoBackToTheAllocatorThatMadeThem) {
  SDL_malloc_func now = nullptr, original = nullptr;
  SDL_GetMemoryFunctions(&now, nullptr, nullptr, nullptr);
  SDL_GetOriginalMemoryFunctions(&original, nullptr, nullptr, nullptr);
  // The switch holds for the whole process, and this test needs blocks made before it, so it can
  // only run while SDL still has its original functions.
  if (now != original) GTEST_SKIP() << "another test in this process switched first";
  void* small = SDL_malloc(64);
  void* large = SDL_malloc(3 * kLargeSdlBlock);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  UseLargePagesForSdlBlocks();
  EXPECT_FALSE(IsLargeSdlBlock(large));
  Fill(large, 3 * kLargeSdlBlock);
  // Big enough for large pages by size, yet made before the switch: the resize has to go by where
  // the block came from. Only the first three quarters were filled, so only those are compared.
  void* grown = SDL_realloc(large, 4 * kLargeSdlBlock);
  ASSERT_NE(grown, nullptr);
  EXPECT_TRUE(Holds(grown, 3 * kLargeSdlBlock));
  SDL_free(grown);
  SDL_free(small);
}

TEST(SdlMemoryTest, OnlyLargeBlocksTakeLargePages) {
  UseLargePagesForSdlBlocks();
  // One byte below the threshold and exactly on it pin down the comparison as "at least"; the odd
  // 5 bytes check a size that is no round multiple.
  for (const std::size_t bytes :
       {std::size_t{1}, kLargeSdlBlock - 1, kLargeSdlBlock, 3 * kLargeSdlBlock + 5}) {
    SCOPED_TRACE(bytes);
    void* block = SDL_malloc(bytes);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(IsLargeSdlBlock(block), bytes >= kLargeSdlBlock);
    Fill(block, bytes);
    EXPECT_TRUE(Holds(block, bytes));
    SDL_free(block);
    EXPECT_FALSE(IsLargeSdlBlock(block)) << "forgotten once freed";
  }
}

TEST(SdlMemoryTest, AfterTheStartUpNewBlocksTakeOrdinaryPagesTillTheNext) {
  UseLargePagesForSdlBlocks();
  void* early = SDL_malloc(kLargeSdlBlock);
  // Stopping affects new blocks only: the early one must still be recognised, or its free would go
  // to the wrong allocator.
  StopLargePagesForNewSdlBlocks();
  void* later = SDL_malloc(kLargeSdlBlock);
  void* cleared = SDL_calloc(kLargeSdlBlock, 1);
  EXPECT_TRUE(IsLargeSdlBlock(early)) << "kept";
  EXPECT_FALSE(IsLargeSdlBlock(later));
  EXPECT_FALSE(IsLargeSdlBlock(cleared));
  UseLargePagesForSdlBlocks();
  void* again = SDL_malloc(kLargeSdlBlock);
  EXPECT_TRUE(IsLargeSdlBlock(again));
  for (void* block : {early, later, cleared, again}) SDL_free(block);
}

TEST(SdlMemoryTest, ALargeClearedBlockIsZero) {
  UseLargePagesForSdlBlocks();
  // The division loses at most 3 bytes and the 3 extra items add 12, so count * 4 is always above
  // the threshold while count alone is not: the product has to decide.
  const std::size_t count = kLargeSdlBlock / 4 + 3;
  auto* block = static_cast<unsigned char*>(SDL_calloc(count, 4));
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(IsLargeSdlBlock(block));
  const std::vector<unsigned char> zero(count * 4, 0);
  EXPECT_EQ(std::memcmp(block, zero.data(), zero.size()), 0);
  SDL_free(block);
}

TEST(SdlMemoryTest, ResizingKeepsTheBytesAcrossBothAllocators) {
  UseLargePagesForSdlBlocks();
  struct Case {
    std::size_t from, to;
    bool large_after;
  };
  const Case cases[] = {
      {2 * kLargeSdlBlock, 5 * kLargeSdlBlock, true},      // grows in large pages
      {5 * kLargeSdlBlock, 2 * kLargeSdlBlock + 1, true},  // shrinks within them
      {3 * kLargeSdlBlock, 1000, false},                   // back to the small allocator
      {1000, 3 * kLargeSdlBlock, false},                   // a small block stays with its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
    void* block = SDL_malloc(c.from);
    ASSERT_NE(block, nullptr);
    Fill(block, c.from);
    void* resized = SDL_realloc(block, c.to);
    ASSERT_NE(resized, nullptr);
    EXPECT_EQ(IsLargeSdlBlock(resized), c.large_after);
    // Growing leaves the added bytes unspecified, so only the length common to both sizes is
    // compared.
    EXPECT_TRUE(Holds(resized, std::min(c.from, c.to)));
    SDL_free(resized);
  }
}

// Pictures blended onto one another row by row evict each other from the cache when they all
// start at the same offset within a page.
TEST(SdlMemoryTest, LargeBlocksMadeInTurnStartAtDifferentPlacesInAPage) {
  UseLargePagesForSdlBlocks();
  // All four stay allocated until the end, since a freed block's address could be handed out again
  // and repeat an offset.
  std::vector<void*> blocks;
  std::vector<std::uintptr_t> offsets;
  for (int i = 0; i < 4; ++i) {
    blocks.push_back(SDL_malloc(kLargeSdlBlock));
    ASSERT_NE(blocks.back(), nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back()) % 64, 0u) << "on a cache line";
    offsets.push_back(reinterpret_cast<std::uintptr_t>(blocks.back()) % 4096);
  }
  // std::unique only finds equal neighbours, hence the sort; it returns the end when no offset
  // repeats.
  std::sort(offsets.begin(), offsets.end());
  EXPECT_EQ(std::unique(offsets.begin(), offsets.end()), offsets.end());
  for (void* block : blocks) SDL_free(block);
}

TEST(SdlMemoryTest, SurfacesOfEverySizeKeepTheirPixels) {
  UseLargePagesForSdlBlocks();
  for (const int side : {4, 1000, 2400}) {
    SCOPED_TRACE(side);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    // At 4 bytes a pixel the rows have no padding, so the whole buffer can be filled and compared:
    // side 4 gives 16 * 4 = 64 bytes, side 2400 gives 23,040,000.
    const std::size_t bytes = static_cast<std::size_t>(surface->pitch) * side;
    const std::vector<unsigned char> zero(bytes, 0);
    EXPECT_EQ(std::memcmp(surface->pixels, zero.data(), bytes), 0) << "cleared";
    Fill(surface->pixels, bytes);
    SDL_Surface* copy = SDL_DuplicateSurface(surface);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(Holds(copy->pixels, bytes));
    SDL_FreeSurface(copy);
    SDL_FreeSurface(surface);
  }
}

}  // namespace
}  // namespace engine
