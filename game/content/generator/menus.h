#ifndef GAME_CONTENT_GENERATOR_MENUS_H_
#define GAME_CONTENT_GENERATOR_MENUS_H_

#include "game/content/generator/canvas.h"

// Full-screen backdrops of the menus, drawn for a 1280x720 canvas.
namespace content {

/// A sunny landscape over a mine entrance, with rails and a cart of gold on the left. The
/// upper middle stays open sky for the title and the lower middle plain meadow for buttons.
void DrawMenuLandscape(Canvas& c);

/// The inside of a miners' trading post: plank wall, shelves of goods, lanterns, barrels and
/// a counter. The middle stays plain wall for the offer cards.
void DrawShopInterior(Canvas& c);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_MENUS_H_
