#include "engine/platform/sdl_memory.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <type_traits>

namespace engine {
namespace {

// The size of a large page on x86-64 and arm64; a block is mapped in whole ones, aligned.
constexpr std::size_t kLargePage = kLargeSdlBlock;
constexpr int kMaxBlocks = 4096;

struct Block {
  void* start;
  std::size_t bytes;
};

// The large blocks alive now. Trivially destructible, so SDL may still free into it while
// the process exits.
struct LiveBlocks {
  std::mutex mutex;
  Block blocks[kMaxBlocks] = {};
  int count = 0;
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

// The bytes of the large block starting at `block`, 0 when it is not one; `remove` forgets it.
std::size_t Find(const void* block, bool remove) {
  // Large blocks start on a large page; the allocator's own blocks almost never do.
  if (block == nullptr || reinterpret_cast<std::uintptr_t>(block) % kLargePage != 0) return 0;
  std::lock_guard lock(live.mutex);
  for (int i = 0; i < live.count; ++i) {
    if (live.blocks[i].start != block) continue;
    const std::size_t bytes = live.blocks[i].bytes;
    if (remove) live.blocks[i] = live.blocks[--live.count];
    return bytes;
  }
  return 0;
}

// Zeroed pages for `size` bytes, or nullptr to use the original allocator.
void* MapLarge(std::size_t size) {
  if (size > SIZE_MAX - 2 * kLargePage) return nullptr;
  const std::size_t bytes = (size + kLargePage - 1) / kLargePage * kLargePage;
  // A page more than needed, so that an aligned start lies inside; the ends go back.
  void* mapped = ::mmap(nullptr, bytes + kLargePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto base = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t start = (base + kLargePage - 1) / kLargePage * kLargePage;
  if (start > base) ::munmap(mapped, start - base);
  ::munmap(reinterpret_cast<void*>(start + bytes), base + kLargePage - start);
  void* block = reinterpret_cast<void*>(start);
  // Only a hint: without large pages the block is plain pages, as before.
  ::madvise(block, bytes, MADV_HUGEPAGE);
  {
    std::lock_guard lock(live.mutex);
    if (live.count < kMaxBlocks) {
      live.blocks[live.count++] = {block, bytes};
      return block;
    }
  }
  ::munmap(block, bytes);
  return nullptr;
}

void* SDLCALL Malloc(std::size_t size) {
  if (size >= kLargeSdlBlock) {
    if (void* block = MapLarge(size)) return block;
  }
  return original.malloc(size);
}

void* SDLCALL Calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count >= kLargeSdlBlock / size && count <= SIZE_MAX / size) {
    if (void* block = MapLarge(count * size)) return block;  // fresh pages are zero
  }
  return original.calloc(count, size);
}

void SDLCALL Free(void* block) {
  if (const std::size_t bytes = Find(block, /*remove=*/true)) {
    ::munmap(block, bytes);
    return;
  }
  original.free(block);
}

void* SDLCALL Realloc(void* block, std::size_t size) {
  const std::size_t bytes = Find(block, /*remove=*/false);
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
}

bool IsLargeSdlBlock(const void* block) { return Find(block, /*remove=*/false) != 0; }

}  // namespace engine
