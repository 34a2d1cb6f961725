#pragma once

namespace engine {
class PhysicsSystem;
}

namespace game {

/// The physics layer of the goods lying still on the field.
inline constexpr int kGoodsLayer = 8;
inline constexpr char kGoodsLayerName[] = "Goods";
/// The layer of the mice: they run and turn at any goods or mouse they touch.
inline constexpr int kMonstersLayer = 9;
inline constexpr char kMonstersLayerName[] = "Monsters";

/// Names the game's physics layers. The app calls it before any scene is built; tests that
/// build goods without the app call it the same way. Calling it again does nothing.
void RegisterLayers();

/// The game's layer matrix: two resting goods have nothing to tell each other, so the physics
/// does not pair them; a mouse still meets goods, mice and the claw, and goods the claw and
/// the bomb.
void SetLayerCollisions(engine::PhysicsSystem& physics);

}  // namespace game
