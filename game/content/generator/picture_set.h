#ifndef GAME_CONTENT_GENERATOR_PICTURE_SET_H_
#define GAME_CONTENT_GENERATOR_PICTURE_SET_H_

#include <functional>
#include <string>
#include <vector>

#include "game/content/generator/canvas.h"

namespace content {

// Sprite pivots, measured from the bottom-left corner in 0..1 like the engine's sprites.
inline constexpr Vec2 kPivotCentre{0.5f, 0.5f};
inline constexpr Vec2 kPivotBottom{0.5f, 0.0f};
inline constexpr Vec2 kPivotTop{0.5f, 1.0f};

inline constexpr float kPixelsPerUnit = 100.0f;

// The focus ring's picture: its size, and where its inner edge lies (see DrawFocusRing). The
// game hands the same two numbers to the engine's focus system.
inline constexpr int kFocusRingSize = 176;
inline constexpr float kFocusRingInset = 24;
inline constexpr float kFocusRingRadius = 48;

struct PictureRecipe {
  std::string name;
  std::string family;
  int width = 0;
  int height = 0;
  Vec2 pivot = kPivotCentre;
  std::function<void(Canvas&)> draw;
};

struct AnimationSpec {
  std::string name;
  std::vector<std::string> frames;
  float frames_per_second = 10;
  bool loop = true;
};

// Everything the generator will draw, collected by the family files before rendering.
class PictureSet {
 public:
  void Add(std::string family, std::string name, int width, int height, Vec2 pivot,
           std::function<void(Canvas&)> draw);
  void AddAnimation(std::string name, std::vector<std::string> frames, float fps, bool loop);

  const std::vector<PictureRecipe>& pictures() const { return pictures_; }
  const std::vector<AnimationSpec>& animations() const { return animations_; }

 private:
  std::vector<PictureRecipe> pictures_;
  std::vector<AnimationSpec> animations_;
};

// One entry point per family of pictures.
void AddBackgroundPictures(PictureSet& set);
void AddMinerPictures(PictureSet& set);
void AddClawPictures(PictureSet& set);
void AddGoodsPictures(PictureSet& set);
void AddItemPictures(PictureSet& set);
void AddUiPictures(PictureSet& set);
void AddEffectPictures(PictureSet& set);
void AddAdPictures(PictureSet& set);
void AddMenuIconPictures(PictureSet& set);
void AddMenuPictures(PictureSet& set);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_PICTURE_SET_H_
