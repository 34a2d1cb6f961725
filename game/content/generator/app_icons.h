#ifndef GAME_CONTENT_GENERATOR_APP_ICONS_H_
#define GAME_CONTENT_GENERATOR_APP_ICONS_H_

#include <filesystem>

#include "game/content/generator/canvas.h"

namespace content {

// The square sizes a desktop's icon theme (hicolor) looks for.
inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128, 256};

// Writes `icon` scaled down to every size in kAppIconSizes as `folder`/NxN.png, filtered so
// the small ones stay smooth; returns false (with a message on stderr) on failure.
bool SaveAppIcons(const Canvas& icon, const std::filesystem::path& folder);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_APP_ICONS_H_
