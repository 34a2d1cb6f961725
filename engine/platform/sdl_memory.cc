#include "engine/platform/sdl_memory.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <type_traits>

namespace engine {
namespace {

// The size of a large page on x86-64 and arm64; a block is mapped in whole ones, aligned.
constexpr std::size_t kLargePage = kLargeSdlBlock;
constexpr int kMaxBlocks = 4096;
// Blocks start this far apart past their first large page, in turns: pictures drawn onto one
// another row by row would otherwise all sit at the same place in the cache and evict each other.
constexpr std::size_t kStagger = 4096 + 64;
constexpr std::size_t kStaggers = 16;

struct Block {
  void* start;         // what SDL was given
  void* mapping;       // the pages, from a large page on
  std::size_t bytes;   // usable from `start`
  std::size_t mapped;  // from `mapping`
};

// The large blocks alive now. Trivially destructible, so SDL may still free into it while
// the process exits.
struct LiveBlocks {
  std::mutex mutex;
  Block blocks[kMaxBlocks] = {};
  int count = 0;
  unsigned turn = 0;
};
static_assert(std::is_trivially_destructible_v<LiveBlocks>);
constinit LiveBlocks live;

struct Allocator {
  SDL_malloc_func malloc = nullptr;
  SDL_calloc_func calloc = nullptr;
  SDL_realloc_func realloc = nullptr;
  SDL_free_func free = nullptr;
};
constinit Allocator original;
std::atomic<bool> taking{true};

// The large block starting at `block` (its bytes 0 when it is not one); `remove` forgets it.
Block Find(const void* block, bool remove) {
  // Large blocks start on a cache line a few staggers past a large page; the original
  // allocator's blocks seldom do, and need no lock.
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  if (block == nullptr || address % 64 != 0 || address % kLargePage >= kStagger * kStaggers) {
    return {};
  }
  std::lock_guard lock(live.mutex);
  for (int i = 0; i < live.count; ++i) {
    if (live.blocks[i].start != block) continue;
    const Block found = live.blocks[i];
    if (remove) live.blocks[i] = live.blocks[--live.count];
    return found;
  }
  return {};
}

// Zeroed pages for `size` bytes, or nullptr to use the original allocator.
void* MapLarge(std::size_t size) {
  if (size > SIZE_MAX / 2) return nullptr;
  unsigned turn = 0;
  {
    std::lock_guard lock(live.mutex);
    turn = live.turn++ % kStaggers;
  }
  const std::size_t offset = turn * kStagger;
  const std::size_t bytes = (offset + size + kLargePage - 1) / kLargePage * kLargePage;
  // A page more than needed, so that an aligned start lies inside; the ends go back.
  void* mapped = ::mmap(nullptr, bytes + kLargePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto base = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (base + kLargePage - 1) / kLargePage * kLargePage;
  if (aligned > base) ::munmap(mapped, aligned - base);
  ::munmap(reinterpret_cast<void*>(aligned + bytes), base + kLargePage - aligned);
  void* mapping = reinterpret_cast<void*>(aligned);
  // Only a hint: without large pages the block is plain pages, as before.
  ::madvise(mapping, bytes, MADV_HUGEPAGE);
  void* block = reinterpret_cast<void*>(aligned + offset);
  {
    std::lock_guard lock(live.mutex);
    if (live.count < kMaxBlocks) {
      live.blocks[live.count++] = {block, mapping, bytes - offset, bytes};
      return block;
    }
  }
  ::munmap(mapping, bytes);
  return nullptr;
}

void* SDLCALL Malloc(std::size_t size) {
  if (size >= kLargeSdlBlock && taking.load(std::memory_order_relaxed)) {
    if (void* block = MapLarge(size)) return block;
  }
  return original.malloc(size);
}

void* SDLCALL Calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count >= kLargeSdlBlock / size && count <= SIZE_MAX / size &&
      taking.load(std::memory_order_relaxed)) {
    if (void* block = MapLarge(count * size)) return block;  // fresh pages are zero
  }
  return original.calloc(count, size);
}

void SDLCALL Free(void* block) {
  if (const Block large = Find(block, /*remove=*/true); large.bytes != 0) {
    ::munmap(large.mapping, large.mapped);
    return;
  }
  original.free(block);
}

void* SDLCALL Realloc(void* block, std::size_t size) {
  const std::size_t bytes = Find(block, /*remove=*/false).bytes;
  // A block of the original allocator stays with it, which knows its size.
  if (bytes == 0) return original.realloc(block, size);
  if (size <= bytes && size >= kLargeSdlBlock) return block;
  void* moved = Malloc(std::max<std::size_t>(size, 1));
  if (moved == nullptr) return nullptr;
  std::memcpy(moved, block, std::min(size, bytes));
  Free(block);
  return moved;
}

}  // namespace

void UseLargePagesForSdlBlocks() {
  static std::once_flag once;
  std::call_once(once, [] {
    SDL_GetMemoryFunctions(&original.malloc, &original.calloc, &original.realloc, &original.free);
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
  });
  taking.store(true, std::memory_order_relaxed);
}

void StopLargePagesForNewSdlBlocks() { taking.store(false, std::memory_order_relaxed); }

bool IsLargeSdlBlock(const void* block) { return Find(block, /*remove=*/false).bytes != 0; }

}  // namespace engine
