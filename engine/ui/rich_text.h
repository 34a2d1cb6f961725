#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace engine {

/// A stretch of text in one style.
struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Splits a label's text into styled runs. With `rich`, the tags <color=#rrggbb>,
/// <color=#rrggbbaa>, <color=name> (white, black, red, green, blue, yellow, orange, grey),
/// <b> and <i> with their closing tags change the style; unknown or malformed tags are
/// kept as text. Without `rich` the whole text is one run.
std::vector<TextRun> ParseRichText(std::string_view text, Color color, bool bold, bool rich);

/// The text without its style tags.
std::string StripRichText(std::string_view text);

}  // namespace engine
