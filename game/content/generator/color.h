#ifndef GAME_CONTENT_GENERATOR_COLOR_H_
#define GAME_CONTENT_GENERATOR_COLOR_H_

#include <cstdint>

namespace content {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;
};

// 0xRRGGBB.
constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
          alpha};
}

Color Mix(Color a, Color b, float t);
// amount > 0 lightens towards white, < 0 darkens towards a warm near-black (keeps art warm).
Color Shade(Color c, float amount);
Color WithAlpha(Color c, float alpha);
// Perceived brightness, used to grey out disabled looks.
float Luma(Color c);
Color Greyscale(Color c, float keep_saturation);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_COLOR_H_
