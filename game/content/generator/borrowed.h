#ifndef GAME_CONTENT_GENERATOR_BORROWED_H_
#define GAME_CONTENT_GENERATOR_BORROWED_H_

#include <string>

#include "game/content/generator/canvas.h"

namespace content {

/// Draws one of the game's own pictures (a claw look, a nugget, a power-up, the miner, the
/// level backdrop) at the given size, so posters and menus show exactly what the game shows.
/// An unknown name gives a transparent canvas.
Canvas DrawBorrowed(const std::string& name, int width, int height);

/// Draws a borrowed picture into `target` on `c`, rendered at twice the target size first so
/// the scaled copy stays crisp.
void PasteBorrowed(Canvas& c, const std::string& name, Rect target, float opacity = 1.0f);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_BORROWED_H_
