#ifndef GAME_CONTENT_GENERATOR_PNG_FILE_H_
#define GAME_CONTENT_GENERATOR_PNG_FILE_H_

#include <string>

#include "game/content/generator/canvas.h"

namespace content {

// Writes the canvas as an RGBA PNG; returns false (with a message on stderr) on failure.
bool SavePng(const Canvas& canvas, const std::string& path);
// Writes the PNG and, beside it, the game's quick-to-load stored form (NAME.pix).
bool SavePicture(const Canvas& canvas, const std::string& path);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_PNG_FILE_H_
