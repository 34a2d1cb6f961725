/*
 * Makes the folder if needed, then scales one drawing to each listed size and saves it as a PNG,
 * stopping at the first failure.
 */
#include "game/content/generator/app_icons.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "game/content/generator/png_file.h"

namespace content {

bool SaveAppIcons(const Canvas& icon, const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(),
                 error.message().c_str());
    return false;
  }
  for (const int size : kAppIconSizes) {
    // Scaled from the one large drawing, so every size shows the same picture.
    Canvas scaled(size, size);
    const float side = static_cast<float>(size);
    scaled.Draw(icon, Rect{0, 0, side, side});
    const std::string name = std::to_string(size) + "x" + std::to_string(size) + ".png";
    // Sizes saved before a failure stay on disk, so false can leave the folder with only part of
    // the set.
    if (!SavePng(scaled, (folder / name).string())) return false;
  }
  return true;
}

}  // namespace content
