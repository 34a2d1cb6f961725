#pragma once

#include <SDL.h>

namespace engine {

/// Tells the engine that `renderer` is SDL's software renderer drawing into `target`, which
/// lets it draw some things into the picture itself, to the same bits SDL would draw, where
/// SDL's way is slow. nullptr forgets it (call before destroying either). One renderer at a
/// time: the process has one screen.
void SetSoftwareTarget(SDL_Renderer* renderer, SDL_Surface* target);

/// Fills `rect` (logical pixels) with `color` blended over what is drawn, exactly as
/// SDL_RenderFillRectF with SDL_BLENDMODE_BLEND does, but straight into the renderer's target:
/// SDL blends a fill into an RGBA picture one pixel at a time through a general loop that
/// reads each channel by its mask (3 ms for the whole screen). Leaves the renderer's draw
/// colour and blend mode as that call would. False, having drawn nothing, when the renderer's
/// target is not known or the renderer maps logical pixels other than one to one (scaled, a
/// moved viewport, a clip, a target texture): SDL_RenderFillRectF is then the way.
bool BlendFillOnTarget(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color color);

}  // namespace engine
