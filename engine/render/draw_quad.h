#pragma once

#include <SDL.h>

#include "engine/math.h"
#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws `sprite` (whose image is `texture`) placed by its pivot under the world map
/// `local_to_world`, tinted by `tint`. Rotations, scales and mirrors go through SDL's
/// filtered copy; a skewed map falls back to a textured quad.
void DrawSpriteQuad(const RenderContext& context, const Sprite& sprite, SDL_Texture* texture,
                    const Affine2& local_to_world, Color tint);

}  // namespace engine
