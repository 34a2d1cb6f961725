#pragma once

#include "engine/scene.h"

namespace engine {
class World;
}

namespace game {

/// Sorting orders of a goods object's picture and of its sparkle.
inline constexpr int kGoodsSortingOrder = 10;
inline constexpr int kSparkleSortingOrder = 11;

/// The one template every goods object and mouse is made from: a sprite renderer, a
/// trigger polygon collider (its outline comes with the definition), a hidden "Sparkle"
/// child, and an animator on "State" (1 idle, 2 blink or run, 5 explosion) and "Type" (the
/// GoodsType, which picks the run cycle of each mouse), on the layer "Goods". The pictures
/// come from the world's sprite library.
engine::Prefab GoodsPrefab(engine::World& world);

}  // namespace game
