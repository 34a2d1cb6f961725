/*
 * Turns marked-up label text into runs of one style each, and back into plain text. The parser
 * gathers characters in a pending buffer and checks each tag against a style state; an accepted
 * tag closes the pending run before the new style takes over. Stripping goes through the same
 * parser and joins the run texts, so both agree on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <optional>

namespace engine {
namespace {

std::optional<Color> NamedColor(std::string_view name) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named kNames[] = {
      {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
      {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
      {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},
  };
  for (const Named& n : kNames) {
    if (n.name == name) return n.color;
  }
  return std::nullopt;
}

// The first entry of colors is the label's own colour and is never popped, so back() always has a
// value. Bold and italic are nesting depths, not flags: in "<b><b>x</b>y</b>" the y is still bold.
struct Style {
  std::vector<Color> colors;
  int bold = 0;
  int italic = 0;
};

// Applies the tag between '<' and '>' to the style; false when it is not a known tag.
bool ApplyTag(std::string_view tag, Style& style) {
  if (tag == "b") return ++style.bold, true;
  if (tag == "/b") return style.bold > 0 ? (--style.bold, true) : false;
  if (tag == "i") return ++style.italic, true;
  if (tag == "/i") return style.italic > 0 ? (--style.italic, true) : false;
  if (tag == "/color") {
    // Only the base colour is left here, so the closing tag has no opener and is refused, which
    // keeps it in the text as typed.
    if (style.colors.size() <= 1) return false;
    style.colors.pop_back();
    return true;
  }
  constexpr std::string_view kColor = "color=";
  if (tag.substr(0, kColor.size()) == kColor) {
    std::string_view value = tag.substr(kColor.size());
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    std::optional<Color> color =
        !value.empty() && value.front() == '#' ? Color::FromHex(value) : NamedColor(value);
    if (!color) return false;
    style.colors.push_back(*color);
    return true;
  }
  return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color color, bool bold, bool rich) {
  std::vector<TextRun> runs;
  if (!rich) {
    if (!text.empty()) runs.push_back({std::string(text), color, bold, false});
    return runs;
  }
  Style style;
  style.colors.push_back(color);
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    runs.push_back({pending, style.colors.back(), bold || style.bold > 0, style.italic > 0});
    pending.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        // The tag is tried on a copy because the pending text must still be flushed in the old
        // style. When it is refused, only the '<' is taken as text and scanning resumes right
        // after it: in "a<<b>c" the first '<' stays and "<b>" is then recognised.
        Style next = style;
        if (ApplyTag(text.substr(i + 1, close - i - 1), next)) {
          flush();
          style = std::move(next);
          i = close + 1;
          continue;
        }
      }
    }
    pending += text[i++];
  }
  flush();
  // Neighbouring runs of one style (split by a tag that changed nothing visible) merge.
  std::vector<TextRun> merged;
  for (TextRun& run : runs) {
    if (!merged.empty() && merged.back().color == run.color && merged.back().bold == run.bold &&
        merged.back().italic == run.italic) {
      merged.back().text += run.text;
    } else {
      merged.push_back(std::move(run));
    }
  }
  return merged;
}

std::string StripRichText(std::string_view text) {
  std::string plain;
  for (const TextRun& run : ParseRichText(text, Color::White(), false, true)) plain += run.text;
  return plain;
}

}  // namespace engine
