/*
 * Converts colours to and from hex text through 8-bit channels, so a channel between two steps of
 * 1/255 comes back rounded.
 */
#include "engine/render/color.h"

#include <cstdio>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Color::ToHex() const {
  const SDL_Color c = ToSdl();
  char text[10];
  std::snprintf(text, sizeof(text), "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  return text;
}

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  int digits[8];
  // Checked before the loop, because digits has room for just eight entries.
  if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  for (size_t i = 0; i < hex.size(); ++i) {
    digits[i] = HexDigit(hex[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  // The short form repeats its digit, and 17 * d equals 16 * d + d: 8 becomes 136, which is 0x88,
  // and f becomes 255.
  if (hex.size() == 3) {
    return FromBytes(static_cast<Uint8>(digits[0] * 17), static_cast<Uint8>(digits[1] * 17),
                     static_cast<Uint8>(digits[2] * 17));
  }
  auto pair = [&](int i) { return static_cast<Uint8>(digits[2 * i] * 16 + digits[2 * i + 1]); };
  return FromBytes(pair(0), pair(1), pair(2), hex.size() == 8 ? pair(3) : 255);
}

}  // namespace engine
