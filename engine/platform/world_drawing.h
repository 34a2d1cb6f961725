#pragma once

#include "engine/platform/sdl_context.h"
#include "engine/world.h"

namespace engine {

/// Draws a frame of `world` on a black screen: clears the output, then renders the world. The
/// clear is left out when the world's first picture sets every output pixel anyway (a level's
/// opaque backdrop on the software renderer): then it would show nowhere, and clearing a
/// 1280x720 picture costs the software renderer about 0.1 ms.
void ClearAndRender(World& world, const SdlContext& sdl);

}  // namespace engine
