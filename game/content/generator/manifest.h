#ifndef GAME_CONTENT_GENERATOR_MANIFEST_H_
#define GAME_CONTENT_GENERATOR_MANIFEST_H_

#include <string>
#include <vector>

#include "game/content/generator/picture_set.h"
#include "game/content/generator/sound_set.h"

namespace content {

// pictures.json: every picture's file, size, pivot and scale, and the animations' frames.
bool WritePictureManifest(const PictureSet& set, const std::string& path);
// sounds.json: every sound's file, length and whether it loops.
bool WriteSoundManifest(const std::vector<RenderedSound>& sounds, const std::string& path);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_MANIFEST_H_
