#ifndef GAME_CONTENT_GENERATOR_MENUS_H_
#define GAME_CONTENT_GENERATOR_MENUS_H_

#include "game/content/generator/canvas.h"

// Full-screen backdrops of the menus, laid out for a 1280x720 canvas. Drawn into a wider one
// with the origin moved kMenuSideSpare to the right, their sky, ground, walls and counter run
// on into the sides, so the backdrop fills screens up to 1720 wide without stretching.
namespace content {

inline constexpr int kMenuSideSpare = 220;

/// A sunny landscape over a mine entrance, with rails and a cart of gold on the left. The
/// upper middle stays open sky for the title and the lower middle plain meadow for buttons.
void DrawMenuLandscape(Canvas& c);

/// The inside of a miners' trading post: plank wall, shelves of goods, lanterns, barrels and
/// a counter. The middle stays plain wall for the offer cards.
void DrawShopInterior(Canvas& c);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_MENUS_H_
