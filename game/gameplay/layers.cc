/*
 * Registers the names of the goods and monster layers and turns off collisions between two objects
 * on the goods layer.
 */
#include "game/gameplay/layers.h"

#include <string>

#include "engine/log.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_system.h"

namespace game {

namespace {

void Name(int layer, const char* name) {
  // A refused name is only logged, so the other layer is still tried.
  if (!engine::LayerMask::AddLayer(layer, name)) {
    engine::Log::Error("[Layers] cannot name layer " + std::to_string(layer) + " '" + name + "'");
  }
}

}  // namespace

void RegisterLayers() {
  Name(kGoodsLayer, kGoodsLayerName);
  Name(kMonstersLayer, kMonstersLayerName);
}

void SetLayerCollisions(engine::PhysicsSystem& physics) {
  physics.IgnoreLayerCollision(kGoodsLayer, kGoodsLayer);
}

}  // namespace game
