#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/render/sprite.h"

namespace engine {

/// Outline of the sprite's opaque pixels (alpha above `alpha_threshold`) for a collider
/// path: the convex hull of the pixels' squares, reduced to at most eight vertices while
/// keeping their bounding box, counter-clockwise, in the sprite's local space (world units,
/// pivot at the origin, y up). Empty when the sprite has no surface or no opaque pixel.
/// Reads the surface on the CPU the first time for each sprite and threshold, and keeps the
/// outline with the sprite (it is local: the object's scale applies afterwards).
std::vector<Vec2> OutlineFromSprite(const Sprite& sprite, int alpha_threshold = 32);

}  // namespace engine
