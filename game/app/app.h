#pragma once

#include <filesystem>

#include "engine/platform/app.h"
#include "engine/world.h"

namespace game {

/// The game as the runners start it.
engine::AppDefinition ProspectorApp();

/// What ProspectorApp installs into a fresh world: the systems, then the definitions from
/// `data_dir` and the scenes. Definitions that cannot be read are logged (file and field) and
/// no scene is registered, so the game starts on an empty screen instead of half its data.
void InstallProspector(engine::World& world, const std::filesystem::path& data_dir);

/// Where the generated pictures and sounds are: a `content` folder beside the executable or in
/// ../share/prospector/ when installed, else the build tree's content folder.
std::filesystem::path FindContentDir();

/// Where the authored data files are: a `data` folder beside the executable or in
/// ../share/prospector/ when installed, else the source tree's game/content/data.
std::filesystem::path FindDataDir();

}  // namespace game
