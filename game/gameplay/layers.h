#pragma once

namespace game {

/// The physics layer of goods and mice: what the claw grabs and what spawn zones keep apart.
inline constexpr int kGoodsLayer = 8;
inline constexpr char kGoodsLayerName[] = "Goods";

/// Names the game's physics layers. The app calls it before any scene is built; tests that
/// build goods without the app call it the same way. Calling it again does nothing.
void RegisterLayers();

}  // namespace game
