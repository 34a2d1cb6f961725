#ifndef GAME_CONTENT_GENERATOR_TEXT_H_
#define GAME_CONTENT_GENERATOR_TEXT_H_

#include <string>

#include "game/content/generator/canvas.h"

namespace content {

enum class Font { kRegular, kBold };

// Renders one line of text into a coverage mask; `outline` > 0 renders the glyphs grown by
// that many pixels (for the dark rim behind cartoon lettering). Safe to call from any thread.
Mask RenderText(const std::string& text, int point_size, Font font, int outline = 0);

// Paints text centred on `centre` with a dark rim, a vertical gradient and a drop shadow.
void DrawLabel(Canvas& canvas, const std::string& text, Vec2 centre, int point_size, Color top,
               Color bottom, Color rim, int rim_width);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_TEXT_H_
