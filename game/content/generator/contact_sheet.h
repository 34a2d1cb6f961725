#ifndef GAME_CONTENT_GENERATOR_CONTACT_SHEET_H_
#define GAME_CONTENT_GENERATOR_CONTACT_SHEET_H_

#include <vector>

#include "game/content/generator/canvas.h"
#include "game/content/generator/picture_set.h"

namespace content {

// One review picture with every generated picture as a labelled thumbnail on a checker,
// grouped by family. `rendered` is in the same order as set.pictures().
Canvas BuildContactSheet(const PictureSet& set, const std::vector<Canvas>& rendered);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_CONTACT_SHEET_H_
