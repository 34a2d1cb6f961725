/*
 * Finds a picture's recipe by name and runs it on a new canvas, which pasting then fits into the
 * target.
 */
#include "game/content/generator/borrowed.h"

#include <cmath>

#include "game/content/generator/picture_set.h"

namespace content {

Canvas DrawBorrowed(const std::string& name, int width, int height) {
  // Only the families that draw game objects: the posters never borrow from one another.
  PictureSet scratch;
  AddBackgroundPictures(scratch);
  AddMinerPictures(scratch);
  AddClawPictures(scratch);
  AddGoodsPictures(scratch);
  AddItemPictures(scratch);
  AddEffectPictures(scratch);
  Canvas canvas(width, height);
  // An unknown name gives no error: the canvas returns as constructed.
  for (const PictureRecipe& p : scratch.pictures()) {
    if (p.name == name) {
      p.draw(canvas);
      break;
    }
  }
  return canvas;
}

void PasteBorrowed(Canvas& c, const std::string& name, Rect target, float opacity) {
  // A 60x48 target gets a 120x96 drawing; the floor of 1 covers empty targets.
  const int w = std::max(1, static_cast<int>(std::lround(target.Width() * 2)));
  const int h = std::max(1, static_cast<int>(std::lround(target.Height() * 2)));
  c.Draw(DrawBorrowed(name, w, h), target, opacity);
}

}  // namespace content
