#pragma once

#include <cstddef>

namespace engine {

/// Has SDL take each block of at least kLargeSdlBlock bytes (pictures, textures, the screen,
/// the software renderer's scratch surfaces) from whole 2 MiB pages of its own, until
/// StopLargePagesForNewSdlBlocks: the system then maps such a block in a few faults instead of
/// one per 4 KiB page, which on first use cost more than filling the pixels (a 2400x1340
/// backdrop took 3,000 faults). Blocks start a little apart within their first page, in turns,
/// so that pictures drawn onto one another do not share cache places row for row. Smaller
/// blocks, and every block SDL took before, stay with SDL's own allocator. Safe to call more
/// than once and at any time: a block is given back to the allocator that made it.
void UseLargePagesForSdlBlocks();

/// New blocks take ordinary pages again; those in large pages stay. For the end of a start-up
/// (the runners call it once the first frame is drawn): the copies the software renderer keeps
/// of pictures at their drawn size, made from the second frame on, drew a level-30 frame 6%
/// slower from large pages, run after run.
void StopLargePagesForNewSdlBlocks();

inline constexpr std::size_t kLargeSdlBlock = std::size_t{2} << 20;

/// Whether `block` (from SDL_malloc) lies in such pages: for tests.
bool IsLargeSdlBlock(const void* block);

}  // namespace engine
