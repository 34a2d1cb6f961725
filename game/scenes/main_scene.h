#pragma once

#include <memory>

#include "engine/scene.h"
#include "engine/world.h"
#include "game/data/definitions.h"

namespace game {

/// Paths of the gameplay scene's main objects, for the level controller's wiring, tests and
/// the autoplay tool.
struct MainScenePaths {
  static constexpr const char* kCamera = "Main Camera";
  static constexpr const char* kMiner = "Miner";
  static constexpr const char* kRod = "Rod";
  static constexpr const char* kClaw = "Rod/Claw";
  static constexpr const char* kHookArea = "FieldCanvas/HookArea";
  static constexpr const char* kLevel = "Level";
  static constexpr const char* kPreciousZone = "Field/PreciousZone";
  static constexpr const char* kWholeLevelZone = "Field/WholeLevelZone";
  static constexpr const char* kBombPath = "BombPath";
  static constexpr const char* kBirds = "Birds";
  static constexpr const char* kGameController = "GameController";
  static constexpr const char* kGamePlayController = "GamePlayController";
};

/// Builds the gameplay field into `scene`: camera, background and bottom, the miner on his
/// ledge with the rod, rope and claw, the touch area, the two spawn zones, the spawner with
/// the definitions' lists, the bomb's waypoints, the HUD, the item bar, the birds, the
/// first-time hint, the pause button, the level controller that runs them, and the scene's
/// own pause panel with its GamePlayController (hidden; the pause button opens the root
/// scene's pause menu).
void BuildMainScene(engine::Scene& scene, const Definitions& definitions);

/// Registers "Main"; the definitions are shared by every load of it.
void RegisterMainScene(engine::World& world, std::shared_ptr<const Definitions> definitions);

}  // namespace game
