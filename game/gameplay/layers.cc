#include "game/gameplay/layers.h"

#include <string>

#include "engine/log.h"
#include "engine/physics/layer_mask.h"

namespace game {

void RegisterLayers() {
  if (!engine::LayerMask::AddLayer(kGoodsLayer, kGoodsLayerName)) {
    engine::Log::Error("[Layers] cannot name layer " + std::to_string(kGoodsLayer) + " '" +
                       kGoodsLayerName + "'");
  }
}

}  // namespace game
