#pragma once

#include "engine/scene.h"
#include "game/data/ad_settings.h"

namespace game {

/// Adds the two ad managers to the root scene, with the authored ad settings.
void AddAdManagers(engine::Scene& scene, const AdSettings& settings);

}  // namespace game
