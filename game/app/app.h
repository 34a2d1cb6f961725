#pragma once

#include <filesystem>

#include "engine/platform/app.h"

namespace game {

/// The game as the runners start it.
engine::AppDefinition ProspectorApp();

/// Where the generated pictures and sounds are: beside the executable when installed,
/// else the build tree's content folder.
std::filesystem::path FindContentDir();

}  // namespace game
