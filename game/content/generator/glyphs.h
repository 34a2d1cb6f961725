#ifndef GAME_CONTENT_GENERATOR_GLYPHS_H_
#define GAME_CONTENT_GENERATOR_GLYPHS_H_

#include <functional>

#include "game/content/generator/canvas.h"
#include "game/content/generator/cartoon.h"
#include "game/content/generator/palette.h"

// White symbols with a dark rim: the icons the game puts on round buttons and switches.
namespace content {

/// A symbol's outline, written on the 0..100 design grid of the frame it is given.
using Glyph = std::function<Shape(const cartoon::Frame&)>;

/// Paints the glyph filling the canvas: a soft drop shadow, a thick ink rim, then the body
/// in `color` with a slight top-to-bottom shade.
void DrawGlyph(Canvas& c, const Glyph& glyph, Color color = palette::kWhite);

/// Two beamed eighth notes (music).
Shape NoteGlyph(const cartoon::Frame& f);
/// A loudspeaker with two sound waves (sound effects).
Shape SpeakerGlyph(const cartoon::Frame& f);
/// A phone with zigzags on both sides (vibration).
Shape VibrateGlyph(const cartoon::Frame& f);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_GLYPHS_H_
