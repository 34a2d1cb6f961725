#pragma once

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Straight-alpha colour with channels in 0..1, as scenes author it.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  friend bool operator==(const Color&, const Color&) = default;
  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Same brightness without hue: what disabled widgets show.
  Color Greyed() const {
    const float luma = 0.299f * r + 0.587f * g + 0.114f * b;
    return {luma, luma, luma, a};
  }
  static Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }

  /// 8-bit channels, clamped and rounded.
  SDL_Color ToSdl() const {
    auto byte = [](float v) {
      return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(r), byte(g), byte(b), byte(a)};
  }
  static Color FromBytes(Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  /// "#rrggbbaa", as dumps print colours.
  std::string ToHex() const;
  /// Reads "#rgb", "#rrggbb" or "#rrggbbaa" (the '#' optional); nullopt when malformed.
  static std::optional<Color> FromHex(std::string_view hex);
};

}  // namespace engine
