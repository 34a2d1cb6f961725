#include "game/gameplay/status_panel.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/render/color.h"

namespace game {
namespace {

// Ten seconds or less left: the time label warns.
constexpr int kWarningSeconds = 10;

// A whole decimal number with an optional sign, blanks around it allowed; nothing else.
std::optional<int> ParseDecimal(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

// std::to_string of an int is the plain invariant form: digits, a leading "-", no grouping.
void StatusPanel::SetTimeCounter(int value) { Write(txt_time_count_, std::to_string(value)); }

void StatusPanel::SetLevel(int value) { Write(txt_level_, "LEVEL " + std::to_string(value)); }

void StatusPanel::SetScore(int value) { Write(txt_score_, std::to_string(value)); }

void StatusPanel::SetTargetScore(int value) { Write(txt_target_score_, std::to_string(value)); }

void StatusPanel::LateUpdate() {
  engine::Text* label = txt_time_count_.Get();
  if (label == nullptr) return;
  // The label may still hold its authored text; then there is nothing to judge this frame.
  const std::optional<int> seconds = ParseDecimal(label->text());
  if (!seconds || *seconds > kWarningSeconds) return;
  // Never set back: the scene, and with it the label, is made anew for every level.
  label->SetColor(engine::Color::Red());
}

void StatusPanel::Write(const engine::Handle<engine::Text>& label, std::string text) {
  if (engine::Text* target = label.Get()) target->SetText(std::move(text));
}

}  // namespace game
