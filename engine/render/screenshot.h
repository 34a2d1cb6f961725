#pragma once

#include <SDL.h>

#include <filesystem>

namespace engine {

/// Writes what `renderer` has drawn so far (its whole logical view, at the output's pixel
/// size) as a PNG. Returns false when the pixels cannot be read or the file written.
bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& path);

/// Writes a surface as a PNG; false when it cannot.
bool SaveSurfacePng(SDL_Surface* surface, const std::filesystem::path& path);

}  // namespace engine
