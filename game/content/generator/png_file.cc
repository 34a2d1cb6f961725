/*
 * Writes a canvas to disk as a PNG and, through SavePicture, also in a second stored form. The PNG
 * must come first, because the hash kept with the stored form is computed from the file on disk.
 * Each failure is printed and returned as false, and a PNG already written stays in place if the
 * later step fails.
 */
#include "game/content/generator/png_file.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/render/picture_file.h"
#include "game/content/generator/sdl_handles.h"

namespace content {

bool SavePng(const Canvas& canvas, const std::string& path) {
  const std::vector<uint8_t> rgba = canvas.ToRgba8();
  // RGBA32 names the byte order in memory, so the canvas bytes fit unchanged on little- and
  // big-endian machines.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32,
                                                    SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    std::fprintf(stderr, "cannot create a surface for %s: %s\n", path.c_str(), SDL_GetError());
    return false;
  }
  const size_t row_bytes = static_cast<size_t>(canvas.width()) * 4;
  // Rows are copied one at a time because SDL may pad them: pitch can be larger than width * 4.
  for (int y = 0; y < canvas.height(); ++y) {
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                rgba.data() + static_cast<size_t>(y) * row_bytes, row_bytes);
  }
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

bool SavePicture(const Canvas& canvas, const std::string& path) {
  if (!SavePng(canvas, path)) return false;
  // The game's stored form beside it, tied to these very PNG bytes (see picture_file.h).
  std::uint64_t png_hash = 0;
  std::filesystem::path stored = path;
  stored.replace_extension(engine::PictureFile::kExtension);
  // The short circuit matters: Write runs only once png_hash has been filled in.
  if (!engine::PictureFile::HashFile(path, &png_hash) ||
      !engine::PictureFile::Write(stored, canvas.width(), canvas.height(), canvas.ToRgba8().data(),
                                  png_hash)) {
    std::fprintf(stderr, "cannot write %s\n", stored.string().c_str());
    return false;
  }
  return true;
}

}  // namespace content
