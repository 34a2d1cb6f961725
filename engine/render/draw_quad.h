#pragma once

#include <SDL.h>

#include "engine/math.h"
#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace engine {

/// Draws `sprite` (whose image is `texture`) placed by its pivot under the world map
/// `local_to_world`, tinted by `tint`. Rotations, scales and mirrors go through SDL's
/// filtered copy (on the software renderer from a copy kept at the drawn size, which it would
/// otherwise scale to first); a skewed map falls back to a textured quad.
void DrawSpriteQuad(const RenderContext& context, const Sprite& sprite, SDL_Texture* texture,
                    const Affine2& local_to_world, Color tint);

/// The output pixels (from the viewport's corner) that DrawSpriteQuad with the same arguments
/// would set this frame whatever was drawn there before: an opaque picture drawn upright from
/// its kept copy. An empty rectangle when it blends, or it is not known.
SDL_Rect SpriteQuadOpaqueCover(const RenderContext& context, const Sprite& sprite,
                               const Affine2& local_to_world, Color tint);

/// Draws `sprite` laid out by `layout` with its top-left corner on output pixel (x, y), tinted
/// by `color`, from the copy `textures` keeps at that size (opaque copies are copied, not
/// blended). False, having drawn nothing, when there is no such copy (yet): draw it from the
/// full texture then.
bool DrawPrescaled(SDL_Renderer* renderer, TextureCache& textures, const Sprite& sprite,
                   TextureCache::Look look, const TextureCache::Layout& layout, int x, int y,
                   SDL_Color color);

/// Draws all of `src` onto `dst` (logical pixels) from a copy kept at the size of the output
/// pixels `dst` covers, so the picture lands where a direct copy would. True when that is done
/// or nothing shows; false when there is no such copy (yet): draw it from the full texture then.
bool DrawWholePrescaled(SDL_Renderer* renderer, TextureCache& textures, const Sprite& sprite,
                        TextureCache::Look look, const SDL_Rect& src, const SDL_FRect& dst,
                        SDL_Color color);

}  // namespace engine
