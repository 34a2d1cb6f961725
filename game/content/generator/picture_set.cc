/*
 * Queues picture and animation recipes in call order, without drawing anything or checking for
 * duplicate names.
 */
#include "game/content/generator/picture_set.h"

namespace content {

void PictureSet::Add(std::string family, std::string name, int width, int height, Vec2 pivot,
                     std::function<void(Canvas&)> draw) {
  // The braces fill PictureRecipe by position, so name goes before family, the reverse of the
  // parameters; both are strings, so a swap would still compile.
  pictures_.push_back({std::move(name), std::move(family), width, height, pivot, std::move(draw)});
}

void PictureSet::AddAnimation(std::string name, std::vector<std::string> frames, float fps,
                              bool loop) {
  animations_.push_back({std::move(name), std::move(frames), fps, loop});
}

}  // namespace content
